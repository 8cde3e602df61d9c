#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Clock.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vec2;

// The demo's first map on the headless back end, from an empty preference folder.
class MapSceneTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = std::filesystem::temp_directory_path() /
             ("gravelight_map_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Store::setFolder(folder.string() + "/");
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::Clock::setSecondsSinceBoot(1000.0);
    engine::Store::select().setString("current_map_name", "map1");
    engine::Store::select().setString("WP_List", "16,200");
  }

  void TearDown() override {
    engine::Store::closeAll();
    engine::Clock::setSecondsSinceBoot(std::nullopt);
    EngineTest::TearDown();
    engine::SpriteFrameCache::destroyInstance();
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder);
  }

  MapScene* openMap() {
    engine::Scene* mapScene = MapScene::createScene();
    director->replaceScene(mapScene);
    runFrames(2);
    return dynamic_cast<MapScene*>(mapScene->getChildByName("MapScene"));
  }

  // Presses a pad key, holds it for `frames` frames and lets go.
  void holdKey(Vec2 key, int frames) {
    auto& touches = director->getEventDispatcher();
    touches.touchBegan(director->getRunningScene(), key);
    runFrames(frames);
    touches.touchEnded(director->getRunningScene(), key);
    runFrames(30);
  }

  std::string mapStore(const std::string& key) { return engine::Store::select("map1_UserDefault").getString(key); }

  std::filesystem::path folder;
};

const Vec2 kUpKey(357, 200);
const Vec2 kRightKey(497, 70);
const Vec2 kDownKey(357, 70);

TEST_F(MapSceneTest, BuildsTheFirstMapAroundTheStartCell) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->mapWidth, 120);
  EXPECT_EQ(map->leadPoint, Vec2(19, 11));
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * 19, 640 - 66 * 11));
  EXPECT_NE(map->mapNode->getChildByName("map_tile_11_19"), nullptr);
  EXPECT_EQ(map->mapNode->getChildByName("map_tile_11_27"), nullptr);  // outside the 15 x 15 window
  // The entrance hall is revealed, and the lead's cell is clear of fog.
  EXPECT_TRUE(map->mapTiles[11][19].isVisible);
  EXPECT_EQ(map->shownRooms, (std::vector<int>{1}));
  EXPECT_EQ(fogNumber(map->fogStates[11][19]), 15);
  EXPECT_EQ(map->fogNode->getChildByTag(fogTag(19, 11)), nullptr);
  ASSERT_NE(map->currentLighting, nullptr);
  EXPECT_EQ(map->currentLighting->picture, "huoba.png");
  EXPECT_GT(map->lightPass.hits.size(), 4u);
  EXPECT_EQ(engine::Store::select().getInt("map_loading_failed"), 1);
  std::string music;
  for (const std::string& line : engine::AudioEngine::instance().recording()->lines()) {
    if (line.rfind("playMusic", 0) == 0) music = line;
  }
  EXPECT_EQ(music, "playMusic yx/muli/muli1.mp3 loop");
}

TEST_F(MapSceneTest, LoadingCounterClearsAfterThreeSecondsOfPlay) {
  openMap();
  engine::Clock::advance(2);
  runFrames(1);
  EXPECT_EQ(engine::Store::select().getInt("map_loading_failed"), 1);
  engine::Clock::advance(1.5);
  runFrames(1);
  EXPECT_EQ(engine::Store::select().getInt("map_loading_failed"), 0);
}

TEST_F(MapSceneTest, HeldKeyWalksAndTheStopIsStored) {
  MapScene* map = openMap();
  holdKey(kUpKey, 12 * 3);  // a step takes 12 frames
  EXPECT_EQ(map->leadPoint.x, 19);
  EXPECT_GT(map->leadPoint.y, 11);
  EXPECT_FALSE(map->isMoving);
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * map->leadPoint.x, 640 - 66 * map->leadPoint.y));
  EXPECT_EQ(mapStore("map1_point"), "19," + std::to_string(static_cast<int>(map->leadPoint.y)));
  EXPECT_EQ(engine::Store::select().getInt("hunger"), 100 - 2 * (static_cast<int>(map->leadPoint.y) - 11));
}

TEST_F(MapSceneTest, WallsStopTheLeadWithABump) {
  MapScene* map = openMap();
  holdKey(kDownKey, 12 * 4);
  EXPECT_EQ(map->leadPoint, Vec2(19, 10));  // the hall's bottom row; below it is wall
  EXPECT_EQ(map->leadDirection, 3);
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * 19, 640 - 66 * 10));
}

TEST_F(MapSceneTest, AFreshStartPutsTheLeadBackOnItsStoredCell) {
  MapScene* first = openMap();
  holdKey(kRightKey, 12 * 2);
  const Vec2 stopped = first->leadPoint;
  ASSERT_NE(stopped, Vec2(19, 11));
  const std::string explored = mapStore("map1_small_map_data");
  EXPECT_NE(explored.find('1'), std::string::npos);
  engine::Store::flushAll();
  engine::Store::closeAll();
  MapScene* second = openMap();
  EXPECT_EQ(second->leadPoint, stopped);
  // The stored explored cells come back (the new start may explore a few more).
  ASSERT_EQ(second->smallMapData.size(), explored.size());
  int lost = 0;
  for (size_t i = 0; i < explored.size(); ++i) lost += explored[i] == '1' && second->smallMapData[i] != '1';
  EXPECT_EQ(lost, 0);
}

// Replays recorded pad input frame by frame, as the desktop host's --input does.
TEST_F(MapSceneTest, RecordedWalkEndsOnTheExpectedCellWithItsStoresWritten) {
  MapScene* map = openMap();
  std::ifstream file(GRAVELIGHT_FIXTURES "/map/walk_input.txt");
  std::string line;
  int frame = 0;
  auto& touches = director->getEventDispatcher();
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    int at = 0;
    std::string kind;
    Vec2 p;
    in >> at >> kind >> p.x >> p.y;
    for (; frame < at; ++frame) runFrames(1);
    if (kind == "down") touches.touchBegan(director->getRunningScene(), p);
    if (kind == "up") touches.touchEnded(director->getRunningScene(), p);
  }
  runFrames(60);
  EXPECT_EQ(map->leadPoint, Vec2(26, 12));
  EXPECT_EQ(mapStore("map1_point"), "26,12");
  EXPECT_EQ(engine::Store::select().getInt("hunger"), 100 - 2 * 12);
  EXPECT_GT(engine::Store::select().getInt("map1_exploration"), 0);
  EXPECT_EQ(map->shownRooms, (std::vector<int>{1}));
  // The cells walked over are explored in the stored text.
  const std::string explored = mapStore("map1_small_map_data");
  for (Vec2 c : {Vec2(19, 11), Vec2(19, 14), Vec2(26, 14), Vec2(26, 12)}) {
    EXPECT_EQ(explored[exploredIndex(120, 99, static_cast<int>(c.x), static_cast<int>(c.y))], '1');
  }
}

TEST_F(MapSceneTest, BadStoredCellFallsBackToTheLevelStart) {
  engine::Store::select("map1_UserDefault").setString("map1_point", "500,3");
  MapScene* map = openMap();
  EXPECT_EQ(map->leadPoint, Vec2(19, 11));
}

}  // namespace
