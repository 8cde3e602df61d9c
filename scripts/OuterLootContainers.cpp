/*
 * Builds the scripts of searchable containers, some of which must be broken open with a tool. The
 * container's kind picks the button and the tool check, then step 0 rolls battle, loot and trap in
 * one event, and the state is committed so that the outcome is kept. The templates differ in what
 * follows: a second search for more loot, a closing message, or a memorandum entry that several
 * containers share through one switch.
 */
#include <string>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

constexpr int kBrokenOpen = 2;
constexpr int kBreakingTool = 17;
constexpr const char* kNeedsTheTool = "script_28_text_1";
constexpr const char* kClosingMessage = "script_2116_text_1";
constexpr int kMessageGroup = 2137;  // the one extra group that closes with the message
constexpr const char* kSharedEntry = "bwl_str_139";

// A container that must be broken open is offered with the breaking button and needs the tool,
// falling back to the tool's tip without it; any other is searched.
EventConditionGroups openedBy(int kind, int withoutTheTool) {
  // carryingOne sends a player without item 17 to the step withoutTheTool, so that number must be
  // the one given to toolTip in the same template: 3 in 8030, 4 in 9027, 2 in 881 and 12 in 10053.
  if (kind == kBrokenOpen)
    return oneGroup({button(TriggerButton::Breaking), carryingOne(kBreakingTool, withoutTheTool)});
  return oneGroup({button(TriggerButton::Search)});
}

// Only the breaking trigger falls back to this step, hence its breaking button. It stands behind a
// step that ends the script, so the normal path does not run into it.
StepBlock toolTip(int step) {
  return {step, [] { return TQ::addEventSpecialTips(kNeedsTheTool, 1, 1); }, kTipStep,
          buttonGroup(TriggerButton::Breaking)};
}

struct Trigger {
  // The templates fill these seven ints by position, so the order here must match their braces; a
  // swapped pair would still compile.
  int kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance;

  TQ::Events events() const {
    return TQ::addEventProbabilityTrigger(kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance);
  }
};

// Placed on the roll itself or on the pause right after it, before the player can leave for a
// later search.
constexpr StepFlags kCommits{.commitState = true};

}  // namespace

Script ScriptListForTQ::getScriptTemplet8030(int step, int id, int kind, int battleGroup, int battleChance,
                                             int lootGroup, int lootChance, int trapBuff, int trapChance,
                                             int secondLootGroup) {
  // The first press rolls the battle and the trap; the loot waits behind a second search and
  // stays there across visits.
  const Trigger trigger{kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance};
  // The second loot is this template's last step, so taking it also ends the script. The lambda
  // for step 0 holds trigger by reference and may run only while this function does.
  constexpr StepFlags kTaken{.rollBackStep = -1, .endsScript = true, .goOn = false};
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, openedBy(kind, 3)),
      {{0, [&] { return trigger.events(); }},
       {1, [] { return addEventDelay(Cond::Chained, 0.5f); }, kCommits},
       {2, [secondLootGroup] { return addEventGetItems(secondLootGroup); }, kTaken, buttonGroup(TriggerButton::Search)},
       toolTip(3)});
}

Script ScriptListForTQ::getScriptTemplet9027(int step, int id, int kind, int battleGroup, int battleChance,
                                             int lootGroup, int lootChance, int trapBuff, int trapChance,
                                             int extraGroup) {
  const Trigger trigger{kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance};
  // Unlike 8030, the second loot in step 2 does not end the script, because step 3 still has to
  // decide on the message; the end flag sits there instead.
  constexpr StepFlags kClosed{.endsScript = true, .goOn = false};
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, openedBy(kind, 4)),
      {{0, [&] { return trigger.events(); }},
       {1, [] { return addEventDelay(Cond::Chained, 0.01f); }, kCommits},
       {2, [extraGroup] { return addEventGetItems(extraGroup); }, kRestHere, buttonGroup(TriggerButton::Search)},
       {3,
        [extraGroup] {
          // Group 2137 shows the message, and any other group passes through a 0.1 second delay,
          // so both cases close on the same step.
          return extraGroup == kMessageGroup ? addEventShowSpecialMessage(kClosingMessage) : addEventDelay(0.1f);
        },
        kClosed},
       toolTip(4)});
}

// The single-press form: the roll commits in step 0 and the message ends the script, with no
// second search.
Script ScriptListForTQ::getScriptTemplet881(int step, int id, int kind, int battleGroup, int battleChance,
                                            int lootGroup, int lootChance, int trapBuff, int trapChance) {
  const Trigger trigger{kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff, trapChance};
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, openedBy(kind, 2)),
                    {{0, [&] { return trigger.events(); }, kCommits},
                     {1, [] { return addEventShowSpecialMessage(kClosingMessage); }, kEndsScript},
                     toolTip(2)});
}

Script ScriptListForTQ::getScriptTemplet10053(int step, int id, int kind, int lootGroup, std::string switchKey) {
  // The first container of those sharing the switch records the entry; the others only give loot.
  auto withEntry = [] {
    Events events = addEventDelay(0.01f);
    events.push_back(addEventUpdateBwl(kSharedEntry, true, true));
    return events;
  };
  // Battle and trap have chance 0 and loot has 100, so step 0 always asks for the loot. If
  // switchKey is already set, step 1 falls back to 21 and ends. Otherwise step 2 sets the switch
  // and step 3 records the entry, so a later container with the same key skips both.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, openedBy(kind, 12)),
                    {{0, [&] { return addEventProbabilityTrigger(kind, 0, 0, lootGroup, 100, 0, 0); }, kCommits},
                     {1,
                      [] { return addEventDelay(0.005f); },
                      {},
                      [&] { return oneGroup({withFallback(switchIs(switchKey, false), 21)}); }},
                     {2, [&] { return addEventSwitch(switchKey); }},
                     {3, withEntry},
                     {4, [] { return addEventDelay(0.01f); }, kEndsScript},
                     toolTip(12),
                     {21, [] { return addEventDelay(0.01f); }, kEndsScript}});
}
