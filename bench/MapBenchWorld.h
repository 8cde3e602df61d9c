#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench/FrameBudget.h"
#include "engine/backends/Backend.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/TestPaths.h"

namespace bench {

// A director on the given back end, the demo assets and an empty preference folder, with the
// first map chosen. Every world starts with empty picture caches, so each run loads its pictures
// on its own back end.
class MapBenchWorld {
 public:
  explicit MapBenchWorld(std::unique_ptr<engine::Backend> backend) {
    dropCaches();
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelight-mapbench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    engine::Store::setFolder(folder_ + "/");
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::Director::destroyInstance();
    director = engine::Director::getInstance();
    director->setBackend(std::move(backend));
    director->runWithScene(engine::Scene::create());
    director->mainLoop();
    engine::Store::select().setString("current_map_name", "map1");
    engine::Store::select().setString("WP_List", "16,100000");
  }
  ~MapBenchWorld() {
    engine::Store::closeAll();
    engine::Director::destroyInstance();
    dropCaches();
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder_);
  }

  // Opens the chosen map, or `mapName` when given.
  MapScene* openMap(const char* mapName = nullptr) {
    if (mapName) engine::Store::select().setString("current_map_name", mapName);
    engine::Scene* scene = MapScene::createScene();
    director->replaceScene(scene);
    director->mainLoop();
    director->mainLoop();
    return dynamic_cast<MapScene*>(scene->getChildByName("MapScene"));
  }

  engine::Director* director = nullptr;

 private:
  static void dropCaches() {
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
  }

  std::string folder_;
};

// Builds the chosen map's scene and lets it go as a replaced scene goes, its actions and timers
// stopped (the teardown counts too): without the stop the action manager would keep every run's
// nodes, and each run would cost more than the last.
inline void buildAndDropMapScene() {
  engine::Scene* scene = MapScene::createScene();
  scene->cleanup();
  engine::AutoreleasePool::instance().drain();
}

// Whole frames while the lead walks with the pad held, turning round every few steps so that the
// walk goes on inside the halls.
// `everyFrame`, when given, runs before each frame with the frame's number.
inline void runWalkingFrames(benchmark::State& state, MapBenchWorld& world,
                             const std::function<void(MapScene*, int)>& everyFrame = {}) {
  MapScene* map = world.openMap();
  engine::Scene* running = world.director->getRunningScene();
  int frame = 0;
  bool up = true;
  world.director->getEventDispatcher().touchBegan(running, engine::Vec2(357, 200));
  runAgainstFrameBudget(state, [&] {
    if (++frame % 60 == 0) {
      up = !up;
      map->touchPoint = up ? engine::Vec2(360, 800) : engine::Vec2(360, 500);
    }
    if (everyFrame) everyFrame(map, frame);
    world.director->mainLoop();
  });
}

}  // namespace bench
