/*
 * Checks the workshop: the recipe table, jobs at the facilities, their upgrades and their
 * construction. fillRecipes builds ZZ_list with unlock states from the saved keys, startJob notes
 * recipe and units in ZZ_job, and stepJob then runs once a frame. Materials are taken and goods
 * delivered on the first frame that advances; the later frames fill the bar, and the last one
 * frees the worker. SheShi_RWID tells whether the worker is at the post: 1 there, 0 on the way, -1
 * nobody. An upgrade runs as a job too, but ends in levelUp instead of the stock.
 */
#include "home/economy/Workshop.h"
#include "tests/home/economy/EconomyFixture.h"

namespace {

using economy_testing::EconomyTest;
using economy_testing::script;
using economy_testing::scriptedDraw;

class WorkshopTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    workshop::fillRecipes(state);
  }
  // A worker present at facility f and a job of `units` of recipe n.
  void station(int f, int worker, int n, int units) {
    // The worker goes in first because startJob refuses a post without one. Materials for at least
    // one unit must be held before the call as well.
    state.workshop.ZZ_job[f].worker = worker;
    state.workshop.SheShi_RWID[f] = 1;
    ASSERT_TRUE(workshop::startJob(state, f, n, units, false));
  }
  workshop::JobFrame runUntilEnd(int f) {
    workshop::JobFrame frame;
    // A job takes 76 advancing frames, so 200 is ample and still ends the loop if a job waits for
    // stock. The frame returned is the one that ended the job.
    for (int k = 0; k < 200 && !frame.ended; ++k) frame = workshop::stepJob(state, f, scriptedDraw);
    return frame;
  }
};

TEST_F(WorkshopTest, RecipeRowsHoldTheirProductsMaterialsAndFacilities) {
  struct Spot {
    int n, product, yield, facility;
    std::vector<std::pair<int, float>> materials;
  };
  const std::vector<Spot> spots = {
      {0, 71, 1, 1, {{10, 8}, {12, 3}, {8, 8}}},
      {22, 173, 4, 3, {{6, 1}, {8, 1}, {5, 1}, {87, 1}}},
      {39, 225, 1, 1, {{152, 10}, {13, 400}, {246, 10}}},
      {51, 196, 1, 1, {{387, 3}}},
  };
  for (const Spot& s : spots) {
    const ZZ_Recipe& r = state.workshop.ZZ_list[s.n];
    EXPECT_EQ(r.product, s.product) << s.n;
    EXPECT_EQ(r.yield, s.yield) << s.n;
    EXPECT_EQ(r.facility, s.facility) << s.n;
    // Goes through the unused slots too, which must read -1 and 0 so that no stray material is
    // asked for.
    for (size_t k = 0; k < r.materials.size(); ++k) {
      const bool filled = k < s.materials.size();
      EXPECT_EQ(r.materials[k].id, filled ? s.materials[k].first : -1) << s.n << " slot " << k;
      EXPECT_EQ(r.materials[k].amount, filled ? s.materials[k].second : 0) << s.n << " slot " << k;
    }
  }
  for (int n = kRecipes; n < kRecipeRows; ++n) {
    EXPECT_EQ(state.workshop.ZZ_list[n].state, 0) << n;
    EXPECT_EQ(state.workshop.ZZ_list[n].facility, 0) << n;
  }
}

TEST_F(WorkshopTest, UnlockStatesComeFromTheirKeys) {
  defaults().setFloat("ZhiZao_OK_7", 2);
  defaults().setFloat("ZhiZao_OK_8", 1.9f);
  // SetUp filled the table before the keys existed, so it is filled again. States are saved as
  // floats and cut to whole numbers: 1.9 gives 1, and a missing key gives 0.
  workshop::fillRecipes(state);
  EXPECT_EQ(state.workshop.ZZ_list[7].state, 2);
  EXPECT_EQ(state.workshop.ZZ_list[8].state, 1);
  EXPECT_EQ(state.workshop.ZZ_list[9].state, 0);
}

