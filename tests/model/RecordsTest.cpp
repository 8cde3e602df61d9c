/*
 * Checks the small calculations on people, monsters, props and buffs: clamping blood, splitting
 * ids, counting and weighing stacks, and setting consumption counters. Tables of inputs run the
 * boundary cases, and two tests change a copy and then check that the original kept its lists.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/Buff.h"
#include "model/Monster.h"
#include "model/People.h"
#include "model/Prop.h"

namespace {

TEST(People, UpdateBloodClampsToTheTruncatedMaximumAndZero) {
  struct Case {
    int blood;
    float maxBlood;
    int delta;
    int expected;
  };
  // The maximum is truncated before clamping, so 10 + 5 against 12.5 gives 12, and a delta of 0
  // still lowers 20 to 12. 5 + INT_MAX and -5 + INT_MIN do not fit an int, so the sum needs a
  // wider type or an earlier check.
  const Case cases[] = {
      {70000, 70820.0f, 5000, 70820}, {10, 12.5f, 5, 12},    {10, 12.5f, -30, 0}, {20, 12.5f, 0, 12}, {5, 100, 10, 15},
      {5, 100, INT_MAX, 100},         {-5, 100, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    People p;
    p.blood = c.blood;
    p.maxBlood = c.maxBlood;
    p.updateBlood(c.delta);
    EXPECT_EQ(p.blood, c.expected) << c.blood << " + " << c.delta;
  }
}

TEST(Monster, UpdateBloodClampsToMaximumAndZero) {
  Monster m;
  m.maxBlood = 300;
  m.blood = 250;
  m.updateBlood(100);
  EXPECT_EQ(m.blood, 300);
  m.updateBlood(-1000);
  EXPECT_EQ(m.blood, 0);
  m.updateBlood(INT_MAX);
  EXPECT_EQ(m.blood, 300);
}

TEST(People, IdSplitsIntoCharacterAndGrade) {
  // 1139 is 11 * 100 + 39: the last two digits are the character and the rest is the grade.
  EXPECT_EQ(peopleCharacter(1139), 39);
  EXPECT_EQ(peopleGrade(1139), 11);
  EXPECT_EQ(peopleCharacter(6), 6);
  EXPECT_EQ(peopleGrade(6), 0);
}

TEST(People, CopiesShareNothing) {
  People a;
  a.buffs.push_back(Buff{});
  a.mainSkill.buffs.push_back(Buff{});
  People b = a;
  b.buffs.clear();
  b.mainSkill.buffs.clear();
  EXPECT_EQ(a.buffs.size(), 1u);
  EXPECT_EQ(a.mainSkill.buffs.size(), 1u);
}

TEST(Prop, StacksRoundUpAndReadZeroAsOne) {
  struct Case {
    int count, stackSize, stacks, last;
  };
  // 11 in stacks of 5 makes 3 with 1 in the last; 10 leaves a full last stack of 5, not 0. A stack
  // size of 0 counts as 1, which also avoids dividing by zero.
  const Case cases[] = {
      {7, 0, 7, 1}, {10, 5, 2, 5}, {11, 5, 3, 1}, {0, 5, 0, 0}, {9, 1, 9, 1}, {1, 1, 1, 1}, {4, 5, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " by " << c.stackSize);
    EXPECT_EQ(propStackCount(c.count, c.stackSize), c.stacks);
    EXPECT_EQ(propLastStackCount(c.count, c.stackSize), c.last);
  }
}

TEST(Prop, LoadStacksDropAStackBegunByAHundredthOrLess) {
  struct Case {
    int count, stackSize, integerStacks, loadStacks;
  };
  // Single-precision division, double-precision 0.99: 101 / 100 falls just short of 1.01.
  const Case cases[] = {
      {1, 100, 1, 0},   {101, 100, 2, 1}, {102, 100, 2, 2}, {150, 100, 2, 2},
      {200, 100, 2, 2}, {7, 0, 7, 7},     {0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " by " << c.stackSize);
    EXPECT_EQ(propStackCount(c.count, c.stackSize), c.integerStacks);
    // For 101 by 100 the load count is 1 although two stacks exist; 102 by 100 reaches 2 in both.
    EXPECT_EQ(propLoadStacks(c.count, c.stackSize), c.loadStacks);
  }
}

TEST(Prop, ListWeightIsWeightTimesStacks) {
  Prop a;
  a.weight = 3;
  a.stackSize = 5;
  a.count = 11;
  Prop b;
  b.weight = 2;
  b.stackSize = 0;
  b.count = 4;
  // Prop a fills 3 stacks and b, with size 0 read as 1, fills 4, so the total is 9 + 8 = 17.
  EXPECT_EQ(propListWeight({a, b}), 3 * 3 + 2 * 4);
  EXPECT_EQ(propListWeight({}), 0);
}

TEST(Buff, SetConsumptionModeFillsOnlyTheModesCounter) {
  struct Case {
    BuffConsumptionMode mode;
    int frames, actions, amount;
  };
  const Case cases[] = {
      {BuffConsumptionMode::Frames, 5, 0, 0}, {BuffConsumptionMode::Actions, 0, 5, 0},
      {BuffConsumptionMode::Amount, 0, 0, 5}, {BuffConsumptionMode::Lasting, 0, 0, 0},
      {BuffConsumptionMode::Once, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Buff b;
    // Starting from 9 shows that the counters of the other modes are reset to 0 and not merely
    // left alone.
    b.frameCount = b.actionCount = b.amountCount = 9;
    b.setConsumptionMode(c.mode, 5);
    EXPECT_EQ(b.consumptionMode, c.mode);
    EXPECT_EQ(b.frameCount, c.frames);
    EXPECT_EQ(b.actionCount, c.actions);
    EXPECT_EQ(b.amountCount, c.amount);
  }
}

TEST(Buff, OneArgumentModeKeepsTheCounters) {
  Buff b;
  b.amountCount = 7;
  b.setConsumptionMode(BuffConsumptionMode::Once);
  EXPECT_EQ(b.consumptionMode, BuffConsumptionMode::Once);
  EXPECT_EQ(b.amountCount, 7);
}

TEST(Buff, CopiesOfFilledBuffsAreEqualAndIndependent) {
  Buff a;
  a.explain = BuffExplain::create();
  EXPECT_TRUE(a.explain.types.empty());
  EXPECT_TRUE(a.explain.controls.empty());
  EXPECT_EQ(a.explain.bloodValue, 0);
  a.explain.types = {BuffExplainType::Blood, BuffExplainType::Control};
  a.explain.controls = {BuffControlType::Stun};
  Buff b = a;
  EXPECT_EQ(a, b);
  b.explain.types.pop_back();
  b.explain.controls.clear();
  EXPECT_EQ(a.explain.types.size(), 2u);
  EXPECT_EQ(a.explain.controls.size(), 1u);
}

}  // namespace
