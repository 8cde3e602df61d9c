#pragma once

#include <array>

// Ids of the third map that the table holds no row for yet, although the map lists them: the
// palace doors wait for their template. They answer not found, as ids without a script do.
inline constexpr std::array<int, 10> kPendingThirdTableIds{9597, 9598, 9599, 9600, 9601, 9602, 9603, 9604, 9605, 9606};
