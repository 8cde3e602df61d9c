#pragma once

#include <vector>

#include "engine/base/Geometry.h"

// A box of whole design points: left <= x < right, bottom <= y < top.
struct GlowBox {
  int left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const GlowBox&) const = default;
};

// The points of the fan of triangles (eye, hit k, hit k + 1, the last closing on the first) as
// boxes, for a fan whose hits go round its eye in angle order, as a light pass gives them (the fan
// is then the polygon through its hits): a point belongs when its centre lies inside, as
// `fanCovers` says. Each row's runs of points are found, and runs that repeat from row to row
// make one box, so a fan bounded mostly by walls along the axes takes few boxes. No point is in two
// boxes.
void fanBoxes(const std::vector<engine::Vec2>& hits, std::vector<GlowBox>& out);
