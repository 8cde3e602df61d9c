#include "screens/MiniGameLayer.h"

#include "engine/base/Ref.h"

void MiniGameLayer::setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback) {
  ownerNode = owner;
  ownerCallback = callback;
}

void MiniGameLayer::callOwner() {
  if (!ownerNode || !ownerCallback) return;
  // The owner removes the game from its callback; keep it until the call is done.
  engine::RefPtr<MiniGameLayer> keep(this);
  (ownerNode->*ownerCallback)(this);
}
