#include "screens/RMBShop.h"

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"

RMBShop* RMBShop::create() {
  return engine::createAutoreleased<RMBShop>();
}

void RMBShop::OpenRMBShop(float how) {
  if (how >= 0) return;
  panelRoot = loadMyClassRoot("shop.csb", "shop");
  if (!panelRoot) return;
  addChild(panelRoot);
  panelRoot->setCallBackFunc(this, engine::callfuncNSelector(&RMBShop::RMBShopAn));
}

void RMBShop::setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback) {
  owner_ = owner;
  callback_ = callback;
}

void RMBShop::RMBShopAn(engine::Node*) {
  if (!panelRoot || panelRoot->callbackName != "X") return;
  if (owner_ && callback_) (owner_->*callback_)(this);
}
