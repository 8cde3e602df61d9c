#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "tests/map/DemoLevelFixture.h"
#include "tests/map/FloorFixture.h"

// The fourth map's censers, elders, first-ring reset and a stepping board through the real
// interpreter on a bare floor: runs that a cut-off or a reset used to leave half done, and the
// board's presses with a walk past a stopped one.

namespace map_test {
namespace {

using TQ = ScriptListForTQ;
using engine::Vec2;

class FourthMapPuzzleRunsTest : public DemoLevelTest {
 protected:
  void SetUp() override {
    DemoLevelTest::SetUp();
    state.mapName = "map4";
    mapName = "map4";
    state.mapWidth = state.mapHeight = 12;
    state.mapTiles = floorGrid(12, 12);
  }

  static Script templets(int step, int id) {
    switch (id) {
      case 10324:
        return TQ::getScriptTemplet10009(step, id, "mp4_xianglu_2_switch", {134, 17});
      case 10028:
        return TQ::getScriptTemplet10014(step, id, "map4_switch_guigushushi_2", 406);
      case 10353:
        return TQ::getScriptTemplet10051(step, id);
      case 10045:
        return TQ::getScriptTemplet10025(step, id, {{107, 60}, {109, 60}}, {"map4_107_60_switch", "map4_109_60_switch"},
                                         "map4_switch_108_60_dian", 2);
      case 10046:
        return TQ::getScriptTemplet10026(step, id);
      default:
        return scriptNotFound();
    }
  }

  void listOn(int id, int column, int row) {
    state.mapTiles[row][column].scriptIds.push_back(engine::format("%d_%d_%d", column, row, id));
  }
  void set(const std::vector<std::string>& keys, const char* value = "a") {
    for (const std::string& key : keys) engine::Store::select().setString(key, value);
  }

  ScriptChain::Replacement table{&FourthMapPuzzleRunsTest::templets};
};

const std::vector<std::string> kCensers{"mp4_xianglu_1_switch", "mp4_xianglu_2_switch", "mp4_xianglu_3_switch",
                                        "mp4_xianglu_4_switch"};
const std::vector<std::string> kElders{"map4_switch_guigushushi_1", "map4_switch_guigushushi_2",
                                       "map4_switch_guigushushi_3", "map4_switch_guigushushi_4"};

// The censer's run was cut off after its own key: it ends at the next visit, and tells the hall
// when the other three are lit.
TEST_F(FourthMapPuzzleRunsTest, ACenserCutOffAfterItsKeyEndsAtTheNextVisit) {
  listOn(10324, 6, 5);
  set({"mp4_xianglu_2_switch"});
  arriveAt(5, 5);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_FALSE(switchSet("map4_heshizhutai_2_switch"));
  EXPECT_EQ(completionsOf("6_5_10324"), 1);
}

TEST_F(FourthMapPuzzleRunsTest, ACenserCutOffAfterTheLastKeyStillTellsTheHall) {
  listOn(10324, 6, 5);
  set(kCensers);
  arriveAt(5, 5);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_TRUE(switchSet("map4_heshizhutai_2_switch")) << tail();
  EXPECT_EQ(completionsOf("6_5_10324"), 1);
}

TEST_F(FourthMapPuzzleRunsTest, AnElderCutOffAfterItsKeyStillOpensTheCoffinWhenTheFourAreBeaten) {
  listOn(10028, 6, 5);
  set(kElders);
  arriveAt(5, 5);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_TRUE(switchSet("map4_switch_xuhuanlaozhe_1")) << tail();
  EXPECT_EQ(completionsOf("6_5_10028"), 1);
}

TEST_F(FourthMapPuzzleRunsTest, TheRingResetLeavesTheMirrorHallsKeyClear) {
  listOn(10353, 5, 5);
  set({"map4_yuanquancaita_switch", "map4_5_48_switch", "map4_9_44_switch"});
  arriveAt(5, 5);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_FALSE(switchSet("map4_5_48_switch"));
  EXPECT_FALSE(switchSet("map4_9_44_switch"));
  EXPECT_EQ(engine::Store::select().getString("map4_yuanquancaita_switch"), "");
  EXPECT_TRUE(engine::Store::select().hasKey("map4_yuanquancaita_switch"));
}

// Board 1's tiles (108,60) and (106,60) share the gate (107,60): pressed in turn, it changes twice
// while their other gates change once, and a walk past a stopped press clears no pressed key.
TEST_F(FourthMapPuzzleRunsTest, TwoPressesOnABoardChangeEachGateOnceAndAWalkPastChangesNothing) {
  state.mapWidth = 120;
  state.mapHeight = 70;
  state.mapTiles = floorGrid(120, 70);
  listOn(10045, 108, 60);
  listOn(10046, 106, 60);
  // The gates closed at start, as the map shows them.
  for (Vec2 gate : {Vec2{107, 60}, Vec2{106, 61}, Vec2{106, 59}}) {
    set({engine::format("map4_%d_%d_switch", static_cast<int>(gate.x), static_cast<int>(gate.y))});
    state.mapTiles[static_cast<size_t>(gate.y)][static_cast<size_t>(gate.x)].collision = 2;
  }
  auto closed = [&](int x, int y) {
    const bool key = switchSet(engine::format("map4_%d_%d_switch", x, y));
    EXPECT_EQ(state.mapTiles[static_cast<size_t>(y)][static_cast<size_t>(x)].collision, key ? 2 : 0) << x << "," << y;
    return key;
  };
  arriveAt(108, 60);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_FALSE(closed(107, 60));
  EXPECT_TRUE(closed(109, 60));
  EXPECT_TRUE(switchSet("map4_switch_108_60_dian"));

  arriveAt(106, 60);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_FALSE(closed(106, 61));
  EXPECT_TRUE(closed(107, 60)) << "back as it was";
  EXPECT_FALSE(closed(106, 59));
  EXPECT_TRUE(closed(109, 60));
  EXPECT_FALSE(switchSet("map4_switch_108_60_dian"));
  EXPECT_TRUE(switchSet("map4_switch_106_60_dian"));

  // Pressed again, the tile only pauses; walking by the first tile, stopped at the end of a
  // closing branch, walks it back through its clearing step and clears nothing.
  arriveAt(106, 60);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_TRUE(closed(107, 60));
  arriveAt(108, 61);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_TRUE(switchSet("map4_switch_106_60_dian"));
  EXPECT_FALSE(switchSet("map4_switch_108_60_dian"));
}

}  // namespace
}  // namespace map_test
