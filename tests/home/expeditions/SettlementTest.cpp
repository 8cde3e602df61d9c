#include "tests/home/expeditions/ExpeditionFixture.h"

namespace {

using SettlementTest = ExpeditionTest;

TEST_F(SettlementTest, AwayTimeUpToTwoHoursIsOneLongTripPerWorkedSite) {
  obtain({3}, 0);
  yieldRow(0, 8, 0, 3, 100);
  yieldRow(1, 10, 0, 3, 50);
  yieldRow(2, 11, 4, 3, 100);  // nobody at site 4
  state.clock.Home_Time3 = 3 * 3600;
  const std::vector<JiaoYiDATA> finds = state.settleIdleTime(lowestDraw);
  ASSERT_EQ(finds.size(), 2u);
  EXPECT_EQ(finds[0].id, 8);
  EXPECT_FLOAT_EQ(finds[0].amount, 360);
  EXPECT_FLOAT_EQ(finds[1].amount, 361);  // 361 trials, each a success
  // Nothing is granted here; the panel grants what it lists.
  EXPECT_FLOAT_EQ(state.count(8), 0);
  // The trips' own clocks are left alone.
  EXPECT_EQ(state.sites.TS_JinDu[0], 0);
}

// The tools' wear reaches the store too: the ticker stores a tool only while it has seconds left,
// so a tool worn out while the player was away would otherwise work again after the next start.
TEST_F(SettlementTest, ToolsWearByTheAwayTimeAtEverySiteAndAddTheirShare) {
  struct Case {
    float seconds;
    float left;
    float finds;  // of a "min" 10 row at site 4, worked by one character
  };
  // Tool 325 works at 60 % at site 4; T = 1200 s, base time 300 s.
  const Case cases[] = {{0, 0, 40}, {600, 0, 52}, {1800, 600, 64}, {1205, 5, 64}};
  for (const Case& c : cases) {
    for (int site : {4, 5}) save.setToolSeconds(site, 0, static_cast<int>(c.seconds));  // as committed
    HomeState fresh{save};
    fresh.setSiteTimes();
    fresh.setToolTable();
    fresh.RW_DATA[3].obtained = 1;
    fresh.RW_DATA[3].TanSuo_ID = 4;
    fresh.sites.TS_ShouHuo[0] = {8, 4, 10, 10, 100};
    fresh.sites.TS_WP[4][0].secondsLeft = c.seconds;
    fresh.sites.TS_WP[5][0].secondsLeft = c.seconds;  // an unworked site's tool wears too
    fresh.clock.Home_Time3 = 1200;
    const std::vector<JiaoYiDATA> finds = fresh.settleIdleTime(lowestDraw);
    ASSERT_EQ(finds.size(), 1u) << c.seconds;
    EXPECT_FLOAT_EQ(finds[0].amount, c.finds) << c.seconds;
    EXPECT_FLOAT_EQ(fresh.sites.TS_WP[4][0].secondsLeft, c.left) << c.seconds;
    EXPECT_FLOAT_EQ(fresh.sites.TS_WP[5][0].secondsLeft, c.left) << c.seconds;
    for (const char* key : {"TS_4_WPs_0", "TS_5_WPs_0"})
      EXPECT_EQ(defaults().getInt(key, -1), static_cast<int>(c.left)) << key << " after " << c.seconds;
  }
}

TEST_F(SettlementTest, AReadingOfOneHalvesAFindOfOneToNothingListed) {
  obtain({3}, 0);
  yieldRow(0, 8, 0, 1, 100);
  state.divination.SuanGua_JieGuo = 1;
  state.clock.Home_Time3 = 60;  // q = 1 x 1 x 60 / 60
  const std::vector<JiaoYiDATA> finds = state.settleIdleTime(lowestDraw);
  ASSERT_EQ(finds.size(), 1u);
  EXPECT_FLOAT_EQ(finds[0].amount, 0);
}

}  // namespace

namespace {

TEST_F(SettlementTest, YieldRowsNamingNoItemOrSiteAreLeftOut) {
  engine::Value::Map file;
  const int rows[][2] = {{8, 0}, {-1, 0}, {1200, 1}, {9, 25}, {10, -1}, {11, 2}};
  for (size_t k = 0; k < std::size(rows); ++k) {
    file.append("e" + std::to_string(k), engine::Value(engine::Value::Map{{"id", engine::Value(rows[k][0])},
                                                                          {"tansuoid", engine::Value(rows[k][1])},
                                                                          {"min", engine::Value(1)},
                                                                          {"max", engine::Value(1)},
                                                                          {"jilv", engine::Value(100)}}));
  }
  state.loadYields(file);
  EXPECT_EQ(state.sites.TS_ShouHuo[0].id, 8);
  EXPECT_EQ(state.sites.TS_ShouHuo[1].id, 11);
  EXPECT_EQ(state.sites.TS_ShouHuo[2].id, -1);
}

}  // namespace
