#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "home/HelloWorld.h"
#include "home/economy/Market.h"

namespace {

std::unique_ptr<bench::MapBenchWorld> economyWorld() {
  auto world = std::make_unique<bench::MapBenchWorld>(std::make_unique<engine::HeadlessBackend>());
  engine::SearchPaths::instance().addSearchPath("res");
  engine::SearchPaths::instance().addSearchPath("fonts");
  return world;
}

// The home built and on screen, past its first frame.
HelloWorld* builtHome(bench::MapBenchWorld& world) {
  engine::Scene* scene = HelloWorld::createScene();
  world.director->replaceScene(scene);
  world.director->mainLoop();
  return dynamic_cast<HelloWorld*>(scene->getChildren()[0]);
}

// A waiting job that rechecks its stock every frame costs the most: a batch no stock covers.
void waitingBatch(HomeState& state, int facility, int recipe, int worker) {
  state.workshop.ZZ_job[facility].worker = worker;
  state.workshop.SheShi_RWID[facility] = 1;
  state.workshop.ZZ_job[facility].materials = state.workshop.ZZ_list[recipe].materials;
  state.workshop.ZZ_job[facility].product = state.workshop.ZZ_list[recipe].product;
  state.workshop.ZZ_job[facility].recipe = recipe;
  state.workshop.ZZ_job[facility].units = 999;
}

// One home frame with a job at each facility, a merchant at the counter and every resident walking.
void HomeFrameThreeJobsAndAMerchant(benchmark::State& state) {
  auto world = economyWorld();
  HelloWorld* home = builtHome(*world);
  waitingBatch(home->state, 1, 24, 3);
  waitingBatch(home->state, 2, 27, 4);
  waitingBatch(home->state, 3, 21, 5);
  home->state.merchants.LF_plan[1] = {false, 0};
  home->state.clock.DayInt = 1;
  home->state.clock.timeint = 1;
  home->LaiFangAdd(0);
  home->state.merchants.LF_stay = -1000000;  // stays for the whole run
  for (int id = 6; id < kRosterCount; ++id) home->RenWu_Run(id, 1050);
  bench::runAgainstFrameBudget(state, [&] { world->director->mainLoop(); });
}
BENCHMARK(HomeFrameThreeJobsAndAMerchant)->Unit(benchmark::kMillisecond);

// The hourly restock: hires, goods, exchanges and the box drawn, every key written.
void HourlyRestock(benchmark::State& state) {
  auto world = economyWorld();
  HelloWorld* home = builtHome(*world);
  bench::runAgainstFrameBudget(state, [&] { home->initjishi(); });
}
BENCHMARK(HourlyRestock)->Unit(benchmark::kMillisecond);

}  // namespace
