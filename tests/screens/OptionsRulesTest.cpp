/*
 * Checks the options screen's rules without a screen: each row applies one named control to a copy
 * of its settings and compares the returned change and all four values.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "screens/OptionsRules.h"

namespace {

TEST(OptionsRules, ControlsStepWithinTheirLimitsAndTheTogglesFlip) {
  struct Case {
    const char* control;
    OptionsSettings before;
    OptionsSettings after;
    OptionsChange change;
  };
  // The first two values run from 0 to 10, the third from 1 to 3, the fourth is 1 or 2. A step at
  // a limit reports None, but z_jian turns even 7 into 1, since it sets the value and doesn't
  // subtract.
  const Case cases[] = {
      {"y_jia", {9, 10, 1, 1}, {10, 10, 1, 1}, OptionsChange::YinXiao},
      {"y_jia", {10, 10, 1, 1}, {10, 10, 1, 1}, OptionsChange::None},
      {"y_jian", {0, 10, 1, 1}, {0, 10, 1, 1}, OptionsChange::None},
      {"m_jian", {10, 1, 1, 1}, {10, 0, 1, 1}, OptionsChange::YinYue},
      {"m_jia", {10, 10, 1, 1}, {10, 10, 1, 1}, OptionsChange::None},
      {"l_jia", {10, 10, 2, 1}, {10, 10, 3, 1}, OptionsChange::LiangDu},
      {"l_jia", {10, 10, 3, 1}, {10, 10, 3, 1}, OptionsChange::None},
      {"l_jian", {10, 10, 1, 1}, {10, 10, 1, 1}, OptionsChange::None},
      {"z_jia", {10, 10, 1, 1}, {10, 10, 1, 2}, OptionsChange::TeXiao},
      {"z_jian", {10, 10, 1, 2}, {10, 10, 1, 1}, OptionsChange::TeXiao},
      {"z_jian", {10, 10, 1, 7}, {10, 10, 1, 1}, OptionsChange::TeXiao},
      {"default", {3, 4, 3, 2}, {10, 10, 1, 1}, OptionsChange::All},
      {"an1", {3, 4, 3, 2}, {3, 4, 3, 2}, OptionsChange::None},
  };
  for (const Case& c : cases) {
    OptionsSettings s = c.before;
    EXPECT_EQ(applyOptionsControl(s, c.control), c.change) << c.control;
    EXPECT_EQ(std::tie(s.yinXiao, s.yinYue, s.liangDu, s.teXiao),
              std::tie(c.after.yinXiao, c.after.yinYue, c.after.liangDu, c.after.teXiao))
        << c.control;
  }
  EXPECT_EQ(darknessOpacity(1), 255);
  EXPECT_EQ(darknessOpacity(3), 100);
  // A level outside the range gives -1, not an opacity.
  EXPECT_EQ(darknessOpacity(4), -1);
}

}  // namespace
