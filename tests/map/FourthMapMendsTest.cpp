/*
 * Each test puts a saved state into the store, lists one script on a small map and moves the lead
 * to it, then checks which switches and completions result. The scripts come from a table that the
 * fixture substitutes for the duration of a test. Listing and key setting must come before
 * arriveAt, since the arrival starts the script and playOn carries it to its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "tests/map/DemoLevelFixture.h"
#include "tests/map/FloorFixture.h"

// Runs of the fourth map's censers, elders and first ring that a cut-off or a reset used to leave
// half done, through the real interpreter on a bare floor.

namespace map_test {
namespace {

using TQ = ScriptListForTQ;

class FourthMapMendsTest : public DemoLevelTest {
 protected:
  void SetUp() override {
    DemoLevelTest::SetUp();
    state.mapName = "map4";
    mapName = "map4";
    state.mapWidth = state.mapHeight = 12;
    state.mapTiles = floorGrid(12, 12);
  }

  // Static, so that its address is a plain function pointer for the replacement table. Ids other
  // than these three yield scriptNotFound.
  static Script templets(int step, int id) {
    switch (id) {
      case 10324:
        return TQ::getScriptTemplet10009(step, id, "mp4_xianglu_2_switch", {134, 17});
      case 10028:
        return TQ::getScriptTemplet10014(step, id, "map4_switch_guigushushi_2", 406);
      case 10353:
        return TQ::getScriptTemplet10051(step, id);
      default:
        return scriptNotFound();
    }
  }

  // The text is column_row_id, while the grid is indexed row first: script 10324 at column 6, row
  // 5 becomes "6_5_10324", the same key completionsOf is asked for. Both coordinates must stay
  // below 12.
  void listOn(int id, int column, int row) {
    state.mapTiles[row][column].scriptIds.push_back(engine::format("%d_%d_%d", column, row, id));
  }
  void set(const std::vector<std::string>& keys, const char* value = "a") {
    for (const std::string& key : keys) engine::Store::select().setString(key, value);
  }

  // As a fixture member it is built before SetUp and destroyed with the fixture after each test.
  ScriptChain::Replacement table{&FourthMapMendsTest::templets};
};

const std::vector<std::string> kCensers{"mp4_xianglu_1_switch", "mp4_xianglu_2_switch", "mp4_xianglu_3_switch",
                                        "mp4_xianglu_4_switch"};
const std::vector<std::string> kElders{"map4_switch_guigushushi_1", "map4_switch_guigushushi_2",
                                       "map4_switch_guigushushi_3", "map4_switch_guigushushi_4"};

// The censer's run was cut off after its own key: it ends at the next visit, and tells the hall
// when the other three are lit.
TEST_F(FourthMapMendsTest, ACenserCutOffAfterItsKeyEndsAtTheNextVisit) {
  listOn(10324, 6, 5);
  set({"mp4_xianglu_2_switch"});
  arriveAt(5, 5);
  ASSERT_TRUE(playOn()) << tail();
  // Just one of the four censer keys is set, so the hall's switch must stay unset although the
  // censer completes.
  EXPECT_FALSE(switchSet("map4_heshizhutai_2_switch"));
  EXPECT_EQ(completionsOf("6_5_10324"), 1);
}

TEST_F(FourthMapMendsTest, ACenserCutOffAfterTheLastKeyStillTellsTheHall) {
  listOn(10324, 6, 5);
  set(kCensers);
  arriveAt(5, 5);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_TRUE(switchSet("map4_heshizhutai_2_switch")) << tail();
  EXPECT_EQ(completionsOf("6_5_10324"), 1);
}

TEST_F(FourthMapMendsTest, AnElderCutOffAfterItsKeyStillOpensTheCoffinWhenTheFourAreBeaten) {
  listOn(10028, 6, 5);
  set(kElders);
  arriveAt(5, 5);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_TRUE(switchSet("map4_switch_xuhuanlaozhe_1")) << tail();
  EXPECT_EQ(completionsOf("6_5_10028"), 1);
}

TEST_F(FourthMapMendsTest, TheRingResetLeavesTheMirrorHallsKeyClear) {
  listOn(10353, 5, 5);
  set({"map4_yuanquancaita_switch", "map4_5_48_switch", "map4_9_44_switch"});
  arriveAt(5, 5);
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_FALSE(switchSet("map4_5_48_switch"));
  EXPECT_FALSE(switchSet("map4_9_44_switch"));
  EXPECT_EQ(engine::Store::select().getString("map4_yuanquancaita_switch"), "");
  // Tells a key that was cleared from one that was removed.
  EXPECT_TRUE(engine::Store::select().hasKey("map4_yuanquancaita_switch"));
}

}  // namespace
}  // namespace map_test
