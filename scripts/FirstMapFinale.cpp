/*
 * Plays the closing scene of the first map: a prompt, a reward, a battle, the story and the way
 * home. The steps run by number up to 12, which ends the script. The battle names step 7 for all
 * three of its outcomes, so the story follows however the fight goes.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

constexpr int kAfterBattle = 7;
constexpr int kAfterReward = 3;
// Lies past the ending step, so only the rollback set on step 3 leads here. From here the run goes
// back to step 3, not 2, so reward 208 is not given twice.
constexpr int kResumed = 13;

}  // namespace

Script ScriptList::getScriptTemplet111(int step, int id) {
  // A run cut short after the reward resumes past it, behind the search button.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
      {{0, actionsOf({{13, "lead"}})},
       {1,
        [] {
          return addEventSelectBox(Cond::Chained, "script_1156_text_1", answers({{"script_1157_text_1", 2}}));
        }},
       {2, [] { return addEventGetItemsAndPrompt(Cond::Chained, 208); }},
       {kAfterReward,
        [] {
          return addEventAction(Cond::Chained, actionList({{10012, ""}}));
        },
        {.rollBackStep = kResumed}},
       {4, [] { return addEventSpeak(Cond::Chained, "script_1158_text_1", 104, "", false); }},
       {5,
        [] {
          return addEventAction(Cond::Chained, actionList({{10013, ""}}));
        }},
       {6, [] { return addEventBattle(Cond::Chained, 13, kAfterBattle, kAfterBattle, kAfterBattle); }},
       {kAfterBattle, [] { return addEventStory(Cond::Chained, tipPages(textRun(1159, 1170))); }},
       {8, [] { return chainedFrames(70, 71); }},
       {9, [] { return chainedOwnTileState(0); }},
       {10, [] { return addEventSwitch(Cond::Chained, "tujian_1"); }},
       {11, [] { return addEventDelay(Cond::Chained, 0.1f); }},
       {12, [] { return addEventGoHome(Cond::Chained); }, kEndsScript},
       {kResumed, [] { return addEventDelay(0.1f, kAfterReward); }, kRestHere, buttonGroup(TriggerButton::Search)}});
}
