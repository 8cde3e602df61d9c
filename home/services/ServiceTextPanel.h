#pragma once

#include <string>

#include "engine/core/Node.h"
#include "home/services/HomeServices.h"

class HomePanelOwner;
class MyClass;

// A home panel that shows one text and closes on "X": the notices ("res/gonggao.csb").
class ServiceTextPanel : public engine::Node {
 public:
  static ServiceTextPanel* create(HomePanelOwner& owner, HomeService service, const std::string& layout,
                                  const std::string& words);
  void CallBack_an(engine::Node* node);

  MyClass* root = nullptr;  // not retained: this node holds it

 private:
  ServiceTextPanel(HomePanelOwner& owner, HomeService service) : owner(owner), service(service) {}
  bool build(const std::string& layout, const std::string& words);

  HomePanelOwner& owner;
  HomeService service;
};
