/*
 * Checks the bars, buttons, party slots and stored values of the map screen. The first tests use
 * MapState alone, for the sums behind the bars; the others write to the store, open a map through
 * the fixture and look at the nodes and state it built. The store must be filled before openMap,
 * because the scene takes hunger, party, money and artefacts from it while opening. Later changes
 * to state show in the party's slots after updatePeoplesShowState.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "catalog/PeopleList.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "map/MapItems.h"
#include "map/MapScene.h"
#include "map/MapState.h"
#include "map/MapStoreState.h"
#include "model/BuffList.h"
#include "model/ChengJiuTable.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using engine::Vec2;

// An item with just the fields the bar sums need. The weight is that of a whole stack, not of a
// piece.
Prop item(int count, int stackSize, int weight = 0) {
  Prop p;
  p.count = count;
  p.stackSize = stackSize;
  p.weight = weight;
  return p;
}

TEST(MapBarState, CountersCountBegunStacksAndBarsFillTheOpenOne) {
  struct Case {
    int count, stackSize;
    int stacks, fill;
  };
  // A begun stack counts as one: 110 in hundreds is 2 stacks with the open one filled to 10. A
  // stack that is exactly full shows 100 and not 0, so 100 gives 1 and 100. Fill is cut to whole
  // hundredths: 1 of 3 shows 33, and 1 of 1000 is too little to show or to open a second stack.
  const Case cases[] = {
      {0, 100, 0, 0},     {100, 100, 1, 100}, {110, 100, 2, 10},
      {199, 100, 2, 99},  {5, 0, 5, 100},  // no stack size reads as one a stack
      {1001, 1000, 1, 0},                  // a thousandth of a stack shows on neither
      {1, 3, 1, 33},
  };
  for (const Case& c : cases) {
    const Prop p = item(c.count, c.stackSize);
    EXPECT_EQ(MapState::barStacks(p), c.stacks) << c.count << "/" << c.stackSize;
    EXPECT_EQ(MapState::openStackFill(p), c.fill) << c.count << "/" << c.stackSize;
  }
}

TEST(MapBarState, LoadCountsBarStacksAndTheLimitTheCarriersAndTheStrongBack) {
  MapState state;
  state.props = {item(110, 100, 3), item(4, 0, 2), item(0, 10, 50)};
  state.peoples.push_back(PeopleList::getPeopleByName(1));
  state.peoples.push_back(PeopleList::getPeopleByName(2));
  const int carriers = state.peoples[0]->carryWeight + state.peoples[1]->carryWeight;
  // 110 pieces in hundreds are two stacks of weight 3, and 4 pieces without a stack size are four
  // of weight 2, 14 in all. The third item has a weight of 50 but a count of 0 and adds nothing.
  EXPECT_EQ(state.carriedLoad(), 2 * 3 + 4 * 2);
  // The limit is the plain sum of what the two members carry; the artefact added next raises it by
  // a fixed 80.
  EXPECT_EQ(state.getCurrentMaxWeight(), carriers);
  state.shenQiList.push_back(ShenQiEntry{198, 3, 5});
  EXPECT_EQ(state.getCurrentMaxWeight(), carriers + 80);
  state.isHuanjing = true;
  // In the illusion the load reads 0 although the items are still in state.props.
  EXPECT_EQ(state.carriedLoad(), 0);
}

TEST(MapBarState, ThePartyNeedsFoodBelowAFullStomachOrFullBlood) {
  MapState state;
  state.peoples.push_back(PeopleList::getPeopleByName(1));
  People& member = *state.peoples[0];
  member.blood = static_cast<int>(member.maxBlood);
  struct Case {
    int hunger, bloodLost;
    bool needs;
  };
  // Either cause is enough by itself: one point below a hunger of 100, or one point of lost blood.
  // A hunger below zero counts as hungry like any other low value.
  for (Case c : {Case{100, 0, false}, Case{99, 0, true}, Case{100, 1, true}, Case{-2, 0, true}}) {
    state.hunger = c.hunger;
    member.blood = static_cast<int>(member.maxBlood) - c.bloodLost;
    EXPECT_EQ(state.needsFood(), c.needs) << c.hunger << " " << c.bloodLost;
  }
}

TEST(MapBarState, RelicsAndTreasuresCountTheirAchievements) {
  struct Case {
    int item, achievement;
  };
  // Item 88 and 101 belong to achievement 12, 81 and 401 to 11. A result of 0 means that the item
  // counts towards none, as for 402 right after 401.
  for (Case c : {Case{88, 12}, Case{101, 12}, Case{81, 11}, Case{401, 11}, Case{22, 0}, Case{402, 0}}) {
    EXPECT_EQ(MapState::itemAchievement(c.item), c.achievement) << c.item;
  }
}

class MapBarTest : public testing_support::MapFixtureTest {
 protected:
  // The base set-up comes first, then the demo assets, then a party of members 1 and 2, all before
  // a test opens its map. The slots checked below rely on there being two members.
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    sendParty("1_2");
  }
};

TEST_F(MapBarTest, TheBarsButtonsAndKeysStandWhereTheirNamesSay) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  struct Case {
    const char* name;
    Vec2 position;
  };
  // The buttons are looked up in the bottom menu and the movement keys directly under the root
  // node, so moving one to another parent fails here even if it stays at the same place on screen.
  for (Case c : {Case{"map_button", {71.5f, 66.5f}}, Case{"bwl_button", {648.5f, 66.5f}},
                 Case{"liangshi_button", {648.5f, 205}}}) {
    engine::Node* button = map->bottomMenu->getChildByName(c.name);
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(button->getPosition(), c.position) << c.name;
  }
  for (Case c : {Case{"virtual_key_top", {360, 205}}, Case{"virtual_key_bottom", {360, 66.5f}},
                 Case{"virtual_key_left", {220, 66.5f}}, Case{"virtual_key_right", {500, 66.5f}}}) {
    engine::Node* key = map->rootNode->getChildByName(c.name);
    ASSERT_NE(key, nullptr) << c.name;
    EXPECT_EQ(key->getPosition(), c.position) << c.name;
  }
  EXPECT_EQ(map->keyTop, map->rootNode->getChildByName("virtual_key_top"));
  // No artefact carried: the button exists outside the menu, without dots, and no guide starts.
  ASSERT_NE(map->sqButton, nullptr);
  EXPECT_EQ(map->sqButton->getParent(), nullptr);
  EXPECT_EQ(map->sqButton->getChildByName("sqd"), nullptr);
  EXPECT_EQ(engine::Store::select().getInt("user_guide_4"), 0);
  // Two stacks of torches, the second begun by its tenth; the weight label shows load and limit.
  EXPECT_EQ(map->propNumLabels[1]->getString(), "2");
  // Compares the bar with the same function that the state tests check by numbers, so this line
  // tests the link between bar and item and not the sum.
  EXPECT_EQ(map->propBar1->getPercentage(), MapState::openStackFill(map->state.props[kTorchItem]));
  EXPECT_EQ(map->weightLabel->getString(),
            engine::format("%d/%d", map->state.carriedLoad(), map->state.getCurrentMaxWeight()));
}

// The slot's frame is drawn over the portrait, so the portrait and the name on its lower edge must
// lie inside it or the frame's border crosses them.
TEST_F(MapBarTest, EachSlotsFrameHoldsItsPortraitAndName) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // A node's bounding box is in its parent's space. The frame and the portrait hang under
  // different parents, so both corners are taken to world space before they can be compared.
  auto worldBox = [](const engine::Node& node) {
    const engine::Rect local = node.getBoundingBox();
    const engine::Node* parent = node.getParent();
    const Vec2 low = parent->convertToWorldSpace(Vec2(local.getMinX(), local.getMinY()));
    const Vec2 high = parent->convertToWorldSpace(Vec2(local.getMaxX(), local.getMaxY()));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  };
  // Touching edges count as inside, so a portrait exactly as large as its frame passes.
  auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
  };
  for (int k = 0; k < 2; ++k) {
    engine::Node* button = map->topMenu->getChildByTag(k);
    engine::Node* slot = map->peopleNode->getChildByName(engine::format("people_node_%d", k));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(slot, nullptr);
    const engine::Rect frame = worldBox(*button);
    int checked = 0;
    for (engine::Node* child : slot->getChildren()) {
      auto* picture = dynamic_cast<engine::Sprite*>(child);
      // The portrait is told from the slot's other sprites by its texture path; the "_null"
      // picture in the same folder is left out. Any label in the slot is checked as well.
      const bool portrait = picture && picture->getTexture() &&
                            picture->getTexture()->getName().starts_with("battle/people_img/people_img_") &&
                            !picture->getTexture()->getName().ends_with("_null.png");
      if (!portrait && !dynamic_cast<engine::Label*>(child)) continue;
      ++checked;
      const engine::Rect box = worldBox(*child);
      EXPECT_TRUE(inside(box, frame)) << "slot " << k << ": (" << box.getMinY() << " to " << box.getMaxY()
                                      << ") outside the frame (" << frame.getMinY() << " to " << frame.getMaxY() << ")";
    }
    // Without this count the test would pass on a slot where neither picture nor name was found.
    EXPECT_EQ(checked, 2) << "slot " << k << " shows a portrait and a name";
  }
}

TEST_F(MapBarTest, ArtefactsJoinTheMenuWithAtMostThreeDotsAndTheirGuideStartsOnce) {
  // Four artefacts, written before the map opens because the scene reads the list then. Three dots
  // are expected, so the fourth shows none.
  engine::Store::select().setString("SQ_List", "185,3_186,2_187,1_188,1");
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // Joining the menu is what makes the difference: without artefacts the same button exists but
  // has no parent.
  EXPECT_EQ(map->sqButton->getParent(), map->bottomMenu);
  const auto& children = map->sqButton->getChildren();
  EXPECT_EQ(std::count_if(children.begin(), children.end(), [](engine::Node* n) { return n->getName() == "sqd"; }), 3);
  EXPECT_EQ(engine::Store::select().getInt("user_guide_4"), 1);
  EXPECT_TRUE(map->state.skipNextBattle);
}

TEST_F(MapBarTest, TheStoredHungerDecidesFullOrStarvingAndTheBarsLook) {
  struct Case {
    int hunger;
    bool full, starving, green;
    const char* number;
  };
  // The party is full from 30 on, but the bar turns green only from 31, so 30 is full and not
  // green. At 0 or below it is starving, and the label stops at 0 while the stored value may be
  // -2.
  const Case cases[] = {
      {30, true, false, false, "30"}, {31, true, false, true, "31"}, {29, false, false, false, "29"},
      {0, false, true, false, "0"},   {-2, false, true, false, "0"},
  };
  for (const Case& c : cases) {
    engine::Store::select().setInt("hunger", c.hunger);
    // Clears the members' saved state, so buffs from the map of one case are not loaded by the
    // next.
    engine::Store::select().setString("peoples_state", "");
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->state.isFull, c.full) << c.hunger;
    EXPECT_EQ(map->state.isStarving, c.starving) << c.hunger;
    EXPECT_EQ(map->initFiveDrugBuff(*map->state.peoples[0], kFullBuff), c.full) << c.hunger;
    EXPECT_EQ(map->hungerBar->getColor() == engine::Color3B(100, 200, 100), c.green) << c.hunger;
    EXPECT_EQ(map->hungerLabel->getString(), c.number) << c.hunger;
  }
}

TEST_F(MapBarTest, TheIllusionPartyGetsNoFullStomach) {
  engine::Store::select().setString("HUANJ_OPEN", "a");
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // The stomach itself still reads as full; it is the buff that is refused to the illusion's
  // party.
  EXPECT_TRUE(map->state.isFull);
  EXPECT_FALSE(map->initFiveDrugBuff(*map->state.peoples[0], kFullBuff));
}

TEST_F(MapBarTest, TouchComesBackOnlyWhenTheLastHoldingPanelCloses) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // Two panels hold touch at the same time, and each must give up its own hold. Closing the
  // minimap first leaves the other one's hold in force, so menus and listener stay off until the
  // second release.
  map->holdTouchFor(PausingPanel::Minimap);
  map->holdTouchFor(PausingPanel::PeopleInfo);
  // A toast that fades or a script step that ends asks for touch: the panels keep it.
  map->resumeSceneTouch();
  EXPECT_TRUE(map->isTouchPaused);
  EXPECT_FALSE(map->bottomMenu->isEnabled());
  map->releaseTouchFor(PausingPanel::Minimap);
  EXPECT_TRUE(map->isTouchPaused);
  EXPECT_FALSE(map->touchListener->isEnabled());
  map->releaseTouchFor(PausingPanel::PeopleInfo);
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_TRUE(map->bottomMenu->isEnabled());
  EXPECT_TRUE(map->topMenu->isEnabled());
  EXPECT_TRUE(map->touchListener->isEnabled());
}

TEST_F(MapBarTest, GainingARelicCountsItsAchievementOncePerCall) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // Reads the stored value modulo kChengJiuLevelUnit, so just the part below one unit is compared
  // before and after.
  auto counted = [] { return engine::Store::select("tongji.xml").getInt("CJ_12") % kChengJiuLevelUnit; };
  const int before = counted();
  // Forty pieces in one call raise the count by one, since calls are counted and not pieces. Item
  // 22 has no achievement and must leave the number alone.
  map->updatePropNumber(88, 40);
  map->updatePropNumber(22, 5);
  EXPECT_EQ(counted(), before + 1);
}

}  // namespace

namespace {

class MapPartyTest : public testing_support::MapFixtureTest {
 protected:
  // The party is not sent here: tests that need certain members write RW_List themselves before
  // they open the map. A hunger of 20 lies below the 30 from which the party is full, so no extra
  // buff joins those under test.
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    packBag();
    engine::Store::select().setInt("hunger", 20);  // no full stomach in the way
  }
};

// Stored money beyond what the game keeps reads as the nearest amount it keeps.
TEST_F(MapPartyTest, StoredMoneyOutsideItsRangeIsCut) {
  // The largest int comes down to kMaxQian, a negative amount rises to 0, and an amount within the
  // range stays as it is.
  const struct { int stored, money; } cases[] = {{2147483647, kMaxQian}, {-5, 0}, {1234, 1234}};
  for (const auto& c : cases) {
    engine::Store::select().setInt("Qian", c.stored);
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->state.qian, c.money);
  }
  // The sum is made in long long, so it can pass the maximum without overflowing before it is
  // bounded.
  EXPECT_EQ(boundedQian(static_cast<long long>(kMaxQian) + 500), kMaxQian) << "a reward saturates";
}

TEST_F(MapPartyTest, TheRedrawShowsTheFourNewestBuffsAndTheBloodShares) {
  // The catalogue's maximum for member 2 is the base for the shares below; half of it is cut to a
  // whole number, as blood is stored.
  const float maximum = PeopleList::getPeopleByName(2)->maxBlood;
  const int half = static_cast<int>(maximum / 2);
  engine::Store::select().setString("RW_List", "1_2");
  // Members are parted by underscores. Each has its blood, then a comma and its buffs as id-amount
  // pairs joined by plus signs. Member 1 gets blood 0 and five buffs, one more than a row shows;
  // member 2 gets half its blood and none.
  engine::Store::select().setString("peoples_state", engine::format("0,110-3+131-3+132-3+133-3+134-3_%d", half));
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->updatePeoplesShowState(true);
  engine::Node* icons = map->peopleNode->getChildByName("people_buff_node_0");
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->getChildrenCount(), 4u);
  EXPECT_EQ(icons->getPosition(), Vec2(0, 1010));
  ASSERT_NE(map->peopleNode->getChildByName("people_buff_node_1"), nullptr);
  EXPECT_EQ(map->peopleNode->getChildByName("people_buff_node_1")->getPosition(), Vec2(118.7f, 1010));
  // Blood 0 is raised to 1 and saved so; the share is of the catalogue's maximum.
  EXPECT_EQ(map->state.peoples[0]->blood, 1);
  // Finding the text at position 0 is a test of the beginning only: the blood of 1 was saved, and
  // the buffs still follow in their old order.
  EXPECT_EQ(engine::Store::select().getString("peoples_state").rfind("1,110-3+", 0), 0u);
  EXPECT_FLOAT_EQ(map->peopleBloodBars[1]->getPercentage(), static_cast<float>(half) / maximum * 100);
  // The party has two members, so the third bar has nobody to show and stands at 0.
  EXPECT_EQ(map->peopleBloodBars[2]->getPercentage(), 0);
  // The trailing bar flashes and then takes the same share.
  engine::ProgressTimer* trailing = map->peopleBloodBgBars[1];
  runFrames(12);
  // The trailing bar takes the share cut to a whole percent, while the front bar keeps its
  // fraction. The frames run before this let its flash finish first.
  EXPECT_EQ(trailing->getPercentage(), static_cast<int>(static_cast<float>(half) / maximum * 100));
}

// The rows are kept from step to step while the buffs stand; a change of any member's buffs, or
// slots made anew, must show in the rows again.
TEST_F(MapPartyTest, TheBuffRowsFollowEachChangeOfTheBuffs) {
  engine::Store::select().setString("RW_List", "1_2");
  engine::Store::select().setString("peoples_state", "50,110-3+112-3+320-3+321-3_50");  // four pictures
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  using Pictures = std::vector<const engine::Texture*>;
  // Returns the textures a slot's row shows, in order. A missing row gives one null entry, so it
  // cannot be mistaken for a row that is there but empty.
  auto shown = [&](size_t slot) {
    engine::Node* row = map->peopleNode->getChildByName(engine::format("people_buff_node_%zu", slot));
    if (!row) return Pictures{nullptr};  // no row at all
    Pictures pictures;
    for (engine::Node* icon : row->getChildren()) pictures.push_back(static_cast<engine::Sprite*>(icon)->getTexture());
    return pictures;
  };
  // Builds the expected row from the state itself: the last buff first, going back through at most
  // four. With five buffs, the oldest drops out.
  auto newestFirst = [&](size_t slot) {
    Pictures pictures;
    const std::vector<Buff>& buffs = map->state.peoples[slot]->buffs;
    for (size_t c = 0; c < 4 && c < buffs.size(); ++c)
      pictures.push_back(engine::TextureCache::getInstance()->addImage(buffs[buffs.size() - 1 - c].iconPath));
    return pictures;
  };
  // A first draw to build the rows, so the changes below meet rows that already exist and not new
  // ones.
  map->updatePeoplesShowState(false);
  ASSERT_EQ(shown(0).size(), 4u);
  ASSERT_EQ(shown(1).size(), 0u);
  // The changes build on one another. The second keeps the number of pictures at four while their
  // content moves, which a comparison of counts would miss; the fourth alters no buff but makes
  // the slots anew, so the rows have to be filled again.
  const std::function<void()> changes[] = {
      [&] { map->state.peoples[1]->buffs.push_back(BuffList::getBuffById(808)); },
      [&] { map->state.peoples[0]->buffs.push_back(BuffList::getBuffById(4000)); },  // still four shown
      [&] { map->state.peoples[0]->buffs.erase(map->state.peoples[0]->buffs.begin() + 2); },
      [&] { map->refreshPartySlots(); },
      [&] { map->state.peoples[0]->buffs.clear(); },
  };
  for (size_t k = 0; k < std::size(changes); ++k) {
    changes[k]();
    map->updatePeoplesShowState(false);
    // Both slots are compared after every change, so a change for one member must also leave the
    // other's row right.
    EXPECT_EQ(shown(0), newestFirst(0)) << "change " << k;
    EXPECT_EQ(shown(1), newestFirst(1)) << "change " << k;
  }
}

TEST_F(MapPartyTest, TheSetAsidePartyIsSavedAndRebuiltFromItsOwnKeys) {
  engine::Store::select().setString("RW_List", "1_2");
  // Member 1 has 40 blood and no buffs; member 2 has 50 and buff 803 with an amount of 4.
  engine::Store::select().setString("peoples_state", "40_50,803-4");
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->savePeopleStateInHuanjing();
  EXPECT_EQ(engine::Store::select().getString("peoples_state_huanjing"), "40_50,803-4");
  // The set-aside party has its own keys for both parts: the list of members here and their state
  // saved just above. The list must be written before the rebuild reads it.
  engine::Store::select().setString("HUANJ_List", "1_2");
  // Emptied first, so the two members found afterwards can only have been rebuilt from the stored
  // keys.
  map->state.peoples.clear();
  map->getPeopleStateInHuanjing();
  ASSERT_EQ(map->state.peoples.size(), 2u);
  EXPECT_EQ(map->state.peoples[1]->blood, 50);
  ASSERT_EQ(map->state.peoples[1]->buffs.size(), 1u);
  EXPECT_EQ(map->state.peoples[1]->buffs[0].amountCount, 4);
}

}  // namespace
