#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/input/EventListener.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "map/MapScene.h"
#include "map/panels/UserGuide.h"
#include "tests/support/MapFixtureTest.h"

namespace {

class UserGuideTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    sendParty("1");
    engine::Store::select().setInt("user_guide_1", 1);  // the explored first per cent asks for none
  }

  MapScene* open() {
    MapScene* map = openMap();
    EXPECT_EQ(map->userGuide, nullptr);
    return map;
  }

  struct Moment {
    int frame;  // after the request
    bool page;  // "yindao" shown
    int state;  // the guide's page state; -1: the guide has closed
  };

  void follow(MapScene* map, std::initializer_list<Moment> course, const char* what) {
    int ran = 0;
    for (const Moment& m : course) {
      runFrames(m.frame - ran);
      ran = m.frame;
      EXPECT_EQ(map->getChildByName("yindao") != nullptr, m.page) << what << " at " << m.frame;
      if (m.state < 0) {
        EXPECT_EQ(map->userGuide, nullptr) << what << " at " << m.frame;
        EXPECT_EQ(map->getChildByName("pingbidianji"), nullptr) << what << " at " << m.frame;
      } else {
        ASSERT_NE(map->userGuide, nullptr) << what << " at " << m.frame;
        EXPECT_EQ(map->userGuide->page(), m.state) << what << " at " << m.frame;
        EXPECT_NE(map->getChildByName("pingbidianji"), nullptr) << what << " at " << m.frame;
      }
    }
  }
};

TEST_F(UserGuideTest, UntouchedGuidesTurnTheirPagesAtTheirTimes) {
  MapScene* map = open();
  map->ShowUserGuide(1);
  EXPECT_TRUE(map->state.skipNextBattle);
  EXPECT_EQ(engine::Store::select().getInt("DIYICIXIAMU"), 1);
  follow(map,
         {{1, false, 0},
          {43, false, 0},
          {47, true, 0},
          {88, true, 0},
          {92, true, 1},
          {178, true, 1},
          {182, true, 2},
          {313, true, 2},
          {317, true, 3},
          {448, true, 3},
          {452, true, 4},
          {583, true, 4},
          {588, false, -1}},
         "guide 1");
  map->ShowUserGuide(4);  // guide 1 was shown
  follow(map, {{43, false, 0}, {47, true, 1}, {178, true, 1}, {182, false, -1}}, "guide 4");
  map->ShowUserGuide(1);  // shown once per save
  EXPECT_EQ(map->userGuide, nullptr);
}

// Entering with artefacts shows their note over the map: the first search has already offered the
// chest's button beside the lead, but the note takes every tap until it closes itself, six seconds
// on; then the button is still there and the pad moves the lead.
TEST_F(UserGuideTest, TheArtefactNoteOnEnteringTakesTapsUntilItClosesAndKeepsTheFirstSearch) {
  engine::Store::select().setInt("DIYICIXIAMU", 1);
  engine::Store::select().setString("SQ_List", "190,10");
  engine::Store::select("map1_UserDefault.xml").setString("map1_point", "21,14");
  MapScene* map = openMap();
  ASSERT_NE(map->userGuide, nullptr);
  auto searchButton = [map] { return map->rootNode->getChildByName("virtual_key_script_left"); };
  ASSERT_NE(searchButton(), nullptr);
  EXPECT_EQ(searchButton()->getPosition(), engine::Vec2(500, 205));
  auto& touches = director->getEventDispatcher();
  auto tapUp = [&] {
    touches.touchBegan(director->getRunningScene(), engine::Vec2(357, 200));
    runFrames(1);
    touches.touchEnded(director->getRunningScene(), engine::Vec2(357, 200));
    runFrames(20);
  };
  tapUp();
  EXPECT_EQ(map->state.leadPoint, engine::Vec2(21, 14));
  ASSERT_GT(framesUntil([map] { return map->userGuide == nullptr; }), 0);
  EXPECT_NE(searchButton(), nullptr);
  tapUp();
  EXPECT_EQ(map->state.leadPoint, engine::Vec2(21, 15));
}