TEST_F(WorkshopTest, LevelUpsSetTheLevelLockTheirRecipeAndUnlockTheNext) {
  struct Case {
    int product, facility, level, locked;
    std::vector<int> unlocked, stillLocked;
  };
  const std::vector<Case> cases = {
      {71, 1, 1, 0, {1, 24, 25, 29}, {2}},
      {76, 2, 3, 9, {48, 50, 49}, {10}},
      {164, 2, 4, 10, {}, {11}},
      {171, 3, 7, 20, {}, {}},
  };
  for (const Case& c : cases) {
    // Set to 2 first, so that the 0 expected below can only come from levelUp.
    state.workshop.ZZ_list[c.locked].state = 2;
    workshop::levelUp(state, c.product);
    EXPECT_EQ(state.workshop.SheShi_dengji[c.facility], c.level) << c.product;
    // The default of -9 is no level or state, so a key that was not written fails the check.
    EXPECT_EQ(defaults().getInt(engine::format("SheShi_dengji%d", c.facility), -9), c.level) << c.product;
    EXPECT_EQ(state.workshop.ZZ_list[c.locked].state, 0) << c.product;
    EXPECT_EQ(defaults().getFloat(engine::format("ZhiZao_OK_%d", c.locked), -9), 0) << c.product;
    for (int n : c.unlocked) {
      EXPECT_EQ(state.workshop.ZZ_list[n].state, 1) << c.product << " recipe " << n;
      EXPECT_EQ(defaults().getFloat(engine::format("ZhiZao_OK_%d", n), -9), 1) << c.product << " recipe " << n;
    }
    for (int n : c.stillLocked) EXPECT_EQ(state.workshop.ZZ_list[n].state, 0) << c.product << " recipe " << n;
  }
}

TEST_F(WorkshopTest, ALevelUpAppliedTwiceReturnsSeenRecipesToNew) {
  workshop::levelUp(state, 71);
  state.workshop.ZZ_list[24].state = 2;
  // The level is set rather than raised by one, so it stays at 1. The unlocks are written as 1
  // again, even over a 2.
  workshop::levelUp(state, 71);
  EXPECT_EQ(state.workshop.SheShi_dengji[1], 1);
  EXPECT_EQ(state.workshop.ZZ_list[0].state, 0);
  EXPECT_EQ(state.workshop.ZZ_list[24].state, 1);
}

TEST_F(WorkshopTest, ProductsWithoutARowChangeNothingButStillRefillTheTables) {
  state.workshop.SheShi_dengji = {0, 2, 3, 4};
  state.workshop.ZZ_list[6].state = 1;
  for (int product : {10086, 163}) {
    // Both tables are emptied first, so that the values below show a refill and not leftovers.
    state.DY_ChanChu = {};
    state.RW_DATA[5].js_weight = 0;
    workshop::levelUp(state, product);
    EXPECT_EQ(state.workshop.SheShi_dengji, (std::array<int, 4>{0, 2, 3, 4})) << product;
    EXPECT_EQ(state.workshop.ZZ_list[6].state, 1) << product;
    EXPECT_EQ(state.DY_ChanChu[0][0].id, 5) << product;
    EXPECT_EQ(state.RW_DATA[5].js_weight, 100) << product;
  }
}

TEST_F(WorkshopTest, TheFirstAdvancingFrameTakesMaterialsAndDeliversWithTheToolBenchSaving) {
  struct Case {
    int facility, worker;
    float wood, cloth;
  };
  // Recipe 24: item 18 from 10 × 3 and 8 × 5 per unit; 3 units from 20 and 20.
  const std::vector<Case> cases = {{1, 24, 12, 8}, {1, 5, 11, 5}, {2, 24, 11, 5}};
  // Three units need 9 of item 10 and 15 of item 8, which leaves 11 and 5. Worker 24 at facility 1
  // needs a fifth less, rounded up for the whole job: 7.2 becomes 8 and 15 becomes 12, leaving 12
  // and 8. The same worker saves nothing at facility 2.
  for (const Case& c : cases) {
    hold(10, 20);
    hold(8, 20);
    hold(18, 0);
    station(c.facility, c.worker, 24, 3);
    const workshop::JobFrame first = workshop::stepJob(state, c.facility, scriptedDraw);
    EXPECT_TRUE(first.started);
    EXPECT_EQ(state.count(10), c.wood) << c.facility << "/" << c.worker;
    EXPECT_EQ(state.count(8), c.cloth) << c.facility << "/" << c.worker;
    EXPECT_EQ(state.count(18), 3) << c.facility << "/" << c.worker;
    // Frees the worker and the post for the next case, before the bar is full.
    workshop::stop(state, c.worker, 0);
    EXPECT_EQ(state.count(18), 3) << "a stopped job keeps what it delivered";
  }
  EXPECT_EQ(tongji("ZhiZao_z_18"), 9);
  // The booked use is what really left the stock: 8 with the saving, 9 in each of the other two
  // cases.
  EXPECT_EQ(tongji("ZhiZao_j_10"), -8 - 9 - 9);
}

