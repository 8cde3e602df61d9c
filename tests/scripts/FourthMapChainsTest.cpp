/*
 * Checks the fourth map's script templates block by block. A templet called with -1 gives the
 * header, with its triggers and step count; called with a step number it gives that step's events,
 * which are compared with events built here by the same SL builders. Tests that depend on stored
 * keys run on a fixture with a fresh store folder, where looked and ran show that a key changes
 * when a step is fetched to run and stays as it was when the step is only looked at. The last test
 * follows stored steps back through their rollback links to the start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "model/ScriptWalks.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "tests/scripts/ExpectedScript.h"
#include "tests/support/StoreFolder.h"

// The fourth map's chains of keys: the lords and the final battle, the line-link puzzle, the ring
// boards, the censers and coffin tables, the elders.

namespace {

using namespace expected_script;
using TQ = ScriptListForTQ;
using engine::Store;

// Flags of a block the script does not go on from by itself; the resting steps and the last step
// of a ring's pass carry them.
const Flags kHalt{.goOn = false};

// Only the tests that prepare stored keys use this fixture; the plain TEST cases compare what a
// templet returns without setting up a store.
class FourthMapChainsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh folder keeps the keys stored by one test from reaching the next. The map's own store
    // is selected afterwards, while the tests set and check their keys through defaults().
    folder = testing_support::freshStoreFolder("fourth_map_chains");
    Store::select("map4_UserDefault.xml");
  }
  void TearDown() override { testing_support::dropStoreFolder(folder); }

  // With no name, select gives the default store, which holds the altar, ring and pair keys used
  // below, and not the map4 store that SetUp selected.
  static Store& defaults() { return Store::select(); }
  // Asks for the step as the interpreter does to test it, then to run it.
  static Script looked(const std::function<Script(int)>& templet, int step) {
    // The lambda drops the id it is given, so the 0 passed to look has no effect on the answer.
    // The table is a named local so that it lives until look has returned.
    ScriptChain::Replacement table([&](int s, int) { return templet(s); });
    return ScriptChain::look(step, 0);
  }
  static Script ran(const std::function<Script(int)>& templet, int step) {
    // Same table as in looked, but this call is the one expected to change stored keys. Calling
    // looked first and ran second on the same step tells a write made too early from one made on
    // time.
    ScriptChain::Replacement table([&](int s, int) { return templet(s); });
    return ScriptChain::fetchToRun(step, 0);
  }

  // Kept from SetUp so that TearDown drops exactly the folder this test was given.
  std::filesystem::path folder;
};

// --- The lords, the altars and the final battle.

TEST(FourthMapChainsTemplets, AnAltarFightsItsOwnGroupAndOpensItsOwnTiles) {
  // Tiles a and b get the short image change and the walkability update in steps 9 to 12; tile c
  // only plays its two longer image runs, 7 to 63 and then 70 to 75.
  const Vec2 a{158, 20}, b{162, 20}, c{150, 29};
  auto onTile = [](Vec2 t, int first, int last, bool chained) {
    auto change = MyEventReplaceImg::createWithInit(t, first, last);
    return chained ? SL::addEventReplacImg(Cond::Chained, change) : SL::addEventReplacImg(change);
  };
  // The choice in step 0 leads to step 1 for the fight or to step 21 for leaving. A won fight
  // carries on at step 3, which sets the switch; from then on the trigger's condition fails and
  // sends the search to step 70, a resting step that waits for the search button again. Steps 0 to
  // 12 with 21 and 70 make the 15 blocks that the step count test below expects.
  expectWhole({10339,
               1,
               {-1, -1},
               {{buttonOf(kSearch), switchCondition("map4_jitan_1_switch", false, 70)}},
               {{0, flagged(SL::addEventSelectBox(Cond::Chained, "script_5181_text_1",
                                                  {MyEventSelectBoxItem::create("script_5181_text_2", 1),
                                                   MyEventSelectBoxItem::create("script_1315_text_1", 21)}),
                            {})},
                {1, flagged(SL::addEventSpecialTips("script_5187_text_1", 1, 1), {})},
                {2, flagged(SL::addEventBattle(Cond::Chained, 515, 3, -2, -2), {})},
                {3, flagged(SL::addEventSwitch("map4_jitan_1_switch"), {})},
                {4, flagged(onTile(c, 7, 63, true), {})},
                {5, flagged(SL::addEventDelay(2.5f), {})},
                {6, flagged(onTile(c, 70, 75, true), {})},
                {7, flagged(SL::addEventSpecialTips("script_5181_text_3", 1, 1), {})},
                {8, flagged(SL::addEventDelay(0.1f), {})},
                {9, flagged(onTile(a, 6, 8, false), {})},
                {10, flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, a, 0), {})},
                {11, flagged(onTile(b, 6, 8, false), {})},
                {12, flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, b, 0), ends())},
                {21, flagged(SL::addEventDelay(0.5f), tip())},
                {70, flagged(SL::addEventDelay(0.5f), kHalt, {{buttonOf(kSearch)}})}}},
              [&](int s) { return TQ::getScriptTemplet10047(s, 10339, "map4_jitan_1_switch", 515, a, b, c); });
}

// The battle id is not fixed when the header is read: the header is fetched once, and the keys are
// changed between later calls, so each battle step has to look at the altars anew. With no altar
// won the group is 517, with the first won 519, with both 520.
TEST_F(FourthMapChainsTest, TheFinalBattleReadsTheAltarsEachTimeItsBattleStepIsBuilt) {
  auto templet = [](int s) { return TQ::getScriptTemplet10043(s, 10072); };
  const Script header = templet(-1);
  EXPECT_EQ(header.stepCount, 24);
  // The two switch conditions choose the entry: with the first switch set the script starts at
  // step 40, with the second set it starts the second attempt at step 19.
  EXPECT_EQ(header.triggerGroups,
            (EventConditionGroups{{SL::addEventConditionStepOn(), switchCondition("map4_dravik_si_switch", false, 40),
                                   switchCondition("map4_dravik_1_switch", false, 19)}}));
  // A win in the first attempt goes on at step 3 and a win in the second, fought in step 20, at
  // step 21. That is the distance of 18 used in the loop below.
  EXPECT_EQ(templet(2).steps[0], SL::addEventBattle(Cond::Chained, 517, 3, -2, -2));
  defaults().setString("map4_jitan_1_switch", "a");
  EXPECT_EQ(templet(20).steps[0], SL::addEventBattle(Cond::Chained, 519, 21, -2, -2));
  defaults().setString("map4_jitan_2_switch", "a");
  EXPECT_EQ(templet(2).steps[0].front().battle.battleId, 520);
  // The second attempt plays the same end as the first.
  for (int s = 3; s <= 10; ++s) EXPECT_EQ(templet(s).steps, templet(s + 18).steps) << s;
  EXPECT_EQ(templet(40).steps[0], flagged(SL::addEventDelay(0.5f), {.ends = true, .goOn = false}));
  EXPECT_TRUE(templet(12).steps.empty());
}

// The switch is set in step 4 and the item goes in step 6, the block that ends the script. In the
// other order, a run cut off in between would leave the player with neither the item nor the
// switch.
TEST(FourthMapChainsTemplets, TheGhostsDoorTakesItsKeyItemAfterSettingItsSwitch) {
  auto templet = [](int s) { return TQ::getScriptTemplet10010(s, 10010); };
  EXPECT_EQ(templet(-1).triggerGroups, (EventConditionGroups{{buttonOf(kSearch), carrying(377, 10)}}));
  EXPECT_EQ(templet(4).steps[0], SL::addEventSwitch("map4_bagongguihun_switch"));
  EXPECT_EQ(templet(6).steps[0], flagged(with(SL::addEventDelay(0.5f), SL::addEventLoseItem(377, 1)), ends()));
  EXPECT_EQ(templet(11).steps[0].front().rollBackStep, 0);
  // The count is of blocks, not of the highest number: step 11 exists although the count is 9,
  // because the numbering has gaps.
  EXPECT_EQ(templet(-1).stepCount, 9);
}

// --- The line-link puzzle.

TEST_F(FourthMapChainsTest, ANodeChoosesLinksOrResetsByTheStoredPair) {
  auto node = [](int s) { return TQ::getScriptTemplet10044(s, 10079, 4, "map4_lianxian_7", "map4_lianxian_zu_4"); };
  EXPECT_EQ(node(-1).stepCount, 24);
  struct Case {
    int stored;
    int next;
  };
  // This node belongs to pair 4. With no pair chosen (0) it starts its own links at step 1, with
  // its own pair chosen it goes on at step 21, and with another pair chosen (2) it goes to the
  // reset at step 41. A stored 9 is outside the pairs and is treated like 0.
  for (const Case& c : {Case{0, 1}, Case{4, 21}, Case{2, 41}, Case{9, 1}}) {
    defaults().setInt("lianxianpanduan", c.stored);
    EXPECT_EQ(node(0).steps[0], SL::addEventDelay(0.5f, c.next)) << c.stored;
  }
  // Step 3 keeps the node's pair, step 35 none; only when the step is fetched to run.
  defaults().setInt("lianxianpanduan", 0);
  looked(node, 3);
  EXPECT_EQ(defaults().getInt("lianxianpanduan"), 0);
  EXPECT_EQ(ran(node, 3).steps[0], flagged(SL::addEventDelay(0.05f), tip()));
  EXPECT_EQ(defaults().getInt("lianxianpanduan"), 4);
  ran(node, 35);
  EXPECT_EQ(defaults().getInt("lianxianpanduan"), 0);

  // Step 24 needs all five pairs; step 42 puts the puzzle out.
  std::vector<EventCondition> linked;
  // Every condition has the same fallback, so whichever pair is still missing, the script goes to
  // step 33.
  for (int n = 1; n <= 5; ++n) linked.push_back(switchCondition("map4_lianxian_zu_" + std::to_string(n), true, 33));
  EXPECT_EQ(node(24).steps[0], flagged(SL::addEventDelay(0.01f), {}, {linked}));
  // Both keys are given a value first; otherwise the checks that step 42 clears them would pass
  // even if it did nothing.
  defaults().setInt("lianxianpanduan", 4);
  defaults().setString("map4_lianxian_zu_4", "a");
  looked(node, 42);
  EXPECT_EQ(defaults().getString("map4_lianxian_zu_4"), "a");
  ran(node, 42);
  EXPECT_EQ(defaults().getString("map4_lianxian_zu_4"), "");
  EXPECT_EQ(defaults().getInt("lianxianpanduan"), 0);
  EXPECT_EQ(node(28).steps[0], SL::addEventeventTransfer(Cond::Chained, "map4", {96, 9}, 5));
  EXPECT_EQ(node(27).steps[0].front().commitState, true);
}

// --- The ring boards.

std::vector<std::string> ringKeys(std::initializer_list<Vec2> tiles) {
  // The casts keep decimals out of the key, so tile {5, 47} gives map4_5_47_switch.
  std::vector<std::string> keys;
  for (Vec2 t : tiles) {
    keys.push_back("map4_" + std::to_string(static_cast<int>(t.x)) + "_" + std::to_string(static_cast<int>(t.y)) +
                   "_switch");
  }
  return keys;
}

// The ring script has two mirrored passes, steps 0 to 9 for lighting and 15 to 24 for putting out.
// Each tile takes three steps: test, change the key, change the image. When a tile is already in
// the state its pass would give it, the test crosses to the other pass, so every tile is flipped
// whatever its neighbours were.
TEST_F(FourthMapChainsTest, AFirstRingTileFlipsItsThreeAndTellsWhetherTheRingIsWhole) {
  const std::vector<Vec2> tiles{{5, 47}, {5, 48}, {5, 46}};
  const std::vector<std::string> keys = ringKeys({{5, 47}, {5, 48}, {5, 46}});
  auto ring = [&](int s) { return TQ::getScriptTemplet10046(s, 10309, tiles, keys); };
  auto flip = [](Vec2 t, bool lit) {
    return SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(t, lit ? 6 : 0, lit ? 8 : 3));
  };
  std::vector<std::pair<int, std::vector<MyEvent>>> steps;
  for (bool lit : {true, false}) {
    const int side = lit ? 0 : 15;
    for (int j = 0; j < 3; ++j) {
      const int s = side + 3 * j;
      // The first tile needs no test here, because the trigger has already chosen the pass: an
      // unlit tile starts at step 0 and a lit one at step 15.
      if (j == 0) {
        steps.push_back({s, flagged(SL::addEventDelay(0.5f), {})});
      } else {
        // The crossing lands on the other pass's key step and skips its test. For j = 1 the
        // lighting pass tests in step 3 and crosses to 15 + 3 + 1 = 19, which removes the key; the
        // other pass tests in step 18 and crosses to step 4, which sets it. Landing on the test
        // instead would send the script straight back.
        const int crossing = (lit ? 15 : 0) + 3 * j + 1;
        steps.push_back({s, flagged(SL::addEventDelay(0.005f), {}, {{switchCondition(keys[j], !lit, crossing)}})});
      }
      steps.push_back({s + 1, flagged(lit ? SL::addEventSwitch(keys[j]) : SL::addEventRemoveSwitch(keys[j]), {})});
      steps.push_back({s + 2, flagged(flip(tiles[j], lit), {})});
    }
    steps.push_back({side + 9, flagged(SL::addEventDelay(0.005f), kHalt)});
  }
  expectWhole({10309, 1, {-1, -1}, {{SL::addEventConditionStepOn(), switchCondition(keys[0], false, 15)}}, steps},
              ring);

  // Steps 9 and 24 tell the mirror hall's door, when fetched to run.
  for (const std::string& key : ringKeys({{5, 48},
                                          {5, 47},
                                          {5, 46},
                                          {5, 45},
                                          {5, 44},
                                          {9, 48},
                                          {9, 47},
                                          {9, 46},
                                          {9, 45},
                                          {9, 44},
                                          {6, 48},
                                          {6, 44},
                                          {7, 48},
                                          {7, 44},
                                          {8, 48},
                                          {8, 44}})) {
    defaults().setString(key, "a");
  }
  looked(ring, 9);
  EXPECT_EQ(defaults().getString("map4_yuanquancaita_switch"), "") << "as the runs above left it";
  ran(ring, 24);
  EXPECT_EQ(defaults().getString("map4_yuanquancaita_switch"), "a");
}

// The reset clears the tiles' keys one step at a time, here from step 3 to step 22, so the
// whole-ring key can only be worked out correctly in the last step, 23.
TEST_F(FourthMapChainsTest, TheFirstRingsResetEndsByRecomputingTheWholeRingKey) {
  auto reset = [](int s) { return TQ::getScriptTemplet10051(s, 10353); };
  EXPECT_EQ(reset(-1).stepCount, 24);
  EXPECT_EQ(reset(3).steps[0], SL::addEventRemoveSwitch("map4_5_48_switch"));
  EXPECT_EQ(reset(22).steps[0], SL::addEventRemoveSwitch("map4_9_44_switch"));
  EXPECT_EQ(reset(18).steps[0], SL::addEventDelay(0.2f));
  EXPECT_EQ(reset(1).steps[0].front().replaceImg.tiles.size(), 16u);
  // The door of the mirror hall must not stay open on a ring the reset put out.
  defaults().setString("map4_yuanquancaita_switch", "a");
  // No ring tile is stored as lit, so the recomputed key must come out empty. The look has to
  // leave the old value in place, and only the run may replace it.
  looked(reset, 23);
  EXPECT_EQ(defaults().getString("map4_yuanquancaita_switch"), "a");
  EXPECT_EQ(ran(reset, 23).steps[0], flagged(SL::addEventDelay(0.005f), kHalt));
  EXPECT_EQ(defaults().getString("map4_yuanquancaita_switch"), "");
}

// Here the putting-out pass starts at step 25, so the crossings are 3 to 29 and 28 to 4. Each pass
// then ends in its own test of the eight ring tiles, step 9 or step 34.
TEST(FourthMapChainsTemplets, ASecondRingTileOpensOrClosesThePassageAfterEveryRun) {
  auto ring = [](int s) {
    return TQ::getScriptTemplet10049(s, 10348, {{150, 64}, {150, 65}, {150, 63}},
                                     ringKeys({{150, 64}, {150, 65}, {150, 63}}));
  };
  EXPECT_EQ(ring(-1).stepCount, 28);
  EXPECT_EQ(ring(-1).triggerGroups[0][1], switchCondition("map4_150_64_switch", false, 25));
  EXPECT_EQ(ring(3).steps[0].front().conditionGroups.back(),
            (EventConditionGroup{switchCondition("map4_150_65_switch", false, 29)}));
  EXPECT_EQ(ring(28).steps[0].front().conditionGroups.back(),
            (EventConditionGroup{switchCondition("map4_150_65_switch", true, 4)}));
  for (int test : {9, 34}) {
    std::vector<EventCondition> lit;
    for (const std::string& key :
         ringKeys({{148, 65}, {148, 64}, {148, 63}, {149, 65}, {149, 63}, {150, 65}, {150, 64}, {150, 63}})) {
      // With test = 9, a single unlit tile sends the script to step 14, and the tile {152, 64}
      // gets images 6 to 8 and the value 2 in steps 14 and 15. With all eight lit, steps 10 and 11
      // give it images 0 to 3 and the value 0. The pass at 34 does the same at 35, 36, 39 and 40.
      lit.push_back(switchCondition(key, true, test + 5));
    }
    EXPECT_EQ(ring(test).steps[0], flagged(SL::addEventDelay(0.01f), {}, {lit})) << test;
    EXPECT_EQ(ring(test + 1).steps[0], SL::addEventReplacImg(MyEventReplaceImg::createWithInit(Vec2{152, 64}, 0, 3)));
    EXPECT_EQ(ring(test + 2).steps[0], flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, Vec2{152, 64}, 0), tip()));
    EXPECT_EQ(ring(test + 5).steps[0], SL::addEventReplacImg(MyEventReplaceImg::createWithInit(Vec2{152, 64}, 6, 8)));
    EXPECT_EQ(ring(test + 6).steps[0], flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, Vec2{152, 64}, 2), tip()));
  }
}

// --- Censers, coffins and elders.

std::vector<EventCondition> allSet(std::vector<std::string> keys, int fallback) {
  // All keys share one fallback, so a set check fails to the same step no matter which key is
  // missing.
  std::vector<EventCondition> conditions;
  for (const std::string& key : keys) conditions.push_back(switchCondition(key, true, fallback));
  return conditions;
}

// Keys are matched by their exact text: the censers' begin with mp4_, the elders' with map4_.
const std::vector<std::string> kCensers{"mp4_xianglu_1_switch", "mp4_xianglu_2_switch", "mp4_xianglu_3_switch",
                                        "mp4_xianglu_4_switch"};
const std::vector<std::string> kElders{"map4_switch_guigushushi_1", "map4_switch_guigushushi_2",
                                       "map4_switch_guigushushi_3", "map4_switch_guigushushi_4"};

// The set check is made twice: right after a win, and again from the resting step of something
// already won. Without the second one, a run cut off between the last win and its check could
// never reach what the full set opens.
TEST(FourthMapChainsTemplets, ACenserOrElderFoundAlreadyWonStillMakesItsSetCheck) {
  auto censer = [](int s) { return TQ::getScriptTemplet10009(s, 10324, "mp4_xianglu_2_switch", {134, 17}); };
  EXPECT_EQ(censer(5).steps[0], flagged(SL::addEventDelay(0.01f), {}, {allSet(kCensers, 13)}));
  std::vector<EventCondition> censerCheck = allSet(kCensers, 8);
  // The extra condition wants the follow-up switch still unset. Once that has happened, or while a
  // censer is missing, step 70 goes to step 8 and ends instead of going on at step 6.
  censerCheck.push_back(switchCondition("map4_heshizhutai_2_switch", false, 8));
  EXPECT_EQ(censer(70).steps[0], flagged(SL::addEventDelay(0.1f, 6), {}, {censerCheck}));
  EXPECT_EQ(censer(8).steps[0], flagged(SL::addEventDelay(0.5f), ends()));

  auto elder = [](int s) { return TQ::getScriptTemplet10014(s, 10028, "map4_switch_guigushushi_2", 406); };
  EXPECT_EQ(elder(1).steps[0], SL::addEventBattle(Cond::Chained, 406, 2, -2, 20));
  EXPECT_EQ(elder(3).steps[0], flagged(SL::addEventDelay(0.01f), {}, {allSet(kElders, 21)}));
  std::vector<EventCondition> elderCheck = allSet(kElders, 7);
  elderCheck.push_back(switchCondition("map4_switch_xuhuanlaozhe_1", false, 7));
  EXPECT_EQ(elder(31).steps[0], flagged(SL::addEventDelay(0.5f, 4), {}, {elderCheck}));
  EXPECT_EQ(elder(7).steps[0], flagged(SL::addEventDelay(0.5f), ends()));
}

// The key is set in step 3, after the tips and the items. A run cut off before that leaves the
// coffin unsearched, so the loot can still be had.
TEST(FourthMapChainsTemplets, ALootCoffinSetsItsKeyAfterItsLoot) {
  const std::vector<MyEventSpecialTipsItem> tips{MyEventSpecialTipsItem::create("script_5168_text_1", 1, 1)};
  auto coffin = [&](int s) { return TQ::getScriptTemplet10016(s, 10032, tips, "map4_switch_shufangguancai_1", 3517); };
  EXPECT_EQ(coffin(-1).triggerGroups,
            (EventConditionGroups{{buttonOf(kSearch), switchCondition("map4_switch_shufangguancai_1", false, 5)}}));
  EXPECT_EQ(coffin(1).steps[0], SL::addEventSpecialTips(tips));
  EXPECT_EQ(coffin(2).steps[0], SL::addEventGetItemsAndPrompt(Cond::Chained, 3517));
  EXPECT_EQ(coffin(3).steps[0], flagged(SL::addEventSwitch("map4_switch_shufangguancai_1"), tip()));
  // An opened coffin shows the same tips again but gives no items, then waits for the search
  // button.
  EXPECT_EQ(coffin(5).steps[0], flagged(SL::addEventSpecialTips(tips), kHalt, {{buttonOf(kSearch)}}));
  EXPECT_EQ(coffin(-1).stepCount, 5);
}

// The step counts are those of the blocks; a stored step the count does not reach, and the
// resting steps, resume at the start.
TEST(FourthMapChainsTemplets, TheStepCountsAreTheBlocksAndTheWalkResumesAtTheStart) {
  struct Case {
    const char* name;
    std::function<Script(int)> templet;
    int count;
    std::vector<int> storedSteps;
  };
  // The stored steps include numbers far above the count, such as 70 against 11, and the count
  // itself (11, 6 and 15), which is the first value out of reach.
  const std::vector<Case> cases{
      {"censer",
       [](int s) {
         return TQ::getScriptTemplet10009(s, 10327, "mp4_xianglu_1_switch", {127, 17});
       },
       11,
       {13, 70, 11, 12}},
      {"elder",
       [](int s) { return TQ::getScriptTemplet10014(s, 10027, "map4_switch_guigushushi_1", 405); },
       11,
       {20, 21, 31}},
      {"fifth elder",
       [](int s) { return TQ::getScriptTemplet10017(s, 10035, "map4_switch_guigushushi_5", 409); },
       6,
       {20, 31, 6}},
      {"altar",
       [](int s) {
         return TQ::getScriptTemplet10047(s, 10340, "map4_jitan_2_switch", 516, {158, 21}, {162, 21}, {150, 29});
       },
       15,
       {21, 70, 15}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.templet(-1).stepCount, c.count) << c.name;
    auto rollBackAt = [&](int step) -> std::optional<int> {
      Script script = c.templet(step);
      // A number without a block has no rollback link to give, so the walk is told so instead of
      // reading an empty list.
      if (script.steps.empty()) return std::nullopt;
      return script.steps[0].front().rollBackStep;
    };
    for (int stored : c.storedSteps) EXPECT_EQ(walkRollBack(stored, c.count, rollBackAt), 0) << c.name << " " << stored;
  }
  // A run cut off inside the censer's fight goes back step by step to the choice.
  auto censer = [](int s) { return TQ::getScriptTemplet10009(s, 10327, "mp4_xianglu_1_switch", {127, 17}); };
  auto rollBackAt = [&](int step) -> std::optional<int> {
    Script script = censer(step);
    if (script.steps.empty()) return std::nullopt;
    return script.steps[0].front().rollBackStep;
  };
  // Step 7 is below the count of 11, so the count does not cut this walk short; it has to follow
  // the blocks' own links down to 0.
  EXPECT_EQ(walkRollBack(7, 11, rollBackAt), 0);
}

}  // namespace
