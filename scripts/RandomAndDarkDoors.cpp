/*
 * Builds the scripts of two searched doors as tables of numbered steps. In the first, step 1 is
 * given a target step for each special case: using up a tool, a puzzle, a battle or a tip. The
 * puzzle and the battle rejoin the plain opening at step 2. The second door tests a dark-door
 * condition and falls back to a tip when it fails.
 */
#include "engine/base/Random.h"
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

// The first five constants are step numbers and must agree with the blocks of template 162;
// kBreakingTool is an item id.
constexpr int kOpens = 2;
constexpr int kWithTool = 10;
constexpr int kPuzzle = 20;
constexpr int kBattle = 30;
constexpr int kToolMissing = 80;
constexpr int kBreakingTool = 17;
constexpr StepFlags kTriedAgain = kRestsAtStart;

std::function<SL::Events()> doorFrames(int first, int last) {
  return [=] { return chainedFrames(first, last); };
}

}  // namespace

// The remainder at step 21 turns a draw of 0 into 1, 98 into 99 and 99 into 1 again. Steps 22 and
// 31 hand kOpens to their delays because the blocks numbered after them belong to other branches.
Script ScriptList::getScriptTemplet162(int step, int id) {
  // The puzzle's number is drawn only when its own step is built.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventSwitch("map4_switch_ScriptTemplet162"); }},
                     {1, [] { return addEventOpenRandomDoor(kWithTool, kPuzzle, kBattle, kToolMissing); }},
                     {kOpens, actionsOf({{5, ""}, {6, "lead"}})},
                     {3, [] { return chainedOwnTileState(0); }},
                     {4, doorFrames(1799, 1800), kEndsScript},
                     {kWithTool, actionsOf({{7, ""}, {8, "lead"}})},
                     {11,
                      [] {
                        // Taking the item in the same step as the tile change means that only the
                        // branch through step 10 pays for the door.
                        Events events = chainedOwnTileState(0);
                        events.push_back(addEventLoseItem(kBreakingTool, 1));
                        return events;
                      }},
                     {12, doorFrames(1799, 1800), kEndsScript},
                     {kPuzzle, [] { return addEventDelay(0.2f); }},
                     {21, [] { return addEventHRDM(engine::randomInt() % 99 + 1, 2, 22); }, kTriedAgain},
                     {22, [] { return addEventDelay(0.2f, kOpens); }},
                     {kBattle, [] { return addEventRandomBattle(31); }},
                     {31, [] { return addEventDelay(0.2f, kOpens); }},
                     {kToolMissing, [] { return addEventSpecialTips("script_28_text_1", 1, 1); }, kTriedAgain}});
}

Script ScriptList::getScriptTemplet163(int step, int id) {
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(addEventConditionDarkDoor(kOwnTile), 3)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, actionsOf({{44, "lead"}, {21, ""}})},
                     {1, [] { return chainedOwnTileState(0); }},
                     {2, doorFrames(549, 550), kEndsScript},
                     {3,
                      [] { return addEventSpecialTips("script_3515_text_1", 1, 1); },
                      {.goOn = false},
                      buttonGroup(TriggerButton::Watch)}});
}
