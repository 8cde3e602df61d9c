#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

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
  command.stencilFirst = static_cast<uint32_t>(stencilPieces_.size());
  command.stencilCount = static_cast<uint32_t>(stencil.size());
  stencilPieces_.insert(stencilPieces_.end(), stencil.begin(), stencil.end());
}

}  // namespace engine
