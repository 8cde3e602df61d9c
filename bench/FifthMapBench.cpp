#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Ref.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/TestPaths.h"

namespace {

std::unique_ptr<bench::MapBenchWorld> fifthMapWorld() {
  auto world = std::make_unique<bench::MapBenchWorld>(std::make_unique<engine::HeadlessBackend>());
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES "/map/map5");
  engine::SearchPaths::instance().addSearchPath(GRAVELIGHT_ASSETS "/");
  engine::Store::select().setString("current_map_name", "map5");
  return world;
}

// Building the map scene of the fifth map's full-size test level as a run begins: the 298 x 200
// grid, the deal of the run's start points and the first window of tiles. Budget: under 5 frames.
void FifthMapLoadLevel(benchmark::State& state) {
  auto world = fifthMapWorld();
  bench::runAgainstFrameBudget(state, bench::buildAndDropMapScene);
}
BENCHMARK(FifthMapLoadLevel)->Unit(benchmark::kMillisecond);

// One step down the fifth map's run on its full-size test level: the level counter, the dealt
// start, the level's lists, the opened tiles and their decorations, all stored. Budget: under 5
// frames.
void FifthMapNextLevel(benchmark::State& state) {
  auto world = fifthMapWorld();
  MapScene* map = world->openMap();
  int level = 0;
  bench::runAgainstFrameBudget(state, [&] {
    // Ten levels over and over, each built on a fresh record of opened tiles.
    engine::Store::select("map5_UserDefault.xml").setInt("current_level", level);
    level = (level + 1) % 10;
    map->state.updateTilesCanMove.clear();
    map->initNextLevel();
  });
}
BENCHMARK(FifthMapNextLevel);

}  // namespace
