#pragma once

namespace engine {
class Node;
}

// What the furnace needs of the scene that opens it: to be told when the player closes it (the
// owner takes the quantities back and removes it), and whether a brew's changes are kept at all
// (in an illusion nothing is, so a brew saves nothing either).
class DanLuOwner {
 public:
  virtual void closeDanLu(engine::Node* furnace) = 0;
  virtual bool keepsFurnaceChanges() const = 0;

 protected:
  ~DanLuOwner() = default;
};
