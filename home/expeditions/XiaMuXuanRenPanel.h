#pragma once

#include <string>

#include "engine/core/Node.h"

class ExpeditionOwner;
class HomeState;
class MyClass;

// The party of a tomb descent, "xiamu_xuanren.csb": as many places as item 70 gives, the obtained
// characters to pick from, the party's carrying capacity.
class XiaMuXuanRenPanel : public engine::Node {
 public:
  static XiaMuXuanRenPanel* create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath,
                                   const std::string& imgPath);
  void redraw();
  void CallBack_xiamu_xuanren(engine::Node* node);

 private:
  XiaMuXuanRenPanel(ExpeditionOwner& owner, HomeState& state, std::string imgPath)
      : owner(owner), state(state), imgPath(std::move(imgPath)) {}
  bool build(const std::string& resPath);
  void drawPlaces();
  void drawList();
  std::string nameWithGrade(int id) const;

  ExpeditionOwner& owner;
  HomeState& state;
  std::string imgPath;
  MyClass* root = nullptr;
};

// Pulses a text once: to 1.5 times in 0.1 s and back in 0.2 s.
void pulseText(engine::Node* text);
