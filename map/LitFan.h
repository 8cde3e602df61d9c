#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// Whether a point lies in the closed triangle (a, b, c), either way round.
inline bool triangleCovers(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 p) {
  auto side = [](engine::Vec2 u, engine::Vec2 v, engine::Vec2 q) {
    return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x);
  };
  const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// A direction's place round the circle, 0 to 4 from +x through +y, growing with its angle and never
// faster: directions that lie further apart than an angle lie at least that far apart here.
inline float pseudoAngle(engine::Vec2 v) {
  if (v.y >= 0) return v.x >= 0 ? v.y / (v.x + v.y) : 1 - v.x / (v.y - v.x);
  return v.x < 0 ? 2 - v.y / (-v.x - v.y) : 3 + v.x / (v.x - v.y);
}

// Whether the sine of the triangle's smallest angle is under 1e-4. Rounding can then put points
// far off such a triangle, along its line, inside it; any other covers only points within a
// rounding of itself.
bool nearlyFlat(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

// The fan of triangles (eye, hit k, hit k + 1), the last closing on the first, kept with each
// triangle's box, so that the points at one height are tested only against the triangles that
// reach it: a frame's darkness asks about hundreds of points, most far from the light. A point is
// covered exactly when `fanCovers` says so, each triangle tested the same way.
class LitFan {
 public:
  struct Triangle {
    engine::Vec2 b, c;
    float left, right, bottom, top;
  };
  // The triangles that may hold points at one height.
  struct Row {
    engine::Vec2 eye;
    std::vector<Triangle> triangles;
    float left = 0, right = 0;  // the span of their boxes
    bool covers(engine::Vec2 p) const;
  };

  void set(engine::Vec2 eye, const std::vector<engine::Vec2>& hits);
  void pick(float y, Row& row) const;

 private:
  engine::Vec2 eye_;
  std::vector<Triangle> triangles_;
  std::vector<Triangle> flat_;  // the nearly flat ones, which reach every height
  float bottom_ = 0, top_ = 0;  // the heights the others reach
};
