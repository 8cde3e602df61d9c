#pragma once

#include <string>

#include "engine/core/Node.h"

class ExpeditionOwner;
class HomeState;
class MyClass;

// The party-and-tools panel "tansuo_xuanren.csb" of one site: characters moved between home and
// the site, tools put in or taken back, a preview, and the commit.
class TanSuoXuanRenPanel : public engine::Node {
 public:
  static TanSuoXuanRenPanel* create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath,
                                    const std::string& imgPath);
  void redraw();
  void TSJiSuan();
  // The working and pending time of each slot (the ticker calls it every second).
  void TSWP();
  void CallBack_tansuo_xuanren(engine::Node* node);

 private:
  TanSuoXuanRenPanel(ExpeditionOwner& owner, HomeState& state, std::string imgPath)
      : owner(owner), state(state), imgPath(std::move(imgPath)) {}
  bool build(const std::string& resPath);
  void drawList(bool site);
  void drawTools();
  void drawSlot(int slot);
  void showTab(bool tools);
  void commit();

  ExpeditionOwner& owner;
  HomeState& state;
  std::string imgPath;
  MyClass* root = nullptr;
};
