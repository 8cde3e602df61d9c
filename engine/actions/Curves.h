#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Cubic Bezier curve from p0 to p3 with control points c1 and c2, at t in [0, 1].
Vec2 cubicBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, float t);

// Cardinal spline segment from p1 to p2 (p0 and p3 shape the tangents), at t in [0, 1].
// Tension 0 gives the smooth curve through the points, 1 straight lines between them.
Vec2 cardinalSpline(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t);

}  // namespace engine
