/*
 * Pins what PropList::getPropByGroupId answers: the routing of ids to six range builders, the gaps
 * that give a default group, and the special ids from 10000 up. Expected loot is written out or
 * rebuilt from small tables and mostly compared as a whole group, so the order, counts and chances
 * of the drops all matter. Further tests hold that returned groups are independent copies, that
 * unknown ids log nothing and that the special rows keep their order. The final test covers a
 * separate table that ties eight group ids to a key and a value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/HerbSearchMarks.h"
#include "catalog/PropList.h"
#include "catalog/PropTable.h"
#include "engine/base/Log.h"

namespace {

using Drops = std::vector<PropDrop>;

TEST(PropList, IdsGoToTheBuilderOfTheirRangeBoundsIncluded) {
  struct Case {
    int id;
    PropGroup (*builder)(int);
  };
  const Case cases[] = {
      {1, PropList::getPropByGroup_1},    {233, PropList::getPropByGroup_1},  {999, PropList::getPropByGroup_1},
      {1000, PropList::getPropByGroup_2}, {1001, PropList::getPropByGroup_2}, {1519, PropList::getPropByGroup_2},
      {1999, PropList::getPropByGroup_2}, {2000, PropList::getPropByGroup_3}, {2622, PropList::getPropByGroup_3},
      {2999, PropList::getPropByGroup_3}, {3000, PropList::getPropByGroup_4}, {3999, PropList::getPropByGroup_4},
      {4000, PropList::getPropByGroup_5}, {5999, PropList::getPropByGroup_5}, {6000, PropList::getPropByGroup_6},
      {6999, PropList::getPropByGroup_6},
  };
  // Ids such as 999 and 1000 have no group, so for them this merely compares two default groups.
  for (const Case& c : cases) EXPECT_EQ(PropList::getPropByGroupId(c.id), c.builder(c.id)) << c.id;
  // The edges of the listed ranges really hold groups, so the routing above is not empty against empty.
  for (int id : {1, 233, 1001, 1519, 2000, 2622, 3000, 3629, 4000, 5959, 6000, 6558})
    EXPECT_EQ(PropList::getPropByGroupId(id).groupId, id);
}

TEST(PropList, TheLaterRangesAnswerTheEdgesOfTheirBlocksAndNothingBetween) {
  struct Case {
    PropGroup (*builder)(int);
    std::vector<int> listed, empty;
  };
  // The builders are called directly here, so each must itself refuse the ids of its neighbours.
  // Group 4000 exists, yet getPropByGroup_4 has to answer it with nothing.
  const Case cases[] = {
      {PropList::getPropByGroup_4,
       {3000, 3131, 3500, 3519, 3600, 3629},
       {2999, 3132, 3499, 3520, 3599, 3630, 3999, 4000, 0, -3000}},
      {PropList::getPropByGroup_5,
       {4000, 4058, 4060, 4118, 4120, 4178, 4180, 4238, 5000, 5040, 5501, 5515, 5800, 5867, 5901, 5959},
       {3999, 4059, 4119, 4179, 4239, 4999, 5041, 5500, 5516, 5799, 5868, 5900, 5960, 5999, 6000, 0, -4000}},
      {PropList::getPropByGroup_6,
       {6000, 6067, 6100, 6158, 6200, 6267, 6300, 6358, 6400, 6467, 6500, 6558},
       {5999, 6068, 6099, 6159, 6268, 6359, 6468, 6559, 6999, 7000, 0, -6000}},
  };
  for (const Case& c : cases) {
    for (int id : c.listed) {
      const PropGroup g = c.builder(id);
      EXPECT_EQ(g.groupId, id);
      EXPECT_FALSE(g.drops.empty()) << id;
    }
    // Compares the whole group and not just the drops, so groupId must keep its default as well.
    for (int id : c.empty) EXPECT_EQ(c.builder(id), PropGroup{}) << id;
  }
}

TEST(PropList, TwoCallsForOneIdGiveEqualIndependentGroups) {
  for (int id : {3620, 4121, 1516, 100719}) {
    PropGroup first = PropList::getPropByGroupId(id);
    const PropGroup second = PropList::getPropByGroupId(id);
    // Has to stop the test on an empty list, because drops[0] and pop_back() below need an
    // element.
    ASSERT_FALSE(second.drops.empty()) << id;
    EXPECT_EQ(first, second) << id;
    // Changes both a drop and the length of the list. If the group shared its storage with the
    // table or with later answers, the next lookup would differ from second.
    first.drops[0].maxCount = 99;
    first.drops.pop_back();
    EXPECT_EQ(PropList::getPropByGroupId(id), second) << id;
  }
}

TEST(PropList, UnknownIdsGiveTheEmptyGroupSilently) {
  int lines = 0;
  // The sink counts log lines through a reference to the local variable, so it must not outlive
  // this test.
  engine::setLogSink([&](engine::LogLevel, std::string_view) { ++lines; });
  // Covers zero, negative ids, gaps inside the ranges, the ids next to the special blocks and the
  // largest 32-bit int.
  for (int id :
       {0,    -1,   -100000, 234,  999,   1000,  1036,  1179,   1299,   1303,   1346,   1499,   1520,   1999,      2034,
        2039, 2185, 2220,    2304, 2499,  2535,  2545,  2599,   2623,   2999,   3132,   3520,   3630,   4059,      5999,
        6068, 6999, 7000,    9999, 10002, 19999, 20027, 100700, 100720, 100800, 100820, 100900, 100926, 2147483647}) {
    EXPECT_EQ(PropList::getPropByGroupId(id), PropGroup{}) << id;
  }
  // Replaces the counting sink before lines goes out of scope. The checks in the loop are EXPECT
  // and not ASSERT, so a failed one does not return early and skip this step.
  engine::setLogSink({});
  EXPECT_EQ(lines, 0);
}

// The late monsters' loot: two leading drops, then the further drops of the group's last two digits.
struct MonsterLootRun {
  // The group id is run * 100 + xx, so run 1007 covers 100701 to 100718 in the loop of the test
  // below.
  int run;
  int tierItem;
};
constexpr MonsterLootRun kRuns[] = {{1007, 253}, {1008, 296}, {1009, 297}};
const PropDrop kExtra365 = {365, 1, 2, 50};

Drops furtherDrops(int run, int xx) {
  // Indexed directly by xx, which must lie between 1 and 18. The empty entry at 0 keeps the index
  // equal to the last two digits of the id.
  static const std::vector<Drops> first = {
      {},
      {{365, 1, 2, 50}, {391, 1, 2, 50}},
      {{365, 1, 1, 100}, {391, 1, 1, 35}, {393, 1, 1, 35}},
      {{365, 1, 1, 100}, {394, 1, 1, 100}, {395, 1, 1, 35}},
      {{393, 1, 1, 100}, {397, 1, 1, 35}},
      {{391, 1, 1, 35}, {397, 1, 1, 100}},
      {{394, 1, 1, 35}, {395, 1, 1, 100}},
      {{391, 1, 1, 35}, {393, 1, 1, 100}},
      {{391, 1, 2, 100}},
      {{365, 1, 1, 35}, {391, 1, 1, 20}, {393, 1, 1, 20}, {394, 1, 1, 20}, {395, 1, 1, 15}, {397, 1, 1, 15}},
      {{365, 1, 2, 50}, {391, 1, 2, 50}},
      {{365, 1, 1, 100}, {391, 1, 1, 45}, {393, 1, 1, 45}},
      {{365, 1, 1, 100}, {394, 1, 1, 100}, {395, 1, 1, 45}},
      {{393, 1, 1, 100}, {397, 1, 1, 45}},
      {{391, 1, 1, 45}, {397, 1, 1, 100}},
      {{394, 1, 1, 45}, {395, 1, 1, 100}},
      {{365, 1, 2, 50}, {391, 1, 1, 45}, {393, 1, 1, 100}},
      {{391, 1, 2, 100}, {365, 1, 2, 50}},
      {{365, 1, 1, 40}, {391, 1, 1, 25}, {393, 1, 1, 25}, {394, 1, 1, 25}, {395, 1, 1, 20}, {397, 1, 1, 20}},
  };
  Drops drops = first[xx];
  // The runs share the table above except for an extra drop of item 365 on these rows. It goes at
  // the end: 100804 lists 393 at 100, 397 at 35 and then 365 at 50, while 100704 stops after 397.
  const bool extra1008 = xx == 4 || xx == 6 || xx == 7 || xx == 13;
  const bool extra1009 = xx == 4 || xx == 5 || xx == 7 || xx == 8 || xx == 13 || xx == 15;
  if ((run == 1008 && extra1008) || (run == 1009 && extra1009)) drops.push_back(kExtra365);
  // Holds the same three drops as the table, but with item 365 last instead of first. Drop lists
  // are compared in order, so this needs its own entry.
  if (xx == 16 && run != 1007) drops = {{391, 1, 1, 45}, {393, 1, 1, 100}, {365, 1, 2, 50}};
  // Run 1008 leaves out item 365 here, while the other two runs keep it. Neither row 16 nor row 17
  // gets the extra drop above, so these assignments discard nothing.
  if (xx == 17 && run == 1008) drops = {{391, 1, 2, 100}};
  return drops;
}

// The three most counts apply to item 324, to the tier item and to the six remaining items, in
// that order; tierLeast is the least count of the tier item. For 100719 this gives {324, 5, 12,
// 100}, {253, 4, 10, 100} and then six drops of 1 to 7.
Drops bigMonsterLoot(int tierItem, int tierLeast, int m1, int m2, int m3) {
  return {{324, 5, m1, 100}, {tierItem, tierLeast, m2, 100},
          {365, 1, m3, 100}, {391, 1, m3, 100},
          {393, 1, m3, 50},  {394, 1, m3, 40},
          {395, 1, m3, 40},  {397, 1, m3, 40}};
}

TEST(PropList, LateMonstersLootFollowsTheirRunsTable) {
  for (const MonsterLootRun& r : kRuns) {
    for (int xx = 1; xx <= 18; ++xx) {
      // The tier item's chance doubles from row 10 on, so 100709 gives it at 15 and 100710 at 30.
      Drops want = {{324, 1, 1, 100}, {r.tierItem, 1, 1, xx <= 9 ? 15 : 30}};
      for (const PropDrop& d : furtherDrops(r.run, xx)) want.push_back(d);
      const int id = r.run * 100 + xx;
      EXPECT_EQ(PropList::getPropByGroupId(id), (PropGroup{id, want})) << id;
    }
  }
  struct Big {
    int id, tierItem, m1, m2, m3;
  };
  // Row 19 of each run falls outside the loop above because its counts are raised and differ from
  // run to run.
  for (Big b : {Big{100719, 253, 12, 10, 7}, Big{100819, 296, 15, 12, 9}, Big{100919, 297, 20, 15, 10}}) {
    EXPECT_EQ(PropList::getPropByGroupId(b.id), (PropGroup{b.id, bigMonsterLoot(b.tierItem, 4, b.m1, b.m2, b.m3)}));
  }
  // The position gives both the id and the item: k = 3 is group 100923 with item 253. All six
  // groups share the same counts, so item 324 comes as exactly 5 and the own item as exactly 3.
  const int ownItems[] = {250, 251, 252, 253, 296, 297};
  for (int k = 0; k < 6; ++k) {
    Drops want = bigMonsterLoot(ownItems[k], 3, 5, 3, 3);
    EXPECT_EQ(PropList::getPropByGroupId(100920 + k), (PropGroup{100920 + k, want})) << 100920 + k;
  }
}

TEST(PropList, BetPrizesAndShopGoods) {
  // Each pair is an item and its count, and its position is the offset from 20000. Least and most
  // count are equal, so the amount is fixed: group 20024 gives exactly 80 of item 16.
  const int prizes[27][2] = {{334, 1}, {335, 1}, {336, 1}, {337, 1}, {356, 1}, {357, 1}, {358, 1}, {359, 1}, {360, 1},
                             {361, 1}, {338, 1}, {339, 1}, {342, 1}, {343, 1}, {362, 1}, {363, 1}, {364, 1}, {340, 1},
                             {344, 1}, {345, 1}, {346, 1}, {347, 1}, {348, 1}, {349, 1}, {16, 80}, {17, 6},  {18, 12}};
  for (int k = 0; k < 27; ++k) {
    const int item = prizes[k][0], count = prizes[k][1];
    EXPECT_EQ(PropList::getPropByGroupId(20000 + k), (PropGroup{20000 + k, {{item, count, count, 100}}})) << 20000 + k;
  }
  struct Shop {
    int id;
    std::vector<int> items;
  };
  for (const Shop& s : {Shop{10000, {16, 17, 18, 5, 6, 7, 8, 10, 11, 12, 13, 14, 26}}, Shop{10001, {150, 154}}}) {
    Drops want;
    // Every listed item gets the same fixed count and is certain, so a shop group is fully
    // described by its items and their order.
    for (int item : s.items) want.push_back({item, 999999, 999999, 100});
    EXPECT_EQ(PropList::getPropByGroupId(s.id), (PropGroup{s.id, want})) << s.id;
  }
}

TEST(PropList, SpecialGroupsAreTestedInTheirBlockOrder) {
  std::vector<int> want;
  for (int first : {100701, 100801, 100901}) {
    // The block at 100901 is longer than the other two: it runs to 100925 because six more groups
    // follow its row 19.
    for (int id = first; id <= (first == 100901 ? 100925 : first + 18); ++id) want.push_back(id);
  }
  for (int id = 20000; id <= 20026; ++id) want.push_back(id);
  want.push_back(10000);
  want.push_back(10001);
  std::vector<int> got;
  for (const catalog::PropRow& row : catalog::propRows_listed()) {
    // Folds neighbouring rows of one group into a single id. If a group's rows were split by
    // another group, its id would appear twice and the comparison would fail.
    if (got.empty() || got.back() != row.groupId) got.push_back(row.groupId);
  }
  EXPECT_EQ(got, want);
  // The blocks hold 19 + 19 + 25 + 27 + 2 = 92 groups.
  EXPECT_EQ(got.size(), 92u);
}

// Rows other code relies on, each as its whole group.
struct TellingRow {
  int id;
  Drops drops;
};

// Built once, on first use. An item may stand twice in a group, as 178 does in 1500 and 10 does in
// 36; these are separate drops, and merging them would break the comparison.
const std::vector<TellingRow>& tellingRows() {
  static const std::vector<TellingRow> rows = {
      {1, {{43, 1, 1, 100}}},
      {2, {{10, 4, 4, 100}}},
      {10, {{10, 1, 3, 100}, {8, 1, 3, 50}}},
      {35, {{89, 1, 1, 100}, {10, 6, 6, 100}}},
      {53, {{66, 1, 1, 100}, {88, 1, 1, 100}}},
      {36, {{41, 1, 1, 100}, {158, 1, 1, 100}, {81, 1, 1, 100}, {10, 1, 3, 100}, {10, 1, 3, 100}}},
      {91, {{31, 1, 1, 100}, {32, 2, 2, 100}, {201, 1, 1, 100}, {242, 1, 1, 100}, {201, 1, 1, 100}, {197, 1, 1, 100}}},
      {78, {{5, 1, 3, 75}, {27, 1, 1, 50}, {28, 1, 1, 35}, {29, 1, 1, 10}, {240, 1, 1, 20}}},
      {79, {{34, 1, 2, 66}, {35, 1, 1, 12}, {36, 1, 1, 3}}},
      {86, {{5, 1, 3, 100}, {28, 1, 1, 50}, {32, 1, 1, 10}, {242, 1, 1, 35}, {243, 1, 1, 5}}},
      {220, {{62, 20, 100, 100}}},
      {230, {{16, 80, 80, 100}, {17, 6, 6, 100}, {18, 12, 12, 100}}},
      {233, {{103, 1, 1, 100}}},
      {119, {{11, 2, 1, 100}, {6, 4, 4, 100}, {10, 6, 6, 100}}},
      {134, {{8, 1, 4, 100}, {11, 4, 3, 100}}},
      {1500, {{178, 1, 1, 100}, {178, 1, 1, 100}}},
      {1037, {{22, 10, 10, 100}, {83, 1, 1, 100}, {100, 1, 1, 100}}},
      {1075, {{112, 1, 1, 100}, {22, 3, 10, 100}, {101, 1, 1, 100}}},
      {1501, {{227, 1, 1, 100}, {141, 1, 1, 100}}},
      {1503, {{62, 5, 80, 100}, {124, 1, 1, 100}, {66, 1, 1, 100}}},
      {1504, {{228, 1, 1, 100}, {299, 1, 1, 100}}},
      {1505, {{231, 1, 1, 100}, {299, 1, 1, 100}}},
      {1506, {{229, 1, 1, 100}, {299, 1, 1, 100}}},
      {1510, {{223, 1, 1, 100}}},
      {1512, {{114, 15, 15, 100}}},
      {1300, {{5, 1, 4, 100}, {27, 1, 3, 50}, {28, 1, 3, 50}, {242, 1, 1, 10}}},
      {1327, {{34, 1, 2, 66}, {35, 1, 1, 50}, {36, 1, 1, 25}, {242, 1, 1, 15}, {243, 1, 1, 30}}},
      {1516, {{33, 1, 3, 100}, {5, 1, 5, 100}, {29, 1, 3, 100}, {242, 1, 1, 20}, {242, 2, 2, 100}}},
      {1001, {{8, 1, 3, 100}, {154, 1, 2, 60}}},
      {1002, {{14, 1, 2, 100}}},
      {1027, {{26, 2, 2, 100}, {16, 80, 80, 100}}},
      {1178, {{150, 3, 7, 100}, {154, 2, 5, 100}}},
      {1341, {{34, 3, 5, 100}, {36, 2, 1, 50}, {244, 1, 1, 20}}},
      {2138, {{147, 1, 3, 100}, {147, 1, 1, 100}, {155, 1, 2, 100}}},
      {2160, {{14, 1, 3, 100}, {113, 20, 20, 100}}},
      {2058, {{147, 1, 1, 100}, {69, 1, 1, 100}}},
      {2137, {{125, 1, 1, 100}, {68, 1, 1, 100}}},
      {2300, {{98, 2, 2, 100}}},
      {2301, {{42, 1, 1, 100}, {151, 4, 6, 100}}},
      {2302, {{43, 1, 1, 100}, {151, 4, 6, 100}}},
      {2303, {{45, 1, 1, 100}, {151, 4, 6, 100}}},
      {2505, {{263, 4, 4, 100}}},
      {2509, {{258, 1, 1, 100}, {62, 100, 100, 100}}},
      {2510, {{259, 1, 1, 100}, {145, 1, 1, 100}}},
      {2521, {{281, 1, 1, 100}, {282, 1, 1, 100}}},
      {2523, {{284, 1, 1, 100}, {285, 1, 1, 100}, {286, 1, 1, 100}}},
      {2600, {{34, 1, 1, 75}, {202, 1, 2, 100}, {35, 1, 1, 20}}},
      {2601, {{32, 2, 5, 100}, {32, 1, 2, 50}, {201, 1, 1, 20}, {244, 1, 1, 50}}},
      {2602, {{32, 3, 6, 100}, {32, 1, 3, 65}, {201, 1, 1, 25}, {244, 1, 1, 50}}},
      {2608, {{32, 3, 7, 100}, {32, 1, 4, 65}, {201, 1, 1, 25}, {244, 1, 1, 60}, {245, 1, 1, 40}}},
      {2611, {{32, 3, 8, 100}, {32, 1, 4, 75}, {201, 1, 1, 50}, {244, 1, 1, 60}, {245, 1, 1, 50}}},
      {2616, {{32, 1, 3, 100}, {32, 1, 2, 50}, {201, 1, 1, 20}, {244, 2, 2, 100}}},
      {2622, {{122, 1, 1, 100}, {32, 1, 5, 100}, {32, 1, 4, 50}, {201, 1, 1, 50}, {244, 1, 1, 100}, {245, 1, 1, 100}}},
      {2000, {{12, 1, 2, 100}, {155, 1, 2, 100}}},
      {2002, {{14, 1, 2, 100}, {13, 1, 2, 100}}},
      {2086, {{31, 1, 5, 100}, {32, 1, 5, 100}, {62, 5, 20, 100}, {155, 2, 2, 100}, {299, 1, 1, 100}}},
      {2132, {{10, 20, 40, 100}, {7, 3, 8, 100}}},
      {2620, {{16, 100, 100, 100}, {11, 1, 4, 50}}},
  };
  return rows;
}

TEST(PropList, TellingRowsAreAsWritten) {
  for (const TellingRow& row : tellingRows()) {
    // Since order counts in this comparison, moving a drop within its group fails just as a
    // changed number does.
    EXPECT_EQ(PropList::getPropByGroupId(row.id), (PropGroup{row.id, row.drops})) << row.id;
  }
}

TEST(PropList, StoryItemsOneEachUnlessCounted) {
  struct Story {
    int id;
    std::vector<int> items;
  };
  // Between 2500 and 2534 the ids 2505 and 2509 are left out, because they give counts other than
  // one; tellingRows() holds them instead.
  const Story stories[] = {
      {2168, {299}}, {2500, {265}},      {2501, {266}},      {2502, {267}},           {2503, {268}}, {2504, {269}},
      {2506, {255}}, {2507, {256}},      {2508, {257}},      {2511, {260}},           {2512, {261}}, {2513, {264}},
      {2514, {192}}, {2515, {270}},      {2516, {272}},      {2517, {278}},           {2518, {279}}, {2519, {199}},
      {2520, {283}}, {2522, {282}},      {2524, {288}},      {2525, {289}},           {2526, {287}}, {2527, {290}},
      {2528, {294}}, {2529, {274}},      {2530, {271}},      {2531, {273}},           {2532, {275}}, {2533, {277}},
      {2534, {280}}, {2521, {281, 282}}, {2510, {259, 145}}, {2523, {284, 285, 286}},
  };
  for (const Story& s : stories) {
    Drops want;
    for (int item : s.items) want.push_back({item, 1, 1, 100});
    EXPECT_EQ(PropList::getPropByGroupId(s.id), (PropGroup{s.id, want})) << s.id;
  }
}

TEST(PropList, FiveGroupCycleAndItsRepeat) {
  // Five single-drop groups that repeat in this order. The ids 2221 to 2266 are 46 groups, so the
  // cycle runs nine times and then starts again.
  const PropDrop cycle[5] = {
      {62, 5, 35, 100}, {16, 100, 100, 100}, {18, 12, 12, 100}, {83, 1, 2, 100}, {26, 1, 1, 100}};
  for (int id = 2221; id <= 2266; ++id) {
    // The remainder picks the place in the cycle: 2225 gives 4 % 5 = 4, item 26, and 2266 gives 45
    // % 5 = 0, item 62, the same as 2221.
    EXPECT_EQ(PropList::getPropByGroupId(id), (PropGroup{id, {cycle[(id - 2221) % 5]}})) << id;
  }
}

TEST(PropList, RepeatedGroupsCopyAnotherExactly) {
  const int pairs[][2] = {{22, 27}, {123, 124}, {135, 136}, {135, 137}, {135, 138}, {2221, 2266}};
  for (const auto& p : pairs) {
    // Compares the drops alone, since the two groups carry different ids.
    EXPECT_EQ(PropList::getPropByGroupId(p[0]).drops, PropList::getPropByGroupId(p[1]).drops) << p[1];
  }
}

TEST(HerbSearchMarks, EightGroupsMarkTheirKey) {
  struct Case {
    int group;
    std::string key;
    int value;
  };
  // The drops of six of these groups, 35, 53, 1037, 1075, 2058 and 2137, are also fixed in
  // tellingRows().
  const Case cases[] = {{53, "xytb_1", 1},   {35, "xytb_2", 2},   {1037, "xytb_3", 3}, {1075, "xytb_4", 4},
                        {2137, "xytb_5", 5}, {2058, "xytb_6", 6}, {3053, "xytb_7", 7}, {3015, "xytb_8", 8}};
  for (const Case& c : cases) {
    const HerbSearchMark* mark = findHerbSearchMark(c.group);
    // Has to stop the test on null, because the checks below read through the pointer.
    ASSERT_NE(mark, nullptr) << c.group;
    EXPECT_EQ(mark->key, c.key);
    EXPECT_EQ(mark->value, c.value);
  }
  // A group without a mark gives null. Several of these ids stand right next to a marked one, such
  // as 36 after 35 and 1036 before 1037, so a match by range would be caught.
  for (int group : {0, 36, 54, 1036, 2059, 3000}) EXPECT_EQ(findHerbSearchMark(group), nullptr) << group;
}

}  // namespace
