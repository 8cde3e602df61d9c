/*
 * Turns the goods table into records and decides what a purchase changes. The maps owned live in
 * one string, which mapIsBought searches, mapBuyAfter extends and goodIsOffered consults to hide
 * what is already bought; items have no such limit and stay on offer.
 */
#include "screens/RMBShopGoods.h"

#include "engine/base/Log.h"
#include "model/Prop.h"
#include "screens/RMBShop.h"

namespace {

constexpr const char* kNeverWritten = "!!!";

bool isMapGood(int id) {
  return id >= kFirstMapGood && id <= kLastMapGood;
}

}  // namespace

std::vector<RMBShopGood> readShopGoods(const engine::Value::Map& file, const std::vector<RMBShopItem>& items) {
  std::vector<RMBShopGood> goods;
  for (const engine::Value& row : file.at("goods").asVector()) {
    RMBShopGood good;
    good.id = row["id"].asInt();
    good.itemId = row["item"].asInt(-1);
    good.pieces = row["pieces"].asInt();
    good.price = row["price"].asInt();
    good.inDiamonds = row["currency"].asString() == "zuan";
    good.nameKey = row["name"].asString();
    good.picture = row["picture"].asString();
    // An item good needs an index within `items`, a row there with a key, and at least one piece;
    // maps and the bundle pass on their id alone.
    const bool known = isMapGood(good.id) || good.id == kMapBundleGood ||
                       (good.itemId >= 0 && static_cast<size_t>(good.itemId) < items.size() &&
                        !items[good.itemId].key.empty() && good.pieces > 0);
    if (!known || good.price < 0) {
      engine::log(engine::LogLevel::Warning, "shop: goods row %d names no map or known item; skipped", good.id);
      continue;
    }
    if (isMapGood(good.id) || good.id == kMapBundleGood) good.itemId = -1;
    goods.push_back(good);
  }
  return goods;
}

bool mapIsBought(const std::string& mapBuy, int map) {
  // Searches for one character, so `map` has to be a single digit. The marker "!!!" holds no digit
  // and so counts as no map bought.
  return mapBuy.find(static_cast<char>('0' + map)) != std::string::npos;
}

std::string mapBuyAfter(const std::string& mapBuy, int good) {
  std::string after = mapBuy == kNeverWritten ? "" : mapBuy;
  for (int map = 3; map <= 5; ++map) {
    const bool bought = good == kMapBundleGood || good - 1100 == map;
    // Good 1104 gives 1104 - 1100 = 4 and appends "4,"; the bundle on "4," skips map 4 and gives
    // "4,3,5,".
    if (bought && !(good == kMapBundleGood && mapIsBought(after, map))) after += engine::format("%d,", map);
  }
  return after;
}

bool goodIsOffered(const RMBShopGood& good, const std::string& mapBuy) {
  if (isMapGood(good.id)) return !mapIsBought(mapBuy, good.id - 1100);
  if (good.id == kMapBundleGood) return !(mapIsBought(mapBuy, 3) && mapIsBought(mapBuy, 4) && mapIsBought(mapBuy, 5));
  return true;
}

void addPurchasedPieces(RMBShopItem& row, int pieces) {
  // Raised first, because the stacks of a several-piece item are worked out from the new count.
  row.count += pieces;
  row.stacks = row.unitsPerStack < 2 ? row.stacks + static_cast<float>(pieces)
                                     : static_cast<float>(propStackCount(row.count, row.unitsPerStack));
}
