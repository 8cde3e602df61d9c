#include "screens/RMBShop.h"

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"

RMBShop* RMBShop::create() {
  return engine::createAutoreleased<RMBShop>();
}

void RMBShop::OpenRMBShop(float how) {
  if (how >= 0) return;
  engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
  loader.registerReader("MyClassReader", [] { return MyClassReader::getInstance(); });
  panelRoot = dynamic_cast<MyClass*>(loader.createNode("shop.csb"));
  if (!panelRoot) {
    engine::log(engine::LogLevel::Warning, "shop: \"shop.csb\" has no custom root");
    return;
  }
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
