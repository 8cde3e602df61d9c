#pragma once

#include <string>

class RMBShop;

// One purchase as the shop hands it to its owner: the price in money, the item and its pieces
// (item -1 for the maps) and "Map_Buy" as the purchase leaves it (unchanged for an item).
struct RMBShopPurchase {
  int price = 0;
  int itemId = -1;
  int pieces = 0;
  std::string mapBuy;
};

// What the diamond shop needs of the scene that opens it: the money to pay with, the maps bought so
// far, and the storing of each purchase, which the shop has already entered in its item rows.
class RMBShopOwner {
 public:
  virtual int shopMoney() const = 0;
  virtual std::string shopMapBuy() const = 0;
  virtual void storePurchase(RMBShop& shop, const RMBShopPurchase& purchase) = 0;

 protected:
  ~RMBShopOwner() = default;
};
