#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "map/Cell.h"

// The map layer's tile sprites by cell: a step takes a column of them off the layer, and finding
// each by its name searched the layer's hundreds of children and formatted the name first.
class TileSprites {
 public:
  // Keeps the sprite just made for the cell, unless one kept for it still lies on `layer` (the
  // first of two with one name is the one a search by name finds).
  void add(const engine::Node* layer, Cell cell, engine::Node* sprite);
  // Takes the cell's kept sprite off `layer`; false when none is kept for it on the layer.
  bool removeFrom(engine::Node* layer, Cell cell);

 private:
  static uint64_t keyOf(Cell cell) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cell.row)) << 32) | static_cast<uint32_t>(cell.column);
  }

  std::unordered_map<uint64_t, engine::RefPtr<engine::Node>> sprites_;
};
