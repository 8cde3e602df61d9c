/*
 * Declares a panel that grants its finds while being created, so a settlement must create it once.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "home/HomeRecords.h"

class HomePanelOwner;
class HomeState;
class MyClass;

// The idle settlement's panel "guaji_jiesuan.csb": grants each find and lists it.
class GuaJiPanel : public engine::Node {
 public:
  static GuaJiPanel* create(HomePanelOwner& owner, const HomeState& state, const std::vector<JiaoYiDATA>& finds,
                            const std::string& resPath);
  void CallBack_guaji(engine::Node* node);

 private:
  GuaJiPanel(HomePanelOwner& owner, const HomeState& state) : owner(owner), state(state) {}
  bool build(const std::vector<JiaoYiDATA>& finds, const std::string& resPath);

  // Both are held by reference and must outlive the panel.
  HomePanelOwner& owner;
  const HomeState& state;
  // Null until build has attached the layout.
  MyClass* root = nullptr;
};
