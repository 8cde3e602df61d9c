/*
 * Drives the bag, the member-choice panel and the settlement screen through a whole MapScene
 * running on the demo assets. SetUp writes the party and its items to the Store, and openMap()
 * then builds the map from them. Opening the bag pauses the map's touch. Using an item either acts
 * at once or opens the panel, whose callback changes the state, the stored item list and the
 * labels. Closing the bag hands touch back. Tests reach these steps by simulated presses or by
 * calling the scene's methods directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/MyClass.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WidgetFinder.h"
#include "map/MapScene.h"
#include "screens/SettlementScene.h"
#include "screens/WuPin.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using engine::Node;
using engine::Vec2;

class BagSceneTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    // The items are id,count pairs joined by underscores: 200 of item 16, two of 83, and one each
    // of 336 and 177. The party has two members.
    sendParty("1_2", "16,200_83,2_336,1_177,1");
    engine::Store::select().setInt("hunger", 20);
    // The first-descent guide would take the taps these tests make.
    engine::Store::select().setInt("user_guide_1", 1);
  }

  // The list is written as id,count, and an item whose count reaches 0 drops out of it, so tests
  // look for the id with its comma.
  std::string carried() { return engine::Store::select().getString("WP_List"); }

  // Presses a named button of the item screen's layout, as its root reports it.
  void press(WuPin* bag, const char* name) {
    // CangKuAn reads the pressed button from the root node, so both fields must be set before the
    // call.
    bag->rootNode->callbackName = name;
    bag->rootNode->eventCode = 8;
    bag->CangKuAn(bag->rootNode);
  }

  // A cell's tag is 1000 plus the item id, so item 83 is found under 1083. A failed ASSERT leaves
  // only this helper, and the calling test goes on.
  void selectCell(WuPin* bag, int id) {
    Node* grid = engine::seekNodeByName(bag->rootNode, "Panel_cangku");
    ASSERT_NE(grid, nullptr);
    Node* cell = grid->getChildByTag(1000 + id);
    ASSERT_NE(cell, nullptr) << id;
    bag->CangKutouchButton(cell, engine::Widget::TouchEventType::Ended);
  }

  // Gives null both for a missing child and for a closed panel, so a test that expects null must
  // first make sure that the panel is open.
  Node* panelChild(MapScene* map, const std::string& name) {
    Node* panel = map->usePropPanel();
    return panel ? panel->findDescendantByName(name) : nullptr;
  }

  // The portrait of `slot` on the member-choice panel.
  Node* portrait(MapScene* map, int slot) {
    // The panel must be open here, as it is used without a check. The result is null for a slot
    // without a member.
    for (Node* menu : map->usePropPanel()->getChildren()) {
      if (!dynamic_cast<engine::Menu*>(menu)) continue;
      for (Node* item : menu->getChildren()) {
        // The close and background items sit in menus as well, so they are ruled out by name
        // before the tag is compared with the slot.
        if (item->getName() != "close" && item->getName() != "bg" && item->getTag() == slot) return item;
      }
    }
    return nullptr;
  }

  // Compares whole strings, through the root and all its descendants. A label that is present but
  // hidden counts as shown.
  bool showsText(Node* root, const std::string& words) {
    if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == words) return true;
    for (Node* child : root->getChildren()) {
      if (showsText(child, words)) return true;
    }
    return false;
  }
};

TEST_F(BagSceneTest, AnItemUsedOnAMemberCostsOneAndTheMapTakesTouchOnlyWhenTheBagCloses) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  People& wounded = *map->state.peoples[1];
  const int maximum = static_cast<int>(wounded.maxBlood);
  // Half blood gives the balm something to heal; a whole member would be refused, as happens
  // further down.
  wounded.blood = maximum / 2;

  map->openBackpack(nullptr);
  WuPin* bag = map->backpack();
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(bag->isBackpack);
  EXPECT_EQ(bag->wupinList[83].count, 1) << "2 pieces, 4 a stack";
  EXPECT_EQ(bag->wupinList[16].count, 2) << "200 pieces, 100 a stack";
  EXPECT_TRUE(map->isTouchPaused);
  EXPECT_FALSE(map->bottomMenu->isEnabled());

  selectCell(bag, 83);
  press(bag, "shiyong");
  ASSERT_NE(map->usePropPanel(), nullptr);
  auto* count = dynamic_cast<engine::Label*>(panelChild(map, "wupin_num"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "2");
  // Slots count from 0, so 2 is the first empty one. It has no buff node, but its blood bar is
  // still there and stands at 0.
  EXPECT_EQ(panelChild(map, "people_buff_node_2"), nullptr) << "a party of two fills two slots";
  auto* emptyBar = dynamic_cast<engine::ProgressTimer*>(panelChild(map, "blood_ps_2"));
  ASSERT_NE(emptyBar, nullptr);
  EXPECT_EQ(emptyBar->getPercentage(), 0);

  // The callback learns the member from the tag of the portrait it is given.
  map->menuUsePropCallBack(portrait(map, 1));
  EXPECT_EQ(wounded.blood, maximum);
  EXPECT_EQ(map->state.props[83].count, 1);
  // The stored list changes with each use and does not wait for the bag to close.
  EXPECT_NE(carried().find("83,1"), std::string::npos);
  // This is the label found before the use, so the panel has to update it in place and not build a
  // new one.
  EXPECT_EQ(count->getString(), "1");
  EXPECT_EQ(bag->wupinList[83].count, 1) << "the screen shows the new count";

  // The member is whole now: the balm is refused and costs nothing.
  map->menuUsePropCallBack(portrait(map, 1));
  EXPECT_EQ(map->state.props[83].count, 1);
  EXPECT_TRUE(showsText(map->rootNode, map->text("script_2117_text_1")));

  map->menuUsePropCallBack(panelChild(map, "close"));
  EXPECT_EQ(map->usePropPanel(), nullptr);
  EXPECT_TRUE(map->isTouchPaused) << "the bag is still open";

  map->closeBackpack(bag);
  EXPECT_EQ(map->backpack(), nullptr);
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_TRUE(map->bottomMenu->isEnabled());
  EXPECT_EQ(map->state.props[83].count, 1);
  // The slot of item 16 held 2 stacks. Were that handed back as a count, 200 pieces would turn
  // into 2.
  EXPECT_EQ(map->state.props[16].count, 200) << "several-piece items keep their pieces";
  EXPECT_NE(engine::Store::select().getString("peoples_state"), "");
}

TEST_F(BagSceneTest, TheLastPieceClosesThePanelButTheBagKeepsTheMapStill) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // Low blood makes sure that the balm is accepted, so the last piece is really spent.
  map->state.peoples[0]->blood = 3;
  map->state.props[83].count = 1;
  map->openBackpack(nullptr);
  WuPin* bag = map->backpack();
  // useProp takes the item id from the sender's tag, so setting it here replaces choosing a cell
  // and pressing the button.
  bag->setTag(83);
  map->useProp(bag);
  map->menuUsePropCallBack(portrait(map, 0));
  EXPECT_EQ(map->state.props[83].count, 0);
  EXPECT_EQ(map->usePropPanel(), nullptr);
  EXPECT_TRUE(map->isTouchPaused);
  EXPECT_EQ(carried().find("83,"), std::string::npos);
}

TEST_F(BagSceneTest, ADrugUsedAtOnceFeedsTheParty_ThenNoneIsLeft) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->openBackpack(nullptr);
  WuPin* bag = map->backpack();
  selectCell(bag, 336);
  press(bag, "shiyong");
  EXPECT_EQ(map->state.hunger, 100);
  EXPECT_EQ(map->state.props[336].count, 0);
  EXPECT_EQ(carried().find("336,"), std::string::npos);
  EXPECT_TRUE(showsText(map->rootNode, map->text("script_5184_text_1")));
  runFrames(100);
  // Hunger is lowered first, because at 100 a second feeding could not be told from none.
  map->state.hunger = 50;
  // The cell is still selected, so the press asks for 336 again. A food drug keeps its use at
  // count 0, which is why the player gets a message.
  press(bag, "shiyong");
  EXPECT_EQ(map->state.hunger, 50) << "none left: nothing happens";
  EXPECT_TRUE(showsText(map->rootNode, map->text("script_5190_text_1")));
}

TEST_F(BagSceneTest, TheReturnHomeItemIsRefusedInTheStoryAndOtherwiseSendsThePartyHome) {
  // On map1, 1004 done without 1037 is the story section that refuses the trip home.
  engine::Store::select("map1_UserDefault.xml").setInt("map1_script_98_24_1004_complete", 1);
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->openBackpack(nullptr);
  WuPin* bag = map->backpack();
  bag->setTag(177);
  map->useProp(bag);
  EXPECT_EQ(map->state.props[177].count, 1);
  EXPECT_FALSE(map->isGoingHome);
  runFrames(4);
  EXPECT_TRUE(showsText(map->rootNode, map->text("nobackhome1")));
  runFrames(90);
  EXPECT_TRUE(map->isTouchPaused) << "the refusal's fade gives back no touch while the bag is open";

  // Written while the map is open and obeyed by the next use, so the scene must read these marks
  // at the time of use.
  engine::Store::select("map1_UserDefault.xml").setInt("map1_script_98_20_1037_complete", 1);
  map->useProp(bag);
  EXPECT_TRUE(map->isGoingHome);
  EXPECT_EQ(map->state.props[177].count, 0);
  EXPECT_EQ(carried().find("177,"), std::string::npos);
  EXPECT_EQ(engine::Store::select().getString("current_map_name"), "home");
  EXPECT_EQ(engine::Store::select().getInt("lead_direction"), 1);
  // Item 83 is carried and would normally open the panel, so only the journey home can be what
  // stops it.
  map->state.props[83].count = 2;
  bag->setTag(83);
  map->useProp(bag);
  EXPECT_EQ(map->usePropPanel(), nullptr) << "nothing is used after the party was sent home";
}

TEST_F(BagSceneTest, TheIllusionPartysBagIsEmptyAndChangesNoCount) {
  // Must be set before openMap(), which turns it into state.isHuanjing.
  engine::Store::select().setString("HUANJ_OPEN", "a");
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->state.isHuanjing);
  // A full copy, so that a change to any prop shows. Handing back the slots of an empty bag could
  // set one-piece items to 0.
  const std::vector<Prop> before = map->state.props;
  map->openBackpack(nullptr);
  WuPin* bag = map->backpack();
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(bag->isEmptyMode);
  map->closeBackpack(bag);
  EXPECT_EQ(map->state.props, before);
  EXPECT_FALSE(map->isTouchPaused);
}

TEST_F(BagSceneTest, EveryTextTheBagShowsIsInThePack) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  for (const char* key : {"shiyongwupin", "script_2117_text_1", "script_5184_text_1", "script_5190_text_1",
                          "nobackhome1", "nobackhome2"}) {
    // A text equal to its own key counts as missing from the pack.
    EXPECT_NE(map->text(key), key);
  }
}

TEST_F(BagSceneTest, TheBagDoesNotOpenWhileTheMapIsBlocked) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->isBlocked = true;
  map->openBackpack(nullptr);
  EXPECT_EQ(map->backpack(), nullptr);
  // The block has to be tested before touch is paused, or the map would stay still with no bag
  // whose closing could free it.
  EXPECT_FALSE(map->isTouchPaused);
}

// Starts from the state's empty list, so the loot is indexed by item id just as state.props is.
// The ids are not checked against its size.
std::vector<Prop> lootOf(const MapScene* map, std::vector<std::pair<int, int>> counts) {
  std::vector<Prop> loot = map->state.emptyPropList;
  for (const auto& [id, count] : counts) loot[static_cast<size_t>(id)].count = count;
  return loot;
}

TEST_F(BagSceneTest, WithNoLightLeftClosingASettlementDarkensWithTheToast_OnMap5NotForTheWarded) {
  // Emptied before the map opens, so the party carries no light.
  engine::Store::select().setString("WP_List", "");
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->state.isDarkDebuff = false;
  map->state.mapName = "map5";
  // Old buffs are removed so that the ward 4022, given next to the first member alone, is the only
  // difference between the two.
  for (auto& member : map->state.peoples) member->buffs.clear();
  map->state.addBuff(*map->state.peoples[0], 4022);
  map->openSettlement(lootOf(map, {{17, 1}}), false);
  dynamic_cast<SettlementScene*>(map->rootNode->getChildByTag(3333))->menuCloseCallback(nullptr);
  EXPECT_TRUE(map->state.isDarkDebuff);
  EXPECT_EQ(map->state.lightState, 1);
  EXPECT_TRUE(showsText(map->rootNode, map->text("script_1285_text_1")));
  // The same buff is refused for the warded member and accepted for the other, which shows that
  // the ward decides.
  EXPECT_FALSE(MapState::initFiveDrugBuff(*map->state.peoples[0], 323)) << "the ward keeps the darkness off";
  EXPECT_TRUE(MapState::initFiveDrugBuff(*map->state.peoples[1], 323));
}

TEST_F(BagSceneTest, AFullBackpackStillTakesMustTakeLootAndTheScreenCloses) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // Already over the limit before the loot comes.
  map->state.props[16].weight = map->state.getCurrentMaxWeight() + 5;
  // Together the loot weighs 20 + 2 * 20 = 60 on top of a load that is already too heavy.
  std::vector<Prop> loot = lootOf(map, {{3, 1}, {4, 2}});
  for (int id : {3, 4}) {
    loot[static_cast<size_t>(id)].kindLetter = "T";
    loot[static_cast<size_t>(id)].weight = 20;
  }
  map->openSettlement(std::move(loot), false);
  auto& touches = director->getEventDispatcher();
  // A touch that begins and ends on the same point makes a tap; the frames after it let the screen
  // go.
  touches.touchBegan(director->getRunningScene(), Vec2(600, 93));  // pick-all
  touches.touchEnded(director->getRunningScene(), Vec2(600, 93));
  runFrames(20);
  EXPECT_EQ(map->rootNode->getChildByTag(3333), nullptr);
  EXPECT_EQ(map->state.props[3].count, 1);
  EXPECT_EQ(map->state.props[4].count, 2);
}

TEST_F(BagSceneTest, TheSettlementAfterAnItemEventCountsTheGainedItemsAchievements) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(engine::Store::select("tongji.xml").getInt("CJ_12"), 0);
  // The copy has to be taken before the loot arrives, since an item counts as gained by differing
  // from it: here 88 goes from 0 to 1.
  map->state.eventProps = map->state.props;
  map->state.isEventSettlement = true;
  map->state.currentScript.foundAt = Vec2(4, 5);
  map->openSettlement(lootOf(map, {{88, 1}}), true);
  auto* screen = dynamic_cast<SettlementScene*>(map->rootNode->getChildByTag(3333));
  auto& touches = director->getEventDispatcher();
  touches.touchBegan(director->getRunningScene(), Vec2(600, 93));
  touches.touchEnded(director->getRunningScene(), Vec2(600, 93));
  runFrames(20);
  ASSERT_EQ(map->rootNode->getChildByTag(3333), nullptr) << screen;
  EXPECT_EQ(map->state.props[88].count, 1);
  EXPECT_NE(engine::Store::select("tongji.xml").getInt("CJ_12"), 0);
}

}  // namespace
