/*
 * Plays the home screen's shop, notices, settings and daily-reward panels by tapping their
 * buttons, then checks both what the screen shows and what the stores hold. Keys that a test needs
 * must be stored before openHome, since the home reads them as it comes up. Panels are then
 * reached through the node tree by name. The second fixture adds a fixed clock and a scripted Java
 * side, which the timed and dated rewards depend on.
 */
#include <gtest/gtest.h>

#include <thread>

#include "common/JavaWrappers.h"
#include "common/MyClass.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/java/JavaAnswers.h"
#include "engine/render/Label.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HelloWorld.h"
#include "screens/OptionsPanel.h"
#include "screens/RMBShop.h"
#include "screens/RMBShopDiamonds.h"
#include "tests/support/ScreenFixtureTest.h"
#include "tests/support/TestPaths.h"

namespace {

class HomeServicesSceneTest : public testing_support::ScreenFixtureTest {
 protected:
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    engine::SearchPaths::instance().addSearchPath(std::string(GRAVELIGHT_ASSETS) + "/rmbshop");
  }

  // The home with `money` in the warehouse and none carried home, and `diamonds`.
  HelloWorld* openHome(int money, int diamonds = 0) {
    // At -1 no episode is resumed, so the panels open without one running.
    defaults().setInt("JuQing_ID", -1);
    defaults().setInt("Zuan_Num", diamonds);
    // At -1 there is no carried money to take back; a real amount here would replace the stock of
    // item 61.
    defaults().setInt("Qian", -1);
    std::string counts;
    // Sixty-one zeros fill ids 0 to 60, so the next entry lands on id 61, the money: with 500 the
    // list ends in "0,500,".
    for (int id = 0; id < 61; ++id) counts += "0,";
    defaults().setString("WP_Sum", counts + engine::format("%d,", money));
    engine::Scene* built = HelloWorld::createScene();
    director->replaceScene(built);
    runFrames(80);
    return dynamic_cast<HelloWorld*>(built->getChildren()[0]);
  }

  RMBShop* openShop(HelloWorld* home) {
    tapButton(home->homeUI, "Button_sd");
    runFrames(20);  // the panel's opening animation
    return dynamic_cast<RMBShop*>(home->getChildByName("rmb_node"));
  }

  // Taps the buy button of the row that offers `good`.
  void buy(RMBShop* shop, int good) {
    // The rows are searched anew for each purchase, because a bought map leaves the list and the
    // goods after it can move up. Row 0 has the button buy_1.
    for (size_t row = 0; row < shop->offered.size(); ++row) {
      if (shop->offered[row]->id != good) continue;
      tapButton(shop->panelRoot, engine::format("buy_%zu", row + 1).c_str());
      return;
    }
    ADD_FAILURE() << "good " << good << " is not offered";
  }

  // A missing node and a node that is not a text both give "(none)", so a wrong name shows up as a
  // failed comparison instead of a null access.
  static std::string shown(engine::Node* root, const char* name) {
    auto* text = dynamic_cast<engine::Text*>(engine::seekNodeByName(root, name));
    return text ? text->getString() : "(none)";
  }

  // The options panel the home has open.
  static OptionsPanel* optionsOf(HelloWorld* home) {
    engine::Node* root = engine::seekNodeByName(home, "options");
    return dynamic_cast<OptionsPanel*>(root ? root->getParent() : nullptr);
  }

  static engine::Store& defaults() { return engine::Store::select(); }
  static int tongji(const std::string& key) { return engine::Store::select("tongji.xml").getInt(key, 0); }
};

