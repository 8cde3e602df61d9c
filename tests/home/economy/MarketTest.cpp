/*
 * Plays the market's rules on a home state kept in memory, with no panel or scene. The rolling
 * tests fill the offers in state.market from a seeded generator over many rounds and check limits
 * that hold for each roll, not exact results. The payment tests write an offer and a stock by
 * hand, then check the refusal just under the price and the deal at it. Tests of the weighted pick
 * and the box reward script each draw, so their results are exact. Several also read the saved
 * keys back, since an offer has to be stored as well as held in the state.
 */
#include <set>

#include "home/economy/Market.h"
#include "home/economy/MarketTables.h"
#include "tests/home/economy/EconomyFixture.h"

namespace {

using economy_testing::EconomyTest;
using economy_testing::script;
using economy_testing::scriptedDraw;
using economy_testing::seededDraw;

// Gives every item the same worth, 10 × 0.5 = 5 a piece, so that expected exchange and box counts
// can be worked out by hand. The base set-up runs first because it empties the script and reseeds
// the generator, which makes each test's rolls repeatable. Episode 5 is listed as over here; the
// test of character 18 replaces that list.
class MarketTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    for (int id = 0; id < kHomeItemCount; ++id) {
      state.WP_DATA[id].price = 10;
      state.WP_DATA[id].priceFactor = 0.5f;
      state.WP_DATA[id].type = "C";
    }
    market::writeBuiltInTables(state);
    state.story.Over_JQ = ",1,5,";
  }
};

// The running sums of 5, 10, 20 are 5, 15, 35, and the first sum not below the draw wins: 5 still
// picks index 0, 6 picks index 1 and 34 picks index 2. All-zero weights give the first candidate,
// and an empty list gives -1.
TEST_F(MarketTest, TheWeightedPickTakesTheFirstCandidateReachingTheDraw) {
  struct Case {
    std::vector<int> weights;
    int draw, picked;
  };
  const std::vector<Case> cases = {
      {{5, 10, 20}, 0, 0}, {{5, 10, 20}, 5, 0}, {{5, 10, 20}, 6, 1}, {{5, 10, 20}, 34, 2}, {{0, 0}, 0, 0}, {{}, 0, -1},
  };
  for (const Case& c : cases) {
    script() = {c.draw};
    EXPECT_EQ(market::weightedPick(c.weights, scriptedDraw), c.picked) << c.draw;
  }
}

TEST_F(MarketTest, HiresAreTwoDistinctUnownedCharactersPricedFromTheirRoundedBase) {
  state.RW_DATA[5].obtained = 1;
  for (int round = 0; round < 40; ++round) {
    market::roll(state, seededDraw);
    const int a = state.market.js_rwid[0];
    const int b = state.market.js_rwid[1];
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    for (int k = 0; k < 2; ++k) {
      const int c = state.market.js_rwid[k];
      EXPECT_NE(c, 5) << "owned";
      EXPECT_NE(c, 32) << "needs progress 3";
      EXPECT_GT(state.RW_DATA[c].js_weight, 0);
      // The base is cut to whole hundreds before the percentage applies: 6160 gives 61, so the
      // price is a multiple of 61 from 4270 to 9150.
      const int hundreds = state.RW_DATA[c].js_price / 100;
      EXPECT_GE(state.market.js_rwjg[k], hundreds * 70);
      EXPECT_LE(state.market.js_rwjg[k], hundreds * 150);
      EXPECT_EQ(state.market.js_rwjg[k] % hundreds, 0);
      // The default -9 tells a key that was not saved from a saved -1, which means an empty slot.
      EXPECT_EQ(defaults().getInt(engine::format("js_rwid_%d", k), -9), c);
    }
  }
}

TEST_F(MarketTest, CharacterEighteenWaitsForTheFifthEpisodeAndEveryoneOwnedLeavesNoHire) {
  state.story.Over_JQ = ",1,2,";
  for (int round = 0; round < 60; ++round) {
    market::roll(state, seededDraw);
    EXPECT_NE(state.market.js_rwid[0], 18);
    EXPECT_NE(state.market.js_rwid[1], 18);
  }
  // With nobody left to hire, a roll must overwrite the previous pair with -1 instead of leaving
  // it on offer.
  for (RenWuDATA& r : state.RW_DATA) r.obtained = 1;
  market::roll(state, seededDraw);
  EXPECT_EQ(state.market.js_rwid, (std::array<int, 2>{-1, -1}));
}

TEST_F(MarketTest, GoodsAreTenDistinctItemsOfTheProgressPricedInTheirRange) {
  defaults().setInt("Map_JD", 2);
  // One below the 50 that item 241 needs, so the limit itself is tested.
  defaults().setInt("map1_exploration", 49);
  for (int round = 0; round < 30; ++round) {
    market::roll(state, seededDraw);
    std::set<int> seen;
    for (int k = 0; k < 10; ++k) {
      const int id = state.market.js_wpid[k];
      const WuPinDATA& item = state.WP_DATA[id];
      EXPECT_TRUE(seen.insert(id).second) << id;
      EXPECT_GT(item.js_weight, 0) << id;
      EXPECT_LE(item.js_minJD, 2) << id;
      EXPECT_NE(id, 241) << "map 1 explored below 50";
      EXPECT_GE(state.market.js_wpjg[k], item.js_priceLow);
      EXPECT_LE(state.market.js_wpjg[k], item.js_priceHigh);
    }
  }
}

