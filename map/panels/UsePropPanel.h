#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

// One party member as the member-choice panel shows it.
struct UsePropMember {
  int id = 0;
  std::string name;
  float bloodPercent = 0;
  std::vector<std::string> buffIcons;  // the newest first, at most four
};

// What the member-choice panel shows of the item and the party.
struct UsePropContent {
  int itemId = 0;
  std::string title;
  std::string picture;  // under "prop/"
  std::string name;
  std::string description;
  int count = 0;
  std::vector<UsePropMember> members;  // at most six are shown
};

inline constexpr int kUsePropSlots = 6;

// The panel "use_node" over the item screen: the item, six slots of portraits with blood bars and
// buffs, a close button. Every tap (backdrop "bg", "close", a portrait named by the item id with
// its slot as tag) goes to `tap`.
engine::Node* createUsePropPanel(const UsePropContent& content, const std::function<void(engine::Ref*)>& tap);
// The buff rows, the upper blood bars and the count after a use.
void refreshUsePropPanel(engine::Node* panel, const UsePropContent& content);
