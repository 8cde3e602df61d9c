#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Ref.h"
#include "map/MapRooms.h"
#include "map/MapScene.h"

namespace {

// The walkable cell of the demo level whose own and four neighbouring tiles list the most
// scripts, each of whose headers comes through the chain of tables.
engine::Vec2 busiestCell(const MapState& state) {
  engine::Vec2 best;
  size_t most = 0;
  for (int row = 0; row < state.mapHeight; ++row) {
    for (int column = 0; column < state.mapWidth; ++column) {
      const MapTile* own = tileAt(state.mapTiles, column, row);
      if (!own || own->collision != 0) continue;
      size_t listed = 0;
      for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 0}}) {
        if (const MapTile* tile = tileAt(state.mapTiles, column + dx, row + dy)) listed += tile->scriptIds.size();
      }
      if (listed > most) most = listed, best = engine::Vec2(static_cast<float>(column), static_cast<float>(row));
    }
  }
  return best;
}

// One search around that cell of a map's level: headers, roll-backs, condition tests and the
// buttons of what waits. Budget: under 0.3 % of a frame.
void InterpreterBusiestSearch(benchmark::State& state, const char* mapName) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  MapScene* map = world.openMap(mapName);
  map->state.leadPoint = busiestCell(map->state);
  bench::runAgainstFrameBudget(state, [&] {
    map->interpreter.seekScript();
    map->resumeSceneTouch();
  });
}
BENCHMARK_CAPTURE(InterpreterBusiestSearch, map1, "map1");
BENCHMARK_CAPTURE(InterpreterBusiestSearch, map2, "map2");
BENCHMARK_CAPTURE(InterpreterBusiestSearch, map3, "map3");
BENCHMARK_CAPTURE(InterpreterBusiestSearch, map4, "map4");
BENCHMARK_CAPTURE(InterpreterBusiestSearch, map5, "map5");

// One full commit of a step end: the repeating script, every decoration, the carried items, a
// passability change, the party and the memorandum. No file is read.
void InterpreterStepEndCommit(benchmark::State& state) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  MapScene* map = world.openMap();
  bench::runAgainstFrameBudget(state, [&] {
    map->state.pendingStoreWrites = {"map1_update_tiles_can_move", "47,14,0"};
    map->interpreter.commitBufferedState();
  });
}
BENCHMARK(InterpreterStepEndCommit);

}  // namespace
