/*
 * A panel node for choosing what goes along on a descent, made only through create because the
 * constructor is private. Touches, slider moves and layout callbacks come in through the public
 * methods, while the private ones draw the lists and move items between them.
 */
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Widget.h"
#include "home/HomeState.h"

class ExpeditionOwner;
class MyClass;
namespace engine {
class Slider;
}

// The tomb backpack "xiamu_wupin.csb": the warehouse and backpack lists of the allowed items,
// three artefact slots, the load, the quantity popup and the departure.
class XiaMuWuPinPanel : public engine::Node {
 public:
  static XiaMuWuPinPanel* create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath);
  void CallBack_xiamu_wupin(engine::Node* node);
  void XM_touchButton(engine::Ref* sender, engine::Widget::TouchEventType type);
  void XMChangAnCallBack(float);
  void XMWP_ZhengLi();
  void XM_sliderEvent(engine::Ref* sender, int type);

 private:
  XiaMuWuPinPanel(ExpeditionOwner& owner, HomeState& state) : owner(owner), state(state) {}
  bool build(const std::string& resPath);
  void makeList(bool backpack);
  void showArtefact(int slot);
  void showCounts(int entry);
  void report(HomeState::Move move);
  // Quantity comes first and entry second, here and in moveOut; both are integers, so swapped
  // arguments would compile without a word.
  void moveIn(int64_t quantity, int entry);
  void moveOut(int64_t quantity, int entry);
  void takeOut(int slot);
  void depart();
  void hidePopup();
  void XM_WP_edit_pl();
  void refuse(const char* key, const engine::Vec2& at);

  // Held by reference, so the owner and the state must both outlive the panel.
  ExpeditionOwner& owner;
  HomeState& state;
  MyClass* root = nullptr;
  engine::Node* backpackList = nullptr;
  engine::Node* warehouseList = nullptr;
  engine::Slider* slider = nullptr;
  bool closing = false;
};
