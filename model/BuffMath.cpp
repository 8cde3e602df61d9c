/*
 * Turns buff percentages into whole blood amounts and gauge frames.
 */
#include "model/BuffMath.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t kAbsoluteBlood = 1000000;
// The slowest speed effect the gauge formula can take: at -200 its factor reaches 0.
constexpr int32_t kSlowestSpeedValue = -199;
}  // namespace

int roundStatAmount(double x) {
  if (x > 1 || x < -1) return static_cast<int>(std::round(x));
  if (x > 0) return 1;
  if (x < 0) return -1;
  return 0;
}

int buffBloodChange(int32_t bloodValue, double baseMaxBlood) {
  // 1000050 gives 50 and -1000050 gives -50, whatever the holder's maximum.
  if (bloodValue >= kAbsoluteBlood || bloodValue <= -kAbsoluteBlood) return bloodValue % kAbsoluteBlood;
  return roundStatAmount(baseMaxBlood * bloodValue / 100.0);
}

float buffedSpeedFrames(float frames, int32_t speedValue) {
  float base = std::max(frames, 1.0f);
  // At 100 frames, a value of 50 gives factor 1.25 and so 80 frames; -100 gives 0.5 and 200
  // frames.
  float factor = (100.0f + std::max(speedValue, kSlowestSpeedValue) * 0.5f) / 100.0f;
  float result = 300.0f / ((300.0f / base) * factor);
  return std::max(result, 1.0f);
}
