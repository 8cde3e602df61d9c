/*
 * Builds the scripts of four readable steles and of several ghosts. stele() serves the three plain
 * ones from a record; the fourth shares the reading blocks and the trigger but adds a battle and
 * opens a way. Most ghosts get their speech from chainedLines, which numbers blocks in a row, so
 * the number of the block that follows depends on the count of lines. Switches tie the scripts
 * together: the one set by 3074 lets 3075 start, and a script's own switch can send later searches
 * to a shorter repeat.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "scripts/FourthMapSceneWords.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr int kSteleLoot = 125;
constexpr int kNoDiscussion = -1;
// The tile that stele 4's guard leaves open.
constexpr engine::Vec2 kWayOpened{42, 31};

std::string steleBackground() {
  return tipBackground("mubei");
}

// One stele: its switch, its text, its picture's frames and the lines read once it is done.
struct Stele {
  const char* key;
  const char* text;
  int firstFrame;
  int lastFrame;
  std::array<const char*, 3> closingLines;
};

// Reading a stele: the text, then whether to go on; the second answer leaves it for the next visit.
std::vector<StepBlock> steleReading(const char* text, int discussion) {
  // Takes the numbers 0 to 3, and the first answer leads to 4, so a caller has to supply its own
  // block 4.
  return {{0, [] { return KW::addEventDelay(0.1f); }},
          {1, [text] { return KW::addEventSpecialTipsBG(text, 1, 1, steleBackground()); }},
          {2, [] { return KW::addEventDelay(0.1f); }},
          {3, [discussion] {
             auto options = answers({{"script_3316_text_1", 4}, {"script_2010_text_1", -1}});
             // The value -1 goes no further than this test: it picks the call without a third
             // argument and is not handed to the select box.
             return discussion == kNoDiscussion ? KW::addEventSelectBox("script_3317_text_1", options)
                                                : KW::addEventSelectBox("script_3317_text_1", options, discussion);
           }}};
}

// Block 50 is the one readAgain builds, so a script with this trigger must include that block.
EventConditionGroups steleTrigger(const char* key) {
  return oneGroup({button(TriggerButton::Search), withFallback(switchIs(key, false), 50)});
}

// Read again once done: the closing lines behind the search button.
StepBlock readAgain(std::vector<std::string> lines) {
  return {50, [lines] { return KW::addEventSpecialTips(tipPages(lines)); }, kTipStep,
          buttonGroup(TriggerButton::Search)};
}

// The text and the choice come first, then the frames, the closing lines, the loot and last the
// switch. Because the switch is set after the loot, a run cut off earlier does not send the player
// to the repeat at 50 with the loot still due.
Script stele(int step, int id, const Stele& s) {
  std::vector<std::string> lines(s.closingLines.begin(), s.closingLines.end());
  std::vector<StepBlock> blocks = steleReading(s.text, kNoDiscussion);
  blocks.insert(blocks.end(), {{4, [] { return KW::addEventDelay(0.2f); }},
                               {5, [s] { return chainedFrames(s.firstFrame, s.lastFrame); }},
                               {6, [] { return KW::addEventDelay(1.2f); }},
                               {7, [] { return KW::addEventDelay(0.1f); }},
                               {8, [lines] { return KW::addEventSpecialTips(Cond::Chained, tipPages(lines)); }},
                               {9, [] { return KW::addEventGetItemsAndPrompt(Cond::Chained, kSteleLoot); }},
                               {10, [key = s.key] { return KW::addEventSwitch(key); }},
                               {11, [] { return KW::addEventDelay(0.1f); }, kEndsScript},
                               readAgain(lines)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, steleTrigger(s.key)), blocks);
}

// The lines of a ghost, each straight on from the one before.
std::vector<StepBlock> chainedLines(int firstBlock, std::vector<std::string> texts, const std::string& portrait) {
  // Five texts from block 2 take 2 to 6, so the next free number is 7. The lambdas copy the text
  // and the portrait, since the vector of texts is gone once this function returns.
  std::vector<StepBlock> blocks;
  for (size_t i = 0; i < texts.size(); ++i)
    blocks.push_back(
        {firstBlock + static_cast<int>(i), [text = texts[i], portrait] { return portraitLine(text, portrait, true); }});
  return blocks;
}

// A ghost who speaks and then frees his tile, which ends his script.
Script ghostOpeningHisTile(int step, int id, EventConditionGroups trigger, std::vector<StepBlock> before,
                           int openingBlock) {
  // Uses two numbers, openingBlock and the one after it. openingBlock must be the first number
  // after the last line, or the chain has a gap or a clash.
  before.insert(before.end(), {{openingBlock, [] { return chainedFrames(999, 1000); }},
                               {openingBlock + 1, [] { return chainedOwnTileState(0); }, kEndsScript}});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), before);
}

std::vector<StepBlock> withLeadIn(std::vector<StepBlock> leadIn, std::vector<StepBlock> rest) {
  leadIn.insert(leadIn.end(), rest.begin(), rest.end());
  return leadIn;
}

}  // namespace

// The run 3309 to 3313 counts both ends and gives five lines, blocks 2 to 6 after two pauses,
// hence 7 for the opening block; adding a line means raising that 7.
Script ScriptListForKW::getScriptTemplet3068(int step, int id) {
  return ghostOpeningHisTile(step, id, oneGroup({button(TriggerButton::Search)}),
                             withLeadIn({pauseBlock(0, 0.1f), pauseBlock(1, 0.1f)},
                                        chainedLines(2, textRun(3309, 3313), speakerPortrait("4_bagong_fendar"))),
                             7);
}

Script ScriptListForKW::getScriptTemplet3071(int step, int id) {
  return stele(step, id,
               {"map4_switch_ScriptTemplet3071",
                "script_3315_text_1",
                50,
                90,
                {"script_3318_text_1", "script_3319_text_1", "script_3320_text_1"}});
}

Script ScriptListForKW::getScriptTemplet3072(int step, int id) {
  return stele(step, id,
               {"map4_switch_ScriptTemplet3072",
                "script_3321_text_1",
                100,
                140,
                {"script_3322_text_1", "script_3323_text_1", "script_3324_text_1"}});
}

Script ScriptListForKW::getScriptTemplet3073(int step, int id) {
  return stele(step, id,
               {"map4_switch_ScriptTemplet3073",
                "script_3325_text_1",
                150,
                190,
                {"script_3326_text_1", "script_3327_text_1", "script_3328_text_1"}});
}

// A battle not won goes to block 30, which rests at the start, so the guard can be fought again
// after a new reading. After a win come the frames, the closing lines and the switch in 10, and 11
// and 12 then act on kWayOpened, not on the stele's own tile. Turning on kRead also lets 3075
// start.
Script ScriptListForKW::getScriptTemplet3074(int step, int id) {
  constexpr const char* kRead = "map4_switch_ScriptTemplet3074";
  constexpr int kDiscussion = 8;
  constexpr int kSteleGuard = 400;
  std::vector<StepBlock> blocks = steleReading("script_3329_text_1", kDiscussion);
  blocks.insert(blocks.end(),
                {{4, [] { return addEventSpecialTips(tipPages({"script_3497_text_1"})); }},
                 {5, [] { return addEventBattle(kSteleGuard, 6, 30, 30); }, {.rollBackStep = 0}},
                 {6, [] { return framesHere(5, 45); }},
                 pauseBlock(7, 1.2f),
                 pauseBlock(8, 0.1f),
                 {9,
                  [] {
                    return addEventSpecialTips(Cond::Chained, tipPages({"script_3331_text_1", "script_3332_text_1"}));
                  }},
                 {10, [] { return addEventSwitch(kRead); }},
                 {11, [] { return framesAt(kWayOpened, 6, 8); }},
                 {12, [] { return addEventUpdateTilesCanMove(kWayOpened, 2); }},
                 pauseBlock(13, 0.1f, kEndsScript),
                 pauseBlock(30, 0.1f, kRestsAtStart),
                 readAgain({"script_3330_text_1"})});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, steleTrigger(kRead)), blocks);
}

// The first switch has no fallback, so the talk waits until stele 3074 is done. The first talk
// then gives the loot and turns on kGiven; later talks run 20 and 21, the same two lines without
// the loot.
Script ScriptListForKW::getScriptTemplet3075(int step, int id) {
  constexpr const char* kGiven = "map4_switch_ScriptTemplet3075";
  const std::string portrait = speakerPortrait("4_bagong_gilvan");
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), switchIs("map4_switch_ScriptTemplet3074", true),
                withFallback(switchIs(kGiven, false), 20)});
  std::vector<StepBlock> blocks = chainedLines(1, {"script_3333_text_1", "script_3334_text_1"}, portrait);
  blocks.insert(blocks.end(),
                {pauseBlock(0, 0.1f),
                 {3, [] { return addEventGetItemsAndPrompt(Cond::Chained, kSteleLoot); }},
                 {4, [] { return addEventSwitch(kGiven); }},
                 pauseBlock(5, 0.2f, kRestsAtStart),
                 {20,
                  [portrait] { return portraitLine("script_3333_text_1", portrait); },
                  {},
                  buttonGroup(TriggerButton::Search)},
                 {21, [portrait] { return portraitLine("script_3334_text_1", portrait, true); }, kRestsAtStart}});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

// kTold is turned on in block 4, before the story, so a run cut off during the story goes to 10
// next time and tells it without the two opening lines. The story in 5 is chained to the block
// before it; in 10 it waits for the search button. The run 3339 to 3355 makes 17 texts.
Script ScriptListForKW::getScriptTemplet3078(int step, int id) {
  constexpr const char* kTold = "map4_switch_ScriptTemplet3078";
  const std::string portrait = speakerPortrait("4_bagong_hadrum");
  auto story = [] { return tipPages(textRun(3339, 3355)); };
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kTold, false), 10)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {pauseBlock(0, 0.1f),
                     {1, [portrait] { return portraitLine("script_3337_text_1", portrait); }},
                     {2, [portrait] { return portraitLine("script_3338_text_1", portrait); }},
                     pauseBlock(3, 0.1f),
                     {4, [] { return addEventSwitch(kTold); }},
                     {5, [story] { return addEventStory(Cond::Chained, story()); }, kRestsAtStart},
                     {10, [story] { return addEventStory(story()); }, {}, buttonGroup(TriggerButton::Search)},
                     pauseBlock(11, 0.1f, kRestsAtStart)});
}

Script ScriptListForKW::getScriptTemplet3086(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs("map4_switch_ScriptTemplet3095", false), 3)});
  // Once the mirror hall is open he opens his tile unasked and silent: block 3 is reached unchained.
  std::vector<StepBlock> blocks =
      withLeadIn({pauseBlock(0, 0.1f)},
                 chainedLines(1, {"script_3403_text_1", "script_3404_text_1"}, speakerPortrait("4_bagong_belvor")));
  // Block 3 uses framesHere in place of the chained frames of ghostOpeningHisTile, since the
  // fallback can enter there with no event before it.
  blocks.insert(blocks.end(),
                {{3, [] { return framesHere(999, 1000); }}, {4, [] { return chainedOwnTileState(0); }, kEndsScript}});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

// Six lines, 3421 to 3426, fill blocks 2 to 7, so the pause takes 8. Opening the tile in 10 does
// not end the script as it does in ghostOpeningHisTile: the switches in 11 and 12 still follow,
// and 12 ends it.
Script ScriptListForKW::getScriptTemplet3101(int step, int id) {
  std::vector<StepBlock> blocks = withLeadIn({pauseBlock(0, 0.1f), pauseBlock(1, 0.1f)},
                                             chainedLines(2, textRun(3421, 3426), speakerPortrait("4_bagong_corsen")));
  blocks.insert(blocks.end(), {pauseBlock(8, 0.2f),
                               {9, [] { return chainedFrames(999, 1000); }},
                               {10, [] { return chainedOwnTileState(0); }},
                               {11, [] { return addEventSwitch("map4_switch_bagong_67_10"); }},
                               {12, [] { return addEventRemoveSwitch("map4_switch_laoshu_open"); }, kEndsScript}});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})), blocks);
}
