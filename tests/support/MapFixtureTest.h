#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// A map scene on the headless back end, from an empty preference folder of its own, with the
// boot clock at 1000 s and "map1" chosen. A test picks its level files through the search paths
// before it opens the map.
class MapFixtureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() / ("gravelight_map_" + std::string(test->test_suite_name()) + "_" +
                                                       test->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Store::setFolder(folder.string() + "/");
    engine::Clock::setSecondsSinceBoot(1000.0);
    engine::Store::select().setString("current_map_name", "map1");
  }

  void TearDown() override {
    engine::Store::closeAll();
    engine::Clock::setSecondsSinceBoot(std::nullopt);
    EngineTest::TearDown();
    engine::SpriteFrameCache::destroyInstance();
    engine::LayoutLoader::getInstance().clearCache();
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder);
  }

  // Replaces the running scene with a new map scene and lets it settle for two frames.
  MapScene* openMap() {
    engine::Scene* mapScene = MapScene::createScene();
    director->replaceScene(mapScene);
    runFrames(2);
    return dynamic_cast<MapScene*>(mapScene->getChildByName("MapScene"));
  }

  std::filesystem::path folder;
};

}  // namespace testing_support
