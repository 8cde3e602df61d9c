/*
 * Checks the visiting merchants from the daily plan to the goods they carry. LaiFang fills LF_plan
 * with an arrival tick per type, LaiFangAdd runs once a frame and reports who arrives or leaves,
 * and InitJiaoYi rolls the stock in SH_WP, with Get_jiaoyi_num giving the amounts of the staples.
 * The tests set the plan, the clock and LF_state by hand, so a frame can be checked without
 * playing a day. Draws come from a script where the exact numbers matter and from a seeded source
 * elsewhere.
 */
#include "home/economy/Merchants.h"
#include "tests/home/economy/EconomyFixture.h"

namespace {

using economy_testing::EconomyTest;
using economy_testing::script;
using economy_testing::scriptedDraw;
using economy_testing::seededDraw;

class MerchantsTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    state.buildFixedTables();
    state.RW_DATA[6].obtained = 1;
    state.clock.timeint = 1;
  }
  // type counts from 1 and the merchant array from 0, so type 2 fills merchant[1].
  void sells(int type, int id, int chance, int least, int most) {
    WuPinMerchant& m = state.WP_DATA[id].merchant[type - 1];
    m.soldBy = true;
    m.stockChance = chance;
    m.stockMin = least;
    m.stockMax = most;
  }
};

TEST_F(MerchantsTest, TheDayPlanDrawsEachTypesTick) {
  state.merchants.LF_plan[2].done = true;
  // Read in order: 51 lets type 1 come and 299 is its tick, 50 turns type 2 away without a tick
  // draw, and 99 lets type 3 come at 80. The first draw of a type must therefore be above 50.
  script() = {51, 299, 50, 99, 80};
  merchants::LaiFang(state, scriptedDraw);
  EXPECT_EQ(state.merchants.LF_plan[1].tick, 299);
  EXPECT_EQ(state.merchants.LF_plan[2].tick, merchants::kNoVisit);
  EXPECT_EQ(state.merchants.LF_plan[3].tick, 80);
  EXPECT_FALSE(state.merchants.LF_plan[2].done);
  state.RW_DATA[6].obtained = 0;
  state.merchants.LF_plan[1].done = true;
  merchants::LaiFang(state, scriptedDraw);
  EXPECT_EQ(state.merchants.LF_plan[1].tick, merchants::kNoVisit);
  EXPECT_TRUE(state.merchants.LF_plan[1].done) << "left as it was";
}

TEST_F(MerchantsTest, MerchantsComeAfterTheirTickOneAtATimeAndLeaveAfterTheirStay) {
  state.merchants.LF_plan[1] = {false, 299};
  state.merchants.LF_plan[2] = {false, 299};
  state.merchants.LF_plan[3] = {false, merchants::kNoVisit};
  state.clock.DayInt = 299;
  EXPECT_EQ(merchants::LaiFangAdd(state, seededDraw).arrives, 0) << "a tick of 299 comes at 300";
  state.clock.DayInt = 300;
  EXPECT_EQ(merchants::LaiFangAdd(state, seededDraw).arrives, 1) << "the lower type first";
  EXPECT_EQ(state.merchants.JY_type, 1);
  EXPECT_EQ(state.merchants.LF_state, 1);
  // Starts at 1 for the arrival call above, so leaving on waiting frame kStayFrames gives
  // kStayFrames + 1. The limit of 1000 ends the loop if the merchant stays on.
  int frames = 1;
  merchants::VisitorFrame frame;
  while (!frame.leaves && frames < 1000) {
    state.clock.timeint = 2;
    frame = merchants::LaiFangAdd(state, seededDraw);
    ++frames;
  }
  EXPECT_EQ(frames, merchants::kStayFrames + 1);
  EXPECT_EQ(state.merchants.LF_state, 4);
  // Marks the plan entry done. Type 2 has been due since tick 300 as well, and can come once type
  // 1 is out of the way.
  merchants::departed(state);
  EXPECT_TRUE(state.merchants.LF_plan[1].done);
  state.clock.timeint = 1;
  EXPECT_EQ(merchants::LaiFangAdd(state, seededDraw).arrives, 2);
}

