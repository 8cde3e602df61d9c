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

// The expeditions and the tomb descent.

// Opening the backpack with every allowed item held: both lists, the slots and the load.
void OpenBackpackEveryItemHeld(benchmark::State& state) {
  auto world = homeWorld();
  engine::Scene* scene = HelloWorld::createScene();
  world->director->replaceScene(scene);
  world->director->mainLoop();
  auto* home = dynamic_cast<HelloWorld*>(scene->getChildren()[0]);
  for (int id : home->state.descent.XM_AllowID) {
    if (id >= 0) home->state.WP_DATA[id].count = 5;
  }
  home->state.RW_DATA[10].obtained = 1;
  home->state.WP_DATA[70].count = 1;
  home->state.prepareDescent();
  home->state.descent.XM_Party[0] = 10;
  bench::runAgainstFrameBudget(
      state, [&] { home->OpenXiaMu_WuPin(1); }, [&] { home->getChildren().back()->removeFromParent(); });
}
BENCHMARK(OpenBackpackEveryItemHeld)->Unit(benchmark::kMillisecond);

// A settlement of two hours over nine worked sites with ten yield rows each, chances below 100.
void SettlementOfTwoHoursOverNineSites(benchmark::State& state) {
  auto world = homeWorld();
  HomeState home;
  home.setSiteTimes();
  home.setToolTable();
  for (int site = 0; site < 9; ++site) {
    home.RW_DATA[site].obtained = 1;
    home.RW_DATA[site].TanSuo_ID = site;
    for (int row = 0; row < 10; ++row) home.sites.TS_ShouHuo[site * 10 + row] = {8 + row, site, 3, 3, 50};
  }
  bench::runAgainstFrameBudget(state, [&] {
    home.clock.Home_Time3 = 7200;
    for (auto& site : home.sites.TS_WP) {
      for (TanSuoTool& tool : site) tool.secondsLeft = 3600;
    }
    benchmark::DoNotOptimize(home.settleIdleTime(gameRandomDraw));
  });
}
BENCHMARK(SettlementOfTwoHoursOverNineSites)->Unit(benchmark::kMillisecond);

}  // namespace
