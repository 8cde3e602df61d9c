#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "model/ScriptWalks.h"
#include "scripts/PendingSecondTableIds.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForKW.h"
#include "tests/scripts/StepTargets.h"

namespace {

constexpr int kHighestStep = 150;  // no template of the table numbers a block above this

// The second map's ids: 5000 to 5069 but 5056; the third to fifth maps': 6000 to 6404.
bool secondMapId(int id) {
  return (id >= 5000 && id <= 5069 && id != 5056) || (id >= 6000 && id <= 6404);
}

// Scripts whose header states more steps than they build blocks: the palace counts 150 so that
// every stage step is kept, the ghost show states 12 for its 11 blocks and the escort's join
// point 7 for its 6.
int blocksBuiltBy(int id, int stepCount) {
  switch (id) {
    case 6100:
      return 76;
    case 6279:
      return 11;
    case 6289:
      return 6;
    default:
      return stepCount;
  }
}

bool pending(int id) {
  return std::ranges::find(kPendingSecondTableIds, id) != kPendingSecondTableIds.end();
}

std::vector<int> ownIds() {
  std::vector<int> ids;
  for (int id = 5000; id <= 6404; ++id) {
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
    EXPECT_EQ(built, blocksBuiltBy(id, header.stepCount)) << id;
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

// The roll-back step of each block of script `id`, block 0's for a step without one.
std::function<std::optional<int>(int)> rollBacksOf(int id) {
  return [id](int step) -> std::optional<int> {
    Script script = ScriptListForKW::getScriptById(step, id);
    if (script.steps.empty()) script = ScriptListForKW::getScriptById(0, id);
    return script.steps[0].front().rollBackStep;
  };
}

// From any stored step, a few beyond the count too, the roll-back walk ends on a built block.
TEST(SecondTableTest, TheWalkBackEndsOnABlockFromEveryStoredStep) {
  for (int id : ownIds()) {
    const int count = ScriptListForKW::getScriptById(-1, id).stepCount;
    for (int stored = 0; stored <= count + 5; ++stored) {
      const int resumed = walkRollBack(stored, count, rollBacksOf(id));
      EXPECT_FALSE(ScriptListForKW::getScriptById(resumed, id).steps.empty()) << id << " from " << stored;
    }
  }
}

// The ghost show and the escort's join point state one step more than they build blocks; a
// stored step resumes where it would with the count of their blocks.
TEST(SecondTableTest, TheStatedCountsResumeAsTheCountOfBlocksWould) {
  for (auto [id, stated] : {std::pair{6279, 12}, std::pair{6289, 7}}) {
    const int count = ScriptListForKW::getScriptById(-1, id).stepCount;
    ASSERT_EQ(count, stated) << id;
    for (int stored = 0; stored <= count + 60; ++stored) {
      EXPECT_EQ(walkRollBack(stored, count, rollBacksOf(id)),
                walkRollBack(stored, blocksBuiltBy(id, count), rollBacksOf(id)))
          << id << " from " << stored;
    }
  }
}

}  // namespace
