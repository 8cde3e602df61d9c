#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/story/StoryEpisodes.h"

namespace {

HelloWorld* storyHome(bench::MapBenchWorld& world) {
  engine::SearchPaths::instance().addSearchPath("res");
  engine::SearchPaths::instance().addSearchPath("fonts");
  engine::Scene* scene = HelloWorld::createScene();
  world.director->replaceScene(scene);
  world.director->mainLoop();
  return dynamic_cast<HelloWorld*>(scene->getChildren()[0]);
}

// The busiest tick of the story: the opening's first step on the built home, which places two
// figures, starts three walks, grants, unlocks and writes its keys. Each run starts it afresh.
void StoryOpeningFirstTick(benchmark::State& state) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  HelloWorld* home = storyHome(world);
  const StoryEpisode& opening = episodeOpening();
  const auto rewind = [&] {
    home->state.story.JQ_step = 0;
    home->state.panels.isOpenUI = false;
    HomeSave::game().removeDefault(StoryRunner::kTakenKey);
  };
  rewind();
  bench::runAgainstFrameBudget(
      state, [&] { home->story.tick(opening); }, rewind);
}
BENCHMARK(StoryOpeningFirstTick)->Unit(benchmark::kMillisecond);

// A tick of the episode with the most rows (the wanderer's visit) on a step that speaks: every row
// is tested against the counter, the visitor's pose is looped and a speech bubble built.
void StoryLongestEpisodeTick(benchmark::State& state) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  HelloWorld* home = storyHome(world);
  const StoryEpisode& visit = episode8();
  home->state.story.JQ_step = 0;
  home->story.tick(visit);  // the visitor is placed
  const auto rewind = [&] { home->state.story.JQ_step = 44; };
  rewind();
  bench::runAgainstFrameBudget(
      state, [&] { home->story.tick(visit); }, rewind);
}
BENCHMARK(StoryLongestEpisodeTick)->Unit(benchmark::kMillisecond);

// The busiest tick of the longest later episode: episode 11's change of visitors, which removes
// one figure, makes the next anew and starts its walk, through a table of about 150 rows.
void StoryFarewellVisitorTick(benchmark::State& state) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  HelloWorld* home = storyHome(world);
  const StoryEpisode& farewell = episode11();
  const auto rewind = [&] {
    home->state.story.JQ_step = 269;
    home->state.story.JQ_pause = false;
    home->state.panels.isOpenUI = false;
    HomeSave::game().removeDefault(StoryRunner::kTakenKey);
  };
  rewind();
  bench::runAgainstFrameBudget(
      state, [&] { home->story.tick(farewell); }, rewind);
}
BENCHMARK(StoryFarewellVisitorTick)->Unit(benchmark::kMillisecond);

}  // namespace
