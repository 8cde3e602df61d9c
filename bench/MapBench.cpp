#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/FrameBudget.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/TempFolder.h"

namespace {

// A director on the headless back end, the demo assets and an empty preference folder, with
// the first map chosen.
class MapBenchWorld {
 public:
  MapBenchWorld() {
    engine::Store::setFolder(folder_.path());
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::Director::destroyInstance();
    director = engine::Director::getInstance();
    director->setBackend(std::make_unique<engine::HeadlessBackend>());
    director->runWithScene(engine::Scene::create());
    director->mainLoop();
    engine::Store::select().setString("current_map_name", "map1");
    engine::Store::select().setString("WP_List", "16,100000");
  }
  ~MapBenchWorld() {
    engine::Store::closeAll();
    engine::Director::destroyInstance();
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
  }

  MapScene* openMap() {
    engine::Scene* scene = MapScene::createScene();
    director->replaceScene(scene);
    director->mainLoop();
    director->mainLoop();
    return dynamic_cast<MapScene*>(scene->getChildByName("MapScene"));
  }

  engine::Director* director = nullptr;

 private:
  testing_support::TempFolder folder_;
};

// Building the map scene of the full-size first map: the level files, the item table, the stores,
// the first window of tiles, the light and the decorations. Budget: under 10 frames.
void MapLoadFullSizeLevel(benchmark::State& state) {
  MapBenchWorld world;
  bench::runAgainstFrameBudget(state, [&] {
    benchmark::DoNotOptimize(MapScene::createScene());
    engine::AutoreleasePool::instance().drain();  // the scene goes again; its teardown is timed too
  });
}
BENCHMARK(MapLoadFullSizeLevel)->Unit(benchmark::kMillisecond);

// One frame while the lead walks with the pad held: actions, streaming, after-step processing,
// the light pass and the draw. Budget: under 10 % of a frame.
void MapWalkingFrame(benchmark::State& state) {
  MapBenchWorld world;
  MapScene* map = world.openMap();
  engine::Scene* running = world.director->getRunningScene();
  int frame = 0;
  bool up = true;
  world.director->getEventDispatcher().touchBegan(running, engine::Vec2(357, 200));
  bench::runAgainstFrameBudget(state, [&] {
    // Turn round every few steps so that the walk goes on inside the halls.
    if (++frame % 60 == 0) {
      up = !up;
      map->touchPoint = up ? engine::Vec2(360, 800) : engine::Vec2(360, 500);
    }
    world.director->mainLoop();
  });
}
BENCHMARK(MapWalkingFrame);

// One accepted step's after-step processing, from the trim of the tile window to the stored cell.
void MapAfterStep(benchmark::State& state) {
  MapBenchWorld world;
  MapScene* map = world.openMap();
  bench::runAgainstFrameBudget(state, [&] {
    map->hunger = 100;
    map->updateMoveState(engine::Vec2(0, -66));
  });
}
BENCHMARK(MapAfterStep);

}  // namespace
