/*
 * Pins the loot groups with ids 4000 to 5999 against fixed expectations. The tests share one
 * cached map from group id to drop list, filled from the builder PropList::getPropByGroup_5; the
 * closing test asks PropList::getPropByGroupId instead. The checks go from coarse to fine: block
 * sizes, totals over the range, blocks that repeat each other with items exchanged, then full drop
 * lists. A drop is written as item id, least count, most count and chance, and lists are compared
 * in order. Changing one group can therefore fail several tests, whose totals and lists have to be
 * updated together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalog/PropList.h"
#include "tests/catalog/LootBlocks.h"

// Groups 4000 to 5999: the fifth map's level sets and the monster series, checked against the
// shape the game's design gives them.

namespace {

using loot_blocks::Drops;
using loot_blocks::Groups;
using loot_blocks::Histogram;
using loot_blocks::idRange;
using loot_blocks::itemsOf;
using loot_blocks::kItemCount;

// The map is filled on the first call and lives until the program ends, so tests may hold
// references into it. Ids without a group are not in it: the range spans 2000 ids and the map
// holds 419. Calling at() for a missing id throws, which GoogleTest reports as a failure of that
// test.
const Groups& listed() {
  static const Groups groups = loot_blocks::groupsOf(PropList::getPropByGroup_5, 4000, 5999);
  return groups;
}

// The two sets are held to different standards. The chances found in a block must equal its set
// exactly, while a most count between the lowest and the highest may be missing from the block.
struct BlockShape {
  loot_blocks::BlockCounts counts;
  std::set<int> chances;
  std::set<int> maxCounts;  // the most counts the block may take
};

const std::set<int> kLevelChances = {100, 70, 60, 50, 30, 20, 10};
const std::set<int> kMonsterChances = {100, 50, 45, 40, 35, 30, 25, 20, 15};

// The counts read: first id, last id, groups, drops, fewest and most drops in a group. They add up
// to the totals tested further down: 59 + 59 + 59 + 59 + 41 + 15 + 68 + 59 = 419 groups and 227 +
// 229 + 227 + 229 + 210 + 79 + 236 + 229 = 1666 drops.
const BlockShape kBlocks[] = {
    {{4000, 4058, 59, 227, 2, 7}, kLevelChances, {1, 2, 3, 4, 5}},
    {{4060, 4118, 59, 229, 2, 7}, kLevelChances, {1, 2, 3, 4, 5}},
    {{4120, 4178, 59, 227, 2, 7}, kLevelChances, {1, 2, 3, 4, 5}},
    {{4180, 4238, 59, 229, 2, 7}, kLevelChances, {1, 2, 3, 4, 5}},
    {{5000, 5040, 41, 210, 1, 11}, kMonsterChances, {1, 2, 3, 4, 5, 6}},
    {{5501, 5515, 15, 79, 4, 8}, kMonsterChances, {1, 2, 3, 4, 5, 6, 10}},
    {{5800, 5867, 68, 236, 1, 7}, kLevelChances, {1, 2, 3, 4, 5}},
    {{5901, 5959, 59, 229, 2, 7}, kLevelChances, {1, 2, 3, 4, 5}},
};

TEST(PropGroup5, EachBlockHasItsGroupsDropsSizesChancesAndCounts) {
  std::set<int> ids, blockIds;
  for (const auto& [id, drops] : listed()) ids.insert(id);
  for (const BlockShape& b : kBlocks) {
    SCOPED_TRACE(std::to_string(b.counts.first) + " to " + std::to_string(b.counts.last));
    const loot_blocks::BlockMeasure m = loot_blocks::expectBlock(listed(), b.counts);
    // The ids are gathered over all blocks so that a group placed in a gap, say 4059, shows up as
    // a difference after the loop.
    blockIds.insert(m.ids.begin(), m.ids.end());
    EXPECT_EQ(m.chances, b.chances);
    // The stated most counts bound the block's, and both ends are taken.
    EXPECT_TRUE(std::includes(b.maxCounts.begin(), b.maxCounts.end(), m.maxCounts.begin(), m.maxCounts.end()));
    EXPECT_EQ(*m.maxCounts.begin(), *b.maxCounts.begin());
    EXPECT_EQ(*m.maxCounts.rbegin(), *b.maxCounts.rbegin());
  }
  EXPECT_EQ(ids, blockIds) << "no id outside the blocks has a group";
}

TEST(PropGroup5, TheWholeTableHasItsHistogramsItemsAndBounds) {
  Histogram perGroup, chances, maxCounts;
  std::set<int> items, twice, withoutCertain;
  std::set<std::pair<int, int>> raisedMinimum;  // (group, drop index)
  int drops = 0;
  for (const auto& [id, g] : listed()) {
    ++perGroup[static_cast<int>(g.size())];
    // Fewer distinct items than drops means that an item is listed more than once. Group 4121 has
    // six drops but four items, because 398 stands there three times.
    if (itemsOf(g).size() < g.size()) twice.insert(id);
    if (std::none_of(g.begin(), g.end(), [](const PropDrop& d) { return d.chance == 100; })) withoutCertain.insert(id);
    for (size_t i = 0; i < g.size(); ++i) {
      const PropDrop& d = g[i];
      SCOPED_TRACE("group " + std::to_string(id) + " drop " + std::to_string(i));
      ++drops;
      ++chances[d.chance];
      ++maxCounts[d.maxCount];
      items.insert(d.itemId);
      EXPECT_GE(d.itemId, 0);
      EXPECT_LT(d.itemId, kItemCount);
      EXPECT_GE(d.minCount, 1);
      EXPECT_LE(d.minCount, d.maxCount);
      EXPECT_GE(d.chance, 10);
      EXPECT_LE(d.chance, 100);
      if (d.minCount != 1) raisedMinimum.insert({id, static_cast<int>(i)});
    }
  }
  EXPECT_EQ(listed().size(), 419u);
  EXPECT_EQ(drops, 1666);
  EXPECT_EQ(perGroup,
            (Histogram{{1, 11}, {2, 48}, {3, 105}, {4, 119}, {5, 84}, {6, 30}, {7, 12}, {8, 8}, {9, 1}, {11, 1}}));
  // These are the single entries for 9 and 11 in the histogram. After its two leading drops a
  // series group may use just six items, so the seven remaining drops of 5027 must repeat one.
  EXPECT_EQ(listed().at(5027).size(), 9u);
  EXPECT_EQ(listed().at(5038).size(), 11u);
  EXPECT_EQ(chances, (Histogram{{100, 955},
                                {70, 18},
                                {60, 78},
                                {50, 433},
                                {45, 20},
                                {40, 12},
                                {35, 22},
                                {30, 49},
                                {25, 9},
                                {20, 27},
                                {15, 31},
                                {10, 12}}));
  // The 15 drops with a most count of 6 all sit in the last groups of the monster series: one in
  // 5018, seven in 5037 and seven in 5515. The single 10 is the first drop of 5515.
  EXPECT_EQ(maxCounts, (Histogram{{1, 1234}, {2, 300}, {3, 72}, {4, 30}, {5, 14}, {6, 15}, {10, 1}}));
  EXPECT_EQ(raisedMinimum,
            (std::set<std::pair<int, int>>{{5018, 0}, {5018, 1}, {5037, 0}, {5037, 1}, {5515, 0}, {5515, 1}}));
  for (int id : {5018, 5037, 5515}) {
    EXPECT_EQ(listed().at(id)[0].minCount, 5) << id;
    EXPECT_EQ(listed().at(id)[1].minCount, 6) << id;
  }
  // Dereferencing begin() is fine here because GoogleTest evaluates the streamed message only when
  // the check fails, and then the set has an element.
  EXPECT_TRUE(withoutCertain.empty()) << *withoutCertain.begin();
  EXPECT_EQ(twice.size(), 28u);
  std::set<int> wanted = {42, 43, 44, 45, 98, 122, 124, 127, 129, 177, 287, 298, 323, 324, 365, 366, 407};
  for (const std::set<int>& run :
       {idRange(115, 119), idRange(250, 252), idRange(304, 309), idRange(389, 398), idRange(429, 438)})
    wanted.insert(run.begin(), run.end());
  EXPECT_EQ(items, wanted);
}

// One item put for another, in every drop of a list.
Drops swapped(Drops drops, const std::map<int, int>& items) {
  // Each drop is looked up once, by the id it came with, so a replacement is not replaced again
  // even if it is a key itself. The list is taken by value, which leaves the cached table
  // untouched.
  for (PropDrop& d : drops) {
    if (auto it = items.find(d.itemId); it != items.end()) d.itemId = it->second;
  }
  return drops;
}

// Row n of a set is group first + n, so rows of different sets can be compared by their offset
// alone.
struct LevelSet {
  int first, count;
  int p, q;  // the set's own pair of items
};
// The set at 5800 has 68 groups, nine more than the others. Those nine, 5859 to 5867, hold the
// marker alone, which is why its block has 236 drops against 227 for the set at 4000.
constexpr LevelSet kFirstListSets[] = {{4000, 59, 304, 305}, {4120, 59, 306, 307}, {5800, 68, 308, 309}};
constexpr LevelSet kSecondListSets[] = {{4060, 59, 304, 305}, {4180, 59, 306, 307}, {5901, 59, 308, 309}};

TEST(PropGroup5, EveryLevelSetGroupLeadsWithItsMarkerAndUsesTheSetsItems) {
  std::set<int> common = {42,  43,  44,  45,  98,  115, 116, 117, 118, 119, 122,
                          124, 127, 129, 287, 366, 389, 390, 392, 396, 398};
  for (const LevelSet& s : {kFirstListSets[0], kFirstListSets[1], kFirstListSets[2], kSecondListSets[0],
                            kSecondListSets[1], kSecondListSets[2]}) {
    std::set<int> used;
    for (int id = s.first; id < s.first + s.count; ++id) {
      const Drops& g = listed().at(id);
      EXPECT_EQ(g.front(), (PropDrop{323, 1, 1, 100})) << id;
      // Starts at 1 to step over the marker. The items are gathered for the whole set, since a
      // single group need not hold both items of the pair.
      for (size_t i = 1; i < g.size(); ++i) {
        EXPECT_NE(g[i].itemId, 323) << id;
        used.insert(g[i].itemId);
      }
    }
    std::set<int> allowed = common;
    allowed.insert({s.p, s.q});
    // A subset is enough, as a set need not use every common item. std::includes requires sorted
    // ranges, which std::set provides.
    EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), used.begin(), used.end())) << s.first;
    EXPECT_TRUE(used.count(s.p) && used.count(s.q)) << s.first;
  }
  for (int id = 5859; id <= 5867; ++id) EXPECT_EQ(listed().at(id), (Drops{{323, 1, 1, 100}})) << id;
}

TEST(PropGroup5, TheLevelSetsFollowEachOtherGroupByGroup) {
  // The lambda returns a copy, because a plain deduced return type drops the reference that at()
  // gives.
  auto group = [](int id) { return listed().at(id); };
  for (int n = 0; n < 59; ++n) {
    // Three sets must match their base exactly once the pair is exchanged: {304, 1, 2, 100} in
    // group 4000 has to appear as {308, 1, 2, 100} in group 5800.
    EXPECT_EQ(group(5800 + n), swapped(group(4000 + n), {{304, 308}, {305, 309}})) << n;
    EXPECT_EQ(group(4180 + n), swapped(group(4060 + n), {{304, 306}, {305, 307}})) << n;
    EXPECT_EQ(group(5901 + n), swapped(group(4060 + n), {{304, 308}, {305, 309}})) << n;
  }

  // The third set: 18 groups give item 398 in some drops, counts and chances kept.
  int with398 = 0;
  for (int n = 0; n < 59; ++n) {
    const Drops base = swapped(group(4000 + n), {{304, 306}, {305, 307}});
    const Drops mine = group(4120 + n);
    // Has to stop the test on a mismatch, because the loop below indexes both lists up to the size
    // of base.
    ASSERT_EQ(mine.size(), base.size()) << n;
    bool changed = false;
    for (size_t i = 0; i < base.size(); ++i) {
      const PropDrop& a = base[i];
      const PropDrop& b = mine[i];
      EXPECT_EQ((std::vector<int>{a.minCount, a.maxCount, a.chance}),
                (std::vector<int>{b.minCount, b.maxCount, b.chance}))
          << n;
      if (a.itemId != b.itemId) {
        EXPECT_EQ(b.itemId, 398) << n;
        changed = true;
      }
    }
    // Adds one per group, however many of its drops changed.
    with398 += changed;
  }
  EXPECT_EQ(with398, 18);

  // The second set against the first: 14 groups differ in chances only, 3 in one item, 2 by one more drop of 398.
  int chancesOnly = 0, oneItem = 0, one398More = 0, others = 0;
  for (int n = 0; n < 59; ++n) {
    const Drops a = group(4000 + n), b = group(4060 + n);
    // The differing groups number 14 + 3 + 2 = 19, so 40 of the 59 rows are the same in both
    // lists. The two extra drops account for the 229 drops of the second set against 227 in the
    // first.
    if (a == b) continue;
    // The size comparison comes first, so b is known to hold a drop before back() and end() - 1
    // are used.
    if (b.size() == a.size() + 1 && b.back().itemId == 398 && Drops(b.begin(), b.end() - 1) == a) {
      ++one398More;
      continue;
    }
    int items = 0, chances = 0, counts = 0;
    // With unequal sizes the loop does not run and the group is counted under others. As others
    // must be zero, a new kind of difference cannot pass unnoticed.
    for (size_t i = 0; i < a.size() && a.size() == b.size(); ++i) {
      items += a[i].itemId != b[i].itemId;
      chances += a[i].chance != b[i].chance;
      counts += a[i].minCount != b[i].minCount || a[i].maxCount != b[i].maxCount;
    }
    if (a.size() == b.size() && items == 0 && counts == 0 && chances > 0)
      ++chancesOnly;
    else if (a.size() == b.size() && items == 1 && counts == 0 && chances == 0)
      ++oneItem;
    else
      ++others;
  }
  EXPECT_EQ(chancesOnly, 14);
  EXPECT_EQ(oneItem, 3);
  EXPECT_EQ(one398More, 2);
  EXPECT_EQ(others, 0);
}

// Rows of the two lists that the higher tiers' catalogue shares, with P and Q the set's pair.
struct ListRow {
  int row;
  // Chooses between the two lists of sets; the row is then checked in all three sets of the chosen
  // list.
  bool second;
  Drops afterMarker;
};
// Stand for the pair until swapped() puts in the real ids. Being negative, they cannot be mistaken
// for a listed item, whose id is at least 0.
constexpr int P = -1, Q = -2;

TEST(PropGroup5, LevelSetsHoldTheSharedRowLists) {
  const ListRow rows[] = {
      {0, false, {{P, 1, 2, 100}, {Q, 1, 2, 50}, {366, 1, 1, 100}, {389, 1, 1, 50}}},
      {20, false, {{P, 1, 2, 100}, {Q, 1, 3, 50}, {124, 1, 1, 50}, {116, 1, 1, 30}, {42, 1, 1, 20}, {129, 1, 1, 10}}},
      {29, false, {{98, 1, 2, 50}, {98, 1, 1, 100}, {122, 1, 1, 50}}},
      {47, false, {{392, 1, 1, 100}, {396, 1, 2, 50}, {392, 1, 2, 100}}},
      {58, false, {{398, 1, 2, 100}}},
      {1, true, {{P, 1, 1, 50}, {Q, 1, 1, 100}, {366, 1, 1, 50}, {389, 1, 1, 100}, {390, 1, 2, 50}}},
      {14, true, {{P, 1, 4, 50}, {Q, 1, 2, 100}, {396, 1, 2, 50}}},
      {46, true, {{392, 1, 3, 100}, {392, 1, 3, 100}, {44, 1, 1, 50}}},
      {52, true, {{389, 1, 4, 100}, {396, 1, 2, 100}, {398, 1, 2, 100}}},
  };
  for (const ListRow& r : rows) {
    for (const LevelSet& s : r.second ? std::span(kSecondListSets) : std::span(kFirstListSets)) {
      Drops wanted = {{323, 1, 1, 100}};
      Drops after = swapped(r.afterMarker, {{P, s.p}, {Q, s.q}});
      wanted.insert(wanted.end(), after.begin(), after.end());
      Drops got = listed().at(s.first + r.row);
      // The third set may give item 398 in place of a row's item.
      if (s.first == 4120 && got.size() == wanted.size()) {
        // Only the item id is put back, so the counts and chance of a changed drop are still
        // compared below.
        for (size_t i = 0; i < got.size(); ++i) {
          if (got[i].itemId == 398) got[i].itemId = wanted[i].itemId;
        }
      }
      EXPECT_EQ(got, wanted) << s.first << " row " << r.row;
    }
  }
}

struct Series {
  int first, last, firstPartEnd;  // the first part's groups hold the series item at 15, the rest at 30
  int item;
};
// The group at firstPartEnd still belongs to the first part: 5008 gives item 250 at 15, and 5009
// gives it at 30.
constexpr Series kSeries[] = {{5000, 5018, 5008, 250}, {5019, 5037, 5027, 251}, {5501, 5515, 5507, 252}};

TEST(PropGroup5, EachMonsterSeriesLeadsWithCoinsAndListsItsItemOnce) {
  const std::set<int> others = {365, 391, 393, 394, 395, 397};
  for (const Series& s : kSeries) {
    for (int id = s.first; id <= s.last; ++id) {
      const Drops& g = listed().at(id);
      ASSERT_GE(g.size(), 2u) << id;
      EXPECT_EQ(g[0].itemId, 324) << id;
      EXPECT_EQ(g[1].itemId, s.item) << id;
      for (size_t i = 2; i < g.size(); ++i) EXPECT_TRUE(others.count(g[i].itemId)) << id << " drop " << i;
      // The last group of a series has raised counts, so the fixed leading drops below do not
      // apply to it. Its exact list is covered elsewhere: 5018 and 5515 are written out in full,
      // and 5037 is derived from 5018.
      if (id == s.last) {
        EXPECT_EQ(g.size(), 8u) << id;
        continue;
      }
      EXPECT_EQ(g[0], (PropDrop{324, 1, 1, 100})) << id;
      EXPECT_EQ(g[1], (PropDrop{s.item, 1, 1, id <= s.firstPartEnd ? 15 : 30})) << id;
    }
  }
  Drops boss = listed().at(5018);
  boss[1].itemId = 251;
  // Starts at 2 because the two leading drops keep their counts of 5 and 6; the six others go from
  // a most count of 5 to 6.
  for (size_t i = 2; i < boss.size(); ++i) boss[i].maxCount = 6;
  EXPECT_EQ(listed().at(5037), boss);
  Drops apart = {};
  for (int item = 429; item <= 438; ++item) apart.push_back({item, 1, 1, 100});
  apart.push_back({407, 1, 1, 100});
  EXPECT_EQ(listed().at(5038), apart);
  EXPECT_EQ(listed().at(5039), (Drops{{298, 1, 1, 100}}));
  EXPECT_EQ(listed().at(5040), (Drops{{177, 1, 1, 100}}));
}

TEST(PropGroup5, TellingGroupsInFull) {
  const std::map<int, Drops> telling = {
      {4000, {{323, 1, 1, 100}, {304, 1, 2, 100}, {305, 1, 2, 50}, {366, 1, 1, 100}, {389, 1, 1, 50}}},
      {4121, {{323, 1, 1, 100}, {306, 1, 1, 50}, {307, 1, 1, 50}, {398, 1, 1, 50}, {398, 1, 1, 100}, {398, 1, 2, 50}}},
      {4238, {{323, 1, 1, 100}, {398, 1, 2, 100}}},
      {5000, {{324, 1, 1, 100}, {250, 1, 1, 15}, {365, 1, 2, 50}, {391, 1, 2, 50}}},
      {5008,
       {{324, 1, 1, 100},
        {250, 1, 1, 15},
        {365, 1, 1, 35},
        {391, 1, 1, 20},
        {393, 1, 1, 20},
        {394, 1, 1, 20},
        {395, 1, 1, 15},
        {397, 1, 1, 15}}},
      {5018,
       {{324, 5, 5, 100},
        {250, 6, 6, 100},
        {365, 1, 5, 100},
        {391, 1, 5, 100},
        {393, 1, 5, 50},
        {394, 1, 5, 40},
        {395, 1, 5, 40},
        {397, 1, 5, 40}}},
      {5515,
       {{324, 5, 10, 100},
        {252, 6, 6, 100},
        {365, 1, 6, 100},
        {391, 1, 6, 100},
        {393, 1, 6, 50},
        {394, 1, 6, 40},
        {395, 1, 6, 40},
        {397, 1, 6, 40}}},
      {5867, {{323, 1, 1, 100}}},
  };
  for (const auto& [id, drops] : telling) {
    // Goes through the general lookup, not the builder, so these ids also prove the routing and
    // the groupId that comes back.
    const PropGroup g = PropList::getPropByGroupId(id);
    EXPECT_EQ(g.groupId, id);
    EXPECT_EQ(g.drops, drops) << id;
  }
}

}  // namespace
