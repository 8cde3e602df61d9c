#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"
#include "engine/ui/Menu.h"
#include "map/MapScene.h"
#include "tests/app/AppTest.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using engine::Vec2;

class MapServicesTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets({"res", "fonts"});
    sendParty("1");
  }

  void pressBack(engine::KeyCode key = engine::KeyCode::Back) {
    director->getEventDispatcher().keyReleased(director->getRunningScene(), key);
  }
};

TEST_F(MapServicesTest, NoticesShowOneAfterAnotherAndPayAtOnceWhileTheLabelCountsUp) {
  engine::Store::select().setInt("Qian", 100);
  // The first reveal's 1 % would queue the first-descent achievement and pay it on opening.
  engine::Store::select("tongji.xml").setInt("CJ_30", 1);
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->chengJiu->noticeTexts = {"First", "Second", "", "Lost"};
  map->chengJiu->noticeRewards = {10, 20, 0, 40};
  map->ChengJiuMsgbox(1);
  // The money is paid and stored now; the queue is empty, the slot behind the gap too.
  EXPECT_EQ(map->state.qian, 130);
  EXPECT_EQ(engine::Store::select().getInt("Qian"), 130);
  for (const std::string& t : map->chengJiu->noticeTexts) EXPECT_TRUE(t.empty());
  EXPECT_EQ(map->qianLabel->getString(), "100");
  struct Moment {
    int frames;  // from the call
    const char* label;
  };
  int ran = 0;
  // Each figure vanishes 3.25 s after its notice began, at 4.25 s and 7.25 s.
  for (Moment m : {Moment{125, "100"}, Moment{131, "110"}, Moment{215, "110"}, Moment{221, "130"}}) {
    runFrames(m.frames - ran);
    ran = m.frames;
    EXPECT_EQ(map->qianLabel->getString(), m.label) << m.frames;
  }
}

TEST_F(MapServicesTest, TheBackKeyTogglesTheExitDialogWhoseCoverKeepsTheMapStill) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  pressBack(engine::KeyCode::None);
  EXPECT_EQ(map->exitDialogState, 0);
  pressBack();
  ASSERT_EQ(map->exitDialogState, 80);
  ASSERT_NE(map->exitDialog, nullptr);
  EXPECT_EQ(map->exitDialog->getParent(), map);
  // A pad tap falls on the cover.
  const Vec2 lead = map->state.leadPoint;
  auto& touches = director->getEventDispatcher();
  touches.touchBegan(director->getRunningScene(), Vec2(497, 69));
  runFrames(20);
  touches.touchEnded(director->getRunningScene(), Vec2(497, 69));
  runFrames(20);
  EXPECT_EQ(map->state.leadPoint, lead);
  pressBack();
  EXPECT_EQ(map->exitDialogState, 0);
  pressBack();
  ASSERT_EQ(map->exitDialogState, 80);
  map->menuCallbackclose(nullptr);
  EXPECT_EQ(map->exitDialog, nullptr);
  pressBack();
  EXPECT_EQ(map->exitDialogState, 80);
  map->menuCallbackok(nullptr);
  EXPECT_EQ(engine::Store::select().getString("denglu"), "ok");
}

// A running step pauses the back key and the whole top bar; a panel the player opened keeps the
// back key, so the exit dialog still opens over it.
TEST_F(MapServicesTest, WhileAStepRunsTheBackKeyAndTheTopBarDoNothing) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // The sound, shop and achievements buttons sit in the menu a step disables.
  for (const char* button : {"map_sound_button", "map_shop_button", "map_honor_button"}) {
    ASSERT_NE(map->topMenu->getChildByName(button), nullptr) << button;
  }
  map->pauseSceneTouch();
  EXPECT_FALSE(map->topMenu->isEnabled());
  pressBack();
  EXPECT_EQ(map->exitDialogState, 0);
  map->resumeSceneTouch();
  EXPECT_TRUE(map->topMenu->isEnabled());
  pressBack();
  EXPECT_EQ(map->exitDialogState, 80);
  pressBack();

  map->showPeopleInfo(map->topMenu->getChildren()[0]);
  ASSERT_TRUE(map->isTouchPaused);
  pressBack();
  EXPECT_EQ(map->exitDialogState, 80);
}

TEST_F(MapServicesTest, ACoffinCountsOncePerMap) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->SearchOpenedGuancai(7));
  EXPECT_FALSE(map->SearchOpenedGuancai(7));
  EXPECT_TRUE(map->SearchOpenedGuancai(8));
  EXPECT_EQ(engine::Store::select("map1_UserDefault.xml").getInt("guancai_7_opened"), 1);
  map->mapSave = MapSave("map2");
  EXPECT_TRUE(map->SearchOpenedGuancai(7));
}

TEST_F(MapServicesTest, ThePartialSnapshotTakesTheStoredCurrentMapsStore) {
  app_testing::TestJava java;
  java.install();
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  for (const char* name : {"map1", "map3"}) engine::Store::select(MapSave::storeNameOf(name)).setInt("seen", 1);
  engine::Store::select("tongji.xml").setInt("seen", 1);
  struct Case {
    const char* current;
    std::vector<const char*> written;
  };
  for (const Case& c : {Case{"map3", {"data0", "data3", "data7"}}, Case{"home", {"data0", "data7"}}}) {
    for (int i = 0; i < 8; ++i) std::filesystem::remove(folder / engine::format("data%d", i));
    engine::Store::select("tansuo.xml").setInt("seen", 1);
    engine::Store::select().setString("current_map_name", c.current);
    map->SaveMapData();
    engine::StoreWriter::instance().drain();
    for (int i = 0; i < 8; ++i) {
      const std::string name = engine::format("data%d", i);
      const bool expected = std::find(c.written.begin(), c.written.end(), name) != c.written.end();
      EXPECT_EQ(std::filesystem::exists(folder / name), expected) << c.current << " " << name;
    }
  }
}

}  // namespace
