/*
 * Builds the scripts of searchable containers as numbered steps, where a trigger's fallback number
 * names the step to take when its condition fails. A container rolls once for a battle, loot or a
 * trap through addEventProbabilityTrigger, then ends after a short delay or goes on to a second
 * find. getScriptTemplet88 is the base: five other methods call it, so a change to its steps
 * reaches them too, while getScriptTemplet143 and getScriptTemplet136 lay out steps of their own.
 */
#include <utility>

#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

constexpr int kBrokenOpen = 2;  // the container kind that needs the breaking tool
constexpr int kBreakingTool = 17;
constexpr const char* kNeedsToolTip = "script_28_text_1";

// The search button, or for a container that must be broken open the breaking button and the
// tool, falling back to the tip step without it.
EventConditionGroups containerTrigger(int kind, int tipStep) {
  // Any kind but 2 returns here, so tipStep has no effect for it: kind 0 with tipStep 2 gives a
  // plain search trigger that never leads to the tip.
  if (kind != kBrokenOpen) return oneGroup({button(TriggerButton::Search)});
  return oneGroup({button(TriggerButton::Breaking), carryingOne(kBreakingTool, tipStep)});
}

StepBlock needsToolTip(int step) {
  return {step, [] { return ScriptList::addEventSpecialTips(kNeedsToolTip, 1, 1); }, kTipStep,
          buttonGroup(TriggerButton::Breaking)};
}

}  // namespace

Script ScriptList::getScriptTemplet88(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                      int lootChance, int trapBuff, int trapChance) {
  auto roll = [&] {
    return addEventProbabilityTrigger(kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance);
  };
  // The 2 given to containerTrigger and to needsToolTip must stay the same number. With kind 2 and
  // no item 17 the run goes to step 2; for other kinds nothing leads there.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, containerTrigger(kind, 2)),
      {{0, roll, {.commitState = true}}, {1, [] { return addEventDelay(0.01f); }, kEndsScript}, needsToolTip(2)});
}

Script ScriptList::getScriptTemplet115(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                       int lootChance, int trapBuff, int trapChance) {
  return getScriptTemplet88(step, id, kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance);
}

Script ScriptList::getScriptTemplet116(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                       int lootChance, int trapBuff, int trapChance) {
  return getScriptTemplet88(step, id, kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance);
}

Script ScriptList::getScriptTemplet117(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                       int lootChance, int trapBuff, int trapChance) {
  return getScriptTemplet88(step, id, kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance);
}

Script ScriptList::getScriptTemplet118(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                       int lootChance, int trapBuff, int trapChance) {
  return getScriptTemplet88(step, id, kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance);
}

Script ScriptList::getScriptTemplet133(int step, int id) {
  // Step 0 is the container's own, which always gives loot group 60.
  Script container = getScriptTemplet88(step == 0 ? 0 : -1, id, 0, 0, 0, 60, 100, 100, 0);
  // The container is built for step 0 only. Its own steps 1 and 2 would clash with the switch and
  // the delay here, so other steps pass it -1, which none of its blocks has, and block 0 adds no
  // events.
  return buildSteps(step, std::move(container),
                    {{0, {}},
                     {1, [] { return addEventSwitch("map1_switch_guyin_13_23"); }},
                     {2, [] { return addEventDelay(0.01f); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet143(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                       int lootChance, int trapBuff, int trapChance) {
  auto roll = [&] {
    return addEventProbabilityTrigger(kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance);
  };
  // The trigger is built for kind 0, so the search button is enough for every kind and no tip step
  // is needed; the real kind still goes into the roll.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, containerTrigger(0, -1)),
                    {{0, roll}, {1, [] { return addEventDelay(Cond::Chained, 0.1f); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet136(int step, int id, int kind, int battleGroup, int battleChance, int lootGroup,
                                       int lootChance, int trapBuff, int trapChance, int secondLootGroup) {
  auto roll = [&] {
    return addEventProbabilityTrigger(kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance);
  };
  // The second loot group waits behind its own search button in step 2, after step 1 has committed
  // the state. The tip therefore sits at 3, in the trigger and in the block alike.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, containerTrigger(kind, 3)),
                    {{0, roll},
                     {1, [] { return addEventDelay(Cond::Chained, 0.01f); }, {.commitState = true}},
                     {2,
                      [&] { return addEventGetItems(secondLootGroup); },
                      {.rollBackStep = -1, .endsScript = true, .goOn = false},
                      buttonGroup(TriggerButton::Search)},
                     needsToolTip(3)});
}
