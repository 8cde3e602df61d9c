/*
 * Builds three fights that share one ending, in which a gate's switch, tile and frames change, and
 * a fourth script that shuts the same gate again while its switch is clear. Each fight lists its
 * own steps before and after the gate, and withGate joins them into one table. The scripts exclude
 * or enable one another through the shared keys, which appear both in their triggers and in their
 * steps.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kMonkey = "map/event/speak/event_speak_honghou.png";
constexpr const char* kMonkeyBeaten = "dabaihonghou";
constexpr const char* kGateOpen = "map1_switch_21_19kaimen";
constexpr const char* kGridSolved = "map1_9_82_grid_game_switch";
// Template 124 needs this script unfinished and template 126 needs it finished, so the two fights
// are never open at the same time.
constexpr const char* kDoorFought = "map1_script_13_85_320_complete";
constexpr engine::Vec2 kGate{21, 79};

std::function<SL::Events()> monkeySpeaks() {
  return [] { return SL::addEventSpeak(Cond::Chained, "script_1233_text_1", -1, kMonkey, false); };
}

// The lambda keeps the pointer and not the text, so the key must outlive it; string literals and
// the constants above do.
std::function<SL::Events()> chainedTip(const char* key) {
  return [key] { return SL::addEventSpecialTips(Cond::Chained, key, 1, 1); };
}

std::function<SL::Events()> chainedSwitch(const char* key) {
  return [key] { return SL::addEventSwitch(Cond::Chained, key); };
}

// The gate opens: its switch, its tile and its frames, from `step` on.
std::vector<StepBlock> gateOpens(int step) {
  return {{step, chainedSwitch(kGateOpen)},
          {step + 1, [] { return SL::addEventUpdateTilesCanMove(Cond::Chained, kGate, 0); }},
          {step + 2,
           [] { return SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kGate, 1799, 1800)); }}};
}

// The repeated ambush: script 1039 is tried every twenty moves, at most a hundred times.
SL::Events ambushes(Cond condition) {
  // The caller chooses the condition: template 141 starts with this event and passes None, while
  // template 139 reaches it after another step and passes Chained.
  return SL::addEventContinuity(condition, 20, 1039, 100, false);
}

std::function<SL::Events()> leadFalls() {
  return [] { return SL::addEventAction(Cond::Chained, actionList({{40, "lead"}})); };
}

// The gate takes three step numbers from gateStep on, so neither list may use them. With gateStep
// 8 it fills 8, 9 and 10, the first list ends at 7 and the second starts at 11.
Script withGate(int step, Script header, std::vector<StepBlock> before, int gateStep, std::vector<StepBlock> after) {
  for (StepBlock& block : gateOpens(gateStep)) before.push_back(std::move(block));
  before.insert(before.end(), after.begin(), after.end());
  return buildSteps(step, std::move(header), before);
}

}  // namespace

// The high repeat count lets the fight come back after a battle that was not won. Winning leads
// through step 5, which sets the key that the trigger needs clear, and so stops the repeats. Step
// 11 ends the script, so step 16 is entered only as a target of the battle.
Script ScriptList::getScriptTemplet124(int step, int id) {
  constexpr int kAgainAndAgain = 999;
  EventConditionGroups trigger =
      oneGroup({addEventConditionOtherEventNotFinished(kDoorFought), switchIs(kMonkeyBeaten, false)});
  return withGate(step, templetHeader(id, kAgainAndAgain, kOwnTile, std::move(trigger)),
                  {{0, [] { return addEventSpeak("script_1235_text_1", 104, "", false); }},
                   {1, [] { return addEventDelay(Cond::Chained, 0.1f); }},
                   {2, [] { return addEventBattle(Cond::Chained, 30, 3, -1, 16); }},
                   {3, monkeySpeaks()},
                   {4, chainedTip("script_1234_text_1")},
                   {5, chainedSwitch(kMonkeyBeaten)},
                   {6, [] { return addEventDelay(0.1f); }},
                   {7, chainedTip("script_3496_text_1")}},
                  8, {{11, [] { return addEventDelay(0.1f); }, kEndsScript}, {16, leadFalls(), kEndsScript}});
}

Script ScriptList::getScriptTemplet126(int step, int id) {
  // Without the finished door script, the search lands on step 16, which is only a tip; the
  // question at step 0 is not asked.
  EventConditionGroups trigger = oneGroup(
      {button(TriggerButton::Search), withFallback(finished({kDoorFought}), 16), switchIs(kMonkeyBeaten, false)});
  return withGate(step, templetHeader(id, kOneShot, {4, 92}, std::move(trigger)),
                  {{0,
                    [] {
                      // The first answer leads to step 1 and so to the battle. The second carries
                      // -1, a number that no block has.
                      return addEventSelectBox("script_2126_text_1",
                                               answers({{"script_1075_text_1", 1}, {"script_1087_text_1", -1}}));
                    },
                    {.rollBackStep = 0},
                    buttonGroup(TriggerButton::Search)},
                   {1,
                    [] {
                      return addEventAction({MyEventAction::creatWithInit(46, false, "", true),
                                             MyEventAction::creatWithInit(4, false, "lead")});
                    }},
                   {2,
                    [] { return addEventBattle(17, 3, -1, -2); },
                    {.rollBackStep = 1},
                    buttonOrStraightOn(TriggerButton::Search)},
                   {3,
                    [] {
                      return addEventAction(Cond::Chained, actionList({{10026, ""}}));
                    }},
                   {4, monkeySpeaks()},
                   {5,
                    [] {
                      return addEventAction(Cond::Chained, actionList({{10027, ""}}));
                    }},
                   {6, chainedTip("script_1234_text_1")},
                   {7, chainedTip("script_3496_text_1")}},
                  8,
                  {{11, [] { return addEventDelay(0.1f); }, kEndsScript},
                   {16,
                    [] {
                      return addEventSpecialTipsBG("script_1259_text_1", 1, 1,
                                                   "map/event/special_tips_bg/special_tips_bg_guancai.jpg");
                    },
                    kTipStep, buttonGroup(TriggerButton::Search)}});
}

Script ScriptList::getScriptTemplet139(int step, int id) {
  // Being constexpr, this can be read by the lambda of step 0 without a capture.
  constexpr const char* kFoughtOnce = "map1_9_82_grid_game_switch2";
  EventConditionGroups trigger = oneGroup({switchIs(kGridSolved, true), switchIs(kFoughtOnce, false)});
  // Step 0 sets the key before the battle at step 3, so the trigger cannot hold a second time
  // whatever the result. A win goes on at step 4; step 17 belongs to another result and runs into
  // the ambush at step 18.
  return withGate(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
                  {{0, [] { return addEventSwitch(kFoughtOnce); }},
                   {1, chainedTip("script_313_text_1")},
                   {2, [] { return addEventDelay(Cond::Chained, 0.1f); }},
                   {3, [] { return addEventBattle(Cond::Chained, 6, 4, -1, 17); }},
                   {4, monkeySpeaks()},
                   {5, chainedSwitch(kMonkeyBeaten)},
                   {6, chainedTip("script_1234_text_1")},
                   {7, chainedTip("script_3496_text_1")}},
                  8,
                  {{11, [] { return addEventDelay(Cond::Chained, 0.01f); }, kEndsScript},
                   {17, leadFalls()},
                   {18, [] { return ambushes(Cond::Chained); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet141(int step, int id) {
  // The gate's switch is set by step 8 of each fight, and from then on this trigger fails and the
  // gate stays as the fight left it.
  EventConditionGroups trigger = oneGroup({steppedOn(), switchIs(kGridSolved, true), switchIs(kGateOpen, false)});
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)),
      {{0, [] { return ambushes(Cond::None); }},
       {1, [] { return addEventDelay(Cond::Chained, 1.0f); }},
       {2, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kGate, 0, 3)); }},
       {3, [] { return addEventUpdateTilesCanMove(Cond::Chained, kGate, 3); }, kTipStep}});
}
