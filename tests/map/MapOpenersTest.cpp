/*
 * Presses the map scene's opening buttons on demo assets and checks what appears on screen, what
 * sounds and what reaches the store. A test opens the map, sets the clock by hand, calls an opener
 * and, where a panel or its absence is to be judged, runs some frames before looking under the
 * map's root node. The clock matters because the openers, the buff notice and the shop share one
 * guard counted in whole seconds. The shop tests follow a purchase through the shop's rows, the
 * map's state and the stored text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/MyClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "engine/ui/WidgetFinder.h"
#include "map/MapScene.h"
#include "screens/RMBShop.h"
#include "tests/support/MapFixtureTest.h"

namespace {

class MapOpenersTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets({"res", "rmbshop", "SQtxt", "fonts"});
    sendParty("1", "16,200_22,5");
  }

  // The recording keeps growing, so a caller takes a count first and compares the difference.
  int buttonSounds() {
    const auto& lines = engine::AudioEngine::instance().recording()->lines();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("anniu.mp3") != l.npos; }));
  }

  // The clock is set only after the map is open, so the tap guard is tested from exactly the given
  // time, whatever time opening the map ran at.
  MapScene* openAt(double seconds) {
    MapScene* map = openMap();
    engine::Clock::setSecondsSinceBoot(seconds);
    return map;
  }

  // Presses the buy button of the row that offers `good`.
  static void buy(RMBShop* shop, int good) {
    for (size_t row = 0; row < shop->offered.size(); ++row) {
      if (shop->offered[row]->id != good) continue;
      // Button names count from one while rows count from zero: a good in row 0 is bought with
      // "buy_1".
      shop->panelRoot->callbackName = engine::format("buy_%zu", row + 1);
      shop->RMBShopAn(shop->panelRoot);
      return;
    }
    ADD_FAILURE() << "good " << good << " is not offered";
  }

  // Looks at direct children only and keeps their order; a label nested deeper is not seen.
  std::vector<std::string> labelsIn(engine::Node* node) {
    std::vector<std::string> texts;
    for (engine::Node* child : node->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
    }
    return texts;
  }
};

TEST_F(MapOpenersTest, TheOpenersShareOneTapGuardOfAWholeSecond) {
  // The guard compares whole seconds: 1011.9 is 1.7 seconds after 1010.2, yet 1011 is just one
  // second past 1010, so that press is still refused. By 1013 the openers answer again.
  MapScene* map = openAt(1010.2);
  const int before = buttonSounds();
  map->openBwl(nullptr);
  map->openHonor(nullptr);  // the same second: refused, but it sounds
  engine::Clock::setSecondsSinceBoot(1011.9);
  map->openSQ(nullptr);  // the next second: refused
  EXPECT_EQ(buttonSounds() - before, 3);
  runFrames(8);
  EXPECT_TRUE(map->isBwlOpen);
  EXPECT_NE(map->rootNode->getChildByName("memorandum_bwl"), nullptr);
  EXPECT_EQ(map->sqPanel, nullptr);
  // The memorandum's close removes its panel, then the map lets it open again.
  engine::Node* close = engine::seekNodeByName(map->rootNode->getChildByName("memorandum_bwl"), "memorandum_close");
  ASSERT_NE(close, nullptr);
  // No frames run after this press, so the panel must be gone and the flag cleared within the call
  // itself.
  dynamic_cast<engine::MenuItem*>(close)->activate();
  EXPECT_FALSE(map->isBwlOpen);
  EXPECT_EQ(map->rootNode->getChildByName("memorandum_bwl"), nullptr);
  // A clock set back does not lock the buttons: the guard reads the time since boot.
  engine::Clock::setSecondsSinceBoot(1013);
  map->openHonor(nullptr);
  runFrames(8);
  EXPECT_NE(map->chengJiu->panelRoot, nullptr);
}

TEST_F(MapOpenersTest, TheBuffNoticeShowsOnceTheBarIsBuiltAndTakesTheOpenersSecond) {
  MapScene* map = openAt(1010);
  runFrames(100);  // the entry toasts are gone and touch is free
  engine::Clock::setSecondsSinceBoot(1013.5);
  People& lead = *map->state.peoples.front();
  const std::string notice = map->text("script_3299_text_1");
  const auto shown = [&] {
    const auto texts = labelsIn(map->rootNode);
    return std::count(texts.begin(), texts.end(), notice);
  };
  map->addBuff(lead, 909);
  map->addBuff(lead, 908);  // replaces 909
  // The clock stands still between the two buffs, so the second one adds no notice of its own.
  EXPECT_EQ(shown(), 1);
  map->addBuff(lead, 910);  // within two seconds of the last notice
  EXPECT_EQ(shown(), 1);
  // Only 0.7 seconds have passed, but the whole second went from 1013 to 1014, one step, which the
  // guard refuses.
  engine::Clock::setSecondsSinceBoot(1014.2);
  map->openBwl(nullptr);  // the next second after the notice: refused
  runFrames(8);
  EXPECT_FALSE(map->isBwlOpen);
}

TEST_F(MapOpenersTest, TheShopInTheIllusionOpensNothingButTakesTheSecond) {
  engine::Store::select().setString("HUANJ_OPEN", "a");
  MapScene* map = openAt(1010);
  map->openShop(nullptr);
  // Pressed in the same second as the shop; it can only be refused if the shop took the guard
  // although it opened nothing.
  map->openBwl(nullptr);
  runFrames(8);
  EXPECT_EQ(map->rootNode->getChildByName("rmb_node"), nullptr);
  EXPECT_FALSE(map->isBwlOpen);
}

TEST_F(MapOpenersTest, TheShopHoldsTheMapAndItsCloseTakesTheCountsBack) {
  MapScene* map = openAt(1010);
  map->openShop(nullptr);
  runFrames(8);
  auto* shop = dynamic_cast<RMBShop*>(map->rootNode->getChildByName("rmb_node"));
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(map->isTouchPaused);
  ASSERT_NE(shop->panelRoot, nullptr);
  // Stacks are the count divided by the stack size, rounded up: 200 pieces at 99 a stack would
  // make 2 full stacks and 1 begun, so 3.
  EXPECT_FLOAT_EQ(shop->items[16].stacks,
                  static_cast<float>(map->state.props[16].count / map->state.props[16].stackSize +
                                     (map->state.props[16].count % map->state.props[16].stackSize != 0)));
  // A purchase as the shop records it: stacks for items of one piece a stack, counts for the others.
  const bool torchesStack = map->state.props[16].stackSize >= 2;
  // The two values differ so that the check after closing shows which of them was copied back to
  // the map.
  shop->items[16].count = 321;
  shop->items[16].stacks = 7;
  shop->panelRoot->callbackName = "X";
  shop->RMBShopAn(shop->panelRoot);
  EXPECT_EQ(map->rootNode->getChildByName("rmb_node"), nullptr);
  EXPECT_EQ(map->state.props[16].count, torchesStack ? 321 : 7);
  EXPECT_FALSE(map->isTouchPaused);
}

TEST_F(MapOpenersTest, APurchaseStoresTheCarriedItemsAndTheMoneyAtOnce) {
  engine::Store& defaults = engine::Store::select();
  // The purchases below cost 60 and 120, so at least 180 is needed; staying under 680 leaves less
  // than 500, which must not be enough for the third map.
  defaults.setInt("Qian", 200);
  MapScene* map = openAt(1010);
  const int money = map->state.qian;
  ASSERT_GE(money, 180);
  ASSERT_LT(money, 680);
  map->openShop(nullptr);
  runFrames(8);
  auto* shop = dynamic_cast<RMBShop*>(map->rootNode->getChildByName("rmb_node"));
  ASSERT_NE(shop, nullptr);
  // The two goods must fall on different sides of this limit, since the shop adds pieces to one
  // and whole stacks to the other.
  ASSERT_GE(map->state.props[16].stackSize, 2);
  ASSERT_LT(map->state.props[17].stackSize, 2);
  const int crowbars = map->state.props[17].count;

  buy(shop, 1016);  // torches, many a stack: fifty more pieces
  // The party was sent in with 200 torches, so fifty more make 250, and this holds while the shop
  // is still open.
  EXPECT_EQ(map->state.props[16].count, 250);
  EXPECT_EQ(defaults.getInt("Qian"), money - 60);
  // The stored list holds "id,count" pairs, so 250 torches read "16,250".
  EXPECT_NE(defaults.getString("WP_List").find("16,250"), std::string::npos) << defaults.getString("WP_List");

  buy(shop, 1017);  // a crowbar, one a stack: one more stack
  EXPECT_EQ(map->state.props[17].count, crowbars + 1);
  EXPECT_EQ(defaults.getInt("Qian"), money - 180);
  EXPECT_NE(defaults.getString("WP_List").find(engine::format("17,%d", crowbars + 1)), std::string::npos);

  // Kept to show that a refused purchase leaves the stored items exactly as they were.
  const std::string carried = defaults.getString("WP_List");
  buy(shop, 1103);  // the third map costs more than is left
  EXPECT_EQ(defaults.getInt("Qian"), money - 180);
  EXPECT_EQ(defaults.getString("WP_List"), carried);
  EXPECT_FALSE(defaults.hasKey("Map_Buy"));

  shop->panelRoot->callbackName = "X";
  shop->RMBShopAn(shop->panelRoot);
  // Closing copies the shop's counts back to the map; the purchases must survive that and not be
  // added twice.
  EXPECT_EQ(map->state.props[16].count, 250);
  EXPECT_EQ(map->state.qian, money - 180);
}

TEST_F(MapOpenersTest, TheArtefactListShowsCarriedArtefactsInIdOrderAndEmptyRows) {
  struct Case {
    // Pairs of id and level joined by underscores: "185,3_180,10" is 185 at level 3 and 180 at
    // level 10.
    const char* carried;
    std::vector<std::string> names;  // the labels of "Panel_2" but its title
  };
  MapScene* map = openAt(1010);
  const std::string empty = map->text("ShenQiweixiedai");
  // Gives 185 a known text whose "#" is replaced by the figures: at level 3 it becomes "3.5%", the
  // map's own wording, then "5.0%)".
  for (Prop& p : map->state.sqList) {
    if (p.id == 185) p.effectText = "Light lasts #.";
  }
  // An artefact gives two labels, its name with level and its effect, and an unused row gives one.
  // Two artefacts thus make five labels, with 180 before 185 although 185 is stored first.
  const Case cases[] = {
      {"", {empty, empty, empty}},
      {"185,3_180,10",
       {"Ghost mirror Lv10", "Its power is long spent: it does nothing in the tombs.", "Undying lamp Lv3",
        "Light lasts 3.5%" + map->text("CangKu_shenqi") + "5.0%).", empty}},
  };
  for (const Case& c : cases) {
    engine::Store::select().setString("SQ_List", c.carried);
    map->ShowSQNode(0);
    ASSERT_NE(map->sqPanel, nullptr);
    EXPECT_EQ(map->sqPanel->getParent(), map);
    engine::Node* rows = engine::seekNodeByName(map->sqPanel, "Panel_2");
    std::vector<std::string> texts = labelsIn(rows);
    EXPECT_EQ(texts, c.names) << c.carried;
    auto* root = dynamic_cast<MyClass*>(map->sqPanel);
    // The callback acts on the name the node carries: "Text_1" leaves the panel open, while "xx"
    // closes it and clears the pointer, so the next case starts without a panel.
    root->callbackName = "Text_1";
    map->CallBack_shenqi(root);
    EXPECT_NE(map->sqPanel, nullptr);
    root->callbackName = "xx";
    map->CallBack_shenqi(root);
    EXPECT_EQ(map->sqPanel, nullptr);
  }
}

}  // namespace
