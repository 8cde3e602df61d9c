#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Widget.h"
#include "map/MapRecords.h"
#include "model/MyEvent.h"

namespace engine {
class ClippingNode;
}

// The minimap: the whole tomb at 8 points a cell, explored cells shown, the opened hidden doors
// and the lead marked; it pans sideways. As the teleport list it carries a button on each point
// of its map. The owner removes it when it calls back.
class SmallMapLayer : public engine::Layer {
 public:
  static SmallMapLayer* create();
  bool init() override;
  // A layer that leaves the tree any other way stops listening too.
  void onExit() override;

  void setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN close, std::string mapName, MapGrid tiles,
                       std::string explored, engine::Vec2 lead, int direction);
  void setOpenTransfer(engine::Ref* owner, engine::SelCallFuncN chosen, std::vector<MyEventListTransferItem> points);

  void menuCloseCallback(engine::Ref* sender);
  void eventListTransferCallBack(engine::Ref* sender, engine::Widget::TouchEventType type);
  void Clickwenhao(engine::Ref* sender);
  void CallBack_help(engine::Node* sender);

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  engine::Ref* closeTarget = nullptr;  // not retained: the owner outlives the layer
  engine::SelCallFuncN closeSelector = nullptr;
  engine::Ref* transferTarget = nullptr;
  engine::SelCallFuncN transferSelector = nullptr;
  std::string mapName;
  MapGrid mapTiles;
  std::string smallMapData;
  engine::Vec2 leadPoint;
  int leadDirection = 1;
  float columns = 0;
  float rows = 0;
  engine::Vec2 visibleCentre;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
  engine::Node* contentNode = nullptr;
  engine::ClippingNode* exploredClip = nullptr;
  engine::Vec2 pressPosition;
  bool dragged = false;
  engine::Node* helpNode = nullptr;

 private:
  void buildView();
  void stopListening();
};
