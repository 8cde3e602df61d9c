/*
 * Checks two walks over a script's steps. walkRollBack starts at a saved step and follows the
 * value of each step's first event to the step it settles on; testScriptConditions tests a step's
 * condition groups and may fall back to other steps. Both are driven through callbacks, so the
 * fixtures serve steps from small tables and record what was asked: the order of look-ups or the
 * number of conditions tested. Both must also end when steps refer to each other in a circle.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/ScriptWalks.h"

namespace {

using engine::Vec2;

// --- Roll-back walk. A fixture script is the rollBackStep of each step's first event; nullopt
// marks a step without events.

struct RollBackCase {
  const char* name;
  std::vector<std::optional<int>> steps;
  int saved;
  int expected;
};

int walk(const std::vector<std::optional<int>>& steps, int saved, std::vector<int>* looked = nullptr) {
  std::vector<int> order;
  int result = walkRollBack(saved, static_cast<int>(steps.size()), [&](int step) {
    order.push_back(step);
    EXPECT_GE(step, 0);
    EXPECT_LT(step, static_cast<int>(steps.size()));
    return steps.at(step);
  });
  if (looked) *looked = order;
  return result;
}

TEST(RollBackWalk, FollowsTheFirstEventOfEachStep) {
  const std::optional<int> none;
  // A step's value decides the move: -2 goes one step down, the step's own number or another
  // negative value stays, and a different number jumps there. In the fifth row step 4 jumps to 2,
  // which names itself, so the walk ends at 2. Saved steps and jumps outside the script become 0.
  const RollBackCase cases[] = {
      {"saved step 0 stays", {-2, -2}, 0, 0},
      {"-2 walks back to the start", {-2, -2, -2}, 2, 0},
      {"the step's own number keeps it", {-2, -2, 2}, 2, 2},
      {"another negative value keeps it", {-2, -1, -2}, 2, 1},
      {"a jump looks again where it lands", {-2, -2, 2, -2, 2}, 4, 2},
      {"a jump to 0 stops", {-2, -2, 0}, 2, 0},
      {"a saved step beyond the script starts over", {-2, -2, -2}, 7, 0},
      {"a negative saved step starts over", {-2, 1, -2}, -3, 0},
      {"a step without events stops the walk", {-2, -2, none, -2}, 3, 2},
      {"a jump out of the script is step 0", {-2, 9}, 1, 0},
  };
  for (const RollBackCase& c : cases) EXPECT_EQ(walk(c.steps, c.saved), c.expected) << c.name;
}

// Every step looked at is written to the debug log, so the order of the look-ups is part of the
// walk: the step it reaches is looked at as well, step 0 included.
TEST(RollBackWalk, LooksAtEveryStepItPassesDownToTheOneItReaches) {
  struct Case {
    const char* name;
    std::vector<std::optional<int>> steps;
    int saved;
    std::vector<int> looked;
  };
  // Looking at step 0 depends on how it was reached: saved as 0 nothing is looked up, but a walk,
  // jump or reset to 0 looks it up once.
  const Case cases[] = {
      {"saved step 0 looks at nothing", {-2, -2}, 0, {}},
      {"-2 walks back and looks at step 0", {-2, -2, -2}, 2, {2, 1, 0}},
      {"a safe point stops where it stands", {-2, -2, 2}, 2, {2}},
      {"a jump to 0 looks at step 0", {-2, -2, 0}, 2, {2, 0}},
      {"a saved step beyond the script looks at step 0", {-2, -2}, 5, {0}},
  };
  for (const Case& c : cases) {
    std::vector<int> looked;
    walk(c.steps, c.saved, &looked);
    EXPECT_EQ(looked, c.looked) << c.name;
  }
}

TEST(RollBackWalk, ACycleOfJumpsEndsAtTheStart) {
  std::vector<int> looked;
  struct Case {
    const char* name;
    std::vector<std::optional<int>> steps;
    int saved;
    std::vector<int> looked;
  };
  // Reaching a step already visited ends the walk at 0. In the last row 4, 3, 2 and 1 are visited,
  // step 1 sends the walk to 3 again, and step 0 is looked at instead.
  const Case cases[] = {
      {"two steps that send the walk to each other", {-2, 2, 1}, 1, {1, 2, 0}},
      {"a jump forward whose step walks back onto it", {-2, -2, 3, -2}, 3, {3, 2, 0}},
      {"a cycle met after a few steps down", {-2, 3, -2, 2, -2}, 4, {4, 3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(walk(c.steps, c.saved, &looked), 0) << c.name;
    EXPECT_EQ(looked, c.looked) << c.name;
  }

  // The longest walk without a cycle still reaches its end.
  const std::vector<std::optional<int>> chain = {-2, -2, -2, -2, -2, -2};
  // Visits all six steps, so the cycle guard must not cut a long walk short.
  EXPECT_EQ(walk(chain, 5, &looked), 0);
  EXPECT_EQ(looked, (std::vector<int>{5, 4, 3, 2, 1, 0}));
}

// --- Condition test. A fixture condition names itself in keyName; the fake map holds the names
// that hold. "chained" answers Unchanged, as the chained condition does with its flag clear.

EventCondition cond(const std::string& name, int fallback = -1,
                    EventConditionType type = EventConditionType::HasPerson) {
  EventCondition c = EventCondition::creat();
  c.conditionType = type;
  c.keyName = name;
  c.fallbackStep = fallback;
  return c;
}

EventCondition button(const std::string& name) {
  return cond(name, -1, EventConditionType::AdjacentButton);
}

struct FakeMap {
  std::map<int, EventConditionGroups> steps;  // steps the tables know
  std::set<std::string> holding;
  int tests = 0;

  ConditionTestResult test(ConditionTestInput input) {
    return testScriptConditions(
        input,
        [this](int step) -> std::optional<EventConditionGroups> {
          auto it = steps.find(step);
          // A step without an entry fails, unlike a known step with no groups, which holds.
          if (it == steps.end()) return std::nullopt;
          return it->second;
        },
        [this](const EventCondition& c) {
          ++tests;
          if (c.keyName == "chained") return ConditionOutcome::Unchanged;
          return holding.count(c.keyName) ? ConditionOutcome::Holds : ConditionOutcome::Fails;
        });
  }
};

// 0 of 1 completions, so the script may still run; 1 of 1 fails it whatever its groups say.
ConditionTestInput at(int step, bool waiting = false) {
  return {0, 1, step, waiting};
}

TEST(ConditionWalk, GroupsAreAlternativesOfConditionsThatMustAllHold) {
  struct Case {
    const char* name;
    EventConditionGroups groups;
    bool holds;
  };
  // A group starts out false and Unchanged leaves the result as it stands. After a holding
  // condition that is true, but in first place it is false, and the holding one behind it does not
  // rescue the group. No groups at all hold, whereas one empty group does not.
  const Case cases[] = {
      {"no groups", {}, true},
      {"one holding group", {{cond("a")}}, true},
      {"second alternative holds", {{cond("x")}, {cond("a")}}, true},
      {"a failing member sinks its group", {{cond("a"), cond("x")}}, false},
      {"an empty group does not hold", {{}}, false},
      {"unchanged keeps a holding group", {{cond("a"), cond("chained")}}, true},
      {"unchanged first leaves the group false", {{cond("chained"), cond("a")}}, false},
  };
  for (const Case& c : cases) {
    FakeMap map;
    map.steps[0] = c.groups;
    map.holding = {"a"};
    ConditionTestResult r = map.test(at(0));
    EXPECT_EQ(r.holds, c.holds) << c.name;
    EXPECT_EQ(r.savedStep, 0) << c.name;
    EXPECT_FALSE(r.offerButton) << c.name;
  }
}

TEST(ConditionWalk, ACompletedScriptFailsWhateverItsGroups) {
  FakeMap map;
  map.steps[0] = {};
  EXPECT_FALSE(map.test({1, 1, 0, false}).holds);
  EXPECT_TRUE(map.test({0, 1, 0, false}).holds);
}

TEST(ConditionWalk, LaterStepsUseTheirOwnGroupsAndUnknownStepsFail) {
  FakeMap map;
  map.steps[0] = {{cond("x")}};
  map.steps[2] = {{cond("a")}};
  map.holding = {"a"};
  EXPECT_TRUE(map.test(at(2)).holds);
  EXPECT_FALSE(map.test(at(3)).holds);
}

TEST(ConditionWalk, AFailingConditionFallsBackAndTakesThatStepsAnswer) {
  FakeMap map;
  map.steps[0] = {{cond("x", 20)}};
  map.steps[20] = {{cond("a")}};
  map.holding = {"a"};
  ConditionTestResult r = map.test(at(0));
  EXPECT_TRUE(r.holds);
  EXPECT_EQ(r.savedStep, 20);
  EXPECT_TRUE(r.cancelButton);

  map.holding.clear();
  r = map.test(at(0));
  EXPECT_FALSE(r.holds);
  // The saved step moves even when the step fallen back to fails as well.
  EXPECT_EQ(r.savedStep, 20);
}

TEST(ConditionWalk, AFailedFallBackLeavesTheNextGroupToDecide) {
  FakeMap map;
  // The first group fails, and so does step 20, so the walk returns to step 0's second group; the
  // saved step stays 20.
  map.steps[0] = {{cond("x", 20)}, {cond("a")}};
  map.steps[20] = {{cond("y")}};
  map.holding = {"a"};
  ConditionTestResult r = map.test(at(0));
  EXPECT_TRUE(r.holds);
  EXPECT_EQ(r.savedStep, 20);
}

TEST(ConditionWalk, AFallBackCycleEnds) {
  FakeMap map;
  // 5 falls back to 20 and 20 back to 5. The return saves step 5 but tests nothing more, hence two
  // tests.
  map.steps[5] = {{cond("x", 20)}};
  map.steps[20] = {{cond("y", 5)}};
  ConditionTestResult r = map.test(at(5));
  EXPECT_FALSE(r.holds);
  EXPECT_EQ(r.savedStep, 5);
  EXPECT_EQ(map.tests, 2);

  FakeMap self;
  // A step that falls back to itself is not tested again, though its second group still gets its
  // turn.
  self.steps[0] = {{cond("x", 0)}, {cond("z", 0)}};
  r = self.test(at(0));
  EXPECT_FALSE(r.holds);
  EXPECT_EQ(self.tests, 2);
}

TEST(ConditionWalk, AHoldingButtonGroupOffersTheButtonOnce) {
  FakeMap map;
  // Both groups would hold, but the button group comes first and ends the test with an offer.
  map.steps[0] = {{button("near")}, {cond("a")}};
  map.holding = {"near", "a"};
  ConditionTestResult r = map.test(at(0));
  EXPECT_FALSE(r.holds);
  EXPECT_TRUE(r.offerButton);

  // Already waiting behind its button: the next group decides.
  r = map.test(at(0, true));
  EXPECT_TRUE(r.holds);
  EXPECT_FALSE(r.offerButton);

  map.steps[0] = {{button("near")}};
  r = map.test(at(0, true));
  EXPECT_FALSE(r.holds);
  EXPECT_FALSE(r.offerButton);
}

TEST(ConditionWalk, AButtonOfferedAfterAFallBackEndsTheWholeTest) {
  FakeMap map;
  // The offer made at step 3 ends everything: the second group of step 0 would hold but is not
  // reached.
  map.steps[0] = {{cond("x", 3)}, {cond("a")}};
  map.steps[3] = {{button("near")}};
  map.holding = {"near", "a"};
  ConditionTestResult r = map.test(at(0));
  EXPECT_FALSE(r.holds);
  EXPECT_TRUE(r.offerButton);
  EXPECT_EQ(r.savedStep, 3);
}

// The button mark goes with a fall-back: the step fallen back to answers alone.
TEST(ConditionWalk, AButtonGroupThatHeldThroughAFallBackRunsWithoutAButton) {
  FakeMap map;
  map.steps[0] = {{button("near"), cond("x", 4)}};
  map.steps[4] = {{cond("a")}};
  map.holding = {"near", "a"};
  ConditionTestResult r = map.test(at(0));
  EXPECT_TRUE(r.holds);
  EXPECT_FALSE(r.offerButton);
  EXPECT_EQ(r.fallBacks, (std::vector<ConditionFallBack>{{4, 0}}));
}

TEST(Adjacency, OnlyTheFourNeighbouringTiles) {
  struct Case {
    Vec2 lead;
    bool adjacent;
  };
  // The distances must be taken per axis without sign: (7, 4) is 2 and -1 away, which adds up to
  // 1, and (3, 7) is -2 and 2 away, which adds up to 0.
  const Case cases[] = {
      {{6, 5}, true},  {{4, 5}, true},  {{5, 6}, true},  {{5, 4}, true},  {{5, 5}, false},
      {{6, 6}, false}, {{7, 4}, false}, {{3, 7}, false}, {{7, 5}, false}, {{4, 4}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isAdjacentTile({5, 5}, c.lead), c.adjacent) << c.lead.x << "," << c.lead.y;
  }
}

}  // namespace
