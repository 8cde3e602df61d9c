#pragma once

#include <array>

// Ids of the second table that it holds no row for yet, although their map lists them: they
// answer not found, as ids without a script do.
inline constexpr std::array<int, 0> kPendingSecondTableIds{};
