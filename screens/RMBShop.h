#pragma once

#include <string>
#include <vector>

#include "engine/base/Selectors.h"
#include "engine/core/Scene.h"
#include "engine/io/Value.h"
#include "screens/RMBShopGoods.h"

class MyClass;
class RMBShopOwner;

// One row of the shop's item table, the same ids as the owner's carried items.
struct RMBShopItem {
  int id = 0;
  int count = 0;
  int unitsPerStack = 1;
  float stacks = 0;
  std::string key;
  std::string name;
  std::string description;
  std::string type;
  std::string longText;
  int viewKind = 0;
};

// The diamond shop. The owner fills `items`, opens it and hands it a close callback; the shop
// calls it with itself when its close button is pressed and leaves its removal to the owner. Its
// goods come from "rmbshop/shop_goods.xml", paid in money or diamonds; each purchase enters the
// item rows and is stored by the owner (`setOwner`) at once. Diamonds are earned here: free ones
// every few hours of the game's clock, and a rewarded advert's.
class RMBShop : public engine::Layer {
 public:
  static RMBShop* create();

  // Below 0: builds the panel ("shop.csb") and its list of goods.
  void OpenRMBShop(float how);
  void setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback);
  void setOwner(RMBShopOwner* owner) { buyer_ = owner; }
  // "X" closes; "buy_1" onwards buy the goods listed in those rows; "free_zuan" takes the free
  // diamonds and "ad_zuan" shows the rewarded advert.
  void RMBShopAn(engine::Node* sender);

  // The advert: shown through the Java side, whose outcome arrives through the native callback
  // (on any thread; it is handed to the main thread) and is polled every 2 s.
  void showShopAD();
  void ShopADCallBack(float dt);
  static void onShopAdCallback(int code);
  static int AD_SHOW_RETCODE;

  std::vector<RMBShopItem> items;
  MyClass* panelRoot = nullptr;  // not retained: the tree holds it
  std::vector<RMBShopGood> goods;
  std::vector<const RMBShopGood*> offered;  // the goods in the list's rows, top first

 private:
  void buy(size_t row);
  void takeFreeDiamonds();
  void showList();
  void showDiamonds();
  void showMessage(const std::string& key);
  std::string text(const std::string& key) const;

  engine::Ref* owner_ = nullptr;
  engine::SelCallFuncN callback_ = nullptr;
  RMBShopOwner* buyer_ = nullptr;
  engine::Value::Map texts_;
};
