/*
 * Runs the home's rules on HomeState alone, with stores held in memory and no scene: restoring a
 * save, changing the stock, bringing carried items home, the day and away clocks, and the choice
 * of episode. A typical test writes stored keys or fields first, calls the restoring or deciding
 * method, then reads the fields and the stores back. Where chance matters a fixed draw is passed
 * in.
 */
#include <gtest/gtest.h>

#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "home/HomeState.h"
#include "home/economy/Market.h"
#include "home/economy/Workshop.h"
#include "tests/support/MemoryStores.h"
#include "tests/support/StoreFolder.h"

namespace {

// MemorySave is a base class, so its stores exist before the state member that is built on save.
class HomeStateTest : public ::testing::Test, protected testing_support::MemorySave {
 protected:
  void SetUp() override {
    state.WuPinNum = kHomeItemCount;
    state.merchants.SH_WP.assign(kHomeItemCount, JiaoYiDATA{-1, 0});
  }

  testing_support::MemoryStores::Shelf defaults() { return stores.shelf(); }
  testing_support::MemoryStores::Shelf tanSuo() { return stores.shelf("tansuo.xml"); }
  // A result of -999 marks a counter that was not written, which keeps it apart from one booked
  // with 0.
  int tongji(const std::string& key) { return stores.getInt("tongji.xml", key, -999); }

