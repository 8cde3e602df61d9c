#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/expeditions/ExpeditionTables.h"
#include "home/expeditions/GuaJiPanel.h"
#include "home/expeditions/PanelParts.h"
#include "home/expeditions/RenWuPanel.h"
#include "home/expeditions/TanSuoPanel.h"
#include "home/expeditions/TanSuoXuanRenPanel.h"
#include "home/expeditions/XiaMuWuPinPanel.h"
#include "home/expeditions/XiaMuXuanRenPanel.h"
#include "tests/home/HomeSceneFixture.h"

namespace {

// The home past its opening with exploration open, characters 0 and 6 obtained and two units of
// the first tool held; the panels are opened and played through their taps.
class ExpeditionPanelsSceneTest : public testing_support::HomeSceneFixture {
 protected:
  void SetUp() override {
    HomeSceneFixture::SetUp();
    engine::seedRandom(5);
    defaults().setInt("JuQing_ID", -1);
    defaults().setInt("home_tansuo_ok", 1);
    defaults().setInt("RW_0_DeDao", 1);
    defaults().setInt("RW_6_DeDao", 1);
  }

  HelloWorld* openSiteList(int toolUnits) {
    HelloWorld* home = openHome();
    home->SetWuPins(kTool, toolUnits, "ShiJian");
    tapButton(home->homeUI, "Button_tansuo");
    runFrames(20);  // the panel comes in
    return home;
  }

  // The site's stationing panel, opened from the site list.
  TanSuoXuanRenPanel* openSite(HelloWorld* home, int site) {
    tapButton(home->tansuoUI, engine::format("Button_%d", site).c_str());
    runFrames(5);
    return home->tansuoXuanRenUI;
  }

  // The first site's stationing panel, the site open.
  TanSuoXuanRenPanel* openFirstSite(HelloWorld* home) {
    home->state.sites.TS_Map[0] = 1;
    return openSite(home, 0);
  }

  static int onSite(const HelloWorld* home) {
    return static_cast<int>(std::count_if(home->state.sites.TS_RW_wai.begin(), home->state.sites.TS_RW_wai.end(),
                                          [](int c) { return c >= 0; }));
  }

  static int tongji(const std::string& key) { return engine::Store::select("tongji.xml").getInt(key, 0); }

  // The descent's backpack over `kinds` kinds of allowed item, three of each, the first packed.
  engine::Node* openBackpack(HelloWorld* home, size_t kinds) {
    const auto& allowed = expedition_tables::kAllowedIds;
    for (size_t k = 0; k < kinds; ++k) home->SetWuPins(allowed[k], 3, "ShiJian");
    defaults().setString("WP_List_last", engine::format("%d,2", allowed[0]));
    home->state.prepareDescent();  // as the party panel does before it opens the backpack
    home->OpenXiaMu_WuPin(0);
    runFrames(5);
    for (engine::Node* child : home->getChildren()) {
      if (dynamic_cast<XiaMuWuPinPanel*>(child)) return child;
    }
    return nullptr;
  }

  // The descent's party panel, opened.
  engine::Node* openParty(HelloWorld* home) {
    home->OpenXiaMu_XuanRen(0);
    runFrames(5);
    for (engine::Node* child : home->getChildren()) {
      if (dynamic_cast<XiaMuXuanRenPanel*>(child)) return child;
    }
    return nullptr;
  }

