#include <gtest/gtest.h>

#include "home/HelloWorld.h"
#include "map/MapScene.h"
#include "tests/app/AppTest.h"

namespace {

using app_testing::AppTest;

class WorldScenesTest : public AppTest {
 protected:
  void open(engine::Scene* next) {
    director->replaceScene(next);
    runFrames(1);
  }
};

TEST_F(WorldScenesTest, MapLoadsCountUntilTheMapHasRunThreeSeconds) {
  store().setString("current_map_name", "map2");
  open(MapScene::createScene());
  open(MapScene::createScene());
  EXPECT_EQ(store().getInt("map_loading_failed"), 2);
  EXPECT_EQ(runningLayer<MapScene>()->getMapName(), "map2");
  engine::Clock::advance(3.0);
  runFrames(2);
  EXPECT_EQ(store().getInt("map_loading_failed"), 2);  // not more than 3 s yet
  engine::Clock::advance(0.5);
  runFrames(1);
  EXPECT_EQ(store().getInt("map_loading_failed"), 0);
  // Only once: a later failure count is left alone.
  store().setInt("map_loading_failed", 5);
  engine::Clock::advance(10);
  runFrames(1);
  EXPECT_EQ(store().getInt("map_loading_failed"), 5);
}

TEST_F(WorldScenesTest, TheFifthMapIsNotCounted) {
  store().setString("current_map_name", "map5");
  store().setInt("map_loading_failed", 1);
  open(MapScene::createScene());
  EXPECT_EQ(store().getInt("map_loading_failed"), 1);
}

TEST_F(WorldScenesTest, HomeClearsTheCount) {
  store().setInt("map_loading_failed", 2);
  open(HelloWorld::createScene());
  EXPECT_EQ(store().getInt("map_loading_failed"), 0);
  EXPECT_NE(runningLayer<HelloWorld>(), nullptr);
}

}  // namespace
