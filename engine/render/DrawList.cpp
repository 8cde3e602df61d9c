#include "engine/render/DrawList.h"

namespace engine {

void DrawList::transformRect(const AffineTransform& t, const Rect& r, Vec2 (&corners)[4]) {
  corners[0] = t.apply({r.getMinX(), r.getMinY()});
  corners[1] = t.apply({r.getMaxX(), r.getMinY()});
  corners[2] = t.apply({r.getMinX(), r.getMaxY()});
  corners[3] = t.apply({r.getMaxX(), r.getMaxY()});
}

}  // namespace engine
