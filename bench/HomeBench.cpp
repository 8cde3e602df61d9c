#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "home/HelloWorld.h"
#include "home/HomeState.h"

namespace {

std::unique_ptr<bench::MapBenchWorld> homeWorld() {
  auto world = std::make_unique<bench::MapBenchWorld>(std::make_unique<engine::HeadlessBackend>());
  engine::SearchPaths::instance().addSearchPath("res");
  engine::SearchPaths::instance().addSearchPath("fonts");
  return world;
}

// The home's whole start-up: tables, stores, layout and the hand-over, as the loading scene runs it.
void HomeStartUp(benchmark::State& state) {
  auto world = homeWorld();
  bench::runAgainstFrameBudget(state, [&] {
    engine::Scene* home = HelloWorld::createScene();
    benchmark::DoNotOptimize(home);
    world->director->replaceScene(home);
    world->director->mainLoop();
  });
}
BENCHMARK(HomeStartUp)->Unit(benchmark::kMillisecond);

// One frame of the home with every roster character walking a route at once.
void HomeFrameEveryResidentWalking(benchmark::State& state) {
  auto world = homeWorld();
  engine::Scene* scene = HelloWorld::createScene();
  world->director->replaceScene(scene);
  world->director->mainLoop();
  auto* home = dynamic_cast<HelloWorld*>(scene->getChildren()[0]);
  for (int id = 0; id < kRosterCount; ++id) home->RenWu_Run(id, 1050);
  bench::runAgainstFrameBudget(state, [&] { world->director->mainLoop(); });
}
BENCHMARK(HomeFrameEveryResidentWalking)->Unit(benchmark::kMillisecond);

// One item change: the count, "WP_Sum" rewritten in full and the flow booked.
void OneSetWuPins(benchmark::State& state) {
  auto world = homeWorld();
  HomeState home;
  home.WuPinNum = kHomeItemCount;
  bench::runAgainstFrameBudget(state, [&] { home.SetWuPins(61, 1, "jishi"); });
}
BENCHMARK(OneSetWuPins)->Unit(benchmark::kMicrosecond);

}  // namespace
