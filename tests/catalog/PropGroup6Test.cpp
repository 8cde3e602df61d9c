/*
 * Checks the loot groups with ids 6000 to 6999, which form three tiers of two bands each. Some
 * groups are written out in full, the set of ids in use is fixed, and the second and third tiers
 * must equal the first with its two tier items exchanged. Totals over the range then constrain the
 * first-tier rows that are not written out. A change to a shared row has to be made in all three
 * tiers, or the comparison between them fails.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog/PropList.h"
#include "tests/catalog/LootBlocks.h"

// Groups 6000 to 6999: the level sets of the fifth map's levels 16 to 30, three tiers of two
// bands drawn from two shared row lists, each tier with its own pair of tier items.

namespace {

using loot_blocks::Drops;
using loot_blocks::Groups;
using loot_blocks::Histogram;

const Groups& listed() {
  static const Groups groups = loot_blocks::groupsOf(PropList::getPropByGroup_6, 6000, 6999);
  return groups;
}

constexpr PropDrop kLead{323, 1, 1, 100};

// Row k is group firstBand + k or secondBand + k. Row 0 of the second tier's first band is thus
// group 6200, which gives items 312 and 313 where group 6000 gives 310 and 311.
struct Tier {
  int firstBand;
  int secondBand;
  int p;
  int q;
};
constexpr Tier kTiers[] = {{6000, 6100, 310, 311}, {6200, 6300, 312, 313}, {6400, 6500, 314, 315}};
// Rows 59 to 67 of this band hold the lead alone.
constexpr int kFirstBandRows = 68;
constexpr int kSecondBandRows = 59;

TEST(PropGroup6, TheWrittenOutGroupsGiveTheirDropsInOrder) {
  // Groups 6146 and 6346 are equal because their row has no tier item. Groups 6452 and 6552 are
  // both row 52 but come from different bands, so their lists differ.
  const std::map<int, Drops> cases = {
      {6000, {kLead, {310, 1, 2, 100}, {311, 1, 2, 50}, {366, 1, 1, 100}, {389, 1, 1, 50}}},
      {6200, {kLead, {312, 1, 2, 100}, {313, 1, 2, 50}, {366, 1, 1, 100}, {389, 1, 1, 50}}},
      {6400, {kLead, {314, 1, 2, 100}, {315, 1, 2, 50}, {366, 1, 1, 100}, {389, 1, 1, 50}}},
      {6101, {kLead, {310, 1, 1, 50}, {311, 1, 1, 100}, {366, 1, 1, 50}, {389, 1, 1, 100}, {390, 1, 2, 50}}},
      {6103, {kLead, {310, 1, 1, 100}, {396, 1, 2, 50}}},
      {6029, {kLead, {98, 1, 2, 50}, {98, 1, 1, 100}, {122, 1, 1, 50}}},
      {6047, {kLead, {392, 1, 1, 100}, {396, 1, 2, 50}, {392, 1, 2, 100}}},
      {6146, {kLead, {392, 1, 3, 100}, {392, 1, 3, 100}, {44, 1, 1, 50}}},
      {6346, {kLead, {392, 1, 3, 100}, {392, 1, 3, 100}, {44, 1, 1, 50}}},
      {6452, {kLead, {389, 1, 4, 100}, {396, 1, 2, 100}}},
      {6552, {kLead, {389, 1, 4, 100}, {396, 1, 2, 100}, {398, 1, 2, 100}}},
      {6558, {kLead, {398, 1, 2, 100}}},
  };
  for (const auto& [id, drops] : cases) {
    const PropGroup g = PropList::getPropByGroup_6(id);
    EXPECT_EQ(g.groupId, id);
    EXPECT_EQ(g.drops, drops) << id;
  }
}

TEST(PropGroup6, EveryGroupStartsWithTheLeadAndRowsBeyondThePoolsHoldNothingElse) {
  for (const auto& [id, drops] : listed()) {
    // Must stop the test, since front() on an empty list is undefined.
    ASSERT_FALSE(drops.empty());
    EXPECT_EQ(drops.front(), kLead) << id;
  }
  for (const Tier& t : kTiers) {
    for (int k = 59; k < kFirstBandRows; ++k) EXPECT_EQ(listed().at(t.firstBand + k), Drops{kLead}) << t.firstBand + k;
  }
}

TEST(PropGroup6, OnlyTheSixBandsHoldGroups) {
  std::set<int> want;
  for (const Tier& t : kTiers) {
    for (int k = 0; k < kFirstBandRows; ++k) want.insert(t.firstBand + k);
    for (int k = 0; k < kSecondBandRows; ++k) want.insert(t.secondBand + k);
  }
  std::set<int> have;
  for (const auto& [id, drops] : listed()) have.insert(id);
  EXPECT_EQ(have, want);
  // Mostly ids right after a band's last row or right before the next band, with 5999 and 7000
  // just outside the builder's range.
  for (int id : {6068, 6099, 6159, 6199, 6268, 6299, 6359, 6399, 6468, 6499, 6559, 6999, 5999, 7000})
    EXPECT_EQ(PropList::getPropByGroup_6(id), PropGroup{}) << id;
}

// The tiers share their rows: a higher tier's group is the first tier's with its own items in
// place of 310 and 311.
TEST(PropGroup6, HigherTiersAreTheFirstWithTheirOwnTierItems) {
  const Tier& base = kTiers[0];
  for (const Tier& t : {kTiers[1], kTiers[2]}) {
    auto swapped = [&](Drops drops) {
      for (PropDrop& d : drops) {
        if (d.itemId == base.p) d.itemId = t.p;
        // This sees the id that the line above may have written. That works because no tier's p
        // equals 311, the q of the base tier.
        if (d.itemId == base.q) d.itemId = t.q;
      }
      return drops;
    };
    for (int k = 0; k < kFirstBandRows; ++k)
      EXPECT_EQ(listed().at(t.firstBand + k), swapped(listed().at(base.firstBand + k))) << t.firstBand + k;
    for (int k = 0; k < kSecondBandRows; ++k)
      EXPECT_EQ(listed().at(t.secondBand + k), swapped(listed().at(base.secondBand + k))) << t.secondBand + k;
  }
}

TEST(PropGroup6, TheRangeHasItsCountsChancesAndItems) {
  Histogram perGroup;
  std::set<int> chances, items;
  int drops = 0;
  for (const auto& [id, g] : listed()) {
    ++perGroup[static_cast<int>(g.size())];
    for (const PropDrop& d : g) {
      ++drops;
      chances.insert(d.chance);
      items.insert(d.itemId);
      EXPECT_EQ(d.minCount, 1) << id;
      EXPECT_GE(d.maxCount, 1) << id;
      EXPECT_LE(d.maxCount, 5) << id;
    }
  }
  // Each tier has 68 + 59 = 127 groups and 465 drops, so three tiers give 381 and 1395. The 27
  // groups with one drop are the nine lead-only rows of each tier.
  EXPECT_EQ(listed().size(), 381u);
  EXPECT_EQ(drops, 1395);
  EXPECT_EQ(perGroup, (Histogram{{1, 27}, {2, 48}, {3, 105}, {4, 102}, {5, 57}, {6, 30}, {7, 12}}));
  EXPECT_EQ(chances, (std::set<int>{10, 20, 30, 50, 60, 70, 100}));
  EXPECT_EQ(items, (std::set<int>{42,  43,  44,  45,  98,  115, 116, 117, 118, 119, 122, 124, 127, 129,
                                  287, 310, 311, 312, 313, 314, 315, 323, 366, 389, 390, 392, 396, 398}));
}

// Row 25 of every band is certain: the lead and one each of items 45 and 44.
TEST(PropGroup6, RowTwentyFiveIsCertainInEveryBand) {
  for (int id : {6025, 6125, 6225, 6325, 6425, 6525})
    EXPECT_EQ(listed().at(id), (Drops{kLead, {45, 1, 1, 100}, {44, 1, 1, 100}})) << id;
}

}  // namespace
