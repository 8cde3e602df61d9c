/*
 * Checks the loot screen's rules on plain data: moving stacks between loot and backpack, the load
 * limit, loot that must be taken, and the texts handed back. A test builds an item table, derives
 * backpack and loot from it with withCounts, and passes both with the limit to setProps, which
 * fixes the starting load. Each move then changes the two lists and currentLoad together, and a
 * refusal names its reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ItemCount.h"
#include "screens/SettlementRules.h"

namespace {

using Refusal = SettlementRules::Refusal;

Prop item(int id, const char* kind, int units, int weight, int count = 0) {
  Prop p;
  p.id = id;
  p.kindLetter = kind;
  p.stackSize = units;
  p.weight = weight;
  p.count = count;
  p.name = "item " + std::to_string(id);
  return p;
}

// A table of `size` items of kind "J", units 1, weight 1; `set` replaces the entries it names.
std::vector<Prop> table(int size, std::vector<Prop> set = {}) {
  std::vector<Prop> list;
  for (int id = 0; id < size; ++id) list.push_back(item(id, "J", 1, 1));
  // An item's id is its index in the table, so a replacement needs an id below size.
  for (const Prop& p : set) list[static_cast<size_t>(p.id)] = p;
  return list;
}

// Takes the list by value, so one base table can serve as both backpack and loot with different
// counts.
std::vector<Prop> withCounts(std::vector<Prop> list, std::vector<std::pair<int, int>> counts) {
  for (const auto& [id, count] : counts) list[static_cast<size_t>(id)].count = count;
  return list;
}

TEST(SettlementRules, ThePartStackMovesFirstAndEachStackAddsItsWeightOnce) {
  std::vector<Prop> items = table(3, {item(1, "J", 100, 4)});
  SettlementRules rules;
  rules.setProps(items, withCounts(items, {{1, 250}}), 100);
  EXPECT_EQ(SettlementRules::getPropNum(rules.lootProps[1]), 3);
  // 250 pieces in stacks of 100 are three stacks: the first tap takes the odd 50 and leaves 200,
  // the next two take 100 each. Every tap adds the full weight of 4, even for the part stack.
  const int loot[] = {200, 100, 0};
  for (int tap = 0; tap < 3; ++tap) {
    ASSERT_EQ(rules.takeStack(1), Refusal::None);
    EXPECT_EQ(rules.lootProps[1].count, loot[tap]);
    EXPECT_EQ(rules.backpackProps[1].count, 250 - loot[tap]);
    EXPECT_EQ(rules.currentLoad, 4 * (tap + 1));
  }
  ASSERT_EQ(rules.putBackStack(1), Refusal::None);
  EXPECT_EQ(rules.backpackProps[1].count, 200) << "250 held: the 50 go back first";
  EXPECT_EQ(rules.currentLoad, 8);
}

TEST(SettlementRules, StartingLoadCountsStacksInSingleAndDoublePrecisionAndSkipsHiddenItems) {
  struct Case {
    int count;
    int load;  // weight 1, units 100
  };
  // This is no plain rounding up: with stacks of 100, a single piece counts for nothing, 101 for
  // one stack and 102 for two.
  const Case cases[] = {{1, 0}, {101, 1}, {102, 2}, {150, 2}, {200, 2}};
  for (const Case& c : cases) {
    // The three N items would add 150 if they were counted.
    std::vector<Prop> items = table(3, {item(1, "J", 100, 1), item(2, "N", 1, 50)});
    SettlementRules rules;
    rules.setProps(withCounts(items, {{1, c.count}, {2, 3}}), items, 100);
    EXPECT_EQ(rules.currentLoad, c.load) << c.count << " (the N item weighs nothing here)";
  }
}

TEST(SettlementRules, TheLimitRefusesOnlyWhatWouldPassIt) {
  std::vector<Prop> items = table(5, {item(1, "J", 1, 2), item(2, "J", 1, 1), item(3, "J", 1, 0), item(4, "T", 1, 30)});
  SettlementRules rules;
  // Eight pieces of item 0 give the load of 8. Item 1 brings it to exactly 10, item 2 would make
  // 11 and is refused, and item 4 lifts it to 40 in spite of the limit.
  rules.setProps(withCounts(items, {{0, 8}}), withCounts(items, {{1, 1}, {2, 1}, {3, 5}, {4, 1}}), 10);
  ASSERT_EQ(rules.currentLoad, 8);
  EXPECT_EQ(rules.takeStack(1), Refusal::None) << "reaching the limit is allowed";
  // overLimit is already true when the load equals the limit, not just above it.
  EXPECT_TRUE(rules.overLimit());
  EXPECT_EQ(rules.takeStack(2), Refusal::OverLimit);
  EXPECT_EQ(rules.lootProps[2].count, 1);
  EXPECT_EQ(rules.takeStack(3), Refusal::None) << "weight 0 always goes in";
  EXPECT_EQ(rules.takeStack(4), Refusal::None) << "must-take loot ignores the limit, or the screen could not close";
  EXPECT_EQ(rules.currentLoad, 40);
  // -1 means that no must-take loot is left.
  EXPECT_EQ(rules.mustTakeLeft(), -1);
}

TEST(SettlementRules, MustTakeIsByTypeLetterExceptIds304To315) {
  struct Case {
    int id;
    const char* kind;
    bool mustTake;
  };
  // Ids 304 to 315 are exempt even with a must-take letter, as S at 310 shows against S at 316.
  // The whole kind text has to match: SR is not taken for S.
  const Case cases[] = {{316, "S", true}, {310, "S", false}, {304, "R", false}, {315, "L", false}, {303, "N", true},
                        {20, "J", false}, {21, "Q", true},   {22, "SR", false}, {23, "", false}};
  for (const Case& c : cases) EXPECT_EQ(SettlementRules::isMustTake(item(c.id, c.kind, 1, 1)), c.mustTake) << c.id;

  std::vector<Prop> items = table(2, {item(1, "M", 1, 1)});
  SettlementRules rules;
  rules.setProps(withCounts(items, {{1, 2}}), withCounts(items, {{1, 1}}), 99);
  EXPECT_EQ(rules.putBackStack(1), Refusal::MustTake);
  EXPECT_EQ(rules.putBackStacks(1, 2), Refusal::MustTake);
  EXPECT_EQ(rules.backpackProps[1].count, 2);
  EXPECT_EQ(rules.mustTakeLeft(), 1);
}

TEST(SettlementRules, PickAllTakesWhatFitsEntryByEntry) {
  std::vector<Prop> items = table(10, {item(5, "J", 1, 10), item(9, "J", 1, 1)});
  SettlementRules rules;
  // Item 5 alone weighs twice the limit; it is passed over and the walk goes on to item 9. pickAll
  // returns true while loot remains.
  rules.setProps(items, withCounts(items, {{5, 1}, {9, 3}}), 5);
  EXPECT_TRUE(rules.pickAll());
  EXPECT_EQ(rules.lootProps[5].count, 1);
  EXPECT_EQ(rules.backpackProps[9].count, 3);
  EXPECT_EQ(rules.currentLoad, 3);
  EXPECT_TRUE(rules.pickAll()) << "item 5 still does not fit";
}

// Pick-all takes each entry's fitting stacks in one step, as many as taps one by one would.
TEST(SettlementRules, PickAllTakesTheStacksThatFitAsTapsWould) {
  struct Case {
    int units, weight, count, limit;
  };
  // In the first row 5 + 10 + 10 pieces go and 70 stay. With 50 pieces in stacks of 7 the part
  // stack is 1, so three stacks take 1 + 7 + 7 = 15 and leave 35.
  const Case cases[] = {
      {10, 1, 95, 3},          // the part stack of 5, then two of 10
      {10, 1, 95, 100},        // everything
      {1, 0, 999999, 0},       // weightless: all of it, however many
      {7, 2, 50, 7},           // room for three stacks of weight 2
      {1, 3, 5, 2},            // no room at all
      {100, 1, 999999, 5000},  // a huge count in stacks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.units << " " << c.weight << " " << c.count << " " << c.limit);
    const std::vector<Prop> items = table(3, {item(2, "J", c.units, c.weight)});
    // The second copy is emptied tap by tap and serves as the yardstick, so the one-step count
    // must agree with takeStack on pieces, load and what is left.
    SettlementRules oneStep, byTaps;
    oneStep.setProps(items, withCounts(items, {{2, c.count}}), c.limit);
    byTaps.setProps(items, withCounts(items, {{2, c.count}}), c.limit);
    const bool left = oneStep.pickAll();
    int taps = 0;
    while (byTaps.lootProps[2].count > 0 && byTaps.takeStack(2) == Refusal::None) ++taps;
    EXPECT_EQ(left, byTaps.lootProps[2].count > 0);
    EXPECT_EQ(oneStep.lootProps[2].count, byTaps.lootProps[2].count);
    EXPECT_EQ(oneStep.backpackProps[2].count, byTaps.backpackProps[2].count);
    EXPECT_EQ(oneStep.currentLoad, byTaps.currentLoad);
  }
}

TEST(SettlementRules, LootCountsAddUpWithinTheItemBound) {
  const std::vector<Prop> items = table(4);
  SettlementRules rules;
  // Two entries of the largest int would overflow a plain sum; the total has to stop at
  // kMaxItemCount.
  rules.setProps(items, {item(2, "J", 1, 1, 2147483647), item(2, "J", 1, 1, 2147483647)}, 10);
  EXPECT_EQ(rules.lootProps[2].count, kMaxItemCount);
}

TEST(SettlementRules, HandBackTextsListCountsAboveZero) {
  std::vector<Prop> items = table(41, {item(16, "J", 100, 1), item(17, "N", 1, 1)});
  SettlementRules rules;
  rules.setProps(withCounts(items, {{16, 200}, {17, 1}}), withCounts(items, {{12, 3}, {40, 1}}), 99);
  // The two texts differ in form: leftovers carry a comma after each count, the backpack's entries
  // don't. Both join entries with an underscore, in order of id.
  EXPECT_EQ(rules.leftoverText(), "12,3,_40,1,");
  EXPECT_EQ(rules.backpackText(), "16,200_17,1") << "hidden N items are handed back";
  rules.setProps(items, items, 99);
  EXPECT_EQ(rules.leftoverText(), "");
  EXPECT_EQ(rules.backpackText(), "");
}

TEST(SettlementRules, DialogMovesChosenStacksWithinTheRoomLeft) {
  struct Case {
    int weight;
    int load;
    int limit;
    int max;
  };
  // The maximum is the room divided by the weight, capped by the stacks there: 6 / 2 gives 3,
  // while 100 / 2 gives 50 but only 5 exist. Weightless items are offered in full even when the
  // load is past the limit.
  const Case cases[] = {{2, 0, 6, 3}, {0, 50, 10, 5}, {3, 10, 10, 0}, {2, 0, 100, 5}};
  for (const Case& c : cases) {
    std::vector<Prop> items = table(2, {item(1, "J", 1, c.weight)});
    SettlementRules rules;
    // Item 0 weighs 1 apiece, so its count sets the starting load directly.
    rules.setProps(withCounts(items, {{0, c.load}}), withCounts(items, {{1, 5}}), c.limit);
    EXPECT_EQ(rules.lootDialogMax(1), c.max) << c.weight << " " << c.limit;
    if (c.max < 1) {
      EXPECT_EQ(rules.takeStacks(1, 1), Refusal::OverLimit);
    }
  }
  std::vector<Prop> items = table(2, {item(1, "J", 100, 1)});
  SettlementRules rules;
  rules.setProps(items, withCounts(items, {{1, 250}}), 99);
  // Unlike single taps, the dialog moves full stacks first: two stacks are 200 pieces and leave
  // 50, where two taps would leave 100.
  ASSERT_EQ(rules.takeStacks(1, 2), Refusal::None);
  EXPECT_EQ(rules.lootProps[1].count, 50);
  ASSERT_EQ(rules.takeStacks(1, 3), Refusal::None);
  EXPECT_EQ(rules.lootProps[1].count, 0) << "capped by the count";
  EXPECT_EQ(rules.backpackProps[1].count, 250);
  // The load rises by the stacks asked for, 2 and then 3.
  EXPECT_EQ(rules.currentLoad, 5);
}

TEST(SettlementRules, LootIsCountedOntoTheTableByItemId) {
  SettlementRules rules;
  Prop a = item(2, "J", 1, 1, 3);
  Prop b = item(7, "J", 1, 1, 1);  // outside the table: skipped
  Prop c = item(2, "J", 1, 1, 1);
  // Both entries with id 2 add up to 4, though they stand at positions 0 and 2 of the loot list;
  // the id decides, not the position.
  rules.setProps(table(5), {a, b, c}, 10);
  ASSERT_EQ(rules.lootProps.size(), 5u);
  EXPECT_EQ(rules.lootProps[2].count, 4);
  EXPECT_EQ(rules.lootProps[0].count, 0);
  // An id outside the table is no refusal: the call returns None without reaching into the lists.
  EXPECT_EQ(rules.takeStack(7), Refusal::None);
  EXPECT_EQ(rules.takeStack(-1), Refusal::None);
}

}  // namespace
