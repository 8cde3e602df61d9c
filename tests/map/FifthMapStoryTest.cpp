#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/store/Store.h"
#include "tests/map/DemoLevelFixture.h"

// The fifth map's scripts through the real interpreter and the real tables, on its demo level.

namespace map_test {
namespace {

class FifthMapStoryTest : public DemoLevelTest {
 protected:
  FifthMapStoryTest() : DemoLevelTest("map5") {}

  // The lead steps onto the script's tile; the run is played through.
  void stepOn(int id) {
    presenter.lines.clear();
    const engine::Vec2 tile = listedOn(id);
    arriveAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    ASSERT_TRUE(playOn()) << id << tail();
  }
  void search(int id, int answer = -1) {
    presenter.lines.clear();
    ASSERT_EQ(visitAndTap(id), id) << tail();
    ASSERT_TRUE(playOn(answer)) << id << tail();
  }
  std::string mapSwitch(const std::string& key) { return mapStore().getString(key); }
};

// Every listed script, stepped on or searched from a fresh start, runs to where it rests or ends.
TEST_F(FifthMapStoryTest, EveryListedScriptEndsOrRestsOnTheDemoLevel) {
  EXPECT_GT(playEveryListedScript(6306, 6404, {}), 80);
}

// Room 1 below the last level: the win opens the room and its gap, blocks the rest of the square
// and arms the exit, which then moves the party on; another room's exit stays unarmed.
TEST_F(FifthMapStoryTest, ABossRoomsWinOpensItsGapAndArmsOnlyItsOwnExit) {
  mapStore().setInt("current_level", 5);
  stepOn(6309);
  EXPECT_EQ(mapSwitch("map5_switch_boss_14_167"), "a");
  EXPECT_EQ(mapSwitch("map5_switch_boss_119_169"), "");
  EXPECT_TRUE(switchSet("map5_killed_one_boss"));
  EXPECT_EQ(engine::Store::select().getInt("map5_killed_final_boss"), 0);
  EXPECT_EQ(collisionAt({14, 167}), 0);
  EXPECT_EQ(collisionAt({11, 167}), 0);
  for (int x = 9; x <= 11; ++x) {
    for (int y = 166; y <= 168; ++y) {
      if (x == 11 && y == 167) continue;
      EXPECT_EQ(collisionAt({static_cast<float>(x), static_cast<float>(y)}), 2) << x << "," << y;
    }
  }
  EXPECT_FALSE(leftTheMap);
  stepOn(6318);
  EXPECT_TRUE(leftTheMap) << tail();
}

TEST_F(FifthMapStoryTest, AnExitBeforeItsBossFallsDoesNothing) {
  state.mapTiles[167][11].collision = 0;
  stepOn(6318);
  EXPECT_FALSE(leftTheMap) << tail();
}

// The first kill from level 30 on records the final boss, tells the ending and sends the party
// home.
TEST_F(FifthMapStoryTest, TheFirstBossKilledOnTheLastLevelEndsTheRunAtHome) {
  mapStore().setInt("current_level", 30);
  stepOn(6309);
  EXPECT_EQ(engine::Store::select().getInt("map5_killed_final_boss"), 1);
  EXPECT_EQ(engine::Store::select().getInt("JuQing_ID"), 16);
  EXPECT_NE(std::ranges::find(presenter.shownKeys, "script_3512_text_1"), presenter.shownKeys.end()) << tail();
  EXPECT_EQ(presenter.lines.back(), "scene 1") << tail();
}

// The rescue door only tells of the captive; the rescue opens it and arms the way on behind it.
TEST_F(FifthMapStoryTest, TheRescueOpensTheDoorAndTheWayOnToTheRandomLevels) {
  search(6311);
  EXPECT_NE(std::ranges::find(presenter.shownKeys, "script_3473_text_1"), presenter.shownKeys.end()) << tail();
  EXPECT_NE(collisionAt({91, 149}), 0);
  search(6312);
  EXPECT_TRUE(switchSet("map5_save_dorvelin"));
  EXPECT_EQ(collisionAt({91, 149}), 0);
  stepOn(6306);
  EXPECT_TRUE(switchSet("map5_save_random_fly_open"));
  EXPECT_TRUE(leftTheMap) << tail();
}

// The first duel of a bet room, won, pays out and marks the first bet of that room alone; the
// next visit offers the second.
TEST_F(FifthMapStoryTest, ABetRoomsFirstDuelMarksItsOwnFirstBet) {
  search(6307);
  EXPECT_EQ(mapSwitch("map5_switch_bet1_8_189"), "a");
  EXPECT_EQ(mapSwitch("map5_switch_bet2_8_189"), "");
  EXPECT_EQ(mapSwitch("map5_switch_bet1_12_143"), "");
  EXPECT_NE(std::ranges::find(presenter.lines, "gifts 1"), presenter.lines.end()) << tail();
  search(6307, 1);
  EXPECT_EQ(mapSwitch("map5_switch_bet2_8_189"), "");
  search(6307);
  EXPECT_EQ(mapSwitch("map5_switch_bet2_8_189"), "a");
}

}  // namespace
}  // namespace map_test
