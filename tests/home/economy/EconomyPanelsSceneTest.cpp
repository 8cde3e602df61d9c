#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/MyClass.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetFinder.h"
#include "home/economy/JiShiPanel.h"
#include "home/economy/JiaoYiPanel.h"
#include "home/economy/Market.h"
#include "home/economy/XuanRenPanel.h"
#include "screens/WuPin.h"
#include "screens/WuPinRules.h"
#include "tests/home/HomeSceneFixture.h"

namespace {

// The home past its opening with the market and the warehouse open; the panels are played
// through their taps.
class EconomyPanelsSceneTest : public testing_support::HomeSceneFixture {
 protected:
  void SetUp() override {
    HomeSceneFixture::SetUp();
    engine::seedRandom(9);
    defaults().setInt("JuQing_ID", -1);
    defaults().setInt("home_jishi_ok", 1);
    defaults().setInt("home_cangku_ok", 1);
  }

  HelloWorld* homeWithMoney(int money) {
    HelloWorld* home = openHome();
    home->state.WP_DATA[kMoneyItem].count = 0;
    home->SetWuPins(kMoneyItem, money, "ShiJian");
    return home;
  }

  JiShiPanel* openMarket(HelloWorld* home) {
    tapButton(home->homeUI, "Button_jishi");
    runFrames(20);  // the panel comes in
    return home->jishiUI;
  }

  // The trade post's list of whom to station, opened as a merchant waits.
  engine::Node* openStationingList(HelloWorld* home) {
    home->state.story.JuQing_ID = 0;
    home->state.merchants.LF_state = 1;  // a merchant waits
    tapButton(home->homeUI, "Button_jiaoyi");
    runFrames(60);  // the panel comes in
    for (engine::Node* child : home->getChildren()) {
      if (dynamic_cast<XuanRenPanel*>(child)) return child;
    }
    return nullptr;
  }

