#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/FrameBudget.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "map/MapScene.h"

namespace {

// A director on the headless back end, the demo assets and an empty preference folder, with
// the first map chosen.
class MapBenchWorld {
 public:
  MapBenchWorld() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelight-mapbench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    engine::Store::setFolder(folder_ + "/");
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
    std::filesystem::remove_all(folder_);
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
  std::string folder_;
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
    map->state.hunger = 100;
    map->updateMoveState(engine::Vec2(0, -66));
  });
}
BENCHMARK(MapAfterStep);

// Opening the minimap of the full-size first map from its button (the explored mask made from
// pixels, the copy of the grid, the doors and the marker) and closing it. Budget: under a frame.
void MapOpenMinimap(benchmark::State& state) {
  MapBenchWorld world;
  MapScene* map = world.openMap();
  map->state.smallMapData.assign(map->state.smallMapData.size(), '1');
  bench::runAgainstFrameBudget(state, [&] {
    map->openSmallMap(nullptr);
    map->closeSmallMap(nullptr);
    engine::AutoreleasePool::instance().drain();
  });
}
BENCHMARK(MapOpenMinimap)->Unit(benchmark::kMillisecond);

// Opening the information panel of a member with buffs, with its values, buttons and buff list.
// Budget: under a frame.
void MapOpenPeopleInfo(benchmark::State& state) {
  MapBenchWorld world;
  engine::Store::select().setString("RW_List", "1_2_3");
  engine::Store::select().setString("peoples_state", "30,318-0+803-4+808-5_20_20");
  MapScene* map = world.openMap();
  engine::Node* portrait = map->topMenu->getChildren()[0];
  bench::runAgainstFrameBudget(state, [&] {
    map->showPeopleInfo(portrait);
    map->closePeopleInfoNode(nullptr);
    engine::AutoreleasePool::instance().drain();
  });
}
BENCHMARK(MapOpenPeopleInfo)->Unit(benchmark::kMillisecond);

// One pass of the party's buffs with six members holding four each, their counters too high to
// run out while it is timed. Budget: under 0.5 % of a frame.
void MapBuffPassSixMembers(benchmark::State& state) {
  MapState party;
  party.mapName = "map1";
  const std::string member = "50,112-0+803-1000000000+808-1000000000+4000-1000000000";
  party.loadParty("1_2_3_4_5_6", member + "_" + member + "_" + member + "_" + member + "_" + member + "_" + member);
  bench::runAgainstFrameBudget(state, [&] { benchmark::DoNotOptimize(party.passBuffs()); });
}
BENCHMARK(MapBuffPassSixMembers);

}  // namespace