TEST_F(MarketTest, ExchangeCountsComeInFivesAndAtLeastOne) {
  // Slot 0 at progress 1 draws from rows 12, 16, 20, 24, 28, 48, 52 and 56 only.
  const std::set<int> slotZeroItems = {49, 41, 45, 110, 114, 28, 32, 36};
  for (int round = 0; round < 40; ++round) {
    market::roll(state, seededDraw);
    EXPECT_TRUE(slotZeroItems.count(state.market.js_sj[0].givenItem)) << state.market.js_sj[0].givenItem;
    for (int k = 0; k < 4; ++k) {
      const JiShiExchange& e = state.market.js_sj[k];
      // Slots 1 to 3 may stay without an offer; slot 0 has already been checked to hold one.
      if (e.givenItem == -1) continue;
      EXPECT_TRUE(e.givenCount <= 10 || e.givenCount % 5 == 0) << e.givenCount;
      EXPECT_GE(e.receivedCount, 1);
      EXPECT_TRUE(e.receivedCount <= 10 || e.receivedCount % 5 == 0) << e.receivedCount;
    }
  }
}

// An exchange count comes from comparing two worths, so at price 0 there is no ratio to offer.
TEST_F(MarketTest, ExchangesPricedAgainstNothingAreNotOffered) {
  for (int id = 0; id < kHomeItemCount; ++id) state.WP_DATA[id].price = 0;
  market::roll(state, seededDraw);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(state.market.js_sj[k].givenItem, -1) << k;
  EXPECT_EQ(state.market.js_sj[4].givenItem, kMoneyItem) << "the box asks for money when nothing has a worth";
}

TEST_F(MarketTest, TheBoxAsksForItemFiftySevenWhenTheHoardHasAny) {
  hold(57, 1);
  market::roll(state, seededDraw);
  EXPECT_EQ(state.market.js_sj[4].givenItem, 57);
  EXPECT_EQ(state.market.js_sj[4].givenCount, 1);
  EXPECT_EQ(defaults().getInt("js_sjxid_4", -9), 57);
}

TEST_F(MarketTest, TheBoxAsksForAboutTwoHundredFiftyWorthOfALargeStock) {
  hold(30, 200);  // worth 200 × 10 × 0.5 = 1000: the top of the list, before the seeds
  const std::set<int> offered = {30, 22, 16, 17, 18, kMoneyItem};
  for (int round = 0; round < 40; ++round) {
    market::roll(state, seededDraw);
    const JiShiExchange& box = state.market.js_sj[4];
    EXPECT_TRUE(offered.count(box.givenItem)) << box.givenItem;
    // 200 / (0.8 × 5) = 50, or money 50: spread to 40..59
    EXPECT_GE(box.givenCount, 40);
    EXPECT_LE(box.givenCount, 59);
    EXPECT_GE(state.market.hrd_guan, 10);
    EXPECT_LT(state.market.hrd_guan, 60) << "fewer than ten boxes opened";
  }
}

TEST_F(MarketTest, HardBoxesComeOnlyAfterTenOpenedAndFromTheThirdProgress) {
  // The ten opened boxes are in place for both halves, so only the progress can hold the hard
  // levels back in the first.
  defaults().setInt("babaohe", 10);
  defaults().setInt("Map_JD", 2);
  for (int round = 0; round < 50; ++round) {
    market::roll(state, seededDraw);
    EXPECT_LT(state.market.hrd_guan, 130);
  }
  defaults().setInt("Map_JD", 5);
  bool hard = false;
  for (int round = 0; round < 80 && !hard; ++round) {
    market::roll(state, seededDraw);
    hard = state.market.hrd_guan > market::kHardBoxLevel;
  }
  EXPECT_TRUE(hard);
}

TEST_F(MarketTest, DealsAreRefusedWithoutTheMoneyOrTheGoods) {
  market::roll(state, seededDraw);
  hold(61, 99);
  EXPECT_FALSE(market::paidRestock(state, 100, seededDraw));
  EXPECT_EQ(stores.shelf("tansuo.xml").getInt("shuaxin_cishu", 0), 0);
  // Seven pieces at 24 cost 168, so 167 is refused and 168 leaves exactly nothing.
  state.market.js_wpjg[0] = 24;
  hold(61, 167);
  EXPECT_FALSE(market::buy(state, 0, 7));
  hold(61, 168);
  EXPECT_TRUE(market::buy(state, 0, 7));
  EXPECT_EQ(state.count(61), 0);
  state.market.js_sj[1] = {20, 10, 30, 2, false};
  // Counts are floats: 9.5 must not pass for the 10 asked.
  hold(20, 9.5f);
  EXPECT_FALSE(market::exchange(state, 1));
  hold(20, 10);
  EXPECT_TRUE(market::exchange(state, 1));
  EXPECT_FALSE(market::exchange(state, 1)) << "done until the next roll";
  EXPECT_EQ(state.count(30), 2);
  EXPECT_TRUE(defaults().getBool("js_over_1", false));
  // Only the purchase is booked against money; the refused deals and the exchange of goods add
  // nothing.
  EXPECT_EQ(tongji("jishi_j_61"), -168);
}

