#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/FrameBudget.h"
#include "engine/store/Store.h"

namespace {

std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gravelight-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// One value changed in a store of 2,000 keys, then the store written out (what a frame end costs
// after a change in a full save).
void StoreSetAndFlush(benchmark::State& state) {
  std::string folder = makeTempFolder();
  engine::Store::setFolder(folder);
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
  std::filesystem::remove_all(folder);
}
BENCHMARK(StoreSetAndFlush);

}  // namespace
