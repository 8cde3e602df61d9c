#pragma once

#include <string>
#include <vector>

#include "model/MyEvent.h"

namespace engine {
class Node;
}

// The map's numbered animations. Each id is a plain wait of a fixed length until the animations
// themselves are drawn; what an animation leaves a decoration showing comes with them too.
class ActionList {
 public:
  static bool IS_IPAD;

  // Fills in the length in frames (30 a second), the action to run on the target and the
  // decoration state it leaves (-1 for none).
  static MyEventAction getActionById(MyEventAction entry, int direction);
  static MyEventAction getActionById(MyEventAction entry, int direction, engine::Node* root, engine::Node* lead,
                                     const std::vector<engine::Node*>& sprites);
  // Opens a container decoration; its length in seconds.
  static float runSpecialAction(engine::Node* container, engine::Node* lead, int direction, const std::string& animFile,
                                int outcome, int tool);
};