  HomeState state{save};
};

// The number reads use a default of 7, a value the first start does not write, so a key that was
// not stored fails the check. Residents 0 and 39 are the two ends of the roster of 40.
TEST_F(HomeStateTest, FirstStartWritesTheStartingListsAndKeys) {
  state.restoreSites();
  state.restoreItemLists();
  state.restoreRoster();

  const std::vector<std::string> counts = splitText(defaults().getString("WP_Sum"), ",");
  ASSERT_EQ(counts.size(), static_cast<size_t>(kHomeItemCount + 1));
  EXPECT_EQ(counts[0], "0.0");
  EXPECT_EQ(counts.back(), "");
  const std::vector<std::string> levels = splitText(defaults().getString("WP_LV"), ",");
  ASSERT_EQ(levels.size(), static_cast<size_t>(kHomeItemCount + 1));
  for (int id : {180, 183, 184, 189, 190, 191, 198}) EXPECT_EQ(levels[id], "10") << id;
  EXPECT_EQ(levels[181], "0");
  EXPECT_EQ(state.WP_DATA[190].level, 10);
  EXPECT_EQ(defaults().getString("WP_NJ").substr(0, 4), "0,0,");
  for (int c : {0, 39}) {
    EXPECT_EQ(defaults().getInt(engine::format("RW_%d_TanSuo_ID", c), 7), -1);
    EXPECT_EQ(defaults().getInt(engine::format("RW_%d_DengJi", c), 7), 0);
    EXPECT_EQ(defaults().getInt(engine::format("RW_%d_DeDao", c), 7), 0);
  }
  EXPECT_EQ(defaults().getInt("TS_Map19", 7), 0);
  EXPECT_EQ(tanSuo().getInt("TS_gongju19", 7), 0);
}

int lowestDraw(int low, int) {
  return low;
}

// Whatever the state does, it does on the stores it was given: the game's stores stay as they were.
TEST_F(HomeStateTest, AStateOnItsOwnStoresNeverWritesTheGamesStores) {
  const std::filesystem::path folder = testing_support::freshStoreFolder("home_state_apart");
  state.setSiteTimes();
  state.setToolTable();
  state.XiaMuWuPin();
  state.buildFixedTables();
  state.restoreSites();
  state.restoreItemLists();
  state.restoreRoster();
  state.restoreMarket();
  state.restoreMarketClock();
  state.restoreReading();
  state.catchUpTimeAway(100000, 100000);
  workshop::fillRecipes(state);
  workshop::levelUp(state, 0);
  market::roll(state, lowestDraw);
  state.SetWuPins(kMoneyItem, 5000, "test");
  state.SuanGua(lowestDraw);
  for (int second = 0; second < 30; ++second) state.TSadd(second, second, 1, lowestDraw);
  (void)state.triggeredEpisode();
  state.descent.XM_MapName = "map2";
  state.prepareDescent();
  state.depart();
  (void)state.bringCarriedItemsHome();
  state.takeBackMoney();
  // Store writes can still be pending, so the folder is looked at after they are done.
  engine::Store::waitForWrites();

  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_FALSE(engine::Store::named().hasKey("WP_Sum"));
  EXPECT_FALSE(engine::Store::named("tansuo.xml").hasKey("JiShi_time"));
  // Shows that the calls did write, so the empty folder is not the result of a run that did
  // nothing.
  EXPECT_NE(defaults().getString("WP_Sum"), "");
  EXPECT_EQ(defaults().getString("last_map_name"), "map2");
  EXPECT_TRUE(tanSuo().hasKey("JiShi_time"));
  testing_support::dropStoreFolder(folder);
}

// Item 198 is raised from its stored 3 to 10, while 197 keeps 3. Resident 4's stored 3 becomes
// place and post 6, and resident 3, with no stored key, gets place 0. The -100 is replaced with 0
// in the store as well.
TEST_F(HomeStateTest, RestoredStateKeepsItsRulesOverStoredValues) {
  std::string levels;
  for (int id = 0; id < kHomeItemCount; ++id) levels += "3,";
  defaults().setString("WP_LV", levels);
  defaults().setString("WP_Sum", "5.5,2,");  // short: the rest read 0
  defaults().setInt("RW_4_TanSuo_ID", 3);
  defaults().setInt("RW_5_DengJi", -100);  // counts as missing
  state.restoreItemLists();
  state.restoreRoster();
  state.restoreMarket();

  EXPECT_EQ(state.WP_DATA[198].level, 10);
  EXPECT_EQ(state.WP_DATA[197].level, 3);
  EXPECT_FLOAT_EQ(state.WP_DATA[0].count, 5.5f);
  EXPECT_FLOAT_EQ(state.WP_DATA[1].count, 2);
  EXPECT_FLOAT_EQ(state.WP_DATA[2].count, 0);
  EXPECT_EQ(state.RW_DATA[4].place, 6);
  EXPECT_EQ(state.RW_DATA[4].post, 6);
  EXPECT_EQ(state.RW_DATA[3].place, 0);
  EXPECT_EQ(defaults().getInt("RW_5_DengJi"), 0);
  EXPECT_EQ(state.market.js_wpid[9], -1);
  EXPECT_FALSE(state.market.js_sj[4].soldOut);
  EXPECT_EQ(state.RW_order[0], 10);
}

// Entries e10 and e11 make the order visible: sorted by name they would follow e1, and row 11
// would hold e9 with id 109, not 111. Unfilled rows carry -1 as id and as chance.
TEST_F(HomeStateTest, YieldsFillRowsInFileOrderAndKeepTheRestEmpty) {
  engine::Value::Map file;
  for (int k = 0; k < 12; ++k) {
    file.append("e" + std::to_string(k), engine::Value(engine::Value::Map{{"id", engine::Value(100 + k)},
                                                                          {"tansuoid", engine::Value(k % 9)},
                                                                          {"min", engine::Value(1)},
                                                                          {"max", engine::Value(4)},
                                                                          {"jilv", engine::Value(12.5)}}));
  }
  state.loadYields(file);
  EXPECT_EQ(state.sites.TS_ShouHuo[11].id, 111);
  EXPECT_FLOAT_EQ(state.sites.TS_ShouHuo[11].chance, 12.5f);
  EXPECT_EQ(state.sites.TS_ShouHuo[12].id, -1);
  EXPECT_FLOAT_EQ(state.sites.TS_ShouHuo[99].chance, -1);
}

// The name is read back as a C string, so the cut must also leave its terminating zero.
TEST_F(HomeStateTest, LongNamesAreCutTo49Bytes) {
  engine::Value::Map file{
      {"aa0", engine::Value(std::string(60, 'x'))}, {"ad0", engine::Value(7)}, {"dn0", engine::Value(1.5)}};
  state.loadRoster(file);
  EXPECT_EQ(std::string(state.RW_DATA[0].name.data()), std::string(49, 'x'));
  EXPECT_EQ(state.RW_DATA[0].attributes.base[0], 7);
  EXPECT_FLOAT_EQ(state.RW_DATA[0].attributes.extraFactors[1], 1.5f);
}

// Adding 10000 to an id sets the count instead of changing it: 10070 with 5 turns 2 into 5 and
// books 5, not the difference of 3. Taking 9 from 5 stops at 0 but books -9.
TEST_F(HomeStateTest, SetWuPinsChangesSetsClampsAndBooksTheAmountAsked) {
  state.WP_DATA[70].count = 2;
  EXPECT_TRUE(state.SetWuPins(10070, 5, "ShiJian"));
  EXPECT_FLOAT_EQ(state.WP_DATA[70].count, 5);
  EXPECT_EQ(tongji("ShiJian_z_70"), 5);

  EXPECT_TRUE(state.SetWuPins(70, -9, "ZhanSun"));
  EXPECT_FLOAT_EQ(state.WP_DATA[70].count, 0);
  EXPECT_EQ(tongji("ZhanSun_j_70"), -9);

  EXPECT_TRUE(state.SetWuPins(61, 0, "XiaMu"));
  EXPECT_EQ(tongji("XiaMu_j_61"), 0);
  // The two source names differ in case and are kept as separate counters, while both add to the
  // same stock: 3 + 1 = 4.
  EXPECT_TRUE(state.SetWuPins(5, 3, "DiaoYu"));
  EXPECT_TRUE(state.SetWuPins(5, 1, "diaoyu"));
  EXPECT_EQ(tongji("DiaoYu_z_5"), 3);
  EXPECT_EQ(tongji("diaoyu_z_5"), 1);

  const std::vector<std::string> counts = splitText(defaults().getString("WP_Sum"), ",");
  ASSERT_EQ(counts.size(), static_cast<size_t>(kHomeItemCount + 1));
  EXPECT_EQ(counts[5], "4.000000");
}

// Ids run to 999, so 1000 is one past the end and must not be taken for an order to set a count,
// which 10999 is. A refused call books nothing.
TEST_F(HomeStateTest, SetWuPinsRejectsTargetsOutsideTheTable) {
  EXPECT_FALSE(state.SetWuPins(-1, 5, "ShiJian"));
  EXPECT_FALSE(state.SetWuPins(1000, 5, "ShiJian"));
  EXPECT_TRUE(state.SetWuPins(10999, 5, "ShiJian"));  // row 999 exists, though it is not saved
  EXPECT_EQ(tongji("ShiJian_z_1000"), -999);
  EXPECT_FALSE(defaults().hasKey("WP_NJ"));
  state.SetWuPinNJ(1000, 3);
  EXPECT_FALSE(defaults().hasKey("WP_NJ"));
}

// The carried items' rules, one entry each.
struct CarriedCase {
  const char* name;
  // Entries are split by "_" and hold an id and a number of uses: "12,250" is 250 uses of item 12,
  // not 250 pieces.
  const char* list;
  bool dead;
  const char* lastMap;
  int item;
  // Values of 0 and below count as 1, which also keeps the division of uses into pieces defined.
  int usesPerPiece;
  const char* type;
  float expectCount;
  int expectDurability;
  // Entries that a defeat could take; trips that end without a defeat list them too.
  size_t expectAtRisk;
};

class CarriedItemsTest : public HomeStateTest, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedItemsTest, ComeHomeByTheirRule) {
  const CarriedCase& c = GetParam();
  defaults().setString("WP_List", c.list);
  defaults().setBool("battle_dead", c.dead);
  defaults().setString("last_map_name", c.lastMap);
  state.WP_DATA[c.item].unitsPerStack = c.usesPerPiece;
  state.WP_DATA[c.item].type = c.type;
  const CarriedItemsReturn back = state.bringCarriedItemsHome();
  EXPECT_FLOAT_EQ(state.WP_DATA[c.item].count, c.expectCount);
  EXPECT_EQ(state.WP_DATA[c.item].durability, c.expectDurability);
  EXPECT_EQ(back.atRisk.size(), c.expectAtRisk);
  // The default "kept" shows that the list was stored as empty: left filled, the same items would
  // be brought home again next time.
  EXPECT_EQ(defaults().getString("WP_List", "kept"), "");
  EXPECT_EQ(defaults().getInt("map_loading_failed", 9), 0);
}

