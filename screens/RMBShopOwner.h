#pragma once

#include <cstdint>
#include <string>

class RMBShop;

// One purchase as the shop hands it to its owner: the price in money or in diamonds, the item and
// its pieces (item -1 for the maps) and "Map_Buy" as the purchase leaves it (unchanged for an
// item).
struct RMBShopPurchase {
  int price = 0;
  bool inDiamonds = false;
  int itemId = -1;
  int pieces = 0;
  std::string mapBuy;
};

// Diamonds the shop gives: the free ones (with the time they were taken, seconds since 1970) or
// an advert's (`takenAt` -1).
struct RMBShopDiamondGain {
  int diamonds = 0;
  const char* source = "";
  int64_t takenAt = -1;  // 64-bit: the wall clock passes 2^31 s in 2038
};

// What the diamond shop needs of the scene that opens it: the money and diamonds to pay with, when
// the free diamonds were last taken, the maps bought so far, and the storing of each purchase
// (which the shop has already entered in its item rows) and of each gain of diamonds.
class RMBShopOwner {
 public:
  virtual int shopMoney() const = 0;
  virtual int shopDiamonds() const = 0;
  virtual int64_t shopFreeDiamondTime() const = 0;
  virtual std::string shopMapBuy() const = 0;
  virtual void storePurchase(RMBShop& shop, const RMBShopPurchase& purchase) = 0;
  virtual void storeDiamondGain(const RMBShopDiamondGain& gain) = 0;

 protected:
  ~RMBShopOwner() = default;
};