TEST_F(WorkshopTest, AJobEndsOnItsSeventySixthAdvancingFrameAndFreesItsWorker) {
  hold(5, 10);
  hold(8, 10);
  station(3, 7, 21, 5);  // product 172, yield 2: delivers item 22
  int frames = 0;
  workshop::JobFrame frame;
  while (!frame.ended && frames < 200) {
    frame = workshop::stepJob(state, 3, scriptedDraw);
    ++frames;
    if (frames == 1) {
      // Five units of yield 2 arrive at once on the first frame. The last frame only reports them
      // again.
      EXPECT_EQ(state.count(22), 10);
      ASSERT_EQ(frame.achievements.size(), 1u);
      EXPECT_EQ(frame.achievements[0], (std::pair<int, int>{1, 10}));
    }
  }
  EXPECT_EQ(frames, 76);
  EXPECT_EQ(frame.delivered, 22);
  EXPECT_EQ(frame.deliveredCount, 10);
  EXPECT_EQ(state.workshop.SheShi_RWID[3], -1);
  EXPECT_EQ(state.workshop.ZZ_job[3].product, -1);
  EXPECT_EQ(state.workshop.ZZ_job[3].units, 0);
  EXPECT_EQ(state.workshop.ZZ_job[3].worker, -1);
  EXPECT_EQ(state.RW_DATA[7].place, 0);
  // The worker is no longer placed at the facility, but idle_at remembers where the job ended.
  EXPECT_EQ(state.RW_DATA[7].idle_at, 3);
  EXPECT_EQ(state.count(22), 10) << "nothing more at the end";
}

TEST_F(WorkshopTest, JobsWaitForTheirWorkerAndForTheWholeStock) {
  hold(10, 3000);
  hold(8, 3000);
  state.workshop.ZZ_job[1].worker = 4;
  state.workshop.SheShi_RWID[1] = 1;
  // The last argument asks for the longest run in place of the 1 unit. It gives 999 although 3000
  // of item 8 cover just 600, since a start needs materials for one unit only.
  ASSERT_TRUE(workshop::startJob(state, 1, 24, 1, true));
  EXPECT_EQ(state.workshop.ZZ_job[1].units, 999);
  EXPECT_FALSE(workshop::stepJob(state, 1, scriptedDraw).advanced) << "999 units need 4995 of item 8";
  EXPECT_EQ(state.count(8), 3000);
  hold(8, 5000);
  state.workshop.SheShi_RWID[1] = 0;  // on the way again
  // The stock is now enough, so the missing worker alone holds the job back.
  EXPECT_FALSE(workshop::stepJob(state, 1, scriptedDraw).active);
  state.workshop.SheShi_RWID[1] = 1;
  EXPECT_TRUE(workshop::stepJob(state, 1, scriptedDraw).started);
  EXPECT_EQ(state.count(18), 999);
}

TEST_F(WorkshopTest, StartsNeedAWorkerARecipeAndOneUnitInStock) {
  // Exactly one unit of recipe 24, which takes 3 of item 10 and 5 of item 8.
  hold(10, 3);
  hold(8, 5);
  state.workshop.SheShi_RWID[1] = 1;
  EXPECT_FALSE(workshop::startJob(state, 1, 24, 1, false)) << "nobody at the post";
  state.workshop.ZZ_job[1].worker = 3;
  EXPECT_FALSE(workshop::startJob(state, 1, -1, 1, false)) << "no recipe";
  hold(8, 4);
  EXPECT_FALSE(workshop::startJob(state, 1, 24, 1, false)) << "one unit short";
  EXPECT_EQ(state.workshop.ZZ_job[1].units, 0);
  hold(8, 5);
  EXPECT_TRUE(workshop::startJob(state, 1, 24, 1, false));
}

TEST_F(WorkshopTest, TheStoveCookSometimesAddsOneExtraUnit) {
  // The second draw must be below 20 to add the unit, so 19 and 20 lie on either side of the
  // limit. Stock is set anew in each pass because a job uses up its materials.
  for (int chance : {19, 20}) {
    hold(5, 1);
    hold(8, 1);
    hold(22, 0);
    station(3, 6, 21, 1);     // 2 of item 22
    script() = {99, chance};  // 2 × 99 / 300 rounds to 0: the second draw decides
    const workshop::JobFrame end = runUntilEnd(3);
    EXPECT_EQ(end.extra, chance < 20 ? 1 : 0) << chance;
    EXPECT_EQ(state.count(22), chance < 20 ? 3 : 2) << chance;
  }
}

TEST_F(WorkshopTest, UpgradeJobsRaiseTheirFacilityWhenTheyStart) {
  hold(10, 8);
  hold(12, 3);
  hold(8, 8);
  station(1, 10, 0, 1);
  const workshop::JobFrame first = workshop::stepJob(state, 1, scriptedDraw);
  // The level counts from the first frame on, while the bar still runs to its end and keeps the
  // worker busy.
  EXPECT_EQ(state.workshop.SheShi_dengji[1], 1);
  EXPECT_EQ(first.achievements, (std::vector<std::pair<int, int>>{{22, 1}}));
  EXPECT_EQ(state.count(71), 0) << "an upgrade is not an item";
  EXPECT_TRUE(runUntilEnd(1).upgrade);
}

