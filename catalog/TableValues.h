#pragma once

#include <limits>

namespace catalog {

// A change field left at kKeep leaves the skill or buff table's value in place.
inline constexpr int kKeep = std::numeric_limits<int>::min();

}  // namespace catalog
