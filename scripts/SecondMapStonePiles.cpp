/*
 * Builds the scripts of four stone piles from one recipe. pile() lists the step blocks and gives
 * them to buildSteps() with the step asked for; the four templates differ just in the Pile they
 * pass. A search that runs to its end turns on one more of four shared switches, so these count
 * the piles searched, whatever order the player takes.
 */
#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/SecondMapKeys.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

constexpr const auto& kCounted = kSecondMapPilesCounted;
constexpr int kFirstCountingStep = 40;
constexpr const char* kGuardFought = "map2_switch_shidui_18_81";

Events fight(int battleGroup) {
  return KW::addEventProbabilityTrigger(0, battleGroup, 100, 0, 0, 0, 0);
}

// The tests follow the order of kCounted, so the first one unmet names the next free switch: with
// two on, the third fails and its fallback is step 42, which turns it on.
StepBlock pileTest(int step) {
  return {step, [] { return KW::addEventDelay(0.01f); }, kRestsAtStart,
          [] {
            std::vector<EventCondition> conditions;
            for (int i = 0; i < 4; ++i)
              conditions.push_back(withFallback(switchIs(kCounted[i], true), kFirstCountingStep + i));
            return oneGroup(std::move(conditions));
          }};
}

// The values in which the four piles differ.
struct Pile {
  bool chainedStart;  // a chained 0.01 s start in place of 0.1 s
  bool chainedPause;  // the pause between the two animations chained
  int battleGroup;    // 0: no fight during the search
  bool guarded;       // a first search that only fights the guard
};

Script pile(int step, int id, const Pile& p) {
  std::vector<EventCondition> trigger = {button(TriggerButton::Search)};
  if (p.guarded) trigger.push_back(withFallback(switchIs(kGuardFought, true), 10));
  // Both arms name StepBlock because two lambdas have different types and the conditional operator
  // needs a common one.
  std::vector<StepBlock> blocks = {
      p.chainedStart ? StepBlock{0, [] { return KW::addEventDelay(Cond::Chained, 0.01f); }}
                     : StepBlock{0, [] { return KW::addEventDelay(0.1f); }},
      {1,
       [] {
         return KW::addEventAction(actionList({{39, "lead"}}));
       }},
      p.chainedPause ? StepBlock{2, [] { return KW::addEventDelay(Cond::Chained, 0.01f); }}
                     : StepBlock{2, [] { return KW::addEventDelay(0.01f); }},
      {3,
       [] {
         return KW::addEventAction(actionList({{10043, ""}}));
       }},
  };
  // Numbers the steps after 3 without a gap: with a fight, the fight is 4, the picture 5 and the
  // test 6; without one, the picture is 4 and the test 5.
  int next = 4;
  if (p.battleGroup != 0) blocks.push_back({next++, [g = p.battleGroup] { return fight(g); }});
  blocks.push_back(
      {next++, [] { return KW::addEventReplacImg(MyEventReplaceImg::createWithInit(20, 80)); }, {.commitState = true}});
  blocks.push_back(pileTest(next));
  // Until kGuardFought is on, the trigger's fallback leads to step 10. That search ends with the
  // switch in step 11 and isn't counted; a later one passes the trigger.
  if (p.guarded) {
    blocks.push_back({10, [] { return fight(162); }, kRestHere, buttonGroup(TriggerButton::Search)});
    blocks.push_back({11, [] { return KW::addEventSwitch(kGuardFought); }, kRestsAtStart});
  }
  for (int i = 0; i < 4; ++i)
    blocks.push_back({kFirstCountingStep + i, [name = kCounted[i]] { return KW::addEventSwitch(name); }, kEndsScript});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup(std::move(trigger))), blocks);
}

// Shared by templates 1019 and 1020, so a change here alters both piles.
constexpr Pile kFoughtOver{.chainedStart = true, .chainedPause = true, .battleGroup = 161, .guarded = false};

}  // namespace

Script ScriptListForKW::getScriptTemplet1018(int step, int id) {
  return pile(step, id, {.chainedStart = false, .chainedPause = false, .battleGroup = 0, .guarded = false});
}

Script ScriptListForKW::getScriptTemplet1019(int step, int id) {
  return pile(step, id, kFoughtOver);
}

Script ScriptListForKW::getScriptTemplet1020(int step, int id) {
  return pile(step, id, kFoughtOver);
}

Script ScriptListForKW::getScriptTemplet1021(int step, int id) {
  return pile(step, id, {.chainedStart = false, .chainedPause = true, .battleGroup = 0, .guarded = true});
}
