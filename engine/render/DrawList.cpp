#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::transformRect(const AffineTransform& t, const Rect& r, Vec2 (&corners)[4]) {
  corners[0] = t.apply({r.getMinX(), r.getMinY()});
  corners[1] = t.apply({r.getMaxX(), r.getMinY()});
  corners[2] = t.apply({r.getMinX(), r.getMaxY()});
  corners[3] = t.apply({r.getMaxX(), r.getMaxY()});
}

void DrawList::beginClip(std::vector<DrawQuad> stencil, bool inverted, float alphaThreshold) {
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
  commands_.push_back({Kind::ClipBegin, area, inverted, std::move(stencil), alphaThreshold, drawer_, holder_});
}

}  // namespace engine
