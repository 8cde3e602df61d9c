/*
 * Pins how rollPropGroup and rollBattleLoot turn drops into item counts, down to the number of
 * random draws they take. The generator is one shared state, so the tests seed it, roll, and
 * compare with the same draws replayed by drawsAfter. A group is rolled into the list it is
 * handed, so repeated trials start from a fresh itemList. Where the result is a range, many seeds
 * are tried and the lowest and highest counts must equal its ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/PropList.h"
#include "catalog/PropRoll.h"
#include "engine/base/Random.h"

namespace {

constexpr int kItemCount = 447;
constexpr int kBonusCoded = 6;  // carries the code "C006"
constexpr int kBonusKind = 16;  // of type "J"
constexpr int kSeeds = 400;

// The item list as the map builds it: every count 0, codes "C%03d", type "J" for one item only.
std::vector<Prop> itemList() {
  std::vector<Prop> items(kItemCount);
  for (int i = 0; i < kItemCount; ++i) {
    items[i].id = i;
    // Pads to three digits: 6 gives "C006", 16 gives "C016" and 100 gives "C100".
    items[i].code = "C" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
    items[i].kindLetter = i == kBonusKind ? "J" : "N";
  }
  return items;
}

// A drop is written as item id, least count, most count and chance in percent. Taking the list by
// value lets a test pass it in braces.
PropGroup groupOf(std::vector<PropDrop> drops) {
  return PropGroup{1, std::move(drops)};
}

// The values the platform generator gives after `seed`.
std::vector<int> drawsAfter(unsigned seed, int n) {
  // This resets the shared generator, so a caller must seed again before the roll under test, and
  // must take any draw it wants to compare before calling here.
  engine::seedRandom(seed);
  std::vector<int> draws;
  for (int i = 0; i < n; ++i) draws.push_back(engine::randomInt());
  return draws;
}

TEST(PropRoll, DropSucceedsWhenTheRollFrom1To100IsAtMostItsChance) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const int roll = 1 + drawsAfter(seed, 1)[0] % 100;
    struct Case {
      int chance;
      bool succeeds;
    };
    // With a roll of 37, chance 37 succeeds and 36 fails. Since rolls run from 1 to 100, chance
    // 100 cannot fail and chance 0 cannot succeed.
    for (Case c : {Case{roll, true}, Case{roll - 1, false}, Case{100, true}, Case{0, false}}) {
      std::vector<Prop> items = itemList();
      engine::seedRandom(seed);
      EXPECT_EQ(rollPropGroup(groupOf({{5, 2, 2, c.chance}}), items, false), c.succeeds)
          << "seed " << seed << " roll " << roll << " chance " << c.chance;
      EXPECT_EQ(items[5].count, c.succeeds ? 2 : 0);
    }
  }
}

TEST(PropRoll, CountIsDrawnRightAfterItsRollAndAFailedDropDrawsNoCount) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const std::vector<int> draws = drawsAfter(seed, 3);
    std::vector<Prop> items = itemList();
    engine::seedRandom(seed);
    // The first drop always succeeds and the second never, so the third rolls with the fourth draw.
    rollPropGroup(groupOf({{7, 3, 9, 100}, {8, 1, 1, 0}, {9, 1, 1, 100}}), items, false);
    // Both bounds are inclusive: 3 to 9 holds seven values, so a draw with remainder 4 gives 7.
    EXPECT_EQ(items[7].count, 3 + draws[1] % 7);
    EXPECT_EQ(items[8].count, 0);
    // Draws 0 and 1 go to the first drop, 2 to the failed one, 3 and 4 to the third, which leaves
    // index 5 as the next.
    const int next = engine::randomInt();
    EXPECT_EQ(next, drawsAfter(seed, 6)[5]) << "the group took five draws";
  }
}

TEST(PropRoll, LaterDropOfAnItemReplacesTheEarlierCount) {
  struct Case {
    std::vector<PropDrop> drops;
    int count;
  };
  // A later success overwrites and does not add, so 7 then 2 ends at 2, not 9. A later failure
  // leaves the 7 alone.
  const Case cases[] = {
      {{{5, 7, 7, 100}, {5, 2, 2, 100}}, 2},
      {{{5, 7, 7, 100}, {5, 2, 2, 0}}, 7},
      {{{5, 2, 2, 0}, {5, 7, 7, 100}}, 7},
  };
  for (const Case& c : cases) {
    std::vector<Prop> items = itemList();
    engine::seedRandom(3);
    EXPECT_TRUE(rollPropGroup(groupOf(c.drops), items, false));
    EXPECT_EQ(items[5].count, c.count);
  }
}

// Every count a drop can give, over many seeds: the smallest and the largest seen.
std::pair<int, int> countSpan(const PropDrop& drop, bool bonus) {
  // The start values lie outside the possible counts, so the first seed replaces both. A failed
  // drop would leave 0 and pull the low end down, which is why the cases use chance 100.
  int low = 1 << 30, high = -1;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    std::vector<Prop> items = itemList();
    engine::seedRandom(seed);
    rollPropGroup(groupOf({drop}), items, bonus);
    low = std::min(low, items[drop.itemId].count);
    high = std::max(high, items[drop.itemId].count);
  }
  return {low, high};
}

TEST(PropRoll, BattleBonusShiftsCodedItemsAndWidensTypeJ) {
  struct Case {
    PropDrop drop;
    bool bonus;
    int low, high;
  };
  // The bonus moves both bounds of the coded item up by 3, but raises only the upper bound of type
  // "J", by 1. Item 5 has neither mark and keeps its range.
  const Case cases[] = {
      {{5, 1, 4, 100}, false, 1, 4},           {{5, 1, 4, 100}, true, 1, 4},
      {{kBonusCoded, 1, 4, 100}, false, 1, 4}, {{kBonusCoded, 1, 4, 100}, true, 4, 7},
      {{kBonusKind, 1, 4, 100}, false, 1, 4},  {{kBonusKind, 1, 4, 100}, true, 1, 5},
      {{kBonusKind, 2, 2, 100}, true, 2, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(countSpan(c.drop, c.bonus), std::make_pair(c.low, c.high))
        << "item " << c.drop.itemId << " bonus " << c.bonus;
  }
}

TEST(PropRoll, LeastAboveMostGivesTheMostWithoutADraw) {
  struct Case {
    PropDrop drop;
    bool bonus;
    int count;
    int draws;
  };
  // The bonus applies before the bounds are compared. Coded 2 to 1 becomes 5 to 4, still inverted,
  // so it gives 4 after the chance roll alone. Type "J" 2 to 1 becomes 2 to 2, which is a proper
  // range, so a second draw is spent although only 2 can come out.
  const Case cases[] = {
      {{11, 2, 1, 100}, false, 1, 1},
      {{11, 4, 3, 100}, false, 3, 1},
      {{kBonusCoded, 2, 1, 100}, true, 4, 1},
      {{kBonusKind, 2, 1, 100}, true, 2, 2},
  };
  for (const Case& c : cases) {
    std::vector<Prop> items = itemList();
    engine::seedRandom(11);
    rollPropGroup(groupOf({c.drop}), items, c.bonus);
    EXPECT_EQ(items[c.drop.itemId].count, c.count) << "item " << c.drop.itemId;
    const int next = engine::randomInt();
    EXPECT_EQ(next, drawsAfter(11, c.draws + 1)[c.draws]) << "item " << c.drop.itemId;
  }
}

TEST(PropRoll, DropOfAnItemOutsideTheListIsSkipped) {
  std::vector<Prop> items = itemList();
  engine::seedRandom(5);
  // One id is just past the end and the other just before the start. Both have chance 100, so the
  // false result comes from the ids and not from a failed roll.
  EXPECT_FALSE(rollPropGroup(groupOf({{kItemCount, 1, 1, 100}, {-1, 1, 1, 100}}), items, false));
  EXPECT_TRUE(std::all_of(items.begin(), items.end(), [](const Prop& p) { return p.count == 0; }));
}

// Tables' groups rolled over many seeds: the count each item ends with always lies in its span.
TEST(PropRoll, TableGroupsKeepTheLaterCountOfARepeatedItem) {
  struct Case {
    int group;
    int item;
    int low, high;
  };
  const Case cases[] = {
      {36, 10, 1, 3},    {36, 41, 1, 1},   {1500, 178, 1, 1},   {1516, 242, 2, 2},   {2138, 147, 1, 1},
      {2138, 155, 1, 2}, {2160, 14, 1, 3}, {2160, 113, 20, 20}, {2509, 258, 1, 1},   {2509, 62, 100, 100},
      {2601, 32, 1, 5},  {2622, 32, 1, 5}, {220, 62, 20, 100},  {20024, 16, 80, 80},
  };
  for (const Case& c : cases) {
    // A seed that left the item without a count would bring low to 0, so the expected lows of 1
    // and more also show that the item came with each seed.
    int low = 1 << 30, high = -1;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      std::vector<Prop> items = itemList();
      engine::seedRandom(seed);
      rollPropGroup(PropList::getPropByGroupId(c.group), items, false);
      low = std::min(low, items[c.item].count);
      high = std::max(high, items[c.item].count);
    }
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(c.low, c.high)) << "group " << c.group << " item " << c.item;
  }
}

TEST(PropRoll, BattleLootIsEmptyForNoGroupOrWhenNothingSucceeds) {
  const std::vector<Prop> items = itemList();
  EXPECT_TRUE(rollBattleLoot(-1, items, false).empty());
  EXPECT_TRUE(rollBattleLoot(999, items, false).empty());
  // Group 78 has no certain drop: some seeds give nothing at all, the others a whole list.
  int empty = 0;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    engine::seedRandom(seed);
    std::vector<Prop> loot = rollBattleLoot(78, items, false);
    if (loot.empty()) {
      ++empty;
      continue;
    }
    // Loot that is not empty has one entry per item of the list handed in, not just the items won,
    // so an item id can still index it.
    ASSERT_EQ(loot.size(), items.size());
    EXPECT_TRUE(std::any_of(loot.begin(), loot.end(), [](const Prop& p) { return p.count > 0; }));
  }
  EXPECT_GT(empty, 0);
  EXPECT_LT(empty, kSeeds);
}

TEST(PropRoll, BattleLootRollsTheGroupWithTheBonus) {
  // The widened range holds two values and this seed lands on the upper one, which a roll without
  // the bonus could not give.
  engine::seedRandom(2);
  std::vector<Prop> loot = rollBattleLoot(2620, itemList(), true);
  ASSERT_EQ(loot.size(), static_cast<size_t>(kItemCount));
  EXPECT_EQ(loot[16].count, 101);  // 100 to 100, widened to 101 for a "J" item
}

}  // namespace
