/*
 * Drives the ticker TSadd second by second and checks trips, hauls, tools and the clocks it moves.
 * A trip's seconds gather in TS_JinDu until they pass the site's base time, and the haul then
 * waits in TS_Haul. From there startPendingHauls sends the carrier off and deliverHaul moves the
 * items into the stock. Tests with several starting states build a fresh HomeState for each case,
 * so that clocks and parties do not run on from one case to the next.
 */
#include "tests/home/expeditions/ExpeditionFixture.h"

namespace {

using TripsTest = ExpeditionTest;

// Ticks the ticker with no time away, as the scene does each second.
void tickSeconds(HomeState& state, int seconds, RandomDraw draw) {
  for (int s = 0; s < seconds; ++s) state.TSadd(0, 0, 1, draw);
}

TEST_F(TripsTest, PartyStrengthFallsByAFifthPerCharacterAndDoublesWithTwelve) {
  struct Case {
    std::vector<int> party;
    float strength;
  };
  // Each further member adds four fifths of the one before: three give 1 + 0.8 + 0.64 = 2.44.
  // Character 12 among them doubles the whole sum to 4.88.
  const Case cases[] = {{{}, 0}, {{3}, 1}, {{3, 4}, 1.8f}, {{3, 4, 5}, 2.44f}, {{3, 12, 5}, 4.88f}};
  for (const Case& c : cases) {
    HomeState fresh{save};
    for (int id : c.party) {
      fresh.RW_DATA[id].obtained = 1;
      fresh.RW_DATA[id].TanSuo_ID = 2;
    }
    EXPECT_NEAR(fresh.partyStrength(2), c.strength, 1e-5) << c.party.size();
  }
  // A character not obtained, or at another site, adds nothing.
  obtain({1}, 2);
  obtain({2}, 3);
  state.RW_DATA[4].TanSuo_ID = 2;
  EXPECT_FLOAT_EQ(state.partyStrength(2), 1);
}

TEST_F(TripsTest, ATripEndsAfterItsBaseTimeAndItsHaulReachesTheWarehouse) {
  obtain({3}, 0);
  yieldRow(0, 8, 0, 3, 100);
  yieldRow(1, 10, 0, 3, 50);
  yieldRow(2, 11, 1, 3, 100);  // another site's row
  // Sixty seconds only reach the base time; a trip ends when its clock has passed it, so the haul
  // appears on the next tick.
  tickSeconds(state, 60, lowestDraw);
  EXPECT_EQ(state.sites.TS_Haul[0].carrier, -1);
  tickSeconds(state, 1, lowestDraw);
  const TanSuoHaul& haul = state.sites.TS_Haul[0];
  ASSERT_EQ(haul.carrier, 3);
  EXPECT_EQ(haul.pending, 1);
  EXPECT_EQ(haul.pairs[0].id, 8);
  EXPECT_FLOAT_EQ(haul.pairs[0].amount, 3);  // 3 x 61/60, whole part
  EXPECT_FLOAT_EQ(haul.pairs[1].amount, 4);  // four trials, each a success
  EXPECT_EQ(haul.pairs[2].id, -1);
  // The clock restarts as soon as the haul is made, before anyone has carried it home.
  EXPECT_EQ(state.sites.TS_JinDu[0], 0);

  EXPECT_EQ(state.startPendingHauls(), std::vector<int>{3});
  EXPECT_EQ(state.RW_DATA[3].action, 1067);
  // Delivery adds the items, counts them in the statistics and frees the site's place by setting
  // its carrier to -1.
  state.deliverHaul(3);
  EXPECT_FLOAT_EQ(state.count(8), 3);
  EXPECT_FLOAT_EQ(state.count(10), 4);
  EXPECT_EQ(tongji("TanSuo_z_8"), 3);
  EXPECT_EQ(state.sites.TS_Haul[0].carrier, -1);
}

TEST_F(TripsTest, ChancesReadingsAndEpisodesShapeTheHaul) {
  struct Case {
    float chance;
    int reading;
    int episode;
    RandomDraw draw;
    float amount;  // -1: no trip ended
  };
  // The base amount is 3 x 61/60, cut to 3. Reading 8 doubles it to 6 and reading 6 halves it to
  // 1.5, which shows that the cut comes before the reading is applied. Episode 3 keeps the trip
  // from ending at all.
  const Case cases[] = {
      {99, 0, 0, highestDraw, 4},  // 99 always succeeds: one more than chance 100
      {50, 0, 0, highestDraw, 0},    {100, 8, 0, lowestDraw, 6},
      {100, 6, 0, lowestDraw, 1.5f}, {100, 0, 3, lowestDraw, -1},
  };
  for (const Case& c : cases) {
    HomeState fresh{save};
    fresh.setSiteTimes();
    fresh.RW_DATA[3].obtained = 1;
    fresh.RW_DATA[3].TanSuo_ID = 0;
    fresh.sites.TS_ShouHuo[0] = {8, 0, 3, 3, c.chance};
    fresh.divination.SuanGua_JieGuo = c.reading;
    fresh.story.JuQing_ID = c.episode;
    tickSeconds(fresh, 61, c.draw);
    if (c.amount < 0) {
      EXPECT_EQ(fresh.sites.TS_Haul[0].carrier, -1) << c.chance;
      EXPECT_EQ(fresh.sites.TS_JinDu[0], 61);  // it waits for the episode
    } else {
      EXPECT_FLOAT_EQ(fresh.sites.TS_Haul[0].pairs[0].amount, c.amount) << c.chance << " " << c.reading;
    }
  }
}

TEST_F(TripsTest, AHaulStillOnItsWayIsDeliveredBeforeTheNextTakesItsPlace) {
  obtain({3}, 0);
  yieldRow(0, 8, 0, 3, 100);
  tickSeconds(state, 61, lowestDraw);
  state.startPendingHauls();  // the carrier sets off but never arrives
  // A site has room for one haul, so the end of the second trip first pays out the 3 still being
  // carried. The second 3 stay in the slot until deliverAllHauls, which brings the count to 6.
  tickSeconds(state, 61, lowestDraw);
  EXPECT_FLOAT_EQ(state.count(8), 3);
  state.deliverAllHauls();
  EXPECT_FLOAT_EQ(state.count(8), 6);
}

TEST_F(TripsTest, ToolsWearOnlyAtAWorkedSiteAndAreStoredEveryTenSeconds) {
  obtain({3}, 1);
  // Five ticks take 605 to 600, a multiple of ten, which is when the ticker writes it to the
  // store. Both sites start alike, so the worker at site 1 makes the difference.
  state.sites.TS_WP[1][0].secondsLeft = 605;
  state.sites.TS_WP[2][0].secondsLeft = 605;
  state.sites.TS_Map[1] = state.sites.TS_Map[2] = 1;
  tickSeconds(state, 5, lowestDraw);
  EXPECT_FLOAT_EQ(state.sites.TS_WP[1][0].secondsLeft, 600);
  EXPECT_EQ(defaults().getInt("TS_1_WPs_0", -1), 600);
  EXPECT_FLOAT_EQ(state.sites.TS_WP[2][0].secondsLeft, 605);
  // Tool 325 works at 30 % at site 1: its bonus reaches the trip's tool total.
  EXPECT_EQ(state.toolBonus(1), 30);
  // Five seconds at 30 % add 5 x 0.3 = 1.5, summed in float steps, hence the tolerance.
  EXPECT_NEAR(state.sites.TS_gongju[1], 1.5f, 1e-5);
  EXPECT_EQ(state.toolBonus(2), 20);
}

TEST_F(TripsTest, TimeAwayMovesTheClocksAndStartsTheSettlementAboveAMinute) {
  struct Case {
    int away;
    int market;  // market clock after the tick
    bool settle;
  };
  // Up to 6 seconds away are ignored and the market gains just the tick's own second. From 7 on
  // they are added: 7 + 1 = 8. The settlement needs more than 60, so 60 does not start it and 61
  // does.
  const Case cases[] = {{6, 1, false}, {7, 8, false}, {60, 61, false}, {61, 62, true}};
  for (const Case& c : cases) {
    HomeState fresh{save};
    fresh.divination.suangua_time = 1000;
    fresh.clock.Home_TimeMark = {100, 0};
    const HomeState::Tick tick = fresh.TSadd(100 + c.away, 0, 1, lowestDraw);
    EXPECT_EQ(fresh.market.JiShi_time, c.market) << c.away;
    EXPECT_EQ(tick.settle, c.settle) << c.away;
    EXPECT_EQ(fresh.divination.suangua_time, 999 - (c.away > 6 ? c.away : 0)) << c.away;
  }
  // The uptime decides when it is positive and shorter.
  HomeState byUptime;
  // The clock says 1000 - 100 = 900 seconds away, the uptime 80 - 50 = 30. The shorter one counts,
  // and the tick adds its second: 31.
  byUptime.clock.Home_TimeMark = {100, 50};
  byUptime.TSadd(1000, 80, 1, lowestDraw);
  EXPECT_EQ(byUptime.market.JiShi_time, 31);
}

TEST_F(TripsTest, TheMarketRestocksAfterTheHourAndTheReadingEndsWithItsCooldown) {
  // The tick makes this 3601, past the hour, so the market clock returns to 0. The cooldown is
  // already below zero and must come out as 0, not as a larger debt.
  state.market.JiShi_time = 3600;
  state.divination.suangua_time = -5;
  state.divination.SuanGua_JieGuo = 4;
  const HomeState::Tick tick = state.TSadd(0, 0, 1, lowestDraw);
  EXPECT_TRUE(tick.restock);
  EXPECT_EQ(state.market.JiShi_time, 0);
  EXPECT_EQ(state.divination.suangua_time, 0);
  EXPECT_EQ(state.divination.SuanGua_JieGuo, 0);
  EXPECT_EQ(defaults().getInt("Guaxiang", -1), 0);
}

}  // namespace
