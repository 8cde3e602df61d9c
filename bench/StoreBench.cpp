#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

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

// One value changed in a store of 2,000 keys, then the store handed to the writer (what a frame
// end costs the main thread after a change in a full save; the writer's thread, always busy here,
// coalesces what it cannot keep up with).
void StoreSetAndFlush(benchmark::State& state) {
  testing_support::TempFolder folder;
  engine::Store::setFolder(folder.path());
  engine::Store& store = engine::Store::select();
  for (int i = 0; i < 2000; ++i) {
    if (i % 2)
      store.setInt("map1_" + std::to_string(i) + "_opened", i);
    else
      store.setString("map1_" + std::to_string(i) + "_state", "12_34_5,6,7");
  }
  store.flush();
  int round = 0;
  bench::runAgainstFrameBudget(state, [&] {
    store.setInt("map1_1_opened", ++round);
    store.flush();
  });
  engine::Store::setFolder("");
}
BENCHMARK(StoreSetAndFlush);

ino_t fileId(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// How long a change waits for the disk: a full snapshot of eight stores of 500 keys is handed to the
// writer, then a change of the default store; timed from that hand-over until the store's new file
// is renamed into place (its file changes). A kill in between loses the change, so the worst figure
// is what a kill may cost. Reported in milliseconds and in frames.
void StoreHandOverToDiskBehindASnapshot(benchmark::State& state) {
  testing_support::TempFolder folder;
  engine::Store::setFolder(folder.path());
  engine::JavaCalls::desktopAnswers().set(javaMethodOf(JavaWrapperId::CompressForGzip), [](auto args) {
    return engine::JavaValue{engine::base64Encode(engine::gzipCompress(std::get<std::string>(args[0])))};
  });
  for (const char* name : kSnapshotStores) {
    engine::Store& store = engine::Store::select(name);
    for (int i = 0; i < 500; ++i) store.setString(std::to_string(i) + "_state", "12_34_5,6,7+" + std::to_string(i));
  }
  engine::Store::waitForWrites();
  const std::string path = engine::Store::filePathFor("UserDefault");
  std::vector<double> waits;
  int round = 0;
  for (auto _ : state) {
    UploadUserdata::getInstance()->SaveMapData();
    const ino_t before = fileId(path);
    engine::Store::select().setInt("1_opened", ++round);
    const auto handedOver = std::chrono::steady_clock::now();
    engine::Store::flushAll();
    while (fileId(path) == before) std::this_thread::sleep_for(std::chrono::microseconds(50));
    waits.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - handedOver).count());
    state.PauseTiming();
    engine::StoreWriter::instance().drain();
    state.ResumeTiming();
  }
  std::sort(waits.begin(), waits.end());
  const double median = waits[waits.size() / 2];
  const double worst = waits.back();
  state.counters["median_ms"] = median * 1000;
  state.counters["worst_ms"] = worst * 1000;
  state.counters["worst_frames"] = worst / bench::kFrameSeconds;
  engine::JavaCalls::desktopAnswers().clear();
  engine::Store::setFolder("");
}
BENCHMARK(StoreHandOverToDiskBehindASnapshot);

}  // namespace
