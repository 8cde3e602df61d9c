#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/story/StoryEpisodes.h"

namespace {

// One tick of `episode` on the built home, from the counter `before` to the step after it; each
// run comes back to `before` with nothing taken.
void tickFrom(benchmark::State& state, const StoryEpisode& episode, int before) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  engine::SearchPaths::instance().addSearchPath("res");
  engine::SearchPaths::instance().addSearchPath("fonts");
  engine::Scene* scene = HelloWorld::createScene();
  world.director->replaceScene(scene);
  world.director->mainLoop();
  auto* home = dynamic_cast<HelloWorld*>(scene->getChildren()[0]);
  const auto rewind = [&] {
    home->state.JQ_step = before;
    home->state.JQ_pause = false;
    home->state.isOpenUI = false;
    HomeSave::removeDefault(StoryRunner::kTakenKey);
  };
  rewind();
  bench::runAgainstFrameBudget(
      state, [&] { home->story.tick(episode); }, rewind);
}

// The busiest tick of the story: the opening's first step, which places two figures, starts
// three walks, grants, unlocks and writes its keys.
void StoryOpeningFirstTick(benchmark::State& state) {
  tickFrom(state, episodeOpening(), 0);
}
BENCHMARK(StoryOpeningFirstTick)->Unit(benchmark::kMillisecond);

// The busiest tick of the longest later episode: episode 11's change of visitors, which removes
// one figure, makes the next anew and starts its walk, through a table of about 150 rows.
void StoryFarewellVisitorTick(benchmark::State& state) {
  tickFrom(state, episode11(), 269);
}
BENCHMARK(StoryFarewellVisitorTick)->Unit(benchmark::kMillisecond);

}  // namespace