TEST_F(WorkshopTest, ConstructionFinishesOnItsSixtySeventhRaisingFrame) {
  // A level of -1 is a facility still to be built. Finishing it gives level 0, from which upgrades
  // start.
  state.workshop.SheShi_dengji = {0, -1, -1, 0};
  state.workshop.SheShi_RWID[1] = 1;
  state.workshop.SheShi_RWID[2] = 1;
  state.workshop.ZZ_job[1].worker = 10;
  state.RW_DATA[10].place = 1;
  int raised = 0;
  workshop::ConstructionFrame frame;
  for (int k = 0; k < 80 && !frame.finished; ++k) {
    // Frames 0, 10, 20 and so on have an open panel. The 67 raising frames thus take 75 passes, 8
    // of them held, which fits into the 80.
    state.panels.isOpenUI = k % 10 == 0;  // an open panel holds the bar
    frame = workshop::stepConstruction(state, 1);
    if (!state.panels.isOpenUI) ++raised;
  }
  EXPECT_TRUE(frame.finished);
  EXPECT_EQ(raised, 67);
  EXPECT_EQ(state.workshop.SheShi_dengji[1], 0);
  EXPECT_EQ(defaults().getInt("SheShi_dengji1", -9), 0);
  EXPECT_EQ(defaults().getInt("home_zhizuo_fx", -9), 2);
  EXPECT_EQ(defaults().getInt("home_zhizuo_ok", -9), 1);
  EXPECT_EQ(state.merchants.HuoDe_list[0].id, 16);
  EXPECT_EQ(state.merchants.HuoDe_list[3].amount, 6);
  // The four rewards are followed by an entry with id -1.
  EXPECT_EQ(state.merchants.HuoDe_list[4].id, -1);
  EXPECT_TRUE(state.clock.DayHold) << "facility 2 is still being built with its worker there";
  EXPECT_EQ(state.story.JQ_target, 0);
  EXPECT_EQ(state.RW_DATA[10].idle_at, 1);
  EXPECT_EQ(state.workshop.ZZ_job[1].worker, -1);
}

TEST_F(WorkshopTest, StoppingTheTraderFreesThePostAndAnExplorerKeepsItsSite) {
  state.RW_DATA[3].place = 4;
  state.RW_DATA[3].TanSuo_ID = 5;
  state.workshop.SheShi_RWID[4] = 1;
  state.merchants.LF_state = 2;
  workshop::stop(state, 3, 1);
  EXPECT_EQ(state.workshop.SheShi_RWID[4], -1);
  // Back from 2 to 1, so the merchant's stay can run out again as in MerchantsTest.
  EXPECT_EQ(state.merchants.LF_state, 1);
  // The default of 7 proves that the key was written. A stop with 1 clears the site, while the one
  // with 6 below saves the explorer's site 2.
  EXPECT_EQ(defaults().getInt("RW_3_TanSuo_ID", 7), -1);
  state.RW_DATA[4].TanSuo_ID = 2;
  workshop::stop(state, 4, 6);
  EXPECT_EQ(defaults().getInt("RW_4_TanSuo_ID", 7), 2);
}

TEST_F(WorkshopTest, RedDotsMarkNewRecipesThatBecameCraftable) {
  state.workshop.ZZ_list[24].state = 1;
  state.workshop.ZZ_list[27].state = 2;
  hold(10, 3);
  hold(8, 5);
  hold(6, 1);
  hold(7, 1);
  // Dots are returned by facility number. A dot needs a recipe in state 1 with materials in stock;
  // recipe 27 is in state 2.
  auto dots = workshop::refreshCraftable(state);
  EXPECT_TRUE(dots[1]);
  EXPECT_FALSE(dots[2]) << "a seen recipe gives no dot";
  EXPECT_TRUE(state.workshop.ZZ_list[24].news);
  hold(8, 4);
  // Marks are worked out afresh on each call, so one missing piece of item 8 takes both the dot
  // and the news flag back.
  dots = workshop::refreshCraftable(state);
  EXPECT_FALSE(dots[1]);
  EXPECT_FALSE(state.workshop.ZZ_list[24].news);
}

TEST_F(WorkshopTest, TheMaximumFollowsStockAndSaving) {
  hold(10, 10);
  hold(8, 100);
  // Item 10 sets the limit: 3 × 0.8 = 2.4 a unit gives 4 from 10, while 100 of item 8 would last
  // for 25. Without the saving it is 10 / 3, cut to 3.
  EXPECT_EQ(workshop::maximumUnits(state, state.workshop.ZZ_list[24], 1, 24), 4) << "10 / 2.4";
  EXPECT_EQ(workshop::maximumUnits(state, state.workshop.ZZ_list[24], 1, 5), 3);
  ZZ_Recipe none{};
  // No material sets a limit here, so the starting ceiling comes back.
  EXPECT_EQ(workshop::maximumUnits(state, none, 1, 5), 99999);
}

}  // namespace
