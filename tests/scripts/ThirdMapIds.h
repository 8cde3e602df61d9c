#pragma once

#include <set>
#include <vector>

#include "tests/scripts/TableShapes.h"

// The third map's ids without an entry, as the map's list gives them.
inline const std::set<int>& thirdMapGaps() {
  static const std::set<int> gaps = [] {
    std::vector<int> ids =
        table_test::idsOf({{9304, 9321}, {9328, 9328}, {9332, 9332}, {9335, 9335}, {9339, 9339}, {9511, 9519}});
    return std::set<int>(ids.begin(), ids.end());
  }();
  return gaps;
}

// The third map's live ids of the third table, 9001 to 9610 less the gaps.
inline std::vector<int> thirdMapAnsweredIds() {
  std::vector<int> ids;
  for (int id = 9001; id <= 9610; ++id) {
    if (!thirdMapGaps().contains(id)) ids.push_back(id);
  }
  return ids;
}
