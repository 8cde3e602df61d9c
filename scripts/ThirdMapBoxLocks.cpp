/*
 * Builds the third map's scripts around box-and-lock boards: three doors of one path with their
 * starting point and reward, two mechanisms against pit traps, and a separate board that opens a
 * way. The path scripts work together through switches alone: the start sets kPathStarted, each
 * door sets its own path key, and the start and reward scripts test those keys. Boards rest at the
 * start, so the steps numbered after a board belong to its solution, and a number passed to the
 * board must match the first of them.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;

constexpr int kUntimed = 2;  // the box-and-lock board without a time bar, "hrd/s%d.xml"
constexpr const char* kPathStarted = "map3_switch_ScriptTemplet3019";
constexpr const char* kPathDoor1 = "map3_switch_xiandao_12_51";
constexpr const char* kPathDoor2 = "map3_switch_xiandao_12_43";
constexpr const char* kPathDoor3 = "map3_switch_xiandao_9_47";
constexpr engine::Vec2 kWayBehindBoard{60, 76};

// The switches are tested when the step is built, not when the table is written. `keys` must not
// be empty, because oneGroup takes its first condition unchecked.
std::function<EventConditionGroups()> allSet(std::vector<const char*> keys, int fallbackStep) {
  return [keys, fallbackStep] {
    std::vector<EventCondition> conditions;
    // Each condition carries the fallback, so whichever switch is still clear leads to the same
    // step.
    for (const char* key : keys) conditions.push_back(withFallback(switchIs(key, true), fallbackStep));
    return oneGroup(std::move(conditions));
  };
}

// A door of the immortal path.
struct PathDoor {
  // Set when the board is first shown, before it is solved; it only tells a first try from a later
  // one.
  const char* key;
  int board;
  // Set after the board is solved; this is the key that the other doors, the start and the reward
  // look at.
  const char* pathKey;
  // The path keys of the other two doors, which decide whether this door is the last one.
  std::array<const char*, 2> others;
  engine::Vec2 tile;
};

// A first visit runs 0 to 2: tip, key, board. Leaving the board unsolved returns the script to the
// start, where the key is now set, so the trigger falls back to 30 and the same board opens behind
// the Search button without the tip. The solved part begins at 3.
Script pathDoor(int step, int id, const PathDoor& d) {
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(d.key, false), 30)});
  // Shared by steps 2 and 30, so a first and a repeated try open the same board. The 3 has to stay
  // the number of the block that follows the solution.
  auto puzzle = [board = d.board] { return KW::addEventHRDM(board, kUntimed, 3); };
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [] { return KW::addEventSpecialTipsBG("script_3090_text_1", 1, 1, tipBackground("men")); }},
       {1, [key = d.key] { return KW::addEventSwitch(key); }},
       {2, puzzle, kRestsAtStart},
       {3,
        [] {
          return KW::addEventSpecialTips(Cond::Chained,
                                         tipPages({"script_3091_text_1", "script_3092_text_1", "script_3093_text_1"}));
        }},
       {4, [key = d.pathKey] { return KW::addEventSwitch(key); }},
       {5, [] { return KW::addEventDelay(0.01f); }, {}, allSet({d.others[0], d.others[1]}, 9)},
       {6,
        [] {
          // Reached when step 5 finds both other path keys set. Step 4 has just set this door's
          // own key, so the third door solved gets these tips, whatever the order; the first two
          // doors jump from 5 to 9.
          return KW::addEventSpecialTips(Cond::Chained,
                                         tipPages({"script_3094_text_1", "script_3095_text_1", "script_3096_text_1"}));
        }},
       {7, [] { return KW::addEventDelay(0.2f); }},
       {8,
        [] {
          // Still part of the last-door branch: it plays on the fixed tile (13, 46), while step
          // 10, which all three doors reach, plays on the door's own tile.
          return KW::addEventReplacImg(Cond::Chained,
                                       MyEventReplaceImg::createWithInit(engine::Vec2{13, 46}, 185, 365));
        }},
       {9, [] { return KW::addEventDelay(0.01f); }},
       {10, [tile = d.tile] { return framesOnTiles({tile}, 1999, 2000); }},
       {11, [] { return chainedOwnTileState(0); }},
       {12, [] { return KW::addEventDelay(0.01f); }, kEndsScript},
       {30, puzzle, kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}

// The two mechanisms that disarm the pit traps.
struct PitMechanism {
  int board;
  // The tiles whose pictures change; they are not the ones that become passable. In template 3043
  // the pictures are at x 25 and the opened tiles at x 24.
  std::vector<engine::Vec2> pictures;
  std::vector<engine::Vec2> opened;
  const char* key;
};

// There is no key for a first try here, so leaving the board unsolved brings the opening tip again
// on the next visit. `key` is set in step 5, after the opened tiles have become passable.
Script pitMechanism(int step, int id, const PitMechanism& m) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return KW::addEventSpecialTips(tipPages({"script_3279_text_1"})); }},
                     {1, [board = m.board] { return KW::addEventHRDM(board, kUntimed, 2); }, kRestsAtStart},
                     {2, [tiles = m.pictures] { return framesOnTiles(tiles, 49, 50); }},
                     {3, [tiles = m.opened] { return KW::addEventUpdateTilesCanMove(Cond::Chained, tiles, 0); }},
                     {4, [] { return KW::addEventSpecialTips(tipPages({"script_3280_text_1"})); }},
                     {5, [key = m.key] { return KW::addEventSwitch(key); }},
                     {6, [] { return KW::addEventDelay(0.1f); }, kEndsScript}});
}

}  // namespace

// The first visit gives item 2507 and sets kPathStarted, then rests at the start. Later visits
// fall back to 20, which goes on to the end when all three doors are set and otherwise falls back
// to 50, a reminder behind the Search button. The one-shot script therefore ends only after the
// third door.
Script ScriptListForKW::getScriptTemplet3019(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kPathStarted, false), 20)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventSpecialTipsBG("script_3081_text_1", 1, 1, tipBackground("xiandao")); }},
                     {1, [] { return addEventGetItemsAndPrompt(Cond::Chained, 2507); }},
                     {2, [] { return addEventSwitch(kPathStarted); }},
                     {3, [] { return addEventDelay(0.01f); }, kRestsAtStart},
                     {20, [] { return addEventDelay(0.01f); }, {}, allSet({kPathDoor1, kPathDoor3, kPathDoor2}, 50)},
                     {21, [] { return addEventDelay(0.01f); }, kEndsScript},
                     {50, [] { return addEventSpecialTips("script_3089_text_1", 1, 1); }, kRestsAtStart,
                      buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForKW::getScriptTemplet3020(int step, int id) {
  // `others` must hold the two path keys that are not this door's own: door 1 at (12, 51) lists
  // doors 3 and 2. A wrong key here would play the last-door branch at the wrong time.
  return pathDoor(step, id, {"map3_switch_hrdm_ScriptTemplet3020", 1, kPathDoor1, {kPathDoor3, kPathDoor2}, {12, 51}});
}

Script ScriptListForKW::getScriptTemplet3021(int step, int id) {
  return pathDoor(step, id, {"map3_switch_hrdm_ScriptTemplet3021", 2, kPathDoor2, {kPathDoor3, kPathDoor1}, {12, 43}});
}

Script ScriptListForKW::getScriptTemplet3022(int step, int id) {
  return pathDoor(step, id, {"map3_switch_hrdm_ScriptTemplet3022", 3, kPathDoor3, {kPathDoor1, kPathDoor2}, {9, 47}});
}

// None of the five conditions has a fallback step, so no other block stands in while a door is
// still closed. The high repeat limit lets the buff be taken again, while the row of
// map3_switch_xiandao_buff in SwitchRows.cpp counts achievement 41 the first time only.
Script ScriptListForKW::getScriptTemplet3023(int step, int id) {
  constexpr int kRewardRepeats = 9999;
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), switchIs(kPathStarted, true), switchIs(kPathDoor1, true),
                switchIs(kPathDoor3, true), switchIs(kPathDoor2, true)});
  return buildSteps(step, templetHeader(id, kRewardRepeats, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventDelay(0.01f); }},
                     {1, [] { return addEventSpecialTips(Cond::Chained, tipPages(textRun(3082, 3088))); }},
                     {2, [] { return addEventAddBuff(3002); }},
                     {3, [] { return addEventSwitch("map3_switch_xiandao_buff"); }},
                     {4, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3043(int step, int id) {
  // Board 5 changes the pictures at (25, 14) and (25, 10) and opens the neighbouring tiles (24,
  // 14) and (24, 10).
  return pitMechanism(step, id, {5, {{25, 14}, {25, 10}}, {{24, 14}, {24, 10}}, "map3_switch_27_21_sprite"});
}

Script ScriptListForKW::getScriptTemplet3044(int step, int id) {
  return pitMechanism(step, id, {6, {{22, 14}, {22, 10}}, {{23, 14}, {23, 10}}, "map3_switch_27_3_sprite"});
}

// Follows the same pattern as the path doors: kTried is set before the board opens, so a later try
// skips the four opening tips and starts at 30. The board is given 10, the step where the picture
// at kWayBehindBoard changes before step 11 makes that tile passable.
Script ScriptListForKW::getScriptTemplet3063(int step, int id) {
  constexpr const char* kTried = "map3_switch_hrdm_ScriptTemplet3063";
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), withFallback(switchIs(kTried, false), 30)});
  auto puzzle = [] { return addEventHRDM(4, kUntimed, 10); };
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, [] { return addEventSpecialTips(tipPages(textRun(3274, 3277))); }},
                     {1, [] { return addEventDelay(1.0f); }},
                     {2, [] { return addEventSwitch(kTried); }},
                     {3, puzzle, kRestsAtStart},
                     {10, [] { return framesOnTiles({kWayBehindBoard}, 999, 1000); }},
                     {11, [] { return chainedTileState(kWayBehindBoard, 0); }},
                     {12, [] { return addEventSpecialTips("script_3278_text_1", 1, 1); }, kEndsScript},
                     {30, puzzle, kRestsAtStart, buttonGroup(TriggerButton::Search)}});
}
