#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Node.h"

class EconomyOwner;
class HomePanelOwner;
class HomeState;
class MyClass;

namespace engine {
class Widget;
}

// The production panel "res/zhizuo.csb" of one facility: the unlocked recipes, the chosen
// quantity, and the start of a job, or the stop of the one it holds.
class ZhiZaoPanel : public engine::Node {
 public:
  static ZhiZaoPanel* create(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state, int facility);
  void CallBack_zhizuo(engine::Node* node);

 private:
  ZhiZaoPanel(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state, int facility)
      : owner(owner), economy(economy), state(state), ZhiZao_SheShi(facility) {}
  bool build();
  void listRecipes();
  void acknowledge();
  void select(int k, engine::Node* button);
  void step(int by);
  void setSlider();
  void ok();
  void close();
  void refreshDetail();
  void ZZsliderEvent(int percent);
  void ZhiZaoTouchButton(engine::Widget* button);
  void press(const std::string& name);
  engine::Node* part(const char* name) const;
  void setText(const char* name, const std::string& text) const;
  void show(const char* name, bool shown) const;
  bool holdsJob() const;
  int worker() const;

  HomePanelOwner& owner;
  EconomyOwner& economy;
  HomeState& state;
  MyClass* root = nullptr;
  int ZhiZao_SheShi;
  int ZZ_sel = -1;
  float ZZ_num = 0;
  bool ZZ_piliang = false;
  int ZZ_listNum = 0;
  bool stopMode = false;
};