// 250 uses at 100 per piece make 3 pieces, the last with 50 left. On the fifth map 30 uses of item
// 177 at 10 make 3, and less one gives 2. In the bad list "x,2", the lone "12", "999,3" and ","
// are skipped, and "12,1,9" counts by its first two numbers: 5 + 1 = 6 from two entries.
INSTANTIATE_TEST_SUITE_P(
    Rules, CarriedItemsTest,
    ::testing::Values(CarriedCase{"PartUsedPieces", "12,250", false, "", 12, 100, "X", 3, 50, 1},
                      CarriedCase{"WholePieces", "12,200", false, "", 12, 100, "X", 2, 0, 1},
                      CarriedCase{"ExemptType", "12,3", false, "", 12, 1, "T", 3, 0, 0},
                      CarriedCase{"NoDurabilityCountsOneUse", "12,4", false, "", 12, 0, "X", 4, 0, 1},
                      CarriedCase{"NegativeDurabilityCountsOneUse", "12,4", false, "", 12, -1, "X", 4, 0, 1},
                      CarriedCase{"MapOnlyItemStaysBehind", "340,2", false, "", 340, 1, "X", 0, 0, 0},
                      CarriedCase{"FifthMapKeepsItsTorchLessOne", "177,1", true, "map5", 177, 1, "X", 0, 0, 0},
                      CarriedCase{"FifthMapKeepsKeptTypesOnceInPieces", "177,30", true, "map5", 177, 10, "N", 2, 0, 0},
                      CarriedCase{"FifthMapLosesTheRest", "12,250", true, "map5", 12, 100, "X", 0, 0, 0},
                      CarriedCase{"DefeatElsewhereRisksIt", "12,5", true, "map1", 12, 1, "X", 5, 0, 1},
                      CarriedCase{"BadEntriesAreSkipped", "12,5_x,2_12_12,1,9_999,3_,", false, "", 12, 1, "X", 6, 0,
                                  2}),
    [](const ::testing::TestParamInfo<CarriedCase>& info) { return std::string(info.param.name); });

