#include "common/Snapshots.h"

#include "common/AppPaths.h"
#include "common/SnapshotStores.h"
#include "common/UploadScene.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"

namespace snapshots {

std::string storeFilePath(int index) {
  return engine::Store::filePathFor(kSnapshotStores[index]);
}

void copyStoreFile(const std::string& storePath, const std::string& snapshotPath) {
  // Read on the stores' writer thread in its turn, when the store texts handed over before it are
  // on disk and the later ones not yet, and compressed after: the copy holds the store as it is
  // now, and neither the frame nor a later store text waits for the compression.
  UploadScene* encoder = UploadScene::getInstance();
  engine::StoreWriter::instance().copyFileLater(
      storePath, snapshotPath, [encoder](const std::string& text) { return encoder->CompressString(text); });
}

namespace {

template <typename NameOf>
void copyAll(NameOf snapshotName) {
  // What is set now goes to the writer ahead of the copies.
  engine::Store::flushAll();
  const std::string folder = AppPaths::preferenceFolder();
  for (int i = 0; i < static_cast<int>(kSnapshotStores.size()); ++i)
    copyStoreFile(storeFilePath(i), folder + snapshotName(i));
}

}  // namespace

void writeFull() {
  copyAll([](int i) { return engine::format("data%d", i); });
}

void writeSet(int step) {
  if (step <= 0) return;
  engine::Store::named().setInt("cur_savedoc_step", step);
  copyAll([step](int i) { return engine::format("data_%d_%d", step, i); });
}

}  // namespace snapshots