TEST_F(UserGuideTest, AGuideAskedForWhileAnotherRunsWaitsForIt) {
  MapScene* map = open();
  map->ShowUserGuide(2);
  map->ShowUserGuide(3);
  EXPECT_EQ(engine::Store::select().getInt("DIYICIXIAMU_232_1"), 1);
  // Guide 2 closes at 10.5 s and guide 3 starts then: its page half a second later, closed 4.5 s on.
  follow(map, {{313, true, 2}, {317, false, 0}, {334, true, 1}, {462, true, 1}, {468, false, -1}}, "guides 2, 3");
}

TEST_F(UserGuideTest, TheContinueButtonTurnsEarlyAndLeavesTheScenesOwnActionsRunning) {
  MapScene* map = open();
  map->ShowUserGuide(1);
  runFrames(95);  // the continue button is enabled
  bool resumed = false;
  map->runAction(
      engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([&resumed] { resumed = true; })));
  // Each tap as soon as the button is back: page 4 comes at 6.0 s instead of 15.0 s.
  for (int page = 2; page <= 4; ++page) {
    map->userGuide->continueTapped();
    EXPECT_EQ(map->userGuide->page(), page);
    EXPECT_FALSE(map->getChildByName("tiaoguo")->isVisible());
    runFrames(47);
    EXPECT_TRUE(map->getChildByName("tiaoguo")->isVisible());
  }
  EXPECT_TRUE(resumed);
  map->userGuide->continueTapped();  // the last page closes 1.5 s after the tap
  runFrames(43);
  EXPECT_NE(map->userGuide, nullptr);
  runFrames(4);
  EXPECT_EQ(map->userGuide, nullptr);
  EXPECT_EQ(map->getChildByName("pingbidianji"), nullptr);
}

TEST_F(UserGuideTest, TheFirstMapAsksForTheFirstDescentGuideOnlyAtOnePerCentExplored) {
  struct Case {
    int explored;  // of the first map's 4362 cells
    bool asks;
  };
  for (Case c : {Case{43, false}, Case{44, true}, Case{87, true}, Case{88, false}}) {
    MapScene* map = open();
    engine::Store::select().setInt("user_guide_1", 0);
    std::string& cells = map->state.smallMapData;
    std::fill(cells.begin(), cells.end(), '0');
    std::fill_n(cells.begin(), c.explored, '1');
    map->updateExploration();
    EXPECT_EQ(map->userGuide != nullptr, c.asks) << c.explored;
    EXPECT_EQ(engine::Store::select().getInt("user_guide_1"), c.asks ? 1 : 0) << c.explored;
    engine::Store::select().setInt("user_guide_1", 1);  // the next map's first reveal asks for none
    engine::Store::select().setInt("DIYICIXIAMU", -1);
  }
}

TEST_F(UserGuideTest, ACurseOutbreakDuringTheGuideStillGivesTheMapItsTouchBack) {
  engine::Store::select().setString("RW_List", "1_2_111");  // the third carries the curse
  MapScene* map = open();
  ASSERT_EQ(map->state.peoples.size(), 3u);
  map->ShowUserGuide(1);
  runFrames(95);  // the continue button is enabled
  map->ZuZhouBaoFa(*map->state.peoples[2], 0);
  ASSERT_TRUE(map->isTouchPaused);
  map->userGuide->continueTapped();  // cancels the guide's own timers only
  runFrames(31);
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_TRUE(map->touchListener->isEnabled());
  EXPECT_TRUE(map->bottomMenu->isEnabled());
  EXPECT_EQ(map->userGuide->page(), 2);
}

TEST_F(UserGuideTest, GuidesWhoseMarksAreSetOnlyAskToSkipTheNextBattle) {
  struct Case {
    int number;
    const char* key;
    int value;
  };
  for (Case c : {Case{1, "Map_JD", 2}, Case{2, "DIYICIXIAMU_232", 1}, Case{4, "DIYICIXIAMU", 0}, Case{9, "", 0}}) {
    if (*c.key) engine::Store::select().setInt(c.key, c.value);
    MapScene* map = open();
    map->state.skipNextBattle = false;
    map->ShowUserGuide(c.number);
    EXPECT_TRUE(map->state.skipNextBattle) << c.number;
    EXPECT_EQ(map->userGuide, nullptr) << c.number;
    EXPECT_EQ(map->getChildByName("pingbidianji"), nullptr) << c.number;
  }
}

}  // namespace