// Diamonds go 520, 420, 20 as the map takes 100 and the bundle 400; money goes from 3440 to 3380
// for the torches. WP_List must stay as it was: the home adds that list to the stock when items
// are carried back, so a purchase written there would be counted twice.
TEST_F(HomeServicesSceneTest, ShopPurchasesGoToTheWarehouseAndTheMapsBoughtButNeverToTheTombHandOver) {
  HelloWorld* home = openHome(3440, 520);
  RMBShop* shop = openShop(home);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(home->state.panels.OpenUI_ID, 16);
  const std::string handOver = defaults().getString("WP_List", "(none)");
  EXPECT_EQ(shown(shop->panelRoot, "Text_zuan"), "Diamonds: 520");

  // A map costs diamonds, not money.
  buy(shop, 1103);
  EXPECT_EQ(defaults().getString("Map_Buy"), "3,");
  EXPECT_EQ(defaults().getInt("Zuan_Num"), 420);
  EXPECT_FLOAT_EQ(home->state.count(61), 3440);
  EXPECT_EQ(tongji("Zuan_j_shangdian"), -100);
  EXPECT_EQ(shown(shop->panelRoot, "Text_zuan"), "Diamonds: 420");
  for (const RMBShopGood* good : shop->offered) EXPECT_NE(good->id, 1103);

  // Torches cost money.
  const float torches = home->state.count(16);
  // Good 1016 is 50 of item 16 for 60 money. Both sides are booked in tongji.xml: the gain under
  // _z_ as 50, the price under _j_ as -60.
  buy(shop, 1016);
  EXPECT_FLOAT_EQ(home->state.count(16), torches + 50);
  EXPECT_EQ(tongji("shangdian_z_16"), 50);
  EXPECT_EQ(tongji("shangdian_j_61"), -60);
  EXPECT_FLOAT_EQ(home->state.count(61), 3380);
  EXPECT_EQ(defaults().getInt("Zuan_Num"), 420);
  EXPECT_EQ(defaults().getString("WP_List", "(none)"), handOver);

  // The bundle takes 400 diamonds and adds just maps 4 and 5, because map 3 is already in Map_Buy
  // and must not be listed twice.
  buy(shop, kMapBundleGood);
  EXPECT_EQ(defaults().getString("Map_Buy"), "3,4,5,");
  EXPECT_EQ(defaults().getInt("Zuan_Num"), 20);
  EXPECT_EQ(shown(home->homeUI, "Text_zuan"), "20");
  EXPECT_EQ(shown(home->homeUI, "Text_qian"), "3380");

  tapButton(shop->panelRoot, "X");
  runFrames(2);
  EXPECT_FALSE(home->state.panels.isOpenUI);
  EXPECT_EQ(home->state.panels.OpenUI_ID, 16);
  EXPECT_EQ(home->getChildByName("rmb_node"), nullptr);
}

// The first case is one diamond short of the 100 the map costs. The second has 5000 diamonds but
// too little money, which shows that one currency does not stand in for the other. Neither the
// stock, the balances nor the counters may move on a refusal.
TEST_F(HomeServicesSceneTest, APurchaseWithoutTheMoneyOrTheDiamondsChangesNothingAndSaysSo) {
  struct Case {
    int money, diamonds, good;
    const char* message;
  } cases[] = {
      {5000, 99, 1103, "Not enough diamonds."},
      {100, 5000, 1017, "Not enough money."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.good);
    HelloWorld* home = openHome(c.money, c.diamonds);
    RMBShop* shop = openShop(home);
    ASSERT_NE(shop, nullptr);
    const float crowbars = home->state.count(17);
    buy(shop, c.good);
    EXPECT_FALSE(defaults().hasKey("Map_Buy"));
    EXPECT_FLOAT_EQ(home->state.count(61), c.money);
    EXPECT_FLOAT_EQ(home->state.count(17), crowbars);
    EXPECT_EQ(defaults().getInt("Zuan_Num"), c.diamonds);
    EXPECT_EQ(tongji("shangdian_j_61"), 0);
    EXPECT_EQ(tongji("Zuan_j_shangdian"), 0);
    EXPECT_EQ(shown(shop->panelRoot, "Text_msg"), c.message);
  }
}