  static int tongji(const std::string& key) { return engine::Store::select("tongji.xml").getInt(key, 0); }
  static int restocks() { return engine::Store::select("tansuo.xml").getInt("shuaxin_cishu", 0); }
};

// Restocks in one hour cost 10, 50, then 100; without the price in hand one is refused.
TEST_F(EconomyPanelsSceneTest, PaidRestocksRiseInPriceAndNeedThePriceInHand) {
  struct Step {
    int given;
    int price;  // 0: refused
  };
  HelloWorld* home = homeWithMoney(0);
  JiShiPanel* panel = openMarket(home);
  ASSERT_NE(panel, nullptr);
  int done = 0;
  int paid = 0;
  for (const Step& step : {Step{9, 0}, Step{1, 10}, Step{49, 0}, Step{1, 50}, Step{100, 100}}) {
    SCOPED_TRACE(step.given);
    home->SetWuPins(kMoneyItem, step.given, "ShiJian");
    const float before = home->state.count(kMoneyItem);
    tapButton(panel, "Button_shuaxin");
    tapButton(panel, "Panel_shuaxin_ok");
    done += step.price > 0 ? 1 : 0;
    paid += step.price;
    EXPECT_EQ(restocks(), done);
    EXPECT_FLOAT_EQ(home->state.count(kMoneyItem), before - static_cast<float>(step.price));
    EXPECT_EQ(tongji("jishi_j_61"), -paid);
  }
}

TEST_F(EconomyPanelsSceneTest, AHireNeedsItsPriceAndObtainsTheCharacter) {
  for (bool enough : {false, true}) {
    SCOPED_TRACE(enough);
    HelloWorld* home = homeWithMoney(0);
    JiShiPanel* panel = openMarket(home);
    ASSERT_NE(panel, nullptr);
    const int c = home->state.market.js_rwid[0];
    ASSERT_GE(c, 0) << "the roll offers a hire";
    const int price = home->state.market.js_rwjg[0];
    if (enough) home->SetWuPins(kMoneyItem, price, "ShiJian");
    tapButton(panel, "Bt1");
    tapButton(panel, "Button_queding");
    EXPECT_EQ(home->state.RW_DATA[c].obtained == 1, enough);
    EXPECT_EQ(defaults().getInt(engine::format("RW_%d_DeDao", c), 0), enough ? 1 : 0);
    EXPECT_FLOAT_EQ(home->state.count(kMoneyItem), 0);
    EXPECT_EQ(tongji("jishi_j_61"), enough ? -price : 0);
    EXPECT_EQ(engine::seekNodeByName(panel, "Bt1")->isVisible(), !enough) << "a hired card leaves the list";
  }
}

// The home's money bar shows above the market: after each payment it reads what is left, and the
// market's own line is either hidden or the same.
TEST_F(EconomyPanelsSceneTest, EveryMoneyLineShowsWhatIsLeftAfterAMarketPayment) {
  struct Case {
    const char* name;
    std::function<void(HelloWorld*, JiShiPanel*)> pay;
  };
  const auto goodsSlot = [](HelloWorld* home) {
    int slot = 0;
    while (slot < 10 && home->state.market.js_wpid[slot] < 0) ++slot;
    return slot;
  };
  const Case cases[] = {
      {"restock",
       [this](HelloWorld*, JiShiPanel* panel) {
         tapButton(panel, "Button_shuaxin");
         tapButton(panel, "Panel_shuaxin_ok");
       }},
      {"hire",
       [this](HelloWorld* home, JiShiPanel* panel) {
         ASSERT_GE(home->state.market.js_rwid[0], 0) << "the roll offers a hire";
         tapButton(panel, "Bt1");
         tapButton(panel, "Button_queding");
       }},
      {"goods",
       [this, &goodsSlot](HelloWorld* home, JiShiPanel* panel) {
         ASSERT_LT(goodsSlot(home), 10) << "the roll offers goods";
         tapButton(panel, engine::format("Button_hs_%d", goodsSlot(home)).c_str());
         engine::Node* box = engine::seekNodeByName(panel, "Panel_tanchuang");
         tapButton(box, "Button_jia");
         tapButton(box, "Button_ok");
       }},
      {"box bought with money",
       [this](HelloWorld* home, JiShiPanel* panel) {
         JiShiExchange& box = home->state.market.js_sj[market::kBoxRow];
         box = JiShiExchange{};
         box.givenItem = kMoneyItem;
         box.givenCount = 50;
         tapButton(panel, "jyButton__3_0");
         tapButton(panel, "Panel_2_ok");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HelloWorld* home = homeWithMoney(100000);
    JiShiPanel* panel = openMarket(home);
    ASSERT_NE(panel, nullptr);
    c.pay(home, panel);
    const int held = static_cast<int>(home->state.count(kMoneyItem));
    ASSERT_LT(held, 100000) << "the payment was made";
    EXPECT_EQ(dynamic_cast<engine::Text*>(engine::seekNodeByName(home->homeUI, "Text_qian"))->getString(),
              std::to_string(held));
    auto* marketLine = dynamic_cast<engine::Text*>(engine::seekNodeByName(panel, "Text_qian"));
    if (marketLine->isVisible()) {
      EXPECT_EQ(marketLine->getString(), "$" + std::to_string(held));
    }
  }
}

// The goods popup shows the count and the price it will buy, though the hire card holds texts
// of the same names.
TEST_F(EconomyPanelsSceneTest, TheGoodsPopupShowsTheCountAndPriceItBuys) {
  HelloWorld* home = homeWithMoney(10000);
  JiShiPanel* panel = openMarket(home);
  ASSERT_NE(panel, nullptr);
  int slot = 0;
  while (slot < 10 && home->state.market.js_wpid[slot] < 0) ++slot;
  ASSERT_LT(slot, 10) << "the roll offers goods";
  const int price = home->state.market.js_wpjg[slot];
  tapButton(panel, "Bt1");  // a hire card's texts are set first
  tapButton(panel, "Button_quxiao");
  tapButton(panel, engine::format("Button_hs_%d", slot).c_str());
  engine::Node* box = engine::seekNodeByName(panel, "Panel_tanchuang");
  ASSERT_NE(box, nullptr);
  auto shown = [&](const char* name) {
    return dynamic_cast<engine::Text*>(engine::seekNodeByName(box, name))->getString();
  };
  for (int count = 1; count <= 3; ++count) {
    SCOPED_TRACE(count);
    EXPECT_EQ(shown("Text_n"), std::to_string(count));
    EXPECT_EQ(shown("Text_jiage"), "$" + std::to_string(price * count));
    if (count < 3) tapButton(box, "Button_jia");
  }
}

// The home decodes these before the market first opens: every picture the opened panel's lists
// show is among them, and each of them is loaded by the opening.
TEST_F(EconomyPanelsSceneTest, TheMarketsPicturesAreThoseItsOpeningShows) {
  HelloWorld* home = homeWithMoney(0);
  engine::TextureCache::getInstance()->removeUnusedTextures();
  const std::vector<std::string> listed = JiShiPanel::pictures(home->state);
  for (const std::string& picture : listed) EXPECT_EQ(std::count(listed.begin(), listed.end(), picture), 1) << picture;
  JiShiPanel* panel = openMarket(home);
  ASSERT_NE(panel, nullptr);
  ASSERT_GE(home->state.market.js_rwid[0], 0) << "the roll offers a hire";
  std::vector<std::string> shown;
  const std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->getTexture())
      shown.push_back(sprite->getTexture()->getName());
    for (engine::Node* child : node->getChildren()) collect(child);
  };
  collect(panel);
  ASSERT_GE(shown.size(), 10u);
  for (const std::string& picture : shown)
    EXPECT_NE(std::find(listed.begin(), listed.end(), picture), listed.end()) << picture << " shown, not listed";
  for (const std::string& picture : listed)
    EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(picture), nullptr)
        << picture << " listed, not loaded";
}

