#pragma once

#include <array>

#include "engine/core/Node.h"

class EconomyOwner;
class HomePanelOwner;
class HomeState;
class MyClass;

// The stationing panel "res/jiaoyi_xuanren.csb": every obtained character, for the post the
// scene chose; a pick stops the character's work and queues its walk there.
class XuanRenPanel : public engine::Node {
 public:
  static XuanRenPanel* create(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state);
  void CallBack_jiaoyi_xuanren(engine::Node* node);

 private:
  XuanRenPanel(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state)
      : owner(owner), economy(economy), state(state) {}
  bool build();
  void fill();
  void close();
  engine::Node* part(const char* name) const;

  HomePanelOwner& owner;
  EconomyOwner& economy;
  HomeState& state;
  MyClass* root = nullptr;
  int post = 0;
  std::array<int, 40> XuanRen_list{};
};
