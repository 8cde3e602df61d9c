#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/story/StoryEpisodes.h"

namespace {

// The busiest tick of the story: the opening's first step on the built home, which places two
// figures, starts three walks, grants, unlocks and writes its keys. Each run starts it afresh.
void StoryOpeningFirstTick(benchmark::State& state) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  engine::SearchPaths::instance().addSearchPath("res");
  engine::SearchPaths::instance().addSearchPath("fonts");
  engine::Scene* scene = HelloWorld::createScene();
  world.director->replaceScene(scene);
  world.director->mainLoop();
  auto* home = dynamic_cast<HelloWorld*>(scene->getChildren()[0]);
  const StoryEpisode& opening = episodeOpening();
  const auto rewind = [&] {
    home->state.JQ_step = 0;
    home->state.isOpenUI = false;
    HomeSave::setDefaultString(StoryRunner::kTakenKey, "");
  };
  rewind();
  bench::runAgainstFrameBudget(
      state, [&] { home->story.tick(opening); }, rewind);
}
BENCHMARK(StoryOpeningFirstTick)->Unit(benchmark::kMillisecond);

}  // namespace
