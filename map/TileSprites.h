#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "map/Cell.h"

// The map layer's tile sprites by cell: a step takes a column of them off the layer, and finding
// each by its name searched the layer's hundreds of children and formatted the name first.
//
// While the opaque darkness lies over the view, a tile whose picture lies inside its cell is
// hidden where nothing of it can show: in a cell the darkness covers, or outside the view's cells.
// A frame then neither visits nor draws it: on a walk most of the layer's tiles. The cells of the
// view are marked, so that a frame hides and shows only the tiles of the cells the light left or
// reached, and of those the view left or reached.
class TileSprites {
 public:
  // Keeps the sprite just made for the cell, unless one kept for it still lies on `layer` (the
  // first of two with one name is the one a search by name finds).
  void add(const engine::Node* layer, Cell cell, engine::Sprite* sprite);
  // Takes the cell's kept sprite off `layer`; false when none is kept for it on the layer.
  bool removeFrom(engine::Node* layer, Cell cell);

  // Hides the tiles outside `window`, the view's cells, and those of its cells the darkness covers
  // (`dark`, row by row in order), and shows the others; the grid is `columns` by `rows`.
  void shade(const CellWindow& window, const std::vector<CellRun>& dark, int columns, int rows);
  // Shows every tile again: the darkness or the view is no longer what hid them.
  void showAll();
  bool isShading() const { return shading_; }

 private:
  struct Kept {
    engine::RefPtr<engine::Node> sprite;
    Cell cell;
    bool insideCell = false;  // whether its picture lies wholly inside its cell
  };
  static uint64_t keyOf(Cell cell) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cell.row)) << 32) | static_cast<uint32_t>(cell.column);
  }
  uint8_t& markOf(Cell cell) {
    return marks_[static_cast<size_t>(cell.row) * static_cast<size_t>(columns_) + static_cast<size_t>(cell.column)];
  }
  // Hides or shows the cell's tile, if it is one that can hide.
  void setHidden(Cell cell, bool hidden);
  void moveWindow(const CellWindow& window);

  std::unordered_map<uint64_t, Kept> sprites_;
  bool shading_ = false;
  CellWindow window_;           // the view's cells as last shaded
  std::vector<uint8_t> marks_;  // by cell, row by row: whether a cell of the window hides its tile
  int columns_ = 0, rows_ = 0;
};
