#pragma once

namespace engine {
class Node;
}

// What the loot screen needs of the scene that opens it: to be told when the player is done. The
// owner then reads the backpack from the store it named and removes the screen.
class SettlementOwner {
 public:
  virtual void closeSettlement(engine::Node* screen) = 0;

 protected:
  ~SettlementOwner() = default;
};
