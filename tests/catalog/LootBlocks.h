#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "model/Prop.h"

// What the tests of the loot-group ranges measure of a range and of its blocks.
namespace loot_blocks {

using Drops = std::vector<PropDrop>;
using Groups = std::map<int, Drops>;
using Histogram = std::map<int, int>;

// The rows of the map's item table: every item id lies below.
constexpr int kItemCount = 447;

// Every id from `first` to `last` whose group, as `builder` builds it, has drops.
inline Groups groupsOf(PropGroup (*builder)(int), int first, int last) {
  Groups out;
  for (int id = first; id <= last; ++id) {
    PropGroup g = builder(id);
    if (!g.drops.empty()) out[id] = g.drops;
  }
  return out;
}

inline std::set<int> idRange(int first, int last) {
  std::set<int> ids;
  for (int id = first; id <= last; ++id) ids.insert(id);
  return ids;
}

struct BlockMeasure {
  std::set<int> ids;
  int drops = 0, fewestDrops = 1 << 30, mostDrops = 0;
  std::set<int> chances, maxCounts;
  int leastCount = 1 << 30, topCount = 0;
  bool fixedCounts = true;  // the least count is the most in every drop
};

inline BlockMeasure measure(const Groups& groups, int first, int last) {
  BlockMeasure m;
  for (auto it = groups.lower_bound(first); it != groups.end() && it->first <= last; ++it) {
    const Drops& g = it->second;
    m.ids.insert(it->first);
    m.drops += static_cast<int>(g.size());
    m.fewestDrops = std::min(m.fewestDrops, static_cast<int>(g.size()));
    m.mostDrops = std::max(m.mostDrops, static_cast<int>(g.size()));
    for (const PropDrop& d : g) {
      m.chances.insert(d.chance);
      m.maxCounts.insert(d.maxCount);
      m.leastCount = std::min(m.leastCount, d.minCount);
      m.topCount = std::max(m.topCount, d.maxCount);
      m.fixedCounts = m.fixedCounts && d.minCount == d.maxCount;
    }
  }
  return m;
}

// What a block of a range states of itself: its ids, its groups and drops, and its fewest and most
// drops in one group.
struct BlockCounts {
  int first, last;
  int groups, drops;
  int fewestDrops, mostDrops;
};

// Checks the block's counts, every id of it holding a group, and returns the rest of its measure.
inline BlockMeasure expectBlock(const Groups& groups, const BlockCounts& block) {
  const BlockMeasure m = measure(groups, block.first, block.last);
  EXPECT_EQ(m.ids, idRange(block.first, block.last)) << "every id of the block has a group";
  EXPECT_EQ(static_cast<int>(m.ids.size()), block.groups);
  EXPECT_EQ(m.drops, block.drops);
  EXPECT_EQ(m.fewestDrops, block.fewestDrops);
  EXPECT_EQ(m.mostDrops, block.mostDrops);
  return m;
}

inline std::set<int> itemsOf(const Drops& drops) {
  std::set<int> items;
  for (const PropDrop& d : drops) items.insert(d.itemId);
  return items;
}

}  // namespace loot_blocks
