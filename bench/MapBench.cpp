#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "map/MapScene.h"
#include "tests/support/TempFolder.h"

namespace {

std::unique_ptr<engine::Backend> headless() {
  return std::make_unique<engine::HeadlessBackend>();
}

// Building the map scene of the full-size first map: the level files, the item table, the stores,
// the first window of tiles, the light and the decorations. Budget: under 10 frames.
void MapLoadFullSizeLevel(benchmark::State& state) {
  bench::MapBenchWorld world(headless());
  bench::runAgainstFrameBudget(state, bench::buildAndDropMapScene);
}
BENCHMARK(MapLoadFullSizeLevel)->Unit(benchmark::kMillisecond);

// One frame while the lead walks the long hall and back with the pad held: actions, streaming,
// after-step processing, the light pass and the draw. Budget: under 10 % of a frame.
void MapWalkingFrame(benchmark::State& state) {
  bench::MapBenchWorld world(headless());
  bench::runWalkingFrames(state, world);
}
BENCHMARK(MapWalkingFrame)->Iterations(4 * bench::kHallWalkFrames);

// One accepted step's after-step processing, from the trim of the tile window to the stored cell.
void MapAfterStep(benchmark::State& state) {
  bench::MapBenchWorld world(headless());
  MapScene* map = world.openMap();
  bench::runAgainstFrameBudget(state, [&] {
    map->state.hunger = 100;
    map->updateMoveState(engine::Vec2(0, -66));
  });
}
BENCHMARK(MapAfterStep);

// Opening the minimap of the full-size first map from its button (the explored mask made from
// pixels, the copy of the grid, the doors and the marker) and closing it. Budget: under a frame.
void MapOpenMinimap(benchmark::State& state) {
  bench::MapBenchWorld world(headless());
  MapScene* map = world.openMap();
  map->state.smallMapData.assign(map->state.smallMapData.size(), '1');
  bench::runAgainstFrameBudget(state, [&] {
    map->openSmallMap(nullptr);
    map->closeSmallMap(nullptr);
    engine::AutoreleasePool::instance().drain();
  });
}
BENCHMARK(MapOpenMinimap)->Unit(benchmark::kMillisecond);

// Opening the information panel of a member with buffs, with its values, buttons and buff list.
// Budget: under a frame.
void MapOpenPeopleInfo(benchmark::State& state) {
  bench::MapBenchWorld world(headless());
  engine::Store::select().setString("RW_List", "1_2_3");
  engine::Store::select().setString("peoples_state", "30,318-0+803-4+808-5_20_20");
  MapScene* map = world.openMap();
  engine::Node* portrait = map->topMenu->getChildren()[0];
  bench::runAgainstFrameBudget(state, [&] {
    map->showPeopleInfo(portrait);
    map->closePeopleInfoNode(nullptr);
    engine::AutoreleasePool::instance().drain();
  });
}
BENCHMARK(MapOpenPeopleInfo)->Unit(benchmark::kMillisecond);

// One pass of the party's buffs with six members holding four each, their counters too high to
// run out while it is timed. Budget: under 0.5 % of a frame.
void MapBuffPassSixMembers(benchmark::State& state) {
  MapState party;
  party.mapName = "map1";
  const std::string member = "50,112-0+803-1000000000+808-1000000000+4000-1000000000";
  party.loadParty("1_2_3_4_5_6", member + "_" + member + "_" + member + "_" + member + "_" + member + "_" + member);
  bench::runAgainstFrameBudget(state, [&] { benchmark::DoNotOptimize(party.passBuffs()); });
}
BENCHMARK(MapBuffPassSixMembers);

}  // namespace
