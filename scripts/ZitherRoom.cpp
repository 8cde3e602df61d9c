/*
 * Builds three scripts around a zither that share two switches: kPlaying marks the time between
 * the melody's start and its end, and kFinished settles the matter for all three. Script 3108
 * leads to a fight, 3109 plays the melody and gives an item, and 3110 breaks the melody off when
 * its tile is stepped on while kPlaying is set. Once kFinished is on, a search in the first two
 * leads to a tip block instead.
 */
#include <string>
#include <utility>
#include <vector>

#include "scripts/FourthMapSceneWords.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Events = ScriptListBuilders::Events;

constexpr const char* kFinished = "map4_switch_tanqin_finish";
constexpr const char* kPlaying = "map4_switch_tanqin_playing";
constexpr int kZitherGhosts = 403;
constexpr engine::Vec2 kSeat{88, 87};
constexpr engine::Vec2 kBridge{89, 87};
constexpr engine::Vec2 kLowStrings{89, 88};
constexpr engine::Vec2 kHighStrings{89, 86};

// Music numbers the melody's handler acts on.
constexpr int kMelodyBegins = 1;
// 80 and 99 lie clear of the melody's own numbers, which run from 1 to 6.
constexpr int kFigureBack = 80;
constexpr int kMelodyBroken = 99;

// Playing, or leaving the zither for the next visit.
Events playOrLeave(const char* title, const char* play) {
  // Playing names block 2, so both scripts that use this choice must keep their playing branch
  // there; -2 matches no block.
  return KW::addEventSelectBox(title, answers({{play, 2}, {"script_1087_text_1", -2}}));
}

EventConditionGroups zitherTrigger(int fallbackStep) {
  // The condition holds while kFinished is off; once it is set, a search goes to fallbackStep.
  return oneGroup({button(TriggerButton::Search), withFallback(switchIs(kFinished, false), fallbackStep)});
}

StepBlock framesOn(int block, engine::Vec2 tile, int first, int last) {
  // Captures by value, since the block outlives this call and references to the parameters would
  // dangle.
  return {block, [=] { return framesAt(tile, first, last); }};
}

StepBlock line(int block, const char* text) {
  return {block, [text] { return portraitLine(text, speakerPortrait("nvgui_touxiang")); }};
}

StepBlock music(int block, int number) {
  return {block, [number] { return KW::addEventPlayMusic(number); }};
}

// The melody: six music steps, each followed by the strings it plucks.
std::vector<StepBlock> melody() {
  struct Pluck {
    engine::Vec2 tile;
    int first;
    int last;
  };
  static constexpr Pluck kPlucks[] = {{kLowStrings, 6, 9},  {kLowStrings, 11, 14},  {kLowStrings, 16, 19},
                                      {kHighStrings, 6, 9}, {kHighStrings, 11, 14}, {kHighStrings, 16, 19}};
  std::vector<StepBlock> blocks;
  // The calling script's own blocks end at 7 and resume at 20, so the twelve blocks here must fit
  // 8 to 19. The first pair is music 1 in block 8 and the low strings, frames 6 to 9, in block 9;
  // the last is music 6 in block 18 and the high strings, frames 16 to 19, in block 19.
  int block = 8;
  for (int i = 0; i < 6; ++i) {
    blocks.push_back(music(block++, kMelodyBegins + i));
    blocks.push_back(framesOn(block++, kPlucks[i].tile, kPlucks[i].first, kPlucks[i].last));
  }
  return blocks;
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3108(int step, int id) {
  // The battle's last three arguments are block numbers: 6 leads on to setting kFinished, while 30
  // replays frames 0 to 3 and rolls back to block 0 with kFinished still off. Block 10 ends the
  // script, which keeps the later blocks out of the normal run.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, zitherTrigger(20)),
                    {pauseBlock(0, 0.2f),
                     {1, [] { return playOrLeave("script_3448_text_1", "script_3449_text_1"); }, kRestsAtStart},
                     {2, actionsOf({{50, "lead"}})},
                     {3, [] { return framesHere(6, 8); }},
                     pauseBlock(4, 2.5f),
                     {5, [] { return addEventBattle(kZitherGhosts, 6, 30, 30); }},
                     pauseBlock(6, 0.2f),
                     {7, [] { return framesHere(0, 3); }},
                     {8, [] { return addEventSwitch(kFinished); }},
                     {9, [] { return addEventSwitch("map4_switch_ScriptTemplet3108"); }},
                     pauseBlock(10, 0.2f, kEndsScript),
                     {20, [] { return addEventSpecialTips("script_3455_text_1", 1, 1); }, kRestsAtStart,
                      buttonGroup(TriggerButton::Search)},
                     {30, [] { return framesHere(0, 3); }},
                     pauseBlock(31, 0.5f, {.rollBackStep = 0, .commitState = true, .goOn = false})});
}

