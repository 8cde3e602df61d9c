/*
 * Checks container contents, the approach direction, the roll that decides what opening a
 * container does, the rat's theft and the nest list. Functions that need chance take a draw
 * function, which ScriptedDraw replaces with listed offsets, or compute a roll from the numbers
 * passed in. That makes each expected result exact. Contents and nest lists share one text form,
 * "id,count" entries joined by underscores.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/ContainerLoot.h"
#include "model/ContainerRules.h"
#include "model/ItemCount.h"

namespace {

// Hands out the listed offsets into each asked range in turn; the map's draw gives 0 for an empty
// range.
struct ScriptedDraw {
  std::deque<unsigned> offsets;
  std::vector<std::pair<unsigned, unsigned>> asked;

  // The returned function keeps a pointer to this object, so the object must outlive it and stay
  // in place. An empty range uses up no offset, a used-up list counts as 0, and the modulo keeps
  // the result below to.
  RangeDraw fn() {
    return [this](unsigned from, unsigned to) {
      asked.emplace_back(from, to);
      if (from == to) return 0.0f;
      unsigned offset = offsets.empty() ? 0 : offsets.front();
      if (!offsets.empty()) offsets.pop_front();
      return static_cast<float>(from + offset % (to - from));
    };
  }
};

// Each id equals its index, so position i in counts() is the count of item i.
std::vector<Prop> items(int n) {
  std::vector<Prop> list(n);
  for (int i = 0; i < n; ++i) list[i].id = i;
  return list;
}

std::vector<int> counts(const std::vector<Prop>& list) {
  std::vector<int> out;
  for (const Prop& p : list) out.push_back(p.count);
  return out;
}

TEST(ContainerLoot, ContainerTextsReadAndWriteAlike) {
  std::vector<Prop> loot = items(5);
  // Item 3 gets 2, with its trailing comma ignored, and item 1 gets 4. The entries "x", "9,9" (no
  // such item) and "2" (no count) change nothing.
  applyContainerText(loot, "3,2,_1,4_x_9,9_2");
  EXPECT_EQ(counts(loot), (std::vector<int>{0, 4, 0, 2, 0}));
  // The third number of an entry is written as its count. The entry for 4 has 0 there and is left
  // out, while the final 0 of the last entry does not matter.
  EXPECT_EQ(presetContainerText(PropGroup{1, {{3, 1, 3, 50}, {4, 0, 0, 100}, {1, 1, 2, 0}}}), "3,3_1,2");
  EXPECT_EQ(presetContainerText(PropGroup{}), "");
}

TEST(ContainerLoot, StoredCountsAreBounded) {
  std::vector<Prop> loot = items(4);
  // Counts too large for an int end at the maximum as well, and a negative one becomes 0.
  applyContainerText(loot, "0,2147483647,_1,-5,_2,99999999999,_3,999999,");
  EXPECT_EQ(counts(loot), (std::vector<int>{kMaxItemCount, 0, kMaxItemCount, kMaxItemCount}));
}

TEST(ContainerLoot, ARandomContainerNeverPicksTheEmptyFirstPiece) {
  struct Case {
    const char* list;
    unsigned offset;
    int group;
  };
  // The leading underscore makes the first split piece empty, so offset 0 must already give 4012.
  // An empty list gives group 0.
  const Case cases[] = {{"_4012_4015", 0, 4012}, {"_4012_4015", 1, 4015}, {"_4012", 5, 4012}, {"", 0, 0}};
  for (const Case& c : cases) {
    ScriptedDraw draw{{c.offset}, {}};
    EXPECT_EQ(pickContainerGroup(c.list, draw.fn()), c.group) << c.list;
  }
}

TEST(ContainerRules, TheApproachTurnsWithTheSprite) {
  EXPECT_EQ(approachDirection({6, 5}, {5, 5}), 4);
  EXPECT_EQ(approachDirection({5, 5}, {5, 5}), 0);
  using B = TurnBelowOne;
  EXPECT_EQ(turnedDirection(4, 90, false, B::WrapRound), 3);
  EXPECT_EQ(turnedDirection(4, 90, true, B::WrapRound), 7);
  // Each 90 degrees takes one step down, so 1 turned by 180 lands on -1. WrapRound adds 4 and
  // gives 3, whereas SideFour gives 4.
  EXPECT_EQ(turnedDirection(1, 180, false, B::WrapRound), 3);
  EXPECT_EQ(turnedDirection(1, 180, false, B::SideFour), 4);
  EXPECT_EQ(turnedDirection(1, -180, false, B::SideFour), 4);
  // Nearly a full turn counts as a full one, so the direction stays; cutting it down to three
  // quarter turns would give 3.
  EXPECT_EQ(turnedDirection(2, 359.5f, false, B::WrapRound), 2);
}

TEST(ContainerRules, AFixedContainerGivesTheSameOutcomeEveryTime) {
  // The first number is close to the int limit, so careless arithmetic on it would overflow.
  const int roll = fixedContainerRoll(2'000'000'000, 91, 77, 20, 30, 10);
  EXPECT_GE(roll, 0);
  EXPECT_LE(roll, 100);
  EXPECT_EQ(roll, fixedContainerRoll(2'000'000'000, 91, 77, 20, 30, 10));
  struct Case {
    int roll, battle, loot, buff;
    BuffId trap;
    ContainerOutcome outcome;
  };
  using O = ContainerOutcome;
  // The shares stack: with 20, 30 and 10, a roll of 30 falls in loot (up to 50), 55 in the trap
  // (up to 60) and 80 in nothing. A buff share of 100 wins even at roll 5, and a loot share of 100
  // beats a battle share of 100. The trap id picks the kind of trap.
  const Case cases[] = {
      {5, 20, 30, 10, 130, O::Battle},      {5, 20, 30, 100, 130, O::BuffTrap}, {100, 100, 100, 0, 0, O::Loot},
      {100, 100, 0, 0, 0, O::Battle},       {30, 20, 30, 10, 0, O::Loot},       {55, 20, 30, 10, 170, O::BleedingTrap},
      {55, 20, 30, 10, 125, O::SecondTrap}, {80, 20, 30, 10, 0, O::Nothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixedContainerOutcome(c.roll, c.battle, c.loot, c.buff, c.trap), c.outcome) << c.roll << " " << c.buff;
  }
}

TEST(ContainerRules, ARandomContainerRollsWithoutOverflowAndByMode) {
  // The two large numbers add up to 4,000,000,000, more than an int can hold.
  const int roll = randomContainerRoll(999, 3000, 3000, 2'000'000'000, 2'000'000'000, 7);
  EXPECT_GE(roll, 0);
  EXPECT_LE(roll, 100);
  using O = ContainerOutcome;
  // The upper bounds are inclusive: 10 is still a battle, 15 = 10 + 5 still a trap, and 16 is
  // nothing.
  EXPECT_EQ(randomContainerOutcome(1, 10, 10, 5), O::Battle);
  EXPECT_EQ(randomContainerOutcome(1, 15, 10, 5), O::BuffTrap);
  EXPECT_EQ(randomContainerOutcome(1, 16, 10, 5), O::Nothing);
  EXPECT_EQ(randomContainerOutcome(3, 0, 100, 100), O::Nothing);
  EXPECT_EQ(randomContainerOutcome(4, 50, 10, 0), O::Loot);
  EXPECT_EQ(randomContainerOutcome(7, 5, 0, 5), O::BuffTrap);
  EXPECT_EQ(refinedTrap(32), O::BuffTrap);
  EXPECT_EQ(refinedTrap(65), O::SecondTrap);
  EXPECT_EQ(refinedTrap(66), O::BleedingTrap);
}

TEST(ContainerRules, TheRatTakesWholePiecesAndAtLeastOne) {
  struct Case {
    const char* name;
    int id, units, count;
    unsigned offset;
    int pieces, amount;
  };
  // The amount is pieces times units, but no more than what is there: 3 left of a 5-unit jar count
  // as one piece and 3 units.
  const Case cases[] = {
      {"food, many stacks", 22, 1, 40, 19, 39, 39},
      {"food, few", 22, 1, 30, 0, 30, 30},
      {"digging tool, two stacks", 18, 10, 15, 0, 1, 10},
      {"digging tool, one stack", 18, 10, 10, 0, 1, 10},
      {"two pieces of a jar", 152, 5, 11, 0, 1, 5},
      {"units of 0 count as 1", 26, 0, 9, 2, 3, 3},
      {"a small rest", 152, 5, 3, 0, 1, 3},
  };
  for (const Case& c : cases) {
    ScriptedDraw draw{{c.offset}, {}};
    const StolenShare share = stolenShare(c.id, c.units, c.count, draw.fn());
    EXPECT_EQ(share.pieces, c.pieces) << c.name;
    EXPECT_EQ(share.amount, c.amount) << c.name;
  }
}

TEST(ContainerRules, TheNestListGrows) {
  // A known id has its count raised in place, 5 + 3 = 8; a new id goes to the end, without a
  // leading underscore when the list was empty.
  EXPECT_EQ(nestListWith("18,10_22,5", 22, 3), "18,10_22,8");
  EXPECT_EQ(nestListWith("18,10_22,8", 26, 2), "18,10_22,8_26,2");
  EXPECT_EQ(nestListWith("", 26, 2), "26,2");
}

}  // namespace
