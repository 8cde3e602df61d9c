#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Ref.h"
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
  bench::runAgainstFrameBudget(state, [&] {
    benchmark::DoNotOptimize(MapScene::createScene());
    engine::AutoreleasePool::instance().drain();  // the scene goes again; its teardown is timed too
  });
}
BENCHMARK(MapLoadFullSizeLevel)->Unit(benchmark::kMillisecond);

// One frame while the lead walks with the pad held: actions, streaming, after-step processing,
// the light pass and the draw. Budget: under 10 % of a frame.
void MapWalkingFrame(benchmark::State& state) {
  bench::MapBenchWorld world(headless());
  bench::runWalkingFrames(state, world);
}
BENCHMARK(MapWalkingFrame);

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

}  // namespace
