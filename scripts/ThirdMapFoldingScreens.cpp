/*
 * Builds the folding screens of the third map, each of which takes an item, sets a sliding-board
 * puzzle and opens a tile once it is solved. One builder holds the whole course, and the methods
 * pass it only the values that differ. A switch per screen records that the item has been handed
 * over, which lets a later search go straight to the puzzle.
 */
#include <string>
#include <vector>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;

constexpr int kPicturePuzzle = 0;  // the plain picture board, "hrd/h%d.xml"
// The puzzle event jumps here when solved, so this has to stay the number of the first opening
// block in foldingScreen.
constexpr int kSolvedStep = 10;
constexpr int kScreenItem = 263;

// The values in which the folding screens differ.
struct FoldingScreen {
  // Switch set between the payment and the puzzle. It must be unique to the screen, or paying at
  // one would unlock the puzzle of another.
  const char* key;
  const char* firstTip;
  int item;
  const char* title;
  const char* option;
  int board;
  // The tile that gets new frames and is opened, given by its coordinates and not taken from the
  // trigger's own tile.
  engine::Vec2 tile;
  std::vector<std::string> closingTips;
  const char* noItemTip;
};

// The order of blocks 7, 8 and 9 matters: the item is taken, the key is set, and only then does
// the puzzle start. A player who leaves it unsolved finds the key set, and the next search goes to
// block 30 and the puzzle; without the key, block 1 would ask again for an item already gone. Both
// puzzle blocks lead to 10 when solved. The lambdas hold copies because callers pass a temporary
// f.
Script foldingScreen(int step, int id, const FoldingScreen& f) {
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(f.key, false), 30)});
  auto puzzle = [board = f.board] { return KW::addEventHRD(board, kPicturePuzzle, kSolvedStep); };
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [tip = f.firstTip] { return KW::addEventSpecialTipsBG(tip, 1, 1, tipBackground("pingfeng")); }},
       {1, [] { return KW::addEventDelay(0.01f); }, {}, [item = f.item] { return oneGroup({carryingOne(item, 20)}); }},
       {2,
        [f] {
          return KW::addEventSelectBox(f.title, answers({{f.option, 3}}), -1);
        },
        kRestsAtStart},
       {3, [] { return KW::addEventDelay(0.5f); }},
       {4, actionsOf({{10019, "lead"}})},
       {5, [] { return KW::addEventDelay(0.5f); }},
       {6,
        [] {
          return KW::addEventSpecialTips(tipPages({"script_3011_text_1", "script_3303_text_1"}));
        }},
       {7, [item = f.item] { return takingOne(KW::addEventDelay(0.1f), item); }},
       {8, [key = f.key] { return KW::addEventSwitch(key); }},
       {9, puzzle, kRestsAtStart},
       {10, [] { return KW::addEventDelay(0.2f); }},
       {11, [tile = f.tile] { return framesOnTiles({tile}, 999, 1000); }},
       {12, [tile = f.tile] { return chainedTileState(tile, 0); }},
       {13, [tips = f.closingTips] { return KW::addEventSpecialTips(tipPages(tips)); }, kEndsScript},
       {20, [tip = f.noItemTip] { return KW::addEventSpecialTips(tip, 1, 1); }, kRestsAtStart},
       {30, puzzle, kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}

// A screen with the common item, choice and tips; the closing tips hold its own in the middle.
FoldingScreen plainScreen(const char* key, const char* firstTip, int board, engine::Vec2 tile, const char* ownTip) {
  // The values follow the field order of FoldingScreen. Several neighbours are plain text
  // pointers, so swapping two would still compile and show the wrong text.
  return {key,
          firstTip,
          kScreenItem,
          "script_3009_text_1",
          "script_3010_text_1",
          board,
          tile,
          {"script_3300_text_1", ownTip, "script_3301_text_1"},
          "script_3008_text_1"};
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3004(int step, int id) {
  return foldingScreen(
      step, id,
      plainScreen("map3_switch_hrd_ScriptTemplet3004", "script_3007_text_1", 4, {108, 13}, "script_3030_text_1"));
}

Script ScriptListForKW::getScriptTemplet3006(int step, int id) {
  return foldingScreen(
      step, id,
      plainScreen("map3_switch_hrd_ScriptTemplet3006", "script_3007_text_1", 2, {94, 75}, "script_3031_text_1"));
}

Script ScriptListForKW::getScriptTemplet3013(int step, int id) {
  return foldingScreen(
      step, id,
      plainScreen("map3_switch_hrd_ScriptTemplet3013", "script_3064_text_1", 3, {38, 47}, "script_3065_text_1"));
}

// Spelled out in full because it wants item 264, has its own choice texts and closes with four
// pages where plainScreen gives three.
Script ScriptListForKW::getScriptTemplet3025(int step, int id) {
  return foldingScreen(step, id,
                       {"map3_switch_hrd_ScriptTemplet3025",
                        "script_3064_text_1",
                        264,
                        "script_3100_text_1",
                        "script_3101_text_1",
                        5,
                        {36, 12},
                        {"script_3300_text_1", "script_3102_text_1", "script_3301_text_1", "script_3302_text_1"},
                        "script_3099_text_1"});
}

Script ScriptListForKW::getScriptTemplet3027(int step, int id) {
  return foldingScreen(
      step, id,
      plainScreen("map3_switch_hrd_ScriptTemplet3027", "script_3064_text_1", 1, {129, 64}, "script_3298_text_1"));
}
