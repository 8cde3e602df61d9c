#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "tests/map/DemoLevelFixture.h"

// The third table's third-map scripts through the real interpreter and the real tables, on the
// third map's demo level.

namespace map_test {
namespace {

class ThirdMapOuterStoryTest : public DemoLevelTest {
 protected:
  ThirdMapOuterStoryTest() : DemoLevelTest("map3") {}

  // The lead searches beside the script, taps its button and takes the answer; the run is played.
  void search(int id, int answer = -1) {
    presenter.lines.clear();
    ASSERT_EQ(visitAndTap(id), id) << tail();
    ASSERT_TRUE(playOn(answer)) << id << tail();
  }
};

TEST_F(ThirdMapOuterStoryTest, EveryListedScriptRunsFromAFreshStart) {
  // the breaking and digging tools, the five instruments, the dagger and the offering's pieces
  EXPECT_GT(playEveryListedScript(9001, 9610, {17, 18, 275, 276, 277, 278, 279, 280, 282, 283}), 550);
}

// The door opens with the fifth instrument set, whichever stand comes last.
TEST_F(ThirdMapOuterStoryTest, TheInstrumentDoorOpensOnceAllFiveStandsHoldTheirs) {
  const engine::Vec2 door(153, 48);
  for (const std::vector<int>& order :
       {std::vector<int>{9011, 9012, 9013, 9014, 9015}, {9015, 9013, 9011, 9014, 9012}}) {
    SCOPED_TRACE(order.front());
    testing_support::emptyStoreFolder(folder);
    state.mapTiles = loadMapLevel("map3").mapTiles;
    for (int item = 275; item <= 279; ++item) carry(item, 1);
    for (size_t placed = 0; placed < order.size(); ++placed) {
      EXPECT_FALSE(switchSet("map3_geyongjiguan")) << placed;
      EXPECT_NE(collisionAt(door), 0) << placed;
      search(order[placed], 0);
    }
    for (int item = 275; item <= 279; ++item) EXPECT_EQ(state.props[static_cast<size_t>(item)].count, 0) << item;
    EXPECT_TRUE(switchSet("map3_gewujiguanok"));
    EXPECT_TRUE(switchSet("map3_geyongjiguan")) << tail();
    EXPECT_EQ(collisionAt(door), 0);
  }
}

// The hall's story switch is set by whichever of its three coffins is opened last.
TEST_F(ThirdMapOuterStoryTest, TheHallsStorySwitchIsSetByItsLastCoffinInEitherOrder) {
  for (const std::vector<int>& order : {std::vector<int>{9097, 9096, 9095}, {9095, 9096, 9097}}) {
    SCOPED_TRACE(order.front());
    testing_support::emptyStoreFolder(folder);
    for (size_t opened = 0; opened < order.size(); ++opened) {
      EXPECT_FALSE(switchSet("map3_switch_quillan")) << opened;
      search(order[opened]);
    }
    for (const char* coffin :
         {"map3_switch_158_15_guancai", "map3_switch_159_17_guancai", "map3_switch_158_19_guancai"})
      EXPECT_TRUE(switchSet(coffin)) << coffin;
    EXPECT_TRUE(switchSet("map3_switch_quillan"));
  }
}

// The dagger taken from the stone table, laid back and taken again, ends the assassin's story
// when it is laid into the main coffin; the table only holds it while the story runs.
TEST_F(ThirdMapOuterStoryTest, TheAssassinsStoryEndsWithTheDaggerLaidInHerCoffin) {
  const int dagger = 280;
  search(9064);
  EXPECT_TRUE(switchSet("map3_switch_87_19_teskar1"));
  EXPECT_FALSE(switchSet("map3_switch_87_19_teskar"));
  search(9062, 0);
  EXPECT_EQ(state.props[dagger].count, 1) << tail();
  EXPECT_TRUE(switchSet("map3_switch_87_19_tou"));
  search(9062, 0);
  EXPECT_EQ(state.props[dagger].count, 0) << tail();
  EXPECT_FALSE(switchSet("map3_switch_87_19_tou"));
  search(9062, 0);
  ASSERT_EQ(state.props[dagger].count, 1) << tail();
  search(9064, 0);
  EXPECT_TRUE(switchSet("map3_switch_87_19_teskar")) << tail();
  EXPECT_EQ(state.props[dagger].count, 0);
}

struct Beast {
  const char* floorKey;
  int door;
  const char* beastKey;
};
constexpr Beast kBeasts[] = {{"239_57_9499", 9500, "map3_script_shixiang_baihu_complete"},
                             {"203_57_9495", 9496, "map3_script_shixiang_zhuque_complete"},
                             {"253_57_9501", 9502, "map3_script_shixiang_xuanwu_complete"},
                             {"219_57_9497", 9498, "map3_script_shixiang_qinglong_complete"}};

class BeastFloorsTest : public ThirdMapOuterStoryTest {
 protected:
  // Steps onto every cell of the beast's floor once; returns how many there were.
  int stepOverFloor(const Beast& beast) {
    int cells = 0;
    for (const auto& row : state.mapTiles) {
      for (const MapTile& tile : row) {
        if (std::ranges::find(tile.scriptIds, beast.floorKey) == tile.scriptIds.end()) continue;
        ++cells;
        arriveAt(tile.x, tile.y);
        EXPECT_TRUE(playOn()) << tail();
      }
    }
    return cells;
  }
  // The lead comes beside the floor's door, which opens by itself once the floor is solved.
  void passDoor(const Beast& beast) {
    const engine::Vec2 beside = floorBeside(listedOn(beast.door));
    arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
    EXPECT_TRUE(playOn()) << tail();
  }
};

// Each beast floor stepped over, every cell once, lights its door, which counts the beasts opened
// in the order they open.
TEST_F(BeastFloorsTest, EachBeastFloorSolvedOpensItsDoorAndCountsItInTurn) {
  int opened = 0;
  for (const Beast& beast : kBeasts) {
    SCOPED_TRACE(beast.floorKey);
    EXPECT_GE(stepOverFloor(beast), 25);
    EXPECT_FALSE(switchSet(beast.beastKey));
    passDoor(beast);
    EXPECT_TRUE(switchSet(beast.beastKey)) << tail();
    ++opened;
    for (int counter = 1; counter <= 4; ++counter) {
      EXPECT_EQ(switchSet("map3_script_shixiang_" + std::to_string(counter) + "_complete"), counter <= opened)
          << counter;
    }
  }
}

// The statue guardians read the count the beast doors keep: each floor solved calls a stronger
// group; beaten, they open the hall.
TEST_F(BeastFloorsTest, TheGuardiansFightAsManyBeastsAsTheFloorsOpenedAndOpenTheHallWhenBeaten) {
  constexpr int kGuardians = 6202;
  const engine::Vec2 hall[] = {{229, 48}, {227, 47}, {231, 47}, {227, 45}, {231, 45}};
  escapeBattles = true;
  for (int solved = 0; solved <= 4; ++solved) {
    SCOPED_TRACE(solved);
    if (solved > 0) {
      stepOverFloor(kBeasts[solved - 1]);
      passDoor(kBeasts[solved - 1]);
    }
    search(kGuardians);
    EXPECT_EQ(state.battleEvent.battle.battleId, 375 + solved) << tail();
    EXPECT_FALSE(switchSet("map3_switch_229_48_guai"));
    for (engine::Vec2 tile : hall) EXPECT_NE(collisionAt(tile), 0) << tile.x << "," << tile.y;
  }
  escapeBattles = false;
  search(kGuardians);
  EXPECT_EQ(state.battleEvent.battle.battleId, 379);
  EXPECT_TRUE(switchSet("map3_switch_229_48_guai")) << tail();
  for (engine::Vec2 tile : hall) EXPECT_EQ(collisionAt(tile), 0) << tile.x << "," << tile.y;
  EXPECT_EQ(visitAndTap(kGuardians), -1);
}

// A guard fled from is fought again at the next watch; winning that retry sets its key, and the
// guard then only tells it is beaten.
TEST_F(ThirdMapOuterStoryTest, AGuardBeatenInItsRetryBattleStaysBeaten) {
  escapeBattles = true;
  search(9520);
  EXPECT_FALSE(switchSet("map3_147_46_switch"));
  escapeBattles = false;
  search(9520);
  EXPECT_TRUE(switchSet("map3_147_46_switch")) << tail();
  presenter.shownKeys.clear();
  search(9520);
  EXPECT_NE(std::ranges::find(presenter.shownKeys, "script_5133_text_1"), presenter.shownKeys.end()) << tail();
  EXPECT_TRUE(std::ranges::none_of(presenter.lines, [](const std::string& line) { return startsWith(line, "battle"); }))
      << tail();
}

}  // namespace
}  // namespace map_test
