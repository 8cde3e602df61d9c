/*
 * Checks the warehouse screen, which works on a copy of the item table from open while the home
 * goes on changing the real one. merge adds the screen's own change to the current count instead
 * of copying the screen back, then saves counts, levels and experience as comma-separated lists.
 */
#include "common/TextSplit.h"
#include "home/economy/Warehouse.h"
#include "tests/home/economy/EconomyFixture.h"

namespace {

using economy_testing::EconomyTest;

class WarehouseTest : public EconomyTest {};

TEST_F(WarehouseTest, TheMergeKeepsTheChangesOfBothSides) {
  hold(10, 10);
  hold(11, 4);
  hold(12, 2.7f);
  std::vector<WuPinDATA> screen = warehouse::open(state);
  screen[10].count = 7;   // levelling fed 3
  screen[11].count = 0;   // used up in the screen
  screen[180].level = 3;  // levelled in the screen
  screen[180].exp = 40;
  hold(10, 15);  // a job delivered 5 meanwhile
  hold(11, 1);   // and took 3
  ASSERT_TRUE(warehouse::merge(state, screen));
  // 15 now, plus 7 on the screen, minus 10 at opening. Writing back the 7 would lose the delivery
  // of 5.
  EXPECT_EQ(state.count(10), 12);
  EXPECT_EQ(state.count(11), 0) << "never below 0";
  EXPECT_EQ(state.count(12), 3) << "2.7 + 2.7 - 2, truncated";
  EXPECT_EQ(state.WP_DATA[180].level, 3);
  const std::vector<std::string> counts = splitText(defaults().getString("WP_Sum"), ",");
  EXPECT_EQ(std::stof(counts[10]), 12);
  EXPECT_EQ(splitText(defaults().getString("WP_LV"), ",")[180], "3");
  EXPECT_EQ(splitText(defaults().getString("WP_EXP"), ",")[180], "40");
}

TEST_F(WarehouseTest, ASecondCloseMergesNothing) {
  hold(10, 10);
  std::vector<WuPinDATA> screen = warehouse::open(state);
  screen[10].count = 7;
  ASSERT_TRUE(warehouse::merge(state, screen));
  // A second merge would otherwise subtract the 3 used units again.
  EXPECT_FALSE(warehouse::merge(state, screen));
  EXPECT_EQ(state.count(10), 7);
}

}  // namespace
