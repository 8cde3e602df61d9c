#pragma once

#include <string>
#include <vector>

#include "engine/io/Value.h"

struct RMBShopItem;

// One row of the goods table "rmbshop/shop_goods.xml": a map (ids 1103 to 1105), the bundle of
// maps or a number of pieces of a carried item, with its price in money or, where the row's
// "currency" is "zuan", in diamonds.
struct RMBShopGood {
  int id = 0;
  int itemId = -1;  // the carried item; -1 for the maps
  int pieces = 0;
  int price = 0;
  std::string nameKey;  // "text.xml"
  std::string picture;
  bool inDiamonds = false;
};

inline constexpr int kFirstMapGood = 1103;
inline constexpr int kLastMapGood = 1105;
inline constexpr int kMapBundleGood = 1110;

// The rows of the goods table that name a map, the bundle or an item the owner lists; any other
// row is skipped with one log line.
std::vector<RMBShopGood> readShopGoods(const engine::Value::Map& file, const std::vector<RMBShopItem>& items);

// Map 3 to 5 counts as bought when its digit occurs anywhere in "Map_Buy".
bool mapIsBought(const std::string& mapBuy, int map);
// "Map_Buy" after buying `good`: a map appends its number and ","; the bundle appends each map of
// 3 to 5 that is missing. The never-written marker "!!!" holds nothing to append to.
std::string mapBuyAfter(const std::string& mapBuy, int good);
// A map already bought, or a bundle of maps all bought, is not offered.
bool goodIsOffered(const RMBShopGood& good, const std::string& mapBuy);
// The item's row after the purchase: its count for items of several pieces a stack, its stacks for
// items of one piece a stack.
void addPurchasedPieces(RMBShopItem& row, int pieces);
