#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "map/MapScene.h"
#include "model/MonsterGroupList.h"

namespace {

std::unique_ptr<engine::Backend> headless() {
  return std::make_unique<engine::HeadlessBackend>();
}

// One step's encounter test on the full-size first map: the chance's growth, the roll and the
// lead's cell, which holds no entry, so no animation starts. Budget: under 0.1 % of a frame.
void EncounterRollAfterStep(benchmark::State& state) {
  bench::MapBenchWorld world(headless());
  MapScene* map = world.openMap();
  bench::runAgainstFrameBudget(state, [&] {
    map->state.battleProbability = 2000;
    map->state.skipNextBattle = false;
    benchmark::DoNotOptimize(map->judgmentBattle());
  });
}
BENCHMARK(EncounterRollAfterStep);

// The hand-over's build of a two-monster chain with each monster's loot rolled into copies of the
// item list; once a battle, behind the flash. Budget: under 1 % of a frame.
void EncounterChainHandOver(benchmark::State& state) {
  bench::MapBenchWorld world(headless());
  MapScene* map = world.openMap();
  const MonsterChoice chain = parseMonsterString("1,2");
  bench::runAgainstFrameBudget(state, [&] { benchmark::DoNotOptimize(map->state.prepareBattle(chain, 0, nullptr)); });
}
BENCHMARK(EncounterChainHandOver);

}  // namespace
