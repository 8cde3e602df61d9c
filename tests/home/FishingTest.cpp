/*
 * Checks the fishing of HomeState, where a cast makes three draws: one that may raise the bait's
 * tier, one that picks a row of the catch table and one for the amount. Scripted answers fix all
 * three in most tests, which then compare the ranges asked for, the item, the granted amount and
 * the model. The last test casts with seeded random numbers to see that the catches stay inside
 * their tiers.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "home/HomeState.h"
#include "tests/home/ScriptedDraw.h"
#include "tests/support/MemoryStores.h"

namespace {

using testing_support::scriptedDraw;
std::deque<int>& answers = testing_support::scriptedAnswers;
std::vector<std::pair<int, int>>& asked = testing_support::scriptedRanges;

class FishingTest : public ::testing::Test, protected testing_support::MemorySave {
 protected:
  void SetUp() override {
    state.WuPinNum = kHomeItemCount;
    state.merchants.SH_WP.assign(kHomeItemCount, JiaoYiDATA{-1, 0});
    state.DY_ChanChu = home_tables::fishingCatches();
    answers.clear();
    asked.clear();
  }
  HomeState state{save};
};

TEST_F(FishingTest, TheRollPicksTheFirstRowItsRunningSumReaches) {
  // The running sums of tier 0 are 200, 230, 260, 262, 263 and 264. A roll takes the first row
  // whose sum is not below it, so 201 falls to the second row and 261 to the fourth. The upper end
  // of a range is not drawn itself.
  const struct {
    // A bump of 4 raises the tier by one and a bump of 5 does not. Bait 3 has no tier above it, so
    // even a bump of 0 keeps its range at 840.
    int bait, bump, roll;
    int id;
    std::pair<int, int> rollRange, amountRange;
  } cases[] = {
      {0, 5, 0, 5, {0, 264}, {2, 6}},       // no bait: tier 0, weights 200, 30, 30, 2, 1, 1
      {0, 5, 200, 5, {0, 264}, {2, 6}},     // the ">=" pick keeps 200 on the first row
      {0, 5, 201, 8, {0, 264}, {2, 4}},     //
      {0, 5, 261, 84, {0, 264}, {1, 2}},    //
      {0, 5, 263, 206, {0, 264}, {1, 2}},   // the highest roll: the money row is never reached
      {0, 4, 0, 5, {0, 640}, {34, 59}},     // 5 %: no bait fishes as bait 1
      {2, 4, 0, 5, {0, 840}, {153, 262}},   // bait 2 rises to tier 3
      {3, 0, 839, 128, {0, 840}, {4, 8}},   // bait 3 stays at tier 3
      {1, 99, 639, 128, {0, 640}, {1, 2}},  // the last row of tier 1
  };
  for (const auto& c : cases) {
    // The cases share one state and several catch the same item, so each compares the gain and not
    // the total. The scripted amount is 1 whatever range is asked.
    const float before = state.count(c.id);
    answers = {c.bump, c.roll, 1};
    asked.clear();
    const DiaoYuCatch caught = state.DiaoYuChanChu(c.bait, scriptedDraw);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], (std::pair<int, int>{0, 100}));
    EXPECT_EQ(asked[1], c.rollRange) << c.bait << " " << c.roll;
    EXPECT_EQ(asked[2], c.amountRange) << c.bait << " " << c.roll;
    EXPECT_EQ(caught.id, c.id) << c.bait << " " << c.roll;
    EXPECT_EQ(state.count(c.id), before + 1) << c.id;
  }
}

TEST_F(FishingTest, TheReadingScalesTheCatchAndTheAmountPicksTheModel) {
  // The model follows the granted amount, not the drawn one: the same 40 gives kind 3 when doubled
  // to 80 and kind 2 when halved to 20. The steps shown lie between 9 and 10 and between 149 and
  // 150.
  const struct {
    int reading, bait, roll, amount;
    int granted, kind, outcome;
    const char* caption;
  } cases[] = {
      {9, 1, 0, 40, 80, 3, 1, "DiaoYu_0_3"},    // doubled
      {13, 1, 0, 40, 80, 3, 1, "DiaoYu_0_3"},   //
      {2, 1, 0, 40, 20, 2, 1, "DiaoYu_0_2"},    // halved
      {6, 0, 0, 3, 1, 1, 1, "DiaoYu_0_1"},      // halved, truncated
      {6, 0, 0, 1, 1, 1, 1, "DiaoYu_0_1"},      // never below 1
      {0, 3, 0, 150, 150, 4, 1, "DiaoYu_0_4"},  //
      {0, 3, 0, 149, 149, 3, 1, "DiaoYu_0_3"},  //
      {0, 1, 0, 9, 9, 1, 1, "DiaoYu_0_1"},      //
      {0, 1, 0, 10, 10, 2, 1, "DiaoYu_0_2"},    //
      {9, 1, 470, 1, 2, 5, 1, "DiaoYu_0_6"},    // a shell row (item 108)
      {0, 1, 101, 15, 15, 0, 2, "DiaoYu_0_5"},  // item 7: no model
      {9, 0, 201, 3, 6, 0, 2, "DiaoYu_0_5"},    // item 8
  };
  for (const auto& c : cases) {
    state.divination.SuanGua_JieGuo = c.reading;
    // A first answer of 99 never raises the tier, so the row comes from the bait given.
    answers = {99, c.roll, c.amount};
    const DiaoYuCatch caught = state.DiaoYuChanChu(c.bait, scriptedDraw);
    EXPECT_EQ(caught.amount, c.granted) << c.reading << " " << c.amount;
    EXPECT_EQ(caught.kind, c.kind) << c.reading << " " << c.amount;
    EXPECT_EQ(state.DY_fishKind, c.kind);
    EXPECT_EQ(caught.outcome, c.outcome) << caught.id;
    EXPECT_EQ(caught.caption, c.caption) << c.reading << " " << c.amount;
  }
}

TEST_F(FishingTest, CatchesAreBookedUnderTheirTag) {
  answers = {99, 0, 4};
  state.DiaoYuChanChu(0, scriptedDraw);
  const testing_support::MemoryStores::Shelf statistics = stores.shelf("tongji.xml");
  EXPECT_EQ(statistics.getInt("DiaoYu_z_5"), 4);
  // Keys differ by case: the lower-case spelling must stay absent, which the default of -1
  // reveals.
  EXPECT_EQ(statistics.getInt("diaoyu_z_5", -1), -1);
}

TEST_F(FishingTest, SeededRollsStayInsideTheirTiers) {
  engine::seedRandom(7);
  // The rows of tier 0 that can be rolled, together with those of tier 1, which a cast without
  // bait reaches on a bump.
  const std::set<int> noBait = {5, 8, 12, 84, 206, 7, 10, 11, 13, 108, 125, 126, 128};
  std::set<int> seen;
  // Item 206 answers to a single roll of 264, so about 1,900 casts that stay on tier 0 should meet
  // it some seven times. Far fewer casts could miss it.
  for (int cast = 0; cast < 2000; ++cast) {
    const DiaoYuCatch noBaitCatch = state.DiaoYuChanChu(0, gameRandomDraw);
    EXPECT_TRUE(noBait.count(noBaitCatch.id)) << noBaitCatch.id;
    seen.insert(noBaitCatch.id);
    const DiaoYuCatch best = state.DiaoYuChanChu(3, gameRandomDraw);
    EXPECT_NE(best.id, 84);
    EXPECT_NE(best.id, 206);
    // 153 is the lowest draw for this row on tier 3. A reading that halves the catch would break
    // the bound, and this test sets none.
    if (best.id == 5) {
      EXPECT_GE(best.amount, 153);
    }
  }
  EXPECT_FALSE(seen.count(61));
  EXPECT_TRUE(seen.count(206));
  EXPECT_TRUE(seen.count(7));  // the 5 % rise to the first bait's tier
}

}  // namespace