// Two of item 380 arrive as 200 of item 63, yet the at-risk list still names 380. Item 179 does
// not enter the stock; the keys jingtie and xuantie are set to "a".
TEST_F(HomeStateTest, ExchangedItemsBecomeItem63AndTheThirdMapGetsItsIronBack) {
  defaults().setString("WP_List", "380,2_179,1_291,1");
  defaults().setBool("battle_dead", true);
  state.WP_DATA[380].unitsPerStack = 1;
  const CarriedItemsReturn back = state.bringCarriedItemsHome();
  EXPECT_FLOAT_EQ(state.WP_DATA[63].count, 200);
  EXPECT_FLOAT_EQ(state.WP_DATA[380].count, 0);
  EXPECT_TRUE(back.exchanged);
  EXPECT_EQ(defaults().getString("jingtie"), "a");
  EXPECT_EQ(defaults().getString("xuantie"), "a");
  EXPECT_FLOAT_EQ(state.WP_DATA[179].count, 0);
  ASSERT_EQ(back.atRisk.size(), 1u);
  EXPECT_EQ(back.atRisk[0].id, 380);
  EXPECT_EQ(tongji("ZhanLiPin_z_63"), 200);
}

TEST_F(HomeStateTest, AtRiskListStopsAtItsLimit) {
  std::string list;
  for (int k = 0; k < 120; ++k) list += "12,1_";
  defaults().setString("WP_List", list);
  state.WP_DATA[12].unitsPerStack = 1;
  EXPECT_EQ(state.bringCarriedItemsHome().atRisk.size(), static_cast<size_t>(kAtRiskLimit));
  EXPECT_FLOAT_EQ(state.WP_DATA[12].count, 120);
}

