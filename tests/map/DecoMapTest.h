#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/store/Store.h"
#include "map/DecorationAnimationSets.h"
#include "map/Decorations.h"
#include "map/MapScene.h"
#include "tests/support/EngineTest.h"

namespace map_test {

// A 30 by 10 level of the first map (tests/fixtures/map/deco) with the lead on (3, 3): the
// decoration window reaches columns 0 to 11.
class DecoMapTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder =
        std::filesystem::temp_directory_path() /
        ("gravelight_deco_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Store::setFolder(folder.string() + "/");
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES "/map/deco");
    engine::SearchPaths::instance().addSearchPath(GRAVELIGHT_ASSETS "/");
    engine::LayoutLoader::getInstance().clearCache();
    engine::Clock::setSecondsSinceBoot(1000.0);
    engine::Store::select().setString("current_map_name", "map1");
    // Fewer states than decorations, and one that is not a frame range.
    engine::Store::select("map1_UserDefault.xml").setString("map1_decorations_state", ",120_130,,,,,bogus");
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

  MapScene* openMap() {
    engine::Scene* mapScene = MapScene::createScene();
    director->replaceScene(mapScene);
    runFrames(2);
    map = dynamic_cast<MapScene*>(mapScene->getChildByName("MapScene"));
    return map;
  }

  engine::Node* node(const char* prefix, int column, int row) {
    return map->mapNode->getChildByName(
        decorationNodeName(prefix, engine::Vec2(static_cast<float>(column), static_cast<float>(row))));
  }

  static engine::ActionTimeline* timelineOf(engine::Node* n) {
    return dynamic_cast<engine::ActionTimeline*>(n->getActionByTag(kDecorationTimelineTag));
  }

  std::filesystem::path folder;
  MapScene* map = nullptr;
};

}  // namespace map_test