// The dot depends on ggcont differing from ggcont_shown. Opening the panel copies the text to
// ggcont_shown, so the dot goes at once, before the panel is closed.
TEST_F(HomeServicesSceneTest, TheNoticesPanelShowsTheStoredNoticeOnceAndItsDotGoes) {
  defaults().setString("ggcont", "The well is dry this week.");
  HelloWorld* home = openHome(0);
  engine::Node* menu = engine::seekNodeByName(home->homeUI, "Node_top");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->getChildByName("hongdian_gg")->isVisible());
  EXPECT_FALSE(menu->getChildByName("hongdian_sd")->isVisible());
  tapButton(home->homeUI, "Button_phb");
  EXPECT_EQ(home->state.panels.OpenUI_ID, 23);
  auto* panel = engine::seekNodeByName(home, "gonggao");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(shown(panel, "Text_nr"), "The well is dry this week.");
  EXPECT_FALSE(menu->getChildByName("hongdian_gg")->isVisible());
  EXPECT_EQ(defaults().getString("ggcont_shown"), "The well is dry this week.");
  runFrames(20);
  tapButton(panel, "X");
  runFrames(2);
  EXPECT_FALSE(home->state.panels.isOpenUI);
  EXPECT_EQ(engine::seekNodeByName(home, "gonggao"), nullptr);
}

// With no stored text the button gives the closed-feature message and leaves isOpenUI false.
// Calling OpenGongGao directly with -1 must open nothing either.
TEST_F(HomeServicesSceneTest, WithoutANoticeTheNewsButtonOpensNothing) {
  HelloWorld* home = openHome(0);
  tapButton(home->homeUI, "Button_phb");
  EXPECT_FALSE(home->state.panels.isOpenUI);
  EXPECT_EQ(engine::seekNodeByName(home, "gonggao"), nullptr);
  ASSERT_NE(home->errLabel, nullptr);
  EXPECT_EQ(home->errLabel->getString(), home->Loadtext("ERR_gongneng_closed_1"));
  home->OpenGongGao(-1);
  EXPECT_FALSE(home->state.panels.isOpenUI);
}

