/*
 * These tests pin the scripts that ScriptListForKW builds for a set of event ids, one step at a
 * time. Step -1 yields the header, with its trigger, repeat limit and step count, while other
 * numbers yield the events of that step. One id of a family is often compared whole through
 * expectWhole, and its siblings are then checked only in the values that set them apart. Expected
 * events are built with the SL builders and the expected_script helpers, so a comparison covers
 * whole events rather than loose fields. The last tests leave the tables and cover the sound
 * played while a step is built, and the walk back from a stored step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ScriptWalks.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForKW.h"
#include "tests/scripts/ExpectedScript.h"

namespace {

using namespace expected_script;
using KW = ScriptListForKW;

const char* kTiemen = "map/event/special_tips_bg/special_tips_bg_tiemen.jpg";
const char* kPingfeng = "map/event/special_tips_bg/special_tips_bg_pingfeng.jpg";

// Takes the step first and the id second, the reverse of stepOf. A step of -1 asks for the header,
// which is how the tests reach triggerGroups, stepCount and repeatLimit. Use this rather than
// stepOf where a step is expected to be empty, since stepOf reports an empty step as a failure.
Script byId(int step, int id) {
  return KW::getScriptById(step, id);
}

// Returns a reference into a static Script that the next call overwrites, so finish with one
// result before asking for another, or copy it. Two calls inside one comparison would both refer
// to the later script.
const std::vector<MyEvent>& stepOf(int id, int step) {
  static Script held;
  held = byId(step, id);
  EXPECT_EQ(held.steps.size(), 1u) << id << " at " << step;
  // The size check above does not stop the test, so a default event is put in place to keep the
  // returned reference, and a caller's [0], valid after the failure has been recorded.
  if (held.steps.empty()) held.steps.push_back({MyEvent{}});
  return held.steps[0];
}

// Builds the condition that one piece of the item is not carried; the false argument turns the
// carry test round. The fallback is the step the script takes when the condition fails, which here
// means when the item is in the bag.
EventCondition carryingNone(int item, int fallback) {
  Prop prop;
  prop.id = item;
  prop.count = 1;
  EventCondition condition = SL::addEventConditionCarryItem(prop, false);
  condition.fallbackStep = fallback;
  return condition;
}

std::vector<MyEvent> framesOn(std::vector<Vec2> tiles, int first, int last) {
  return SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(tiles, first, last));
}

// State 0 is what the passages and doors below expect for their tile. The palace's last stage and
// one tile of the plate door expect state 2 instead, so the state has to be written out there.
std::vector<MyEvent> opens(Vec2 tile, int state = 0) {
  return SL::addEventUpdateTilesCanMove(Cond::Chained, tile, state);
}

// Step 1 asks for item 229 and names step 20, the tip for a lead without it; the select box option
// names step 3, where the opening starts. No step holds an addEventLoseItem, and since the whole
// script is compared, adding one would fail here. The gap from 9 to 20 keeps the side branch apart
// from the main run.
TEST(ThirdMapTempletsTest, TheIronDoorTestsItsKeyAndTakesNothing) {
  expectWhole({6000,
               1,
               {-1, -1},
               {{buttonOf(kSearch)}},
               {{0, flagged(SL::addEventSpecialTipsBG("script_3001_text_1", 1, 1, kTiemen), {})},
                {1, flagged(SL::addEventDelay(0.01f), {}, {{carrying(229, 20)}})},
                {2, flagged(SL::addEventSelectBox("script_3288_text_1",
                                                  {MyEventSelectBoxItem::create("script_3002_text_1", 3)}),
                            tip())},
                {3, flagged(SL::addEventDelay(0.5f), {})},
                {4, flagged(SL::addEventAction(acts({{10019, "lead"}})), {})},
                {5, flagged(SL::addEventDelay(0.5f), {})},
                {6, flagged(SL::addEventSpecialTipsBG("script_3004_text_1", 1, 1, kTiemen), {})},
                {7, flagged(SL::addEventDelay(0.5f), {})},
                {8, flagged(frames(1799, 1800), {})},
                {9, flagged(ownTile(0), ends())},
                {20, flagged(SL::addEventSpecialTips("script_3003_text_1", 1, 1), tip())}}},
              [](int s) { return byId(s, 6000); });
}

// The trigger is a step-on condition with no search button, and the tile that opens is given by
// its coordinates, {27, 17}, where the iron door's script uses ownTile.
TEST(ThirdMapTempletsTest, HiddenPassagesOpenTheirOwnPassageTile) {
  expectWhole({6168,
               1,
               {-1, -1},
               {{SL::addEventConditionStepOn()}},
               {{0, flagged(SL::addEventDelay(0.01f), {})},
                {1, flagged(tipsOf({"script_3281_text_1"}, Cond::Chained), {})},
                {2, flagged(framesOn({{27, 17}}, 999, 1000), {})},
                {3, flagged(opens({27, 17}), ends())}}},
              [](int s) { return byId(s, 6168); });
  struct Member {
    Script (*templet)(int, int);
    int id;
    Vec2 passage;
  };
  // These rows call the templet functions directly with step and id, so they check what each
  // templet builds for the id and not that getScriptById sends the id to that templet.
  for (const Member& m :
       {Member{&KW::getScriptTemplet3041, 6170, {27, 7}}, Member{&KW::getScriptTemplet3066, 6215, {84, 8}},
        Member{&KW::getScriptTemplet3077, 6232, {107, 24}}}) {
    EXPECT_EQ(m.templet(2, m.id).steps[0], framesOn({m.passage}, 999, 1000)) << m.id;
    EXPECT_EQ(m.templet(3, m.id).steps[0], flagged(opens(m.passage), ends())) << m.id;
  }
}

// The key set at step 3 is the one the trigger tests, with step 10 as the way out. On the first
// search the key is unset and steps 0 to 4 run; later the condition fails and step 10 shows the
// empty tip. Step 10 carries its own search button condition because it is entered from the
// trigger.
TEST(ThirdMapTempletsTest, DragonStatuesGiveTheirLootOnceThenTheEmptyTip) {
  const char* picture = "map/event/special_tips_bg/special_tips_bg_longxingdiaoxiang.jpg";
  expectWhole({6016,
               1,
               {-1, -1},
               {{buttonOf(kSearch), switchCondition("map3_switch_songzibaozhu", false, 10)}},
               {{0, flagged(SL::addEventDelay(0.1f), {})},
                {1, flagged(SL::addEventSpecialTipsBG("script_3012_text_1", 1, 1, picture), {})},
                {2, flagged(SL::addEventGetItemsAndPrompt(Cond::Chained, 2500), {})},
                {3, flagged(SL::addEventSwitch("map3_switch_songzibaozhu"), {})},
                {4, flagged(SL::addEventDelay(0.1f), tip())},
                {10, flagged(SL::addEventSpecialTips("script_3013_text_1", 1, 1), tip(), {{buttonOf(kSearch)}})}}},
              [](int s) { return byId(s, 6016); });
  struct Member {
    int id;
    const char* key;
    const char* tip;
    int loot;
  };
  // The key appears twice in each row's checks, in the trigger and at step 3. If the two ever
  // differed, the statue would set one key and test another, and its loot could be taken again.
  for (const Member& m : {Member{6186, "map3_switch_hengzibaozhu", "script_3032_text_1", 2502},
                          Member{6070, "map3_switch_ScriptTemplet3014", "script_3066_text_1", 2501},
                          Member{6106, "map3_switch_ScriptTemplet3026", "script_3289_text_1", 2503},
                          Member{6112, "map3_switch_ScriptTemplet3028", "script_3290_text_1", 2504}}) {
    EXPECT_EQ(byId(-1, m.id).triggerGroups,
              (EventConditionGroups{{buttonOf(kSearch), switchCondition(m.key, false, 10)}}));
    EXPECT_EQ(stepOf(m.id, 1), SL::addEventSpecialTipsBG(m.tip, 1, 1, picture)) << m.id;
    EXPECT_EQ(stepOf(m.id, 2), SL::addEventGetItemsAndPrompt(Cond::Chained, m.loot)) << m.id;
    EXPECT_EQ(stepOf(m.id, 3), SL::addEventSwitch(m.key)) << m.id;
  }
}

// The order here is the reverse of the dragon statues: the key is set at step 2 and the loot
// follows at step 3. The repeat limit of 999 does not make the loot repeatable, because the
// trigger's key sends later searches to the empty tip.
TEST(ThirdMapTempletsTest, OneTimeSpotsMarkThemselvesBeforeTheirLoot) {
  struct Member {
    int id;
    const char* key;
    const char* tip;
    int loot;
    int emptyStep;
    const char* emptyTip;
  };
  for (const Member& m :
       {Member{6123, "map3_switch_ScriptTemplet3031", "script_3127_text_1", 2515, 10, "script_3126_text_1"},
        Member{6124, "map3_switch_ScriptTemplet3032", "script_3128_text_1", 2516, 10, "script_3126_text_1"},
        Member{6092, "map3_switch_12_38_jinren", "script_3080_text_1", 2301, 80, "script_3063_text_1"},
        Member{6094, "map3_switch_12_56_jinren", "script_3080_text_1", 2303, 80, "script_3063_text_1"}}) {
    Script header = byId(-1, m.id);
    EXPECT_EQ(header.repeatLimit, 999);
    // The count is not the highest step number: two of these spots keep their empty tip at step 80
    // and still report 6. Moving a branch to another number therefore leaves the count alone,
    // while adding a step changes it.
    EXPECT_EQ(header.stepCount, 6);
    EXPECT_EQ(header.triggerGroups,
              (EventConditionGroups{{buttonOf(kSearch), switchCondition(m.key, false, m.emptyStep)}}));
    EXPECT_EQ(stepOf(m.id, 1), tipsOf({m.tip}, Cond::Chained)) << m.id;
    EXPECT_EQ(stepOf(m.id, 2), SL::addEventSwitch(m.key)) << m.id;
    EXPECT_EQ(stepOf(m.id, 3), SL::addEventGetItemsAndPrompt(Cond::Chained, m.loot)) << m.id;
    EXPECT_EQ(stepOf(m.id, m.emptyStep),
              flagged(SL::addEventSpecialTips(m.emptyTip, 1, 1), ends(), {{buttonOf(kSearch)}}))
        << m.id;
  }
}

// The item goes at step 7 and the key is set at step 8, both before the board opens at step 9. A
// lead who leaves the board unsolved no longer has the item, so the trigger sends the next search
// to step 30, which opens the same board without asking for it. Both boards name step 10 as the
// step that follows. Step 30 is entered from the trigger and carries the search button condition;
// step 20 is reached in mid-script and does not.
TEST(ThirdMapTempletsTest, TheFoldingScreenTakesItsItemBeforeItsBoard) {
  expectWhole({6014,
               1,
               {-1, -1},
               {{buttonOf(kSearch), switchCondition("map3_switch_hrd_ScriptTemplet3004", false, 30)}},
               {{0, flagged(SL::addEventSpecialTipsBG("script_3007_text_1", 1, 1, kPingfeng), {})},
                {1, flagged(SL::addEventDelay(0.01f), {}, {{carrying(263, 20)}})},
                {2, flagged(SL::addEventSelectBox("script_3009_text_1",
                                                  {MyEventSelectBoxItem::create("script_3010_text_1", 3)}),
                            tip())},
                {3, flagged(SL::addEventDelay(0.5f), {})},
                {4, flagged(SL::addEventAction(acts({{10019, "lead"}})), {})},
                {5, flagged(SL::addEventDelay(0.5f), {})},
                {6, flagged(tipsOf({"script_3011_text_1", "script_3303_text_1"}), {})},
                {7, flagged(with(SL::addEventDelay(0.1f), SL::addEventLoseItem(263, 1)), {})},
                {8, flagged(SL::addEventSwitch("map3_switch_hrd_ScriptTemplet3004"), {})},
                {9, flagged(SL::addEventHRD(4, 0, 10), tip())},
                {10, flagged(SL::addEventDelay(0.2f), {})},
                {11, flagged(framesOn({{108, 13}}, 999, 1000), {})},
                {12, flagged(opens({108, 13}), {})},
                {13, flagged(tipsOf({"script_3300_text_1", "script_3030_text_1", "script_3301_text_1"}), ends())},
                {20, flagged(SL::addEventSpecialTips("script_3008_text_1", 1, 1), tip())},
                {30, flagged(SL::addEventHRD(4, 0, 10), tip(), {{buttonOf(kSearch)}})}}},
              [](int s) { return byId(s, 6014); });
  struct Member {
    int id;
    const char* key;
    const char* firstTip;
    int item;
    const char* title;
    const char* option;
    int board;
    Vec2 tile;
    std::vector<std::string> closing;
    const char* noItem;
  };
  // The four siblings share the step numbers of 6014, so only their texts, item, board and tile
  // are listed. 6105 is the one that asks for item 264, and it has a fourth closing tip, which is
  // why closing is a list of its own length.
  for (const Member& m : {
           Member{6035,
                  "map3_switch_hrd_ScriptTemplet3006",
                  "script_3007_text_1",
                  263,
                  "script_3009_text_1",
                  "script_3010_text_1",
                  2,
                  {94, 75},
                  {"script_3300_text_1", "script_3031_text_1", "script_3301_text_1"},
                  "script_3008_text_1"},
           Member{6064,
                  "map3_switch_hrd_ScriptTemplet3013",
                  "script_3064_text_1",
                  263,
                  "script_3009_text_1",
                  "script_3010_text_1",
                  3,
                  {38, 47},
                  {"script_3300_text_1", "script_3065_text_1", "script_3301_text_1"},
                  "script_3008_text_1"},
           Member{6105,
                  "map3_switch_hrd_ScriptTemplet3025",
                  "script_3064_text_1",
                  264,
                  "script_3100_text_1",
                  "script_3101_text_1",
                  5,
                  {36, 12},
                  {"script_3300_text_1", "script_3102_text_1", "script_3301_text_1", "script_3302_text_1"},
                  "script_3099_text_1"},
           Member{6111,
                  "map3_switch_hrd_ScriptTemplet3027",
                  "script_3064_text_1",
                  263,
                  "script_3009_text_1",
                  "script_3010_text_1",
                  1,
                  {129, 64},
                  {"script_3300_text_1", "script_3298_text_1", "script_3301_text_1"},
                  "script_3008_text_1"},
       }) {
    EXPECT_EQ(byId(-1, m.id).triggerGroups,
              (EventConditionGroups{{buttonOf(kSearch), switchCondition(m.key, false, 30)}}));
    // The same total as 6014 spelled out above: steps 0 to 13 make 14, and the two branches at 20
    // and 30 bring it to 16.
    EXPECT_EQ(byId(-1, m.id).stepCount, 16);
    EXPECT_EQ(stepOf(m.id, 0), SL::addEventSpecialTipsBG(m.firstTip, 1, 1, kPingfeng)) << m.id;
    EXPECT_EQ(stepOf(m.id, 1), flagged(SL::addEventDelay(0.01f), {}, {{carrying(m.item, 20)}})) << m.id;
    EXPECT_EQ(stepOf(m.id, 2),
              flagged(SL::addEventSelectBox(m.title, {MyEventSelectBoxItem::create(m.option, 3)}), tip()));
    EXPECT_EQ(stepOf(m.id, 7), with(SL::addEventDelay(0.1f), SL::addEventLoseItem(m.item, 1))) << m.id;
    EXPECT_EQ(stepOf(m.id, 8), SL::addEventSwitch(m.key)) << m.id;
    EXPECT_EQ(stepOf(m.id, 9), flagged(SL::addEventHRD(m.board, 0, 10), tip())) << m.id;
    EXPECT_EQ(stepOf(m.id, 11), framesOn({m.tile}, 999, 1000)) << m.id;
    EXPECT_EQ(stepOf(m.id, 12), opens(m.tile)) << m.id;
    EXPECT_EQ(stepOf(m.id, 13), flagged(tipsOf(m.closing), ends())) << m.id;
    EXPECT_EQ(stepOf(m.id, 20), flagged(SL::addEventSpecialTips(m.noItem, 1, 1), tip())) << m.id;
    EXPECT_EQ(stepOf(m.id, 30), flagged(SL::addEventHRD(m.board, 0, 10), tip(), {{buttonOf(kSearch)}})) << m.id;
  }
}

// A door sets its own key at step 4 and then tests the keys of the other two at step 5. While
// either is unset the script goes to step 9, passing over the tips and the picture change on tile
// {13, 46} in steps 6 to 8. So the door that is finished last plays them, whichever it is, and
// steps 9 to 12 open a door's own tile in both cases.
TEST(ThirdMapTempletsTest, PathDoorsTestTheOtherTwoDoorsAndOpenTheirOwnTile) {
  const char* men = "map/event/special_tips_bg/special_tips_bg_men.jpg";
  expectWhole(
      {6096,
       1,
       {-1, -1},
       {{buttonOf(kSearch), switchCondition("map3_switch_hrdm_ScriptTemplet3020", false, 30)}},
       {{0, flagged(SL::addEventSpecialTipsBG("script_3090_text_1", 1, 1, men), {})},
        {1, flagged(SL::addEventSwitch("map3_switch_hrdm_ScriptTemplet3020"), {})},
        {2, flagged(SL::addEventHRDM(1, 2, 3), tip())},
        {3, flagged(tipsOf({"script_3091_text_1", "script_3092_text_1", "script_3093_text_1"}, Cond::Chained), {})},
        {4, flagged(SL::addEventSwitch("map3_switch_xiandao_12_51"), {})},
        {5, flagged(SL::addEventDelay(0.01f), {},
                    {{switchCondition("map3_switch_xiandao_9_47", true, 9),
                      switchCondition("map3_switch_xiandao_12_43", true, 9)}})},
        {6, flagged(tipsOf({"script_3094_text_1", "script_3095_text_1", "script_3096_text_1"}, Cond::Chained), {})},
        {7, flagged(SL::addEventDelay(0.2f), {})},
        {8,
         flagged(SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(Vec2{13, 46}, 185, 365)), {})},
        {9, flagged(SL::addEventDelay(0.01f), {})},
        {10, flagged(framesOn({{12, 51}}, 1999, 2000), {})},
        {11, flagged(ownTile(0), {})},
        {12, flagged(SL::addEventDelay(0.01f), ends())},
        {30, flagged(SL::addEventHRDM(1, 2, 3), tip(), {{buttonOf(kSearch)}})}}},
      [](int s) { return byId(s, 6096); });
  struct Member {
    int id;
    const char* key;
    int board;
    const char* own;
    const char* others[2];
    Vec2 tile;
  };
  // Each row must name its own key once and the two remaining keys as others. For 6097 the own key
  // ends in 12_43, so 9_47 and 12_51 are tested. The order of the two matters as well, because the
  // condition groups are compared as lists.
  for (const Member& m : {Member{6097,
                                 "map3_switch_hrdm_ScriptTemplet3021",
                                 2,
                                 "map3_switch_xiandao_12_43",
                                 {"map3_switch_xiandao_9_47", "map3_switch_xiandao_12_51"},
                                 {12, 43}},
                          Member{6098,
                                 "map3_switch_hrdm_ScriptTemplet3022",
                                 3,
                                 "map3_switch_xiandao_9_47",
                                 {"map3_switch_xiandao_12_51", "map3_switch_xiandao_12_43"},
                                 {9, 47}}}) {
    EXPECT_EQ(stepOf(m.id, 1), SL::addEventSwitch(m.key)) << m.id;
    EXPECT_EQ(stepOf(m.id, 2), flagged(SL::addEventHRDM(m.board, 2, 3), tip())) << m.id;
    EXPECT_EQ(stepOf(m.id, 4), SL::addEventSwitch(m.own)) << m.id;
    EXPECT_EQ(stepOf(m.id, 5)[0].conditionGroups,
              (EventConditionGroups{{switchCondition(m.others[0], true, 9), switchCondition(m.others[1], true, 9)}}));
    EXPECT_EQ(stepOf(m.id, 10), framesOn({m.tile}, 1999, 2000)) << m.id;
  }
}

// The five buff ids differ only in the buff given at step 2. 6082 has a short pause in that same
// place, so the step numbers after it need not change for the trap without a buff.
TEST(ThirdMapTempletsTest, TheStepOnTrapGivesItsBuffOrOnlyPauses) {
  struct Case {
    int id;
    int buff;
  };
  for (const Case& c : {Case{6072, 918}, Case{6074, 908}, Case{6076, 909}, Case{6078, 910}, Case{6080, 911}}) {
    EXPECT_EQ(stepOf(c.id, 2), SL::addEventAddBuff(c.buff)) << c.id;
  }
  EXPECT_EQ(stepOf(6082, 2), SL::addEventDelay(0.01f));
  EXPECT_EQ(byId(-1, 6082).repeatLimit, 99999);
}

// A guard's retry at step 31 must name the same battle group and the same follow-up steps as the
// first fight at step 3; otherwise a second try would meet other enemies or go on elsewhere.
TEST(ThirdMapTempletsTest, GuardsFightTheirOwnGroupAndOpenTheirOwnTile) {
  struct Case {
    int id;
    const char* key;
    Vec2 tile;
    int group;
  };
  for (const Case& c :
       {Case{6086, "map3_switch_33_66_jinren", {27, 47}, 366}, Case{6088, "map3_switch_33_28_jinren", {25, 47}, 368}}) {
    EXPECT_EQ(stepOf(c.id, 3), flagged(SL::addEventBattle(Cond::Chained, c.group, 4, 30, 30), {.rollBack = 0}));
    EXPECT_EQ(stepOf(c.id, 5), SL::addEventSwitch(c.key));
    // This step and the next use the builder overloads without Cond::Chained, so opens and
    // framesOn, which pass it, are not used for the expected value.
    EXPECT_EQ(stepOf(c.id, 6), SL::addEventUpdateTilesCanMove(c.tile, 0));
    EXPECT_EQ(stepOf(c.id, 7), SL::addEventReplacImg(MyEventReplaceImg::createWithInit(c.tile, 800, 801)));
    EXPECT_EQ(stepOf(c.id, 31), flagged(SL::addEventBattle(Cond::Chained, c.group, 4, 30, 30), {.rollBack = 0}));
  }
  // A soldier's loss goes on like a win; its retry fight stops whatever the outcome.
  EXPECT_EQ(stepOf(6127, 1), flagged(SL::addEventBattle(Cond::Chained, 358, 2, -1, 30), {.rollBack = 0}));
  EXPECT_EQ(stepOf(6127, 31), flagged(SL::addEventBattle(Cond::Chained, 358, 2, -1, 30), tip()));
  // Step 3 is where this soldier's key is set, and its fight at step 1 goes on at step 2, so the
  // key comes after the fight and not before it.
  EXPECT_EQ(stepOf(6127, 3), SL::addEventSwitch("map3_switch_135_72_bingmayong"));
  // The soldiers with a loot roll: their own tile, pause and loot group.
  EXPECT_EQ(stepOf(6150, 3), framesOn({{142, 84}}, 6, 8));
  EXPECT_EQ(stepOf(6151, 3), framesOn({{116, 84}}, 6, 8));
  EXPECT_EQ(stepOf(6151, 4), SL::addEventDelay(0.2f));
  EXPECT_EQ(stepOf(6151, 50),
            flagged(SL::addEventProbabilityTrigger(0, 372, 0, 2540, 100, 120, 0), ends(), {{buttonOf(kSearch)}}));
  // The pause at step 36 sends the script back to step 29, a lower number, so reading these steps
  // in numeric order does not give the order in which they run.
  EXPECT_EQ(stepOf(6150, 36)[0].delayStep, 29);
}

// The trigger joins a step-on condition with a key that must still be unset, and step 10 is named
// for a trap already sprung. Both traps move the lead within "map3", so the landing tile is what
// tells them apart.
TEST(ThirdMapTempletsTest, PitTrapsDropTheLeadOnTheirOwnLandingTile) {
  struct Case {
    int id;
    const char* key;
    Vec2 landing;
  };
  for (const Case& c :
       {Case{6171, "map3_switch_27_3_sprite", {300, 93}}, Case{6174, "map3_switch_27_21_sprite", {301, 85}}}) {
    EXPECT_EQ(byId(-1, c.id).triggerGroups,
              (EventConditionGroups{{SL::addEventConditionStepOn(), switchCondition(c.key, false, 10)}}));
    EXPECT_EQ(stepOf(c.id, 3), SL::addEventeventTransfer(Cond::Chained, "map3", c.landing, 5)) << c.id;
  }
}

// The key is set and the item taken in the same step, 7, so a tray can't be marked without its
// item being used up, or the other way round. Step 20 repeats the tip of step 0, this time behind
// the search button, for a lead who lacks the item. The sound of the mechanism is not checked
// here; ThirdMapSoundTest does that for two of these trays.
TEST(ThirdMapTempletsTest, TeaTraysTakeTheirOwnItemAndPlayTheMechanism) {
  struct Case {
    int id;
    const char* key;
    const char* tip;
    const char* title;
    const char* placed;
    int item;
  };
  for (const Case& c :
       {Case{6114, "map3_switch_125_78_chachao", "script_3105_text_1", "script_3111_text_1", "script_3116_text_1", 270},
        Case{6116, "map3_switch_129_78_chachao", "script_3107_text_1", "script_3113_text_1", "script_3120_text_1", 272},
        Case{6118, "map3_switch_133_78_chachao", "script_3109_text_1", "script_3115_text_1", "script_3122_text_1",
             274}}) {
    EXPECT_EQ(stepOf(c.id, 0), SL::addEventSpecialTips(c.tip, 1, 1)) << c.id;
    EXPECT_EQ(stepOf(c.id, 1), flagged(SL::addEventDelay(0.01f), {}, {{carrying(c.item, 20)}})) << c.id;
    EXPECT_EQ(stepOf(c.id, 2), SL::addEventSelectBox(c.title, {MyEventSelectBoxItem::create("script_3110_text_1", 3)}));
    EXPECT_EQ(stepOf(c.id, 5), tipsOf({c.placed}, Cond::Chained)) << c.id;
    EXPECT_EQ(stepOf(c.id, 7), with(SL::addEventSwitch(c.key), SL::addEventLoseItem(c.item, 1))) << c.id;
    EXPECT_EQ(stepOf(c.id, 20), flagged(SL::addEventSpecialTips(c.tip, 1, 1), tip(), {{buttonOf(kSearch)}})) << c.id;
  }
}

TEST(ThirdMapTempletsTest, APlatePositionLaysDownOnlyItsOwnItem) {
  struct Branch {
    int step;
    int item;
    const char* key;
  };
  // The branches follow this order and not that of the item numbers: 269 is offered second, at
  // step 20. The keys carry the item number, so a branch moved to another step must take its item
  // and key along.
  const Branch branches[] = {{10, 265, "map3_switch_bajiaopan_265"},
                             {20, 269, "map3_switch_bajiaopan_269"},
                             {30, 266, "map3_switch_bajiaopan_266"},
                             {40, 267, "map3_switch_bajiaopan_267"},
                             {50, 268, "map3_switch_bajiaopan_268"}};
  struct Position {
    int id;
    int item;
    const char* description;
  };
  for (const Position& p : {Position{6177, 268, "script_3162_text_1"}, Position{6179, 265, "script_3164_text_1"},
                            Position{6181, 266, "script_3166_text_1"}}) {
    EXPECT_EQ(stepOf(p.id, 0)[0].specialTipsBG.items[0].text, p.description) << p.id;
    EXPECT_EQ(byId(-1, p.id).stepCount, 28);
    for (const Branch& b : branches) {
      // A branch tests whether its item is carried and names step 80 when it is not. Its roll-back
      // step is the one right after it: branch 10 names 11.
      EXPECT_EQ(stepOf(p.id, b.step),
                flagged(SL::addEventDelay(0.01f), {.rollBack = b.step + 1}, {{carrying(b.item, 80)}}));
      // The step after the test is where right and wrong part. Position 6177 wants 268, so its
      // step 51 is a plain pause, while steps 11, 21, 31 and 41 show the refusal tip.
      const std::vector<MyEvent> expected = p.item == b.item
                                                ? SL::addEventDelay(0.1f)
                                                : flagged(SL::addEventSpecialTips("script_3173_text_1", 1, 1), tip());
      EXPECT_EQ(stepOf(p.id, b.step + 1), expected) << p.id << " branch " << b.step;
      // The steps that set the key and take the item are present in wrong branches too, identical
      // for the three positions. What keeps a wrong item in the bag is the refusal in the step
      // before, so that step must not become a plain pause.
      EXPECT_EQ(stepOf(p.id, b.step + 2), SL::addEventSwitch(b.key));
      EXPECT_EQ(
          stepOf(p.id, b.step + 4),
          flagged(with(SL::addEventSpecialTips("script_3174_text_1", 1, 1), SL::addEventLoseItem(b.item, 1)), ends()));
    }
  }
}

TEST(ThirdMapTempletsTest, ThePlateDoorJumpsOverTheRowItNeverOpens) {
  // The delayStep of a pause names the step to go to next: step 2 leads straight to 7, and steps 3
  // to 6 are passed over. The reference is read before the next stepOf call replaces what it
  // points to.
  const std::vector<MyEvent>& pause = stepOf(6182, 2);
  EXPECT_EQ(pause[0].delayStep, 7);
  EXPECT_EQ(stepOf(6182, 7), opens({20, 10}));
  EXPECT_EQ(stepOf(6182, 9), opens({19, 12}, 2));
}

TEST(ThirdMapTempletsTest, TheStatueTurnsItsOwnSpriteAndOpensOnTheSixAngles) {
  Script header = byId(-1, 6013);
  // These two are ASSERT checks because the lines below index into the groups, and a shorter list
  // has to end the test before that.
  ASSERT_EQ(header.triggerGroups.size(), 1u);
  ASSERT_EQ(header.triggerGroups[0].size(), 2u);
  EXPECT_EQ(header.triggerGroups[0][1].conditionType, Cond::OtherEventNotFinished);
  // The six names form one inner list, and the coordinates in them are those of the six statues in
  // the angle check below, in the same order. A statue added to one list has to be added to the
  // other.
  EXPECT_EQ(header.triggerGroups[0][1].unfinishedGroups,
            (std::vector<std::vector<std::string>>{
                {"map3_script_105_25_6013_complete", "map3_script_111_25_6013_complete",
                 "map3_script_105_21_6013_complete", "map3_script_111_21_6013_complete",
                 "map3_script_106_20_6013_complete", "map3_script_110_20_6013_complete"}}));
  EXPECT_EQ(stepOf(6013, 0), SL::addEventRotatingSprite({-1, -1}, 90, true));
  // Each triple is a statue's x, y and wanted angle. The wanted angles are 0, 90 or 270, all
  // multiples of the 90 that step 0 turns by, so repeated turns can reach them.
  EXPECT_EQ(stepOf(6013, 1)[0].conditionGroups,
            (EventConditionGroups{{SL::addEventSculptureConditionRotatin(
                {{105, 25, 90}, {111, 25, 0}, {105, 21, 0}, {111, 21, 270}, {106, 20, 90}, {110, 20, 270}})}}));
}

TEST(ThirdMapTempletsTest, TheAltarOffersFiveBloodStepsAndTheStoryOfCharacterEleven) {
  Script header = byId(-1, 6190);
  EXPECT_EQ(header.stepCount, 18);
  EXPECT_EQ(header.triggerGroups,
            (EventConditionGroups{{buttonOf(kSearch), switchCondition("map3_switch_dixue_select_blood", false, 60),
                                   switchCondition("map3_switch_ScriptTemplet3050", false, 50)}}));
  // Member 0 is offered at step 11 and member 4 at step 15.
  for (int member = 0; member < 5; ++member) {
    EXPECT_EQ(stepOf(6190, 11 + member), flagged(SL::addEventDixueSelectBlood(member), tip()));
  }
  // An empty step 16 shows that the row of offers ends after the fifth. It goes through byId
  // because stepOf would count the empty step as a failure.
  EXPECT_TRUE(byId(16, 6190).steps.empty());
  EXPECT_EQ(stepOf(6190, 3), SL::addEventSpeak(Cond::Chained, "script_3191_text_1", 104, "", false));
  EXPECT_EQ(stepOf(6190, 20)[0].story.pages.size(), 8u);
}

// Where a run of the palace starts, by the highest stage key set.
TEST(ThirdMapTempletsTest, ThePalaceStartsAtTheStageOfItsHighestKeyAndCountsOneHundredFifty) {
  Script header = byId(-1, 6100);
  EXPECT_EQ(header.stepCount, 150);
  // The count is asked for again with an ordinary step number, so it must be filled in for every
  // kind of request tried here and not only for the header.
  EXPECT_EQ(byId(7, 6100).stepCount, 150);
  ASSERT_EQ(header.triggerGroups.size(), 1u);
  const EventConditionGroup& trigger = header.triggerGroups[0];
  struct Route {
    const char* key;
    int start;
  };
  // The order is part of what is checked, as each route is compared with its own place in the
  // trigger. Stages set their keys one after another, so several can be set at once, and the
  // furthest has to come first to decide the start: with keys 1, 2 and 3 set, the run starts at
  // step 30 and not at 10.
  const Route routes[] = {
      {"map3_switch_jiuyin_tiangong", 150}, {"map3_switch_jiuyin_9", 90}, {"map3_switch_jiuyin_8", 80},
      {"map3_switch_jiuyin_7", 70},         {"map3_switch_jiuyin_6", 60}, {"map3_switch_jiuyin_5", 50},
      {"map3_switch_jiuyin_4", 40},         {"map3_switch_jiuyin_3", 30}, {"map3_switch_jiuyin_2", 20},
      {"map3_switch_jiuyin_1", 10},         {"map3_switch_jiuyin_0", 100}};
  // One more than the routes, for the search button in front: 11 routes make 12 conditions. The
  // loop reads trigger[i + 1], so a wrong size has to end the test here.
  ASSERT_EQ(trigger.size(), std::size(routes) + 1);
  EXPECT_EQ(trigger[0], buttonOf(kSearch));
  for (size_t i = 0; i < std::size(routes); ++i) {
    EXPECT_EQ(trigger[i + 1], switchCondition(routes[i].key, false, routes[i].start)) << routes[i].key;
  }
  // These numbers hold no events though most lie below the step count of 150, so for the palace
  // the count is no tally of filled steps.
  for (int step : {97, 98, 102, 119, 121, 149, 151}) EXPECT_TRUE(byId(step, 6100).steps.empty()) << step;
}

TEST(ThirdMapTempletsTest, EachPalaceStageNeedsItsItemSolvesItsBoardAndOpensItsTile) {
  struct Stage {
    int item;
    int board;
    Vec2 tile;
    const char* next;
  };
  const Stage stages[] = {{254, 6, {94, 53}, "map3_switch_jiuyin_2"},  {255, 2, {88, 50}, "map3_switch_jiuyin_3"},
                          {256, 0, {88, 46}, "map3_switch_jiuyin_4"},  {257, 1, {98, 53}, "map3_switch_jiuyin_5"},
                          {258, 4, {100, 50}, "map3_switch_jiuyin_6"}, {259, 8, {90, 43}, "map3_switch_jiuyin_7"},
                          {260, 3, {90, 53}, "map3_switch_jiuyin_8"},  {261, 5, {100, 46}, "map3_switch_jiuyin_9"}};
  // Stage n takes up the steps from 10 * n. Stage 3 starts at 30: the box at 31 offers step 32,
  // the board there leads to 33, the tile changes at 34 and opens at 35, and 36 sets key 4, whose
  // route starts at 40. Stage 9 has no row in stages and opens the way differently, so its item
  // and board are written in place and the n < 9 guard keeps the index in range.
  for (int n = 1; n <= 9; ++n) {
    const int b = 10 * n;
    const int item = n == 9 ? 262 : stages[n - 1].item;
    // Without the stage's item the script goes to step 120, which all nine stages share.
    EXPECT_EQ(stepOf(6100, b), flagged(SL::addEventDelay(0.5f), {.rollBack = b + 1}, {{carrying(item, 120)}})) << n;
    EXPECT_EQ(stepOf(6100, b + 1),
              flagged(SL::addEventSelectBox("script_3286_text_1",
                                            {MyEventSelectBoxItem::create("script_3269_text_1", b + 2)}),
                      {.rollBack = -1, .goOn = false}, {{buttonOf(kSearch)}}))
        << n;
    EXPECT_EQ(stepOf(6100, b + 2), SL::addEventHRD(n == 9 ? 9 : stages[n - 1].board, 1, b + 3)) << n;
    if (n < 9) {
      EXPECT_EQ(stepOf(6100, b + 4), framesOn({stages[n - 1].tile}, 999, 1000)) << n;
      // The item is taken in the step that opens the tile, after the board, where the folding
      // screens take theirs before it. A lead who leaves the board unsolved still has the item
      // that the next try asks for.
      EXPECT_EQ(stepOf(6100, b + 5), with(opens(stages[n - 1].tile), SL::addEventLoseItem(item, 1))) << n;
      EXPECT_EQ(stepOf(6100, b + 6), flagged(SL::addEventSwitch(stages[n - 1].next), ends())) << n;
    }
  }
  EXPECT_EQ(stepOf(6100, 94), framesOn({{93, 48}}, 10, 50));
  // The eight tiles are the square from {93, 48} to {95, 50} without {94, 48}. They get state 2,
  // unlike the tiles of the earlier stages, and item 262 goes in the same step.
  EXPECT_EQ(
      stepOf(6100, 95),
      with(SL::addEventUpdateTilesCanMove(
               Cond::Chained,
               std::vector<Vec2>{{93, 50}, {94, 50}, {95, 50}, {93, 49}, {94, 49}, {95, 49}, {93, 48}, {95, 48}}, 2),
           SL::addEventLoseItem(262, 1)));
  // Stage 9 sets this key where the earlier stages set the next number; its route in the trigger
  // is step 150, so later searches show the closing tip.
  EXPECT_EQ(stepOf(6100, 96), flagged(SL::addEventSwitch("map3_switch_jiuyin_tiangong"), ends()));
  // The closing tips hold straight on from the step before or behind the button.
  EXPECT_EQ(stepOf(6100, 150), flagged(tipsOf({"script_3270_text_1"}, Cond::Chained), tip(), {{buttonOf(kSearch)}}));
}

TEST(ThirdMapTempletsTest, TheGuardiansFightByHowManyBeastGamesAreDone) {
  // The conditions are read in order and the first unset key picks the fight. With no beast game
  // done, key 1 is missing and step 20 starts group 375; with two done, key 3 is missing and step
  // 40 starts 377; with all four done and the guardians unbeaten, step 60 starts 379.
  const std::vector<MyEvent>& pick = stepOf(6202, 1);
  EXPECT_EQ(pick[0].conditionGroups,
            (EventConditionGroups{{switchCondition("map3_script_shixiang_1_complete", true, 20),
                                   switchCondition("map3_script_shixiang_2_complete", true, 30),
                                   switchCondition("map3_script_shixiang_3_complete", true, 40),
                                   switchCondition("map3_script_shixiang_4_complete", true, 50),
                                   switchCondition("map3_switch_229_48_guai", true, 60)}}));
  struct Fight {
    int step;
    int group;
  };
  for (const Fight& f : {Fight{20, 375}, Fight{30, 376}, Fight{40, 377}, Fight{50, 378}, Fight{60, 379}}) {
    const std::vector<MyEvent>& fight = stepOf(6202, f.step);
    EXPECT_EQ(fight[0].battle.battleId, f.group);
    EXPECT_EQ(fight[0].battle.winStep, 80);
    EXPECT_EQ(fight[0].battle.loseStep, -1);
    EXPECT_EQ(fight[0].battle.escapeStep, 99);
    // The first fight rolls back to step 0, while the four stronger ones keep -2; a change that
    // treats the five alike would fail here.
    EXPECT_EQ(fight[0].rollBackStep, f.step == 20 ? 0 : -2) << f.step;
    EXPECT_EQ(stepOf(6202, f.step + 1), flagged(SL::addEventDelay(0.01f), {.rollBack = 80, .goOn = false},
                                                {{switchCondition("map3_switch_229_48_guai", true, 80)}}));
  }
  EXPECT_EQ(byId(-1, 6202).stepCount, 23);
}

TEST(ThirdMapTempletsTest, BeastStatuesChangeTheirTipOnTheirBeastOrTheGuardians) {
  struct Member {
    int id;
    const char* beast;
    const char* open;
    const char* done;
  };
  // Both keys in the trigger name step 10, so the second tip appears once the statue's own beast
  // is done or the guardians' key is set, whichever comes first. The key 229_48_guai is the one
  // the guardians' script tests as well.
  for (const Member& m :
       {Member{6198, "map3_script_shixiang_qinglong_complete", "script_3222_text_1", "script_3223_text_1"},
        Member{6199, "map3_script_shixiang_baihu_complete", "script_3224_text_1", "script_3225_text_1"},
        Member{6200, "map3_script_shixiang_zhuque_complete", "script_3226_text_1", "script_3227_text_1"},
        Member{6201, "map3_script_shixiang_xuanwu_complete", "script_3228_text_1", "script_3229_text_1"}}) {
    expectWhole({m.id,
                 999,
                 {-1, -1},
                 {{buttonOf(kSearch), switchCondition(m.beast, false, 10),
                   switchCondition("map3_switch_229_48_guai", false, 10)}},
                 {{0, flagged(tipsOf({m.open}), {})},
                  {1, flagged(SL::addEventDelay(0.1f), ends())},
                  {10, flagged(SL::addEventDelay(0.1f), {}, {{buttonOf(kSearch)}})},
                  {11, flagged(tipsOf({m.done}), {})},
                  {12, flagged(SL::addEventDelay(0.1f), ends())}}},
                [id = m.id](int s) { return byId(s, id); });
  }
}

// Each key goes once, where its lock opens; an open lock passes its offer on.
TEST(ThirdMapTempletsTest, TheIronDoorTakesEachKeyOnceAndPassesAnOpenLockOn) {
  // Step 1 sends a lead who carries 291 to its offer at step 10; otherwise step 2 does the same
  // for 179 and step 20. The condition is met by not having the key, which is why it is built with
  // carryingNone.
  EXPECT_EQ(stepOf(6206, 1)[0].conditionGroups, (EventConditionGroups{{carryingNone(291, 10)}}));
  EXPECT_EQ(stepOf(6206, 2), flagged(SL::addEventDelay(0.1f), tip(), {{carryingNone(179, 20)}}));
  struct Lock {
    int offer;
    int key;
    const char* opened;
    const char* other;
    int passesTo;
  };
  // A lead carrying 291 whose first lock is already open goes from step 10 to step 2, so the
  // second key still gets its turn. If the second lock is open too, its offer at step 20 passes on
  // to 24.
  for (const Lock& l : {Lock{10, 291, "map3_switch_1_ScriptTemplet3060", "map3_switch_2_ScriptTemplet3060", 2},
                        Lock{20, 179, "map3_switch_2_ScriptTemplet3060", "map3_switch_1_ScriptTemplet3060", 24}}) {
    EXPECT_EQ(stepOf(6206, l.offer)[0].conditionGroups,
              (EventConditionGroups{{switchCondition(l.opened, false, l.passesTo)}}));
    EXPECT_EQ(stepOf(6206, l.offer + 1), SL::addEventDelay(0.5f)) << l.offer;
    EXPECT_EQ(stepOf(6206, l.offer + 2), with(SL::addEventSwitch(l.opened), SL::addEventLoseItem(l.key, 1)));
    // After a lock opens, the other lock's key is tested; if that one is set as well, both are
    // open and the script goes to step 50. So the two keys can be used in either order.
    EXPECT_EQ(stepOf(6206, l.offer + 3)[0].conditionGroups,
              (EventConditionGroups{{switchCondition(l.other, false, 50)}}));
  }
}

TEST(ThirdMapTempletsTest, TheHallDoorShowsEveryTipPageOfItsList) {
  EXPECT_EQ(stepOf(6197, 0), tipsOf({"script_3218_text_1"}));
  // A made-up list of three goes straight to the templet, showing that the pages come from the
  // argument and not from a fixed number. The next line does the same with an empty list, which
  // still yields a tip event.
  EXPECT_EQ(KW::getScriptTemplet3059(0, 6197, "k", {"a", "b", "c"}).steps[0], tipsOf({"a", "b", "c"}));
  EXPECT_EQ(KW::getScriptTemplet3037(3, 6156, "k", {}).steps[0], flagged(tipsOf({}), ends()));
  EXPECT_EQ(stepOf(6156, 3), flagged(tipsOf({"script_3152_text_1", "script_3153_text_1"}), ends()));
  EXPECT_EQ(stepOf(6155, 0)[0].specialTips.items.size(), 5u);
}

// The mechanism sound: asked for directly it plays; through the interpreter's looks it does not.
class ThirdMapSoundTest : public ::testing::Test {
 protected:
  // The player is shared by the whole program, so the recorder installed here receives what any
  // script build plays during the test.
  void SetUp() override {
    ScriptSideEffects::setSoundPlayer([this](int effect) { sounds.push_back(effect); });
  }
  // The recorder holds a pointer to this fixture, so it has to be removed before the fixture is
  // destroyed; a later sound would otherwise write into a dead object.
  void TearDown() override { ScriptSideEffects::setSoundPlayer(nullptr); }
  std::vector<int> sounds;
};

TEST_F(ThirdMapSoundTest, TheTrayAndItsDoorPlayTheMechanismOnlyWhenTheirBlockIsBuilt) {
  struct Case {
    int id;
    int step;
  };
  for (const Case& c : {Case{6114, 4}, Case{6118, 4}, Case{6119, 1}}) {
    sounds.clear();
    // The result is dropped on purpose: building the step is what plays the sound, even though
    // nothing runs the script.
    byId(c.step, c.id);
    EXPECT_EQ(sounds, std::vector<int>{18}) << c.id;
    // Cleared again so that the silent requests are judged alone: the header, the step before, and
    // a look at the sounding step itself. Fetching the same step to run it must then add exactly
    // one 18.
    sounds.clear();
    byId(-1, c.id);
    byId(c.step - 1, c.id);
    ScriptChain::look(c.step, c.id);
    EXPECT_TRUE(sounds.empty()) << c.id;
    ScriptChain::fetchToRun(c.step, c.id);
    EXPECT_EQ(sounds, std::vector<int>{18}) << c.id;
  }
}

// A walk back from a stored step meets the octagonal plate's pair of steps that send it to each
// other; it must leave them at the start.
TEST(ThirdMapTempletsTest, AWalkBackThatMeetsAStepAgainEndsAtTheStart) {
  const int count = byId(-1, 6179).stepCount;
  auto rollBackAt = [](int step) -> std::optional<int> {
    Script script = byId(step, 6179);
    // A step number with no events falls back to step 0, so there is an event to read a roll-back
    // step from.
    if (script.steps.empty()) script = byId(0, 6179);
    return script.steps[0].front().rollBackStep;
  };
  // Step 10 names 11 as its roll-back step and step 11 leads back to 10, so a walk from either
  // would go round without end. Both starts are tried because the loop must be noticed wherever it
  // is entered.
  for (int stored : {10, 11}) EXPECT_EQ(walkRollBack(stored, count, rollBackAt), 0) << stored;
  // A step that waits for itself still keeps the script there.
  EXPECT_EQ(walkRollBack(11, 150, [](int step) -> std::optional<int> { return step == 11 ? -1 : -2; }), 11);
}

}  // namespace
