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

// The working lists of `fanBoxes`, for a caller that finds boxes every frame and keeps them.
struct GlowScratch {
  struct Edge {
    float lowY, highY;  // the rows whose centres lie in [lowY, highY) cross it
    float xAtLow, slope;
  };
  struct Run {
    int left, right;  // points left <= x < right
  };
  std::vector<Edge> edges;
  std::vector<const Edge*> active;
  std::vector<float> xs;
  std::vector<Run> runs;
  std::vector<size_t> open, stillOpen;  // boxes the row below ended with, by their runs' order
};
void fanBoxes(const std::vector<engine::Vec2>& hits, std::vector<GlowBox>& out, GlowScratch& scratch);
