#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/MyEvent.h"

namespace engine {
class Node;
}

// The outcome of a probability trigger.
enum class ActionObj : std::int32_t {
  Nothing = 1,
  GasTrap = 2,
  Battle = 3,
  Loot = 4,
  ExplosionTrap = 5,
  BurningTrap = 6
};

// The map's animation library: numbered animations for action events and the special sequences
// of objects opened by chance. Static operations only.
class ActionList {
 public:
  ActionList() = delete;

  // Set by the map scene when it lays out the 960-wide screen; the screen quake reads it.
  static bool IS_IPAD;

  // The event animation table (ids up to 10000): the record's action, wait (actionParam), end
  // frame (decorationState) and stop flag (actionFlag) for the approach variant.
  static MyEventAction getActionById(std::int32_t actionId, std::int32_t variant);
  static MyEventAction getActionById(MyEventAction action, std::int32_t variant);
  // The map-event table (ids above 10000) on the map's root node, the lead and the one target.
  static MyEventAction getActionById(MyEventAction action, std::int32_t variant, engine::Node* rootNode,
                                     engine::Node* lead, const std::vector<engine::Node*>& targets);
  static MyEventAction getActionById(std::int32_t actionId, engine::Node* rootNode, engine::Node* lead,
                                     const std::vector<engine::Node*>& targets);

  // Plays the sequence of a chance object (kind from its timeline file) and answers after how
  // many seconds the caller applies the outcome. The map scene is the lead's grandparent.
  static float runSpecialAction(engine::Node* object, engine::Node* lead, std::int32_t variant, const std::string& file,
                                ActionObj outcome, std::int32_t mode);
};
