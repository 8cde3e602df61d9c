#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

class EconomyOwner;
class HomePanelOwner;
class HomeState;
class MyClass;

// The market panel "res/jishi.csb": two hires, ten goods, four exchanges, the treasure box and
// paid restocks. Every deal is a market operation on the home state.
class JiShiPanel : public engine::Node {
 public:
  static JiShiPanel* create(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state);
  // The pictures an opening shows as the stock stands, each once: the home decodes them ahead.
  static std::vector<std::string> pictures(const HomeState& state);
  // The lists drawn again from the stock (after a restock, or on opening).
  void refresh();
  void showClock();
  void showBoxReward(int amount);
  void CallBack_jishi(engine::Node* node);

 private:
  JiShiPanel(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state)
      : owner(owner), economy(economy), state(state) {}
  bool build();
  engine::Node* part(const char* name) const;
  void setText(const char* name, const std::string& text) const;
  // The hire card and the goods popup both hold a "Text_n" and a "Text_jiage": each is sought
  // inside its own box.
  engine::Node* partIn(const char* box, const char* name) const;
  void setTextIn(const char* box, const char* name, const std::string& text) const;
  void move(const char* name, float x, float y) const;
  void refuse(const std::string& text);
  // After a payment: the workshop's dots, and the home's money bar, which shows above the panel.
  void paid();
  void showHire(int slot);
  void hire();
  void showGoods(int slot);
  void showQuantity();
  void buy();
  void askExchange(int row);
  void confirm();
  void restock();
  void sliderMoved(int percent);
  std::string itemName(int id) const;

  HomePanelOwner& owner;
  EconomyOwner& economy;
  HomeState& state;
  MyClass* root = nullptr;
  int js_rwsel = 0;
  int js_wpsel = 0;
  int js_sjsel = 0;
  bool js_kaixiang = false;
  int js_sxjg = 0;
};
