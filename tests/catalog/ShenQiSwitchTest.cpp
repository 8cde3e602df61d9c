/*
 * Checks shenQiBonus around its switch point, where item 184 goes from 0 at level 8 to 9999 at
 * level 9, and at levels -1 and 11.
 */
#include <gtest/gtest.h>

#include "catalog/ShenQiTable.h"

namespace {

TEST(ShenQiSwitchTest, SwitchItemsHoldTheirValueOnlyAtLevelsNineAndTenAndOtherLevelsReadTheirRule) {
  struct Case {
    int item, level;
    float bonus;
  };
  const Case cases[] = {{184, 9, 9999}, {184, 10, 9999}, {184, 8, 0}, {184, 11, 9999},
                        {181, 11, 1},   {183, -1, 9999}, {190, 5, 0}};
  for (const Case& c : cases) EXPECT_EQ(shenQiBonus(c.item, c.level), c.bonus) << c.item << "@" << c.level;
}

}  // namespace
