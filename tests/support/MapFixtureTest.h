#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "common/SceneRouter.h"
#include "engine/base/Clock.h"
#include "engine/core/Scene.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StoreFolder.h"
#include "tests/support/TestPaths.h"

namespace testing_support {

// A map scene on the headless back end, from an empty preference folder of its own, with the
// boot clock at 1000 s and "map1" chosen. A test picks its level files through the search paths
// before it opens the map.
class MapFixtureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = freshStoreFolder("gravelight_map");
    engine::Clock::setSecondsSinceBoot(1000.0);
    engine::Store::select().setString("current_map_name", "map1");
  }

  void TearDown() override {
    SceneRouter::clear();
    engine::Store::closeAll();
    engine::Clock::setSecondsSinceBoot(std::nullopt);
    EngineTest::TearDown();
    engine::SpriteFrameCache::destroyInstance();
    engine::LayoutLoader::getInstance().clearCache();
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder);
  }

  // The bundled demo pack as the asset root, with the given folders of it searched after the root.
  static void useDemoAssets(std::initializer_list<const char*> folders = {}) {
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.setRoot(GRAVELIGHT_ASSETS);
    for (const char* folder : folders) paths.addSearchPath(folder);
  }

  // Level files from a folder of tests/fixtures, everything else from the demo pack.
  static void useFixtureLevels(const std::string& folder) {
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.setRoot(std::string(GRAVELIGHT_FIXTURES) + "/" + folder);
    paths.addSearchPath(GRAVELIGHT_ASSETS "/");
  }

  // 200 torches: what a party carries here unless a test packs otherwise.
  static constexpr const char* kTorches = "16,200";

  // The party the map opens with: its members ("RW_List", ids joined by "_") and its bag.
  static void sendParty(const std::string& members, const std::string& bag = kTorches) {
    engine::Store::select().setString("RW_List", members);
    packBag(bag);
  }
  // The bag alone ("WP_List", "id,count" joined by "_"); the members stay as stored.
  static void packBag(const std::string& bag = kTorches) { engine::Store::select().setString("WP_List", bag); }

  // The loading scene the map goes to is an empty scene, counted in `loads`.
  void countLoads() {
    SceneRouter::registerScene(SceneRouter::Destination::Loading, [this] {
      ++loads;
      return engine::Scene::create();
    });
  }

  // Replaces the running scene with a new map scene and lets it settle for two frames.
  MapScene* openMap() {
    engine::Scene* mapScene = MapScene::createScene();
    director->replaceScene(mapScene);
    runFrames(2);
    return dynamic_cast<MapScene*>(mapScene->getChildByName("MapScene"));
  }

  std::filesystem::path folder;
  int loads = 0;
};

}  // namespace testing_support
