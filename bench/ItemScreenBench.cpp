/*
 * Measures what opening an item screen costs on the headless back end, as a share of a frame. Each
 * benchmark reads the item table once, untimed; each timed run then makes and fills a screen on
 * the world's running scene, draws one frame and takes the screen off. All runs of a benchmark
 * share that scene, so a screen left on it would add to the cost of later runs.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "catalog/ItemCells.h"
#include "catalog/WuPinTable.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "map/ItemTable.h"
#include "screens/SettlementScene.h"
#include "screens/WuPin.h"

namespace {

// Both callbacks are empty, so a screen that reports its close here is not removed by it; the
// timed bodies do that themselves.
struct NoOwner : SettlementOwner, ItemScreenOwner {
  void closeSettlement(engine::Node*) override {}
  void closeItemScreen(engine::Node*) override {}
};

std::unique_ptr<bench::MapBenchWorld> screenWorld() {
  auto world = std::make_unique<bench::MapBenchWorld>(std::make_unique<engine::HeadlessBackend>());
  engine::SearchPaths::instance().addSearchPath("res");
  return world;
}

// The bag opened with every item of the demo table carried, as the map opens it, and drawn once.
void OpenBagWithEveryItem(benchmark::State& state) {
  auto world = screenWorld();
  std::vector<WuPinDATA> table = readWuPinTable(ItemCells::load("qzr/wp_new.xml", 447));
  for (WuPinDATA& item : table) item.count = 3;
  // Declared outside the timed body so that it outlives every screen given its address.
  NoOwner owner;
  engine::Node* scene = world->director->getRunningScene();
  bench::runAgainstFrameBudget(state, [&] {
    WuPin* bag = WuPin::create();
    scene->addChild(bag, 1000000);
    for (size_t id = 0; id < table.size(); ++id) bag->wupinList[id] = table[id];
    bag->OpenCangKu(-2);
    bag->setCallBackFunc(&owner);
    world->director->mainLoop();
    bag->removeFromParent();
  });
}
BENCHMARK(OpenBagWithEveryItem)->Unit(benchmark::kMillisecond);

// A settlement of one of every item against a backpack of one of every item, and its close.
void SettlementWithFullLoot(benchmark::State& state) {
  auto world = screenWorld();
  std::vector<Prop> items = loadItemTable("qzr/wp_new.xml");
  for (Prop& p : items) p.count = 1;
  NoOwner owner;
  engine::Node* scene = world->director->getRunningScene();
  // Argument 1 adds the close to each run, argument 0 leaves it out.
  const bool close = state.range(0) != 0;
  double closing = 0;
  bench::runAgainstFrameBudget(state, [&] {
    SettlementScene* screen = SettlementScene::create();
    screen->setCallBackFunc(&owner);
    screen->setProps(items, items, 100000, "map1_UserDefault.xml", "map1_1_1_decoration_props");
    scene->addChild(screen, 1000000);
    world->director->mainLoop();
    if (close) {
      auto start = std::chrono::steady_clock::now();
      screen->menuCloseCallback(nullptr);
      closing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    screen->removeFromParent();
  });
  if (close) {
    // The close is timed inside the body, so "frames" includes it too. For example, 0.1 s of
    // closing over 30 runs gives 0.1 * 30 / 30 = 0.1 of a frame per run.
    state.counters["close_frames"] =
        benchmark::Counter(closing / bench::kFrameSeconds / static_cast<double>(state.iterations()));
  }
}
BENCHMARK(SettlementWithFullLoot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
