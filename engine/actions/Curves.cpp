#include "engine/actions/Curves.h"

namespace engine {

Vec2 cubicBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, float t) {
  float u = 1 - t;
  return p0 * (u * u * u) + c1 * (3 * t * u * u) + c2 * (3 * t * t * u) + p3 * (t * t * t);
}

Vec2 cardinalSpline(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
  float t2 = t * t, t3 = t2 * t;
  float s = (1 - tension) / 2;
  // Hermite basis with tangents s * (p2 - p0) and s * (p3 - p1); the weights of p0 and p3 are
  // exactly 0 at both ends, so the curve passes exactly through p1 and p2.
  float b1 = s * (-t3 + 2 * t2 - t);
  float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
  float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
  float b4 = s * (t3 - t2);
  return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

}  // namespace engine
