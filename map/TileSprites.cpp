/*
 * Keeps one sprite per cell and, while shading is on, hides those that could show only where the
 * view or the light does not reach. Each shading pass first moves the window, which settles the
 * cells that entered or left it, then compares the dark runs with the marks and touches only tiles
 * whose mark changes. A mark counts only while shading is on and its cell lies in the current
 * window; elsewhere it may be stale.
 */
#include "map/TileSprites.h"

#include <algorithm>

#include "engine/base/Geometry.h"

namespace {

// Whether what the sprite draws lies wholly inside the cell, on the layer it stands on.
bool liesInside(const engine::Sprite& sprite, Cell cell) {
  // The transform takes the sprite's position, scale and rotation into account and gives a
  // rectangle in its parent's coordinates, the ones the cell's centre is compared in.
  const engine::Rect drawn =
      sprite.getNodeToParentTransform().applyToRect({sprite.getOffsetPosition(), sprite.getTextureRect().size});
  const engine::Vec2 centre = cellToPixels(cell);
  const float half = kCellSize / 2;
  return drawn.getMinX() >= centre.x - half && drawn.getMaxX() <= centre.x + half &&
         drawn.getMinY() >= centre.y - half && drawn.getMaxY() <= centre.y + half;
}

}  // namespace

void TileSprites::add(const engine::Node* layer, Cell cell, engine::Sprite* sprite) {
  Kept& kept = sprites_[keyOf(cell)];
  if (kept.sprite && kept.sprite->getParent() == layer) return;
  kept.sprite = sprite;
  kept.cell = cell;
  // Measured once, here, so the sprite must already have its final position and scale when it is
  // added.
  kept.insideCell = liesInside(*sprite, cell);
  // A tile added during shading has to match its cell at once, since later passes look up only
  // cells whose mark changes.
  if (kept.insideCell && shading_ && (!window_.contains(cell) || markOf(cell))) sprite->setVisible(false);
}

bool TileSprites::removeFrom(engine::Node* layer, Cell cell) {
  auto found = sprites_.find(keyOf(cell));
  if (found == sprites_.end()) return false;
  // Holding the reference here keeps the sprite alive after its entry is erased. The entry goes
  // even when the sprite turns out to lie on another layer.
  const engine::RefPtr<engine::Node> sprite = std::move(found->second.sprite);
  sprites_.erase(found);
  if (sprite->getParent() != layer) return false;
  layer->removeChild(sprite.get());
  return true;
}

void TileSprites::setHidden(Cell cell, bool hidden) {
  auto found = sprites_.find(keyOf(cell));
  if (found != sprites_.end() && found->second.insideCell) found->second.sprite->setVisible(!hidden);
}

void TileSprites::moveWindow(const CellWindow& window) {
  const CellWindow old = window_;
  window_ = window;
  auto forGridCells = [&](const CellWindow& w, auto&& visit) {
    for (int r = std::max(w.firstRow, 0); r <= std::min(w.lastRow, rows_ - 1); ++r)
      for (int c = std::max(w.firstColumn, 0); c <= std::min(w.lastColumn, columns_ - 1); ++c) visit(Cell{c, r});
  };
  if (!shading_) {
    // Every tile shows: those outside the window hide, and its own cells are marked as showing.
    for (auto& [key, kept] : sprites_)
      if (kept.insideCell && !window_.contains(kept.cell)) kept.sprite->setVisible(false);
    forGridCells(window_, [&](Cell cell) { markOf(cell) = 0; });
    shading_ = true;
    return;
  }
  // The cells the view left hide their tiles; those it reached are hidden until marked otherwise.
  forGridCells(old, [&](Cell cell) {
    // Cells marked 1 are hidden already, so only the showing ones need a lookup.
    if (!window_.contains(cell) && !markOf(cell)) setHidden(cell, true);
  });
  forGridCells(window_, [&](Cell cell) {
    // Tiles outside the old window were hidden, so 1 is their true state. A stale 0 would make the
    // row pass skip a lit cell and leave its tile hidden.
    if (!old.contains(cell)) markOf(cell) = 1;
  });
}

void TileSprites::shade(const CellWindow& window, const std::vector<CellRun>& dark, int columns, int rows) {
  if (columns != columns_ || rows != rows_) {
    // Must come before the marks are replaced: it also ends shading, so that the window is set up
    // afresh against the new grid.
    showAll();
    columns_ = columns;
    rows_ = rows;
    marks_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
  }
  if (!shading_ || window != window_) moveWindow(window);
  const int firstColumn = std::max(window.firstColumn, 0), lastColumn = std::min(window.lastColumn, columns - 1);
  auto run = dark.begin();
  for (int r = std::max(window.firstRow, 0); r <= std::min(window.lastRow, rows - 1); ++r) {
    uint8_t* marks = &marks_[static_cast<size_t>(r) * static_cast<size_t>(columns)];
    // Most cells keep what they had: only a change looks its tile up.
    auto mark = [&](int from, int to, uint8_t hidden) {
      for (int c = std::max(from, firstColumn); c <= std::min(to, lastColumn); ++c)
        if (marks[c] != hidden) {
          marks[c] = hidden;
          setHidden(Cell{c, r}, hidden);
        }
    };
    while (run != dark.end() && run->row < r) ++run;
    // With columns 0 to 9 and one dark run 3 to 5, columns 0 to 2 are marked showing, 3 to 5
    // hidden, and 6 to 9 showing after the loop.
    int next = firstColumn;  // the first column not marked yet
    for (; run != dark.end() && run->row == r; ++run) {
      mark(next, run->firstColumn - 1, 0);
      mark(run->firstColumn, run->lastColumn, 1);
      // The maximum keeps a run that ends inside an earlier one from moving back and lighting
      // cells already marked dark.
      next = std::max(next, run->lastColumn + 1);
    }
    mark(next, lastColumn, 0);
  }
}

void TileSprites::showAll() {
  if (!shading_) return;
  for (auto& [key, kept] : sprites_)
    if (kept.insideCell) kept.sprite->setVisible(true);
  shading_ = false;
}
