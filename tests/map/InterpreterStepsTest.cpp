/*
 * Drives the script interpreter through its search for a script, the end of a step, the roll-back
 * of a saved step and the buttons that wait for a tap. A test fills the fixture's table with
 * steps, lists script ids on tiles, calls the interpreter and reads the outcome from the store,
 * from state and from the lines the presenter recorded. Progress lies in the map store under keys
 * of map, column, row and script id, so a header built by hand needs its foundAt set before it is
 * run or judged. Store values must be written before the call that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "model/ScriptListBuilders.h"
#include "screens/Memorandum.h"
#include "tests/map/InterpreterFixture.h"

namespace {

using map_test::condition;
using map_test::event;
using map_test::InterpreterTest;
using map_test::switchSet;
using T = EventConditionType;
using Lines = std::vector<std::string>;

class SearchTest : public InterpreterTest {};

// Scripts 1 to 5 on the lead's tile and its four neighbours, each holding only while its switch is
// set; each ends at once and completes.
TEST_F(SearchTest, TheLeadsTileComesFirstThenLeftUpDownRight) {
  // Indexed by id less one: the lead's own tile (5, 5), then left, up, down and right. Up is the
  // larger y, so (5, 6) lies above the lead.
  const int tiles[5][2] = {{5, 5}, {4, 5}, {5, 6}, {5, 4}, {6, 5}};
  for (int id = 1; id <= 5; ++id) {
    map_test::FixtureScript& script = table[id];
    script.trigger = {{switchSet("s" + std::to_string(id))}};
    MyEvent end = event(EventType::OpenFog);
    end.endsScript = true;
    script.steps[0] = {end};
    list(id, tiles[id - 1][0], tiles[id - 1][1]);
  }
  struct Case {
    std::vector<int> set;
    const char* ran;
  };
  // The ids to switch on stand out of search order on purpose, so the winner can come only from
  // the order of the tiles. With 5, 3 and 2 set, the right, upper and left tiles all hold, and
  // script 2 on the left one runs.
  const Case cases[] = {{{5, 4, 3, 2, 1}, "5_5_1"}, {{5, 3, 2}, "4_5_2"}, {{5, 3}, "5_6_3"}, {{4, 5}, "5_4_4"}};
  for (const Case& c : cases) {
    engine::Store::select().setString("s1", "");
    // The store outlives a case, so all five switches are emptied before the case sets its own.
    for (int id = 1; id <= 5; ++id) engine::Store::select().setString("s" + std::to_string(id), "");
    for (int id : c.set) engine::Store::select().setString("s" + std::to_string(id), "a");
    // Takes away the fixture's hand-back callback, so the completion counted below comes from this
    // one search.
    presenter.onHandBack = nullptr;
    state.currentScript = Script();
    interpreter.seekScript();
    EXPECT_EQ(completionsOf(c.ran), 1) << c.ran;
    // Puts the count back to zero, so a completion from one case cannot be met by a later one.
    mapStore().setInt(std::string("map1_script_") + c.ran + "_complete", 0);
  }
}

TEST_F(SearchTest, UnknownIdsAndStepsWithoutEventsFailTheirTest) {
  list(77, 5, 5);  // no table knows 77
  presenter.onHandBack = nullptr;
  interpreter.seekScript();
  // Id 0 is what a default Script carries: the unknown id never became the current script. The
  // missing "pause" says the same, since a step that runs records one first.
  EXPECT_EQ(state.currentScript.id, 0);
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "pause"), 0);

  // Blocks 0 and 10: a saved step 5 has no events to test.
  table[8].steps[0] = {event(EventType::OpenFog)};
  // Steps are keyed by number and may have gaps, so a saved step need not have a block.
  table[8].steps[10] = {event(EventType::OpenFog)};
  list(8, 5, 5);
  mapStore().setInt("map1_script_5_5_8_step", 5);
  Script header = answer(-1, 8);
  // The tile becomes part of the progress key: with id 8 it gives 5_5_8, the key written just
  // above.
  header.foundAt = engine::Vec2(5, 5);
  EXPECT_FALSE(interpreter.judgingCondition(header));
  mapStore().setInt("map1_script_5_5_8_step", 10);
  EXPECT_TRUE(interpreter.judgingCondition(header));
}

class StepEndTest : public InterpreterTest {
 protected:
  // Gives state one sample of each kind of data a step's commit writes out, none of it stored yet.
  // Whether it reaches the store afterwards tells committed() if a commit took place.
  void SetUp() override {
    InterpreterTest::SetUp();
    presenter.onHandBack = nullptr;
    memorandum = Memorandum::createMemorandum();
    interpreter.memorandum = memorandum.get();
    list(9, 5, 6);
    state.decorations.resize(2);
    state.decorations[0].state = "7_8";
    state.decorations[1].rotation = 90;
    state.props[3].count = 2;
    state.continuityScriptId = 44;
    state.continuityScriptInfo = 30200;
    // A flat list of key and value in turn. The last entry has no value after it; a commit must
    // still write the pair before it and leave the list empty.
    state.pendingStoreWrites = {"map1_update_tiles_can_move", "5,6,0", "odd"};
    MyEventUpdateBwl entry;
    entry.key = "bwl_1";
    entry.flag2 = true;  // a new entry, written only once the step commits
    state.pendingBwlUpdates = {entry};
  }

  // Runs script 9 directly, without a search, so neither its tile nor its trigger has to be found
  // first. The position must be the one stepOf and completionsOf are asked about, 5_6_9.
  void run() {
    Script header = answer(-1, 9);
    header.foundAt = engine::Vec2(5, 6);
    interpreter.executeScript(header);
  }

  static engine::Store& defaults() { return engine::Store::select(); }

  // Takes the continuity id as the sign of a commit and, if it was written, checks that everything
  // else SetUp prepared went with it. A false result says only that the id was not written; the
  // other keys are not looked at then.
  bool committed() {
    // The default -7 differs from the prepared 44, so an absent key cannot pass for a commit.
    const bool wrote = defaults().getInt("continuity_script_id", -7) == 44;
    if (wrote) {
      EXPECT_EQ(defaults().getInt("continuity_script_info"), 30200);
      // Decorations are joined by commas, one place for each of the two: the first has state "7_8"
      // and the second none, which leaves the trailing comma. The rotations 0 and 90 give "0,90"
      // in the same way.
      EXPECT_EQ(mapStore().getString("map1_decorations_state"), "7_8,");
      EXPECT_EQ(mapStore().getString("map1_decorations_rotate"), "0,90");
      EXPECT_EQ(defaults().getString("WP_List"), "3,2");
      EXPECT_EQ(mapStore().getString("map1_update_tiles_can_move"), "5,6,0");
      EXPECT_TRUE(state.pendingStoreWrites.empty());
      EXPECT_EQ(defaults().getString("bwl_1"), "0_0_0");
      EXPECT_TRUE(state.pendingBwlUpdates.empty());
    }
    return wrote;
  }

  // Owns the object that interpreter.memorandum refers to by plain pointer, so it has to stay
  // alive while a test runs steps.
  std::unique_ptr<Memorandum> memorandum;
};

TEST_F(StepEndTest, AStepThatEndsTheScriptCommitsAndCompletesIt) {
  MyEvent end = event(EventType::OpenFog);
  end.endsScript = true;
  table[9].steps[0] = {end};
  run();
  EXPECT_TRUE(committed());
  EXPECT_EQ(completionsOf("5_6_9"), 1);
  // Completion leaves the saved step at 0, so the script would start from its beginning if it ran
  // again.
  EXPECT_EQ(stepOf("5_6_9"), 0);
  EXPECT_EQ(presenter.lines, (Lines{"pause", "hand back"}));
}

TEST_F(StepEndTest, GoingOnIntoAStepThatHoldsRunsItWithoutHandingBack) {
  table[9].steps[0] = {event(EventType::OpenFog)};
  // The second argument false means that the step does not go on when it ends. The Chained
  // condition holds here because step 0 leads straight into this one.
  MyEvent chained = event(EventType::OpenFog, false);
  chained.conditionGroups = {{condition(T::Chained)}};
  table[9].steps[1] = {chained};
  run();
  // Step 0 went on without a commit; step 1 did not go on and committed.
  EXPECT_EQ(stepOf("5_6_9"), 1);
  // Each step that runs records its own "pause", but control is handed back once, after the last
  // of them.
  EXPECT_EQ(presenter.lines, (Lines{"pause", "pause", "hand back"}));
  EXPECT_TRUE(committed());
}

TEST_F(StepEndTest, GoingOnIntoAStepThatDoesNotHoldAdvancesAndHandsBack) {
  table[9].steps[0] = {event(EventType::OpenFog)};
  MyEvent later = event(EventType::OpenFog);
  // No test sets this switch, so step 1 cannot run. The step number still moves to 1, and a later
  // search can take the script up from there.
  later.conditionGroups = {{switchSet("never")}};
  table[9].steps[1] = {later};
  run();
  EXPECT_EQ(stepOf("5_6_9"), 1);
  // Going on is not a commit: the prepared data stays pending although the step number was saved.
  EXPECT_FALSE(committed());
  EXPECT_EQ(presenter.lines, (Lines{"pause", "hand back"}));
}

TEST_F(StepEndTest, ACheckpointCommitsAlthoughTheScriptGoesOn) {
  MyEvent checkpoint = event(EventType::OpenFog);
  checkpoint.commitState = true;
  table[9].steps[0] = {checkpoint};
  table[9].steps[1] = {event(EventType::OpenFog)};
  // Step 1 is held shut, so the commit seen below can come from the checkpoint in step 0 alone.
  table[9].steps[1][0].conditionGroups = {{switchSet("never")}};
  run();
  EXPECT_TRUE(committed());
  EXPECT_EQ(stepOf("5_6_9"), 1);
}

TEST_F(StepEndTest, NotGoingOnCommitsAndKeepsTheStep) {
  table[9].steps[0] = {event(EventType::OpenFog, false)};
  run();
  EXPECT_TRUE(committed());
  // Neither advanced nor completed: the same step is still the one to run next.
  EXPECT_EQ(stepOf("5_6_9"), 0);
  EXPECT_EQ(completionsOf("5_6_9"), 0);
}

TEST_F(StepEndTest, AnEscapeKeepsItsStepOnce) {
  table[9].steps[0] = {event(EventType::OpenFog)};
  table[9].steps[1] = {event(EventType::OpenFog)};
  table[9].steps[1][0].conditionGroups = {{switchSet("never")}};
  table[9].trigger = {{switchSet("never")}};
  // With the flag set, the end of step 0 leaves the saved step at 0, where without it the step
  // would advance to 1, as in the test of a next step that does not hold. The flag is used up by
  // this, so it spares one step end and no more.
  state.taopaoFlag = 1;
  run();
  EXPECT_EQ(stepOf("5_6_9"), 0);
  EXPECT_EQ(state.taopaoFlag, 0);
}

// A hundred steps that each end at once and go on run one after another, not inside each other.
TEST_F(StepEndTest, ALongChainRunsAsALoop) {
  for (int step = 0; step < 100; ++step) {
    MyEvent next = event(EventType::OpenFog);
    // Step 0 is started from outside and needs no condition; the 99 after it hold by being reached
    // from the step before. Step 99 alone ends the script.
    if (step > 0) next.conditionGroups = {{condition(T::Chained)}};
    next.endsScript = step == 99;
    table[9].steps[step] = {next};
  }
  run();
  EXPECT_EQ(completionsOf("5_6_9"), 1);
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "hand back"), 1);
}

// A Delay's jump may land past a step that has no block: the script goes on with that step's
// flags at their defaults, into the block it names.
TEST_F(StepEndTest, ADelayJumpPastAMissingBlockGoesOn) {
  table[9].steps[0] = ScriptListBuilders::addEventDelay(0.5f, 5);
  MyEvent landed = event(EventType::OpenFog);
  landed.conditionGroups = {{condition(T::Chained)}};
  landed.endsScript = true;
  table[9].steps[5] = {landed};
  run();
  // The timers are fired by hand in the order the delay needs them: first the wait itself, then
  // the callback that carries the script on to step 5.
  presenter.runTimer("eventDelay");
  presenter.runTimer("eventDelayCallBack");
  EXPECT_EQ(completionsOf("5_6_9"), 1);
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "hand back"), 1);
}

TEST_F(StepEndTest, CompletionWritesItsSnapshotAndCountsItsAchievements) {
  // Tiles are indexed row first, so [6][5] is the tile (5, 6) that the header names. The entry
  // ends in the id the header carries.
  state.mapTiles[6][5].scriptIds = {"68_14_1015"};
  table[1015].steps[0] = {event(EventType::OpenFog)};
  table[1015].steps[0][0].endsScript = true;
  Script header = answer(-1, 1015);
  header.foundAt = engine::Vec2(5, 6);
  interpreter.executeScript(header);
  // The snapshot and the achievement must both come before the hand back, while the script is
  // still the one in hand.
  EXPECT_EQ(presenter.lines, (Lines{"pause", "snapshot 1001", "achievement 26", "hand back"}));
}

class RollBackTest : public InterpreterTest {};

TEST_F(RollBackTest, ResumeStepsWalkBackAndAStepWithoutABlockReadsStepZero) {
  // Blocks 0, 1, 3: saved step 2 has no block and resumes as step 0 says (-2: one back).
  table[6].steps[0] = {event(EventType::OpenFog)};
  table[6].steps[1] = {event(EventType::OpenFog)};
  // Step 1 names itself, so a script saved there stays at 1, where one back would give 0.
  table[6].steps[1][0].rollBackStep = 1;
  table[6].steps[3] = {event(EventType::OpenFog)};
  list(6, 5, 6);
  Script header = answer(-1, 6);
  header.foundAt = engine::Vec2(5, 6);
  struct Case {
    int saved;
    int expected;
  };
  // Saved 2 reads step 0's -2 and becomes 1. Saved 7, beyond the last block, goes to 0 and not to
  // 6, and saved 0 has nowhere further back to go. The order of the cases matters as well, since
  // the checks after the loop read the first and the last code logged over all four.
  for (Case c : {Case{2, 1}, Case{1, 1}, Case{7, 0}, Case{0, 0}}) {
    mapStore().setInt("map1_script_5_6_6_step", c.saved);
    interpreter.eventRollBack(header);
    EXPECT_EQ(stepOf("5_6_6"), c.expected) << c.saved;
  }
  EXPECT_EQ(presenter.logged.front(), 5555);
  EXPECT_EQ(presenter.logged.back(), 6666);
}

class ButtonTest : public InterpreterTest {};

// A chest behind a search button whose first step goes on into a second step behind a button.
TEST_F(ButtonTest, TheNextStepsButtonShowsAtOnceAndKeepsItsStep) {
  map_test::FixtureScript& chest = table[1];
  chest.trigger = {{condition(T::AdjacentButton)}};
  chest.steps[0] = {event(EventType::OpenFog)};
  MyEvent take = event(EventType::OpenFog);
  take.endsScript = true;
  take.conditionGroups = {{condition(T::AdjacentButton)}};
  chest.steps[1] = {take};
  list(1, 5, 6);

  // A trigger behind a button does not run the script: the search puts it in foundScripts and
  // shows a button, and execution waits for the tap.
  interpreter.seekScript();
  ASSERT_EQ(state.foundScripts.size(), 1u);
  // Direction 1 is up, where (5, 6) lies from the lead.
  EXPECT_EQ(presenter.buttons.at(0).direction, 1);
  EXPECT_TRUE(presenter.buttons.at(0).inFront);
  EXPECT_EQ(presenter.buttons.at(0).directionPicture, "map/event/event_condition_button_search1.png");

  // The tap runs step 0; its end queues step 1 behind a fresh button, which the search keeps.
  presenter.buttons.clear();
  interpreter.executeScript(state.foundScripts[0]);
  EXPECT_EQ(stepOf("5_6_1"), 1);
  ASSERT_EQ(state.foundScripts.size(), 1u);
  EXPECT_EQ(presenter.buttons.size(), 1u);

  interpreter.executeScript(state.foundScripts[0]);
  EXPECT_EQ(completionsOf("5_6_1"), 1);
  EXPECT_TRUE(state.foundScripts.empty());
}

TEST_F(ButtonTest, ALaterSearchRollsAWaitingScriptBack) {
  map_test::FixtureScript& chest = table[1];
  chest.trigger = {{condition(T::AdjacentButton)}};
  chest.steps[0] = {event(EventType::OpenFog)};
  chest.steps[1] = {event(EventType::OpenFog)};
  chest.steps[1][0].conditionGroups = {{condition(T::AdjacentButton)}};
  list(1, 5, 6);
  mapStore().setInt("map1_script_5_6_1_step", 1);
  interpreter.seekScript();
  // The saved step 1 waits behind a button and goes one back to 0, unlike the step queued by the
  // end of step 0 in the test above, which keeps its number. The script is still offered, once,
  // through its trigger.
  EXPECT_EQ(stepOf("5_6_1"), 0);
  EXPECT_EQ(state.foundScripts.size(), 1u);
}

TEST_F(ButtonTest, TheFacingSideIsInFrontAndOthersWait) {
  for (int id : {1, 2}) {
    table[id].trigger = {{condition(T::AdjacentButton)}};
    table[id].steps[0] = {event(EventType::OpenFog)};
  }
  list(1, 6, 5);  // right
  list(2, 4, 5);  // left
  // Directions seen here are 1 for up, 2 for right and 4 for left. Facing left puts the left
  // button in front.
  state.leadDirection = 4;
  interpreter.seekScript();
  ASSERT_EQ(presenter.buttons.size(), 2u);  // left is searched before right
  EXPECT_EQ(presenter.buttons[0].direction, 4);
  EXPECT_TRUE(presenter.buttons[0].inFront);
  EXPECT_EQ(presenter.buttons[1].direction, 2);
  EXPECT_FALSE(presenter.buttons[1].inFront);

  // Facing up, with no button above, the last one comes forward.
  state.leadDirection = 1;
  interpreter.seekScript();
  EXPECT_FALSE(presenter.buttons[0].inFront);
  EXPECT_TRUE(presenter.buttons[1].inFront);
}

// Looking at scripts changes nothing: only the fetch of the step that runs plays what a template
// plays while it builds.
TEST_F(ButtonTest, OnlyTheStepThatRunsHasSideEffects) {
  map_test::FixtureScript& noisy = table[3];
  noisy.soundWhileBuilt = 23;
  noisy.trigger = {{condition(T::AdjacentButton)}};
  // This step does not go on, so no following step can be fetched and add a second sound.
  noisy.steps[0] = {event(EventType::OpenFog, false)};
  noisy.steps[2] = {event(EventType::OpenFog)};
  list(3, 5, 6);
  // The script is already under way, so the search has saved progress to judge as well as the
  // trigger. None of these look-ups may play the sound; the run afterwards plays it exactly once.
  mapStore().setInt("map1_script_5_6_3_step", 2);
  presenter.onHandBack = nullptr;
  interpreter.seekScript();
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "built sound 23"), 0);
  interpreter.executeScript(state.foundScripts.at(0));
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "built sound 23"), 1);
}

}  // namespace
