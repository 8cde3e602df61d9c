#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace engine {

// A node whose children are drawn through a deformable grid over the design area: a grid action
// moves the grid's vertices, and every corner of what the children draw moves with the grid
// around it. Without an action (or once it has ended) the grid is flat and changes nothing.
class NodeGrid : public Node {
 public:
  static NodeGrid* create();
  bool init() override;

  // Cells across and up, and how far each vertex is moved (row by row from the bottom-left, in
  // design points). The area is the design resolution.
  void setGrid(int columns, int rows, std::vector<Vec2> offsets);
  void resetGrid();
  bool isGridActive() const { return !offsets_.empty(); }
  int getGridColumns() const { return columns_; }
  int getGridRows() const { return rows_; }
  const Rect& getGridArea() const { return area_; }
  // A design-space point as the grid moves it.
  Vec2 warp(const Vec2& point) const;

  void visit(DrawList& list, const VisitState& parent) override;

 private:
  Rect area_;
  int columns_ = 0, rows_ = 0;
  std::vector<Vec2> offsets_;
};

}  // namespace engine
