/*
 * Checks bartering with a merchant, where goods on two lists are weighed against each other.
 * openOffer builds a column of goods for both sides, toList and toColumn move units between a
 * column and its list, JiangJia values the lists and picks the merchant's words, and complete
 * swaps the goods and books them. All of them work on one Offer, whose lastItem and lastSide carry
 * the latest move from the taps to the remarks. The goods priced in SetUp keep the sums small
 * enough to follow by hand.
 */
#include "home/economy/Trade.h"
#include "tests/home/economy/EconomyFixture.h"

namespace {

using economy_testing::EconomyTest;
using economy_testing::script;
using economy_testing::scriptedDraw;
using trade::Side;

class TradeTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    item(20, 10, 0.5f, 0);     // plain good
    item(21, 10, 0.5f, 1.5f);  // the merchant of type 1 values it
    item(22, 100, 0.5f, 0);
    item(61, 1, 1, 0);
  }
  // sale is the share of the price the player gets. A factor other than 0 takes its place with the
  // merchant of type 1, whose data sits at merchant[0].
  void item(int id, int price, float sale, float factor) {
    WuPinDATA& d = state.WP_DATA[id];
    d.price = price;
    d.priceFactor = sale;
    d.type = "C";
    d.merchant[0].factor = factor;
  }
  // A last of -1 means that nothing was just moved, and side then has no bearing. Entries are
  // written by index from slot 0, so pass no more than a list has slots.
  static trade::Offer offer(std::vector<trade::Entry> mine, std::vector<trade::Entry> theirs, int last = -1,
                            Side side = Side::Merchant) {
    trade::Offer o;
    for (size_t k = 0; k < mine.size(); ++k) o.playerList[k] = mine[k];
    for (size_t k = 0; k < theirs.size(); ++k) o.merchantList[k] = theirs[k];
    o.lastItem = last;
    o.lastSide = side;
    return o;
  }
};

TEST_F(TradeTest, TheMerchantValuesBothSidesAndOffersTheDealOnlyWhenThePlayerGivesMore) {
  struct Case {
    const char* what;
    trade::Offer o;
    int trader;
    bool deal;
    int verdict;
    float mine, theirs;
  };
  // The player's goods count at price × count × sale factor, the merchant's at full price: {20, 2}
  // is 10 × 2 × 0.5 = 10 against 10 for one piece, and a tie is no deal. With factor 1.5, {21, 2}
  // is 10 × 2 × 1.5 = 30. Character 18 turns 100 × 2 × 0.5 = 100 into 110.
  const std::vector<Case> cases = {
      {"equal values never deal", offer({{20, 2}}, {{20, 1}}), 0, false, 4, 10, 10},
      {"a valued good of price 10 is worth 18", offer({{22, 1}}, {{21, 1}}), 0, true, 2, 50, 18},
      {"the type factor replaces the sale factor", offer({{21, 2}}, {{20, 2}}), 0, true, 1, 30, 20},
      {"character 18 adds a tenth", offer({{22, 2}}, {{22, 1}}), 18, true, 0, 110, 100},
      {"far short", offer({{20, 1}}, {{22, 1}}), 0, false, 6, 5, 100},
      {"a little short", offer({{20, 15}}, {{22, 1}}), 0, false, 5, 75, 100},
      {"far over", offer({{22, 10}}, {{20, 1}}), 0, true, 3, 500, 10},
  };
  for (const Case& c : cases) {
    const trade::Judgement j = trade::JiangJia(state, c.o, 1, c.trader, scriptedDraw);
    EXPECT_EQ(j.deal, c.deal) << c.what;
    EXPECT_EQ(j.verdict, c.verdict) << c.what;
    EXPECT_FLOAT_EQ(j.playerValue, c.mine) << c.what;
    EXPECT_FLOAT_EQ(j.merchantValue, c.theirs) << c.what;
  }
}

TEST_F(TradeTest, CommentLinesFollowTheLastMove) {
  struct Case {
    const char* what;
    trade::Offer o;
    int type, verdict, remark;
  };
  // With one list empty, either the verdict or the remark is set and the other stays -1: a fresh
  // move brings a remark, no move brings a verdict.
  const std::vector<Case> cases = {
      {"only the merchant's list, nothing just moved", offer({}, {{20, 1}}), 1, 15, -1},
      {"only the player's list, nothing just moved", offer({{20, 1}}, {}), 1, 3, -1},
      {"one list and a move keep the verdict", offer({}, {{20, 1}}, 20), 1, -1, 29},
      {"a dear merchant's good", offer({}, {{22, 1}}, 22), 2, -1, 35},
      {"a good this merchant values", offer({}, {{21, 1}}, 21), 1, -1, 34},
      {"a player's good", offer({{20, 1}}, {}, 20, Side::Player), 3, -1, 45},
      {"a player's good the merchant values", offer({{21, 1}}, {}, 21, Side::Player), 1, -1, 46},
      {"money on either side", offer({{61, 1}}, {}, 61, Side::Player), 2, -1, 41},
  };
  for (const Case& c : cases) {
    const trade::Judgement j = trade::JiangJia(state, c.o, c.type, 0, scriptedDraw);
    EXPECT_EQ(j.verdict, c.verdict) << c.what;
    EXPECT_EQ(j.remark, c.remark) << c.what;
  }
  // With both lists empty the line is drawn, and the drawn number is itself the verdict.
  script() = {22};
  EXPECT_EQ(trade::JiangJia(state, offer({}, {}), 2, 0, scriptedDraw).verdict, 22) << "greeting lines 20 to 23";
}

