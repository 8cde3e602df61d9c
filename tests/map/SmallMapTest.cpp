/*
 * Checks the small map from its arithmetic up to its use in the scene. The rule functions are
 * called directly with numbers, the layer is then built over a made-up grid, and last the map
 * scene opens and closes it. One scale holds throughout: a map cell is 8 points wide and high. The
 * scene tests find the layer under the scene's root by tag 2222 and read the touch pause to see
 * who holds the input.
 */
#include <gtest/gtest.h>

#include "engine/io/SearchPaths.h"
#include "engine/render/ClippingNode.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "map/MapScene.h"
#include "map/panels/SmallMapLayer.h"
#include "map/panels/SmallMapRules.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using engine::Vec2;

TEST(SmallMapRules, TheMaskOpensEightByEightBlocksOfExploredCellsFromTheTopRow) {
  // Three columns, two rows: "1" at index 0 is the top row's first cell; index 5 the bottom's last.
  const std::vector<uint8_t> mask = exploredMask("100001", 3, 2);
  // Three columns by two rows give 24 by 16 pixels of four bytes each; the fourth byte is the
  // alpha read below.
  ASSERT_EQ(mask.size(), 24u * 16u * 4u);
  auto alpha = [&mask](int x, int y) { return mask[(static_cast<size_t>(y) * 24 + static_cast<size_t>(x)) * 4 + 3]; };
  struct Case {
    int x, y;
    uint8_t alpha;
  };
  // Index 5 is column 2 of row 1, so its block covers x 16 to 23 and y 8 to 15. The points sit on
  // both sides of the block edges, where an error of one would show.
  for (Case c : {Case{0, 0, 255}, Case{7, 7, 255}, Case{8, 0, 0}, Case{0, 8, 0}, Case{23, 15, 255}, Case{16, 8, 255},
                 Case{15, 15, 0}}) {
    EXPECT_EQ(alpha(c.x, c.y), c.alpha) << c.x << "," << c.y;
  }
  // A text shorter than the grid leaves the rest closed; nothing but "1" opens.
  const std::vector<uint8_t> short_ = exploredMask("12", 3, 2);
  EXPECT_EQ(short_[3], 255);
  EXPECT_EQ(short_[8 * 4 + 3], 0);
  EXPECT_EQ(exploredMask("", 120, 100).size(), 960u * 800u * 4u);
  EXPECT_TRUE(exploredMask("1", 0, 5).empty());
}

// The anchor is the share of the map's width left of x = 360. With 120 columns the map is 960
// wide: a lead in column 119 would put the right edge at 360 - 952 + 960 = 368, so the map is
// moved until that edge is at 690.
TEST(SmallMapRules, TheFirstScrollKeepsTheEdgesThirtyPointsIn) {
  struct Case {
    float lead, columns;
    const char* map;
    float leftEdge;  // 360 - anchor * width
  };
  const Case cases[] = {
      {0, 120, "map1", 30},             // the left edge stops at 30
      {119, 120, "map1", 690 - 960},    // the right edge at 690
      {60, 120, "map1", 360 - 60 * 8},  // the lead's column on the centre line
      {2, 40, "map1", 30},              // a narrow map gets the left-edge rule only
      {38, 40, "map1", 30},             // narrower than the screen: the left rule wins wherever the lead is
  };
  for (const Case& c : cases) {
    const float width = c.columns * 8;
    EXPECT_FLOAT_EQ(360 - firstAnchorX(c.lead, c.columns, c.map) * width, c.leftEdge) << c.lead << "/" << c.columns;
  }
  // The second map starts at 0.23 here, although the lead's own share of the width is 100 / 120.
  EXPECT_FLOAT_EQ(firstAnchorX(100, 120, "map2"), 0.23f);
}

// From position 480 the left edge is at 0, and a drag of 200 is cut so that it stops at 30,
// position 510. The drag loses its fraction, so 10.7 moves by 10. On the second map a step ending
// at 325 is refused whole: the position stays 335 and does not go to 330.
TEST(SmallMapRules, PansStopAtTheEdgesAndTheSecondMapKeepsItsLeftPart) {
  struct Case {
    float drag, anchor, position;
    const char* map;
    float result;
  };
  // A 960-point map anchored at a half: its left edge at position - 480.
  const Case cases[] = {
      {10, 0.5f, 360, "map1", 370},    {200, 0.5f, 480, "map1", 510},   // left edge held at 30
      {-50, 0.5f, 360, "map1", 310},   {-500, 0.5f, 360, "map1", 210},  // right edge held at 690
      {10.7f, 0.5f, 360, "map1", 370}, {-10, 0.5f, 335, "map2", 335},   // map2 stays right of 330
      {-4, 0.5f, 335, "map2", 331},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(pannedX(c.drag, c.anchor, 960, c.position, c.map), c.result) << c.drag << " " << c.position;
  }
}

class SmallMapLayerTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
  }

  // A 100 x 80 grid, all floor, with the first map's door at (45, 72) closed.
  static MapGrid grid() {
    MapGrid tiles(80, std::vector<MapTile>(100));
    tiles[72][45].collision = 1;
    return tiles;
  }

  SmallMapLayer* open(int direction, std::string explored = "1") {
    SmallMapLayer* layer = SmallMapLayer::create();
    layer->setCallBackFunc(scene, engine::callfuncNSelector(&SmallMapLayerTest::Owner::closed), "map1", grid(),
                           std::move(explored), Vec2(10, 20), direction);
    scene->addChild(layer);
    return layer;
  }

  struct Owner : engine::Node {
    void closed(engine::Node*) {}
  };
};

