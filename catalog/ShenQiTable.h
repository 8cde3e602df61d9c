#pragma once

#include <array>

inline constexpr int kFirstShenQi = 180;
inline constexpr int kLastShenQi = 200;
inline constexpr int kShenQiTopLevel = 10;

// The bonus of artefact `id` at `level` (what its reader makes of it depends on the artefact).
// Out-of-range levels read level 9 for 180, 182, 183, 184, 189, 190 and 191 and level 0 for the
// rest; cells the table leaves empty and ids outside 180 to 200 give 0.
float shenQiBonus(int id, int level);

// Experience an artefact at level L needs to reach L + 1; level 10's entry is only the bar's length.
inline constexpr std::array<int, kShenQiTopLevel + 1> kShenQiThresholds = {50,   200,   450,   1600,  2500,   3710,
                                                                           9800, 13020, 16200, 30000, 9990000};
