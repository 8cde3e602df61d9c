#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameBudget.h"
#include "engine/store/Store.h"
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

}  // namespace
