#pragma once

namespace engine {
class Node;
}

// What the item screen needs of the scene that opens it: to be told when the close button is
// pressed (the owner reads the records back and removes the screen).
class ItemScreenOwner {
 public:
  virtual void closeItemScreen(engine::Node* screen) = 0;

 protected:
  ~ItemScreenOwner() = default;
};

// An owner that can use items (the map): the screen's tag holds the item's id.
class ItemUser {
 public:
  virtual void useItem(engine::Node* screen) = 0;

 protected:
  ~ItemUser() = default;
};
