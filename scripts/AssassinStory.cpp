/*
 * Plays out a story at a table and a main coffin: an item is taken from the one and laid into the
 * other. The scripts don't call each other; they meet through named switches and the item the
 * player carries. Searching the main coffin (9014) sets the switch that makes the table (9012)
 * usable, and laying the item in sets the one that leaves both with just a tip. The guarded coffin
 * (9013) stands apart, with a switch of its own.
 */
#include <string>
#include <vector>

#include "common/SharedKeys.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

constexpr int kStoryItem = 280;
constexpr const char* kGuardedCoffinDone = "map3_switch_71_8_vorhal";
constexpr const char* kStoryBegun = "map3_switch_87_19_teskar1";
// Set at step 1 of 9014, before the player answers whether to open the lid, so it marks the first
// search and not an open coffin.
constexpr const char* kCoffinOpened = "map3_switch_87_19_teskar2";
constexpr const char* kStoryFinished = "map3_switch_87_19_teskar";
constexpr const char* kTakenFromTable = shared_keys::kMap3SwitchTou;
constexpr const char* kClosedCoffinTip = "script_5073_text_1";
constexpr const char* kOpenChoice = "script_5074_text_1";
constexpr const char* kOpen = "script_1075_text_1";
constexpr const char* kLeaveShut = "script_1087_text_1";
constexpr const char* kLeave = "script_2010_text_1";
constexpr const char* kTableTip = "script_5070_text_1";
constexpr int kCoffinLid = 41;
constexpr float kMoment = 0.01f;

std::string coffinPicture() {
  return tipBackground("guancai");
}

std::string tablePicture() {
  return tipBackground("shizhuo");
}

TQ::Events coffinTip(const char* key) {
  return TQ::addEventSpecialTipsBG(key, 1, 1, coffinPicture());
}

TQ::Events chainedTips(const std::vector<std::string>& keys) {
  return TQ::addEventSpecialTips(Cond::Chained, tipPages(keys));
}

// The choice to lay the item into the main coffin, or to leave it.
TQ::Events layInChoice() {
  // The answers are fixed step numbers, so the script using this needs its ending at 8 and its way
  // out at 13.
  return TQ::addEventSelectBox(Cond::Chained, "script_5082_text_1", answers({{"script_5083_text_1", 8}, {kLeave, 13}}));
}

TQ::Events moment() {
  return TQ::addEventDelay(kMoment);
}

std::function<EventConditionGroups()> carryingTheItem(int fallbackStep) {
  // Captured by value because the returned function outlives this call. Given 12, a player without
  // the item is sent to step 12.
  return [fallbackStep] { return oneGroup({carryingOne(kStoryItem, fallbackStep)}); };
}

constexpr StepFlags kStop{.goOn = false};

}  // namespace

// Carrying the item picks the branch. With it, steps 2 to 5 offer to put it back, clear the
// table's switch and take one away. Without it, step 1 falls back to 12, and 13 to 15 set the
// switch and give group 2534.
Script ScriptListForTQ::getScriptTemplet9012(int step, int id) {
  // Before the story begins (20) and after it ends (30) the table shows the same tip and goes no
  // further, so one block serves both numbers.
  const StepBlock tableTip{20, [] { return TQ::addEventSpecialTipsBG(kTableTip, 1, 1, tablePicture()); }, kStop,
                           buttonGroup(TriggerButton::Search)};
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(kStoryBegun, true), 20),
                              withFallback(switchIs(kStoryFinished, false), 30)})),
      {{0, [] { return TQ::addEventSpecialTipsBG(kTableTip, 1, 1, tablePicture()); }},
       {1, moment, {}, carryingTheItem(12)},
       {2,
        [] {
          return TQ::addEventSelectBox(Cond::Chained, "script_5147_text_1",
                                       answers({{"script_5081_text_1", 3}, {kLeave, 16}}));
        }},
       {3, [] { return chainedFrames(0, 3); }},
       {4, [] { return TQ::addEventRemoveSwitch(kTakenFromTable); }},
       {5, [] { return takingOne(moment(), kStoryItem); }, kRestsAtStart},
       {12,
        [] {
          return TQ::addEventSelectBox(Cond::Chained, "script_5146_text_1",
                                       answers({{"script_5080_text_1", 13}, {kLeave, 16}}));
        }},
       {13, [] { return chainedFrames(6, 8); }},
       {14, [] { return TQ::addEventSwitch(kTakenFromTable); }},
       {15, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, 2534); }},
       {16, moment, kStop},
       tableTip,
       {30, tableTip.events, kStop, tableTip.groups}});
}

