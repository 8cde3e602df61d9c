#pragma once

#include <vector>

// The fifth map's levels come in groups that share their monsters and loot.
struct FifthMapLevelGroup {
  int firstLevel;
  int lastLevel;
  std::vector<int> encounters;     // monster ids of the random encounters
  std::vector<int> visibleGroups;  // monster groups of the battle tiles
  int lootBase;
};

// In level order, levels 1 to 30.
const std::vector<FifthMapLevelGroup>& fifthMapLevelGroups();
