/*
 * Checks what the script templates build by comparing it with expected values written out by hand.
 * A builder called with step -1 gives the header (step count, repeat limit, tile, trigger groups),
 * and one called with a step from 0 up gives that single block in steps[0]. The tests mostly spell
 * out one script of a family through expectWhole and then check only where its relatives differ.
 * Expected events come from the same SL factories the templates have at hand, so the tests pin
 * which factory, arguments and flags a block has, not what a factory puts into an event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "model/BuffList.h"
#include "scripts/ScriptList.h"
#include "tests/scripts/ExpectedScript.h"

namespace {

using namespace expected_script;

// The fallback is the number of the block that takes over when the companion condition does not
// hold. The expected scripts keep it equal to the first block of the tool branch: script 54 has
// companion(3), and its block 3 is the one that waits for the breaking button.
EventCondition companion(int fallback) {
  EventCondition condition = SL::addEventConditionPerson(2);
  condition.fallbackStep = fallback;
  return condition;
}

// The keys go together into one inner group, so two keys would make one group of two, not two
// groups.
EventCondition finishedKeys(std::vector<std::string> keys) {
  EventCondition condition = EventCondition::creat();
  condition.conditionType = Cond::OtherEventFinished;
  // An empty list must add nothing: a list holding one empty group is not equal to an empty list,
  // and the scripts that expect finishedKeys({}) would no longer match.
  if (!keys.empty()) condition.finishedGroups.push_back(keys);
  return condition;
}

// The second number given to carrying is the block that shows the tip when the item is missing.
// Script 490 has carrying(17, 2), and in script 358, written out in full here, block 2 is that
// tip. Adding or removing a block before the tip means changing both numbers.
TEST(TempletFamiliesTest, LootContainerOfKindZeroInFullAndKindTwoBehindTheBreakingTool) {
  expectWhole({358,
               1,
               {-1, -1},
               {{buttonOf(kSearch)}},
               {{0, flagged(SL::addEventProbabilityTrigger(0, 3, 25, 183, 50, 154, 25), {.commit = true})},
                {1, flagged(SL::addEventDelay(0.01f), ends())},
                {2, flagged(SL::addEventSpecialTips("script_28_text_1", 1, 1), tip(), {{buttonOf(kBreaking)}})}}},
              [](int s) { return SL::getScriptById(s, 358); });
  // Script 490 starts on the breaking button with item 17, while 358 starts on the search button
  // and asks for no item.
  Script broken = SL::getScriptById(-1, 490);
  EXPECT_EQ(broken.triggerGroups, (EventConditionGroups{{buttonOf(kBreaking), carrying(17, 2)}}));
  EXPECT_EQ(SL::getScriptById(0, 490).steps[0][0].probabilityTrigger.kind, 2);
}

TEST(TempletFamiliesTest, SearchedAgainAndQuickContainersDifferFromTheLootContainer) {
  // The header comes straight from the template with its arguments spelled out, the blocks below
  // from a script id. Four blocks are numbered 0 to 3, so the fallback 3 in the trigger names the
  // last one.
  Script again = SL::getScriptTemplet136(-1, 1061, 2, 1, 100, 0, 0, 120, 0, 28);
  EXPECT_EQ(again.stepCount, 4);
  EXPECT_EQ(again.triggerGroups, (EventConditionGroups{{buttonOf(kBreaking), carrying(17, 3)}}));
  // The loot waits for a second press of the search button, and this block both ends the script
  // and stops it from going on.
  EXPECT_EQ(SL::getScriptById(2, 1061).steps[0],
            flagged(SL::addEventGetItems(28), {.rollBack = -1, .ends = true, .goOn = false}, {{buttonOf(kSearch)}}));
  // The commit sits on block 1 and, as the next check shows, not on block 0. In script 358 it is
  // the other way round: block 0 carries it together with the draw.
  EXPECT_EQ(SL::getScriptById(1, 1061).steps[0], flagged(SL::addEventDelay(Cond::Chained, 0.01f), {.commit = true}));
  EXPECT_FALSE(SL::getScriptById(0, 1061).steps[0][0].commitState);

  // The quick container asks for no item, so it needs no tip block and gets by with two blocks:
  // one uncommitted and a short delay that ends the script.
  Script quick = SL::getScriptTemplet143(-1, 9, 2, 0, 0, 10, 100, 120, 0);
  EXPECT_EQ(quick.stepCount, 2);
  EXPECT_EQ(quick.triggerGroups, (EventConditionGroups{{buttonOf(kSearch)}}));
  EXPECT_FALSE(SL::getScriptById(0, 1085).steps[0][0].commitState);
  EXPECT_EQ(SL::getScriptById(1, 1085).steps[0], flagged(SL::addEventDelay(Cond::Chained, 0.1f), ends()));
}

TEST(TempletFamiliesTest, GuardedGateInFullAndThePlainAndHiddenDoors) {
  // The battle in block 1 separates the opening action from the change of the tile. Blocks 4 and 5
  // lie behind block 3, which already ends the script, so they are not part of the plain run from
  // 0 to 3.
  expectWhole({1072,
               1,
               {-1, -1},
               {{buttonOf(kSearch)}},
               {{0, SL::addEventAction(acts({{5, ""}, {6, "lead"}}))},
                {1, flagged(SL::addEventBattle(Cond::Chained, 27, 2, -1, 4), {.rollBack = 0})},
                {2, ownTile(0)},
                {3, flagged(frames(1799, 1800), ends())},
                {4, ownTile(3)},
                {5, flagged(frames(1, 3), tip())}}},
              [](int s) { return SL::getScriptById(s, 1072); });
  // A door is described by its opening actions and by the range of frames that closes the script;
  // the rest is the same for both.
  struct Case {
    int id;
    std::vector<MyEventAction> opening;
    int first, last;
  };
  // These doors have no battle, so each later block moves up by one: the own tile is block 1 here
  // and block 2 in script 1072. The id is streamed into the checks on the blocks so that a failure
  // tells which door broke.
  for (const Case& c :
       {Case{52, acts({{5, ""}, {6, "lead"}}), 1799, 1800}, Case{172, acts({{44, "lead"}, {21, ""}}), 549, 550}}) {
    EXPECT_EQ(SL::getScriptById(-1, c.id).stepCount, 3);
    EXPECT_EQ(SL::getScriptById(0, c.id).steps[0], SL::addEventAction(c.opening)) << c.id;
    EXPECT_EQ(SL::getScriptById(1, c.id).steps[0], ownTile(0)) << c.id;
    EXPECT_EQ(SL::getScriptById(2, c.id).steps[0], flagged(frames(c.first, c.last), ends())) << c.id;
  }
}

TEST(TempletFamiliesTest, DigSpotInFullAndTheTipsAndTheNote) {
  // The tile sprite flag is not among the arguments of createWithInit, so it is set afterwards,
  // before the image is copied into the expected event.
  MyEventReplaceImg ground = MyEventReplaceImg::createWithInit(Vec2{-100, -100}, 6, 8);
  ground.tileSprite = true;
  // The item the trigger asks for, 18, is the one block 0 takes away, one piece of it. Without it
  // the script falls to block 5, the tip, which lies behind the ending block 4.
  expectWhole(
      {195,
       1,
       {-1, -1},
       {{buttonOf(kExcavate), carrying(18, 5)}},
       {{0, with(SL::addEventAction(acts({{24, ""}, {26, "lead_point"}, {25, "lead"}})), SL::addEventLoseItem(18, 1))},
        {1, frames(8000, 8000)},
        {2, SL::addEventReplacImg(Cond::Chained, ground)},
        {3, ownTile(0)},
        {4, flagged(SL::addEventInScript(MyEvent::creatWithInit(Cond::Chained, EventType::PeopleMove)),
                    {.rollBack = -1, .ends = true, .goOn = false})},
        {5, flagged(SL::addEventSpecialTips("script_30_text_1", 1, 1), tip(), {{buttonOf(kExcavate)}})}}},
      [](int s) { return SL::getScriptById(s, 195); });

  // Makes one page for each key, in the order given; the order counts, since the pages are
  // compared as a list.
  auto pages = [](std::vector<std::string> keys) {
    std::vector<MyEventSpecialTipsItem> items;
    for (auto& key : keys) items.push_back(MyEventSpecialTipsItem::create(key, 1, 1));
    return items;
  };
  // Only the common start of the path: adding "di.jpg" gives the file special_tips_bg_di.jpg. It
  // is a std::string because two plain literals could not be joined with a plus.
  const std::string bg = "map/event/special_tips_bg/special_tips_bg_";
  // Holds scripts that are already built rather than an id, since the last case calls a template
  // directly with its own pages.
  struct Case {
    Script header;
    Script step0;
    std::vector<MyEvent> expected;
  };
  std::vector<std::string> three = {"script_1144_text_1", "script_1145_text_1", "script_1146_text_1"};
  // The first three cases show their pages on a background and the last one without. All four have
  // a single block, which therefore has to end the script itself.
  for (const Case& c : {
           Case{SL::getScriptById(-1, 1002), SL::getScriptById(0, 1002),
                SL::addEventSpecialTipsBG(pages({"script_1023_text_1", "script_1024_text_1"}), bg + "di.jpg")},
           Case{SL::getScriptById(-1, 1027), SL::getScriptById(0, 1027),
                SL::addEventSpecialTipsBG(pages(three), bg + "ding.jpg")},
           Case{SL::getScriptById(-1, 1086), SL::getScriptById(0, 1086),
                SL::addEventSpecialTipsBG(pages({"script_1311_text_1"}), bg + "shizhuo.jpg")},
           Case{SL::getScriptTemplet160(-1, 9, three), SL::getScriptTemplet160(0, 9, three),
                SL::addEventSpecialTips(pages(three))},
       }) {
    EXPECT_EQ(c.header.repeatLimit, 999);
    EXPECT_EQ(c.header.stepCount, 1);
    EXPECT_EQ(c.header.triggerGroups, (EventConditionGroups{{buttonOf(kWatch)}}));
    EXPECT_EQ(c.step0.steps[0], flagged(c.expected, ends()));
  }

  // This note starts when the tile is stepped on, not on a button, and is more than one block
  // long. Block 2 passes -1 as the item count where other blocks pass 1, so the sign is part of
  // what is checked.
  EXPECT_EQ(SL::getScriptById(-1, 1056).triggerGroups, (EventConditionGroups{{SL::addEventConditionStepOn()}}));
  EXPECT_EQ(SL::getScriptById(2, 1056).steps[0],
            with(SL::addEventSpecialTipsBG(Cond::Chained, pages({"script_1267_text_1", "script_1278_text_1"}),
                                           bg + "zitiao.jpg"),
                 SL::addEventLoseItem(105, -1)));
  EXPECT_EQ(SL::getScriptById(3, 1056).steps[0], flagged(frames(7, 8), ends()));
}

TEST(TempletFamiliesTest, PitTrapInFullAndTheTransfers) {
  Vec2 landing{30, 41};
  // The template picks one of seven buffs at random. Seeding with the same number before the draw
  // here and again before the template runs makes both draw the same value; a draw of 10, for
  // example, gives 169 + 3 = 172. This holds only as long as nothing draws a random number between
  // the second seeding and the build of block 6.
  engine::seedRandom(4);
  int buff = 169 + engine::randomInt() % 7;
  engine::seedRandom(4);
  // The landing tile is an argument of the template, but "map2" and the 5 are not: the template
  // sets them itself.
  expectWhole({8100,
               1,
               {-1, -1},
               {{SL::addEventConditionStepOn()}},
               {{0, SL::addEventDelay(0.5f)},
                {1, SL::addEventProbabilityTrigger(0, 0, 0, 0, 0, 181, 100)},
                {2, SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(6, 8))},
                {3, SL::addEventDelay(Cond::Chained, 1.5f)},
                {4, SL::addEventeventTransfer(Cond::Chained, "map2", landing, 5)},
                {5, SL::addEventDelay(Cond::Chained, 0.5f)},
                {6, flagged(SL::addEventProbabilityTrigger(Cond::Chained, 0, 0, 0, 0, 0, buff, 100), tip())}}},
              [&](int s) { return SL::getScriptTemplet155(s, 8100, landing); });
  // Here the wait comes before the frames, while the trap above changes the image in block 2 and
  // waits in block 3.
  EXPECT_EQ(SL::getScriptTemplet158(2, 1, landing).steps[0], SL::addEventDelay(Cond::Chained, 1.5f));
  EXPECT_EQ(SL::getScriptTemplet158(3, 1, landing).steps[0], frames(6, 8));

  // Unlike the pit trap, this template takes the map name and the last transfer argument from its
  // caller, and both must reach block 1 unchanged.
  Script walk = SL::getScriptTemplet156(-1, 1, "map3", landing, 2);
  EXPECT_EQ(walk.repeatLimit, 9999);
  EXPECT_EQ(walk.stepCount, 3);
  EXPECT_EQ(SL::getScriptTemplet156(1, 1, "map3", landing, 2).steps[0], SL::addEventeventTransfer("map3", landing, 2));
  EXPECT_EQ(SL::getScriptTemplet156(2, 1, "map3", landing, 2).steps[0], flagged(SL::addEventDelay(0.5f), ends()));
  EXPECT_EQ(SL::getScriptTemplet157(-1, 1).repeatLimit, 9999);

  // With one block only, the transfer itself carries the ending flag; the walk above leaves that
  // to a delay in its last block.
  Script stairs = SL::getScriptById(-1, 196);
  EXPECT_EQ(stairs.repeatLimit, 999);
  EXPECT_EQ(stairs.stepCount, 1);
  EXPECT_EQ(SL::getScriptById(0, 196).steps[0], flagged(SL::addEventeventTransfer("map1", Vec2{52, 8}, 1), ends()));
}

TEST(TempletFamiliesTest, FirstRoomChestInFullAndHowTheOthersDiffer) {
  const std::string sprite = "d_sprite_7128_990";
  // Builds the two opening actions, one on the sprite and one on the lead. The flag goes to the
  // sprite's action only: true for script 19, false for script 34.
  auto openByHand = [](const std::string& key, bool flag) {
    return SL::addEventAction(
        {MyEventAction::creatWithInit(1, false, key, flag), MyEventAction::creatWithInit(4, false, "lead")});
  };
  // The items in block 3 wait for the search button to be pressed again after the battle, and a
  // short chained delay then ends the script.
  expectWhole({19,
               1,
               {108, 15},
               {{buttonOf(kSearch)}},
               {{0, openByHand(sprite, true)},
                {1, SL::addEventBattle(Cond::Chained, 1)},
                {2, SL::addEventDelay(Cond::Chained, 0.01f)},
                {3, flagged(SL::addEventGetItems(-1), {.rollBack = -1}, {{buttonOf(kSearch)}})},
                {4, flagged(SL::addEventDelay(Cond::Chained, 0.01f), ends())}}},
              [](int s) { return SL::getScriptById(s, 19); });

  EXPECT_EQ(SL::getScriptById(1, 10).steps[0], SL::addEventGetItems(Cond::Chained, 48));
  EXPECT_EQ(SL::getScriptById(3, 4).steps[0], SL::addEventGetItems(95));

  // The actions come first and the lost item last, which is why the checks below look at the front
  // and the back of the block.
  auto breakOpen = [](const std::string& key) {
    return with(SL::addEventAction(acts({{15, key}, {3, "lead"}})), SL::addEventLoseItem(17, 1));
  };
  // The prompt is the last block, so promptStep is steps - 1: 13 blocks give 12. Where a companion
  // can help, breakStep equals the fallback of that condition; script 46 has no companion and
  // breaks the chest in block 0.
  struct Case {
    int id;
    int steps;
    EventConditionGroups trigger;
    int breakStep, promptStep;
    const char* promptButton;
    const char* sprite;
  };
  for (const Case& c : {
           Case{28, 13, {{buttonOf(kSearch), companion(6)}}, 6, 12, kBreaking, "d_sprite_528_1452"},
           Case{34, 11, {{buttonOf(kSearch), companion(5)}}, 5, 10, kWatch, "d_sprite_1716_1518"},
           Case{46, 6, {{buttonOf(kSearch), carrying(17, 5)}}, 0, 5, kWatch, "d_sprite_1716_1122"},
       }) {
    Script header = SL::getScriptById(-1, c.id);
    EXPECT_EQ(header.stepCount, c.steps) << c.id;
    EXPECT_EQ(header.triggerGroups, c.trigger) << c.id;
    EXPECT_EQ(SL::getScriptById(c.promptStep, c.id).steps[0],
              flagged(SL::addEventPrompt("", "script_28_text_1", false), tip(), {{buttonOf(c.promptButton)}}))
        << c.id;
    // Only the actions of the first event are compared, because that event may also carry
    // conditions of its own, as block 6 of script 28 does. The lost item is compared as a whole.
    std::vector<MyEvent> broken = SL::getScriptById(c.breakStep, c.id).steps[0];
    EXPECT_EQ(broken[0].actions, breakOpen(c.sprite)[0].actions) << c.id;
    EXPECT_EQ(broken.back(), SL::addEventLoseItem(17, 1)) << c.id;
  }
  EXPECT_EQ(SL::getScriptById(0, 34).steps[0], openByHand("d_sprite_1716_1518", false));
  EXPECT_EQ(SL::getScriptById(6, 28).steps[0][0].conditionGroups,
            (EventConditionGroups{{buttonOf(kBreaking), carrying(17, 12)}}));
  EXPECT_EQ(SL::getScriptById(10, 28).steps[0][0].conditionGroups, (EventConditionGroups{{buttonOf(kWatch)}}));
  // The block does not go on but names block 3 to return to.
  EXPECT_EQ(SL::getScriptById(4, 46).steps[0],
            flagged(SL::addEventDelay(Cond::Chained, 0.01f), {.rollBack = 3, .goOn = false}));

  // The script id here is 0, so in the calls below the first number is the step and the second the
  // id. The finished condition has no key at all.
  Script kick = SL::getScriptById(-1, 0);
  EXPECT_EQ(kick.repeatLimit, 9999);
  EXPECT_EQ(kick.tile, (Vec2{-1, -1}));
  EXPECT_EQ(kick.triggerGroups, (EventConditionGroups{{buttonOf(kKick), finishedKeys({})}}));
  EXPECT_EQ(SL::getScriptById(0, 0).steps[0], SL::addEventGetItems(-1));
}

// Each type of the random-level container takes its own path through the same six blocks.
TEST(TempletFamiliesTest, RandomLevelContainerForEachType) {
  // The opening and the first draw are whole blocks 0 and 1; lootBehindSearch tells whether block
  // 3 has to wait for the search button.
  struct Case {
    int id, type;
    std::vector<MyEvent> opening, firstDraw;
    bool lootBehindSearch;
  };
  // Fills in the two arguments that do not change: draw(2, 30, 0) stands for (2, 30, 0, 0, 2) and
  // draw(1, 0, 30) for (1, 0, 0, 30, 2).
  auto draw = [](int type, int first, int third) {
    return SL::addEventProbabilityTriggerRandom(type, first, 0, third, 2);
  };
  // The 80 is the number of the tip block checked at the end of this test, just as the 10 in
  // toStepTen is the number of the block with the other draw. Block numbers have gaps here: 0 to
  // 3, then 10 and 80.
  std::vector<MyEvent> crowbar = SL::addEventNeedCrowbar(80, 1);
  std::vector<MyEvent> marked = SL::addEventSwitch("map4_switch_ScriptTemplet161");
  std::vector<MyEvent> toStepTen = SL::addEventDelay(0.1f, 10);
  // Types 1 and 2 need the crowbar and draw in block 1. Types 4, 7 and 8 set the switch and are
  // sent on to block 10 instead. Type 3 sets the switch but still draws, and is the only one whose
  // loot does not wait for the search button.
  for (const Case& c : {
           Case{1100, 8, marked, toStepTen, true},
           Case{1101, 4, marked, toStepTen, true},
           Case{1102, 3, marked, draw(3, 0, 0), false},
           Case{1103, 2, crowbar, draw(2, 30, 0), true},
           Case{1104, 1, crowbar, draw(1, 0, 30), true},
           Case{1105, 7, marked, toStepTen, true},
       }) {
    EXPECT_EQ(SL::getScriptById(0, c.id).steps[0], c.opening) << c.type;
    EXPECT_EQ(SL::getScriptById(1, c.id).steps[0], c.firstDraw) << c.type;
    // Waiting for the button shows in two places that must agree: goOn is off and there is exactly
    // one condition group. Without the wait goOn is on and there is none.
    std::vector<MyEvent> loot = SL::getScriptById(3, c.id).steps[0];
    EXPECT_EQ(loot[0].param2, c.type);
    EXPECT_EQ(loot[0].goOn, !c.lootBehindSearch) << c.type;
    EXPECT_EQ(loot[0].conditionGroups.size(), c.lootBehindSearch ? 1u : 0u) << c.type;
    EXPECT_TRUE(loot[0].endsScript);
  }
  Script header = SL::getScriptById(-1, 1101);
  EXPECT_EQ(header.triggerGroups, (EventConditionGroups{{buttonOf(kSearch)}}));
  EXPECT_EQ(SL::getScriptById(2, 1101).steps[0], flagged(SL::addEventDelay(0.5f), {.commit = true}));
  EXPECT_EQ(SL::getScriptById(10, 1101).steps[0],
            flagged(SL::addEventProbabilityTriggerRandom(4, 30, 70, 0, 0), ends()));
  EXPECT_EQ(SL::getScriptById(80, 1101).steps[0], flagged(SL::addEventSpecialTips("script_28_text_1", 1, 1), tip()));
}

TEST(TempletFamiliesTest, SealedDoorInFullAndTheOtherSealedScripts) {
  // Two branches of equal length: blocks 0 to 2 open the door by hand, 3 to 5 with the tool, which
  // costs one item 17. Each branch has its own ending block, and the tip follows as block 6. The 3
  // in companion and the 6 in carrying name the start of the second branch and the tip.
  expectWhole({54,
               1,
               {-1, -1},
               {{buttonOf(kSearch), companion(3)}},
               {{0, SL::addEventAction(acts({{5, ""}, {6, "lead"}}))},
                {1, frames(1799, 1800)},
                {2, flagged(ownTile(0), ends())},
                {3, flagged(with(SL::addEventAction(acts({{8, "lead"}, {7, ""}})), SL::addEventLoseItem(17, 1)),
                            {.rollBack = 0}, {{buttonOf(kBreaking), carrying(17, 6)}})},
                {4, frames(1799, 1800)},
                {5, flagged(ownTile(0), ends())},
                {6, flagged(SL::addEventPrompt("", "script_28_text_1", false), tip(), {{buttonOf(kWatch)}})}}},
              [](int s) { return SL::getScriptById(s, 54); });

  // A battle as the last block of a branch has to end the script, so the ending flag goes on the
  // battle itself; scripts 56 and 68 share these flags.
  Flags battleEnds{.rollBack = 0, .ends = true};
  EXPECT_EQ(SL::getScriptById(-1, 56).triggerGroups, (EventConditionGroups{{buttonOf(kSearch), companion(4)}}));
  EXPECT_EQ(SL::getScriptById(-1, 56).stepCount, 9);
  // The battle makes each branch four blocks long instead of three. The numbers follow from that:
  // the second branch starts at 4, the tip is block 8, the step count is 9, and the battles are
  // blocks 3 and 7.
  for (int step : {3, 7})
    EXPECT_EQ(SL::getScriptById(step, 56).steps[0], flagged(SL::addEventBattle(Cond::Chained, 2), battleEnds));
  EXPECT_EQ(SL::getScriptById(4, 56).steps[0][0].conditionGroups,
            (EventConditionGroups{{buttonOf(kBreaking), carrying(17, 8)}}));

  // Both branches give the same items right after their opening action, at 0 + 1 and 3 + 1.
  for (int step : {1, 4}) EXPECT_EQ(SL::getScriptById(step, 73).steps[0], SL::addEventGetItems(Cond::Chained, 99));
  EXPECT_EQ(SL::getScriptById(0, 73).steps[0], SL::addEventAction(acts({{9, ""}, {12, "lead"}})));
  EXPECT_EQ(SL::getScriptById(3, 73).steps[0][0].actions, acts({{10, ""}, {11, "lead"}}));
  EXPECT_EQ(SL::getScriptById(5, 73).steps[0], flagged(frames(12, 13), ends()));

  // Scripts 67 and 68 end in the same tip, but at different numbers: 3 in the first, and 4 in the
  // second, where a battle comes before it. The fallbacks in their triggers differ in the same
  // way.
  auto missingTip = flagged(SL::addEventPrompt("", "script_29_text_1", false), tip(), {{buttonOf(kSearch)}});
  EXPECT_EQ(SL::getScriptById(-1, 67).triggerGroups,
            (EventConditionGroups{{buttonOf(kSearch), carrying(66, 3), carrying(67, 3)}}));
  EXPECT_EQ(SL::getScriptById(0, 67).steps[0], SL::addEventAction(acts({{5, ""}, {6, "lead"}})))
      << "the door takes no item";
  EXPECT_EQ(SL::getScriptById(3, 67).steps[0], missingTip);
  EXPECT_EQ(SL::getScriptById(-1, 68).triggerGroups, (EventConditionGroups{{buttonOf(kSearch), carrying(60, 4)}}));
  // This door does use up the item its trigger asks for, one piece of item 60.
  EXPECT_EQ(SL::getScriptById(0, 68).steps[0],
            with(SL::addEventAction(acts({{5, ""}, {6, "lead"}})), SL::addEventLoseItem(60, 1)));
  EXPECT_EQ(SL::getScriptById(3, 68).steps[0], flagged(SL::addEventBattle(Cond::Chained, 2), battleEnds));
  EXPECT_EQ(SL::getScriptById(4, 68).steps[0], missingTip);
}

TEST(TempletFamiliesTest, SimpleChestInFullAndHowTheOthersDiffer) {
  expectWhole({77,
               1,
               {-1, -1},
               {{buttonOf(kSearch)}},
               {{0, SL::addEventAction(acts({{13, "lead"}}))},
                {1, SL::addEventGetItems(Cond::Chained, 55)},
                {2, flagged(frames(12, 13), ends())}}},
              [](int s) { return SL::getScriptById(s, 77); });
  // These chests keep the three blocks of script 77, so only the lead's actions and the second
  // block are listed.
  struct Case {
    int id;
    std::vector<MyEventAction> lead;
    std::vector<MyEvent> second;
  };
  for (const Case& c : {
           Case{70, acts({{13, "lead"}}), SL::addEventBattle(Cond::Chained, 2)},
           Case{84, acts({{13, "lead"}}), flagged(SL::addEventGetItems(103), {}, {{buttonOf(kSearch)}})},
           Case{88, acts({{14, "lead"}}), SL::addEventGetItems(Cond::Chained, 10)},
           Case{163, acts({{9, ""}, {12, "lead"}}), SL::addEventGetItems(Cond::Chained, 2)},
           Case{146, acts({{18, "lead"}}), SL::addEventGetItems(Cond::Chained, -1)},
           Case{153, acts({{19, "lead"}}), SL::addEventGetItems(Cond::Chained, 58)},
       }) {
    EXPECT_EQ(SL::getScriptById(-1, c.id).stepCount, 3);
    EXPECT_EQ(SL::getScriptById(0, c.id).steps[0], SL::addEventAction(c.lead)) << c.id;
    EXPECT_EQ(SL::getScriptById(1, c.id).steps[0], c.second) << c.id;
  }
  // The third argument has no effect on block 1: 1 and 4 build the same script there.
  EXPECT_EQ(SL::getScriptTemplet18(1, 84, 1, 103), SL::getScriptTemplet18(1, 84, 4, 103));
  // The image is replaced only under the condition on the prop, which the last block of script 77
  // does not have.
  EXPECT_EQ(SL::getScriptById(2, 153).steps[0],
            flagged(SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(6, 8, 6, 8)), ends(),
                    {{SL::addEventConditionPropGone(false)}}));
}

TEST(TempletFamiliesTest, ChestSearchedAgainInFullAndThePickUpSpot) {
  // Block 4 does not end the script but returns to block 3, so the chest can be searched again and
  // again: 3, 4, 3. That is why block 2 has the same frames without an ending flag.
  expectWhole({100,
               1,
               {77, 56},
               {{buttonOf(kSearch)}},
               {{0, SL::addEventAction(acts({{29, "lead"}}))},
                {1, SL::addEventGetItems(Cond::Chained, 36)},
                {2, frames(12, 13)},
                {3, flagged(SL::addEventGetItems(-1), {.rollBack = -1}, {{buttonOf(kSearch)}})},
                {4, flagged(frames(12, 13), {.rollBack = 3, .goOn = false})}}},
              [](int s) { return SL::getScriptById(s, 100); });
  // The fourth argument, a string, must not leak into the repeated search: "a" and "b" give the
  // same block 3.
  EXPECT_EQ(SL::getScriptTemplet22(3, 1, {4, 4}, "a", 9), SL::getScriptTemplet22(3, 1, {4, 4}, "b", 9));
  EXPECT_EQ(SL::getScriptById(0, 125).steps[0], SL::addEventAction(acts({{17, "lead"}})));
  EXPECT_EQ(SL::getScriptById(-1, 125).tile, (Vec2{106, 86}));

  // All three conditions stand in one group; the finished one has no keys.
  Script pickUp = SL::getScriptById(-1, 152);
  EXPECT_EQ(pickUp.repeatLimit, 999);
  EXPECT_EQ(pickUp.triggerGroups,
            (EventConditionGroups{{buttonOf(kSearch), finishedKeys({}), SL::addEventConditionPropGone(false)}}));
  EXPECT_EQ(SL::getScriptById(1, 152).steps[0], flagged(SL::addEventDelay(0.01f), ends()));
}

TEST(TempletFamiliesTest, CookingSiteSetUpInFullAndItsFollowUps) {
  // The eight tiles that touch a side of the two by two square from (64, 55) to (65, 56), which
  // block 2 updates. The corners, such as (63, 54), are left out. If the square moves, both lists
  // have to move with it.
  EventCondition beside = EventCondition::creat();
  beside.conditionType = Cond::OnTiles;
  beside.tiles = {{63, 55}, {63, 56}, {64, 57}, {65, 57}, {66, 56}, {66, 55}, {64, 54}, {65, 54}};
  expectWhole({177,
               1,
               {64, 55},
               {{buttonOf(kSearch), beside, carrying(15, 3)}},
               {{0, with(SL::addEventAction(acts({{23, "lead"}, {22, ""}})), SL::addEventLoseItem(15, 1))},
                {1, frames(7, 8)},
                {2, flagged(SL::addEventUpdateTilesCanMove(
                                Cond::Chained, std::vector<Vec2>{{64, 55}, {65, 55}, {64, 56}, {65, 56}}, 2),
                            ends())},
                {3, flagged(SL::addEventPrompt("", "script_32_text_1", false), tip(), {{buttonOf(kWatch)}})}}},
              [](int s) { return SL::getScriptById(s, 177); });
  // One key serves all three follow-ups, so they become available together.
  EventConditionGroups afterSetUp{{buttonOf(kSearch), finishedKeys({"map1_script_67_81_181_complete"})}};
  struct Case {
    int id;
    Vec2 tile;
    std::vector<MyEvent> step0;
  };
  // Beyond the tile, the follow-ups differ only in their single block, which also ends them.
  for (const Case& c : {Case{187, {67, 81}, SL::addEventGetItems(-1)},
                        Case{190, {-1, -1}, SL::addEventPrompt("", "script_33_text_1", false)},
                        Case{194, {-1, -1}, SL::addEventInScript(MyEvent::creatWithInit(EventType::Cooking))}}) {
    Script header = SL::getScriptById(-1, c.id);
    EXPECT_EQ(header.repeatLimit, 999) << c.id;
    EXPECT_EQ(header.tile, c.tile) << c.id;
    EXPECT_EQ(header.triggerGroups, afterSetUp) << c.id;
    EXPECT_EQ(SL::getScriptById(0, c.id).steps[0], flagged(c.step0, ends())) << c.id;
  }
}

TEST(TempletFamiliesTest, TrapWithABattleInFullAndTheOtherTraps) {
  expectWhole({205,
               1,
               {-1, -1},
               {{SL::addEventConditionStepOn()}},
               {{0, SL::addEventAddBuff(802)},
                {1, SL::addEventDelay(Cond::Chained, 1.0f)},
                {2, SL::addEventBattle(Cond::Chained, 2)},
                {3, flagged(frames(7, 8), ends())}}},
              [](int s) { return SL::getScriptById(s, 205); });
  auto animation = SL::addEventAction(Cond::Chained, acts({{30, "lead"}, {10001, ""}}));
  // The closing frames are the same for each trap and are left out of the list, so the step count
  // is the size of the list plus one: script 203 lists three blocks and has four.
  struct Case {
    int id;
    std::vector<std::vector<MyEvent>> steps;  // the last one, the frames, ends the trap
  };
  // Scripts 203 and 207 hold the same kinds of blocks, but the first plays the animation before
  // the buff and the second after it.
  for (const Case& c : {
           Case{201, {SL::addEventAddBuff(802)}},
           Case{203, {SL::addEventDelay(0.5f), animation, SL::addEventAddBuff(Cond::Chained, 803)}},
           Case{207, {SL::addEventDelay(0.5f), SL::addEventAddBuff(Cond::Chained, 804), animation}},
       }) {
    EXPECT_EQ(SL::getScriptById(-1, c.id).stepCount, static_cast<int>(c.steps.size()) + 1) << c.id;
    for (size_t step = 0; step < c.steps.size(); ++step) {
      EXPECT_EQ(SL::getScriptById(static_cast<int>(step), c.id).steps[0], c.steps[step]) << c.id << " at " << step;
    }
    // The size of the list is also the number of the block right after the listed ones, the one
    // that ends the trap.
    EXPECT_EQ(SL::getScriptById(static_cast<int>(c.steps.size()), c.id).steps[0], flagged(frames(7, 8), ends()))
        << c.id;
  }
  // The event holds the buff looked up from the list, not just its id, and holds exactly one.
  EXPECT_EQ(SL::getScriptById(0, 201).steps[0][0].addBuff.buffs, std::vector<Buff>{BuffList::getBuffById(802)});
}

}  // namespace
