#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/MyClass.h"
#include "engine/base/Clock.h"
#include "engine/java/JavaAnswers.h"
#include "engine/store/Store.h"
#include "home/HelloWorld.h"
#include "home/services/HuoDongPanel.h"
#include "platform/desktop/JavaStandIn.h"
#include "screens/RMBShop.h"
#include "screens/RMBShopDiamonds.h"
#include "tests/support/ScreenFixtureTest.h"
#include "tests/support/TestPaths.h"

namespace {

// January 2038, when seconds since 1970 no longer fit 32 bits.
constexpr int64_t kPast2038 = (int64_t{1} << 31) + 100;

// The home on the desktop's Java side, with the wall clock and the device's boot clock both past
// 2^31 s: every clock is 64-bit from the Java side to the rule that reads it.
class ClocksPast2038Test : public testing_support::ScreenFixtureTest {
 protected:
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    engine::SearchPaths::instance().addSearchPath(std::string(GRAVELIGHT_ASSETS) + "/rmbshop");
    engine::Clock::setWallSeconds(static_cast<double>(kPast2038));
    engine::Clock::setSecondsSinceBoot(static_cast<double>(kPast2038));
    host::installJavaStandIn({});
  }
  void TearDown() override {
    ScreenFixtureTest::TearDown();
    engine::JavaCalls::desktopAnswers().clear();
    engine::Clock::setWallSeconds(std::nullopt);
    engine::Clock::setSecondsSinceBoot(std::nullopt);
  }

  HelloWorld* openHome() {
    defaults().setInt("JuQing_ID", -1);
    defaults().setInt("Qian", -1);
    engine::Scene* built = HelloWorld::createScene();
    director->replaceScene(built);
    runFrames(80);
    return dynamic_cast<HelloWorld*>(built->getChildren()[0]);
  }

  static engine::Store& defaults() { return engine::Store::select(); }
  static engine::Store& tanSuo() { return engine::Store::select("tansuo.xml"); }
};

TEST_F(ClocksPast2038Test, TheFreeDiamondsComeOnceEveryFourHours) {
  HelloWorld* home = openHome();
  tapButton(home->homeUI, "Button_sd");
  runFrames(20);
  auto* shop = dynamic_cast<RMBShop*>(home->getChildByName("rmb_node"));
  ASSERT_NE(shop, nullptr);
  for (int taps = 0; taps < 10; ++taps) tapButton(shop->panelRoot, "free_zuan");
  EXPECT_EQ(defaults().getInt("Zuan_Num"), kFreeDiamonds);
  EXPECT_EQ(defaults().getInt64("Zuan_FreeTime"), kPast2038);
  engine::Clock::advance(kFreeDiamondSeconds - 1);
  tapButton(shop->panelRoot, "free_zuan");
  EXPECT_EQ(defaults().getInt("Zuan_Num"), kFreeDiamonds);
  engine::Clock::advance(1);
  tapButton(shop->panelRoot, "free_zuan");
  EXPECT_EQ(defaults().getInt("Zuan_Num"), 2 * kFreeDiamonds);
}

TEST_F(ClocksPast2038Test, EachDayOfTheDateClaimsItsSignInOnce) {
  HelloWorld* home = openHome();
  tapButton(home->homeUI, "Button_hd");
  runFrames(20);
  ASSERT_NE(home->huodongUI, nullptr);
  tapButton(home->huodongUI->root, "qiandao");
  tapButton(home->huodongUI->root, "qiandao");
  EXPECT_EQ(defaults().getInt("qiandao_tianshu"), 1);
  EXPECT_EQ(defaults().getString("qiandao_riqi").substr(0, 8), "2038-01-");
  engine::Clock::advance(24 * 3600);
  tapButton(home->huodongUI->root, "qiandao");
  EXPECT_EQ(defaults().getInt("qiandao_tianshu"), 2);
}

// Fifty minutes away, the marks stored an hour's part before the clocks: the market's hour gains
// the fifty minutes and no more (no restock), the reading loses them, and the stationed character's
// finds are settled for them. Two minutes more while the home runs count the same way.
TEST_F(ClocksPast2038Test, TheMarketsHourAndTheIdleSettlementCountTheTimeAway) {
  constexpr int64_t kAway = 3000;
  defaults().setDouble("Home_Time", static_cast<double>(kPast2038 - kAway));
  defaults().setDouble("Home_Time2", static_cast<double>(kPast2038 - kAway));
  tanSuo().setInt("JiShi_time", 0);
  tanSuo().setInt("suangua_time", 7199);
  defaults().setInt("RW_10_DeDao", 1);
  defaults().setInt("RW_10_TanSuo_ID", 0);
  HelloWorld* home = openHome();
  EXPECT_EQ(home->state.clock.Home_Time3, kAway);
  EXPECT_GE(home->state.market.JiShi_time, kAway);
  EXPECT_LT(home->state.market.JiShi_time, kAway + 10) << "the hour has not passed: no restock";
  const int ticks = home->state.market.JiShi_time - static_cast<int>(kAway);  // each second counts down both
  EXPECT_EQ(home->state.divination.suangua_time, 7199 - kAway - ticks);
  EXPECT_EQ(home->state.panels.OpenUI_ID, 14) << "the idle settlement lists the finds";
  EXPECT_TRUE(home->state.panels.isOpenUI);
  EXPECT_EQ(home->state.clock.Home_TimeMark[0], kPast2038);

  const int before = home->state.market.JiShi_time;
  engine::Clock::advance(120);
  runFrames(31);
  EXPECT_GE(home->state.market.JiShi_time, before + 121);  // the time away and the tick's own second
  EXPECT_LE(home->state.market.JiShi_time, before + 122);
  EXPECT_EQ(home->state.clock.Home_Time3, 120);
  EXPECT_EQ(home->state.clock.Home_TimeMark[0], kPast2038 + 120);
}

}  // namespace
