#pragma once

#include <set>
#include <vector>

#include "model/MyEvent.h"
#include "model/Script.h"

// Every target a step can hand the interpreter: the next step after one that goes on, fall-back
// steps, battle results, choices, delay jumps and the steps the random and crowbar events pick, puzzles solved,
// the blood-drop choice and the card game's lost and won rounds.
inline std::set<int> targetsOf(int step, const std::vector<MyEvent>& events) {
  std::set<int> targets;
  auto jump = [&](int target) {
    if (target >= 0) targets.insert(target);
  };
  const MyEvent& first = events.front();
  // A delay with a step of its own goes on there instead, a choice where its answer leads, a battle
  // where its outcome leads unless an outcome goes on with the next step, the card game where its round
  // ended.
  const MyEventBattle& fight = first.battle;
  bool jumpsElsewhere =
      (first.eventType == EventType::Delay && first.delayStep > 0) || first.eventType == EventType::SelectBox ||
      first.eventType == EventType::PAI ||
      (first.eventType == EventType::Battle && fight.winStep != -1 && fight.loseStep != -1 && fight.escapeStep != -1);
  if (first.goOn && !first.endsScript && !jumpsElsewhere) jump(step + 1);
  jump(first.rollBackStep == step ? -1 : first.rollBackStep);
  for (const EventConditionGroup& group : first.conditionGroups) {
    for (const EventCondition& condition : group) jump(condition.fallbackStep);
  }
  for (const MyEvent& event : events) {
    switch (event.eventType) {
      case EventType::Battle:
      case EventType::ProbabilityTrigger:
        jump(event.battle.winStep);
        jump(event.battle.loseStep);
        jump(event.battle.escapeStep);
        break;
      case EventType::SelectBox:
        for (const MyEventSelectBoxItem& item : event.selectBox.items) jump(item.value);
        break;
      case EventType::Delay:
        if (event.delayStep > 0) jump(event.delayStep + 1);
        break;
      case EventType::HRD:
        jump(event.param4);
        break;
      case EventType::PAI:
        jump(event.param3);
        jump(event.param4);
        break;
      case EventType::DixueSelectBox:
        // One answer per member, at 11 plus the member's place in a party of up to six.
        for (int place = 0; place < 6; ++place) jump(11 + place);
        break;
      case EventType::NeedCrowbar:
        jump(event.param3);
        jump(event.param4);
        break;
      case EventType::ProbabilityTriggerRandom:
      case EventType::RandomBattle:
      case EventType::HRDM:
        jump(event.param4);
        break;
      case EventType::OpenRandomDoor:
        for (int target : {event.param1, event.param2, event.param3, event.param4}) jump(target);
        break;
      default:
        break;
    }
  }
  return targets;
}

// The steps the trigger groups' fall-backs lead to.
inline std::set<int> triggerTargetsOf(const Script& header) {
  std::set<int> targets;
  for (const EventConditionGroup& group : header.triggerGroups) {
    for (const EventCondition& condition : group) {
      if (condition.fallbackStep >= 0) targets.insert(condition.fallbackStep);
    }
  }
  return targets;
}
