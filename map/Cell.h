#pragma once

#include "engine/base/Geometry.h"

// Cells are whole columns and rows; row 0 is the bottom of the map. A cell's centre lies on
// (66 column, 66 row) of the map layer, and the layer is moved so that the lead's cell sits on
// the view's centre.
inline constexpr int kCellPixels = 66;
inline constexpr float kCellSize = kCellPixels;
inline const engine::Vec2 kViewCentre(360, 640);

struct Cell {
  int column = 0;
  int row = 0;

  bool operator==(const Cell&) const = default;
};

// Cells side by side in a row, from the first column to the last.
struct CellRun {
  int row = 0;
  int firstColumn = 0;
  int lastColumn = 0;
};

// The cells of the rows and columns from the first to the last.
struct CellWindow {
  int firstRow = 0, lastRow = -1;
  int firstColumn = 0, lastColumn = -1;

  bool contains(Cell cell) const {
    return cell.row >= firstRow && cell.row <= lastRow && cell.column >= firstColumn && cell.column <= lastColumn;
  }
  bool operator==(const CellWindow&) const = default;
};

// The cell of a column and row kept as a vector, its parts cut to whole numbers.
inline Cell cellOf(engine::Vec2 cell) {
  return Cell{static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

// The centre of the cell on the map layer.
inline engine::Vec2 cellToPixels(Cell cell) {
  return engine::Vec2(kCellSize * static_cast<float>(cell.column), kCellSize * static_cast<float>(cell.row));
}

// Where the map layer goes for the cell (column and row as a vector) to sit on the view's centre.
inline engine::Vec2 mapLayerPositionFor(engine::Vec2 cell) {
  return kViewCentre - cell * kCellSize;
}

// The cell, in fractions of cells, on the view's centre for the map layer at `mapLayerPosition`.
inline engine::Vec2 viewCentreCell(engine::Vec2 mapLayerPosition) {
  return (kViewCentre - mapLayerPosition) / kCellSize;
}
