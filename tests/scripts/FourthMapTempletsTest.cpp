/*
 * Checks the scripts built by templates of the fourth map, fetching one block at a time and
 * comparing it with events assembled here. Step -1 yields the header with step count, trigger and
 * repeat limit; a block number yields that block as steps[0]. expectWhole takes a header and its
 * listed blocks together, while the shorter checks pick single blocks, often those in which an
 * object differs from its sibling. Random boards draw on the engine's shared generator, so their
 * test reseeds it and depends on the order of fetches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "model/ScriptWalks.h"
#include "scripts/ScriptListForKW.h"
#include "tests/scripts/ExpectedScript.h"

namespace {

using namespace expected_script;
using KW = ScriptListForKW;

const char* kMubei = "map/event/special_tips_bg/special_tips_bg_mubei.jpg";

// The condition is handed on only when it is Cond::Chained. For the default, the overload without
// a condition is called, so the event equals one built with none; a further Cond value would need
// its own branch.
std::vector<MyEvent> framesAt(Vec2 tile, int first, int last, Cond condition = Cond::None) {
  MyEventReplaceImg change = MyEventReplaceImg::createWithInit(tile, first, last);
  return condition == Cond::Chained ? SL::addEventReplacImg(Cond::Chained, change) : SL::addEventReplacImg(change);
}

std::vector<MyEventSelectBoxItem> readOnOrLeave() {
  return {MyEventSelectBoxItem::create("script_3316_text_1", 4),
          MyEventSelectBoxItem::create("script_2010_text_1", -1)};
}

// The result refers into the script passed in, so keeping it past the full expression needs a
// named Script. A script without blocks throws at at(0); a block without events must not be
// passed, as front() on an empty vector is undefined.
const MyEvent& firstOf(const Script& script) {
  return script.steps.at(0).front();
}

TEST(FourthMapTempletsTest, TheFirstSteleReadsItsTextThenGivesItsLootOnce) {
  // Used twice: chained in block 8, ahead of the item in 9, and unchained in block 50, which has
  // no item after it. The trigger's switch condition carries that same 50.
  const std::vector<std::string> lines = {"script_3318_text_1", "script_3319_text_1", "script_3320_text_1"};
  expectWhole({6225,
               1,
               {-1, -1},
               {{buttonOf(kSearch), switchCondition("map4_switch_ScriptTemplet3071", false, 50)}},
               {{0, flagged(SL::addEventDelay(0.1f), {})},
                {1, flagged(SL::addEventSpecialTipsBG("script_3315_text_1", 1, 1, kMubei), {})},
                {2, flagged(SL::addEventDelay(0.1f), {})},
                {3, flagged(SL::addEventSelectBox("script_3317_text_1", readOnOrLeave()), {})},
                {4, flagged(SL::addEventDelay(0.2f), {})},
                {5, flagged(frames(50, 90), {})},
                {6, flagged(SL::addEventDelay(1.2f), {})},
                {7, flagged(SL::addEventDelay(0.1f), {})},
                {8, flagged(tipsOf(lines, Cond::Chained), {})},
                {9, flagged(SL::addEventGetItemsAndPrompt(Cond::Chained, 125), {})},
                {10, flagged(SL::addEventSwitch("map4_switch_ScriptTemplet3071"), {})},
                {11, flagged(SL::addEventDelay(0.1f), ends())},
                {50, flagged(tipsOf(lines), tip(), {{buttonOf(kSearch)}})}}},
              [](int s) { return KW::getScriptTemplet3071(s, 6225); });
}

TEST(FourthMapTempletsTest, TheOtherStelesDifferInTheirKeyTextFramesAndLines) {
  struct Member {
    Script (*templet)(int, int);
    int id;
    const char* key;
    const char* text;
    int first;
    int last;
    std::vector<std::string> lines;
  };
  for (const Member& m : {Member{&KW::getScriptTemplet3072,
                                 6226,
                                 "map4_switch_ScriptTemplet3072",
                                 "script_3321_text_1",
                                 100,
                                 140,
                                 {"script_3322_text_1", "script_3323_text_1", "script_3324_text_1"}},
                          Member{&KW::getScriptTemplet3073,
                                 6227,
                                 "map4_switch_ScriptTemplet3073",
                                 "script_3325_text_1",
                                 150,
                                 190,
                                 {"script_3326_text_1", "script_3327_text_1", "script_3328_text_1"}}}) {
    const Script header = m.templet(-1, m.id);
    // The count is of blocks, not the highest number: in the first stele's list, 0 to 11 make
    // twelve and block 50 is the thirteenth.
    EXPECT_EQ(header.stepCount, 13) << m.id;
    // The outer parentheses keep the macro from splitting the braced list at its commas, since the
    // preprocessor does not treat braces as grouping.
    EXPECT_EQ(header.triggerGroups, (EventConditionGroups{{buttonOf(kSearch), switchCondition(m.key, false, 50)}}))
        << m.id;
    EXPECT_EQ(m.templet(1, m.id).steps[0], SL::addEventSpecialTipsBG(m.text, 1, 1, kMubei)) << m.id;
    EXPECT_EQ(m.templet(5, m.id).steps[0], frames(m.first, m.last)) << m.id;
    EXPECT_EQ(m.templet(8, m.id).steps[0], tipsOf(m.lines, Cond::Chained)) << m.id;
    EXPECT_EQ(m.templet(10, m.id).steps[0], SL::addEventSwitch(m.key)) << m.id;
    EXPECT_EQ(m.templet(50, m.id).steps[0], flagged(tipsOf(m.lines), tip(), {{buttonOf(kSearch)}})) << m.id;
  }
}

TEST(FourthMapTempletsTest, TheFourthSteleAsksForDiscussionAndIsGuardedByItsFight) {
  auto stele = [](int s) { return KW::getScriptTemplet3074(s, 6228); };
  EXPECT_EQ(stele(-1).stepCount, 16);
  EXPECT_EQ(stele(3).steps[0], SL::addEventSelectBox("script_3317_text_1", readOnOrLeave(), 8));
  // Only rollBack is named, so the other flags keep their defaults; a fight broken off is expected
  // to resume from block 0.
  EXPECT_EQ(stele(5).steps[0], flagged(SL::addEventBattle(400, 6, 30, 30), {.rollBack = 0}));
  EXPECT_EQ(stele(11).steps[0], framesAt({42, 31}, 6, 8));
  EXPECT_EQ(stele(12).steps[0], SL::addEventUpdateTilesCanMove(Vec2{42, 31}, 2));
  EXPECT_EQ(stele(30).steps[0], flagged(SL::addEventDelay(0.1f), tip()));
  EXPECT_EQ(stele(50).steps[0], flagged(tipsOf({"script_3330_text_1"}), tip(), {{buttonOf(kSearch)}}));
}

TEST(FourthMapTempletsTest, TheMechanismOpensItsTileAfterItsBoard) {
  expectWhole({6230,
               1,
               {-1, -1},
               {{buttonOf(kSearch)}},
               {{0, flagged(SL::addEventDelay(0.1f), {})},
                {1, flagged(SL::addEventSpecialTips("script_3335_text_1", 1, 1), {})},
                {2, flagged(SL::addEventDelay(0.2f), {})},
                {3, flagged(SL::addEventHRDM(11, 2, 4), tip())},
                {4, flagged(SL::addEventDelay(0.5f), {})},
                {5, flagged(SL::addEventSpecialTips("script_3336_text_1", 1, 1), {})},
                {6, flagged(framesAt({85, 39}, 999, 1000, Cond::Chained), {})},
                {7, flagged(SL::addEventSwitch("map4_switch_85_39_open"), {})},
                {8, flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, Vec2{85, 39}, 0), ends())}}},
              [](int s) { return KW::getScriptTemplet3076(s, 6230); });
  // The second mechanism is compared only in blocks that carry its own values: 10 instead of 11
  // for the board, tile 85, 40 instead of 85, 39, and the switch key named after that tile.
  EXPECT_EQ(KW::getScriptTemplet3100(3, 6275).steps[0], flagged(SL::addEventHRDM(10, 2, 4), tip()));
  EXPECT_EQ(KW::getScriptTemplet3100(6, 6275).steps[0], framesAt({85, 40}, 999, 1000, Cond::Chained));
  EXPECT_EQ(KW::getScriptTemplet3100(7, 6275).steps[0], SL::addEventSwitch("map4_switch_85_40_open"));
  EXPECT_EQ(KW::getScriptTemplet3100(8, 6275).steps[0],
            flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, Vec2{85, 40}, 0), ends()));
}

TEST(FourthMapTempletsTest, ThePlateTrapDropsThePartyUntilTheEscortHasPressedIt) {
  // One value serves blocks 1 and 5, so both are held to the same arguments. The block numbers
  // jump from 6 to 10, the number in the trigger's switch condition; blocks 10 and 11 contain
  // neither this event nor the transfer.
  auto trap = SL::addEventProbabilityTrigger(0, 0, 0, 0, 0, 181, 100);
  expectWhole({6304,
               1,
               {-1, -1},
               {{SL::addEventConditionStepOn(), switchCondition("map4_switch_caita_60_55", false, 10)}},
               {{0, flagged(SL::addEventDelay(0.5f), {})},
                {1, flagged(trap, {})},
                {2, flagged(SL::addEventDelay(1.5f), {})},
                {3, flagged(frames(6, 8), {.commit = true})},
                {4, flagged(SL::addEventeventTransfer(Cond::Chained, "map4", Vec2{54, 58}, 5), {})},
                {5, flagged(trap, {})},
                {6, flagged(SL::addEventDelay(Cond::Chained, 0.5f), tip())},
                {10, flagged(SL::addEventDelay(0.5f), {})},
                {11, flagged(SL::addEventDelay(0.1f), ends())}}},
              [](int s) { return KW::getScriptTemplet3124(s, 6304); });
  EXPECT_EQ(
      KW::getScriptTemplet3125(-1, 6305).triggerGroups,
      (EventConditionGroups{{SL::addEventConditionStepOn(), switchCondition("map4_switch_caita_75_55", false, 10)}}));
  EXPECT_EQ(KW::getScriptTemplet3125(4, 6305).steps[0],
            SL::addEventeventTransfer(Cond::Chained, "map4", Vec2{69, 60}, 5));
}

// The boards of the random puzzles: one draw for each fetch of a board's block, none for any other.
TEST(FourthMapTempletsTest, EachFetchOfABoardBlockDrawsItsOwnBoard) {
  // boardSteps are the blocks that must draw a board on each fetch; quietSteps are the header and
  // blocks that must leave the generator untouched.
  struct Case {
    std::function<Script(int)> templet;
    std::vector<int> boardSteps;
    std::vector<int> quietSteps;
  };
  const Case cases[] = {
      {[](int s) { return KW::getScriptTemplet3069(s, 6219); }, {1, 10, 20}, {-1, 0, 2, 11, 21, 22, 23}},
      {[](int s) { return KW::getScriptTemplet3135(s, 6319); }, {1}, {-1, 0, 2, 3, 4}}};
  for (const Case& c : cases) {
    for (int boardStep : c.boardSteps) {
      // The expected boards come from the same seed. The remainder plus 1 turns a non-negative
      // draw into 1 to 99: 250 leaves 52 and becomes 53.
      engine::seedRandom(7);
      std::vector<int> expected;
      for (int fetch = 0; fetch < 3; ++fetch) expected.push_back(engine::randomInt() % 99 + 1);
      // Seeding again lets the template meet the same sequence. The quiet blocks are fetched
      // first, because a draw by one of them would shift the sequence and the boards below would
      // no longer match.
      engine::seedRandom(7);
      for (int quiet : c.quietSteps) c.templet(quiet);
      std::vector<int> drawn;
      for (int fetch = 0; fetch < 3; ++fetch) {
        // The script needs a name because board refers into it; with a temporary, the reference
        // would dangle on the next line.
        const Script script = c.templet(boardStep);
        const MyEvent& board = firstOf(script);
        EXPECT_EQ(board.eventType, EventType::HRDM) << boardStep;
        drawn.push_back(board.param2);
      }
      EXPECT_EQ(drawn, expected) << "block " << boardStep;
    }
  }
}

TEST(FourthMapTempletsTest, TheIronDoorResumedAfterItsSwitchOpensWithoutAChainedMark) {
  auto door = [](int s) { return KW::getScriptTemplet3067(s, 6217); };
  EXPECT_EQ(door(-1).stepCount, 12);
  EXPECT_EQ(door(-1).triggerGroups,
            (EventConditionGroups{{buttonOf(kSearch), switchCondition("map4_switch_ScriptTemplet3067", false, 30)}}));
  // Built with the overload that takes no condition, whereas block 7 uses frames() for the same
  // two pictures. Both blocks hold the same loss of item 388, so the resumed way costs what the
  // uninterrupted one does.
  EXPECT_EQ(door(30).steps[0],
            with(SL::addEventReplacImg(MyEventReplaceImg::createWithInit(1799, 1800)), SL::addEventLoseItem(388, 1)));
  EXPECT_TRUE(firstOf(door(30)).conditionGroups.empty());
  // The run that was not cut off still goes on chained.
  EXPECT_EQ(door(7).steps[0], with(frames(1799, 1800), SL::addEventLoseItem(388, 1)));
  EXPECT_EQ(door(31).steps[0], flagged(ownTile(0), ends()));
}

TEST(FourthMapTempletsTest, TheThreePuzzleObjectEndsWithItsLastBoardSoItsLootIsLaidOnce) {
  auto object = [](int s) { return KW::getScriptTemplet3069(s, 6219); };
  EXPECT_EQ(object(-1).stepCount, 16);
  // With one run allowed, the script may end only after the third board, which block 20 holds: the
  // loot in 22 comes just before the closing block 23, and an end flag on 14 would cut both off.
  EXPECT_EQ(object(-1).repeatLimit, 1);
  EXPECT_EQ(object(22).steps[0], SL::addEventSetItems(Vec2{85, 27}, 3509));
  EXPECT_EQ(object(23).steps[0], flagged(SL::addEventSpecialTips("script_3314_text_1", 1, 1), ends()));
  // The first two boards still rest at the start for the next one.
  for (int step : {6, 14}) EXPECT_EQ(firstOf(object(step)).rollBackStep, 0) << step;
  EXPECT_FALSE(firstOf(object(14)).endsScript);
}

TEST(FourthMapTempletsTest, TheGhostSpokenToBeforeTheTrapLiftsACurseLaidSince) {
  auto ghost = [](int s) { return KW::getScriptTemplet3089(s, 6253); };
  const std::vector<MyEvent> lifted = with(SL::addEventRemoveSwitch("map4_switch_zuzhou"), SL::addEventRmBuff(3500));
  EXPECT_EQ(ghost(-1).triggerGroups,
            (EventConditionGroups{{buttonOf(kSearch), switchCondition("map4_switch_ScriptTemplet3089", false, 20)}}));
  EXPECT_EQ(ghost(4).steps[0], lifted);
  EXPECT_EQ(ghost(20).steps[0],
            flagged(SL::addEventSpeak("script_3411_text_1", -1, "map/event/speak/4_bagong_belvor.jpg", false), {},
                    {{buttonOf(kSearch)}}));
  EXPECT_EQ(ghost(-1).stepCount, 8);
  EXPECT_EQ(ghost(21).steps[0], flagged(lifted, tip()));
  // A talk cut off at any of his later steps starts over at his search.
  auto rollBackAt = [&](int step) -> std::optional<int> {
    Script script = ghost(step);
    // A number without a block gives a script with empty steps, so block 0 is used in its place;
    // steps[0] would otherwise read past an empty vector.
    if (script.steps.empty()) script = ghost(0);
    return script.steps[0].front().rollBackStep;
  };
  // Stored steps are block numbers and may exceed the block count: 20 and 21 are both above the 8
  // passed here, yet the walk has to arrive at 0.
  for (int stored : {20, 21}) EXPECT_EQ(walkRollBack(stored, ghost(-1).stepCount, rollBackAt), 0) << stored;
}

TEST(FourthMapTempletsTest, TheMelodyAlternatesItsSixMusicStepsWithThePluckedStrings) {
  auto zither = [](int s) { return KW::getScriptTemplet3109(s, 6284); };
  EXPECT_EQ(zither(-1).stepCount, 31);
  struct Pluck {
    int step;
    Vec2 tile;
    int first;
    int last;
  };
  // Music 1 sits in block 8 and music 6 in block 18. The plucks checked below fall on odd blocks,
  // such as 9 right after music 1.
  for (int music = 1; music <= 6; ++music)
    EXPECT_EQ(zither(6 + 2 * music).steps[0], SL::addEventPlayMusic(music)) << music;
  for (const Pluck& p :
       {Pluck{9, {89, 88}, 6, 9}, Pluck{13, {89, 88}, 16, 19}, Pluck{15, {89, 86}, 6, 9}, Pluck{19, {89, 86}, 16, 19}})
    EXPECT_EQ(zither(p.step).steps[0], framesAt(p.tile, p.first, p.last)) << p.step;
  EXPECT_EQ(zither(28).steps[0], SL::addEventPlayMusic(80));
  EXPECT_EQ(zither(29).steps[0], flagged(SL::addEventeventTransfer("map4", Vec2{88, 86}, 3), ends()));
}

TEST(FourthMapTempletsTest, TheFloorTilesBreakingTheMelodyAreOneScriptWhateverTheirTile) {
  // Both sides get the same id, so the tile is the only difference. Numbers without a block are
  // compared too and have to agree.
  for (int step = -1; step <= 22; ++step) {
    EXPECT_EQ(KW::getScriptTemplet3110(step, 6285, {88, 88}), KW::getScriptTemplet3110(step, 6285, {88, 86})) << step;
  }
  EXPECT_EQ(KW::getScriptTemplet3110(0, 6286, {87, 87}).steps[0], SL::addEventPlayMusic(99));
  EXPECT_EQ(KW::getScriptTemplet3110(22, 6287, {88, 86}).steps[0],
            flagged(SL::addEventDelay(0.1f), {.rollBack = 0, .commit = true, .goOn = false}));
}

}  // namespace
