#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FrameBudget.h"
#include "catalog/PropList.h"
#include "catalog/PropRoll.h"
#include "engine/base/Random.h"
#include "engine/io/SearchPaths.h"
#include "map/ItemTable.h"
#include "tests/support/TestPaths.h"

namespace {

// The demo item table (447 items), as the map holds it for its loot.
std::vector<Prop> demoItemList() {
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  std::vector<Prop> items = loadItemTable("qzr/wp_new.xml");
  engine::SearchPaths::instance().reset();
  return items;
}

// The lookup of a group and its roll with the loot bonus into the item list. 2622 is the largest
// group below 3000, 100919 one of the largest special groups.
void LootLookupAndRoll(benchmark::State& state) {
  std::vector<Prop> items = demoItemList();
  if (items.empty()) state.SkipWithError("no item table");
  engine::seedRandom(1);
  const int group = static_cast<int>(state.range(0));
  bench::runAgainstFrameBudget(
      state, [&] { benchmark::DoNotOptimize(rollPropGroup(PropList::getPropByGroupId(group), items, true)); });
}
BENCHMARK(LootLookupAndRoll)->Arg(2622)->Arg(100919);

// The same as a battle's loot: a fresh copy of the whole item list first, as the hand-over asks.
void BattleLootWithListCopy(benchmark::State& state) {
  const std::vector<Prop> emptyPropList = demoItemList();
  if (emptyPropList.empty()) state.SkipWithError("no item table");
  engine::seedRandom(1);
  bench::runAgainstFrameBudget(state, [&] {
    std::vector<Prop> loot = rollBattleLoot(2622, emptyPropList, true);
    benchmark::DoNotOptimize(loot.data());
  });
}
BENCHMARK(BattleLootWithListCopy);

}  // namespace