Script ScriptListForTQ::getScriptTemplet9013(int step, int id) {
  // The coffin's switch is set last, at step 8, after the fight and the loot. Refusing at step 1
  // or losing the battle therefore leaves it clear, and the next search meets the closed coffin
  // again.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, {71, 8},
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(kGuardedCoffinDone, false), 20)})),
      {{0, [] { return coffinTip(kClosedCoffinTip); }},
       {1,
        [] {
          return TQ::addEventSelectBox(Cond::Chained, kOpenChoice, answers({{kOpen, 2}, {kLeaveShut, -1}}));
        }},
       {2, [] { return coffinOpening(kCoffinLid); }},
       {3, [] { return chainedTips({"script_5075_text_1"}); }},
       {4, [] { return TQ::addEventBattle(Cond::Chained, 373, 5, -2, 14); }},
       {5, [] { return TQ::addEventGetItemsAndPrompt(Cond::Chained, 2511); }},
       {6,
        [] {
          return TQ::addEventSpeak(Cond::Chained, "script_5077_text_1", -1, "map/event/speak/vorhal_touxiang.jpg",
                                   false);
        }},
       {7, [] { return chainedTips({"script_5076_text_1"}); }},
       {8, [] { return TQ::addEventSwitch(kGuardedCoffinDone); }, kRestsAtStart},
       {14, [] { return TQ::addEventDelay(0.5f); }, kStop},
       {20, [] { return coffinTip(kClosedCoffinTip); }, kStop, buttonGroup(TriggerButton::Search)}});
}

Script ScriptListForTQ::getScriptTemplet9014(int step, int id) {
  // Static, so the captureless lambdas of steps 5 and 33 can share the one list.
  static const std::vector<std::string> kOpenedTips = textPagesOf(5079, 1, 6);
  // Steps 0 and 1 set their switches before the choice, so even a player who leaves the lid shut
  // makes the table usable, and the next search starts at 22, without the opening. There 23 looks
  // for the item: without it 33 repeats the tips, with it 24 offers to lay it in, and a yes joins
  // the first run's ending at step 8.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(kStoryFinished, false), 20),
                              withFallback(switchIs(kCoffinOpened, false), 22)})),
      {{0, [] { return TQ::addEventSwitch(kStoryBegun); }},
       {1, [] { return TQ::addEventSwitch(kCoffinOpened); }},
       {2, [] { return coffinTip("script_5078_text_1"); }},
       {3,
        [] {
          return TQ::addEventSelectBox(Cond::Chained, kOpenChoice, answers({{kOpen, 4}, {kLeaveShut, 13}}));
        }},
       {4, [] { return coffinOpening(kCoffinLid); }},
       {5, [] { return chainedTips(kOpenedTips); }},
       {6, moment, {}, carryingTheItem(13)},
       {7, layInChoice},
       {8, [] { return TQ::addEventSwitch(kStoryFinished); }},
       {9, [] { return takingOne(moment(), kStoryItem); }},
       {10, [] { return chainedTips(textPagesOf(5084, 1, 4)); }},
       {11,
        [] {
          return TQ::addEventSpeak(Cond::Chained,
                                   linesWithPortrait(textRun(5085, 5091), "map/event/speak/teskor_touxiang.jpg"));
        }},
       {12, [] { return chainedTips(textPagesOf(5092, 1, 3)); }, kRestsAtStart},
       {13, moment, kRestsAtStart},
       {20, [] { return coffinTip(kClosedCoffinTip); }, kStop, buttonGroup(TriggerButton::Search)},
       {22, moment, {}, buttonGroup(TriggerButton::Search)},
       {23, moment, {}, carryingTheItem(33)},
       {24, layInChoice},
       {33, [] { return chainedTips(kOpenedTips); }, kStop}});
}
