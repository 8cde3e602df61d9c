/*
 * Runs songGift on a home with given stocks and compares the gift with a table. The gift is a
 * fixed array of five slots, so `filled` first cuts it down to its used entries, checking on the
 * way that no used slot follows an empty one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "home/HomeState.h"
#include "home/story/SongGift.h"

namespace {

struct Entry {
  int id;
  float amount;
};

std::vector<Entry> filled(const std::array<JiaoYiDATA, 5>& gift) {
  std::vector<Entry> out;
  bool ended = false;
  for (const JiaoYiDATA& e : gift) {
    if (e.id == -1) {
      ended = true;
      continue;
    }
    EXPECT_FALSE(ended) << "an entry after an empty one";
    out.push_back({e.id, e.amount});
  }
  return out;
}

TEST(SongGiftTest, TopsTheSuppliesUpAndAddsTheSecondVisitsExtra) {
  // Item 22 is brought up to 70 when below 60 (15 gives 55, 59 gives 11) and otherwise grows by a
  // flat 20. Item 16 is filled to 3 and item 17 to 2, with no entry when already there. A second
  // visit appends six of item 57.
  const struct {
    float rations, tinder, rope;
    bool second;
    std::vector<Entry> gift;
  } cases[] = {
      {15, 0, 1, false, {{22, 55}, {16, 3}, {17, 1}}},
      {60, 3, 2, false, {{22, 20}}},
      {59, 5, 0, false, {{22, 11}, {17, 2}}},
      {80, 2, 2, true, {{22, 20}, {16, 1}, {57, 6}}},
      {0, 0, 0, true, {{22, 70}, {16, 3}, {17, 2}, {57, 6}}},
  };
  for (const auto& c : cases) {
    HomeState state;
    state.WP_DATA[22].count = c.rations;
    state.WP_DATA[16].count = c.tinder;
    state.WP_DATA[17].count = c.rope;
    const std::vector<Entry> gift = filled(songGift(state, c.second));
    // Must stop the test on a mismatch, as the loop indexes both lists by the gift's size.
    ASSERT_EQ(gift.size(), c.gift.size()) << c.rations;
    for (size_t i = 0; i < gift.size(); ++i) {
      EXPECT_EQ(gift[i].id, c.gift[i].id) << c.rations << " entry " << i;
      EXPECT_FLOAT_EQ(gift[i].amount, c.gift[i].amount) << c.rations << " entry " << i;
    }
  }
}

}  // namespace
