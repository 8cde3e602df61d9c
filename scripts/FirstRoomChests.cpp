/*
 * Builds the scripts of the first room's chests, which are opened by hand or broken with a tool
 * and then give a battle, loot or left-over items. Small makers produce the single events, and the
 * templets string them into numbered steps. Where a chest has two ways in, the trigger tests for
 * the companion, and each way has its own run of steps with its own ending. Left-over steps are
 * resting points where a chest waits for another button press.
 */
#include <utility>

#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Events = ScriptList::Events;

constexpr int kCompanion = 2;  // opens these chests by hand
// The same item is tested for in the triggers and used up by breakOpen, so both must keep using
// this constant.
constexpr int kBreakingTool = 17;
// Takes the place of kOneShot in templet 0, the kicked chest, whose last step also ends the
// script.
constexpr int kOverAndOver = 9999;

Events closingDelay() {
  return SL::addEventDelay(EventConditionType::Chained, 0.01f);
}

Events leftOvers() {
  return SL::addEventGetItems(kLeftOverItems);
}

// The chest opens under the lead's hands; the second flag marks the chest's own animation.
std::function<Events()> openByHand(const std::string& sprite, bool chestFlag) {
  // The maker keeps a reference to sprite, so it may run only while the caller's string is alive.
  // The templets pass their own parameter and call buildSteps before returning.
  return [&sprite, chestFlag] {
    return SL::addEventAction(
        {MyEventAction::creatWithInit(1, false, sprite, chestFlag), MyEventAction::creatWithInit(4, false, "lead")});
  };
}

std::function<Events()> breakOpen(const std::string& sprite) {
  return actionsUsingUp({{15, sprite.c_str()}, {3, "lead"}}, kBreakingTool);
}

std::function<Events()> chainedBattle(int battleGroup) {
  return [battleGroup] { return SL::addEventBattle(EventConditionType::Chained, battleGroup); };
}

std::function<Events()> chainedLoot(int lootGroup) {
  return [lootGroup] { return SL::addEventGetItems(EventConditionType::Chained, lootGroup); };
}

// The chests that open with a search: the first part, then left-over items behind the search
// button (where the chest rests until they are taken), or for a chest without that step its loot
// group at once.
Script searchedChest(int step, int id, engine::Vec2 tile, const std::string& sprite, std::function<Events()> second,
                     StepBlock third) {
  // The third block must carry number 3, since it is placed between the fixed steps 2 and 4. Both
  // kinds of caller number it so.
  return buildSteps(step, templetHeader(id, kOneShot, tile, oneGroup({button(TriggerButton::Search)})),
                    {{0, openByHand(sprite, true)},
                     {1, std::move(second)},
                     {2, closingDelay},
                     std::move(third),
                     {4, closingDelay, kEndsScript}});
}

// The chest rests at this step until its left-overs are taken, so a party that walks away finds
// them again on its return rather than the chest's first part.
StepBlock leftOversBehindSearch(int step) {
  return {step, leftOvers, kRestHere, buttonGroup(TriggerButton::Search)};
}

EventConditionGroups companionTrigger(int breakStep) {
  // A search with the companion in the party goes on at step 0; without the companion the run goes
  // to breakStep, the first step of the tool way.
  return oneGroup({button(TriggerButton::Search), withFallback(SL::addEventConditionPerson(kCompanion), breakStep)});
}

std::function<EventConditionGroups()> breakingGroup(int promptStep) {
  // The tool way waits for its own button, not for the search that led to it. Without the tool the
  // run goes to promptStep and nothing is used up.
  return [promptStep] { return oneGroup({button(TriggerButton::Breaking), carryingOne(kBreakingTool, promptStep)}); };
}

}  // namespace

Script ScriptList::getScriptTemplet0(int step, int id, Tile tile) {
  return buildSteps(step, templetHeader(id, kOverAndOver, tile, oneGroup({button(TriggerButton::Kick), finished({})})),
                    {{0, leftOvers}, {1, closingDelay, kEndsScript}});
}

// The fight comes straight after the opening, and the left-overs are the only items this script
// hands out itself.
Script ScriptList::getScriptTemplet1(int step, int id, Tile tile, std::string sprite, int battleGroup) {
  return searchedChest(step, id, tile, sprite, chainedBattle(battleGroup), leftOversBehindSearch(3));
}

