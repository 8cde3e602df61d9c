/*
 * Bends what a node's subtree draws by moving the corners of its quads. While a grid is set, visit
 * collects the subtree's commands in a list of its own, passes each corner through warp and
 * forwards the commands in the same order, which keeps clip begins and ends paired. An empty
 * offsets_ means no grid, and visit then draws straight through.
 */
#include "engine/render/NodeGrid.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/DrawList.h"

namespace engine {

NodeGrid* NodeGrid::create() {
  return createAutoreleased<NodeGrid>();
}

bool NodeGrid::init() {
  // The area is read once, so the window size has to be known by now.
  area_ = {{0, 0}, Director::getInstance()->getWinSize()};
  return true;
}

void NodeGrid::setGrid(int columns, int rows, std::vector<Vec2> offsets) {
  // Vertices outnumber cells by one each way: 4 x 3 cells need 5 x 4 = 20 offsets. A mismatch
  // drops the current grid too.
  if (columns < 1 || rows < 1 || offsets.size() != static_cast<size_t>((columns + 1) * (rows + 1))) {
    resetGrid();
    return;
  }
  columns_ = columns;
  rows_ = rows;
  offsets_ = std::move(offsets);
}

void NodeGrid::resetGrid() {
  columns_ = rows_ = 0;
  offsets_.clear();
}

Vec2 NodeGrid::warp(const Vec2& point) const {
  if (offsets_.empty() || area_.size.width <= 0 || area_.size.height <= 0) return point;
  // Bilinear between the four vertices of the cell the point lies in (the edge cells reach out).
  float gx = std::clamp((point.x - area_.getMinX()) / area_.size.width * columns_, 0.0f, static_cast<float>(columns_));
  float gy = std::clamp((point.y - area_.getMinY()) / area_.size.height * rows_, 0.0f, static_cast<float>(rows_));
  // Without the min, a point on the far edge would fall in a cell past the last. With 4 columns
  // over 800, x 500 gives cell 2 and fraction 0.5, while x 800 gives cell 3 and fraction 1.
  int i = std::min(static_cast<int>(gx), columns_ - 1), j = std::min(static_cast<int>(gy), rows_ - 1);
  float fx = gx - i, fy = gy - j;
  auto at = [&](int x, int y) { return offsets_[static_cast<size_t>(y * (columns_ + 1) + x)]; };
  Vec2 bottom = Vec2::lerp(at(i, j), at(i + 1, j), fx), top = Vec2::lerp(at(i, j + 1), at(i + 1, j + 1), fx);
  return point + Vec2::lerp(bottom, top, fy);
}

void NodeGrid::visit(DrawList& list, const VisitState& parent) {
  if (!isGridActive()) {
    Node::visit(list, parent);
    return;
  }
  DrawList children;
  Node::visit(children, parent);
  for (DrawList::Command command : children.commands()) {
    for (Vec2& corner : command.quad.corners) corner = warp(corner);
    switch (command.kind) {
      case DrawList::Kind::Quad:
        list.addQuad(command.quad);
        break;
      case DrawList::Kind::ClipBegin: {
        const std::span<const DrawQuad> pieces = children.stencil(command);
        // The stencil view is read-only, so its pieces are copied before they are warped;
        // otherwise the clip would stay flat while its contents bend.
        std::vector<DrawQuad> stencil(pieces.begin(), pieces.end());
        for (DrawQuad& piece : stencil)
          for (Vec2& corner : piece.corners) corner = warp(corner);
        list.beginClip(stencil, command.inverted, command.alphaThreshold);
        break;
      }
      case DrawList::Kind::ClipEnd:
        list.endClip();
        break;
    }
  }
}

}  // namespace engine