Script ScriptListForKW::getScriptTemplet3109(int step, int id) {
  std::vector<StepBlock> blocks = {
      pauseBlock(0, 0.1f),
      {1, [] { return playOrLeave("script_3450_text_1", "script_3451_text_1"); }, kRestsAtStart},
      pauseBlock(2, 0.1f),
      {3, [] { return addEventeventTransfer("map4", kSeat, 2); }},
      {4, actionsOf({{51, "lead"}})},
      {5, [] { return addEventSwitch(kPlaying); }},
      framesOn(6, kSeat, 6, 8),
      framesOn(7, kBridge, 6, 8)};
  std::vector<StepBlock> tune = melody();
  blocks.insert(blocks.end(), tune.begin(), tune.end());
  // kPlaying goes off in block 24 before kFinished goes on in block 25; from block 5 until then
  // the conditions of script 3110 can hold.
  blocks.insert(blocks.end(), {pauseBlock(20, 0.1f),
                               line(21, "script_3453_text_1"),
                               line(22, "script_3454_text_1"),
                               {23, [] { return addEventGetItemsAndPrompt(3510); }},
                               {24, [] { return addEventRemoveSwitch(kPlaying); }},
                               {25, [] { return addEventSwitch(kFinished); }},
                               framesOn(26, kSeat, 0, 3),
                               framesOn(27, kBridge, 0, 3),
                               music(28, kFigureBack),
                               {29,
                                [] {
                                  return addEventeventTransfer("map4", {88, 86}, 3);
                                },
                                kEndsScript},
                               {50, [] { return addEventSpecialTips("script_3501_text_1", 1, 1); }, kRestsAtStart,
                                buttonGroup(TriggerButton::Search)}});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, zitherTrigger(50)), blocks);
}

Script ScriptListForKW::getScriptTemplet3110(int step, int id, Tile /*tile*/) {
  EventConditionGroups trigger = oneGroup({steppedOn(), switchIs(kPlaying, true), switchIs(kFinished, false)});
  // kPlaying is cleared before the battle, so this trigger stays quiet until the melody is started
  // again. Block 8 takes the battle's first outcome and sets kFinished; the other two go to block
  // 20 and leave it off, so the melody can still be tried.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {music(0, kMelodyBroken),
                     framesOn(1, kSeat, 0, 3),
                     pauseBlock(2, 0.5f),
                     framesOn(3, kBridge, 0, 3),
                     framesOn(4, kLowStrings, 0, 3),
                     framesOn(5, kHighStrings, 0, 3),
                     {6, [] { return addEventRemoveSwitch(kPlaying); }},
                     {7, [] { return addEventBattle(kZitherGhosts, 8, 20, 20); }},
                     {8, [] { return addEventSwitch(kFinished); }},
                     framesOn(9, kBridge, 0, 3),
                     pauseBlock(10, 0.1f, kEndsScript),
                     pauseBlock(20, 0.1f),
                     framesOn(21, kBridge, 0, 3),
                     pauseBlock(22, 0.1f, {.rollBackStep = 0, .commitState = true, .goOn = false})});
}