TEST_F(TradeTest, TapsMoveOneUnitAndAnEmptiedSlotClosesUpTheList) {
  trade::Offer o;
  for (int id : {20, 21, 22, 23}) o.merchantColumn.push_back({id, 3});
  for (int k = 0; k < 3; ++k) EXPECT_EQ(trade::toList(o, Side::Merchant, 1, 0), trade::Move::Done);
  EXPECT_EQ(o.merchantList[0].count, 3);
  EXPECT_EQ(o.merchantColumn[0].count, 0);
  EXPECT_EQ(trade::toList(o, Side::Merchant, 1, 0), trade::Move::Ignored) << "the entry is empty";
  // An emptied column entry keeps its place, so entries 1 to 3 are still items 21 to 23. List
  // slots do close up, which is why 22 moves to slot 1 below.
  for (int e = 1; e <= 3; ++e) trade::toList(o, Side::Merchant, 2, e);
  EXPECT_EQ(trade::toColumn(o, Side::Merchant, 2, 1), trade::Move::Done);
  EXPECT_EQ(o.merchantList[1].id, 22);
  EXPECT_EQ(o.merchantList[2].id, 23);
  EXPECT_EQ(o.merchantList[3].id, -1);
  EXPECT_EQ(o.merchantColumn[1].count, 3);
  // Taking goods back clears the last move, so no remark is made about an item that has left the
  // list.
  EXPECT_EQ(o.lastItem, -1);
}

TEST_F(TradeTest, ASeventhItemFindsTheListFull) {
  trade::Offer o;
  for (int id = 20; id < 27; ++id) o.playerColumn.push_back({id, 1});
  // Six different items take the six slots. The refused seventh must stay in its column, or the
  // unit would be lost.
  for (int e = 0; e < 6; ++e) trade::toList(o, Side::Player, 1, e);
  EXPECT_EQ(trade::toList(o, Side::Player, 1, 6), trade::Move::ListFull);
  EXPECT_EQ(o.playerColumn[6].count, 1);
}

TEST_F(TradeTest, TheDealSwapsGoodsOpensSitesAndBooksTheFlow) {
  hold(20, 5);
  state.merchants.SH_WP[450] = {450, 1};
  state.WP_DATA[450].price = 50;
  // The lists are swapped as they stand. To the merchant they are worth 4 × 10 × 0.5 = 20 against
  // 50, so the check by JiangJia has to come before this call.
  const trade::Deal deal = trade::complete(state, offer({{20, 4}}, {{450, 1}}));
  EXPECT_EQ(state.count(20), 1);
  EXPECT_EQ(state.count(450), 1);
  EXPECT_EQ(state.merchants.SH_WP[20].amount, 4);
  EXPECT_EQ(state.merchants.SH_WP[450].amount, 0);
  EXPECT_EQ(deal.sitesOpened, std::vector<int>{1});
  EXPECT_EQ(state.sites.TS_Map[1], 1);
  EXPECT_EQ(defaults().getInt("TS_Map1", 0), 1);
  // This comparison uses full prices on both sides, 4 × 10 = 40, without the sale factor of 0.5.
  EXPECT_TRUE(deal.boughtDearer) << "40 given for 50 received";
  EXPECT_EQ(tongji("JiaoYi_j_20"), -4);
  EXPECT_EQ(tongji("JiaoYi_z_450"), 1);
}

TEST_F(TradeTest, ThePlayersColumnHoldsOnlyTradeableGoods) {
  hold(20, 2);
  // Type "C" like item 20 and still left out, so the type alone does not make a good tradeable.
  hold(57, 1);
  state.WP_DATA[57].type = "C";
  hold(30, 1);
  state.WP_DATA[30].type = "S";
  state.merchants.SH_WP[22] = {22, 4};
  const trade::Offer o = trade::openOffer(state);
  ASSERT_EQ(o.playerColumn.size(), 1u);
  EXPECT_EQ(o.playerColumn[0].id, 20);
  ASSERT_EQ(o.merchantColumn.size(), 1u);
  EXPECT_EQ(o.merchantColumn[0].count, 4);
}

}  // namespace