// The lead at (10, 20) is marked at its cell's centre: 10 * 8 + 4 = 84 and 20 * 8 + 4 = 164.
TEST_F(SmallMapLayerTest, TheLeadMarkerTurnsWithTheFacingAndOpenDoorsAreMarked) {
  struct Case {
    int direction;
    float rotation;
  };
  for (Case c : {Case{1, 90}, Case{2, 180}, Case{3, 270}, Case{4, 0}}) {
    SmallMapLayer* layer = open(c.direction);
    engine::Node* marker = layer->contentNode->getChildByName("small_map_lead");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getRotation(), c.rotation) << c.direction;
    EXPECT_EQ(marker->getPosition(), Vec2(84, 164));
    layer->removeFromParent();
  }
  SmallMapLayer* layer = open(1);
  EXPECT_EQ(layer->contentNode->getContentSize(), engine::Size(800, 640));
  // Eleven of the first map's twelve doors lie on open floor; the closed one has no mark.
  size_t marks = 0;
  // The default text opens a single cell, yet eleven marks are found: they are made whether or not
  // their cells are explored.
  for (engine::Node* child : layer->exploredClip->getChildren()) marks += child->getName() == "small_map_anmen";
  EXPECT_EQ(marks, 11u);
}

// The map3 entry gets no button on the first map, and the remaining button keeps tag 1, its index
// in the full list. The drag is measured from where the content stood at Began: a move of 31
// cancels the press, while 30 still counts, although the content is by then 61 from its start.
TEST_F(SmallMapLayerTest, TeleportButtonsKeepTheListsIndexesAndADragCancelsThePress) {
  struct Chooser : engine::Node {
    void chosen(engine::Node* button) { picked.push_back(button->getTag()); }
    std::vector<int> picked;
  };
  auto* chooser = new Chooser;
  chooser->autorelease();
  scene->addChild(chooser);
  SmallMapLayer* layer = open(1);
  layer->setOpenTransfer(chooser, engine::callfuncNSelector(&Chooser::chosen),
                         {MyEventListTransferItem::create("map3", Vec2(5, 5), "a", 1),
                          MyEventListTransferItem::create("map1", Vec2(30, 40), "b", 1)});
  std::vector<engine::Node*> buttons;
  for (engine::Node* child : layer->contentNode->getChildren()) {
    if (child->getName() == "small_map_transfer") buttons.push_back(child);
  }
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->getTag(), 1);
  EXPECT_EQ(buttons[0]->getPosition(), Vec2(240, 320));
  using Type = engine::Widget::TouchEventType;
  layer->eventListTransferCallBack(buttons[0], Type::Began);
  layer->contentNode->setPositionX(layer->contentNode->getPositionX() + 31);
  layer->eventListTransferCallBack(buttons[0], Type::Moved);
  layer->eventListTransferCallBack(buttons[0], Type::Ended);
  EXPECT_TRUE(chooser->picked.empty());
  layer->eventListTransferCallBack(buttons[0], Type::Began);
  layer->contentNode->setPositionX(layer->contentNode->getPositionX() + 30);
  layer->eventListTransferCallBack(buttons[0], Type::Moved);
  layer->eventListTransferCallBack(buttons[0], Type::Ended);
  EXPECT_EQ(chooser->picked, std::vector<int>{1});
}

class MinimapSceneTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    sendParty("1");
  }
};

TEST_F(MinimapSceneTest, TheButtonOpensTheMapHoldingTouchAndItsCloseGivesTheMapBack) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->openSmallMap(nullptr);
  auto* layer = dynamic_cast<SmallMapLayer*>(map->rootNode->getChildByTag(2222));
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(map->isTouchPaused);
  EXPECT_EQ(layer->contentNode->getContentSize(),
            engine::Size(map->state.mapWidth * 8.0f, map->state.mapHeight * 8.0f));
  runFrames(2);
  layer->menuCloseCallback(nullptr);
  runFrames(1);
  EXPECT_EQ(map->rootNode->getChildByTag(2222), nullptr);
  EXPECT_FALSE(map->isTouchPaused);
}

TEST_F(MinimapSceneTest, WhereTheMapDoesNotReachTheButtonOpensNothing) {
  struct Case {
    const char* map;
    float leadX;
    bool opens;
  };
  for (Case c : {Case{"map2", 91, false}, Case{"map2", 90, true}, Case{"map3", 276, false}, Case{"map5", 1, false}}) {
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    // The button reads the map's name from the store, so no other map has to be loaded; the name
    // is put back for the next round.
    engine::Store::select().setString("current_map_name", c.map);
    map->state.leadPoint.x = c.leadX;
    map->openSmallMap(nullptr);
    EXPECT_EQ(map->rootNode->getChildByTag(2222) != nullptr, c.opens) << c.map << " " << c.leadX;
    engine::Store::select().setString("current_map_name", "map1");
  }
}

// Nothing else ends this step when no target is chosen, so the close itself must clear the running
// event and the touch pause; otherwise the script would wait on and the map would ignore touch.
TEST_F(MinimapSceneTest, TheTeleportListClosedWithoutAChoiceEndsItsStep) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->pauseSceneTouch();  // as the running script holds it
  map->state.isEventRunning = true;
  map->openListTransfer({MyEventListTransferItem::create("map1", Vec2(20, 11), "rukou", 1)});
  auto* layer = dynamic_cast<SmallMapLayer*>(map->rootNode->getChildByTag(2222));
  ASSERT_NE(layer, nullptr);
  layer->menuCloseCallback(nullptr);
  EXPECT_FALSE(map->state.isEventRunning);
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_EQ(map->rootNode->getChildByTag(2222), nullptr);
}

}  // namespace