TEST_F(MerchantsTest, ABusyTradePostKeepsTheMerchant) {
  state.merchants.LF_plan[3] = {false, 80};
  state.clock.DayInt = 81;
  merchants::LaiFangAdd(state, seededDraw);
  // While LF_state is 2 the stay does not run out. WorkshopTest covers the way back to 1, when the
  // trader is stopped.
  state.merchants.LF_state = 2;
  state.clock.timeint = 2;
  for (int k = 0; k < 700; ++k) EXPECT_FALSE(merchants::LaiFangAdd(state, seededDraw).leaves);
}

TEST_F(MerchantsTest, TheSpecialVisitorComesOnTickFiftyInsteadOfAMerchant) {
  // Type 1 has been due since tick 10, so this also shows that the special visitor goes first.
  state.merchants.LF_plan[1] = {false, 10};
  state.clock.DayInt = 50;
  hold(22, 20);
  defaults().setInt("Map_JD", 2);
  const merchants::VisitorFrame frame = merchants::LaiFangAdd(state, seededDraw);
  EXPECT_TRUE(frame.specialVisitor);
  EXPECT_EQ(frame.arrives, 0);
  EXPECT_TRUE(state.story.JQ_run);
  EXPECT_EQ(state.story.JQ_step, -12);
  EXPECT_FALSE(merchants::LaiFangAdd(state, seededDraw).specialVisitor) << "nothing while the episode runs";
}

TEST_F(MerchantsTest, TheStockHoldsOnlyListedItemsTheTypeSells) {
  defaults().setInt("Map_JD", 3);
  // One item for each rule, all with a stock chance of 100: 5 ignores the 4 to 6 given here for
  // its staple range, while 237 keeps to it.
  for (int id : {5, 37, 92, 237, 450}) sells(2, id, 100, 4, 6);
  sells(1, 450, 100, 1, 2);
  state.sites.TS_Map[1] = 1;
  merchants::InitJiaoYi(state, 2, seededDraw);
  EXPECT_GE(state.merchants.SH_WP[5].amount, 15) << "a staple's range at progress 3";
  EXPECT_LT(state.merchants.SH_WP[5].amount, 30);
  EXPECT_EQ(state.merchants.SH_WP[37].id, -1) << "listed from progress 4";
  EXPECT_EQ(state.merchants.SH_WP[92].id, -1) << "in no list";
  EXPECT_GE(state.merchants.SH_WP[237].amount, 4);
  EXPECT_LE(state.merchants.SH_WP[237].amount, 6);
  EXPECT_EQ(state.merchants.SH_WP[450].id, -1) << "its site is open";
  // The stock is built anew on each call, so item 5, which only type 2 sells, is gone.
  merchants::InitJiaoYi(state, 1, seededDraw);
  EXPECT_EQ(state.merchants.SH_WP[450].id, 450) << "the first type still sells it";
  EXPECT_EQ(state.merchants.SH_WP[5].id, -1);
}

TEST_F(MerchantsTest, StaplesHaveFixedRangesFromTheSecondProgress) {
  const std::vector<std::tuple<int, int, int, int>> cases = {
      {2, 5, 12, 25}, {5, 10, 25, 60}, {3, 87, 9, 16}, {4, 12, 18, 48}};
  for (const auto& [progress, item, low, high] : cases) {
    // The upper bound is exclusive: item 5 at progress 2 gives 24 at most.
    script() = {high - 1};
    EXPECT_EQ(merchants::Get_jiaoyi_num(progress, item, scriptedDraw), high - 1) << item;
    EXPECT_TRUE(script().empty());
  }
  // Staples have no range yet at progress 1, and item 14 has none at progress 3. Both return the
  // marker instead of an amount.
  EXPECT_EQ(merchants::Get_jiaoyi_num(1, 5, scriptedDraw), merchants::kUnranged);
  EXPECT_EQ(merchants::Get_jiaoyi_num(3, 14, scriptedDraw), merchants::kUnranged);
}

}  // namespace
