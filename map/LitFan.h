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
