#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "home/economy/Trade.h"

class EconomyOwner;
class HomePanelOwner;
class HomeState;
class MyClass;

namespace engine {
class Widget;
}

// The width a name may take on the 100-point plate under a trade portrait, a margin either side.
inline constexpr float kPlateNameWidth = 88;

// The trade panel "res/jiaoyi.csb": the merchant's and the player's goods, the two lists of six,
// a tap moving one unit and a long press a chosen number, the merchant's comments and the deal.
class JiaoYiPanel : public engine::Node {
 public:
  static JiaoYiPanel* create(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state);
  // Both lists emptied and the columns filled again from the counts.
  void open();
  void CallBack_jiaoyi(engine::Node* node);

  // What a completed deal asks of the scene: the sites it opened and the achievement.
  struct Events {
    virtual void dealDone(const trade::Deal& deal) = 0;
    virtual void traderLeaves() = 0;

   protected:
    ~Events() = default;
  };
  void setEvents(Events* events) { this->events = events; }

 private:
  JiaoYiPanel(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state)
      : owner(owner), economy(economy), state(state) {}
  bool build();
  void portraits();
  void fillColumn(trade::Side side);
  void drawList(trade::Side side);
  void JiangJia();
  void touchButton(engine::Widget* button, int type);
  void ChangAnCallBack(float);
  void moveBy(int tag, int64_t amount);
  void showBubble(trade::Side side, int slot);
  void hideBubble();
  void showChosen();
  void deal();
  engine::Node* part(const char* name) const;
  engine::Node* listHolder(trade::Side side) const;
  engine::Node* columnHolder(trade::Side side) const;
  bool popupShown() const;

  HomePanelOwner& owner;
  EconomyOwner& economy;
  HomeState& state;
  Events* events = nullptr;
  MyClass* root = nullptr;
  trade::Offer offer;
  int touchWP = -1;
  bool isChangAn = false;
  int tcMode = 0;
  int tcSlot = 0;
  std::array<engine::Vec2, 2> touchBegin{};
};