// The screen writes the artefact's level and the fed counts as it levels; the close (reported
// twice) merges the home's own changes once.
// The names on the plates under the trading companion's and the merchant's portraits keep a
// margin inside the plate: the longest companion's name and the merchant's own.
TEST_F(EconomyPanelsSceneTest, TheTradePortraitsNamesKeepInsideTheirPlates) {
  constexpr int kUncleSong = 38;
  defaults().setInt(engine::format("RW_%d_DeDao", kUncleSong), 1);
  HelloWorld* home = openHome();
  home->state.merchants.LF_RWID = kUncleSong;
  home->state.LF_id = 1;
  JiaoYiPanel* trade = JiaoYiPanel::create(*home, *home, home->state);
  ASSERT_NE(trade, nullptr);
  home->addChild(trade, 100);
  trade->open();
  runFrames(1);
  std::vector<std::string> names;
  for (const char* holder : {"i_img", "s_img"}) {
    engine::Node* portrait = engine::seekNodeByName(trade, holder);
    ASSERT_NE(portrait, nullptr) << holder;
    for (engine::Node* child : portrait->getChildren()) {
      auto* name = dynamic_cast<engine::Text*>(child);
      if (!name) continue;
      names.push_back(name->getString());
      EXPECT_LE(name->getContentSize().width * name->getScaleX(), kPlateNameWidth) << name->getString();
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Uncle Song", "Fat trader"}));
}

TEST_F(EconomyPanelsSceneTest, TheWarehouseMergesOnceOnItsCloseAndKeepsTheScreensLevelling) {
  HelloWorld* home = homeWithMoney(100);
  home->SetWuPins(185, 1, "ShiJian");
  home->SetWuPins(16, 5, "ShiJian");
  home->OpenCangKu(0);
  WuPin* screen = home->cangkuLayer;
  ASSERT_NE(screen, nullptr);
  runFrames(20);
  const auto click = [&](const char* name) { screen->rootNode->onClick(nullptr, name); };
  engine::Node* grid = engine::seekNodeByName(screen->rootNode, "Panel_cangku");
  ASSERT_NE(grid, nullptr);
  screen->CangKutouchButton(grid->getChildByTag(1185), engine::Widget::TouchEventType::Ended);
  click("juling");
  screen->CangKutouchButton(grid->getChildByTag(1016), engine::Widget::TouchEventType::Ended);
  screen->CangKutouchButton(grid->getChildByTag(1016), engine::Widget::TouchEventType::Ended);
  click("kaishi");
  const int level = screen->wupinList[185].level;
  const int exp = screen->wupinList[185].exp;
  ASSERT_GE(level, 1);
  home->SetWuPins(kMoneyItem, 50, "ShiJian");  // the home's change while the screen is open
  ASSERT_GT(framesUntil([&] { return screen->animFrames == 0 && !screen->isLevelAnimating; }), 0);
  click("quxiao");
  // The screen's own gains (a levelling deed pays money) and the home's 50 both count.
  const float money = screen->wupinList[kMoneyItem].count + 50;

  click("an_X");
  click("an_X");
  EXPECT_EQ(home->cangkuLayer, nullptr);
  EXPECT_FALSE(home->state.panels.isOpenUI);
  EXPECT_FLOAT_EQ(home->state.count(16), 3);
  EXPECT_FLOAT_EQ(home->state.count(kMoneyItem), money);
  EXPECT_EQ(home->state.WP_DATA[185].level, level);
  const std::vector<std::string> counts = splitText(defaults().getString("WP_Sum"), ",");
  ASSERT_GT(counts.size(), 185u);
  EXPECT_FLOAT_EQ(std::stof(counts[16]), 3);
  EXPECT_FLOAT_EQ(std::stof(counts[kMoneyItem]), money);
  EXPECT_EQ(splitText(defaults().getString("WP_LV"), ",")[185], std::to_string(level));
  EXPECT_EQ(splitText(defaults().getString("WP_EXP"), ",")[185], std::to_string(exp));
}

// A node's box on the screen.
engine::Rect worldBox(engine::Node* node) {
  const engine::Rect box = node->getBoundingBox();
  const engine::Vec2 low = node->getParent()->convertToWorldSpace({box.getMinX(), box.getMinY()});
  const engine::Vec2 high = node->getParent()->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
         b.getMinY() < a.getMaxY();
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
         inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// The trade post's "Who meets the merchant?" with a home of 4 to 19: the first row stands where
// taps have always found it, no name runs into another's slot, the whole list lies in the scrolled
// area and Close lies inside the popup's frame.
TEST_F(EconomyPanelsSceneTest, TheStationingListKeepsItsFirstRowAndLaysEachNameClearOfTheSlots) {
  struct Case {
    int characters;
    float firstRowY;
  };
  for (const Case& c : {Case{4, 650}, Case{10, 720}, Case{14, 720}, Case{19, 770}}) {
    SCOPED_TRACE(c.characters);
    HelloWorld* home = homeWithMoney(0);
    for (RenWuDATA& r : home->state.RW_DATA) r.obtained = 0;
    for (int i = 0; i < c.characters; ++i) home->state.RW_DATA[home->state.RW_order[i]].obtained = 1;
    engine::Node* panel = openStationingList(home);
    ASSERT_NE(panel, nullptr);
    engine::Node* grid = engine::seekNodeByName(panel, "Panel_3");
    ASSERT_NE(grid, nullptr);
    EXPECT_FLOAT_EQ(worldBox(grid->getChildByName("Button_r_0")).getMinY(), c.firstRowY);
    const engine::Rect list =
        worldBox(dynamic_cast<engine::ScrollView*>(engine::seekNodeByName(panel, "ScrollView_1"))->getInnerContainer());
    for (int k = 0; k < c.characters; ++k) {
      engine::Node* name = grid->getChildByName(engine::format("Text_%d", k));
      EXPECT_TRUE(inside(worldBox(name), list)) << "name " << k;
      for (int j = 0; j < c.characters; ++j) {
        if (j == k) continue;
        EXPECT_FALSE(overlaps(worldBox(name), worldBox(grid->getChildByName(engine::format("Button_r_%d", j)))))
            << "name " << k << " on slot " << j;
      }
    }
    EXPECT_TRUE(inside(worldBox(engine::seekNodeByName(panel, "Button_X")),
                       worldBox(engine::seekNodeByName(panel, "xuanren_bg"))));
    tapButton(panel, "Button_X");
    runFrames(60);
  }
}

// The marks of one busy elsewhere and one idle at the post sat on the strip along the portrait's
// top, a seventh of its height, where the portrait writes its name.
TEST_F(EconomyPanelsSceneTest, TheStationingListsMarksLeaveThePortraitsNameInSight) {
  HelloWorld* home = homeWithMoney(0);
  for (RenWuDATA& r : home->state.RW_DATA) r.obtained = 0;
  for (int i = 0; i < 3; ++i) home->state.RW_DATA[home->state.RW_order[i]].obtained = 1;
  home->state.RW_DATA[home->state.RW_order[0]].place = 6;    // on a site
  home->state.RW_DATA[home->state.RW_order[1]].idle_at = 4;  // idle at the trade post
  engine::Node* panel = openStationingList(home);
  ASSERT_NE(panel, nullptr);
  engine::Node* grid = engine::seekNodeByName(panel, "Panel_3");
  ASSERT_NE(grid, nullptr);
  int marked = 0;
  for (int k = 0; k < 3; ++k) {
    engine::Node* button = grid->getChildByName(engine::format("Button_r_%d", k));
    ASSERT_NE(button, nullptr) << k;
    ASSERT_FALSE(button->getChildren().empty()) << k;
    const engine::Rect portrait = worldBox(button->getChildren().front());
    for (engine::Node* child : button->getChildren()) {
      if (!dynamic_cast<engine::Sprite*>(child) || child->getAnchorPoint() != engine::Vec2(0, 1)) continue;
      ++marked;
      EXPECT_LE(worldBox(child).getMaxY(), portrait.getMaxY() - portrait.size.height / 7) << "slot " << k;
    }
  }
  EXPECT_EQ(marked, 2);
}

}  // namespace
