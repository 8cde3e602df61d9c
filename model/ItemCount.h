#pragma once

#include <algorithm>

// The most of one item a count may hold: the largest count the item lists give (the material
// shop's goods). Stored counts are outside data; bounding them keeps every sum of counts, stacks
// and loads far from overflow.
inline constexpr int kMaxItemCount = 999999;

// A count read from a store or added up: negative is 0, above kMaxItemCount is kMaxItemCount.
inline int boundedItemCount(long long count) {
  return static_cast<int>(std::clamp<long long>(count, 0, kMaxItemCount));
}