TEST_F(MarketTest, HiringGivesTheCharacterItsProgressLevelAndEmptiesTheSlot) {
  state.market.js_rwid = {7, 9};
  hold(61, 10000);
  defaults().setInt("Map_JD", 5);
  state.settings.Map_JD = 5;
  EXPECT_TRUE(market::hire(state, 0, 7700));
  EXPECT_EQ(state.count(61), 2300);
  EXPECT_EQ(defaults().getInt("RW_7_DeDao", 0), 1);
  EXPECT_EQ(defaults().getInt("RW_7_DengJi", -1), 4);
  EXPECT_EQ(defaults().getInt("js_rwid_0", 0), -1);
  // A price of 1 is affordable, so only the empty slot can cause this refusal.
  EXPECT_FALSE(market::hire(state, 0, 1)) << "the slot is empty now";
  EXPECT_FALSE(market::hire(state, 1, 2301));
}

TEST_F(MarketTest, PricesFollowTheReadingAndTheRestocksOfTheHour) {
  // Reading 5 raises the price by a quarter and reading 12 lowers it by 15 percent; reading 0
  // leaves it alone.
  EXPECT_EQ(static_cast<int>(6160 * market::hireFactor(5)), 7700);
  EXPECT_EQ(static_cast<int>(6160 * market::hireFactor(12)), 5236);
  EXPECT_EQ(market::hireFactor(0), 1);
  EXPECT_EQ(market::restockPrice(0), 10);
  EXPECT_EQ(market::restockPrice(1), 50);
  EXPECT_EQ(market::restockPrice(7), 100);
}

// The first draw chooses the pay range and the second the amount: at level 130 a 59 leads to the
// 999 and a 60 to the 120, while at level 131 the change lies between 109 and 110. Reading 4 takes
// 50 off, 120 to 70; reading 13 adds a third draw, 2999 + 99 = 3098.
TEST_F(MarketTest, ASolvedBoxPaysByItsLevelAndTheReading) {
  struct Case {
    int level, reading;
    std::deque<int> draws;
    int reward;
  };
  const std::vector<Case> cases = {
      {130, 0, {60, 120}, 120},         {130, 0, {59, 999}, 999},  {130, 4, {60, 120}, 70},
      {131, 13, {109, 2999, 99}, 3098}, {131, 0, {110, 200}, 200},
  };
  int opened = 0;
  for (const Case& c : cases) {
    hold(61, 0);
    state.market.hrd_guan = c.level;
    state.divination.SuanGua_JieGuo = c.reading;
    script() = c.draws;
    EXPECT_EQ(market::rewardBox(state, scriptedDraw), c.reward) << c.level << "/" << c.reading;
    EXPECT_EQ(state.count(61), c.reward);
    EXPECT_EQ(defaults().getInt("babaohe", 0), ++opened);
  }
  EXPECT_TRUE(defaults().getBool("js_over_4", false));
}

// From 5 pieces at 3 an attempt, the first leaves 2 and the second is refused without taking them.
TEST_F(MarketTest, TheBoxIsPaidForEachAttempt) {
  state.market.js_sj[4] = {12, 3, -1, -1, false};
  hold(12, 5);
  EXPECT_TRUE(market::payForBox(state));
  EXPECT_FALSE(market::payForBox(state));
  EXPECT_EQ(state.count(12), 2);
}

// Ids serve as array indexes, so a stored one out of range becomes -1, while the valid 3 beside it
// stays.
TEST_F(MarketTest, StoredEntriesNamingNothingCountAsUnset) {
  state.market.js_rwid = {45, 3};
  state.market.js_wpid[2] = 900;
  state.market.js_sj[0] = {5000, 2, 10, 1, false};
  market::dropUnknownEntries(state);
  EXPECT_EQ(state.market.js_rwid, (std::array<int, 2>{-1, 3}));
  EXPECT_EQ(state.market.js_wpid[2], -1);
  EXPECT_EQ(state.market.js_sj[0].givenItem, -1);
}

TEST_F(MarketTest, TheExchangeTableFillsItsRowsByProgress) {
  // Indexed by progress 1 to 5; index 0 stays zero because no filled row has progress 0.
  std::array<int, 6> filled{};
  for (const market_tables::ExchangeRow& row : market_tables::exchangeRows()) {
    if (row.item != -1) ++filled[row.progress];
  }
  EXPECT_EQ(filled, (std::array<int, 6>{0, 37, 45, 51, 51, 53}));
  EXPECT_EQ(market_tables::exchangeRows()[163].item, -1) << "row s + 38 is empty";
  EXPECT_EQ(market_tables::exchangeRows()[295].item, 323);
  EXPECT_EQ(market_tables::targetList(10011)[7].item, 332);
  EXPECT_EQ(market_tables::targetList(10013)[0].item, -1);
}

}  // namespace
