/*
 * A search gives a first loot, then asks a question whose one answer starts a battle. Winning
 * brings a second reward, changes a map tile and ends the script. The other battle outcomes set a
 * switch that makes later searches begin at the question.
 */
#include "scripts/FirstMapStoryKeys.h"
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;
using FirstMapStoryKeys::kCacheGuardStays;

// Reached both straight from step 2 and through the trigger's fallback, hence the condition that
// accepts the button or a straight run.
constexpr int kChoice = 3;
constexpr int kGuardStays = 9;

}  // namespace

Script ScriptList::getScriptTemplet96(int step, int id) {
  // Once the switch is set, the search falls to step 3, so the loot of step 1 is not given again.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kCacheGuardStays, false), kChoice)});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, actionsOf({{13, "lead"}})},
       {1, [] { return addEventGetItems(Cond::Chained, 2); }},
       {2, [] { return addEventDelay(Cond::Chained, 0.1f); }},
       {kChoice,
        [] {
          return addEventSelectBox("script_1265_text_1",
                                   answers({{"script_1098_text_1", 4}, {"script_1099_text_1", -1}}), 4);
        },
        {.rollBackStep = kChoice},
        buttonOrStraightOn(TriggerButton::Search)},
       {4, [] { return addEventBattle(Cond::Chained, 18, 5, kGuardStays, kGuardStays); }},
       {5, [] { return addEventGetItemsAndPrompt(Cond::Chained, 233); }},
       {6, [] { return addEventSpecialTips(Cond::Chained, "script_1100_text_1", 1, 1); }},
       {7,
        [] {
          return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(Tile{47, 51}, 10, 13));
        }},
       {8, [] { return chainedOwnTileState(0); }, kEndsScript},
       {kGuardStays, [] { return addEventSwitch(kCacheGuardStays); }, kTipStep}});
}