// The store already holds 8 before the panel closes; state.settings is compared after Button_ok,
// and the reopened panel must show the same 8.
TEST_F(HomeServicesSceneTest, TheSettingsWriteTheMusicAndCloseAsTwentyOne) {
  HelloWorld* home = openHome(0);
  tapButton(home->homeUI, "Button_yxg");
  EXPECT_EQ(home->state.panels.OpenUI_ID, 12);
  engine::Node* root = engine::seekNodeByName(home, "options");
  auto* panel = dynamic_cast<OptionsPanel*>(root ? root->getParent() : nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(engine::seekNodeByName(panel, "shangchuancundang")->isVisible());
  EXPECT_FALSE(engine::seekNodeByName(panel, "zhuxiaozhanghao")->isVisible());
  tapButton(panel->root, "Button_m_jian");
  tapButton(panel->root, "Button_m_jian");
  EXPECT_EQ(defaults().getInt("YinYue"), 8);
  tapButton(panel->root, "Button_ok");
  EXPECT_FALSE(home->state.panels.isOpenUI);
  EXPECT_EQ(home->state.panels.OpenUI_ID, 21);
  EXPECT_EQ(home->state.settings.YinYue, 8);
  runFrames(2);
  tapButton(home->homeUI, "Button_yxg");
  EXPECT_EQ(shown(home, "Text_yinyue"), "8");
}

// The tap brings Panel_c3 to the origin and sends Panel_c4 to x 2000. It is a question, not the
// reset itself, so the stock must be the same in the store and in the state.
TEST_F(HomeServicesSceneTest, TheGameResetAsksAsTheMapsDoesAndChangesNoStore) {
  HelloWorld* home = openHome(500);
  tapButton(home->homeUI, "Button_yxg");
  OptionsPanel* panel = optionsOf(home);
  ASSERT_NE(panel, nullptr);
  const std::string counts = defaults().getString("WP_Sum");
  panel->place("Panel_c4", {0, 0});
  tapButton(panel->root, "Button_c3_t1");
  EXPECT_EQ(panel->part("Panel_c3")->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(panel->part("Panel_c4")->getPositionX(), 2000);
  EXPECT_EQ(defaults().getString("WP_Sum"), counts);
  EXPECT_FLOAT_EQ(home->state.count(61), 500);
}

// The home with a Java side whose date and shop advert the test sets.
class HomeEarningsSceneTest : public HomeServicesSceneTest {
 protected:
  // The shop's advert result is static and outlives a test, so it is cleared here. The answers
  // read date and advertShown at the time of the call, which lets a test change them while a panel
  // is open.
  void SetUp() override {
    HomeServicesSceneTest::SetUp();
    engine::Clock::setWallSeconds(kNewYear);
    RMBShop::AD_SHOW_RETCODE = 0;
    answer(JavaWrapperId::GetDateString, [this] { return date + "#" + kDateStringMarker; });
    answer(JavaWrapperId::ShowShopRewardAd, [this] { return advertShown; });
  }
  // The answers hold a pointer to this fixture, so they are removed before it is destroyed. The
  // clock is released too, or later tests would run on the fixed time.
  void TearDown() override {
    engine::JavaCalls::desktopAnswers().clear();
    engine::Clock::setWallSeconds(std::nullopt);
    HomeServicesSceneTest::TearDown();
  }
  // Registers a function, not a fixed value: it runs again on each Java call, ignores the call's
  // arguments and has its result wrapped in a JavaValue.
  template <typename Value>
  static void answer(JavaWrapperId id, Value value) {
    engine::JavaCalls::desktopAnswers().set(javaMethodOf(id), [value](auto) { return engine::JavaValue{value()}; });
  }
  static engine::Node* menuDot(HelloWorld* home, const char* name) {
    engine::Node* menu = engine::seekNodeByName(home->homeUI, "Node_top");
    return menu ? menu->getChildByName(name) : nullptr;
  }
  std::string freeTitle(RMBShop* shop) {
    auto* button = dynamic_cast<engine::Button*>(engine::seekNodeByName(shop->panelRoot, "free_zuan"));
    return button ? button->getTitleText() : "(none)";
  }

  static constexpr int kNewYear = 1767225600;  // 2026-01-01 00:00 UTC
  std::string date = "2026-01-01";
  int advertShown = 1;
};

// Diamonds go from 5 to 25 to 45. The stored claim time is the moment of the tap, and the next
// claim is due kFreeDiamondSeconds later.
TEST_F(HomeEarningsSceneTest, FreeDiamondsComeEveryFourHoursOfTheGameClock) {
  HelloWorld* home = openHome(0, 5);
  RMBShop* shop = openShop(home);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(freeTitle(shop), "Free diamonds +20");
  tapButton(shop->panelRoot, "free_zuan");
  EXPECT_EQ(defaults().getInt("Zuan_Num"), 25);
  EXPECT_EQ(defaults().getInt("Zuan_FreeTime"), kNewYear);
  EXPECT_EQ(tongji("Zuan_z_ZuanShi_Free"), 20);
  EXPECT_EQ(shown(home->homeUI, "Text_zuan"), "25");
  EXPECT_EQ(freeTitle(shop), "Free diamonds in 4:00:00");

  // One second before the four hours are up the claim is still refused. The fixed clock does not
  // move with the frames, so one second is still left after them.
  engine::Clock::advance(kFreeDiamondSeconds - 1);
  runFrames(31);  // the countdown shows each second
  EXPECT_EQ(freeTitle(shop), "Free diamonds in 0:00:01");
  tapButton(shop->panelRoot, "free_zuan");
  EXPECT_EQ(defaults().getInt("Zuan_Num"), 25);
  EXPECT_EQ(shown(shop->panelRoot, "Text_msg"), "The free diamonds are not ready yet.");

  // The claim opens at exactly four hours, not a second later.
  engine::Clock::advance(1);
  tapButton(shop->panelRoot, "free_zuan");
  EXPECT_EQ(defaults().getInt("Zuan_Num"), 45);
  EXPECT_EQ(tongji("Zuan_z_ZuanShi_Free"), 40);
}

// Showing an advert pays nothing by itself: diamonds come with outcome 1, while outcome 2 and an
// advert that cannot be shown leave 0. Each pass starts from 0 again because openHome stores the
// balance anew.
TEST_F(HomeEarningsSceneTest, AWatchedAdvertGivesDiamondsWhenItsOutcomeArrivesAndNoOtherDoes) {
  struct Case {
    int shown;
    int outcome;  // 0: none reported
    int diamonds;
    const char* message;
  } cases[] = {
      {1, 1, kAdvertDiamonds, "Advert watched: diamonds added."},
      {1, 2, 0, "The advert did not play to the end: no diamonds."},
      {0, 0, 0, "No advert can be shown now."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    advertShown = c.shown;
    HelloWorld* home = openHome(0, 0);
    RMBShop* shop = openShop(home);
    ASSERT_NE(shop, nullptr);
    tapButton(shop->panelRoot, "ad_zuan");
    // The Java side reports on a thread of its own.
    if (c.outcome) std::thread([&c] { RMBShop::onShopAdCallback(c.outcome); }).join();
    runFrames(100);
    EXPECT_EQ(defaults().getInt("Zuan_Num"), c.diamonds);
    EXPECT_EQ(shown(shop->panelRoot, "Text_msg"), c.message);
  }
}

// The number of claimed days and the last claim date are stored apart: the number picks the
// reward, the date bars a second claim on the same day. Day 1 gives 5 of item 84, day 2 gives 3 of
// item 206.
TEST_F(HomeEarningsSceneTest, EachCalendarDayClaimsItsRewardOnceAndTheEventsDotShowsUntilThen) {
  HelloWorld* home = openHome(0);
  ASSERT_NE(menuDot(home, "hongdian_hd"), nullptr);
  EXPECT_TRUE(menuDot(home, "hongdian_hd")->isVisible());
  tapButton(home->homeUI, "Button_hd");
  EXPECT_EQ(home->state.panels.OpenUI_ID, 20);
  HuoDongPanel* panel = home->huodongUI;
  ASSERT_NE(panel, nullptr);
  runFrames(20);
  engine::Node* day1 = engine::seekNodeByName(panel->root, "day_1");
  EXPECT_EQ(shown(day1, "day_state"), "Today");
  EXPECT_EQ(shown(day1, "day_count"), "x5");

  tapButton(panel->root, "qiandao");
  EXPECT_FLOAT_EQ(home->state.count(84), 5);
  EXPECT_EQ(tongji("QianDao_z_84"), 5);
  EXPECT_EQ(tongji("QianDao_tianshu"), 1);
  EXPECT_EQ(defaults().getInt("qiandao_tianshu"), 1);
  EXPECT_EQ(defaults().getString("qiandao_riqi"), "2026-01-01");
  EXPECT_EQ(shown(day1, "day_state"), "Claimed");
  EXPECT_FALSE(menuDot(home, "hongdian_hd")->isVisible());

  tapButton(panel->root, "qiandao");
  EXPECT_FLOAT_EQ(home->state.count(84), 5);
  EXPECT_EQ(shown(panel->root, "Text_msg"), "Today's reward is already claimed. Come back tomorrow.");

  // Without a date from the Java side nothing is claimed.
  date = "";
  tapButton(panel->root, "qiandao");
  EXPECT_EQ(defaults().getInt("qiandao_tianshu"), 1);
  EXPECT_EQ(shown(panel->root, "Text_msg"), "The date is unknown, so no day can be claimed.");

  // A missed day keeps the week where it stood.
  date = "2026-01-05";
  // Four days after the claim the next reward is still day 2, not day 5. The panel is redrawn by
  // hand because the date changed while it was open.
  panel->showDays();
  EXPECT_EQ(shown(engine::seekNodeByName(panel->root, "day_2"), "day_state"), "Today");
  tapButton(panel->root, "qiandao");
  EXPECT_FLOAT_EQ(home->state.count(206), 3);

  // Redeem codes without a server say so.
  tapButton(panel->root, "duihuan");
  EXPECT_EQ(shown(panel->root, "Text_msg"), "Redeem codes need the network, and no server is set.");

  tapButton(panel->root, "X");
  runFrames(2);
  EXPECT_FALSE(home->state.panels.isOpenUI);
  EXPECT_EQ(home->huodongUI, nullptr);
  EXPECT_EQ(engine::seekNodeByName(home, "huodong"), nullptr);
}

}  // namespace
