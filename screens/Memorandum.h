#pragma once

#include <memory>
#include <string>

#include "engine/base/Selectors.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

// The memo book: a plain object that a scene creates once and keeps for its lifetime. The panel
// here is the book's cover with its close button.
class Memorandum {
 public:
  static std::unique_ptr<Memorandum> createMemorandum();

  // The panel of a tab ("bwl", the memo tab); the owner adds it. It takes every tap on it.
  engine::Node* init(const std::string& tab);
  // Closing plays the button sound, removes the panel and then calls the owner with the pressed
  // control. The owner is not retained.
  void setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback);
  // While "bwl_weidu" reads "0" the button carries a blinking dot "lvdian" at its top-left corner.
  void setRemindingNode(engine::Node* button);

 private:
  void close(engine::Node* control);

  engine::Node* panel_ = nullptr;  // not retained: the tree holds it while it is open
  engine::Ref* owner_ = nullptr;
  engine::SelCallFuncN callback_ = nullptr;
};
