/*
 * Checks the rules for the fifth map's doors, its final win and its furnace, first as plain
 * functions on MapState and then, for the doors, through the interpreter. A door turns a number,
 * drawn or stored, and the carried crowbar into the script step to go on with. In play that number
 * is drawn once per tile and kept in the map's store, so trying the door again cannot change its
 * luck.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/store/Store.h"
#include "map/MapItems.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "model/ScriptListBuilders.h"
#include "screens/DanLu.h"
#include "tests/map/InterpreterFixture.h"

namespace {

// Step 4 is where the script goes when a crowbar is missing, step 9 where the door opens. The
// builder returns a list, and its last event is the door.
MyEvent crowbarDoor() {
  return ScriptListBuilders::addEventNeedCrowbar(4, 9).back();
}

// Four different steps, so the number that comes back tells which branch was taken.
MyEvent randomDoor() {
  return ScriptListBuilders::addEventOpenRandomDoor(11, 12, 13, 14).back();
}

// Outcome 2 opens with or without the crowbar, and outcome 1 only with it. Values outside these
// two, here 0 and 3, lead to the asking step even when the crowbar is carried.
TEST(FifthMapDoors, ACrowbarDoorOpensWhenItNeedsNoneOrTheCrowbarIsCarried) {
  struct Case {
    int outcome;
    bool crowbar;
    int step;
  };
  for (Case c :
       {Case{2, false, 9}, Case{2, true, 9}, Case{1, false, 4}, Case{1, true, 9}, Case{3, true, 4}, Case{0, true, 4}}) {
    EXPECT_EQ(MapState::crowbarDoorStep(c.outcome, c.crowbar, crowbarDoor()), c.step) << c.outcome << c.crowbar;
  }
}

TEST(FifthMapDoors, ARandomDoorsRollChoosesItsOutcome) {
  // Up to 30 the crowbar decides: 11 with it, 14 without. Rolls 31 to 60 give 13 either way. From
  // 61 on the script simply moves to the step after the current one, so 7 becomes 8.
  struct Case {
    int roll;
    bool crowbar;
    int step;
  };
  for (Case c : {Case{30, true, 11}, Case{12, false, 14}, Case{31, true, 13}, Case{60, false, 13}, Case{61, true, 8},
                 Case{179, false, 8}}) {
    EXPECT_EQ(MapState::randomDoorStep(c.roll, c.crowbar, randomDoor(), 7), c.step) << c.roll;
  }
  engine::seedRandom(2);
  // Five hundred draws from a fixed seed test the bounds; an assertion ends the test at the first
  // draw that breaks them.
  for (int i = 0; i < 500; ++i) {
    const int roll = MapState::drawRandomDoorRoll();
    ASSERT_GE(roll, 1);
    ASSERT_LE(roll, 179);
    const int outcome = MapState::drawCrowbarOutcome();
    ASSERT_TRUE(outcome == 1 || outcome == 2);
  }
}

// The value has to be 30 and the flag still false; 29 does not count, and neither does a repeated
// win.
TEST(FifthMapDoors, OnlyTheFirstFinalBossWinEndsTheMap) {
  EXPECT_FALSE(MapState::isFinalBossWin(29, false));
  EXPECT_TRUE(MapState::isFinalBossWin(30, false));
  EXPECT_FALSE(MapState::isFinalBossWin(30, true));
}

TEST(FifthMapFurnace, EntriesGoInByStacksAndComeBackByWhatTheBrewLeft) {
  struct Case {
    int count, units;
    float stacksIn;
    int unitsAfter;
    float quantityBack;
    int countBack;
  };
  const Case cases[] = {
      {7, 3, 3, 3, 3, 7},     // a partial stack counts as one; an untouched stacked entry keeps its count
      {6, 3, 2, 3, 1, 3},     // a brew took one stack of three
      {7, 0, 7, 1, 7, 7},     // no units per stack reads as 1
      {3, 1, 3, 1, 2.9f, 2},  // single units come back as the whole part of the quantity
      {4, 5, 1, 5, -1, 0},    // never below nothing
  };
  for (const Case& c : cases) {
    Prop entry;
    entry.id = 40;
    entry.count = c.count;
    entry.stackSize = c.units;
    entry.iconFile = "C040";
    // Stacks are rounded up, so 7 items in threes go in as 3. The call also changes the entry
    // itself: a stack size of 0 is written back as 1.
    DanLuDATA record = MapState::furnaceRecordOf(entry);
    EXPECT_EQ(record.quantity, c.stacksIn) << c.count << "/" << c.units;
    EXPECT_EQ(entry.stackSize, c.unitsAfter);
    EXPECT_EQ(record.icon, "C040");
    // Stands in for the brew. Taking back compares this with the stacks put in: 3 of 3 leaves the
    // 7 items alone, where multiplying out would make 9, while 1 of 2 leaves one stack of three.
    record.quantity = c.quantityBack;
    MapState::takeBackFromFurnace(entry, c.stacksIn, record);
    EXPECT_EQ(entry.count, c.countBack) << c.count << "/" << c.units;
  }
}

// A door as the only step of a script above the lead, run through the interpreter: the step it
// chooses is the one stored, and the map is handed back once.
class FifthMapDoorStoreTest : public map_test::InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    presenter.onHandBack = nullptr;
    // The list must reach the crowbar's index before its count can be set; the count of 1 means
    // that the lead carries one.
    state.props.resize(kBreakingToolItem + 1);
    state.props[kBreakingToolItem].count = 1;
    list(61, 5, 6);
    list(61, 3, 3);
  }

  // Runs the door from step 0 on the script's tile; the step it went on at.
  int runDoor(const MyEvent& door, int column = 5, int row = 6) {
    const std::string key = engine::format("%d_%d_61", column, row);
    // Resetting the stored step makes each run start at the door, whatever the run before it
    // stored.
    mapStore().setInt("map1_script_" + key + "_step", 0);
    table[61].steps[0] = {door};
    Script header = answer(-1, 61);
    header.foundAt = engine::Vec2(static_cast<float>(column), static_cast<float>(row));
    // Cleared so that the single "hand back" counted below belongs to this run alone.
    presenter.lines.clear();
    interpreter.executeScript(header);
    EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "hand back"), 1);
    return stepOf(key);
  }

  engine::Store& map5() { return engine::Store::select("map5_UserDefault.xml"); }
};

TEST_F(FifthMapDoorStoreTest, EachTilesOutcomeIsDrawnOnceAndTheCrowbarIsKept) {
  // Storing outcome 1 beforehand takes chance out of the first two runs: the same value opens the
  // door with the crowbar and asks for one without it.
  map5().setInt("crowbar_5_6", 1);
  EXPECT_EQ(runDoor(crowbarDoor()), 9) << "the carried crowbar opens the door";
  EXPECT_EQ(map5().getInt("crowbar_5_6"), 1);
  EXPECT_EQ(state.props[kBreakingToolItem].count, 1);
  state.props[kBreakingToolItem].count = 0;
  EXPECT_EQ(runDoor(crowbarDoor()), 4) << "without it the door asks for one";
  const int step = runDoor(randomDoor());
  const int roll = map5().getInt("rand_door_5_6");
  ASSERT_GE(roll, 1);
  // The crowbar count is 0 by now and the door sits at step 0, so the stored roll fed to the plain
  // rule must give the step that was stored. A roll above 60, for instance, gives step 1.
  EXPECT_EQ(step, MapState::randomDoorStep(roll, false, randomDoor(), 0));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(runDoor(randomDoor()), step);
  EXPECT_EQ(map5().getInt("rand_door_5_6"), roll);
  const int other = runDoor(crowbarDoor(), 3, 3);
  // No outcome was stored for tile (3, 3), so it is drawn during this run. Without a crowbar 2
  // opens at step 9 and 1 leads to step 4.
  EXPECT_EQ(other, map5().getInt("crowbar_3_3") == 2 ? 9 : 4) << "another tile draws its own";
  EXPECT_NE(map5().getInt("crowbar_3_3"), 0);
}

}  // namespace
