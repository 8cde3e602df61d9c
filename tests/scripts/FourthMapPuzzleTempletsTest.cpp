/*
 * Checks script templates of ScriptListForTQ by building the expected blocks with the event
 * builders and comparing them step by step. A template is called with a step number and returns
 * the block for that step, while -1 asks for the header with its triggers and step count. Full
 * comparisons pass expectWhole a list of step numbers and blocks; relatives are probed one step at
 * a time through stepOf. The board tests derive their list from a gate layout in pressSteps, and
 * run on a fresh store folder because those templates read from the store which tile was pressed
 * before.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "model/ScriptWalks.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/SteppingBoards.h"
#include "tests/scripts/ExpectedScript.h"
#include "tests/support/StoreFolder.h"

// The fourth map's templates of the third table, each family told by one member in full and the
// others by what sets them apart.

namespace {

using namespace expected_script;
using TQ = ScriptListForTQ;

// Only Cond::Chained selects the conditional overload; with another Cond value the change is built
// unconditionally. The delay helper below follows the same rule.
std::vector<MyEvent> on(Vec2 tile, int first, int last, Cond condition = Cond::None) {
  MyEventReplaceImg change = MyEventReplaceImg::createWithInit(tile, first, last);
  return condition == Cond::Chained ? SL::addEventReplacImg(Cond::Chained, change) : SL::addEventReplacImg(change);
}

std::vector<MyEvent> delay(float seconds, Cond condition = Cond::None) {
  return condition == Cond::Chained ? SL::addEventDelay(Cond::Chained, seconds) : SL::addEventDelay(seconds);
}

// Returns a reference into a static script, which keeps the block alive after the call but is
// overwritten by the next call, so use one result at a time. A wrong number of steps is reported
// without stopping the test, so an empty script gets a default event block to keep index 0 valid.
const std::vector<MyEvent>& stepOf(const std::function<Script(int)>& templet, int step) {
  static Script held;
  held = templet(step);
  EXPECT_EQ(held.steps.size(), 1u) << "at " << step;
  if (held.steps.empty()) held.steps.push_back({MyEvent{}});
  return held.steps[0];
}

const Vec2 kLead{-100, -100};
// Differs from kHalt in rollBack: 0 here, the default there. Both clear goOn, so swapping them in
// an expected step still changes what is compared.
const Flags kStop{.rollBack = 0, .goOn = false};
const Flags kHalt{.goOn = false};

// --- The five-elements floor.

TEST(FourthMapPuzzleTempletsTest, TheMetalPlateStartsContinuesOrDropsTheParty) {
  // The order is the cycle of the plates. The plate with index n sets keys[n] and looks for keys[n
  // - 1], and the first one wraps round to keys[4].
  const char* keys[] = {"map4_wuxing_jin_game", "map4_wuxing_mu_game", "map4_wuxing_shui_game", "map4_wuxing_huo_game",
                        "map4_wuxing_tu_game"};
  // Steps 0 to 5 start the game: they set the game key and the plate's own key. Step 6 is where
  // the trigger leads once the game key is set. Step 7 then asks that the key before this plate is
  // not set; if it is set, the fallback 21 continues the game, otherwise the script runs on into
  // the clearing from step 8.
  std::vector<std::pair<int, std::vector<MyEvent>>> steps{
      {0, flagged(delay(0.5f), {})},
      {1, flagged(SL::addEventSwitch("map4_wuxing_game"), {})},
      {2, flagged(SL::addEventSwitch(keys[0]), {})},
      {3, flagged(on(kLead, 6, 8), {})},
      {4, flagged(SL::addEventWuxingSteal("map4_switch_laoshu_open"), {})},
      {5, flagged(delay(0.5f), kStop)},
      {6, flagged(delay(0.5f), {})},
      {7, flagged(delay(0.5f), {}, {{switchCondition(keys[4], false, 21)}})},
  };
  // Fills steps 8 to 12, one key each, between step 7 above and step 13 below, which clears the
  // game key.
  for (int i = 0; i < 5; ++i) steps.push_back({8 + i, flagged(SL::addEventRemoveSwitch(keys[i]), {})});
  const std::vector<std::pair<int, std::vector<MyEvent>>> rest{
      {13, flagged(SL::addEventRemoveSwitch("map4_wuxing_game"), {})},
      {14, flagged(SL::addEventProbabilityTrigger(0, 0, 0, 0, 0, 181, 100), {})},
      {15, flagged(delay(1.5f, Cond::Chained), {})},
      {16, flagged(frames(6, 8), {.commit = true})},
      {17, flagged(SL::addEventeventTransfer("map4", {64, 32}, 3), {})},
      {18, flagged(SL::addEventwuxing("map4_wuxing_game"), {})},
      {19, flagged(SL::addEventProbabilityTrigger(0, 0, 0, 0, 0, 181, 100), {})},
      {20, flagged(delay(0.5f), kStop)},
      {21, flagged(SL::addEventSwitch(keys[0]), {})},
      {22, flagged(on(kLead, 6, 8), {})},
      {23, flagged(SL::addEventRemoveSwitch(keys[4]), {})},
      {24, flagged(SL::addEventWuxingSteal("map4_switch_laoshu_open"), {})},
      {25, flagged(delay(0.5f), kStop)},
  };
  steps.insert(steps.end(), rest.begin(), rest.end());
  // With the game key clear the script begins at step 0, with it set at step 6. The list holds 8 +
  // 5 + 13 = 26 steps, the stepCount asked of the other four plates below.
  expectWhole(
      {10001, 1, {-1, -1}, {{SL::addEventConditionStepOn(), switchCondition("map4_wuxing_game", false, 6)}}, steps},
      [](int s) { return TQ::getScriptTemplet10001(s, 10001); });

  // The others differ in their own key, the key before them, and the earth plate's short wait.
  struct Member {
    Script (*templet)(int, int);
    // Index into keys and also the offset of the id: own 4 gives id 10005, own key keys[4] and
    // earlier key keys[3].
    int own;
    float wait;
  };
  for (const Member& m : {Member{&TQ::getScriptTemplet10002, 1, 0.5f}, Member{&TQ::getScriptTemplet10003, 2, 0.5f},
                          Member{&TQ::getScriptTemplet10004, 3, 0.5f}, Member{&TQ::getScriptTemplet10005, 4, 0.005f}}) {
    auto templet = [&m](int s) { return m.templet(s, 10001 + m.own); };
    // Stays in range because own starts at 1 here; the wrap from index 0 to 4 is covered by the
    // full comparison of 10001.
    const char* before = keys[m.own - 1];
    EXPECT_EQ(stepOf(templet, 2), flagged(SL::addEventSwitch(keys[m.own]), {})) << m.own;
    EXPECT_EQ(stepOf(templet, 21), flagged(SL::addEventSwitch(keys[m.own]), {})) << m.own;
    EXPECT_EQ(stepOf(templet, 7), flagged(delay(m.wait), {}, {{switchCondition(before, false, 21)}})) << m.own;
    EXPECT_EQ(stepOf(templet, 23), flagged(SL::addEventRemoveSwitch(before), {})) << m.own;
    EXPECT_EQ(stepOf(templet, 8), flagged(SL::addEventRemoveSwitch(keys[0]), {})) << "every plate clears from metal";
    EXPECT_EQ(templet(-1).stepCount, 26);
  }
}

// Outside a game the trigger lets step 0 run, which only waits and stops. With the game key set it
// leads to step 5. Unlike the plates' dropping branch, the list has no probability trigger and no
// transfer.
TEST(FourthMapPuzzleTempletsTest, TheFloorsResetTileClearsTheSixKeysWithoutAFall) {
  std::vector<std::pair<int, std::vector<MyEvent>>> steps{
      {0, flagged(delay(0.5f), kStop)}, {5, flagged(delay(0.5f), {})}, {6, flagged(delay(0.5f), {})}};
  for (const char* key : {"map4_wuxing_jin_game", "map4_wuxing_mu_game", "map4_wuxing_shui_game",
                          "map4_wuxing_huo_game", "map4_wuxing_tu_game", "map4_wuxing_game"}) {
    // The step number is worked out before the push: three entries are present at first, so the
    // keys take 3 + 4 = 7 up to 12, just before step 13.
    steps.push_back({static_cast<int>(steps.size()) + 4, flagged(SL::addEventRemoveSwitch(key), {})});
  }
  steps.push_back({13, flagged(SL::addEventwuxing("map4_wuxing_game"), {})});
  steps.push_back({14, flagged(delay(0.1f), kStop)});
  expectWhole(
      {10006, 1, {-1, -1}, {{SL::addEventConditionStepOn(), switchCondition("map4_wuxing_game", false, 5)}}, steps},
      [](int s) { return TQ::getScriptTemplet10006(s, 10006); });
}

// --- The coloured lamps.

std::vector<EventCondition> allFallingBackTo(std::vector<EventCondition> conditions, int fallback) {
  // Works on its own copy and overwrites the fallback of every condition, so whichever one fails
  // leads to the same step.
  for (EventCondition& c : conditions) c.fallbackStep = fallback;
  return conditions;
}

// The condition on map4_switch_132_37_huo ties the two doors together: step 15 of the lamp sets
// that key when the first pattern is met, so the second pattern cannot hold before it. The key of
// the door at {138, 37} must still be clear, which keeps an opened door from being opened again.
std::vector<EventCondition> secondDoorPattern(int fallback) {
  return allFallingBackTo(
      {switchCondition("map4_switch_128_39_hong", true), switchCondition("map4_switch_136_39_lan", true),
       switchCondition("map4_switch_136_35_lan", true), switchCondition("map4_switch_128_35_hong", true),
       switchCondition("map4_switch_138_37_men", false), switchCondition("map4_switch_132_37_huo", true)},
      fallback);
}

// Takes three consecutive step numbers, so the caller must leave them free: first 17 gives 17, 18
// and 19, and first 46 gives 46, 47 and 48. The last one stops the script.
std::vector<std::pair<int, std::vector<MyEvent>>> doorOpening(int first, Vec2 door) {
  return {{first, flagged(SL::addEventSpecialTips(Cond::Chained, "script_3104_text_1", 1, 1), {})},
          {first + 1, flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, door, 0), {})},
          {first + 2, flagged(on(door, 1799, 1800, Cond::Chained), kStop)}};
}

// The trigger picks the branch by the colour key now set: hong leads to 10, lv to 31, lan to 41. A
// branch changes the image, sets the new key and removes the old one before a pattern is tested,
// since the pattern reads those same keys. The first door is tested on reaching lv at step 13;
// this lamp belongs to the second pattern as hong, so that test stands at 44, and step 34 merely
// halts.
TEST(FourthMapPuzzleTempletsTest, ALampTurnsOneColourOnAndTestsTheDoorsAfterTheChangesThatCompleteThem) {
  const EventConditionGroups search{{buttonOf(kSearch)}};
  const Flags kToStart{.rollBack = 0};
  std::vector<std::pair<int, std::vector<MyEvent>>> steps{
      {0, flagged(delay(0.5f), kStop)},
      {10, flagged(on({-1, -1}, 11, 13), kToStart, search)},
      {11, flagged(SL::addEventSwitch("map4_switch_128_39_lv"), {})},
      {12, flagged(SL::addEventRemoveSwitch("map4_switch_128_39_hong"), {})},
      {13, flagged(delay(0.01f), {},
                   {allFallingBackTo(
                       {switchCondition("map4_switch_128_39_lv", true), switchCondition("map4_switch_136_39_lv", true),
                        switchCondition("map4_switch_136_35_lv", true), switchCondition("map4_switch_128_35_lv", true),
                        switchCondition("map4_switch_132_37_huo", false)},
                       21)})},
      {14, flagged(on({132, 37}, 6, 75), {})},
      {15, flagged(SL::addEventSwitch("map4_switch_132_37_huo"), {})},
      {16, flagged(SL::addEventSwitch("map4_switch_126_37_men"), {})},
  };
  for (auto& s : doorOpening(17, {126, 37})) steps.push_back(s);
  const std::vector<std::pair<int, std::vector<MyEvent>>> rest{
      {21, flagged(delay(0.5f), kStop)},
      {31, flagged(on({-1, -1}, 6, 8), kToStart, search)},
      {32, flagged(SL::addEventSwitch("map4_switch_128_39_lan"), {})},
      {33, flagged(SL::addEventRemoveSwitch("map4_switch_128_39_lv"), {})},
      {34, flagged(delay(0.5f), kHalt)},
      {41, flagged(on({-1, -1}, 0, 3), kToStart, search)},
      {42, flagged(SL::addEventSwitch("map4_switch_128_39_hong"), {})},
      {43, flagged(SL::addEventRemoveSwitch("map4_switch_128_39_lan"), {})},
      {44, flagged(delay(0.01f), {}, {secondDoorPattern(54)})},
      {45, flagged(SL::addEventSwitch("map4_switch_138_37_men"), {})},
  };
  steps.insert(steps.end(), rest.begin(), rest.end());
  for (auto& s : doorOpening(46, {138, 37})) steps.push_back(s);
  steps.push_back({54, flagged(delay(0.5f), kStop)});
  // The id 10037 is passed to a template numbered 10019, so the template's number says nothing
  // about the id it builds.
  expectWhole(
      {10037,
       1,
       {-1, -1},
       {{buttonOf(kSearch), switchCondition("map4_switch_128_39_hong", false, 10),
         switchCondition("map4_switch_128_39_lv", false, 31), switchCondition("map4_switch_128_39_lan", false, 41)}},
       steps},
      [](int s) { return TQ::getScriptTemplet10019(s, 10037); });

  // Column 136 completes the pattern by turning blue: its test follows green to blue.
  auto lamp = [](int s) { return TQ::getScriptTemplet10022(s, 10040); };
  EXPECT_EQ(lamp(-1).stepCount, 25);
  EXPECT_EQ(lamp(-1).triggerGroups[0][1], switchCondition("map4_switch_136_35_hong", false, 10));
  EXPECT_EQ(stepOf(lamp, 32), flagged(SL::addEventSwitch("map4_switch_136_35_lan"), {}));
  // Here the pattern test sits at 34 with fallback 39, where the lamp above has a plain halt at 34
  // and its test at 44 with fallback 54.
  EXPECT_EQ(stepOf(lamp, 34), flagged(delay(0.01f), {}, {secondDoorPattern(39)}));
  EXPECT_EQ(stepOf(lamp, 38), flagged(on({138, 37}, 1799, 1800, Cond::Chained), kStop));
  EXPECT_EQ(stepOf(lamp, 39), flagged(delay(0.5f), kStop));
  EXPECT_EQ(stepOf(lamp, 44), flagged(delay(0.5f), kHalt));
  // With the door branch moved behind step 34, its fallback is 39 and nothing is left at 54. The
  // total still comes to 25, as in the first lamp.
  EXPECT_TRUE(lamp(54).steps.empty());
  EXPECT_EQ(TQ::getScriptTemplet10020(-1, 10038).triggerGroups[0][3],
            switchCondition("map4_switch_128_35_lan", false, 41));
  EXPECT_EQ(TQ::getScriptTemplet10020(44, 10038).steps[0], flagged(delay(0.01f), {}, {secondDoorPattern(54)}));
}

// --- The stepping-tile boards.

struct BoardSlot {
  Vec2 gate;
  // Decides which image change goes with setting the gate's key and which with clearing it; the
  // step numbers and keys do not depend on it.
  bool closedAtStart;
};

// What a press of a stepping tile with these gates builds, as the board rules tell it.
std::vector<std::pair<int, std::vector<MyEvent>>> pressSteps(const std::string& pressedKey, Vec2 released,
                                                             const std::vector<BoardSlot>& slots, bool chained) {
  // Builds the gate key separately from SteppingBoards, for example map4_106_57_switch for {106,
  // 57}. The casts make to_string print whole numbers.
  auto key = [](Vec2 t) {
    return "map4_" + std::to_string(static_cast<int>(t.x)) + "_" + std::to_string(static_cast<int>(t.y)) + "_switch";
  };
  const int n = static_cast<int>(slots.size());
  std::vector<std::pair<int, std::vector<MyEvent>>> steps{
      {0, flagged(delay(0.5f), {})},
      {1, flagged(SL::addEventSwitch(pressedKey), {})},
      {2, flagged(on(released, 0, 3, chained ? Cond::Chained : Cond::None), {})},
      {3, flagged(delay(0.005f), {})},
      {4, flagged(on({-1, -1}, 6, 8), {})},
  };
  // Gate i takes steps 5 + 4i to 8 + 4i for setting its key and, in the next loop, 31 + 4i to 33 +
  // 4i for clearing it. The test at the head jumps to the clearing steps if the key is already
  // set. For the second gate that means test 9, set 10 to 12, or clear 35 to 37.
  for (int i = 0; i < n; ++i) {
    const BoardSlot& s = slots[i];
    const bool last = i == n - 1;
    steps.push_back({5 + 4 * i, flagged(delay(0.005f), {}, {{switchCondition(key(s.gate), false, 31 + 4 * i)}})});
    steps.push_back({6 + 4 * i, flagged(SL::addEventSwitch(key(s.gate)), {})});
    // Images 0 to 3 belong to the gate's starting state in both kinds: a gate closed at start
    // shows them when its key is set, an open one when its key is cleared.
    steps.push_back({7 + 4 * i, flagged(on(s.gate, s.closedAtStart ? 0 : 6, s.closedAtStart ? 3 : 8), {})});
    steps.push_back(
        {8 + 4 * i, flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, s.gate, 2), last ? kHalt : Flags{})});
  }
  // From the second gate on, the clearing side has its own test at 30 + 4i, whose fallback 6 + 4i
  // enters the setting steps behind their test. So each gate is switched once, whichever side the
  // gate before it ended on. The last gate halts on both sides; without that, setting would run on
  // into the clearing steps.
  for (int i = 0; i < n; ++i) {
    const BoardSlot& s = slots[i];
    const bool last = i == n - 1;
    if (i > 0)
      steps.push_back({30 + 4 * i, flagged(delay(0.005f), {}, {{switchCondition(key(s.gate), true, 6 + 4 * i)}})});
    steps.push_back({31 + 4 * i, flagged(SL::addEventRemoveSwitch(key(s.gate)), {})});
    steps.push_back({32 + 4 * i, flagged(on(s.gate, s.closedAtStart ? 6 : 0, s.closedAtStart ? 8 : 3), {})});
    steps.push_back(
        {33 + 4 * i, flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, s.gate, 0), last ? kHalt : Flags{})});
  }
  // Target of the trigger when the tile is already the pressed one: it stops without touching a
  // gate. The list thus has 5 + 8n entries for n gates, 21, 29 or 37 for two, three or four.
  steps.push_back({70, flagged(delay(0.5f), kStop)});
  return steps;
}

class FourthMapBoardsTest : public ::testing::Test {
 protected:
  // A press left in the store by another test would change the tile released in step 2, so a new
  // folder is made before each test and dropped after it.
  void SetUp() override { folder = testing_support::freshStoreFolder("fourth_map_boards"); }
  void TearDown() override { testing_support::dropStoreFolder(folder); }
  std::filesystem::path folder;
};

TEST_F(FourthMapBoardsTest, EachShapeHasAClosingAndAnOpeningBranchPerGate) {
  struct Case {
    const char* name;
    std::function<Script(int)> templet;
    int id;
    Vec2 tile;
    // Must follow the order in which the template handles its gates, since the position fixes the
    // step numbers.
    std::vector<BoardSlot> slots;
    int count;
  };
  const std::vector<Case> cases{
      {"four gates, array",
       [](int s) {
         return TQ::getScriptTemplet10023(
             s, 10043, {{106, 57}, {107, 58}, {108, 57}, {107, 56}},
             {"map4_106_57_switch", "map4_107_58_switch", "map4_108_57_switch", "map4_107_56_switch"},
             "map4_switch_107_57_dian", 0);
       },
       10043,
       {107, 57},
       {{{106, 57}, true}, {{107, 58}, true}, {{108, 57}, false}, {{107, 56}, false}},
       37},
      // Arrays of four with only the tile's gates filled, as the rows pass them.
      {"three gates, array",
       [](int s) {
         return TQ::getScriptTemplet10038(s, 10065, {{139, 62}, {141, 62}, {140, 61}, {0, 0}},
                                          {"map4_139_62_switch", "map4_141_62_switch", "map4_140_61_switch", ""},
                                          "map4_switch_140_62_dian", 5);
       },
       10065,
       {140, 62},
       {{{139, 62}, true}, {{141, 62}, false}, {{140, 61}, false}},
       29},
      {"two gates, fixed",
       [](int s) { return TQ::getScriptTemplet10034(s, 10059); },
       10059,
       {128, 63},
       {{{128, 64}, true}, {{129, 63}, false}},
       21},
      {"four gates, fixed",
       [](int s) { return TQ::getScriptTemplet10033(s, 10054); },
       10054,
       {130, 58},
       {{{130, 57}, true}, {{129, 58}, true}, {{131, 58}, true}, {{130, 59}, false}},
       37},
      {"two gates closed, fixed",
       [](int s) { return TQ::getScriptTemplet10035(s, 10060); },
       10060,
       {146, 58},
       {{{146, 59}, true}, {{146, 57}, true}},
       21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string pressed = SteppingBoards::pressedKey(c.tile);
    // The released tile is {0, 0} because the fresh store holds no earlier press.
    auto steps = pressSteps(pressed, {0, 0}, c.slots, false);
    ASSERT_EQ(static_cast<int>(steps.size()), c.count);
    expectWhole({c.id, 1, {-1, -1}, {{SL::addEventConditionStepOn(), switchCondition(pressed, false, 70)}}, steps},
                c.templet);
  }
  // The one member whose release of the tile pressed before waits for the chained mark.
  auto steps =
      pressSteps("map4_switch_106_60_dian", {0, 0}, {{{106, 61}, true}, {{107, 60}, true}, {{106, 59}, true}}, true);
  expectWhole({10046,
               1,
               {-1, -1},
               {{SL::addEventConditionStepOn(), switchCondition("map4_switch_106_60_dian", false, 70)}},
               steps},
              [](int s) { return TQ::getScriptTemplet10026(s, 10046); });
}

TEST_F(FourthMapBoardsTest, StepTwoReleasesTheTilePressedBeforeAndStepThreeClearsOnlyWhenFetchedToRun) {
  engine::Store& store = engine::Store::select();
  // Plays the part of an earlier press on another tile of the same board, for step 2 to find.
  store.setString("map4_switch_108_62_dian", "a");  // board 1, index 5
  engine::Store::select("map4_UserDefault.xml");
  auto press = [](int s) {
    return TQ::getScriptTemplet10025(s, 10045, {{107, 60}, {109, 60}}, {"map4_107_60_switch", "map4_109_60_switch"},
                                     "map4_switch_108_60_dian", 2);
  };
  EXPECT_EQ(press(2).steps[0], on({108, 62}, 0, 3));
  {
    // Routes the chain's lookups to press for the length of this block, so look and fetchToRun
    // below build the board's step.
    ScriptChain::Replacement table([&](int s, int) { return press(s); });
    ScriptChain::look(3, 10045);
    EXPECT_EQ(engine::Store::select().getString("map4_switch_108_62_dian"), "a") << "a look clears nothing";
    ScriptChain::fetchToRun(3, 10045);
  }
  // Step 3 clears the mark that step 2 reads, so step 2 must be built first. Once the mark is gone
  // it releases {0, 0}, as the next check shows.
  EXPECT_EQ(engine::Store::select().getString("map4_switch_108_62_dian"), "");
  EXPECT_EQ(press(2).steps[0], on({0, 0}, 0, 3));
}

TEST(FourthMapPuzzleTempletsTest, TheBoardTablesAgreeWithTheirGatesAndTheMapsPresets) {
  struct Counts {
    int tiles, closed, open;
  };
  const std::array<Counts, 3> expected{{{8, 10, 7}, {9, 14, 15}, {8, 10, 8}}};
  std::vector<Vec2> closedAtStart;
  for (int b = 1; b <= 3; ++b) {
    const auto& tiles = SteppingBoards::board(b);
    EXPECT_EQ(static_cast<int>(tiles.size()), expected[b - 1].tiles);
    std::vector<std::pair<Vec2, SteppingBoards::GateKind>> gates;
    for (const auto& t : tiles) {
      for (const auto& g : t.gates) {
        // Exactly one step along one axis: {106, 57} beside {107, 57} gives 1 + 0, while a
        // diagonal neighbour would give 2.
        EXPECT_EQ(std::abs(g.tile.x - t.tile.x) + std::abs(g.tile.y - t.tile.y), 1) << "gate beside its tile";
        // Neighbouring tiles can share a gate, so gates are counted once by position, and a repeat
        // is only checked for the same kind.
        auto same = std::ranges::find_if(gates, [&](const auto& seen) { return seen.first == g.tile; });
        if (same != gates.end()) {
          EXPECT_EQ(same->second, g.kind) << "a shared gate keeps its kind";
          continue;
        }
        gates.push_back({g.tile, g.kind});
        if (g.kind == SteppingBoards::GateKind::ClosedAtStart) closedAtStart.push_back(g.tile);
      }
    }
    const auto closed =
        std::ranges::count_if(gates, [](const auto& g) { return g.second == SteppingBoards::GateKind::ClosedAtStart; });
    EXPECT_EQ(closed, expected[b - 1].closed) << b;
    EXPECT_EQ(static_cast<int>(gates.size()) - closed, expected[b - 1].open) << b;
  }
  // The comparison depends on order: closed gates as first met over boards 1 to 3, then these two
  // presets. That makes 10 + 14 + 10 + 2 = 36 entries.
  closedAtStart.push_back({108, 61});
  closedAtStart.push_back({106, 63});
  EXPECT_EQ(SteppingBoards::keysSetAtStart(), closedAtStart);
  EXPECT_EQ(SteppingBoards::gateKey({106, 57}), "map4_106_57_switch");
  EXPECT_EQ(SteppingBoards::pressedKey({107, 57}), "map4_switch_107_57_dian");
}

// A list with a single gate must give a script with neither steps nor triggers, although step 0
// exists for a tile with enough gates.
TEST(FourthMapPuzzleTempletsTest, ABoardTileGivenTooFewGatesBuildsNothingToRun) {
  const Script script =
      TQ::getScriptTemplet10032(0, 10052, {{125, 58}}, {"map4_125_58_switch"}, "map4_switch_126_58_dian", 1);
  EXPECT_TRUE(script.steps.empty());
  EXPECT_TRUE(script.triggerGroups.empty());
  EXPECT_TRUE(TQ::getScriptTemplet10046(0, 10308, {{5, 48}}, {"map4_5_48_switch"}).steps.empty());
}
}  // namespace
