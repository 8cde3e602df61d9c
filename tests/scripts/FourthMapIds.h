#pragma once

#include <algorithm>
#include <vector>

#include "scripts/PendingThirdTableIds.h"

// The fourth map's live ids of the third table, 10001 to 10353 less the gap 10009, and the block
// 11000 to 11019; those still waiting for their templates are left out.
inline bool pendingInThirdTable(int id) {
  return std::ranges::find(kPendingThirdTableIds, id) != kPendingThirdTableIds.end();
}

inline std::vector<int> fourthMapLiveIds() {
  std::vector<int> ids;
  auto add = [&](int first, int last) {
    for (int id = first; id <= last; ++id) {
      if (id != 10009 && !pendingInThirdTable(id)) ids.push_back(id);
    }
  };
  add(10001, 10353);
  add(11000, 11019);
  return ids;
}
