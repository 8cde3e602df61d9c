#include <benchmark/benchmark.h>

#include <memory>

#include "bench/MapBenchWorld.h"
#include "engine/backends/sdl/SdlBackend.h"

namespace {

// The walking frame of MapWalkingFrame, drawn through SDL's software renderer offscreen into a
// 720 x 1280 canvas, a phone's full design size: what drawing adds to a map frame.
void MapWalkingFrameDrawn(benchmark::State& state) {
  engine::SdlBackend::Options options;
  options.offscreen = true;
  options.windowSize = {720, 1280};
  std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::create(options);
  if (!backend) {
    state.SkipWithError("SDL's offscreen video driver is unavailable");
    return;
  }
  bench::MapBenchWorld world(std::move(backend));
  bench::runWalkingFrames(state, world);
}
BENCHMARK(MapWalkingFrameDrawn);

}  // namespace
