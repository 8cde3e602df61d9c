#pragma once

#include <string>

#include "engine/core/Node.h"

class ExpeditionOwner;
class HomeState;
class MyClass;

// The map choice of a tomb descent, "xiamu_chufa.csb": maps 1 and 2 by progress, 3 to 5 once
// bought, the purchase sub-panel and the fifth map's start floor.
class XiaMuChufaPanel : public engine::Node {
 public:
  static XiaMuChufaPanel* create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath);
  void refresh();
  void CallBack_xiamu_chufa(engine::Node* node);

 private:
  XiaMuChufaPanel(ExpeditionOwner& owner, HomeState& state) : owner(owner), state(state) {}
  bool build(const std::string& resPath);
  void close(int number);
  void chooseMap(const char* map);

  ExpeditionOwner& owner;
  HomeState& state;
  MyClass* root = nullptr;
  bool closing = false;
};

// A map of 3 to 5 counts as bought when its digit occurs in the stored "Map_Buy".
bool mapBought(const std::string& bought, int map);
