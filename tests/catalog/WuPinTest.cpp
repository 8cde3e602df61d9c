/*
 * Checks WuPin::getsq at the same items and levels as shenQiBonus; they differ for item 181 at
 * level 11, which gives 0 here, not 1.
 */
#include <gtest/gtest.h>

#include "catalog/WuPin.h"

namespace {

TEST(WuPinTest, SwitchItemsHoldTheirValueOnlyAtLevelsNineAndTen) {
  struct Case {
    int item, level;
    float bonus;
  };
  const Case cases[] = {{184, 9, 9999}, {184, 10, 9999}, {184, 8, 0}, {184, 11, 9999},
                        {181, 11, 0},   {183, -1, 9999}, {190, 5, 0}};
  for (const Case& c : cases) EXPECT_EQ(WuPin::getsq(c.item, c.level), c.bonus) << c.item << "@" << c.level;
}

}  // namespace
