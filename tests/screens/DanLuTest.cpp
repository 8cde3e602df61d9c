/*
 * Drives the furnace screen by taps and checks the slots, the carried quantities and the saved
 * list. The fixture fills wupinList, opens the furnace and registers FurnaceOwner; tests then tap
 * ingredients into slots, brew with "lianzhi" and compare the memory state with the "WP_List" text
 * in the store. The owner decides whether a brew is saved and receives the close.
 */
#include <gtest/gtest.h>

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/DanLu.h"
#include "screens/DanLuOwner.h"
#include "tests/support/ScreenFixtureTest.h"

namespace {

// Stands in for the screen that opened the furnace. Setting keeps to false makes brewing change
// only the quantities in memory.
class FurnaceOwner : public DanLuOwner {
 public:
  void closeDanLu(engine::Node* furnace) override {
    ++closes;
    furnace->removeFromParent();
  }
  bool keepsFurnaceChanges() const override { return keeps; }
  int closes = 0;
  bool keeps = true;
};

class DanLuTest : public testing_support::ScreenFixtureTest {
 protected:
  // The quantities are in place before OpenDanLu, so the opened furnace can list them. Item 398
  // holds 10 units at 5 per stack, hence 2 stacks.
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    furnace = DanLu::create();
    scene->addChild(furnace);
    // count, units per stack, stacks
    give(365, 3, 1, 3);
    give(366, 1, 1, 1);
    give(398, 10, 5, 2);
    give(100, 4, 1, 4);  // not an ingredient: never listed
    furnace->OpenDanLu(-1);
    furnace->setCallBackFunc(&owner);
    runFrames(1);
  }
  void give(int item, int count, int units, float stacks) {
    furnace->wupinList[item] = {item, count, units, stacks, "C001", "item " + std::to_string(item), "", "", "", 0};
  }
  // Ingredient buttons carry the item id plus 1000 as their tag, so 365 is found under 1365. Null
  // means that the item is not listed.
  engine::Node* itemButton(int item) { return furnace->rootNode->getChildByTag(item + 1000); }
  void tapItem(int item) {
    engine::Node* button = itemButton(item);
    ASSERT_NE(button, nullptr) << item;
    tap(button->convertToWorldSpace({40, 40}));
  }
  // "(none)" marks a missing widget, as opposed to the empty text of a cleared slot.
  std::string slotText(const char* format, int slot) {
    auto* text = dynamic_cast<engine::Text*>(furnace->rootNode->getChildByName(engine::format(format, slot)));
    return text ? text->getString() : "(none)";
  }

  DanLu* furnace = nullptr;
  FurnaceOwner owner;
};

// Buttons stand 117 points apart from x = 85, and the unlisted item 100 leaves no gap.
TEST_F(DanLuTest, ListsTheCarriedIngredientsInIdOrder) {
  ASSERT_NE(itemButton(365), nullptr);
  EXPECT_EQ(itemButton(100), nullptr);
  EXPECT_FLOAT_EQ(itemButton(365)->getPositionX(), 85);
  EXPECT_FLOAT_EQ(itemButton(366)->getPositionX(), 85 + 117);
  EXPECT_FLOAT_EQ(itemButton(398)->getPositionX(), 85 + 234);
}

// The fourth tap on 365 changes nothing, since only 3 are carried. Taking back removes one unit at
// a time: slot 1 held one and becomes free, slot 0 goes from 3 to 2.
TEST_F(DanLuTest, TapsFillTheSlotsUpToTheQuantityAndTakeBackEmptiesThem) {
  for (int i = 0; i < 4; ++i) tapItem(365);
  EXPECT_EQ(furnace->slots[0].item, 365);
  EXPECT_EQ(furnace->slots[0].count, 3) << "no more than the furnace holds";
  EXPECT_EQ(slotText("num_%d", 0), "3");
  tapItem(366);
  EXPECT_EQ(furnace->slots[1].item, 366);
  EXPECT_EQ(slotText("name_%d", 1), "item 366");
  tapButton(furnace->rootNode, "bt1");
  EXPECT_EQ(furnace->slots[1].used, 0);
  EXPECT_EQ(slotText("name_%d", 1), "");
  tapItem(398);
  EXPECT_EQ(furnace->slots[1].item, 398) << "the lowest empty slot takes the next item";
  tapButton(furnace->rootNode, "bt0");
  EXPECT_EQ(furnace->slots[0].count, 2);
}

// Either product is accepted, so the test does not depend on which roll the seed gives.
TEST_F(DanLuTest, ABrewUsesTheSlotsAndSavesTheCarriedList) {
  engine::seedRandom(1);
  tapItem(365);
  tapItem(365);
  tapItem(366);
  tapItem(398);
  tapButton(furnace->rootNode, "lianzhi");
  for (const auto& slot : furnace->slots) EXPECT_EQ(slot.used, 0);
  EXPECT_EQ(slotText("num_%d", 0), "");
  EXPECT_FLOAT_EQ(furnace->wupinList[365].quantity, 1);
  EXPECT_FLOAT_EQ(furnace->wupinList[366].quantity, 0);
  const float product = furnace->wupinList[335].quantity + furnace->wupinList[334].quantity;
  EXPECT_FLOAT_EQ(product, 1) << "365 x2 and 366 give 335 or 334";
  const int made = furnace->wupinList[335].quantity > 0 ? 335 : 334;
  // A used-up ingredient stays with 0; the stacked one (5 a stack) loses its five units.
  EXPECT_EQ(engine::Store::select().getString("WP_List"), engine::format("100,4_%d,1_365,1_366,0_398,5", made));
  EXPECT_NE(furnace->getChildByName("roll_toast"), nullptr);
}

TEST_F(DanLuTest, AnEmptyFurnaceOnlySaysSoAndAnIllusionSavesNothing) {
  // A marker value: any write of the carried list would replace it.
  engine::Store::select().setString("WP_List", "kept");
  tapButton(furnace->rootNode, "lianzhi");
  EXPECT_NE(furnace->getChildByName("roll_toast"), nullptr);
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "kept");
  owner.keeps = false;
  tapItem(366);
  tapButton(furnace->rootNode, "lianzhi");
  EXPECT_FLOAT_EQ(furnace->wupinList[366].quantity, 0);
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "kept");
}

// The help box has to be closed first, then the X reaches the owner exactly once.
TEST_F(DanLuTest, TheCloseButtonHandsItBack) {
  tapButton(furnace->rootNode, "wen");
  EXPECT_NE(furnace->helpNode, nullptr);
  tapButton(furnace->helpNode, "help_bg");
  EXPECT_EQ(furnace->helpNode, nullptr);
  tapButton(furnace->rootNode, "X");
  EXPECT_EQ(owner.closes, 1);
}

}  // namespace
