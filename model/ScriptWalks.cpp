#include "model/ScriptWalks.h"

#include <algorithm>
#include <cmath>
#include <vector>

int walkRollBack(int savedStep, int stepCount, const std::function<std::optional<int>(int step)>& rollBackAt) {
  if (savedStep == 0) return 0;
  int step = savedStep > 0 && savedStep < stepCount ? savedStep : 0;
  // The step it reaches, 0 included, is looked at too. Steps that send the walk to each other
  // would hold it for ever: meeting a step again sends it to the start.
  std::vector<int> met;
  for (;;) {
    if (std::find(met.begin(), met.end(), step) != met.end()) step = 0;
    met.push_back(step);
    std::optional<int> rollBack = rollBackAt(step);
    if (!rollBack || step == 0) break;
    if (*rollBack == -2) {
      --step;
    } else if (*rollBack == step || *rollBack < 0) {
      break;
    } else {
      step = *rollBack < stepCount ? *rollBack : 0;
    }
  }
  return step;
}

namespace {

class ConditionWalk {
 public:
  ConditionWalk(const ConditionTestInput& input,
                const std::function<std::optional<EventConditionGroups>(int step)>& groupsAt,
                const std::function<ConditionOutcome(const EventCondition&)>& test)
      : input_(input), groupsAt_(groupsAt), test_(test) {
    result_.savedStep = input.savedStep;
  }

  ConditionTestResult run() {
    result_.holds = testAt(input_.savedStep);
    return result_;
  }

 private:
  bool testAt(int step) {
    tested_.push_back(step);
    if (input_.completions >= input_.repeatLimit) return false;
    std::optional<EventConditionGroups> groups = groupsAt_(step);
    if (!groups) return false;
    if (groups->empty()) return true;
    for (const EventConditionGroup& group : *groups) {
      fellBack_ = false;
      bool holds = groupHolds(group, step);
      if (stopped_) return false;
      if (!holds) continue;
      // A group that held through a fall-back answers for that step, without its own button.
      bool button = !fellBack_ && std::any_of(group.begin(), group.end(), [](const EventCondition& c) {
        return c.conditionType == EventConditionType::AdjacentButton;
      });
      if (!button) return true;
      if (!input_.waitingBehindButton) {
        result_.offerButton = true;
        stopped_ = true;
        return false;
      }
    }
    return false;
  }

  bool groupHolds(const EventConditionGroup& group, int step) {
    bool holds = false;
    for (const EventCondition& condition : group) {
      ConditionOutcome outcome = test_(condition);
      if (outcome != ConditionOutcome::Unchanged) holds = outcome == ConditionOutcome::Holds;
      if (holds) continue;
      if (condition.fallbackStep < 0) return false;
      result_.fallBacks.push_back({condition.fallbackStep, step});
      result_.savedStep = condition.fallbackStep;
      result_.cancelButton = true;
      fellBack_ = true;
      // Falling back into a step this test has already tried would go round for ever.
      if (std::find(tested_.begin(), tested_.end(), condition.fallbackStep) != tested_.end()) return false;
      const bool fallBackHolds = testAt(condition.fallbackStep);
      fellBack_ = true;
      return fallBackHolds;
    }
    return holds;
  }

  const ConditionTestInput& input_;
  const std::function<std::optional<EventConditionGroups>(int step)>& groupsAt_;
  const std::function<ConditionOutcome(const EventCondition&)>& test_;
  ConditionTestResult result_;
  std::vector<int> tested_;
  bool stopped_ = false;   // a button was offered: the whole test fails at once
  bool fellBack_ = false;  // the group being tested fell back to another step
};

}  // namespace

ConditionTestResult testScriptConditions(const ConditionTestInput& input,
                                         const std::function<std::optional<EventConditionGroups>(int step)>& groupsAt,
                                         const std::function<ConditionOutcome(const EventCondition&)>& test) {
  return ConditionWalk(input, groupsAt, test).run();
}

bool isAdjacentTile(engine::Vec2 scriptTile, engine::Vec2 leadTile) {
  return std::fabs(scriptTile.x - leadTile.x) + std::fabs(scriptTile.y - leadTile.y) == 1.0f;
}
