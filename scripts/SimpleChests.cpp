#include <utility>

#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Events = ScriptList::Events;

// The lead's animation, then (step 1) the loot or the battle, then (step 2) the chest's opening
// frames, which complete the script.
Script simpleChest(int step, int id, std::vector<MyEventAction> leadAnimation, StepBlock second,
                   StepBlock opened = {2, [] { return chainedFrames(12, 13); }, kEndsScript}) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [&] { return SL::addEventAction(leadAnimation); }}, std::move(second), std::move(opened)});
}

StepBlock chainedLoot(int lootGroup) {
  return {1, [lootGroup] { return SL::addEventGetItems(EventConditionType::Chained, lootGroup); }};
}

}  // namespace

Script ScriptList::getScriptTemplet17(int step, int id, int lootGroup) {
  return simpleChest(step, id, actionList({{13, "lead"}}), chainedLoot(lootGroup));
}

Script ScriptList::getScriptTemplet16(int step, int id, int battle) {
  return simpleChest(step, id, actionList({{13, "lead"}}),
                     {1, [battle] { return addEventBattle(Cond::Chained, battle); }});
}

Script ScriptList::getScriptTemplet18(int step, int id, int, int lootGroup) {
  // The loot waits for a second tap of the search button.
  return simpleChest(step, id, actionList({{13, "lead"}}),
                     {1, [lootGroup] { return addEventGetItems(lootGroup); }, {}, buttonGroup(TriggerButton::Search)});
}

Script ScriptList::getScriptTemplet19(int step, int id, int lootGroup) {
  return simpleChest(step, id, actionList({{14, "lead"}}), chainedLoot(lootGroup));
}

Script ScriptList::getScriptTemplet21(int step, int id, int lootGroup) {
  return simpleChest(step, id, actionList({{9, ""}, {12, "lead"}}), chainedLoot(lootGroup));
}

Script ScriptList::getScriptTemplet28(int step, int id, int lootGroup) {
  return simpleChest(step, id, actionList({{18, "lead"}}), chainedLoot(lootGroup));
}

Script ScriptList::getScriptTemplet29(int step, int id, int lootGroup) {
  // The opening frames also play when items lie on the tile, not only straight after the loot.
  StepBlock opened{2, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(6, 8, 6, 8)); },
                   kEndsScript, [] { return oneGroup({addEventConditionPropGone(false)}); }};
  return simpleChest(step, id, actionList({{19, "lead"}}), chainedLoot(lootGroup), std::move(opened));
}
