#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/story/StoryEpisodes.h"

namespace {

// The busiest tick of the longest later episode: episode 11's change of visitors on the built
// home, which removes one figure, makes the next anew and starts its walk, through a table of
// about 150 rows. Each run comes back to the step before.
void StoryFarewellVisitorTick(benchmark::State& state) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  engine::SearchPaths::instance().addSearchPath("res");
  engine::SearchPaths::instance().addSearchPath("fonts");
  engine::Scene* scene = HelloWorld::createScene();
  world.director->replaceScene(scene);
  world.director->mainLoop();
  auto* home = dynamic_cast<HelloWorld*>(scene->getChildren()[0]);
  const StoryEpisode& farewell = episode11();
  const auto rewind = [&] {
    home->state.JQ_step = 269;
    home->state.JQ_pause = false;
    home->state.isOpenUI = false;
    HomeSave::setDefaultString(StoryRunner::kTakenKey, "");
  };
  rewind();
  bench::runAgainstFrameBudget(
      state, [&] { home->story.tick(farewell); }, rewind);
}
BENCHMARK(StoryFarewellVisitorTick)->Unit(benchmark::kMillisecond);

}  // namespace