// The share is rounded down but takes at least 1: 40% of 4 is 1.6 and gives 1, and 40% of 1 also
// gives 1. It is held at one half, so 80% of 10 gives 5, not 8.
TEST_F(HomeStateTest, DefeatLossesTakeTheExplorationShareOfEachSlot) {
  const std::vector<JiaoYiDATA> three = {{1, 10}, {2, 1}, {3, 4}};
  const auto at40 = state.defeatLosses(three, 0, 40);
  EXPECT_FLOAT_EQ(at40[0].amount, 4);
  EXPECT_FLOAT_EQ(at40[1].amount, 1);
  EXPECT_FLOAT_EQ(at40[2].amount, 1);
  EXPECT_EQ(at40[3].id, -1);
  const auto at80 = state.defeatLosses(three, 0, 80);
  EXPECT_FLOAT_EQ(at80[0].amount, 5);
  EXPECT_FLOAT_EQ(at80[2].amount, 2);

  std::vector<JiaoYiDATA> seven;
  for (int id = 0; id < 7; ++id) seven.push_back({id, 10});
  // Starting at slot 4 of seven, the five picks run past the end and wrap to 0 and 1.
  const auto wrapped = state.defeatLosses(seven, 4, 10);
  const int expected[5] = {4, 5, 6, 0, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(wrapped[i].id, expected[i]);
}

// The carried 300 takes the place of the 50 at home and is not added to it. Storing -1 afterwards
// marks it as taken; without that the second call would bring back 300.
TEST_F(HomeStateTest, MoneyCarriedReplacesTheHomeMoneyOnce) {
  state.WP_DATA[61].count = 50;
  defaults().setInt("Qian", 300);
  state.takeBackMoney();
  EXPECT_FLOAT_EQ(state.WP_DATA[61].count, 300);
  EXPECT_EQ(defaults().getInt("Qian"), -1);
  state.WP_DATA[61].count = 20;
  state.takeBackMoney();
  EXPECT_FLOAT_EQ(state.WP_DATA[61].count, 20);
}

// A missing key is treated like -1, and the call does not create it.
TEST_F(HomeStateTest, AMissingMoneyKeyLeavesTheHomeMoney) {
  state.WP_DATA[61].count = 75;
  state.takeBackMoney();
  EXPECT_FLOAT_EQ(state.WP_DATA[61].count, 75);
  EXPECT_FALSE(defaults().hasKey("Qian"));
}

// The last two digits less one give the resident: 111 is 10, 240 is 39. 100 would give -1 and is
// dropped, as are -5 and the letter.
TEST_F(HomeStateTest, ReturningPartySkipsNumbersOffTheRoster) {
  EXPECT_EQ(state.returningParty("111_100_x_3_-5_240"), (std::vector<int>{10, 2, 39}));
  EXPECT_TRUE(state.returningParty("").empty());
}

struct AwayCase {
  const char* name;
  float mark;
  float uptimeMark;
  int elapsedNow;
  int uptimeNow;
  bool settles;
  int away;
};

class TimeAwayTest : public HomeStateTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(TimeAwayTest, CatchesTheClocksUp) {
  const AwayCase& c = GetParam();
  if (c.mark != 0) defaults().setFloat("Home_Time", c.mark);
  defaults().setFloat("Home_Time2", c.uptimeMark);
  state.market.JiShi_time = 100;
  state.divination.suangua_time = 7199;
  EXPECT_EQ(state.catchUpTimeAway(c.elapsedNow, c.uptimeNow), c.settles);
  // An absence of five seconds is recorded in Home_Time3 but moves neither clock; one above six
  // pushes the market clock up and brings the divination wait down by the same amount.
  const int caught = c.away > 6 ? c.away : 0;
  EXPECT_EQ(state.market.JiShi_time, 100 + caught);
  EXPECT_EQ(state.divination.suangua_time, 7199 - caught);
  if (c.settles) {
    EXPECT_EQ(state.clock.Home_Time3, c.away);
  }
  EXPECT_EQ(state.clock.Home_TimeMark[1], c.uptimeNow);
}

// The smaller of the two spans counts: 4600 - 1000 is 3600 but 1900 - 900 is 1000, so 1000 is
// used. An uptime below its mark, 10 against 900, means a restart and is left out. With the clock
// set back, -4000 is recorded and nothing is caught up.
INSTANTIATE_TEST_SUITE_P(Cases, TimeAwayTest,
                         ::testing::Values(AwayCase{"NeverSaved", 0, 0, 5000, 40, false, 0},
                                           AwayCase{"AnHour", 1000, 900, 4600, 4500, true, 3600},
                                           AwayCase{"SmallerUptimeWins", 1000, 900, 4600, 1900, true, 1000},
                                           AwayCase{"RestartedDevice", 1000, 900, 4600, 10, true, 3600},
                                           AwayCase{"FiveSeconds", 1000, 900, 1005, 905, true, 5},
                                           AwayCase{"ClockWentBack", 5000, 900, 1000, 10, true, -4000}),
                         [](const ::testing::TestParamInfo<AwayCase>& info) { return std::string(info.param.name); });

// True tells the caller that no clock was stored and the first stock is due; once JiShi_time is
// stored the answer is false and the clock resumes from it.
TEST_F(HomeStateTest, MarketClockRollsItsFirstStockOnce) {
  EXPECT_TRUE(state.restoreMarketClock());
  EXPECT_EQ(state.market.JiShi_time, 0);
  tanSuo().setInt("JiShi_time", 42);
  EXPECT_FALSE(state.restoreMarketClock());
  EXPECT_EQ(state.market.JiShi_time, 42);
}

int framesToNightfall(HomeState& state, int limit) {
  for (int frame = 1; frame <= limit; ++frame) {
    if (state.advanceDay().nightfall) return frame;
  }
  return -1;
}

// 712 x 5 = 3560, so the loop stops one frame short and the next call must bring the night.
TEST_F(HomeStateTest, ADayLasts712TicksOfFiveFrames) {
  state.story.JuQing_ID = 0;
  int marks = 0;
  for (int frame = 1; frame < 3560; ++frame) {
    const DayTick tick = state.advanceDay();
    ASSERT_FALSE(tick.nightfall) << frame;
    if (tick.writeMarks) ++marks;
  }
  EXPECT_TRUE(state.advanceDay().nightfall);
  EXPECT_EQ(marks, 4);  // ticks 0, 200, 400 and 600
}

// From the last tick, 711, the hold takes 31 ticks and the next one falls: 32 x 5 = 160 frames.
// The hold clears itself, so the following day is not held.
TEST_F(HomeStateTest, AHeldDayWaits31TicksThenFalls) {
  state.story.JuQing_ID = 0;
  state.clock.DayInt = 711;
  state.clock.DayHold = true;
  EXPECT_EQ(framesToNightfall(state, 1000), 5 * 32);
  EXPECT_FALSE(state.clock.DayHold);
  EXPECT_EQ(state.clock.DayHoldCount, 0);
}

// Fifty frames are ten ticks. The day stays at tick 0, where marks are due, so all ten ask for a
// write.
TEST_F(HomeStateTest, APendingEpisodeStopsTheDayAndRewritesTheMarks) {
  state.story.JuQing_ID = 2;
  int marks = 0;
  for (int frame = 0; frame < 50; ++frame) marks += state.advanceDay().writeMarks ? 1 : 0;
  EXPECT_EQ(state.clock.DayInt, 0);
  EXPECT_EQ(marks, 10);
}

TEST_F(HomeStateTest, EpisodeThreeWaitsForTheStoveOrLateDay) {
  state.story.JuQing_ID = -1;
  state.clock.DayInt = 599;
  bool started = false;
  for (int frame = 0; frame < 5; ++frame) started |= state.advanceDay().startEpisode3;
  EXPECT_FALSE(started);  // tick 600 is not past 600
  for (int frame = 0; frame < 5; ++frame) started |= state.advanceDay().startEpisode3;
  EXPECT_TRUE(started);

  // SheShi_dengji[3] at 1 is the other trigger, but an open panel holds the episode back.
  state.clock.DayInt = 10;
  state.workshop.SheShi_dengji[3] = 1;
  state.panels.isOpenUI = true;
  started = false;
  for (int frame = 0; frame < 5; ++frame) started |= state.advanceDay().startEpisode3;
  EXPECT_FALSE(started);
}

// Episode 16 needs its party: with none stored the id is cleared to 0, with "111" it resumes. Ids
// 4 and 9 are kept but start nothing here, and 6 starts at step -10.
TEST_F(HomeStateTest, ResumedEpisodesByTheStoredId) {
  const struct {
    int id;
    std::string party;
    int episode;
    int step;
    int idAfter;
  } cases[] = {{1, "", 1, 0, 1},  {6, "", 6, -10, 6},     {12, "", 12, 0, 12}, {4, "", 0, 0, 4},
               {16, "", 0, 0, 0}, {16, "111", 16, 0, 16}, {9, "", 0, 0, 9},    {-1, "", 0, 0, -1}};
  for (const auto& c : cases) {
    state.story.JuQing_ID = c.id;
    const HomeState::Episode e = state.resumedEpisode(c.party);
    EXPECT_EQ(e.id, c.episode) << c.id;
    EXPECT_EQ(e.startStep, c.step) << c.id;
    EXPECT_EQ(state.story.JuQing_ID, c.idAfter) << c.id;
  }
}

// Exploration 10 and 30 trigger nothing, though supplies are as short as at 20. At 36 episode 9
// comes even with 50 of each supply, until JQ_Song reaches 2. A finished episode is listed in
// Over_JQ between commas, which is why item 103 does not start 5 again.
TEST_F(HomeStateTest, TriggeredEpisodesByTheirConditions) {
  const struct {
    const char* name;
    int exploration;
    int song;
    float supplies;
    float item103;
    const char* overJq;
    int suangua;
    int episode;
  } cases[] = {
      {"ShortOfSuppliesEarly", 20, 0, 0, 0, "", 1, 9},
      {"WellSuppliedEarly", 20, 0, 50, 0, "", 1, 0},
      {"ExplorationTen", 10, 0, 0, 0, "", 1, 0},
      {"ExplorationThirty", 30, 0, 0, 0, "", 1, 0},
      {"Exploration36", 36, 1, 50, 0, "", 1, 9},
      {"SongDone", 36, 2, 50, 0, "", 1, 0},
      {"Item103", 0, 0, 50, 1, "", 1, 5},
      {"Episode5Done", 0, 0, 50, 1, ",5,", 1, 0},
      {"DivinationLocked", 61, 2, 50, 0, "", 0, 17},
  };
  for (const auto& c : cases) {
    defaults().setInt("map1_exploration", c.exploration);
    defaults().setInt("JQ_Song", c.song);
    defaults().setInt("home_suangua_ok", c.suangua);
    for (int id : {16, 17, 18, 22}) state.WP_DATA[id].count = c.supplies;
    state.WP_DATA[103].count = c.item103;
    state.story.Over_JQ = c.overJq;
    state.story.JuQing_ID = 0;
    state.story.JQ_run = false;
    EXPECT_EQ(state.triggeredEpisode().id, c.episode) << c.name;
  }
  // An episode already running bars a new one, whatever the other conditions say.
  state.story.JQ_run = true;
  EXPECT_EQ(state.triggeredEpisode().id, 0);
}

}  // namespace
