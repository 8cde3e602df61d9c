#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Selectors.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

// The memo book: a plain object that a scene creates once and keeps for its lifetime. The panel
// here is the book's cover with its close button; the map records the book's entries in it.
class Memorandum {
 public:
  // One entry as the map hands it over.
  struct Entry {
    std::string key;
    std::vector<std::string> keys;
    bool first = false;
    bool show = true;

    bool operator==(const Entry&) const = default;
  };

  static std::unique_ptr<Memorandum> createMemorandum();

  // The panel of a tab ("bwl", the memo tab); the owner adds it. It takes every tap on it.
  engine::Node* init(const std::string& tab);
  // Closing plays the button sound, removes the panel and then calls the owner with the pressed
  // control. The owner is not retained.
  void setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback);
  // While "bwl_weidu" reads "0" the button carries a blinking dot "lvdian" at its top-left corner.
  void setRemindingNode(engine::Node* button);

  // Records an entry: every key of the list is marked "1" in the default store, and the entry is
  // kept in the order recorded.
  void updateBwlState(const std::string& key, const std::vector<std::string>& keys, bool first, bool show);

  const std::vector<Entry>& recordedEntries() const { return recorded_; }

 private:
  void close(engine::Node* control);

  engine::Node* panel_ = nullptr;  // not retained: the tree holds it while it is open
  engine::Ref* owner_ = nullptr;
  engine::SelCallFuncN callback_ = nullptr;
  std::vector<Entry> recorded_;
};
