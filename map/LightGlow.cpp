#include "map/LightGlow.h"

#include <algorithm>
#include <cmath>

namespace {

struct Run {
  int left, right;  // points left <= x < right
};

// The points of the row whose centres lie in the triangle: none, or one run (a triangle is convex).
bool triangleRun(const engine::Vec2 (&t)[3], float centreY, Run& run) {
  float lo = INFINITY, hi = -INFINITY;
  for (int k = 0; k < 3; ++k) {
    const engine::Vec2 a = t[k], b = t[(k + 1) % 3];
    if (centreY < std::min(a.y, b.y) || centreY > std::max(a.y, b.y)) continue;
    if (a.y == b.y) {
      lo = std::min({lo, a.x, b.x});
      hi = std::max({hi, a.x, b.x});
      continue;
    }
    const float x = a.x + (centreY - a.y) * (b.x - a.x) / (b.y - a.y);
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  if (lo > hi) return false;
  // Points whose centre x + 0.5 lies in [lo, hi].
  run = {static_cast<int>(std::ceil(lo - 0.5f)), static_cast<int>(std::floor(hi - 0.5f)) + 1};
  return run.left < run.right;
}

}  // namespace

void fanBoxes(engine::Vec2 eye, const std::vector<engine::Vec2>& hits, std::vector<GlowBox>& out) {
  out.clear();
  const size_t n = hits.size();
  if (n < 2) return;
  float minY = eye.y, maxY = eye.y;
  for (const engine::Vec2& h : hits) {
    minY = std::min(minY, h.y);
    maxY = std::max(maxY, h.y);
  }
  std::vector<Run> runs, merged;
  std::vector<size_t> open, stillOpen;  // boxes the row below ended with, by their runs' order
  for (int row = static_cast<int>(std::floor(minY)); row <= static_cast<int>(std::ceil(maxY)); ++row) {
    const float centreY = static_cast<float>(row) + 0.5f;
    runs.clear();
    for (size_t k = 0; k < n; ++k) {
      const engine::Vec2 triangle[3] = {eye, hits[k], hits[(k + 1) % n]};
      Run run;
      if (triangleRun(triangle, centreY, run)) runs.push_back(run);
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.left < b.left; });
    merged.clear();
    for (const Run& run : runs) {
      if (!merged.empty() && run.left <= merged.back().right)
        merged.back().right = std::max(merged.back().right, run.right);
      else
        merged.push_back(run);
    }
    // A run the row below had too grows that row's box; any other starts a box.
    stillOpen.clear();
    size_t below = 0;
    for (const Run& run : merged) {
      while (below < open.size() && out[open[below]].left < run.left) ++below;
      if (below < open.size() && out[open[below]].left == run.left && out[open[below]].right == run.right) {
        ++out[open[below]].top;
        stillOpen.push_back(open[below++]);
      } else {
        out.push_back({run.left, row, run.right, row + 1});
        stillOpen.push_back(out.size() - 1);
      }
    }
    open.swap(stillOpen);
  }
}
