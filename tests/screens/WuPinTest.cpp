/*
 * Runs the item screen inside a test scene and works it as a player would. A test fills the item
 * counts through open, which starts the warehouse (-1), the bag (-2) or the illusion's bag (-5),
 * then presses buttons by name or hands a grid cell to CangKutouchButton. Results are read back
 * from the widgets found by name, from the screen's own fields and from the calls a recording
 * owner kept. Grid cells carry the tag 1000 plus the item id, which ties the numbers in the tests
 * to the item table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/ItemCells.h"
#include "catalog/WuPinTable.h"
#include "common/MyClass.h"
#include "common/TextSplit.h"
#include "engine/base/Random.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/store/Store.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/WuPin.h"
#include "tests/support/ScreenFixtureTest.h"

namespace {

using engine::Node;
using engine::Widget;

// Takes both roles the screen calls back to and only records. A close is kept as the name of the
// button that caused it, a use as the screen's tag, which is expected to hold the used item's id
// at that moment.
class Owner : public ItemScreenOwner, public ItemUser {
 public:
  void closeItemScreen(Node* screen) override { closed.push_back(dynamic_cast<WuPin*>(screen)->closeButtonName); }
  void useItem(Node* screen) override { used.push_back(screen->getTag()); }
  std::vector<std::string> closed;
  std::vector<int> used;
};

// The demo item table's records.
class WuPinTest : public testing_support::ScreenFixtureTest {
 protected:
  // The table is read again for each test, so a test may change its records freely; the change has
  // to come before open, which puts them into the screen.
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    table = readWuPinTable(ItemCells::load("qzr/wp_new.xml", 447));
  }

  // Creates the screen, fills the given counts and opens it in `mode`, as the owners do.
  WuPin* open(float mode, std::vector<std::pair<int, float>> counts) {
    // Records and counts go in before OpenCangKu, because the grid it opens with is chosen from
    // them.
    WuPin* screen = WuPin::create();
    scene->addChild(screen, 99999);
    screen->setCallBackFunc2(&owner);
    for (size_t id = 0; id < table.size(); ++id) screen->wupinList[id] = table[id];
    for (const auto& [id, count] : counts) screen->wupinList[static_cast<size_t>(id)].count = count;
    screen->rowCount = static_cast<int>(table.size());
    screen->OpenCangKu(mode);
    screen->setCallBackFunc(&owner);
    runFrames(1);
    return screen;
  }
  // The widget pointer is null, so the handler has only the name to go by.
  void click(WuPin* screen, const std::string& name) { screen->rootNode->onClick(nullptr, name); }
  void touch(WuPin* screen, const std::string& name, Widget::TouchEventType type) {
    screen->rootNode->onTouch(nullptr, type, name);
  }
  Node* grid(WuPin* screen) { return engine::seekNodeByName(screen->rootNode, "Panel_cangku"); }
  // Ids come in the order the grid holds its children, and children with tags outside 1000 to 1499
  // are left out.
  std::vector<int> cellIds(WuPin* screen) {
    std::vector<int> ids;
    for (Node* child : grid(screen)->getChildren()) {
      if (child->getTag() >= 1000 && child->getTag() < 1500) ids.push_back(child->getTag() - 1000);
    }
    return ids;
  }
  // A missing node, or one that is not a text, gives a marker string, so a comparison fails with a
  // readable message instead of reading through null.
  std::string text(WuPin* screen, const char* name) {
    auto* t = dynamic_cast<engine::Text*>(engine::seekNodeByName(screen->rootNode, name));
    return t ? t->getString() : "<none>";
  }
  // A missing node counts as hidden, so a false result does not show that the name exists.
  bool visible(WuPin* screen, const char* name) {
    Node* n = engine::seekNodeByName(screen->rootNode, name);
    return n && n->isVisible();
  }

  std::vector<WuPinDATA> table;
  Owner owner;
};

TEST_F(WuPinTest, TheBagShowsCarriedItemsByTabAndSelectsTheFirst) {
  // 16 J torch, 3 T, 185 S, 70 J (never in the bag), 1 made N (never shown).
  table[1].type = "N";
  WuPin* bag = open(-2, {{16, 2}, {3, 1}, {185, 1}, {70, 4}, {1, 5}});
  EXPECT_TRUE(bag->isBackpack);
  EXPECT_EQ(text(bag, "Text_1"), "Backpack");
  EXPECT_FALSE(visible(bag, "cangkuico_1"));
  EXPECT_EQ(cellIds(bag), (std::vector<int>{3, 16, 185}));
  // The hidden item 1 takes no place in the grid: 3 fills the first cell and 16 the second.
  EXPECT_EQ(grid(bag)->getChildByTag(1016)->getPosition(), engine::Vec2(128, 2));
  EXPECT_EQ(bag->selectedId, 3);
  EXPECT_TRUE(visible(bag, "xiangqing1"));
  EXPECT_EQ(text(bag, "Text_t1"), table[3].name);
  EXPECT_EQ(bag->shownCounts[16], 2);
  // Four pieces are held, but shownCounts follows what the grid shows and not the stock.
  EXPECT_EQ(bag->shownCounts[70], 0);

  click(bag, "an3");  // tools: J and Z
  EXPECT_EQ(cellIds(bag), (std::vector<int>{16}));
  // Opacity marks the chosen tab: 255 for the open one, 100 for the one just left.
  EXPECT_EQ(engine::seekNodeByName(bag->rootNode, "an3")->getOpacity(), 255);
  EXPECT_EQ(engine::seekNodeByName(bag->rootNode, "an0")->getOpacity(), 100);
  click(bag, "an1");  // nothing of type G: no item's details stay, the tab says it is empty
  EXPECT_TRUE(cellIds(bag).empty());
  for (const char* details : {"xiangqing1", "xiangqing2", "cangku_shiyong", "cangku_chakan"})
    EXPECT_FALSE(visible(bag, details)) << details;
  EXPECT_NE(bag->rootNode->getChildByName("empty_text"), nullptr);
  click(bag, "an3");
  EXPECT_TRUE(visible(bag, "xiangqing1"));
  EXPECT_EQ(bag->rootNode->getChildByName("empty_text"), nullptr);
  click(bag, "an_X");
  EXPECT_EQ(owner.closed, (std::vector<std::string>{"an_X"}));
}

// Rations, their two ingredients and the food the tombs give are supplies: the bag and the
// warehouse show them under that tab.
TEST_F(WuPinTest, ThePacksFoodShowsUnderSupplies) {
  const std::vector<int> food = {5, 6, 22, 29};
  for (float mode : {-1.0f, -2.0f}) {
    // The torch, item 16, is there to be filtered out: the exact comparison below fails if a tool
    // comes through under supplies.
    WuPin* screen = open(mode, {{5, 3}, {6, 3}, {22, 10}, {29, 2}, {16, 2}});
    click(screen, "an2");
    EXPECT_EQ(cellIds(screen), food) << "mode " << mode;
    click(screen, "an0");
    for (int id : food) {
      const std::vector<int> shown = cellIds(screen);
      EXPECT_NE(std::find(shown.begin(), shown.end(), id), shown.end()) << id << " in mode " << mode;
    }
    // Taken out so that the second mode's screen does not open beside the first one.
    screen->removeFromParent();
  }
}

// The title's icon stays put whatever is chosen or packed: an item's picture there reads as the
// chosen item's, so the warehouse and the bag each have a picture of their own.
TEST_F(WuPinTest, TheTitleIconsAreTheScreensOwnAndNoItemsPicture) {
  WuPin* bag = open(-2, {{16, 2}, {3, 1}});
  // Both icons are checked in the bag although cangkuico_1 is hidden there, since the lookup finds
  // hidden nodes too.
  for (const char* icon : {"cangkuico_1", "cangkuico_2"}) {
    auto* sprite = dynamic_cast<engine::Sprite*>(engine::seekNodeByName(bag->rootNode, icon));
    ASSERT_NE(sprite, nullptr) << icon;
    ASSERT_NE(sprite->getTexture(), nullptr) << icon;
    EXPECT_FALSE(sprite->getTexture()->getName().starts_with("prop/"))
        << icon << ": " << sprite->getTexture()->getName();
  }
}

TEST_F(WuPinTest, TheIllusionBagIsEmptyWithTheWarehouseTitles) {
  // Two torches are handed in, so the empty grid comes from the mode and not from an empty stock.
  WuPin* bag = open(-5, {{16, 2}});
  EXPECT_TRUE(cellIds(bag).empty());
  EXPECT_FALSE(bag->isBackpack);
  EXPECT_EQ(text(bag, "Text_1"), "Warehouse");
  EXPECT_FALSE(visible(bag, "xiangqing1"));
  ASSERT_NE(bag->rootNode->getChildByName("empty_text"), nullptr);
}

TEST_F(WuPinTest, ArtefactDetailsShowTheBonusAndTheBagHoldsFixedArtefactsAtTheTop) {
  WuPin* home = open(-1, {{186, 1}, {198, 1}});
  // Levels set after opening still count, because the details are built when a cell is tapped.
  home->wupinList[186].level = 9;
  home->wupinList[198].level = 10;
  home->CangKutouchButton(grid(home)->getChildByTag(1186), Widget::TouchEventType::Ended);
  EXPECT_TRUE(visible(home, "xiangqing2"));
  EXPECT_TRUE(visible(home, "Button_3")) << "levelling is offered at home";
  // Below the top level the text gives the present value and the next one in brackets; item 198 at
  // level 10 has no next value, so its brackets are gone.
  EXPECT_EQ(text(home, "Text_t13"), "Blows hurt 18.0% (next level 20.0%) less.");
  home->CangKutouchButton(grid(home)->getChildByTag(1198), Widget::TouchEventType::Ended);
  EXPECT_EQ(text(home, "Text_t13"), "Brutes strike 36.0% softer in battle; the party carries 80 more.");
  EXPECT_EQ(text(home, "Text_t15"), "Lv.10");

  WuPin* bag = open(-2, {{184, 1}, {198, 1}});
  // No level is set on either item after this bag opens, so both numbers are what opening it
  // leaves in the records.
  EXPECT_EQ(bag->wupinList[184].level, 10);
  EXPECT_EQ(bag->wupinList[198].level, 0) << "the bag does not read carried levels";
  bag->CangKutouchButton(grid(bag)->getChildByTag(1198), Widget::TouchEventType::Ended);
  EXPECT_FALSE(visible(bag, "Button_3"));
}

TEST_F(WuPinTest, UseAndViewButtonsActOnTheSelectedItem) {
  WuPin* bag = open(-2, {{26, 3}, {83, 1}});  // 26 is usable, 83 has a view
  // The clicks below act on the selected item, so the test stops here if 26 was not chosen on
  // opening.
  ASSERT_EQ(bag->selectedId, 26);
  EXPECT_TRUE(visible(bag, "cangku_shiyong"));
  EXPECT_FALSE(visible(bag, "Text_t3"));
  click(bag, "shiyong");
  EXPECT_EQ(owner.used, (std::vector<int>{26}));
  // Edit_s takes the new count and not a difference: 3 pieces become 2, and the label follows
  // without opening the screen again.
  bag->Edit_s(2);
  EXPECT_EQ(bag->wupinList[26].count, 2);
  EXPECT_EQ(dynamic_cast<engine::Text*>(bag->selectedCountLabel)->getString(), "2");

  bag->CangKutouchButton(grid(bag)->getChildByTag(1083), Widget::TouchEventType::Ended);
  EXPECT_TRUE(visible(bag, "cangku_chakan"));
  click(bag, "chakan");
  Node* view = engine::seekNodeByName(bag->rootNode, "Button_chakan");
  ASSERT_TRUE(view->isVisible());
  EXPECT_EQ(view->getChildrenCount(), 2u) << "the background and the text";
  click(bag, "X_chakan");
  EXPECT_FALSE(view->isVisible());
  // Closing empties the view as well as hiding it, so the next item's view starts without the last
  // one's children.
  EXPECT_EQ(view->getChildrenCount(), 0u);
}

TEST_F(WuPinTest, TheCodeItemShowsItsCodeForTheStoredUser) {
  engine::Store::select().setInt("cur_user_id", 123456);
  WuPin* home = open(-1, {{292, 1}});
  home->CangKutouchButton(grid(home)->getChildByTag(1292), Widget::TouchEventType::Ended);
  click(home, "chakan");
  Node* view = engine::seekNodeByName(home->rootNode, "Button_chakan");
  ASSERT_EQ(view->getChildrenCount(), 1u);
  // The search starts at the view because the screen's title is named Text_1 too.
  auto* code = dynamic_cast<engine::Text*>(engine::seekNodeByName(view, "Text_1"));
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->getString(), wupin::viewCode(123456));
  EXPECT_FALSE(engine::seekNodeByName(view, "Button_2")->isVisible());
}

TEST_F(WuPinTest, UseAtHomeDoesNothing) {
  // Built by hand and not through open, so only item 26 has a count and no owner is registered.
  WuPin* home = WuPin::create();
  scene->addChild(home);
  home->wupinList[26].count = 1;
  home->wupinList[26].type = "Q";
  home->OpenCangKu(-1);
  click(home, "shiyong");
  EXPECT_TRUE(owner.used.empty());
}

TEST_F(WuPinTest, LevellingFeedsSlotsAndStoresTheNewLevel) {
  // Items 16 and 17 are tools (J): 16 is worth 90 a piece, 17 95.
  WuPin* home = open(-1, {{185, 1}, {16, 5}, {17, 2}});
  // Starting from level 0 with no experience keeps the sums below exact.
  home->wupinList[185].level = 0;
  home->wupinList[185].exp = 0;
  home->CangKutouchButton(grid(home)->getChildByTag(1185), Widget::TouchEventType::Ended);
  click(home, "juling");
  ASSERT_TRUE(home->isLevelling);
  EXPECT_EQ(cellIds(home), (std::vector<int>{16, 17}));
  EXPECT_TRUE(visible(home, "xiangqing3"));

  // Two taps on one item raise the quantity in a single slot and do not fill a second one, and
  // each tap takes a piece off the shown count, from 5 to 3.
  home->CangKutouchButton(grid(home)->getChildByTag(1016), Widget::TouchEventType::Ended);
  home->CangKutouchButton(grid(home)->getChildByTag(1016), Widget::TouchEventType::Ended);
  EXPECT_EQ(home->feedSlots[0].itemId, 16);
  EXPECT_EQ(home->feedSlots[0].quantity, 2);
  EXPECT_EQ(home->shownCounts[16], 3);
  EXPECT_EQ(text(home, "Text_t25"), "Lv.1") << "180 experience passes level 0's 50, not level 1's 200";
  // The x1 share is 69 at luck 0, so two pieces, luck 2, lower it to 67.
  EXPECT_EQ(text(home, "cg_0"), "67%") << "luck 1 a piece";
  touch(home, "JL_0", Widget::TouchEventType::Began);
  touch(home, "JL_0", Widget::TouchEventType::Ended);
  EXPECT_EQ(home->feedSlots[0].quantity, 1);
  EXPECT_EQ(home->shownCounts[16], 4);

  // The gain is multiplied by a random roll, so a fixed seed keeps the run repeatable.
  engine::seedRandom(7);
  click(home, "kaishi");
  EXPECT_EQ(home->wupinList[16].count, 4) << "the fed piece is used up";
  // One piece gives at least 90, which passes level 0's 50. Tripled to 270 it would also pass
  // level 1's 200 and end at level 2, so only the lower bound is tested.
  EXPECT_GE(home->wupinList[185].level, 1);
  EXPECT_NE(home->animFrames, 0);
  click(home, "quxiao");
  EXPECT_TRUE(home->isLevelling) << "input waits for the animation";
  // Read while the animation still runs: the new level has to be in the store before the bar has
  // finished moving.
  const std::string levels = engine::Store::select().getString("WP_LV");
  // The list ends with a comma, so splitting it gives one empty piece more than there are rows.
  // Entries stand at their item's id, which is why index 185 is the artefact.
  EXPECT_EQ(splitText(levels, ",").size(), table.size() + 1);
  EXPECT_EQ(splitText(levels, ",")[185], std::to_string(home->wupinList[185].level));
  // The wait covers both the bar's frames and the level animation; after it, the same quxiao that
  // was ignored above leaves levelling.
  EXPECT_GT(framesUntil([&] { return home->animFrames == 0 && !home->isLevelAnimating; }), 0);
  click(home, "quxiao");
  EXPECT_FALSE(home->isLevelling);
}

TEST_F(WuPinTest, AnArtefactAtTheTopLevelCannotBeLevelled) {
  WuPin* home = open(-1, {{198, 1}, {16, 5}});
  // Level 10 is the top, where juling is refused: the mode stays off and a message is put up.
  home->wupinList[198].level = 10;
  home->CangKutouchButton(grid(home)->getChildByTag(1198), Widget::TouchEventType::Ended);
  click(home, "juling");
  EXPECT_FALSE(home->isLevelling);
  ASSERT_NE(home->messageLabel, nullptr);
}

}  // namespace

namespace {

TEST_F(WuPinTest, EveryTextTheScreensLookUpIsInThePack) {
  const engine::Value::Map strings = engine::readPropertyListFile("fonts/string.xml");
  for (const char* key :
       {"zhanlipin", "zhanlipin2", "backpack_load", "settlement_prompt", "script_1287_text_1", "script_1282_text_1"}) {
    EXPECT_FALSE(strings.at(key).asString().empty()) << key;
  }
  // Loadtext works without an opened screen, so this one is neither filled nor added to the scene.
  WuPin* screen = WuPin::create();
  for (const char* key : {"CangKu_cangku",    "CangKu_cangkujieshao", "CangKu_beibao",    "CangKu_beibaojieshao",
                          "CangKu_juling",    "CangKu_julingjieshao", "CangKu_kong",      "CangKu_bq",
                          "CangKu_shuliang",  "CangKu_shenqi",        "CangKu_dj",        "CangKu_wp",
                          "CangKu_cg0",       "CangKu_cg1",           "CangKu_cg2",       "CangKu_cg3",
                          "JY_antext1",       "JY_antext2",           "ChengJiu_text",    "ChengJiu_text1",
                          "help_beibao_name", "help_beibao_text",     "help_cangku_name", "help_cangku_text",
                          "help_juling_name", "help_juling_text"}) {
    EXPECT_FALSE(screen->Loadtext(key).empty()) << key;
  }
  // An unknown key gives an empty string and no error, so a text left out of the pack would show
  // only as a blank; the loop above is what catches it.
  EXPECT_EQ(screen->Loadtext("no_such_key"), "");
}

}  // namespace

// A bag of every item makes the cells near the view and every artefact at once; the rest come as
// the grid scrolls to them and then take taps as any other.
TEST_F(WuPinTest, AFullBagMakesTheCellsNearTheViewFirstAndTheRestAsItScrolls) {
  std::vector<std::pair<int, float>> every;
  for (size_t id = 0; id < table.size(); ++id) every.push_back({static_cast<int>(id), 1});
  WuPin* bag = open(-2, every);
  std::vector<int> shown;
  // What ought to be shown is taken from shownCounts, because the cells themselves are not all
  // made yet.
  for (int id = 0; id < wupin::kSlots; ++id)
    if (bag->shownCounts[static_cast<size_t>(id)] > 0) shown.push_back(id);
  ASSERT_GT(shown.size(), 100u);
  const size_t madeAtFirst = cellIds(bag).size();
  EXPECT_LT(madeAtFirst, shown.size() / 2);
  for (int id : shown) {
    if (table[static_cast<size_t>(id)].type == "S") {
      EXPECT_NE(grid(bag)->getChildByTag(1000 + id), nullptr) << id;
    }
  }
  const int last = shown.back();
  // The last item must not be an artefact: those cells are made at once wherever they stand, and
  // the check for a cell not yet made would fail.
  ASSERT_NE(table[static_cast<size_t>(last)].type, "S");
  EXPECT_EQ(grid(bag)->getChildByTag(1000 + last), nullptr);

  // Swept from top to bottom in steps shorter than the view, every row passes through it.
  auto* scroll = dynamic_cast<engine::ScrollView*>(engine::seekNodeByName(bag->rootNode, "Scrollcangku"));
  for (float percent = 0; percent <= 100; percent += 2) {
    scroll->jumpToPercentVertical(percent);
    // A frame runs after each jump so that the grid can make the cells that have come near the
    // view.
    runFrames(1);
  }
  EXPECT_EQ(cellIds(bag).size(), shown.size());
  Node* cell = grid(bag)->getChildByTag(1000 + last);
  ASSERT_NE(cell, nullptr);
  // The cell made late lies more than 2100 units down, so it was put in its own row and not at the
  // top of the grid.
  EXPECT_LT(cell->getPositionY(), -105.0f * 20);
  bag->CangKutouchButton(cell, Widget::TouchEventType::Ended);
  EXPECT_EQ(bag->selectedId, last);
  EXPECT_EQ(text(bag, "Text_t1"), table[static_cast<size_t>(last)].name);
}

// A name wrapped in a box of its column's width lost what went past the box ("Fish bi" cut): each
// name shows on one line, drawn smaller where it is wider than the column, the longest too.
TEST_F(WuPinTest, AWarehouseCellsNameShowsWholeOnOneLineWithinItsColumn) {
  // Changed before open so that the cell is built with a name too wide for its column at full
  // size.
  table[3].name = "Heart of the mountain";
  WuPin* warehouse = open(-1, {{3, 1}, {66, 2}, {16, 4}});
  std::vector<std::string> names;
  for (int id : {3, 16, 66}) {
    Node* cell = grid(warehouse)->getChildByTag(1000 + id);
    ASSERT_NE(cell, nullptr) << id;
    for (Node* child : cell->getChildren()) {
      auto* name = dynamic_cast<engine::Text*>(child);
      // Only the text equal to the item's name is measured. A cell where no text matches is passed
      // over here and caught by the comparison of the collected names at the end.
      if (!name || name->getString() != table[static_cast<size_t>(id)].name) continue;
      names.push_back(name->getString());
      const engine::Rect box = name->getBoundingBox();
      EXPECT_LE(box.size.width, 104.5f) << name->getString();
      // Two lines of 18 would be 36 high, so the limit of 27 leaves room for one line only.
      EXPECT_LT(box.size.height, 18 * 1.5f) << name->getString() << ": a box taller than one line";
      EXPECT_NEAR(box.getMidX(), 42, 0.5f) << name->getString();
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Heart of the mountain", "Torch", "Fish bi"}));
}
