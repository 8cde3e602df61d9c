#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "model/ScriptWalks.h"
#include "scripts/PendingSecondTableIds.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForKW.h"
#include "tests/scripts/StepTargets.h"

namespace {

constexpr int kHighestStep = 150;  // no template of the table numbers a block above this

// The second map's ids: 5000 to 5069 but 5056; the third map's: 6000 to 6213.
bool secondMapId(int id) {
  return (id >= 5000 && id <= 5069 && id != 5056) || (id >= 6000 && id <= 6213);
}

bool pending(int id) {
  return std::ranges::find(kPendingSecondTableIds, id) != kPendingSecondTableIds.end();
}

std::vector<int> ownIds() {
  std::vector<int> ids;
  for (int id = 5000; id <= 6213; ++id) {
    if (secondMapId(id) && !pending(id)) ids.push_back(id);
  }
  return ids;
}

// Targets that lie on no block: the interpreter's walk takes such a step back to the start.
// The fifth guardian's retry tip would go on to 31, which it lacks, and the altar's sixth member to
// 16: the interpreter stops a run at a step without a block.
bool knownGap(int id, int step) {
  return (id == 6090 && step == 31) || (id == 6190 && step == 16);
}

TEST(SecondTableTest, EveryIdAnswersAsTheFirstTableTheRowsOrNotFound) {
  for (int id = -1; id <= 12000; ++id) {
    Script answer = ScriptListForKW::getScriptById(-1, id);
    Script first = ScriptList::getScriptById(-1, id);
    if (!first.notFound) {
      EXPECT_EQ(answer, first) << id;
      continue;
    }
    const bool own = secondMapId(id) && !pending(id);
    ASSERT_EQ(answer.notFound, !own) << id;
    if (own) {
      EXPECT_EQ(answer.id, id);
    }
  }
  // A known first-table id passes through at every step, not only the header.
  for (int step : {0, 1, 2}) {
    EXPECT_EQ(ScriptListForKW::getScriptById(step, 9), ScriptList::getScriptById(step, 9));
  }
}

TEST(SecondTableTest, AHeaderCountsTheBlocksAndBuildsNoEvent) {
  for (int id : ownIds()) {
    Script header = ScriptListForKW::getScriptById(-1, id);
    EXPECT_TRUE(header.steps.empty()) << id;
    EXPECT_FALSE(header.triggerGroups.empty()) << id;
    EXPECT_EQ(header.kind, 1) << id;
    EXPECT_GE(header.repeatLimit, 1) << id;
    int built = 0;
    for (int step = 0; step <= kHighestStep; ++step) {
      Script script = ScriptListForKW::getScriptById(step, id);
      EXPECT_EQ(script.stepCount, header.stepCount) << id << " at " << step;
      EXPECT_EQ(script.triggerGroups, header.triggerGroups) << id << " at " << step;
      if (script.steps.empty()) continue;
      ASSERT_EQ(script.steps.size(), 1u) << id << " at " << step;
      ASSERT_FALSE(script.steps[0].empty()) << id << " at " << step;
      ++built;
    }
    // The palace counts its 76 blocks and then sets 150, so that every stage step is kept.
    EXPECT_EQ(built, id == 6100 ? 76 : header.stepCount) << id;
    for (int step : {-7, kHighestStep + 1, 1 << 30}) {
      EXPECT_EQ(ScriptListForKW::getScriptById(step, id), header) << id;
    }
  }
}

TEST(SecondTableTest, EveryStepABlockLeadsToIsBuilt) {
  for (int id : ownIds()) {
    Script header = ScriptListForKW::getScriptById(-1, id);
    std::set<int> built;
    std::set<int> targets = triggerTargetsOf(header);
    for (int step = 0; step <= kHighestStep; ++step) {
      Script script = ScriptListForKW::getScriptById(step, id);
      if (script.steps.empty()) continue;
      built.insert(step);
      targets.merge(targetsOf(step, script.steps[0]));
    }
    EXPECT_TRUE(built.contains(0)) << id;
    for (int target : targets) {
      EXPECT_TRUE(built.contains(target) || knownGap(id, target)) << id << " leads to step " << target;
    }
  }
}

// From any stored step, a few beyond the count too, the roll-back walk ends on a built block.
TEST(SecondTableTest, TheWalkBackEndsOnABlockFromEveryStoredStep) {
  for (int id : ownIds()) {
    const int count = ScriptListForKW::getScriptById(-1, id).stepCount;
    auto rollBackAt = [id](int step) -> std::optional<int> {
      Script script = ScriptListForKW::getScriptById(step, id);
      if (script.steps.empty()) script = ScriptListForKW::getScriptById(0, id);
      return script.steps[0].front().rollBackStep;
    };
    for (int stored = 0; stored <= count + 5; ++stored) {
      const int resumed = walkRollBack(stored, count, rollBackAt);
      EXPECT_FALSE(ScriptListForKW::getScriptById(resumed, id).steps.empty()) << id << " from " << stored;
    }
  }
}

}  // namespace
