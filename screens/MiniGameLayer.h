#pragma once

#include "engine/base/Selectors.h"
#include "engine/core/Scene.h"

// The base of the side games a map event opens. Each calls its owner's selector with itself when it is
// done; the owner reads the result and removes it.
class MiniGameLayer : public engine::Layer {
 public:
  void setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback);

 protected:
  void callOwner();

 private:
  engine::Ref* ownerNode = nullptr;
  engine::SelCallFuncN ownerCallback = nullptr;
};
