/*
 * Checks what levelUpCost asks of a character and what levelUp then changes. The twelve ids in a
 * character's materials serve levels 0 to 3, three places to a level, and from level 4 the ids
 * come from outside that list. Each test sets the level and the stock directly, then reads the
 * outcome, the level and the counts.
 */
#include "tests/home/expeditions/ExpeditionFixture.h"

namespace {

using LevelUpTest = ExpeditionTest;

TEST_F(LevelUpTest, CostsComeFromTheCharactersOwnItemsThenTheSharedMaterials) {
  std::array<int, 12>& own = state.RW_DATA[2].attributes.materials;
  // Level n reads from index 3 x n: level 3 starts at 9 and gets 110, 111 and 112. The -1 is an
  // empty place, yet its amount still reads 1.
  own = {100, 101, -1, 102, 103, 104, 105, 106, 107, 110, 111, 112};
  struct Case {
    int level;
    std::array<int, 3> ids;
    std::array<int, 3> amounts;
  };
  // Character 2's shared amounts are 9, 10 and 3.
  const Case cases[] = {{0, {100, 101, -1}, {1, 1, 1}},
                        {3, {110, 111, 112}, {1, 1, 1}},
                        {4, {304, 305, 250}, {9, 10, 3}},
                        {9, {314, 315, 297}, {9, 10, 3}},
                        {10, {-1, -1, -1}, {0, 0, 0}}};
  for (const Case& c : cases) {
    state.RW_DATA[2].level = c.level;
    const HomeState::LevelUpCost cost = state.levelUpCost(2);
    EXPECT_EQ(cost.ids, c.ids) << c.level;
    EXPECT_EQ(cost.amounts, c.amounts) << c.level;
  }
}

TEST_F(LevelUpTest, ALevelUpPaysEachPlaceAndIsRefusedShortOrAtTen) {
  obtain({2});
  state.RW_DATA[2].level = 4;
  hold(304, 9);
  hold(305, 10);
  // The third place needs 3, so 2.5 falls short, and the refusal must leave the 9 of item 304
  // untouched.
  hold(250, 2.5f);
  EXPECT_EQ(state.levelUp(2), HomeState::LevelUp::Short);
  EXPECT_EQ(state.RW_DATA[2].level, 4);
  EXPECT_FLOAT_EQ(state.count(304), 9);
  // The count is set, not added to: 4 less the 3 paid leaves the 1 checked below.
  hold(250, 4);
  EXPECT_EQ(state.levelUp(2), HomeState::LevelUp::Raised);
  EXPECT_EQ(state.RW_DATA[2].level, 5);
  EXPECT_EQ(defaults().getInt("RW_2_DengJi", 0), 5);
  EXPECT_FLOAT_EQ(state.count(304), 0);
  EXPECT_FLOAT_EQ(state.count(250), 1);
  EXPECT_EQ(tongji("ShengJiRenWu_j_305"), -10);
  // A character whose own places are all empty levels for free.
  state.RW_DATA[2].level = 0;
  state.RW_DATA[2].attributes.materials.fill(-1);
  EXPECT_EQ(state.levelUp(2), HomeState::LevelUp::Raised);
  state.RW_DATA[2].level = 10;
  EXPECT_EQ(state.levelUp(2), HomeState::LevelUp::AtMaximum);
  EXPECT_FALSE(state.levelUpMet(2));
}

TEST_F(LevelUpTest, AnItemAskedInSeveralPlacesMustBeHeldForEach) {
  obtain({2});
  state.RW_DATA[2].attributes.materials = {251, 251, 251, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  state.RW_DATA[2].level = 0;
  // Two would satisfy any one place, but the three places together need 3.
  hold(251, 2);
  EXPECT_FALSE(state.levelUpMet(2));
  EXPECT_EQ(state.levelUp(2), HomeState::LevelUp::Short);
  EXPECT_FLOAT_EQ(state.count(251), 2);
  hold(251, 3);
  EXPECT_EQ(state.levelUp(2), HomeState::LevelUp::Raised);
  EXPECT_FLOAT_EQ(state.count(251), 0);
}

}  // namespace
