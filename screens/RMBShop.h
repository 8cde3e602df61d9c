#pragma once

#include <string>
#include <vector>

#include "engine/base/Selectors.h"
#include "engine/core/Scene.h"

class MyClass;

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
// calls it with itself when its close button is pressed and leaves its removal to the owner. It
// holds no stock: it shows its panel and closes.
class RMBShop : public engine::Layer {
 public:
  static RMBShop* create();

  // Below 0: builds the panel ("shop.csb").
  void OpenRMBShop(float how);
  void setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback);
  void RMBShopAn(engine::Node* sender);

  std::vector<RMBShopItem> items;
  MyClass* panelRoot = nullptr;  // not retained: the tree holds it

 private:
  engine::Ref* owner_ = nullptr;
  engine::SelCallFuncN callback_ = nullptr;
};
