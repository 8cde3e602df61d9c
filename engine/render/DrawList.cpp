/*
 * Holds the less frequent work of the list: recording a clip with its stencil pieces, and
 * enlarging the command storage.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <new>

namespace engine {

// The pieces must not lie in this list's own storage, which can move before they are copied.
void DrawList::beginClip(std::span<const DrawQuad> stencil, bool inverted, float alphaThreshold) {
  DrawQuad area;
  if (stencil.size() == 1) {
    area = stencil.front();
  } else if (!stencil.empty()) {
    Vec2 lo = stencil.front().corners[0], hi = lo;
    for (const DrawQuad& piece : stencil)
      for (const Vec2& p : piece.corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
    transformRect(AffineTransform::identity(), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, area.corners);
  }
  Command& command = append(Kind::ClipBegin);
  command.quad = area;
  command.inverted = inverted;
  command.alphaThreshold = alphaThreshold;
  // Taken before the insert: with 3 pieces stored, a clip of 2 gets first 3, count 2.
  command.stencilFirst = static_cast<uint32_t>(stencilPieces_.size());
  command.stencilCount = static_cast<uint32_t>(stencil.size());
  stencilPieces_.insert(stencilPieces_.end(), stencil.begin(), stencil.end());
}

void DrawList::grow() {
  const size_t capacity = std::max<size_t>(64, capacity_ * 2);
  void* grown = std::realloc(commands_, capacity * sizeof(Command));
  // A failed realloc leaves the old block in place, so the list is still intact when this throws.
  if (!grown) throw std::bad_alloc();
  commands_ = static_cast<Command*>(grown);
  capacity_ = capacity;
}

}  // namespace engine
