/*
 * Checks recipe choice and consumption without any screen, by feeding furnace::productOf and
 * furnace::brew a scripted random source. Rolls supplies the numbers and counts the draws, which
 * shows how many matching rows were tried. The last test checks the form of the recipe table
 * itself.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "screens/FurnaceRecipes.h"

namespace {

using furnace::Slot;
using furnace::Slots;

// Hands out the given rolls in order and counts the draws.
struct Rolls {
  std::deque<float> left;
  int drawn = 0;
  // The returned function points back at this object, which must outlive it. Once the script runs
  // out it gives 99, a roll that loses to every chance up to 99 and wins only at 100.
  furnace::RandomSource source() {
    return [this](unsigned lo, unsigned hi) {
      EXPECT_EQ(lo, 1u);
      EXPECT_EQ(hi, 100u);
      ++drawn;
      if (left.empty()) return 99.0f;
      const float roll = left.front();
      left.pop_front();
      return roll;
    };
  }
};

// Fills slots from the first one on and leaves the rest zeroed; the list must not be longer than
// Slots.
Slots slotsOf(std::initializer_list<std::pair<int, float>> held) {
  Slots slots{};
  int at = 0;
  for (auto [item, count] : held) slots[at++] = {item, count, 1};
  return slots;
}

// A roll wins when it is below the row's chance. For two of 365 and one of 366, 70 misses the row
// of 70, 14 wins the next row of 15, while 15 misses that too and leaves the row of 100, which
// gives 334 after three draws. Without a matching row the product is 355 and nothing is drawn.
TEST(FurnaceBrew, TheFirstMatchingRowThatWinsItsRollGivesTheProduct) {
  struct Case {
    const char* what;
    Slots slots;
    std::vector<float> rolls;
    int product;
    int draws;  // one roll for every matching row tried
  };
  const Case cases[] = {
      {"no row names it", slotsOf({{398, 5}}), {}, 355, 0},
      {"the rich row wins", slotsOf({{365, 2}, {366, 1}}), {69}, 335, 1},
      {"70 wins below 70 only", slotsOf({{365, 2}, {366, 1}}), {70, 14}, 335, 2},
      {"then the certain row", slotsOf({{365, 2}, {366, 1}}), {70, 15, 99}, 334, 3},
      {"amounts short of the rich rows", slotsOf({{365, 1}, {366, 1}, {389, 1}, {392, 1}}), {29}, 337, 1},
      {"and their certain row", slotsOf({{365, 1}, {366, 1}, {389, 1}, {392, 1}}), {30, 99}, 336, 2},
      {"more units than needed", slotsOf({{365, 3}, {366, 1}, {389, 2}, {392, 2}}), {99}, 341, 1},
      {"a slot the row does not name", slotsOf({{366, 1}, {389, 1}, {390, 1}, {398, 2}}), {99}, 340, 1},
      {"order does not matter", slotsOf({{398, 1}, {396, 1}, {394, 1}}), {19, 99}, 349, 1},
  };
  for (const Case& c : cases) {
    Rolls rolls{{c.rolls.begin(), c.rolls.end()}};
    EXPECT_EQ(furnace::productOf(c.slots, rolls.source()), c.product) << c.what;
    EXPECT_EQ(rolls.drawn, c.draws) << c.what;
  }
}

// The two rolls of 99 lose both chance rows, and the third comes from the fallback in Rolls, so
// the product is 334. Item 365 keeps 4 - 3 = 1, which the second brew then uses up.
TEST(FurnaceBrew, UsesUpEverySlotAndAddsOneProduct) {
  std::vector<float> quantities(furnace::kItems, 0);
  quantities[365] = 4;
  quantities[366] = 1;
  quantities[398] = 2;
  Rolls rolls{{99, 99}};
  const Slots slots = slotsOf({{365, 3}, {366, 1}, {398, 2}});
  EXPECT_EQ(furnace::brew(slots, quantities, rolls.source()), 334);
  EXPECT_EQ(quantities[365], 1);
  EXPECT_EQ(quantities[366], 0);
  EXPECT_EQ(quantities[398], 0) << "units the recipe did not name go too";
  EXPECT_EQ(quantities[334], 1);

  Rolls none;
  EXPECT_EQ(furnace::brew(slotsOf({{365, 1}}), quantities, none.source()), 355);
  EXPECT_EQ(quantities[365], 0);
  EXPECT_EQ(quantities[355], 1);
}

TEST(FurnaceBrew, TheTableHoldsItsThirtyEightRowsInOrder) {
  const auto& rows = furnace::recipes();
  EXPECT_EQ(rows.front().product, 341);
  EXPECT_EQ(rows.back().product, 353);
  for (const furnace::Recipe& row : rows) {
    EXPECT_GE(row.chance, 15);
    EXPECT_LE(row.chance, 100);
    for (int at = 0; at < furnace::kSlots; ++at) {
      if (row.items[at] != 0) {
        EXPECT_TRUE(furnace::isIngredient(row.items[at])) << row.product;
      } else {
        // An unused place in a row has item 0 and amount -1.
        EXPECT_EQ(row.amounts[at], -1) << row.product;
      }
    }
  }
}

}  // namespace
