#pragma once

#include <vector>

// The fourth map's live ids of the third table, 10001 to 10353 less the gap 10009, and the block
// 11000 to 11019.
inline std::vector<int> fourthMapLiveIds() {
  std::vector<int> ids;
  for (int id = 10001; id <= 10353; ++id) {
    if (id != 10009) ids.push_back(id);
  }
  for (int id = 11000; id <= 11019; ++id) ids.push_back(id);
  return ids;
}
