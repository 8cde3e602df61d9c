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
  // Read and compressed on the stores' writer thread in its turn, when the store texts handed over
  // before it are on disk and the later ones not yet: the copy holds the store as it is now, and
  // the frame waits neither for the disk nor for the compression.
  UploadScene* encoder = UploadScene::getInstance();
  engine::StoreWriter::instance().writeFileMadeLater(snapshotPath, [storePath, encoder] {
    // A store that is not a regular file is reported by the store itself when it is read.
    if (!engine::Files::isRegularFile(storePath)) return std::string();
    std::optional<std::string> text = engine::Files::readText(storePath);
    return text ? encoder->CompressString(*text) : std::string();
  });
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
  engine::Store::select().setInt("cur_savedoc_step", step);
  copyAll([step](int i) { return engine::format("data_%d_%d", step, i); });
}

}  // namespace snapshots
