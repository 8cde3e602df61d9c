#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "scripts/PendingScriptIds.h"
#include "scripts/ScriptList.h"

namespace {

constexpr int kRows = 440;        // ids 0 to 1107 that have a script
constexpr int kHighestStep = 99;  // no template numbers a block above this

std::vector<int> answeredIds() {
  std::vector<int> ids;
  for (int id = 0; id <= 1107; ++id) {
    if (!ScriptList::getScriptById(-1, id).notFound) ids.push_back(id);
  }
  return ids;
}

// Templates built on another one count that one's blocks too, but only their own steps build.
bool composed(int id) {
  return id == 469 || id == 1045;
}

TEST(FirstTableTest, EveryIdAnswersKnownNotFoundOrPending) {
  std::vector<int> known = answeredIds();
  EXPECT_EQ(known.size() + std::size(kPendingScriptIds), static_cast<size_t>(kRows));
  for (int id : kPendingScriptIds) {
    EXPECT_TRUE(ScriptList::getScriptById(-1, id).notFound) << id;
    EXPECT_TRUE(ScriptList::getScriptById(0, id).notFound) << id;
  }
  std::set<int> ids(std::begin(kPendingScriptIds), std::end(kPendingScriptIds));
  EXPECT_EQ(ids.size(), std::size(kPendingScriptIds)) << "an id is listed twice";
  for (int id : {-1, 1108, -100000, 100000, 2, 3, 99, 101, 115, 124, 328, 422, 488, 512, 998, 1000, 1095, 1099}) {
    for (int step : {-1, 0, 1, 80}) {
      Script answer = ScriptList::getScriptById(step, id);
      EXPECT_EQ(answer, scriptNotFound()) << id << " at " << step;
    }
  }
}

// Every target a step can hand the interpreter: the next step after one that goes on, fall-back
// steps, battle results, choices, delay jumps and the steps the random and crowbar events pick.
std::set<int> targetsOf(int step, const std::vector<MyEvent>& events) {
  std::set<int> targets;
  auto jump = [&](int target) {
    if (target >= 0) targets.insert(target);
  };
  const MyEvent& first = events.front();
  if (first.goOn && !first.endsScript) jump(step + 1);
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

TEST(FirstTableTest, EveryBlockBuildsOneListAndLeadsOnlyToBlocks) {
  for (int id : answeredIds()) {
    Script header = ScriptList::getScriptById(-1, id);
    std::set<int> built;
    std::set<int> targets;
    for (const EventConditionGroup& group : header.triggerGroups) {
      for (const EventCondition& condition : group) {
        if (condition.fallbackStep >= 0) targets.insert(condition.fallbackStep);
      }
    }
    for (int step = 0; step <= kHighestStep; ++step) {
      Script script = ScriptList::getScriptById(step, id);
      EXPECT_EQ(script.stepCount, header.stepCount) << id << " at " << step;
      if (script.steps.empty()) continue;
      ASSERT_EQ(script.steps.size(), 1u) << id << " at " << step;
      ASSERT_FALSE(script.steps[0].empty()) << id << " at " << step;
      built.insert(step);
      targets.merge(targetsOf(step, script.steps[0]));
    }
    EXPECT_TRUE(built.contains(0)) << id;
    int ownBlocks = composed(id) ? header.stepCount - 3 : header.stepCount;
    EXPECT_EQ(static_cast<int>(built.size()), ownBlocks) << id;
    for (int target : targets) EXPECT_TRUE(built.contains(target)) << id << " leads to step " << target;
  }
}

TEST(FirstTableTest, AHeaderCarriesNoEventsAndTheTableNeverSetsNotFoundOnAKnownId) {
  for (int id : answeredIds()) {
    Script header = ScriptList::getScriptById(-1, id);
    EXPECT_EQ(header.id, id);
    EXPECT_EQ(header.kind, 1) << id;
    EXPECT_GE(header.repeatLimit, 1) << id;
    EXPECT_TRUE(header.steps.empty()) << id;
    EXPECT_FALSE(header.triggerGroups.empty()) << id;
    EXPECT_EQ(ScriptList::getScriptById(-7, id), header) << id;
    EXPECT_EQ(ScriptList::getScriptById(1 << 30, id), header) << id;
  }
}

}  // namespace
