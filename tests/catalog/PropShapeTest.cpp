/*
 * Compares the drop tables with a written-out description of their ids, group sizes, chances,
 * items and count bounds. shapes() holds that description, one TableShape per row table, while
 * groupsOf and histogramOf reduce the raw rows to the same form. Further tests pin single facts
 * about named groups and about two of the tables. The numbers depend on each other, so a changed
 * row can mean updating a table's drop total, its histogram and its sub-range together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "catalog/PropList.h"
#include "catalog/PropTable.h"

namespace {

// Marks an expected number that the tests leave unchecked. It cannot clash with a real total or
// count, since those are not negative.
constexpr int kAny = -1;
constexpr int kItemCount = 447;
constexpr int kShopCount = 999999;

// Both ends are included, so a single id is written with the same number twice.
struct Span {
  int first, last;
};

// Spans {1, 3} and {5, 5} give 1, 2, 3 and 5. A gap between spans is a claim too, because the
// whole set is compared: 1036 must have no rows.
std::set<int> idsOf(std::initializer_list<Span> spans) {
  std::set<int> ids;
  for (Span s : spans) {
    for (int id = s.first; id <= s.last; ++id) ids.insert(id);
  }
  return ids;
}

using Histogram = std::map<int, int>;  // drops in a group -> groups

// A sub-range of a table. Count bounds are the smallest and largest value taken; kAny where not fixed.
struct SubShape {
  // The range may contain ids without a group, so `groups` can be less than its width: 1300 to
  // 1345 spans 46 ids but has 45 groups, as 1303 is absent.
  Span ids;
  int groups, drops;
  Histogram perGroup;
  // Drops with a chance below 100. Over a fully divided table these add up to its drops less its
  // certain ones: 16 + 72 + 9 = 97 = 452 - 355 for the second table.
  int uncertain;
  int leastLow, leastHigh, mostLow, mostHigh;
};

struct TableShape {
  const char* name;
  std::span<const catalog::PropRow> (*rows)();
  std::set<int> ids;
  // Groups whose rows stand in two separate runs of the table instead of one.
  std::set<int> twoBlocks;
  int drops;
  // Must agree with `ids` and `drops`. In the first table 125 + 76 + 20 + 6 + 5 + 1 = 233 groups,
  // and 125 + 152 + 60 + 24 + 25 + 6 = 392 drops.
  Histogram perGroup;
  // Drops with a chance of exactly 100.
  int certain;
  std::set<int> chances;  // below 100
  std::set<int> items;
  // Groups that list one item in more than one drop. When such a group is rolled, the later
  // successful drop decides the count.
  std::set<int> twice;
  std::vector<SubShape> subs;
};

const std::vector<TableShape>& shapes() {
  // Built once, on the first call, and kept until the program ends, so the references the tests
  // hold into it stay valid.
  static const std::vector<TableShape> tables = {
      {"1 to 999",
       catalog::propRows_1,
       idsOf({{1, 233}}),
       {},
       392,
       {{1, 125}, {2, 76}, {3, 20}, {4, 6}, {5, 5}, {6, 1}},
       320,
       {3, 5, 10, 12, 15, 20, 25, 30, 35, 40, 50, 60, 66, 75, 80},
       idsOf({{1, 1},     {5, 8},     {10, 14},   {16, 18},   {22, 22},   {26, 36},   {40, 46},   {58, 59},
              {62, 62},   {66, 66},   {70, 70},   {81, 81},   {83, 85},   {88, 92},   {94, 96},   {98, 98},
              {100, 105}, {107, 108}, {110, 114}, {123, 126}, {128, 129}, {140, 140}, {145, 145}, {158, 159},
              {191, 191}, {197, 197}, {199, 202}, {204, 204}, {240, 243}}),
       {36, 91},
       {}},
      {"1000 to 1999",
       catalog::propRows_2,
       idsOf({{1001, 1035}, {1037, 1178}, {1300, 1302}, {1304, 1345}, {1500, 1519}}),
       {1500},
       452,
       {{1, 103}, {2, 89}, {3, 31}, {4, 17}, {5, 2}},
       355,
       {5, 10, 15, 20, 25, 30, 35, 50, 55, 60, 66, 75, 80},
       idsOf({{5, 8},     {10, 14},   {16, 16},   {18, 18},   {22, 22},   {26, 36},   {41, 41},   {62, 62},
              {66, 66},   {83, 83},   {100, 101}, {107, 110}, {112, 114}, {117, 117}, {120, 121}, {124, 129},
              {141, 142}, {146, 146}, {150, 150}, {154, 154}, {178, 178}, {189, 189}, {191, 191}, {201, 202},
              {223, 224}, {227, 229}, {231, 232}, {240, 245}, {299, 299}}),
       {1500, 1516},
       {{{1001, 1178}, 177, 265, {{1, 96}, {2, 74}, {3, 7}}, 16, 1, kAny, kAny, 80},
        {{1300, 1345}, 45, 139, {{1, 3}, {2, 6}, {3, 21}, {4, 14}, {5, 1}}, 72, 1, 3, 1, 5},
        {{1500, 1519}, 20, 48, {{1, 4}, {2, 9}, {3, 3}, {4, 3}, {5, 1}}, 9, 1, 15, 1, 80}}},
      {"2000 to 2999",
       catalog::propRows_3,
       idsOf({{2000, 2033}, {2040, 2184}, {2221, 2303}, {2500, 2534}, {2536, 2544}, {2600, 2622}}),
       {2138, 2160},
       516,
       {{1, 212}, {2, 78}, {3, 17}, {4, 14}, {5, 7}, {6, 1}},
       454,
       {10, 15, 20, 25, 30, 35, 40, 50, 60, 65, 66, 75, 80},
       idsOf({{5, 8},     {10, 14},   {16, 18},   {22, 22},   {26, 26},   {28, 36},   {42, 43},   {45, 45},
              {62, 62},   {68, 69},   {83, 83},   {98, 98},   {107, 111}, {113, 118}, {122, 122}, {124, 129},
              {142, 142}, {145, 145}, {147, 147}, {151, 151}, {155, 155}, {179, 179}, {192, 192}, {195, 195},
              {199, 199}, {201, 202}, {244, 245}, {254, 291}, {294, 294}, {299, 299}, {399, 400}}),
       {2138, 2601, 2602, 2608, 2611, 2616, 2622},
       {{{2000, 2033}, 34, 54, {{1, 15}, {2, 18}, {3, 1}}, 2, 1, 5, 1, 50},
        {{2040, 2184}, 145, 238, {{1, 83}, {2, 43}, {3, 10}, {4, 6}, {5, 3}}, 5, 1, kAny, kAny, 100},
        {{2221, 2303}, 83, 86, {{1, 80}, {2, 3}}, 0, 1, kAny, kAny, 100},
        {{2500, 2544}, 44, 56, {{1, 33}, {2, 10}, {3, 1}}, 2, 1, kAny, kAny, 100},
        {{2600, 2622}, 23, 82, {{1, 1}, {2, 4}, {3, 5}, {4, 8}, {5, 4}, {6, 1}}, 53, 1, kAny, kAny, 100}}},
      {"special",
       catalog::propRows_listed,
       idsOf({{100701, 100719}, {100801, 100819}, {100901, 100925}, {20000, 20026}, {10000, 10001}}),
       {},
       kAny,
       {},
       kAny,
       {15, 20, 25, 30, 35, 40, 45, 50},
       idsOf({{5, 8},
              {10, 14},
              {16, 18},
              {26, 26},
              {150, 150},
              {154, 154},
              {250, 253},
              {296, 297},
              {324, 324},
              {334, 340},
              {342, 349},
              {356, 365},
              {391, 391},
              {393, 395},
              {397, 397}}),
       {},
       {}},
  };
  return tables;
}

// Rows of one group are gathered even when they stand apart in the table, and they keep their
// table order.
std::map<int, std::vector<PropDrop>> groupsOf(std::span<const catalog::PropRow> rows) {
  std::map<int, std::vector<PropDrop>> groups;
  for (const catalog::PropRow& row : rows) groups[row.groupId].push_back(row.drop);
  return groups;
}

Histogram histogramOf(const std::map<int, std::vector<PropDrop>>& groups, Span ids) {
  Histogram h;
  for (const auto& [id, drops] : groups) {
    // Groups of 1, 1 and 3 drops give {1: 2, 3: 1}. Sizes that no group has get no entry, so the
    // comparison also fails on an unexpected size.
    if (id >= ids.first && id <= ids.last) ++h[static_cast<int>(drops.size())];
  }
  return h;
}

TEST(PropShape, EachTableHasItsIdsBlocksDropsChancesAndItems) {
  for (const TableShape& t : shapes()) {
    SCOPED_TRACE(t.name);
    std::span<const catalog::PropRow> rows = t.rows();
    const auto groups = groupsOf(rows);
    std::set<int> ids;
    for (const auto& g : groups) ids.insert(g.first);
    EXPECT_EQ(ids, t.ids);

    std::map<int, int> blocks;
    for (size_t i = 0; i < rows.size(); ++i) {
      // A new block starts wherever the id differs from the row before. Ids 5, 5, 7, 5 count two
      // blocks for 5 and one for 7. This needs the raw rows, because groupsOf has already merged
      // the blocks.
      if (i == 0 || rows[i - 1].groupId != rows[i].groupId) ++blocks[rows[i].groupId];
    }
    std::set<int> twoBlocks;
    for (const auto& [id, n] : blocks) {
      EXPECT_LE(n, 2) << id;
      if (n == 2) twoBlocks.insert(id);
    }
    EXPECT_EQ(twoBlocks, t.twoBlocks);

    std::vector<PropDrop> drops;
    for (const catalog::PropRow& row : rows) drops.push_back(row.drop);
    if (t.drops != kAny) {
      EXPECT_EQ(static_cast<int>(drops.size()), t.drops);
    }
    if (!t.perGroup.empty()) {
      // The span reaches from 0 to 1 << 30 so that it takes in the whole table.
      EXPECT_EQ(histogramOf(groups, {0, 1 << 30}), t.perGroup);
    }
    if (t.certain != kAny) {
      EXPECT_EQ(std::count_if(drops.begin(), drops.end(), [](const PropDrop& d) { return d.chance == 100; }),
                t.certain);
    }
    std::set<int> chances, items;
    for (const PropDrop& d : drops) {
      if (d.chance < 100) chances.insert(d.chance);
      items.insert(d.itemId);
    }
    EXPECT_EQ(chances, t.chances);
    EXPECT_EQ(items, t.items);

    std::set<int> twice;
    for (const auto& [id, ds] : groups) {
      std::set<int> distinct;
      for (const PropDrop& d : ds) distinct.insert(d.itemId);
      // Fewer distinct items than drops means that at least one item is repeated.
      if (distinct.size() < ds.size()) twice.insert(id);
    }
    // The empty `twice` of the special table is not a claim that it has no repeats; that set is
    // left unchecked here.
    if (std::string(t.name) != "special") {
      EXPECT_EQ(twice, t.twice);
    }
  }
}

TEST(PropShape, SubRangesHaveTheirGroupsDropsChancesAndCounts) {
  // Tables without sub-ranges pass through the inner loop with nothing to check.
  for (const TableShape& t : shapes()) {
    const auto groups = groupsOf(t.rows());
    for (const SubShape& s : t.subs) {
      SCOPED_TRACE(std::string(t.name) + ", from " + std::to_string(s.ids.first));
      int groupCount = 0, dropCount = 0, uncertain = 0;
      // The lows start high and the highs start at 0, so the first drop sets all four. If a range
      // matched no group they would keep these values, but the group count would fail as well.
      int leastLow = 1 << 30, leastHigh = 0, mostLow = 1 << 30, mostHigh = 0;
      for (const auto& [id, drops] : groups) {
        if (id < s.ids.first || id > s.ids.last) continue;
        ++groupCount;
        for (const PropDrop& d : drops) {
          ++dropCount;
          if (d.chance < 100) ++uncertain;
          leastLow = std::min(leastLow, d.minCount);
          leastHigh = std::max(leastHigh, d.minCount);
          mostLow = std::min(mostLow, d.maxCount);
          mostHigh = std::max(mostHigh, d.maxCount);
        }
      }
      EXPECT_EQ(groupCount, s.groups);
      EXPECT_EQ(dropCount, s.drops);
      EXPECT_EQ(histogramOf(groups, s.ids), s.perGroup);
      EXPECT_EQ(uncertain, s.uncertain);
      // Both arrays use the same order, so the number in a failure message tells which bound is
      // off: 0 and 1 for the least count, 2 and 3 for the most.
      const int got[] = {leastLow, leastHigh, mostLow, mostHigh};
      const int want[] = {s.leastLow, s.leastHigh, s.mostLow, s.mostHigh};
      for (int k = 0; k < 4; ++k) {
        if (want[k] != kAny) {
          EXPECT_EQ(got[k], want[k]) << "count bound " << k;
        }
      }
    }
  }
}

// Where a least count lies above its most: exactly these drops, as (group, item).
TEST(PropShape, DropsKeepTheLimitsAndOnlyThreeAreInverted) {
  std::set<std::pair<int, int>> inverted;
  for (const TableShape& t : shapes()) {
    for (const catalog::PropRow& row : t.rows()) {
      const PropDrop& d = row.drop;
      SCOPED_TRACE("group " + std::to_string(row.groupId) + " item " + std::to_string(d.itemId));
      EXPECT_GE(d.itemId, 0);
      EXPECT_LT(d.itemId, kItemCount);
      EXPECT_GE(d.minCount, 1);
      // The bounds are inclusive. With the lowest chance at 3, no row is a drop that can never
      // succeed.
      EXPECT_GE(d.chance, 3);
      EXPECT_LE(d.chance, 100);
      // These two groups hold a fixed, very large count, so the ordinary limit of 100 cannot apply
      // to them.
      const bool shopGood = row.groupId == 10000 || row.groupId == 10001;
      if (shopGood) {
        EXPECT_EQ(d.minCount, kShopCount);
        EXPECT_EQ(d.maxCount, kShopCount);
      } else {
        EXPECT_LE(d.maxCount, 100);
      }
      // Inverted drops are collected and compared as a set, so a new one fails the test just as a
      // corrected one does. Rolling such a drop gives its most count.
      if (d.minCount > d.maxCount) inverted.insert({row.groupId, d.itemId});
    }
  }
  EXPECT_EQ(inverted, (std::set<std::pair<int, int>>{{119, 11}, {134, 11}, {1341, 36}}));
}

TEST(PropShape, NamedGroupsHaveTheirDropCounts) {
  // Goes through the lookup by id and not the raw rows. The sizes fit the histograms above: 91 and
  // 2622 are the single groups of six in their tables, and 1327 and 1516 are the two groups of
  // five in the second.
  const int cases[][2] = {{91, 6},   {1327, 5}, {1516, 5}, {2086, 5}, {2087, 5}, {2089, 5},
                          {2608, 5}, {2609, 5}, {2610, 5}, {2611, 5}, {2622, 6}};
  for (const auto& c : cases)
    EXPECT_EQ(PropList::getPropByGroupId(c[0]).drops.size(), static_cast<size_t>(c[1])) << c[0];
}

TEST(PropShape, FirstRangeRangesChancesAndWidestGroup) {
  const auto groups = groupsOf(catalog::propRows_1());
  int ranged = 0, uncertainGroups = 0, lowestChance = 100;
  std::set<int> widest, topMost, lowest;
  for (const auto& [id, drops] : groups) {
    bool uncertain = false;
    for (const PropDrop& d : drops) {
      // Fixed counts and inverted drops are both left out of this total.
      if (d.minCount < d.maxCount) ++ranged;
      if (d.chance < 100) uncertain = true;
      // Item 62 in group 220 runs from 20 to 100, a difference of exactly 80, so the comparison
      // has to include 80.
      if (d.maxCount - d.minCount >= 80) widest.insert(id);
      if (d.maxCount == 100) topMost.insert(id);
      lowestChance = std::min(lowestChance, d.chance);
    }
    if (uncertain) ++uncertainGroups;
  }
  // A second pass is needed because the lowest chance is known only after all drops have been
  // seen.
  for (const auto& [id, drops] : groups) {
    for (const PropDrop& d : drops) {
      if (d.chance == lowestChance) lowest.insert(id);
    }
  }
  EXPECT_EQ(ranged, 121);
  EXPECT_EQ(uncertainGroups, 41);
  EXPECT_EQ(widest, std::set<int>{220});
  EXPECT_EQ(topMost, std::set<int>{220});
  EXPECT_EQ(lowestChance, 3);
  EXPECT_EQ(lowest, std::set<int>{79});
}

TEST(PropShape, SecondRangeLargestCountsBelongToCoinsAndTorch) {
  const auto groups = groupsOf(catalog::propRows_2());
  std::set<int> bigItems;
  int containerCoins = 0;
  for (const auto& [id, drops] : groups) {
    for (const PropDrop& d : drops) {
      if (d.maxCount >= 60) bigItems.insert(d.itemId);
      // Stops at 1178 to cover just the first sub-range. That range's largest count is 80, while
      // item 62 reaches 60 there, so the 80 belongs to item 16.
      if (d.itemId == 62 && id <= 1178) containerCoins = std::max(containerCoins, d.maxCount);
    }
  }
  EXPECT_EQ(bigItems, (std::set<int>{16, 62}));
  EXPECT_EQ(containerCoins, 60);
}

}  // namespace
