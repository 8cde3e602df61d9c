/*
 * Pins the arithmetic behind buffs: rounding of stat amounts, blood changes and the length of a
 * sped-up or slowed turn.
 */
#include <gtest/gtest.h>

#include "model/BuffMath.h"

namespace {

TEST(BuffMath, StatAmountsRoundAwayFromZeroAndNeverVanish) {
  struct Case {
    double x;
    int expected;
  };
  // Halves move away from zero, and a nonzero amount never becomes 0: 0.2 gives 1, -0.2 gives -1.
  const Case cases[] = {
      {16.5, 17}, {-16.5, -17}, {2.5, 3}, {-2.5, -3}, {1.4, 1}, {1.5, 2},  {1.0, 1},         {-1.0, -1},
      {0.6, 1},   {-0.6, -1},   {0.2, 1}, {-0.2, -1}, {0.0, 0}, {1e-9, 1}, {70820.4, 70820},
  };
  for (const Case& c : cases) EXPECT_EQ(roundStatAmount(c.x), c.expected) << c.x;
}

TEST(BuffMath, BloodChangeIsAPercentOrAnAbsoluteAmount) {
  struct Case {
    int bloodValue;
    double maxBlood;
    int expected;
  };
  // Beyond a million either way the rest is an absolute amount, so 1000010 gives 10 even when
  // maximum blood is 5. Otherwise it is a percentage: 15 of 110 is 16.5, rounded to 17.
  const Case cases[] = {
      {1000010, 500, 10}, {-1000010, 500, -10}, {1000010, 5, 10}, {-3, 20, -1},       {-1, 20, -1},
      {15, 110, 17},      {0, 110, 0},          {-20, 110, -22},  {999999, 1, 10000}, {-1000000, 80, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buffBloodChange(c.bloodValue, c.maxBlood), c.expected) << c.bloodValue << " on " << c.maxBlood;
  }
}

TEST(BuffMath, SpeedEffectsFollowTheGaugeFormula) {
  EXPECT_FLOAT_EQ(buffedSpeedFrames(100, 0), 100);
  // Frames are divided by 1 + speed / 200, so 100 divides by 1.5.
  EXPECT_FLOAT_EQ(buffedSpeedFrames(100, 100), 100 / 1.5f);
  EXPECT_FLOAT_EQ(buffedSpeedFrames(100, -100), 200);
  EXPECT_FLOAT_EQ(buffedSpeedFrames(150, -189), 150 / 0.055f);
}

TEST(BuffMath, SpeedFramesStayPositiveAtAndBelowMinus200) {
  // At -200 the divisor would be 0, so lower values stay at the result for -199.
  float slowest = buffedSpeedFrames(100, -199);
  for (int speedValue : {-200, -201, -300, -100000}) {
    float frames = buffedSpeedFrames(100, speedValue);
    EXPECT_GE(frames, 1.0f) << speedValue;
    EXPECT_FLOAT_EQ(frames, slowest) << speedValue;
  }
  EXPECT_GE(buffedSpeedFrames(0, 0), 1.0f);
  EXPECT_GE(buffedSpeedFrames(-40, 50), 1.0f);
  EXPECT_GE(buffedSpeedFrames(75, 1000000), 1.0f);
}

}  // namespace
