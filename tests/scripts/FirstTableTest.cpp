#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "scripts/ScriptList.h"
#include "tests/scripts/StepTargets.h"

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

bool among(std::initializer_list<int> ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

// The empty scripts: no step at all.
bool empty(int id) {
  return among({333, 1080}, id);
}

// Scripts tested without any trigger: no trigger group at all.
bool untriggered(int id) {
  return among({333}, id);
}

// Roll-back steps that name no block; the interpreter's roll-back walks on from step 0's.
bool knownGap(int id, int step) {
  return id == 1044 && step == 6;
}

TEST(FirstTableTest, EveryIdAnswersKnownOrNotFound) {
  EXPECT_EQ(answeredIds().size(), static_cast<size_t>(kRows));
  for (int id : {-1, 1108, -100000, 100000, 2, 3, 99, 101, 115, 124, 328, 422, 488, 512, 998, 1000, 1095, 1099}) {
    for (int step : {-1, 0, 1, 80}) {
      Script answer = ScriptList::getScriptById(step, id);
      EXPECT_EQ(answer, scriptNotFound()) << id << " at " << step;
    }
  }
}

TEST(FirstTableTest, EveryBlockBuildsOneListAndLeadsOnlyToBlocks) {
  for (int id : answeredIds()) {
    Script header = ScriptList::getScriptById(-1, id);
    std::set<int> built;
    std::set<int> targets = triggerTargetsOf(header);
    for (int step = 0; step <= kHighestStep; ++step) {
      Script script = ScriptList::getScriptById(step, id);
      EXPECT_EQ(script.stepCount, header.stepCount) << id << " at " << step;
      if (script.steps.empty()) continue;
      ASSERT_EQ(script.steps.size(), 1u) << id << " at " << step;
      ASSERT_FALSE(script.steps[0].empty()) << id << " at " << step;
      built.insert(step);
      targets.merge(targetsOf(step, script.steps[0]));
    }
    EXPECT_EQ(built.contains(0), !empty(id)) << id;
    int ownBlocks = composed(id) ? header.stepCount - 3 : header.stepCount;
    EXPECT_EQ(static_cast<int>(built.size()), ownBlocks) << id;
    for (int target : targets) {
      EXPECT_TRUE(built.contains(target) || knownGap(id, target)) << id << " leads to step " << target;
    }
  }
}

TEST(FirstTableTest, AHeaderCarriesNoEventsAndTheTableNeverSetsNotFoundOnAKnownId) {
  for (int id : answeredIds()) {
    Script header = ScriptList::getScriptById(-1, id);
    EXPECT_EQ(header.id, id);
    EXPECT_EQ(header.kind, 1) << id;
    EXPECT_GE(header.repeatLimit, 1) << id;
    EXPECT_TRUE(header.steps.empty()) << id;
    EXPECT_EQ(header.triggerGroups.empty(), untriggered(id)) << id;
    EXPECT_EQ(ScriptList::getScriptById(-7, id), header) << id;
    EXPECT_EQ(ScriptList::getScriptById(1 << 30, id), header) << id;
  }
}

}  // namespace