Script ScriptList::getScriptTemplet4(int step, int id, Tile tile, std::string sprite, int lootGroup) {
  return searchedChest(step, id, tile, sprite, chainedLoot(lootGroup), leftOversBehindSearch(3));
}

Script ScriptList::getScriptTemplet5(int step, int id, Tile tile, std::string sprite, int battleGroup, int lootGroup) {
  // This step has neither a button nor a resting flag, so the loot follows the battle after the
  // closing delay alone.
  return searchedChest(step, id, tile, sprite, chainedBattle(battleGroup),
                       {3, [lootGroup] { return addEventGetItems(lootGroup); }});
}

Script ScriptList::getScriptTemplet6(int step, int id, Tile tile, std::string sprite, int battleGroup, int lootGroup,
                                     std::string prompt) {
  auto loot = [lootGroup] { return addEventGetItems(lootGroup); };
  auto search = buttonGroup(TriggerButton::Search);
  // Steps 0 to 5 are the way by hand, 6 to 11 the way with the tool, and 12 is the prompt when the
  // tool is missing. Both ways fight the same group and give the same loot. Step 6 rolls back to
  // 0, so a later visit tests for the companion again instead of staying on the tool way.
  // Renumbering means changing the 6 and the 12 passed to the trigger helpers too.
  return buildSteps(step, templetHeader(id, kOneShot, tile, companionTrigger(6)),
                    {{0, openByHand(sprite, true)},
                     {1, chainedBattle(battleGroup)},
                     {2, loot, {}, search},
                     {3, closingDelay},
                     {4, leftOvers, kRestHere, search},
                     {5, closingDelay, kEndsScript},
                     {6, breakOpen(sprite), {.rollBackStep = 0}, breakingGroup(12)},
                     {7, chainedBattle(battleGroup)},
                     {8, loot, {}, search},
                     {9, closingDelay},
                     {10, leftOvers, kRestHere, buttonGroup(TriggerButton::Watch)},
                     {11, closingDelay, kEndsScript},
                     {12, [&] { return promptOf(prompt); }, kTipStep, buttonGroup(TriggerButton::Breaking)}});
}

Script ScriptList::getScriptTemplet7(int step, int id, Tile tile, std::string sprite, int battleGroup,
                                     std::string prompt) {
  auto search = buttonGroup(TriggerButton::Search);
  // The layout of templet 6 without the loot step, so each way is one step shorter: by hand 0 to
  // 4, with the tool 5 to 9, the prompt at 10. The 5 and the 10 given to the trigger helpers must
  // match those blocks.
  return buildSteps(step, templetHeader(id, kOneShot, tile, companionTrigger(5)),
                    {{0, openByHand(sprite, false)},
                     {1, chainedBattle(battleGroup)},
                     {2, closingDelay},
                     {3, leftOvers, kRestHere, search},
                     {4, closingDelay, kEndsScript},
                     {5, breakOpen(sprite), {.rollBackStep = 0}, breakingGroup(10)},
                     {6, chainedBattle(battleGroup)},
                     {7, closingDelay},
                     {8, leftOvers, kRestHere, search},
                     {9, closingDelay, kEndsScript},
                     {10, [&] { return promptOf(prompt); }, kTipStep, buttonGroup(TriggerButton::Watch)}});
}

// No companion is tested for here: the tool is the only way in, and the trigger itself sends a
// party without it to the prompt at step 5.
Script ScriptList::getScriptTemplet8(int step, int id, Tile tile, std::string sprite, int lootGroup,
                                     std::string prompt) {
  // Never completes: after the loot it rests at the left-over step for every later visit.
  return buildSteps(
      step, templetHeader(id, kOneShot, tile, oneGroup({button(TriggerButton::Search), carryingOne(kBreakingTool, 5)})),
      {{0, breakOpen(sprite)},
       {1, chainedLoot(lootGroup)},
       {2, closingDelay},
       {3, leftOvers, kRestHere, buttonGroup(TriggerButton::Search)},
       {4, closingDelay, {.rollBackStep = 3, .goOn = false}},
       {5, [&] { return promptOf(prompt); }, kTipStep, buttonGroup(TriggerButton::Watch)}});
}
