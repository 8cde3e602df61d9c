#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/io/Value.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "model/Prop.h"
#include "screens/SettlementOwner.h"
#include "screens/SettlementRules.h"

namespace engine {
class ClippingNode;
class EventListenerTouchOneByOne;
class Event;
class Label;
class Touch;
}  // namespace engine

// The loot screen: the loot in a grid above, the backpack below, the load against the limit in
// the header. Taps move one stack, a long press opens the quantity dialog, pick-all takes what
// fits. Closing writes the backpack (and a container's leftovers) into the owner's store.
class SettlementScene : public engine::Layer {
 public:
  static SettlementScene* create();
  bool init() override;

  void setCallBackFunc(SettlementOwner* owner) { callbackTarget = owner; }
  // The backpack and the loot (whole item lists), the carrying limit, the store the results go
  // to and the key for a container's leftovers ("" when the loot is no container's).
  void setProps(std::vector<Prop> backpack, std::vector<Prop> loot, int limit, const std::string& store,
                const std::string& leftover);

  static int getPropNum(Prop p) { return SettlementRules::getPropNum(p); }
  static int getPropCurrentNum(Prop p) { return SettlementRules::getPropCurrentNum(p); }

  void showToastRoll(const std::string& text);
  void removeToast4();

  void touchButton(engine::Ref* sender, engine::Widget::TouchEventType type);
  void menuAllPickUpCallback(engine::Ref* sender);
  void menuCloseCallback(engine::Ref* sender);
  void menuCloseCallback2(float dt);
  void touchLongCallBack(int cellTag);
  void sliderEvent(engine::Ref* sender, engine::Slider::EventType type);
  void menuJiaJian(engine::Ref* sender);
  void tanchuangBgCallBack(engine::Ref* sender);

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  SettlementRules rules;
  std::string leftoverKey;
  std::string storeName;
  SettlementOwner* callbackTarget = nullptr;
  engine::Node* rootNode = nullptr;
  engine::ClippingNode* lootWindow = nullptr;
  engine::ClippingNode* backpackWindow = nullptr;
  engine::Node* lootGrid = nullptr;
  engine::Node* backpackGrid = nullptr;
  engine::Node* scrollTarget = nullptr;
  engine::Vec2 scrollStart;
  engine::Vec2 touchStart;
  bool dragged = false;
  bool tapArmed = false;
  engine::Label* loadLabel = nullptr;
  engine::Label* loadCaption = nullptr;
  engine::Label* limitLabel = nullptr;
  engine::EventListenerTouchOneByOne* touchListener = nullptr;
  engine::Vec2 visibleCentre;

  int dialogCellTag = 0;
  int dialogMax = 0;
  int dialogQuantity = 1;
  engine::Node* dialogNode = nullptr;
  engine::Slider* quantitySlider = nullptr;
  engine::Label* quantityLabel = nullptr;

 protected:
  ~SettlementScene() override;

 private:
  // A shown entry's button and labels in its grid, by the button's tag, so that a move places the
  // cells without searching the grids' children.
  struct Cell {
    engine::Node* button = nullptr;
    engine::Label* stacks = nullptr;
    engine::Label* name = nullptr;
  };
  std::unordered_map<int, Cell> cells;

  std::string text(const std::string& key) const;
  void buildFixedLayout();
  void addGridPictures(engine::Node* grid, const std::vector<float>& rows);
  Cell createCell(engine::Node* grid, const Prop& p, bool loot);
  // Puts every shown entry's cell at its place in id order, making missing cells and dropping
  // cells of entries no longer shown.
  void reflow(bool loot);
  void refreshLoadLabel();
  void fitLoadLabel();
  void moved();
  void setQuantity(int quantity);
  void dropListener();

  engine::Value::Map strings_;
};
