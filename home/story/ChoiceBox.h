#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// The home's modal list of choices: a titled panel with a question and `items` choices over a
// half-transparent backdrop. A tapped choice reports its item (tag 100 + choice).
class ChoiceBox {
 public:
  using Lookup = std::function<std::string(const std::string& key)>;
  using Chosen = std::function<void(engine::Node* item)>;
  static engine::Node* create(const std::string& prefix, int items, const Lookup& text, const Chosen& chosen);

  static constexpr int kItemTag = 100;
  // The panel's height in points.
  static constexpr int panelHeight(int items) { return 71 * items + 245; }
  // The top edge of choice i in the panel's content, from its bottom.
  static constexpr int itemTop(int items, int i) { return panelHeight(items) - 230 - 71 * i; }
};
