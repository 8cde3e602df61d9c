#include <benchmark/benchmark.h>

#include <memory>

#include "bench/DrawnFrames.h"
#include "bench/FrameBudget.h"
#include "bench/LoadSequence.h"
#include "bench/MapBenchWorld.h"

namespace {

// The renderer's floor at 720 x 1280 on SDL's software renderer offscreen.
void DrawnFrameFloor(benchmark::State& state) {
  bench::DrawnRig rig;
  if (!rig.ready(state)) return;
  bench::runAgainstFrameBudget(state, [&] { rig.floor().compose(); });
}
BENCHMARK(DrawnFrameFloor);

// The walking frame of MapWalkingFrame drawn through SDL's software renderer offscreen into a
// 720 x 1280 canvas, a phone's full design size, with the first map's pictures loaded on this back
// end: what a player's frame costs. The floor is drawn after each frame ("floor_ratio": the median
// of the frames over their floors). Fails when a quad of a frame names a picture that is not drawn.
// Its runs walk the hall and back once.
void MapWalkingFrameDrawn(benchmark::State& state) {
  bench::DrawnRig rig;
  if (!rig.ready(state)) return;
  size_t notDrawn = 0;
  bench::runWalkingFrames(state, rig.world(), {}, [&](double frames) {
    notDrawn += rig.backend().picturesNotDrawn();
    rig.pair(frames);
  });
  rig.report(state);
  if (notDrawn > 0) state.SkipWithError("a picture the frame names was not drawn");
}
BENCHMARK(MapWalkingFrameDrawn)->Iterations(bench::kHallWalkFrames);

// The first map loaded as a host started on a save in it loads it, drawn: the loading scene, its
// preloads, the map scene's build and its first second, each frame at the host's pace, from caches
// as empty as the host's at its start; the pictures decoded through SDL as the host decodes them.
// `worst_frames` is the frame a player waits longest for.
void DrawnMapLoad(benchmark::State& state) {
  bench::runDrawnLoads(state, "MapScene", bench::storeWalkingParty);
}
BENCHMARK(DrawnMapLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
