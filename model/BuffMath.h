#pragma once

#include <cstdint>

// Stat percentages: x rounded half away from zero when |x| > 1; a non-zero x of size 1 or less counts as 1 or -1.
int roundStatAmount(double x);

// The blood change of a buff's bloodValue on a holder of the given base maximum blood: a percentage of it,
// rounded as above, or from 1000000 up in size an absolute amount (the remainder by 1000000, sign kept).
int buffBloodChange(int32_t bloodValue, double baseMaxBlood);

// Frames a holder of `frames` speed needs once a speed effect of `speedValue` half-percent steps is applied.
// Always at least 1: the changes are held at -199, since -200 would stop the gauge and below it run backwards.
float buffedSpeedFrames(float frames, int32_t speedValue);