  static engine::Rect worldBox(engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    const engine::Vec2 low = parent->convertToWorldSpace({box.getMinX(), box.getMinY()});
    const engine::Vec2 high = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  static constexpr int kTool = 325;
};

TEST_F(ExpeditionPanelsSceneTest, AClosedSiteRefusesAndAnOpenOneShowsItsParty) {
  struct Case {
    int site;
    int map;
    bool opens;
  };
  for (const Case& c : {Case{0, 1, true}, Case{4, 0, false}, Case{8, 1, true}}) {
    SCOPED_TRACE(c.site);
    HelloWorld* home = openSiteList(0);
    ASSERT_NE(home->tansuoUI, nullptr);
    home->state.sites.TS_Map[c.site] = c.map;
    EXPECT_EQ(openSite(home, c.site) != nullptr, c.opens);
    if (c.opens) {
      EXPECT_EQ(home->state.sites.TS_ID, c.site);
    }
  }
}

TEST_F(ExpeditionPanelsSceneTest, CharactersMoveBetweenTheListsAndSendingStationsThem) {
  HelloWorld* home = openSiteList(0);
  TanSuoXuanRenPanel* panel = openFirstSite(home);
  ASSERT_NE(panel, nullptr);
  tapButton(panel, "Button_a_0");
  tapButton(panel, "Button_a_0");
  EXPECT_EQ(onSite(home), 2);
  tapButton(panel, "Button_b_1");  // the second one back home
  EXPECT_EQ(onSite(home), 1);
  const int sent = home->state.sites.TS_RW_wai[0];
  ASSERT_GE(sent, 0);

  EXPECT_EQ(home->state.RW_DATA[sent].TanSuo_ID, -1) << "nothing moves before sending";
  tapButton(panel, "Button_ok");
  runFrames(1);
  EXPECT_EQ(home->state.RW_DATA[sent].TanSuo_ID, 0);
  EXPECT_EQ(defaults().getInt(engine::format("RW_%d_TanSuo_ID", sent)), 0);
  EXPECT_EQ(home->state.RW_DATA[home->state.sites.TS_RW_jia[0]].TanSuo_ID, -1) << "the one sent back stays home";
}

// Each tab shows the captions of its own two lists, once each, and none of the other tab's.
TEST_F(ExpeditionPanelsSceneTest, EachTabOfTheSitePanelShowsTheCaptionsOfItsOwnLists) {
  HelloWorld* home = openSiteList(1);
  TanSuoXuanRenPanel* panel = openFirstSite(home);
  ASSERT_NE(panel, nullptr);
  const auto captions = [&] {
    std::vector<std::string> shown;
    for (const char* name : {"Text_home", "Text_site", "Text_own", "Text_work"}) {
      auto* caption = dynamic_cast<engine::Text*>(engine::seekNodeByName(panel, name));
      if (!caption) continue;
      bool visible = true;
      for (const engine::Node* n = caption; n; n = n->getParent()) visible = visible && n->isVisible();
      const float x = caption->convertToWorldSpaceAR({0, 0}).x;
      if (visible && x >= 0 && x <= 720) shown.push_back(caption->getString());
    }
    return shown;
  };
  EXPECT_EQ(captions(), (std::vector<std::string>{"At home", "At the site"}));
  tapButton(panel, "Button_wu");
  EXPECT_EQ(captions(), (std::vector<std::string>{"In the warehouse", "At the site"}));
  tapButton(panel, "Button_ren");
  EXPECT_EQ(captions(), (std::vector<std::string>{"At home", "At the site"}));
}

TEST_F(ExpeditionPanelsSceneTest, ACommittedToolLeavesTheWarehouseAfterTheTipAndCannotBeTakenBack) {
  HelloWorld* home = openSiteList(2);
  TanSuoXuanRenPanel* panel = openFirstSite(home);
  ASSERT_NE(panel, nullptr);
  tapButton(panel, "Button_a_0");
  tapButton(panel, "Button_wu");
  tapButton(panel, "Button_zwp_0");
  EXPECT_EQ(home->state.sites.TS_AddWP[0].id, kTool);
  tapButton(panel, "Button_ok");  // the one-time tip comes first
  EXPECT_EQ(home->tansuoXuanRenUI, panel);
  EXPECT_FLOAT_EQ(home->state.count(kTool), 2);
  EXPECT_EQ(defaults().getInt("TanSuo_tishi"), 1);
  tapButton(panel, "Button_zd");
  tapButton(panel, "Button_ok");
  runFrames(1);
  EXPECT_FLOAT_EQ(home->state.count(kTool), 1);
  EXPECT_GT(home->state.sites.TS_WP[0][0].secondsLeft, 0);
  EXPECT_NEAR(defaults().getInt("TS_0_WPs_0"), home->state.sites.TS_WP[0][0].secondsLeft, 1) << "stored as committed";

  // Opened again, the working tool is refused when tapped.
  panel = openSite(home, 0);
  ASSERT_NE(panel, nullptr);
  tapButton(panel, "Button_wu");
  const float left = home->state.sites.TS_WP[0][0].secondsLeft;
  tapButton(panel, "Button_ywp_0");
  EXPECT_FLOAT_EQ(home->state.sites.TS_WP[0][0].secondsLeft, left);
  EXPECT_FLOAT_EQ(home->state.count(kTool), 1);
}

TEST_F(ExpeditionPanelsSceneTest, TheSettlementPanelGrantsEachFindOnceAndListsTheKnownOnes) {
  HelloWorld* home = openHome();
  const std::vector<JiaoYiDATA> finds = {{2, 5}, {kHomeItemRows + 3, 4}, {3, 2}, {2, 1}};
  GuaJiPanel* panel = GuaJiPanel::create(*home, home->state, finds, home->resPath);
  ASSERT_NE(panel, nullptr);
  home->OpenUI_Edit(14, true);
  home->addChild(panel, 101);
  EXPECT_FLOAT_EQ(home->state.count(2), 6);
  EXPECT_FLOAT_EQ(home->state.count(3), 2);
  EXPECT_EQ(tongji("GuaJi_z_2"), 6);
  engine::Node* list = engine::seekNodeByName(panel, "Panel_wp");
  ASSERT_NE(list, nullptr);
  int cells = 0;
  for (engine::Node* child : list->getChildren()) cells += child->getTag() >= 1000 ? 1 : 0;
  EXPECT_EQ(cells, 3) << "the find past the table gets no cell";

  tapButton(panel, "Button_X");
  EXPECT_FALSE(home->state.panels.isOpenUI);
  runFrames(1);
  EXPECT_FLOAT_EQ(home->state.count(2), 6) << "closing grants nothing more";
}

// The Old Well's coins reach the money bar as they come home: a carrier's haul and the settlement of
// time away both write it, with no panel closing after them. A day away counts as two hours, in
// which one worker brings 2400 coins (20 a trip of 60 s, the pack's row).
TEST_F(ExpeditionPanelsSceneTest, CoinsFromTheOldWellShowOnTheMoneyBarAsTheyComeHome) {
  constexpr int kCoins = 61;
  constexpr int kWorker = 6;
  struct Case {
    const char* how;
    float gained;
  };
  const Case cases[] = {{"carried", 20}, {"settled", 2400}};
  for (const Case& c : cases) {
    HelloWorld* home = openHome();
    home->state.RW_DATA[kWorker].TanSuo_ID = 0;
    const float before = home->state.count(kCoins);
    if (std::string(c.how) == "carried") {
      TanSuoHaul& haul = home->state.sites.TS_Haul[0];
      haul.carrier = kWorker;
      haul.pairs.fill(JiaoYiDATA{-1, 0});
      haul.pairs[0] = {kCoins, c.gained};
      home->TSWP_TO_CangKu(kWorker);
    } else {
      // The marks of a day ago: the ticker finds the time away and the settlement follows.
      home->state.clock.Home_TimeMark = {-24 * 3600, std::numeric_limits<int>::min() / 2};
      runFrames(90);
    }
    EXPECT_FLOAT_EQ(home->state.count(kCoins), before + c.gained) << c.how;
    EXPECT_EQ(dynamic_cast<engine::Text*>(engine::seekNodeByName(home->homeUI, "Text_qian"))->getString(),
              engine::format("%d", static_cast<int>(before + c.gained)))
        << c.how;
  }
}

// The recipe popup of a cost item lists every recipe that makes it, locked ones too: the player
// learns what to make before the workshop offers it.
TEST_F(ExpeditionPanelsSceneTest, TheRecipePopupShowsALockedRecipeOfTheCostItem) {
  defaults().setInt("home_jia_ok", 1);
  HelloWorld* home = openHome();
  tapButton(home->homeUI, "Button_jia");
  runFrames(20);  // the panel comes in
  ASSERT_NE(home->renwuUI, nullptr);
  tapButton(home->renwuUI, "Button_openup");
  // The pack's cost items are gathered, not made: the first cost place asks for a made item here.
  constexpr int kMadeItem = 71;
  home->state.roster.RW_LvCostID[0] = kMadeItem;
  int locked = 0;
  for (ZZ_Recipe& recipe : home->state.workshop.ZZ_list) {
    if (recipe.product != kMadeItem) continue;
    recipe.state = 0;
    ++locked;
  }
  ASSERT_GT(locked, 0);
  tapButton(home->renwuUI, "Button_wa0");
  engine::Node* popup = engine::seekNodeByName(home->renwuUI, "Panel_2");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  engine::Node* firstMaterial = engine::seekNodeByName(home->renwuUI, "cl_0");
  ASSERT_NE(firstMaterial, nullptr);
  EXPECT_FALSE(firstMaterial->getChildren().empty());
}

// The level-up page lies over the list page: the skill's and the talent's names go under it with
// their buttons, not over the page's own words.
TEST_F(ExpeditionPanelsSceneTest, TheLevelUpPageCoversTheListPagesSkillNames) {
  defaults().setInt("home_jia_ok", 1);
  HelloWorld* home = openHome();
  tapButton(home->homeUI, "Button_jia");
  runFrames(20);  // the panel comes in
  ASSERT_NE(home->renwuUI, nullptr);
  tapButton(home->renwuUI, "Button_openup");
  runFrames(1);
  engine::Node* page = engine::seekNodeByName(home->renwuUI, "Panel_xiangqing");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->getPosition(), engine::Vec2(0, 0));
  const auto& drawn = page->getParent()->getChildren();
  const auto at = [&](const char* name) {
    return std::find_if(drawn.begin(), drawn.end(), [&](const engine::Node* n) { return n->getName() == name; });
  };
  for (const char* name : {"Button_jn", "Text_jn", "Button_tf", "Text_tf"}) {
    ASSERT_NE(at(name), drawn.end()) << name;
    EXPECT_LT(at(name), at("Panel_xiangqing")) << name << " is drawn over the page";
  }
}

// A name with its grade along the foot of a roster cell keeps a margin inside the portrait's frame,
// however long: Widow Xu at grade 5 and Uncle Song, the longest name, at grade 9.
TEST_F(ExpeditionPanelsSceneTest, ARosterCellsNameWithItsGradeKeepsInsideItsFrame) {
  defaults().setInt("home_jia_ok", 1);
  defaults().setInt("RW_6_DengJi", 5);
  defaults().setInt("RW_38_DeDao", 1);
  defaults().setInt("RW_38_DengJi", 9);
  HelloWorld* home = openHome();
  tapButton(home->homeUI, "Button_jia");
  runFrames(20);  // the panel comes in
  ASSERT_NE(home->renwuUI, nullptr);
  std::vector<std::string> names;
  for (int cell = 0; cell < 3; ++cell) {
    engine::Node* button = engine::seekNodeByName(home->renwuUI, engine::format("Button_b_%d", cell));
    ASSERT_NE(button, nullptr) << cell;
    for (engine::Node* child : button->getChildren()) {
      auto* name = dynamic_cast<engine::Text*>(child);
      if (!name) continue;
      names.push_back(name->getString());
      EXPECT_LE(name->getContentSize().width * name->getScaleX(), kCellNameWidth) << name->getString();
    }
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Old Zhou", "Uncle Song+5", "Widow Xu+1"}));
}

// Old Zhou's third grade asks a clay vase in each of its three places: one vase held covers none of
// them, as the level-up itself refuses, and three cover all.
TEST_F(ExpeditionPanelsSceneTest, ALevelUpPlaceShowsCoveredOnlyWhenTheHeldCountPaysEveryPlaceOfItsItem) {
  defaults().setInt("home_jia_ok", 1);
  defaults().setInt("RW_0_DengJi", 2);
  constexpr int kClayVase = 243;
  for (const auto& [held, covered] : {std::pair{1, false}, std::pair{2, false}, std::pair{3, true}}) {
    HelloWorld* home = openHome();
    home->SetWuPins(kClayVase, held - static_cast<int>(home->state.count(kClayVase)), "test");
    tapButton(home->homeUI, "Button_jia");
    runFrames(20);  // the panel comes in
    ASSERT_NE(home->renwuUI, nullptr);
    ASSERT_EQ(home->state.roster.RW_SelID, 0);
    const HomeState::LevelUpCost cost = home->state.levelUpCost(0);
    ASSERT_EQ(cost.ids, (std::array<int, 3>{kClayVase, kClayVase, kClayVase}));
    tapButton(home->renwuUI, "Button_openup");
    for (int place = 0; place < 3; ++place) {
      auto* amount =
          dynamic_cast<engine::Text*>(engine::seekNodeByName(home->renwuUI, engine::format("Text_wp_s%d", place)));
      ASSERT_NE(amount, nullptr);
      const engine::Color3B shown = amount->getColor();
      EXPECT_EQ(shown.r == 250 && shown.g == 250 && shown.b == 250, covered) << held << " held, place " << place;
    }
    EXPECT_EQ(home->state.levelUpMet(0), covered) << held << " held";
  }
}

// The level-up page only changes its numbers: a word names who rose. It rose from the page's
// middle, over the values the grade had just changed, and faded there; it keeps clear of every
// word and button of the page all the way.
TEST_F(ExpeditionPanelsSceneTest, ALevelUpThatTookSaysSo) {
  defaults().setInt("home_jia_ok", 1);
  defaults().setInt("RW_0_DengJi", 2);
  constexpr int kClayVase = 243;
  HelloWorld* home = openHome();
  home->SetWuPins(kClayVase, 3 - static_cast<int>(home->state.count(kClayVase)), "test");
  tapButton(home->homeUI, "Button_jia");
  runFrames(20);  // the panel comes in
  ASSERT_NE(home->renwuUI, nullptr);
  ASSERT_EQ(home->state.roster.RW_SelID, 0);
  tapButton(home->renwuUI, "Button_openup");
  runFrames(1);
  tapButton(home->renwuUI, "Button_upok");
  runFrames(1);
  ASSERT_EQ(home->state.RW_DATA[0].level, 3);
  ASSERT_NE(home->errLabel, nullptr);
  EXPECT_EQ(home->errLabel->getString(),
            std::string(home->state.RW_DATA[0].name.data()) + " " + home->Loadtext("RW_shengji_ok"));

  std::vector<engine::Node*> page;
  std::function<void(engine::Node*)> collect = [&](engine::Node* node) {
    if (!node->isVisible()) return;
    const bool word = dynamic_cast<engine::Text*>(node) && !dynamic_cast<engine::Text*>(node)->getString().empty();
    if (word || node->getName() == "Button_upok") page.push_back(node);
    for (engine::Node* child : node->getChildren()) collect(child);
  };
  engine::Node* levelUpPage = engine::seekNodeByName(home->renwuUI, "Panel_xiangqing");
  ASSERT_NE(levelUpPage, nullptr);
  collect(levelUpPage);
  ASSERT_GE(page.size(), 5u) << "the values and the button";
  engine::Label* risen = home->errLabel;
  for (int frame = 0; frame < 75 && risen->getOpacity() > 0; ++frame) {
    const engine::Rect box = worldBox(risen);
    for (engine::Node* part : page)
      EXPECT_FALSE(box.intersectsRect(worldBox(part))) << "frame " << frame << " over " << part->getName();
    runFrames(1);
  }
}

}  // namespace

// Held in many kinds, the backpack's list grows taller than its view: the view must take the
// list's height, or the packed slots at its top stand above the view, clipped away.
TEST_F(ExpeditionPanelsSceneTest, PackedItemsShowInTheBackpackWhateverTheNumberOfKindsHeld) {
  HelloWorld* home = openHome();
  engine::Node* panel = openBackpack(home, 21);
  ASSERT_NE(panel, nullptr);
  engine::Node* view = engine::seekNodeByName(panel, "ScrollView_sh");
  engine::Node* list = engine::seekNodeByName(panel, "Panel_sh");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(list, nullptr);
  engine::Node* slot = list->getChildByTag(1000);
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(slot->isVisible());
  const engine::Rect shown = worldBox(view);
  const engine::Rect packed = worldBox(slot);
  EXPECT_GE(packed.getMinY(), shown.getMinY());
  EXPECT_LE(packed.getMaxY(), shown.getMaxY())
      << "the first packed slot's top " << packed.getMaxY() << " above the view's top " << shown.getMaxY();
}

// Slots stand 110 apart: a name wider than that ran over its neighbour's.
TEST_F(ExpeditionPanelsSceneTest, ALongItemNameKeepsWithinItsBackpackSlot) {
  HelloWorld* home = openHome();
  home->state.WP_DATA[expedition_tables::kAllowedIds[1]].name = "Heart of the mountain";
  engine::Node* panel = openBackpack(home, 3);
  ASSERT_NE(panel, nullptr);
  int names = 0;
  for (const char* list : {"Panel_sh", "Panel_wo"}) {
    engine::Node* slots = engine::seekNodeByName(panel, list);
    ASSERT_NE(slots, nullptr);
    for (engine::Node* slot : slots->getChildren()) {
      for (engine::Node* child : slot->getChildren()) {
        auto* name = dynamic_cast<engine::Text*>(child);
        if (!name) continue;
        ++names;
        EXPECT_LE(worldBox(name).size.width, 104.5f) << list << " " << name->getString();
      }
    }
  }
  EXPECT_GE(names, 4) << "the names of both lists' slots";
}

// The descent's party: each place writes its member's name, with the grade, before the portrait
// that stands 115 in; Widow Xu at grade 5 and Uncle Song, the longest name, at grade 9 ran into it.
TEST_F(ExpeditionPanelsSceneTest, APartyPlacesNameWithItsGradeEndsBeforeItsPortrait) {
  defaults().setInt("RW_6_DengJi", 5);
  defaults().setInt("RW_38_DeDao", 1);
  defaults().setInt("RW_38_DengJi", 9);
  HelloWorld* home = openHome();
  home->SetWuPins(70, 3 - static_cast<int>(home->state.count(70)), "test");  // three places
  engine::Node* panel = openParty(home);
  ASSERT_NE(panel, nullptr);
  for (int entry = 0; entry < 3; ++entry) home->state.pickCandidate(entry);
  home->OpenXiaMu_XuanRen(-1);
  std::vector<std::string> names;
  for (int k = 0; k < 3; ++k) {
    engine::Node* place = engine::seekNodeByName(panel, engine::format("Button_a_%d", k));
    ASSERT_NE(place, nullptr) << k;
    engine::Text* name = nullptr;
    engine::Node* portrait = nullptr;
    for (engine::Node* child : place->getChildren()) {
      if (auto* text = dynamic_cast<engine::Text*>(child)) name = text;
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && child->getLocalZOrder() == 2) portrait = child;
    }
    ASSERT_NE(name, nullptr) << k;
    ASSERT_NE(portrait, nullptr) << k;
    names.push_back(name->getString());
    EXPECT_LT(worldBox(name).getMaxX(), worldBox(portrait).getMinX()) << name->getString();
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Old Zhou", "Uncle Song+5", "Widow Xu+1"}));
}

// A list card's busy mark (Widow Xu on a site) sat on the strip along the portrait's top, a
// seventh of its height, where the portrait writes its name: on the descent's party list, on the
// roster and on another site's list of those at home alike.
TEST_F(ExpeditionPanelsSceneTest, ABusyMarkOnAListCardLeavesThePortraitsNameInSight) {
  defaults().setInt("RW_6_TanSuo_ID", 0);
  defaults().setInt("home_jia_ok", 1);
  enum class List { Party, Roster, OtherSite };
  for (const List list : {List::Party, List::Roster, List::OtherSite}) {
    const char* which = list == List::Party ? "party" : list == List::Roster ? "roster" : "another site";
    HelloWorld* home = openHome();
    engine::Node* panel = nullptr;
    const char* card = "Button_b_%d";
    if (list == List::Roster) {
      tapButton(home->homeUI, "Button_jia");
      runFrames(20);  // the panel comes in
      panel = home->renwuUI;
    } else if (list == List::Party) {
      panel = openParty(home);
    } else {
      tapButton(home->homeUI, "Button_tansuo");
      runFrames(20);
      home->state.sites.TS_Map[1] = 1;
      panel = openSite(home, 1);
      card = "Button_a_%d";  // those at home, Widow Xu among them
    }
    ASSERT_NE(panel, nullptr) << which;
    int marked = 0;
    for (int k = 0; k < 2; ++k) {
      engine::Node* button = engine::seekNodeByName(panel, engine::format(card, k));
      ASSERT_NE(button, nullptr) << which << " " << k;
      ASSERT_FALSE(button->getChildren().empty()) << which << " " << k;
      engine::Node* portrait = button->getChildren().front();
      const engine::Rect face = worldBox(portrait);
      std::vector<engine::Node*> parts = button->getChildren();
      parts.insert(parts.end(), portrait->getChildren().begin(), portrait->getChildren().end());
      for (engine::Node* part : parts) {
        if (!dynamic_cast<engine::Sprite*>(part) || part->getAnchorPoint() != engine::Vec2(0, 1)) continue;
        ++marked;
        EXPECT_LE(worldBox(part).getMaxY(), face.getMaxY() - face.size.height / 7) << which << " " << k;
      }
    }
    EXPECT_EQ(marked, 1) << which;
  }
}
