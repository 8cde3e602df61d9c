#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameBudget.h"
#include "common/JavaWrappers.h"
#include "common/SnapshotStores.h"
#include "common/UploadUserdata.h"
#include "engine/io/Base64.h"
#include "engine/io/Gzip.h"
#include "engine/java/JavaAnswers.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"
#include "tests/support/TempFolder.h"

namespace {

// A full snapshot of eight stores of 500 keys each, compressed as the desktop's Java side does it
// (what the loading scene and every closing home panel cost the frame). The files then go to the
// stores' writer, which is left to finish between two snapshots, as it does between two panels.
void FullSnapshot(benchmark::State& state) {
  testing_support::TempFolder folder;
  engine::Store::setFolder(folder.path());
  engine::JavaCalls::desktopAnswers().set(javaMethodOf(JavaWrapperId::CompressForGzip), [](auto args) {
    return engine::JavaValue{engine::base64Encode(engine::gzipCompress(std::get<std::string>(args[0])))};
  });
  for (const char* name : kSnapshotStores) {
    engine::Store& store = engine::Store::select(name);
    for (int i = 0; i < 500; ++i) store.setString(std::to_string(i) + "_state", "12_34_5,6,7+" + std::to_string(i));
  }
  engine::Store::flushAll();
  bench::runAgainstFrameBudget(
      state, [] { UploadUserdata::getInstance()->SaveMapData(); }, [] { engine::StoreWriter::instance().drain(); });
  engine::JavaCalls::desktopAnswers().clear();
  engine::Store::setFolder("");
}
BENCHMARK(FullSnapshot);

}  // namespace
