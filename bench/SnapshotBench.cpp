#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/FrameBudget.h"
#include "common/JavaWrappers.h"
#include "common/SnapshotStores.h"
#include "common/UploadUserdata.h"
#include "engine/io/Base64.h"
#include "engine/io/Gzip.h"
#include "engine/java/JavaAnswers.h"
#include "engine/store/Store.h"

namespace {

std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gravelight-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// A full snapshot of eight stores of 500 keys each, compressed as the desktop's Java side does it
// (what the loading scene and every closing home panel cost).
void FullSnapshot(benchmark::State& state) {
  std::string folder = makeTempFolder();
  engine::Store::setFolder(folder);
  engine::JavaCalls::desktopAnswers().set(javaMethodOf(JavaWrapperId::CompressForGzip), [](auto args) {
    return engine::JavaValue{engine::base64Encode(engine::gzipCompress(std::get<std::string>(args[0])))};
  });
  for (const char* name : kSnapshotStores) {
    engine::Store& store = engine::Store::select(name);
    for (int i = 0; i < 500; ++i) store.setString(std::to_string(i) + "_state", "12_34_5,6,7+" + std::to_string(i));
  }
  engine::Store::flushAll();
  bench::runAgainstFrameBudget(state, [] { UploadUserdata::getInstance()->SaveMapData(); });
  engine::JavaCalls::desktopAnswers().clear();
  engine::Store::setFolder("");
  std::filesystem::remove_all(folder);
}
BENCHMARK(FullSnapshot);

}  // namespace
