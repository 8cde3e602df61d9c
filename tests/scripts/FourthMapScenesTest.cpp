/*
 * Checks scene scripts of ScriptListForKW: coffins, a ghost show, a companion who joins and
 * leaves, mirrors and a gambler. Calling a template with -1 gives its header, whose trigger
 * conditions carry fallback steps that choose the branch from the stored switches; other numbers
 * give single blocks. Whole scripts are compared through expectWhole, single blocks through
 * blockOf, which shares one static script between calls. The last tests install a sound player and
 * the chain's replacement table to tell building a step directly or to run it from merely looking
 * at it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForKW.h"
#include "tests/scripts/ExpectedScript.h"

namespace {

using namespace expected_script;
using KW = ScriptListForKW;

const char* kCoffin = "map/event/special_tips_bg/special_tips_bg_guancai.jpg";
const char* kGambler = "map/event/speak/dugui_touxiang.jpg";

// The fallback is written after building, so a call that names none leaves -1 in the condition.
EventCondition switchOf(const std::string& key, bool set, int fallback = -1) {
  EventCondition condition = SL::addEventConditionSwitch(key, set);
  condition.fallbackStep = fallback;
  return condition;
}

// Puts the tips into one event call in the order of the keys, so a block with four texts is
// compared as one unit.
std::vector<MyEvent> tipsOf(std::vector<std::string> keys) {
  std::vector<MyEventSpecialTipsItem> items;
  for (const std::string& key : keys) items.push_back(MyEventSpecialTipsItem::create(key, 1, 1));
  return SL::addEventSpecialTips(items);
}

std::vector<MyEvent> at(Vec2 tile, int first, int last, Cond condition = Cond::None) {
  return condition == Cond::Chained
             ? SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(tile, first, last))
             : SL::addEventReplacImg(MyEventReplaceImg::createWithInit(tile, first, last));
}

// Names no tile, unlike at above: the change applies to whatever the builder uses when it gets
// only the two image numbers.
std::vector<MyEvent> own(int first, int last) {
  return SL::addEventReplacImg(MyEventReplaceImg::createWithInit(first, last));
}

// The reference points into a static script and is valid until the next call, so finish with one
// block before asking for another. For an empty script the failure is recorded and a default event
// is put in, so callers can still read [0].
const std::vector<MyEvent>& blockOf(const std::function<Script(int)>& templet, int step) {
  static Script held;
  held = templet(step);
  EXPECT_EQ(held.steps.size(), 1u) << step;
  if (held.steps.empty()) held.steps.push_back({MyEvent{}});
  return held.steps[0];
}

// The order of the trigger's switches matters. After the item is laid both keys are set, and
// testing the laid key first leads to the repeated tip at 21; the opened key alone leads to 30.
// Step 0 sets the opened key at once, so a party that comes without item 368 falls back to 20 and
// on the next search skips the opening. Step 32 then leads back to the choice at 4.
TEST(FourthMapScenesTest, AGhostDoorCoffinOpensTakesItsItemAndThenOnlyRepeatsItsTip) {
  auto coffinText = [](const char* key) { return SL::addEventSpecialTipsBG(key, 1, 1, kCoffin); };
  expectWhole(
      {6237,
       1,
       {47, 56},
       {{buttonOf(kSearch), switchOf("map4_switch_ScriptTemplet3079", false, 21),
         switchOf("map4_switch_guancai_47_56", false, 30)}},
       {{0, flagged(SL::addEventSwitch("map4_switch_guancai_47_56"), {})},
        {1, flagged(SL::addEventAction({MyEventAction::creatWithInit(45, false, "", true),
                                        MyEventAction::creatWithInit(4, false, "lead")}),
                    {})},
        {2, flagged(coffinText("script_3359_text_1"), {})},
        {3, flagged(SL::addEventDelay(0.01f), {}, {{carrying(368, 20)}})},
        {4,
         flagged(SL::addEventSelectBox("script_3360_text_1", {MyEventSelectBoxItem::create("script_3361_text_1", 5)}),
                 {})},
        {5, flagged(with(SL::addEventSwitch("map4_switch_ScriptTemplet3079"), SL::addEventLoseItem(368, 1)), {})},
        {6, flagged(tipsOf({"script_3363_text_1", "script_3364_text_1", "script_3365_text_1", "script_3366_text_1"}),
                    tip())},
        {20, flagged(SL::addEventDelay(0.1f), tip())},
        {21, flagged(SL::addEventSpecialTips("script_3362_text_1", 1, 1), tip(), {{buttonOf(kSearch)}})},
        {30, flagged(coffinText("script_3359_text_1"), {}, {{buttonOf(kSearch)}})},
        {31, flagged(SL::addEventDelay(0.01f), {}, {{carrying(368, 20)}})},
        {32, flagged(SL::addEventDelay(0.01f, 4), {})}}},
      [](int s) { return KW::getScriptTemplet3079(s, 6237); });

  // The numbers of the texts are counted from two starting points: text 3367 gives coffin text
  // 3367, title 3368 and option 3369, and firstClosing 3370 runs to 3373. The repeat has its own
  // field because its place varies: it follows the closing texts here, but in the first coffin
  // 3362 comes before 3363.
  struct Member {
    Script (*templet)(int, int);
    int id;
    Vec2 tile;
    const char* itemLaid;
    const char* opened;
    int text;  // coffin text, choice title and option follow it
    int firstClosing;
    int repeat;
    int item;
  };
  for (const Member& m : {Member{&KW::getScriptTemplet3080,
                                 6238,
                                 {46, 54},
                                 "map4_switch_ScriptTemplet3080",
                                 "map4_switch_guancai_46_54",
                                 3367,
                                 3370,
                                 3374,
                                 369},
                          Member{&KW::getScriptTemplet3081,
                                 6239,
                                 {47, 52},
                                 "map4_switch_ScriptTemplet3081",
                                 "map4_switch_guancai_47_52",
                                 3375,
                                 3378,
                                 3382,
                                 370}}) {
    auto text = [](int n) { return "script_" + std::to_string(n) + "_text_1"; };
    auto build = [&m](int s) { return m.templet(s, m.id); };
    const Script header = build(-1);
    EXPECT_EQ(header.tile, m.tile) << m.id;
    EXPECT_EQ(
        header.triggerGroups,
        (EventConditionGroups{{buttonOf(kSearch), switchOf(m.itemLaid, false, 21), switchOf(m.opened, false, 30)}}))
        << m.id;
    EXPECT_EQ(blockOf(build, 0), SL::addEventSwitch(m.opened)) << m.id;
    EXPECT_EQ(blockOf(build, 2), coffinText(text(m.text).c_str())) << m.id;
    // Step 30 shows the same text as step 2 but also waits for the search button, so only the tips
    // are compared, not the whole block.
    EXPECT_EQ(blockOf(build, 30)[0].specialTips, coffinText(text(m.text).c_str())[0].specialTips) << m.id;
    EXPECT_EQ(blockOf(build, 3)[0].conditionGroups, (EventConditionGroups{{carrying(m.item, 20)}})) << m.id;
    // The item is tested on both ways to the choice, at 3 after the opening and at 31 on a later
    // search, with the same fallback 20.
    EXPECT_EQ(blockOf(build, 31)[0].conditionGroups, (EventConditionGroups{{carrying(m.item, 20)}})) << m.id;
    EXPECT_EQ(blockOf(build, 4),
              SL::addEventSelectBox(text(m.text + 1), {MyEventSelectBoxItem::create(text(m.text + 2), 5)}))
        << m.id;
    EXPECT_EQ(blockOf(build, 5), with(SL::addEventSwitch(m.itemLaid), SL::addEventLoseItem(m.item, 1))) << m.id;
    EXPECT_EQ(blockOf(build, 6), flagged(tipsOf({text(m.firstClosing), text(m.firstClosing + 1),
                                                 text(m.firstClosing + 2), text(m.firstClosing + 3)}),
                                         tip()))
        << m.id;
    EXPECT_EQ(blockOf(build, 21)[0].specialTips, SL::addEventSpecialTips(text(m.repeat), 1, 1)[0].specialTips) << m.id;
  }
}

TEST(FourthMapScenesTest, TheGhostShowJumpsPastItsUnusedBlockAndDisarmsItself) {
  auto show = [](int s) { return KW::getScriptTemplet3104(s, 6279); };
  // The show's own key is tested before the arming key, so once it is set the script goes to the
  // end at 50 whatever the arming key says.
  EXPECT_EQ(show(-1).triggerGroups,
            (EventConditionGroups{{SL::addEventConditionStepOn(), switchOf("map4_switch_guihun_show_82_93", false, 50),
                                   switchOf("map4_switch_guihun_openshow", true)}}));
  // The second argument is the step to go to next, so the script leaves 0 for 11 and passes over
  // the numbers between.
  EXPECT_EQ(blockOf(show, 0), SL::addEventDelay(0.5f, 11));
  EXPECT_EQ(blockOf(show, 13), at({82, 93}, 11, 52, Cond::Chained));
  // The trigger requires this key to be set, so removing it keeps the show from starting again by
  // the same way.
  EXPECT_EQ(blockOf(show, 14), SL::addEventRemoveSwitch("map4_switch_guihun_openshow"));
  EXPECT_EQ(blockOf(show, 18), flagged(SL::addEventDelay(0.1f), tip()));
  EXPECT_EQ(blockOf(show, 50), flagged(SL::addEventDelay(0.5f), ends()));
}

// The loot at step 3 puts two more blocks into the second coffin: its switch moves from 2 to 4 and
// its closing tip from 4 to 6, and the count goes from 7 to 9. In both, a repeated search begins
// at 10.
TEST(FourthMapScenesTest, SingleCoffinsShowTheirTextAndOnlyTheSecondGivesLootOnce) {
  auto plain = [](int s) { return KW::getScriptTemplet3106(s, 6281); };
  auto withLoot = [](int s) { return KW::getScriptTemplet3111(s, 6288); };
  EXPECT_EQ(plain(-1).stepCount, 7);
  EXPECT_EQ(withLoot(-1).stepCount, 9);
  EXPECT_EQ(blockOf(plain, 2), SL::addEventSwitch("map4_switch_ScriptTemplet3106"));
  EXPECT_EQ(blockOf(plain, 4), flagged(SL::addEventDelay(0.2f), tip()));
  EXPECT_EQ(blockOf(withLoot, 3), SL::addEventGetItemsAndPrompt(Cond::Chained, 2168));
  EXPECT_EQ(blockOf(withLoot, 4), SL::addEventSwitch("map4_switch_Templet3111"));
  EXPECT_EQ(blockOf(withLoot, 5), SL::addEventSpecialTipsBG("script_3452_text_1", 1, 1, kCoffin));
  EXPECT_EQ(blockOf(withLoot, 6), flagged(SL::addEventDelay(0.2f), tip()));
  EXPECT_EQ(blockOf(plain, 10)[0].conditionGroups, (EventConditionGroups{{buttonOf(kSearch)}}));
  EXPECT_EQ(blockOf(withLoot, 10)[0].conditionGroups, (EventConditionGroups{{buttonOf(kSearch)}}));
  // Loot only in the one block the first search passes.
  for (int step = 0; step <= 11; ++step) {
    // The second value is the step expected to hold the loot. The loop starts at 0, so -1 never
    // matches and stands for a coffin without loot.
    for (const auto& [build, lootStep] :
         {std::pair{std::function<Script(int)>(plain), -1}, std::pair{std::function<Script(int)>(withLoot), 3}}) {
      const Script script = build(step);
      // Numbers between the branches build no steps, so emptiness is tested before the first event
      // is read.
      const bool loot = !script.steps.empty() && script.steps[0][0].eventType == EventType::GetItemsAndPrompt;
      EXPECT_EQ(loot, step == lootStep) << step;
    }
  }
}

TEST(FourthMapScenesTest, TheRejoinPointTestsHerLastAndTheFirstPlateItsSwitchBeforeHer) {
  const EventCondition her = SL::addEventConditionPerson(321);
  // A copy, so that her keeps the builder's own fallback for the first plate, while the rejoin
  // point sends the script to step 1 when she is missing.
  EventCondition herOrFallBack = her;
  herOrFallBack.fallbackStep = 1;
  // She is tested last, so the fallback to 1 is taken only when the switches already allow the
  // rejoin: begin set, end and on_caita clear.
  EXPECT_EQ(KW::getScriptTemplet3112(-1, 6289).triggerGroups,
            (EventConditionGroups{{SL::addEventConditionStepOn(), switchOf("map4_switch_tervin_end", false),
                                   switchOf("map4_switch_tervin_on_caita", false),
                                   switchOf("map4_switch_tervin_begin", true), herOrFallBack}}));
  // Here the switch comes before her, so a plate that has already run goes to step 9 even if she
  // is no longer with the party.
  EXPECT_EQ(KW::getScriptTemplet3115(-1, 6292).triggerGroups,
            (EventConditionGroups{
                {SL::addEventConditionStepOn(), switchOf("map4_switch_ScriptTemplet3115", false, 9), her}}));
  EXPECT_EQ(KW::getScriptTemplet3112(4, 6289).steps[0], SL::addEventTempJoinTeam(Cond::Chained, 321));
  // Person 321 joins at step 4 of the rejoin point and leaves in the closing block of the first
  // plate; both must name the same id as the trigger condition.
  EXPECT_EQ(KW::getScriptTemplet3115(19, 6292).steps[0], flagged(SL::addEventLeaveTeam(Cond::Chained, 321), ends()));
  // Arriving beside the second and the final plate closes the tile behind the party.
  EXPECT_EQ(KW::getScriptTemplet3117(4, 6294).steps[0], SL::addEventUpdateTilesCanMove(Vec2{58, 55}, 2));
  EXPECT_EQ(KW::getScriptTemplet3119(4, 6296).steps[0], SL::addEventUpdateTilesCanMove(Vec2{75, 55}, 2));
  EXPECT_EQ(KW::getScriptTemplet3119(5, 6296).steps[0], SL::addEventAction(Cond::Chained, acts({{10019, ""}})));
  EXPECT_EQ(KW::getScriptTemplet3120(10, 6297).steps[0],
            flagged(SL::addEventSpecialTips("script_3462_text_1", 1, 1), tip(), {{buttonOf(kSearch)}}));
}

// The key and the tile are arguments, so the expected blocks must use the same pair. The door's
// key is tested before the pedestal's own: a filled pedestal with the door open leads to the tip
// at 50 and not to 30, where the mirror could be taken out again.
TEST(FourthMapScenesTest, APedestalTakesAMirrorOrGivesItsLootBackUntilTheDoorOpens) {
  auto pedestal = [](int s) { return KW::getScriptTemplet3094(s, 6264, "map4_switch_jing_13_50", {13, 50}); };
  EXPECT_EQ(pedestal(-1).triggerGroups,
            (EventConditionGroups{{buttonOf(kSearch), switchOf("map4_switch_ScriptTemplet3095", false, 50),
                                   switchOf("map4_switch_jing_13_50", false, 30)}}));
  // Setting the key and losing item 378 belong to one block, so the pedestal counts as filled in
  // the same step in which the mirror leaves the party.
  EXPECT_EQ(blockOf(pedestal, 3), with(SL::addEventSwitch("map4_switch_jing_13_50"), SL::addEventLoseItem(378, 1)));
  EXPECT_EQ(blockOf(pedestal, 4), at({13, 50}, 6, 8));
  // Undoes steps 3 and 4: the key goes first, then the image returns to 0 to 3.
  EXPECT_EQ(blockOf(pedestal, 33), SL::addEventRemoveSwitch("map4_switch_jing_13_50"));
  EXPECT_EQ(blockOf(pedestal, 34), at({13, 50}, 0, 3));
  EXPECT_EQ(blockOf(pedestal, 50), flagged(tipsOf({"script_3414_text_1"}), ends(), {{buttonOf(kSearch)}}));
}

// Exactly one colour key is left set after a branch, because it removes both others before setting
// its own. From r the trigger leads to 10, which ends with g; g leads to 20 and b; b leads to 30
// and back to r. With no key set yet, step 0 gives r.
TEST(FourthMapScenesTest, AColourMirrorMovesRedGreenBlueAndBackToRed) {
  const std::string r = "map4_switch_jing_24_51_r", g = "map4_switch_jing_24_51_g", b = "map4_switch_jing_24_51_b";
  // The turns at 10, 20 and 30 also wait for the search button and roll back to 0; the first turn
  // at step 0 has neither.
  auto turn = [](int first, int last, bool behindButton) {
    return behindButton ? flagged(own(first, last), {.rollBack = 0}, {{buttonOf(kSearch)}}) : own(first, last);
  };
  expectWhole({6270,
               999,
               {-1, -1},
               {{buttonOf(kSearch), switchOf(r, false, 10), switchOf(g, false, 20), switchOf(b, false, 30)}},
               {{0, turn(0, 3, false)},
                {1, SL::addEventRemoveSwitch(g)},
                {2, SL::addEventRemoveSwitch(b)},
                {3, flagged(SL::addEventSwitch(r), ends())},
                {10, turn(11, 13, true)},
                {11, SL::addEventRemoveSwitch(r)},
                {12, SL::addEventRemoveSwitch(b)},
                {13, flagged(SL::addEventSwitch(g), ends())},
                {20, turn(6, 8, true)},
                {21, SL::addEventRemoveSwitch(g)},
                {22, SL::addEventRemoveSwitch(r)},
                {23, flagged(SL::addEventSwitch(b), ends())},
                {30, turn(0, 3, true)},
                {31, SL::addEventRemoveSwitch(b)},
                {32, SL::addEventRemoveSwitch(g)},
                {33, flagged(SL::addEventSwitch(r), ends())}}},
              [](int s) { return KW::getScriptTemplet3097(s, 6270); });
  // The second mirror: each key in the same place with its own tile's name.
  const std::string r2 = "map4_switch_jing_34_41_r", g2 = "map4_switch_jing_34_41_g", b2 = "map4_switch_jing_34_41_b";
  auto second = [](int s) { return KW::getScriptTemplet3098(s, 6271); };
  EXPECT_EQ(second(-1).triggerGroups, (EventConditionGroups{{buttonOf(kSearch), switchOf(r2, false, 10),
                                                             switchOf(g2, false, 20), switchOf(b2, false, 30)}}));
  struct Key {
    int step;
    std::string key;
    bool set;
  };
  // In the branches from 10 on, the first removal is the colour being left and the second the
  // remaining one. The third step sets the new key and ends the script. The image turns at 0, 10,
  // 20 and 30 are not compared for this mirror.
  for (const Key& k : {Key{1, g2, false}, Key{2, b2, false}, Key{3, r2, true}, Key{11, r2, false}, Key{12, b2, false},
                       Key{13, g2, true}, Key{21, g2, false}, Key{22, r2, false}, Key{23, b2, true}, Key{31, b2, false},
                       Key{32, g2, false}, Key{33, r2, true}}) {
    // The reference is used up within this pass, before the next call to blockOf replaces the
    // script behind it.
    const std::vector<MyEvent>& block = blockOf(second, k.step);
    EXPECT_EQ(block, k.set ? flagged(SL::addEventSwitch(k.key), ends()) : SL::addEventRemoveSwitch(k.key)) << k.step;
  }
}

// The trigger tests the keys of the won bets from the highest down. If show_1 and show_2 are both
// set, show_2 is met first and leads to 40; in the opposite order the party would be sent back to
// the bet at 20.
TEST(FourthMapScenesTest, TheGamblersBetsRiseFromTheFirstAndTheHighestWinRoutes) {
  auto gambler = [](int s) { return KW::getScriptTemplet3107(s, 6282); };
  EXPECT_EQ(gambler(-1).stepCount, 51);
  EXPECT_EQ(gambler(-1).triggerGroups,
            (EventConditionGroups{
                {buttonOf(kSearch), switchOf("map4_switch_dubo_show_4", false, 80),
                 switchOf("map4_switch_dubo_show_3", false, 60), switchOf("map4_switch_dubo_show_2", false, 40),
                 switchOf("map4_switch_dubo_show_1", false, 20), switchOf("map4_switch_dubo_speak", false, 5)}}));
  auto says = [](const char* key) { return SL::addEventSpeak(key, -1, kGambler, false); };
  // The number must be carried as a whole; with less, the fallback 99 shows a tip instead of
  // starting the duel.
  auto stake = [](int count) {
    Prop prop;
    prop.id = 63;
    prop.count = count;
    EventCondition condition = SL::addEventConditionCarryItem(prop);
    condition.fallbackStep = 99;
    return condition;
  };
  // Only the first option depends on the bet: it goes to the step that checks the stake. The other
  // two lead to 95 and -2 in every offer.
  auto offer = [](const char* title, int check) {
    return flagged(SL::addEventSelectBox(title, {MyEventSelectBoxItem::create("script_3436_text_1", check),
                                                 MyEventSelectBoxItem::create("script_3437_text_1", 95),
                                                 MyEventSelectBoxItem::create("script_1087_text_1", -2)}),
                   tip(), {{buttonOf(kSearch)}});
  };
  // The first bet in full.
  EXPECT_EQ(blockOf(gambler, 5), offer("script_3438_text_1", 6));
  EXPECT_EQ(blockOf(gambler, 6), flagged(SL::addEventDelay(0.01f), {}, {{stake(3000)}}));
  // The last two arguments are the steps for the two results: 8 leads to the image and the line at
  // 9, 10 to the key, the loot and the line at 12. The stake is taken in the same block as the
  // duel, so it is gone on either route.
  EXPECT_EQ(blockOf(gambler, 7), flagged(with(SL::addEventPAI(30, 8, 10), SL::addEventLoseItem(63, 3000)), tip()));
  EXPECT_EQ(blockOf(gambler, 8), own(0, 3));
  EXPECT_EQ(blockOf(gambler, 9), flagged(says("script_3442_text_1"), tip()));
  EXPECT_EQ(blockOf(gambler, 10), SL::addEventSwitch("map4_switch_dubo_show_1"));
  EXPECT_EQ(blockOf(gambler, 11), SL::addEventGetItemsAndPrompt(3513));
  EXPECT_EQ(blockOf(gambler, 12), flagged(says("script_3443_text_1"), tip()));
  // The others: what differs, and the check that keeps the script at the duel.
  struct Bet {
    int b;
    const char* title;
    int stake;
    int speed;
    const char* won;
    int loot;
    const char* line;
  };
  for (const Bet& bet :
       {Bet{20, "script_3444_text_1", 8000, 28, "map4_switch_dubo_show_2", 3514, "script_3468_text_1"},
        Bet{40, "script_3445_text_1", 15000, 26, "map4_switch_dubo_show_3", 3515, "script_3469_text_1"},
        Bet{60, "script_3446_text_1", 30000, 24, "map4_switch_dubo_show_4", 3516, "script_3470_text_1"},
        Bet{80, "script_3447_text_1", 50000, 22, "map4_switch_dubo_show_5", 3512, nullptr}}) {
    const int b = bet.b;
    EXPECT_EQ(blockOf(gambler, b), offer(bet.title, b + 1)) << b;
    // Unlike the first bet's check, these roll back to the duel itself: the check at 21 sets
    // rollBack to 22.
    EXPECT_EQ(blockOf(gambler, b + 1), flagged(SL::addEventDelay(0.01f), {.rollBack = b + 2}, {{stake(bet.stake)}}))
        << b;
    EXPECT_EQ(blockOf(gambler, b + 2),
              flagged(with(SL::addEventPAI(bet.speed, b + 3, b + 5), SL::addEventLoseItem(63, bet.stake)), tip()))
        << b;
    EXPECT_EQ(blockOf(gambler, b + 5), SL::addEventSwitch(bet.won)) << b;
    EXPECT_EQ(blockOf(gambler, b + 6), SL::addEventGetItemsAndPrompt(bet.loot)) << b;
    // The bet at 80 names no line, so its step 87 is not compared; its closing steps 88 and 91 are
    // checked after the loop.
    if (bet.line) {
      EXPECT_EQ(blockOf(gambler, b + 7), flagged(says(bet.line), tip())) << b;
    }
  }
  EXPECT_EQ(blockOf(gambler, 88), says("script_3471_text_1"));
  EXPECT_EQ(blockOf(gambler, 91), flagged(SL::addEventDelay(0.2f), ends()));
  EXPECT_EQ(blockOf(gambler, 99), flagged(SL::addEventSpecialTips("script_3439_text_1", 1, 1), tip()));
}

// The mechanism sound of the mirror-hall door: asked for directly it plays; through a look it does not.
class MirrorHallSoundTest : public ::testing::Test {
 protected:
  // The player is shared by the process and the lambda holds this, so TearDown must take it out
  // again. Left in place, it would write into a fixture that no longer exists.
  void SetUp() override {
    ScriptSideEffects::setSoundPlayer([this](int effect) { sounds.push_back(effect); });
  }
  void TearDown() override { ScriptSideEffects::setSoundPlayer(nullptr); }
  std::vector<int> sounds;
};

// Builds the steps around the tip directly and looks at the tip through the chain; neither may
// sound. Only then is step 1 built directly and fetched to run, each adding one 18. Had the look
// played as well, the list would hold three entries.
TEST_F(MirrorHallSoundTest, TheDoorPlaysTheMechanismEachTimeItsTipIsBuilt) {
  // Must live through both chain calls below, because they find the door's template by way of this
  // table; ids other than 6268 are answered as not found.
  ScriptChain::Replacement table(
      [](int step, int id) { return id == 6268 ? KW::getScriptTemplet3095(step, id) : scriptNotFound(); });
  for (int step : {-1, 0, 2, 3, 4, 5}) KW::getScriptTemplet3095(step, 6268);
  ScriptChain::look(1, 6268);
  EXPECT_TRUE(sounds.empty());
  KW::getScriptTemplet3095(1, 6268);
  ScriptChain::fetchToRun(1, 6268);
  EXPECT_EQ(sounds, (std::vector<int>{18, 18}));
}

}  // namespace
