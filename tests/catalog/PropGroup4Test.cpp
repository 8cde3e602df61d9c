/*
 * Checks the loot groups from 3000 to 3999 at three depths. Block by block it compares counts,
 * chances and bounds; over the whole table it compares histograms, the set of items and rules that
 * every group obeys; and for chosen groups it compares the exact drops. Most tests read the table
 * through listed(), while the last one asks PropList by id. The block figures add up to the table
 * totals, so a change to the loot usually has to be made in several expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/PropList.h"
#include "tests/catalog/LootBlocks.h"

// Groups 3000 to 3999: the later maps' story loot and their monsters' loot, checked against the
// shape the game's design gives them.

namespace {

using loot_blocks::Drops;
using loot_blocks::Groups;
using loot_blocks::Histogram;
using loot_blocks::idRange;
using loot_blocks::kItemCount;

// The groups are collected on the first call and kept for the whole run, so the tests share one
// copy and may hold references into it.
const Groups& listed() {
  static const Groups groups = loot_blocks::groupsOf(PropList::getPropByGroup_4, 3000, 3999);
  return groups;
}

// The expected figures for one run of ids. In counts, the third and fourth numbers are the groups
// and drops: 132 + 20 + 30 makes the 182 groups checked below, and 483 + 41 + 155 makes the 679
// drops.
struct BlockShape {
  loot_blocks::BlockCounts counts;
  std::set<int> chances;
  int leastCount, topCount;  // the smallest least and the largest most count
  bool fixedCounts;
};

// Gives 14 permitted values: 0 to 60 in steps of 5, and 100.
std::set<int> thirdBlockChances() {
  std::set<int> chances = {100};
  for (int c = 0; c <= 60; c += 5) chances.insert(c);
  return chances;
}

TEST(PropGroup4, EachBlockHasItsGroupsDropsSizesChancesAndCounts) {
  const BlockShape blocks[] = {
      {{3000, 3131, 132, 483, 1, 6}, {100, 50, 20, 15, 10, 5}, 1, 100, false},
      {{3500, 3519, 20, 41, 1, 7}, {100}, 1, 60000, true},
      {{3600, 3629, 30, 155, 1, 11}, thirdBlockChances(), 1, 12, false},
  };
  std::set<int> ids, blockIds;
  for (const auto& [id, drops] : listed()) ids.insert(id);
  for (const BlockShape& b : blocks) {
    SCOPED_TRACE(std::to_string(b.counts.first) + " to " + std::to_string(b.counts.last));
    const loot_blocks::BlockMeasure m = loot_blocks::expectBlock(listed(), b.counts);
    blockIds.insert(m.ids.begin(), m.ids.end());
    // The third block's chances lie in its set; the first two use theirs all.
    if (b.counts.first == 3600) {
      // std::includes needs both ranges sorted, which std::set guarantees.
      EXPECT_TRUE(std::includes(b.chances.begin(), b.chances.end(), m.chances.begin(), m.chances.end()));
    } else {
      EXPECT_EQ(m.chances, b.chances);
    }
    EXPECT_EQ(m.leastCount, b.leastCount);
    EXPECT_EQ(m.topCount, b.topCount);
    // An implication: a block marked fixed must have fixed counts, while nothing is demanded of
    // the others.
    EXPECT_TRUE(m.fixedCounts || !b.fixedCounts);
  }
  // The sets must match both ways, so a stray group between the blocks fails just as a missing one
  // does.
  EXPECT_EQ(ids, blockIds) << "no id outside the blocks has a group";
}

TEST(PropGroup4, TheWholeTableHasItsHistogramsItemsAndBounds) {
  Histogram perGroup, chances;
  std::set<int> items, twice, withoutCertain, zeroChanceGroups;
  std::set<std::pair<int, int>> above100;  // (group, item)
  int drops = 0;
  for (const auto& [id, g] : listed()) {
    ++perGroup[static_cast<int>(g.size())];
    std::set<int> own;
    for (const PropDrop& d : g) {
      SCOPED_TRACE("group " + std::to_string(id) + " item " + std::to_string(d.itemId));
      ++drops;
      ++chances[d.chance];
      items.insert(d.itemId);
      // A set drops repeats, so it ends up smaller than the group when an item is listed twice.
      own.insert(d.itemId);
      EXPECT_GE(d.itemId, 0);
      EXPECT_LT(d.itemId, kItemCount);
      EXPECT_GE(d.minCount, 1);
      EXPECT_LE(d.minCount, d.maxCount);
      EXPECT_GE(d.chance, 0);
      EXPECT_LE(d.chance, 100);
      if (d.maxCount > 100) above100.insert({id, d.itemId});
      if (d.chance == 0) zeroChanceGroups.insert(id);
    }
    if (own.size() < g.size()) twice.insert(id);
    // Collects groups in which no drop is certain. The list must stay empty, so every group yields
    // something.
    if (std::none_of(g.begin(), g.end(), [](const PropDrop& d) { return d.chance == 100; })) withoutCertain.insert(id);
  }
  EXPECT_EQ(listed().size(), 182u);
  EXPECT_EQ(drops, 679);
  // Both histograms must agree with the totals above. Here the group counts add up to 182, and
  // size times count, 43 x 1 + 27 x 2 and so on, adds up to 679.
  EXPECT_EQ(perGroup, (Histogram{{1, 43}, {2, 27}, {3, 24}, {4, 11}, {5, 5}, {6, 67}, {7, 4}, {11, 1}}));
  EXPECT_EQ(listed().at(3628).size(), 11u);
  EXPECT_EQ(chances, (Histogram{{100, 328},
                                {60, 1},
                                {55, 1},
                                {50, 30},
                                {45, 1},
                                {40, 2},
                                {35, 5},
                                {30, 4},
                                {25, 11},
                                {20, 6},
                                {15, 16},
                                {10, 100},
                                {5, 168},
                                {0, 6}}));
  for (int id : zeroChanceGroups) EXPECT_GE(id, 3600) << "a chance-0 drop outside the third block";
  // The message is evaluated only when the check fails, so begin() is never dereferenced on an
  // empty set.
  EXPECT_TRUE(withoutCertain.empty()) << *withoutCertain.begin();
  EXPECT_TRUE(twice.empty()) << *twice.begin();
  EXPECT_EQ(above100,
            (std::set<std::pair<int, int>>{{3508, 381}, {3509, 382}, {3513, 63}, {3514, 63}, {3515, 63}, {3516, 63}}));
  // These two groups exceed 100 with a maximum of 200, whereas the other four hold thousands of
  // item 63.
  for (int id : {3508, 3509}) {
    for (const PropDrop& d : listed().at(id)) {
      if (d.maxCount > 100) {
        EXPECT_EQ(d.maxCount, 200) << id;
      }
    }
  }
  std::set<int> wanted = {16,  18,  62,  63,  70,  83,  122, 133, 143, 147, 148, 151, 152,
                          155, 156, 225, 246, 247, 250, 254, 287, 295, 299, 304, 305};
  for (const std::set<int>& run :
       {idRange(5, 8), idRange(10, 14), idRange(26, 36), idRange(107, 112), idRange(114, 119), idRange(124, 129),
        idRange(201, 203), idRange(367, 382), idRange(384, 387), idRange(402, 406), idRange(408, 411)})
    wanted.insert(run.begin(), run.end());
  // The 25 single items and the 70 from the runs make 95, which also proves that no item is listed
  // twice here.
  EXPECT_EQ(wanted.size(), 95u);
  EXPECT_EQ(items, wanted);
}

TEST(PropGroup4, TheFirstBlocksFamiliesShareTheirShape) {
  // Groups in a family must equal its first member drop for drop, in the same order.
  for (int id = 3004; id <= 3006; ++id) EXPECT_EQ(listed().at(id), listed().at(3003)) << id;
  for (int id = 3070; id <= 3076; ++id) EXPECT_EQ(listed().at(id), listed().at(3069)) << id;

  for (int id = 3077; id <= 3080; ++id) {
    const Drops& g = listed().at(id);
    // The size is asserted, not just expected, because the lines below index into the group.
    ASSERT_EQ(g.size(), 6u) << id;
    EXPECT_GE(g[0].itemId, 109) << id;
    EXPECT_LE(g[0].itemId, 112) << id;
    EXPECT_EQ((std::vector<int>{g[0].minCount, g[0].maxCount, g[0].chance}), (std::vector<int>{1, 2, 100})) << id;
    // Apart from the first drop, which varies within items 109 to 112, the four groups are
    // identical.
    EXPECT_EQ(Drops(g.begin() + 1, g.end()),
              (Drops{{117, 1, 1, 20}, {128, 1, 1, 5}, {108, 1, 1, 15}, {116, 1, 1, 10}, {287, 1, 1, 10}}))
        << id;
  }

  // 3081 to 3123: a rare find, a certain supply, three single finds and a purse.
  const std::map<int, std::pair<int, int>> supplies = {
      {6, {3, 5}}, {7, {1, 3}}, {11, {1, 4}}, {12, {1, 3}}, {14, {1, 3}}};
  for (int id = 3081; id <= 3123; ++id) {
    const Drops& g = listed().at(id);
    ASSERT_EQ(g.size(), 6u) << id;
    EXPECT_TRUE(g[0].itemId == 83 || g[0].itemId == 26) << id;
    EXPECT_EQ((std::vector<int>{g[0].minCount, g[0].maxCount, g[0].chance}), (std::vector<int>{1, 1, 10})) << id;
    auto supply = supplies.find(g[1].itemId);
    // Stops the test before an unknown item would make the next check dereference end().
    ASSERT_NE(supply, supplies.end()) << id;
    EXPECT_EQ((std::vector<int>{g[1].minCount, g[1].maxCount, g[1].chance}),
              (std::vector<int>{supply->second.first, supply->second.second, 100}))
        << id;
    EXPECT_EQ(Drops(g.begin() + 2, g.end()), (Drops{{148, 1, 1, 5}, {152, 1, 1, 5}, {156, 1, 1, 5}, {62, 5, 30, 10}}))
        << id;
  }

  for (int id = 3124; id <= 3130; ++id) {
    const Drops& g = listed().at(id);
    ASSERT_EQ(g.size(), 6u) << id;
    EXPECT_TRUE(g[0].itemId == 148 || g[0].itemId == 152) << id;
    EXPECT_EQ((std::vector<int>{g[0].minCount, g[0].maxCount, g[0].chance}), (std::vector<int>{1, 2, 100})) << id;
    // Groups 3124 and 3125 give their five extra finds at 15 percent, and 3126 to 3130 at 5.
    const int chance = id <= 3125 ? 15 : 5;
    EXPECT_EQ(
        Drops(g.begin() + 1, g.end()),
        (Drops{
            {287, 1, 1, chance}, {128, 1, 1, chance}, {124, 1, 1, chance}, {119, 1, 1, chance}, {118, 1, 1, chance}}))
        << id;
  }
}

TEST(PropGroup4, TellingGroupsInFull) {
  Drops longest = {{250, 2, 4, 100}, {304, 5, 10, 100}, {305, 5, 10, 100}};
  // Eight single finds join the three drops above, giving the 11 drops of group 3628, the largest
  // in the table.
  for (int item : {119, 124, 127, 118, 408, 409, 410, 411}) longest.push_back({item, 1, 1, 100});
  const std::map<int, Drops> telling = {
      {3000, {{148, 1, 2, 100}, {403, 1, 1, 100}, {156, 2, 3, 100}, {152, 2, 3, 100}}},
      {3001, {{114, 3, 8, 100}}},
      {3015, {{295, 1, 1, 100}, {108, 2, 3, 100}}},
      {3053, {{203, 1, 1, 100}, {62, 10, 20, 100}, {14, 2, 3, 100}}},
      {3069, {{152, 1, 2, 50}, {148, 1, 1, 100}, {156, 1, 2, 50}}},
      {3081, {{83, 1, 1, 10}, {12, 1, 3, 100}, {148, 1, 1, 5}, {152, 1, 1, 5}, {156, 1, 1, 5}, {62, 5, 30, 10}}},
      {3513, {{63, 6000, 6000, 100}, {62, 100, 100, 100}}},
      {3514, {{63, 16000, 16000, 100}, {225, 1, 1, 100}}},
      {3515, {{63, 30000, 30000, 100}, {122, 1, 1, 100}}},
      {3516, {{63, 60000, 60000, 100}, {118, 1, 1, 100}}},
      {3620, {{34, 1, 4, 100}, {202, 1, 5, 0}, {35, 1, 6, 0}, {36, 2, 4, 100}, {246, 1, 2, 100}, {247, 1, 1, 100}}},
      {3628, longest},
  };
  for (const auto& [id, drops] : telling) {
    // This goes through the lookup by id alone, so it also checks that ids in this range reach the
    // right table.
    const PropGroup g = PropList::getPropByGroupId(id);
    EXPECT_EQ(g.groupId, id);
    // Vectors compare in order, so moving a drop within its group fails even if the contents are
    // the same.
    EXPECT_EQ(g.drops, drops) << id;
  }
}

}  // namespace
