/*
 * Checks the shop's rules for goods: how a purchase changes the text of bought maps, which goods
 * remain on offer, which rows of the goods file are accepted, and where bought pieces are added.
 * The functions work on plain values, so no shop screen is needed.
 */
#include <gtest/gtest.h>

#include "engine/io/PropertyList.h"
#include "screens/RMBShop.h"
#include "screens/RMBShopGoods.h"

namespace {

TEST(RMBShopGoods, EachPurchaseOfMapsAppendsTheMissingNumbers) {
  struct Case {
    const char* before;
    int good;
    const char* after;
  };
  // Missing digits are appended in the order 3, 4, 5 and present ones stay where they are: the
  // bundle turns "4," into "4,3,5,". The "!!!" text is replaced, not extended, and a good that is
  // no map changes nothing.
  const Case cases[] = {
      {"!!!", 1103, "3,"},
      {"", 1104, "4,"},
      {"3,", 1105, "3,5,"},
      {"!!!", kMapBundleGood, "3,4,5,"},
      {"4,", kMapBundleGood, "4,3,5,"},
      {"3,4,5,", kMapBundleGood, "3,4,5,"},
      {"x5y", kMapBundleGood, "x5y3,4,"},
      {"7,", 1016, "7,"},
  };
  for (const Case& c : cases) EXPECT_EQ(mapBuyAfter(c.before, c.good), c.after) << c.before << " " << c.good;
}

// The bundle stays on offer until all three maps are bought, while goods that are no maps don't
// depend on the text.
TEST(RMBShopGoods, AMapCountsAsBoughtWhereverItsDigitStandsAndIsNoLongerOffered) {
  const RMBShopGood map4{1104, -1, 0, 800, "", ""};
  const RMBShopGood bundle{kMapBundleGood, -1, 0, 2000, "", ""};
  const RMBShopGood torches{1016, 16, 50, 60, "", ""};
  EXPECT_TRUE(mapIsBought("!!!34", 4));
  EXPECT_FALSE(mapIsBought("!!!", 3));
  EXPECT_FALSE(goodIsOffered(map4, "a4b"));
  EXPECT_TRUE(goodIsOffered(map4, "3,5,"));
  EXPECT_TRUE(goodIsOffered(bundle, "3,5,"));
  EXPECT_FALSE(goodIsOffered(bundle, "5,3,4,"));
  EXPECT_TRUE(goodIsOffered(torches, "3,4,5,"));
}

TEST(RMBShopGoods, RowsNamingNoMapOrListedItemAreSkipped) {
  // Of the five rows two survive: 1103 names a map and 1001 names item 1, which has a key. Item 2
  // was given no key, item 9 lies beyond the three-entry table, and 1106 is no known map.
  std::vector<RMBShopItem> items(3);
  items[1].key = "C001";
  const engine::Value::Map file = engine::readPropertyList(R"(<plist version="1.0"><dict><key>goods</key><array>
      <dict><key>id</key><integer>1103</integer><key>price</key><integer>5</integer></dict>
      <dict><key>id</key><integer>1001</integer><key>item</key><integer>1</integer>
            <key>pieces</key><integer>2</integer><key>price</key><integer>9</integer></dict>
      <dict><key>id</key><integer>1002</integer><key>item</key><integer>2</integer>
            <key>pieces</key><integer>2</integer><key>price</key><integer>9</integer></dict>
      <dict><key>id</key><integer>1009</integer><key>item</key><integer>9</integer>
            <key>pieces</key><integer>2</integer><key>price</key><integer>9</integer></dict>
      <dict><key>id</key><integer>1106</integer><key>price</key><integer>5</integer></dict>
      </array></dict></plist>)");
  const std::vector<RMBShopGood> goods = readShopGoods(file, items);
  ASSERT_EQ(goods.size(), 2u);
  EXPECT_EQ(goods[0].id, 1103);
  EXPECT_EQ(goods[0].itemId, -1);
  EXPECT_EQ(goods[1].itemId, 1);
  EXPECT_EQ(goods[1].pieces, 2);
}

TEST(RMBShopGoods, PiecesGoToTheCountOfStackedItemsAndToTheStacksOfSingleOnes) {
  // 120 and 90 make 210 pieces, which fill three stacks of 100. The crowbar has a stack size of 1,
  // so its single piece goes straight onto the stacks, from 2 to 3.
  RMBShopItem torches{16, 120, 100, 2, "C016", "", "", "", "", 0};
  addPurchasedPieces(torches, 90);
  EXPECT_EQ(torches.count, 210);
  EXPECT_FLOAT_EQ(torches.stacks, 3);
  RMBShopItem crowbar{17, 0, 1, 2, "C017", "", "", "", "", 0};
  addPurchasedPieces(crowbar, 1);
  EXPECT_FLOAT_EQ(crowbar.stacks, 3);
}

}  // namespace
