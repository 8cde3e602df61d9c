/*
 * Builds the scripts of floor plates and of the gates and doors near them. A plate changes its
 * picture, shows its tips and sets a gate switch; the gate's scripts read that switch to choose
 * between a hint and opening. A separate door needs a key instead and uses it up. Opening sets the
 * tile's state to 0, and the gate scripts ask for state 3, so they fall silent while the gate
 * stands open.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kGateOpen = "map1_switch_21_19kaimen";
constexpr const char* kDoorPicture = "map/event/special_tips_bg/special_tips_bg_men.jpg";
constexpr const char* kLockedDoorSeen = "map1_switch_bwl_21_27";
constexpr int kShut = 3;
constexpr int kKey = 66;
constexpr int kNoKey = 14;

// Only the type and the direction are filled in; other members keep what creat() gives them.
EventCondition facing(int direction) {
  EventCondition condition = EventCondition::creat();
  condition.conditionType = Cond::Facing;
  condition.direction = direction;
  return condition;
}

// The switch is set after the tips, so the gate does not count as released until the plate's steps
// have run through.
Script plate(int step, int id, std::function<SL::Events()> tips, const char* gateSwitch) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return SL::addEventReplacImg(MyEventReplaceImg::createWithInit(7, 8)); }},
                     {1, std::move(tips)},
                     {2, [gateSwitch] { return SL::addEventSwitch(Cond::Chained, gateSwitch); }, kEndsScript}});
}

// The condition is a parameter because templet 129 opens with this action, while templet 132 must
// chain it to the answer before it. It is captured by value since the lambda outlives the call.
std::function<SL::Events()> doorOpening(Cond condition) {
  return [condition] { return SL::addEventAction(condition, actionList({{5, ""}, {6, "lead"}})); };
}

}  // namespace

Script ScriptList::getScriptTemplet125(int step, int id) {
  return plate(
      step, id,
      [] {
        return addEventSpecialTips(tipPages({{"script_1236_text_1"}, {"script_1237_text_1"}, {"script_1238_text_1"}}));
      },
      "map1_switch_13_85kaimen");
}

Script ScriptList::getScriptTemplet128(int step, int id) {
  return plate(
      step, id, [] { return addEventSpecialTips(Cond::Chained, tipPages({{"script_1236_text_1"}})); }, kGateOpen);
}

Script ScriptList::getScriptTemplet127(int step, int id) {
  // This local constant takes precedence here over one of the same name from a header.
  constexpr int kAgainAndAgain = 999;
  // The hint needs all five conditions at once: it appears only at a shut gate, approached in
  // direction 4, before the plate of templet 128 has set kGateOpen. No condition has a fallback,
  // so otherwise nothing is shown.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Search), switchIs("map1_9_82_grid_game_switch", true),
                                           switchIs(kGateOpen, false), addEventConditionCanMove(kShut), facing(4)});
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                    {{0,
                      [] {
                        return addEventSpecialTips(tipPages({{"script_1261_text_1"}, {"script_1262_text_1"}}));
                      },
                      kEndsScript}});
}

Script ScriptList::getScriptTemplet129(int step, int id) {
  // Opened from its far side it needs no switch; it never completes, so a gate shut again is
  // offered again.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), switchIs(kGateOpen, true), addEventConditionCanMove(kShut)});
  // Starts a second group, an alternative to the first. The two lines below add to it through
  // back(), so they must follow this push; before it they would narrow the first group instead.
  trigger.push_back(addEventConditionInVector(button(TriggerButton::Search)));
  trigger.back().push_back(addEventConditionCanMove(kShut));
  trigger.back().push_back(facing(2));
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                    {{0, doorOpening(Cond::None)},
                     {1, [] { return chainedOwnTileState(0); }},
                     {2, [] { return chainedFrames(1799, 1800); }, kRestsAtStart}});
}

Script ScriptList::getScriptTemplet132(int step, int id) {
  // Without item 66 the run goes to block 14 for the locked door's tip. Block 15 then tests
  // kLockedDoorSeen and on the first visit falls back to 10, which sets it.
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search), carryingOne(kKey, kNoKey)})),
      {{0,
        [] {
          return addEventSelectBox("script_1266_text_1", answers({{"script_1172_text_1", 1}}), -1);
        }},
       {1, doorOpening(Cond::Chained)},
       {2, [] { return chainedFrames(1799, 1800); }},
       {3,
        [] {
          // The key is removed in the step that opens the tile, so a player who declines in step 0
          // keeps it.
          Events events = chainedOwnTileState(0);
          events.push_back(addEventLoseItem(kKey, 1));
          return events;
        }},
       {4, [] { return addEventDelay(0.1f); }, kEndsScript},
       {10, [] { return addEventSwitch(kLockedDoorSeen); }},
       {11, [] { return addEventDelay(0.1f); }, kRestsAtStart},
       {kNoKey,
        [] { return addEventSpecialTipsBG("script_1266_text_1", 1, 1, kDoorPicture); },
        {},
        buttonGroup(TriggerButton::Search)},
       {15,
        [] { return addEventDelay(0.01f); },
        {.rollBackStep = 6},
        [] { return oneGroup({withFallback(switchIs(kLockedDoorSeen, true), 10)}); }},
       {16, [] { return addEventDelay(0.1f); }, kRestsAtStart}});
}
