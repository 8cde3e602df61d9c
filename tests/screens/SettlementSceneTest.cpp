/*
 * Drives a SettlementScene through simulated touches and direct calls, then reads its grids,
 * labels, rules and stored keys to pin down how stacks move between a backpack and a loot list
 * under a weight limit. A test adjusts the shared items, turns them into two lists, and hands
 * those to open(), which puts the screen into the scene with a recording owner. Cells are then
 * found by tag: 1000 plus the item id in the backpack grid, 2000 plus the id in the loot grid.
 * What was moved shows in the labels, in the counts held by the rules and, after a close, in the
 * store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/SettlementScene.h"
#include "tests/support/ScreenFixtureTest.h"

namespace {

using engine::Node;
using engine::Vec2;

// Records the close call instead of taking the screen down, so a test can count the calls, compare
// the pointer and still read the screen afterwards.
class Owner : public SettlementOwner {
 public:
  void closeSettlement(Node* screen) override {
    ++calls;
    closed = screen;
  }
  int calls = 0;
  Node* closed = nullptr;
};

// The count is not set here; counted() or the test itself fills it in.
Prop item(int id, const char* kind, int units, int weight) {
  Prop p;
  p.id = id;
  p.kindLetter = kind;
  p.stackSize = units;
  p.weight = weight;
  p.name = "item " + std::to_string(id);
  p.iconFile = "C003.png";
  return p;
}

// Twelve items of kind J, one per stack, weight 1; tests change the ones they need.
class SettlementSceneTest : public testing_support::ScreenFixtureTest {
 protected:
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    // An item's id equals its index. counted() and the tests that read rules.lootProps by id rely
    // on this, so further items must be appended in id order.
    for (int id = 0; id < 12; ++id) items.push_back(item(id, "J", 1, 1));
  }

  // Works on a copy, so one set of items can give a backpack and a loot list with different
  // counts. Changes to items must come before the call to show up in the result. Each id serves as
  // an index and must be below items.size().
  std::vector<Prop> counted(std::vector<std::pair<int, int>> counts) const {
    std::vector<Prop> list = items;
    for (const auto& [id, count] : counts) list[static_cast<size_t>(id)].count = count;
    return list;
  }

  // The owner and the lists are set before the screen joins the scene, and one frame runs before
  // the test looks at it. The key is the one under which the tests later look for the leftover
  // loot.
  SettlementScene* open(std::vector<Prop> backpack, std::vector<Prop> loot, int limit, const std::string& key) {
    SettlementScene* screen = SettlementScene::create();
    screen->setCallBackFunc(&owner);
    screen->setProps(std::move(backpack), std::move(loot), limit, "map2_UserDefault.xml", key);
    scene->addChild(screen, 1000000, 3333);
    runFrames(1);
    return screen;
  }

  // The tag alone picks the grid, since loot tags start at 2000. EXPECT is used because ASSERT
  // returns without a value and so does not compile in a function that returns one; a missing cell
  // is reported and the origin returned.
  Vec2 cellCentre(SettlementScene* screen, int tag) {
    Node* grid = tag >= 2000 ? screen->lootGrid : screen->backpackGrid;
    Node* cell = grid->getChildByTag(tag);
    EXPECT_NE(cell, nullptr) << tag;
    return cell ? cell->convertToWorldSpaceAR(Vec2()) : Vec2();
  }
  // The frames between touch and release decide the gesture: the tests use 1 for a tap and 8 for a
  // long press. One more frame runs after the release, before the test reads the outcome.
  void press(Vec2 at, int frames) {
    director->getEventDispatcher().touchBegan(scene, at);
    runFrames(frames);
    director->getEventDispatcher().touchEnded(scene, at);
    runFrames(1);
  }
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
  void tapItem(Node* root, const char* name) {
    Node* item = root->findDescendantByName(name);
    ASSERT_NE(item, nullptr) << name;
    press(item->convertToWorldSpaceAR(Vec2()), 1);
  }
  // Keeps the cells and drops the labels that share the grid, whose tags lie far above the range
  // (20001 and 200001 for loot item 1). The tags come in child order, which need not be the order
  // on screen.
  std::vector<int> shownTags(Node* grid) const {
    std::vector<int> tags;
    for (Node* child : grid->getChildren()) {
      if (child->getTag() >= 1000 && child->getTag() < 3000) tags.push_back(child->getTag());
    }
    return tags;
  }
  std::string stored(const std::string& key) { return engine::Store::select("map2_UserDefault.xml").getString(key); }

  std::vector<Prop> items;
  Owner owner;
};

TEST_F(SettlementSceneTest, CellsStandInIdOrderSixARowAndHiddenItemsGetNone) {
  // Kind N is the hidden kind. If item 4 counted after all, the load would read 1 + 5 + 3 = 9
  // instead of 4.
  items[4].kindLetter = "N";
  SettlementScene* screen = open(counted({{2, 1}, {4, 5}, {7, 3}}),
                                 counted({{1, 2}, {3, 1}, {5, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 1}}), 20, "");
  EXPECT_EQ(shownTags(screen->backpackGrid), (std::vector<int>{1002, 1007}));
  EXPECT_EQ(screen->backpackGrid->getChildByTag(1007)->getPosition(), Vec2(195, 747));
  // Item 10 has index 6 among the seven loot ids. Six cells fill a row, so it starts the second
  // one: x is back at 86, and y is one row height of 107 lower, at 964.
  EXPECT_EQ(screen->lootGrid->getChildByTag(2010)->getPosition(), Vec2(86, 1071 - 107)) << "the seventh cell";
  // The label with the stack count has the tag 20000 plus the item id and sits up and to the left
  // of its cell's centre.
  auto* stacks = dynamic_cast<engine::Label*>(screen->lootGrid->getChildByTag(20001));
  ASSERT_NE(stacks, nullptr);
  EXPECT_EQ(stacks->getString(), "2");
  EXPECT_EQ(stacks->getPosition(), Vec2(86 - 39, 1071 + 38));
  EXPECT_EQ(screen->loadLabel->getString(), "4") << "item 4 is hidden and weighs nothing here";
}

TEST_F(SettlementSceneTest, TapsMoveAStackAndTheGridsCloseAndOpenGaps) {
  SettlementScene* screen = open(counted({{2, 1}, {7, 1}}), counted({{1, 1}, {3, 1}}), 20, "");
  press(cellCentre(screen, 1002), 1);
  std::vector<int> loot = shownTags(screen->lootGrid);
  // Sorted because only the set of cells matters here; the positions checked below tell where each
  // one stands.
  std::sort(loot.begin(), loot.end());
  EXPECT_EQ(loot, (std::vector<int>{2001, 2002, 2003}));
  EXPECT_EQ(screen->lootGrid->getChildByTag(2002)->getPosition(), Vec2(195, 1071)) << "inserted at its id's place";
  EXPECT_EQ(screen->lootGrid->getChildByTag(2003)->getPosition(), Vec2(304, 1071)) << "and the next one shifted";
  EXPECT_EQ(screen->backpackGrid->getChildByTag(1007)->getPosition(), Vec2(86, 747)) << "the gap closed";
  EXPECT_EQ(screen->loadLabel->getString(), "1");
}

TEST_F(SettlementSceneTest, OverTheLimitATapIsRefusedAndTheLoadShowsRed) {
  // Item 0 already weighs 8, so taking item 1 with its weight of 2 lands exactly on the limit of
  // 10. That is still accepted but shown in red; item 2 would make it 11 and is refused.
  items[1].weight = 2;
  SettlementScene* screen = open(counted({{0, 8}}), counted({{1, 1}, {2, 1}}), 10, "");
  press(cellCentre(screen, 2001), 1);
  EXPECT_EQ(screen->loadLabel->getString(), "10");
  EXPECT_EQ(screen->loadLabel->getTextColor(), engine::Color4B(252, 70, 70, 255));
  press(cellCentre(screen, 2002), 1);
  EXPECT_EQ(screen->rules.lootProps[2].count, 1);
  auto* toast = screen->getChildByName<engine::Label>("roll_toast");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getString(), "Too heavy: the party cannot carry more.");
  runFrames(40);
  EXPECT_EQ(screen->getChildByName("roll_toast"), nullptr) << "the toast goes after its second";
}

TEST_F(SettlementSceneTest, TheLoadStaysBetweenItsCaptionAndItsLimitAtAnyCount) {
  // One unit of item 0 makes the load equal to its weight, so a case chooses how many digits are
  // shown. One and three digits keep their full size, while four and six must be scaled down to
  // fit between the caption and the limit.
  struct Case {
    int weight;
    bool drawnSmaller;
  };
  for (const Case& c : {Case{4, false}, Case{150, false}, Case{2000, true}, Case{200007, true}}) {
    items[0].weight = c.weight;
    SettlementScene* screen = open(counted({{0, 1}}), counted({{1, 1}}), 325, "");
    const engine::Rect load = screen->loadLabel->getBoundingBox();
    const engine::Rect caption = screen->loadCaption->getBoundingBox();
    const engine::Rect limit = screen->limitLabel->getBoundingBox();
    EXPECT_EQ(screen->loadLabel->getString(), std::to_string(c.weight));
    EXPECT_LE(load.getMaxX(), limit.getMinX()) << c.weight << " runs into the limit";
    EXPECT_GT(load.getMinX(), caption.getMaxX()) << c.weight << " runs into the caption";
    EXPECT_EQ(screen->loadLabel->getScale() < 1, c.drawnSmaller) << c.weight;
    // Takes the screen out again, so that the next case has only its own in the scene.
    scene->removeChild(screen);
  }
}

TEST_F(SettlementSceneTest, ALongNameWrapsWithinItsCellsColumn) {
  items[1].name = "Heart of the mountain";
  SettlementScene* screen = open(counted({}), counted({{1, 1}, {2, 1}}), 10, "");
  // Name labels have the tag 200000 plus the item id. Item 2 keeps its short name and serves as
  // the height to compare with.
  auto* name = dynamic_cast<engine::Label*>(screen->lootGrid->getChildByTag(200001));
  auto* shortName = dynamic_cast<engine::Label*>(screen->lootGrid->getChildByTag(200002));
  ASSERT_NE(name, nullptr);
  ASSERT_NE(shortName, nullptr);
  EXPECT_LT(name->getContentSize().width, 109) << "a cell's column is 109 wide";
  EXPECT_GT(name->getContentSize().height, shortName->getContentSize().height) << "the long name takes two lines";
}

TEST_F(SettlementSceneTest, CloseIsRefusedWhileMustTakeLootIsLeftAndWritesNothing) {
  // Kind T marks loot that may not be left behind.
  items[3].kindLetter = "T";
  SettlementScene* screen = open(counted({}), counted({{3, 1}}), 20, "map2_4_5_decoration_props");
  screen->menuCloseCallback(nullptr);
  EXPECT_EQ(owner.calls, 0);
  // Looks for the key rather than its value: a refused close must stop before the backpack is
  // written at all.
  EXPECT_FALSE(engine::Store::select("map2_UserDefault.xml").hasKey("WP_List_event_wait"));
  ASSERT_NE(screen->getChildByName("roll_toast"), nullptr);
}

TEST_F(SettlementSceneTest, CloseWritesTheBackpackAndLeftoversIntoTheOwnersStore) {
  // Names another map than the store the screen is opened with. A close that followed this entry
  // would write into map1_UserDefault.xml, which the last check would catch.
  engine::Store::select().setString("current_map_name", "map1");
  SettlementScene* screen = open(counted({{2, 4}}), counted({{5, 1}, {9, 2}}), 20, "map2_4_5_decoration_props");
  press(cellCentre(screen, 2005), 1);
  screen->menuCloseCallback(nullptr);
  EXPECT_EQ(owner.calls, 1);
  EXPECT_EQ(owner.closed, screen);
  // The backpack is written as id,count pairs joined by underscores: item 2 with its 4 units, then
  // item 5, which the tap brought over. The leftover item 9 is written with a comma after its
  // count as well.
  EXPECT_EQ(stored("WP_List_event_wait"), "2,4_5,1");
  EXPECT_EQ(stored("map2_4_5_decoration_props"), "9,2,");
  EXPECT_FALSE(engine::Store::select("map1_UserDefault.xml").hasKey("WP_List_event_wait"))
      << "the owner's store, not the one current_map_name names";
}

TEST_F(SettlementSceneTest, PickAllThatEmptiesTheLootClosesAfterAMoment) {
  items[3].kindLetter = "R";
  items[3].weight = 3;
  // One unit of item 3 weighs 3 and two of item 6 weigh 2, together exactly the limit of 5, so
  // everything can be taken and the loot is left empty.
  SettlementScene* screen = open(counted({}), counted({{3, 1}, {6, 2}}), 5, "map2_1_1_decoration_props");
  tapItem(screen->rootNode, "pick_all");
  EXPECT_TRUE(shownTags(screen->lootGrid).empty());
  // The loot is already empty but the owner has not been called yet: the close comes some frames
  // later, within the 20 that run next.
  EXPECT_EQ(owner.calls, 0);
  runFrames(20);
  EXPECT_EQ(owner.calls, 1);
  EXPECT_EQ(stored("map2_1_1_decoration_props"), "");
  EXPECT_EQ(stored("WP_List_event_wait"), "3,1_6,2");
}

TEST_F(SettlementSceneTest, ALongPressOpensTheDialogWithoutTappingAndSubmitMovesTheChosenStacks) {
  items[1].stackSize = 10;
  SettlementScene* screen = open(counted({}), counted({{1, 45}}), 99, "");
  press(cellCentre(screen, 2001), 8);
  EXPECT_EQ(screen->rules.lootProps[1].count, 45) << "lifting the finger after the long press moves nothing";
  ASSERT_NE(screen->dialogNode, nullptr);
  ASSERT_NE(screen->dialogNode->getChildByName("tanchuang"), nullptr);
  // 45 units at 10 to a stack make four full stacks and one of 5 units, and the partial one counts
  // as a stack of its own.
  EXPECT_EQ(screen->dialogMax, 5);
  // The dialog starts at one stack, and the percentages spread the four steps up to five stacks
  // evenly: 2 stacks are 25 percent, 5 are 100.
  const int percents[] = {25, 50, 75, 100};
  for (int percent : percents) {
    screen->menuJiaJian(screen->dialogNode->findDescendantByName("add"));
    EXPECT_EQ(screen->quantitySlider->getPercent(), percent);
  }
  screen->menuJiaJian(screen->dialogNode->findDescendantByName("add"));
  EXPECT_EQ(screen->dialogQuantity, 5) << "not past the maximum";
  screen->menuJiaJian(screen->dialogNode->findDescendantByName("sub"));
  EXPECT_EQ(screen->quantitySlider->getPercent(), 75);
  EXPECT_EQ(screen->quantityLabel->getString(), "4");
  screen->menuJiaJian(screen->dialogNode->findDescendantByName("submit"));
  // The dialog's node outlives the dialog; only its child goes, so the child is what tells whether
  // a dialog is open.
  EXPECT_EQ(screen->dialogNode->getChildByName("tanchuang"), nullptr);
  EXPECT_EQ(screen->rules.lootProps[1].count, 5) << "4 stacks of 10";
  EXPECT_EQ(screen->rules.backpackProps[1].count, 40);
}

TEST_F(SettlementSceneTest, ACellScrolledOutOfItsWindowTakesNoTaps) {
  std::vector<std::pair<int, int>> many;
  for (int id = 0; id < 12; ++id) many.push_back({id, 1});
  SettlementScene* screen = open(counted({}), counted(many), 99, "");
  screen->lootGrid->setPositionY(-300);  // the first row stands below the line between the windows
  // Calls the touch handler directly, so the refusal comes from the handler itself and not from
  // the dispatcher's choice of a target.
  screen->touchButton(screen->lootGrid->getChildByTag(2000), engine::Widget::TouchEventType::Began);
  screen->touchButton(screen->lootGrid->getChildByTag(2000), engine::Widget::TouchEventType::Ended);
  EXPECT_EQ(screen->rules.lootProps[0].count, 1);
}

// Four rows of loot: the fourth stands below its window, hidden, over the backpack's first row.
TEST_F(SettlementSceneTest, ATapOnABackpackCellUnderHiddenLootReachesTheBackpack) {
  for (int id = 12; id < 24; ++id) items.push_back(item(id, "J", 1, 1));
  std::vector<std::pair<int, int>> loot;
  // The loot ids run from 1 to 23, so item 19 has index 18 and starts the fourth row, at 1071 - 3
  // * 107 = 750. The backpack's first cell stands at 747, only 3 points away while neither grid is
  // scrolled.
  for (int id = 1; id < 24; ++id) loot.push_back({id, 1});
  SettlementScene* screen = open(counted({{0, 1}}), counted(loot), 99, "");
  const Vec2 backpackCell = cellCentre(screen, 1000);
  ASSERT_LT(backpackCell.distance(cellCentre(screen, 2019)), 10) << "the hidden loot cell lies over it";
  press(backpackCell, 1);
  EXPECT_EQ(screen->rules.backpackProps[0].count, 0) << "the backpack's stack went back";
  EXPECT_EQ(screen->rules.lootProps[0].count, 1);
  EXPECT_EQ(screen->rules.lootProps[19].count, 1) << "the hidden loot stayed";
  EXPECT_EQ(screen->rules.backpackProps[19].count, 0);

  // Scrolled up into its window, the same loot cell takes taps again.
  const Vec2 start(360, 1000);
  // The drag starts in the upper window and so scrolls the loot. Item 0 is back in it by now,
  // which makes item 19 the second cell of its row, so its centre is asked for anew before the
  // tap.
  director->getEventDispatcher().touchBegan(scene, start);
  director->getEventDispatcher().touchMoved(scene, start + Vec2(0, 50));
  director->getEventDispatcher().touchMoved(scene, start + Vec2(0, 107));
  director->getEventDispatcher().touchEnded(scene, start + Vec2(0, 107));
  runFrames(1);
  // Above 800 the cell stands inside the loot's window, which the tap below needs.
  ASSERT_GT(cellCentre(screen, 2019).y, 800);
  press(cellCentre(screen, 2019), 1);
  EXPECT_EQ(screen->rules.backpackProps[19].count, 1);
}

}  // namespace

// A full backpack makes the cells of the rows on screen only; a row scrolled on screen gets its
// cells, and a tap on one of them moves its stack as on any other.
TEST_F(SettlementSceneTest, RowsBeyondTheScreenGetTheirCellsWhenScrolledOnScreen) {
  // The fixture's twelve items are too few to reach past the screen, so the lists are built here,
  // again with the id as the index.
  std::vector<Prop> backpack;
  for (int id = 0; id < 120; ++id) {
    backpack.push_back(item(id, "J", 1, 1));
    backpack.back().count = 1;
  }
  std::vector<Prop> loot = backpack;
  // Both lists hold the same 120 ids; the counts leave only items 0 to 5 as loot.
  for (Prop& p : loot) p.count = p.id < 6 ? 1 : 0;
  SettlementScene* screen = open(backpack, loot, 999, "");
  // Row 7 reaches the screen's foot; row 12 stands 1284 below the first, off screen until the
  // grid scrolls up.
  const int row12 = 1000 + 6 * 12;
  EXPECT_NE(screen->backpackGrid->getChildByTag(1000 + 6 * 7), nullptr);
  EXPECT_EQ(screen->backpackGrid->getChildByTag(row12), nullptr);

  const Vec2 start(360, 300);
  director->getEventDispatcher().touchBegan(scene, start);
  for (float up = 100; up <= 1100; up += 100) director->getEventDispatcher().touchMoved(scene, start + Vec2(0, up));
  director->getEventDispatcher().touchEnded(scene, start + Vec2(0, 1100));
  runFrames(1);
  // With the grid raised by 1050, row 12 stands at 747 - 1284 + 1050 = 513 and can be touched. Its
  // position inside the grid, checked below, does not change with scrolling.
  ASSERT_EQ(screen->backpackGrid->getPositionY(), 1050);
  ASSERT_NE(screen->backpackGrid->getChildByTag(row12), nullptr);
  EXPECT_EQ(screen->backpackGrid->getChildByTag(row12)->getPosition(), Vec2(86, 747 - 107 * 12));

  press(cellCentre(screen, row12), 1);
  EXPECT_EQ(screen->rules.backpackProps[6 * 12].count, 0);
  EXPECT_EQ(screen->backpackGrid->getChildByTag(row12), nullptr) << "the stack put back leaves the backpack";
}
