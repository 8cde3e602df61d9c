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
  // A store that is not a regular file is reported by the store itself when it is read.
  if (!engine::Files::isRegularFile(storePath)) return;
  std::optional<std::string> text = engine::Files::readText(storePath);
  if (!text) return;
  std::string encoded = UploadScene::getInstance()->CompressString(*text);
  if (encoded.empty()) return;
  // Nothing waits for the result: the file goes to the stores' writer and is on disk before the
  // next snapshot reads the stores, at a pause and at exit.
  engine::StoreWriter::instance().writeFile(snapshotPath, std::move(encoded));
}

namespace {

template <typename NameOf>
void copyAll(NameOf snapshotName) {
  // The stores are written on the writer's thread; the snapshot must see what is set now.
  engine::Store::waitForWrites();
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
