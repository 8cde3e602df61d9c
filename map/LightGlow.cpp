#include "map/LightGlow.h"

#include <algorithm>
#include <cmath>

namespace {

struct Edge {
  float lowY, highY;  // the rows whose centres lie in [lowY, highY) cross it
  float xAtLow, slope;
};

struct Run {
  int left, right;  // points left <= x < right
};

}  // namespace

void fanBoxes(const std::vector<engine::Vec2>& hits, std::vector<GlowBox>& out) {
  out.clear();
  const size_t n = hits.size();
  if (n < 3) return;
  // The fan round its eye is the polygon through its hits: a row's runs lie between pairs of the
  // edges it crosses, in order along the row. A level edge is crossed by no row.
  std::vector<Edge> edges;
  edges.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    engine::Vec2 a = hits[k], b = hits[(k + 1) % n];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)});
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.lowY < b.lowY; });
  float highest = edges[0].highY;
  for (const Edge& e : edges) highest = std::max(highest, e.highY);
  std::vector<const Edge*> active;
  std::vector<float> xs;
  std::vector<Run> runs;
  std::vector<size_t> open, stillOpen;  // boxes the row below ended with, by their runs' order
  size_t next = 0;
  for (int row = static_cast<int>(std::floor(edges[0].lowY - 0.5f)); static_cast<float>(row) + 0.5f < highest; ++row) {
    const float centreY = static_cast<float>(row) + 0.5f;
    while (next < edges.size() && edges[next].lowY <= centreY) active.push_back(&edges[next++]);
    std::erase_if(active, [&](const Edge* e) { return e->highY <= centreY; });
    xs.clear();
    for (const Edge* e : active) xs.push_back(e->xAtLow + (centreY - e->lowY) * e->slope);
    std::sort(xs.begin(), xs.end());
    // Points whose centres x + 0.5 lie between a pair; pairs that leave no point between them join.
    runs.clear();
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      const Run run{static_cast<int>(std::ceil(xs[k] - 0.5f)), static_cast<int>(std::floor(xs[k + 1] - 0.5f)) + 1};
      if (run.left >= run.right) continue;
      if (!runs.empty() && run.left <= runs.back().right)
        runs.back().right = std::max(runs.back().right, run.right);
      else
        runs.push_back(run);
    }
    // A run the row below had too grows that row's box; any other starts a box.
    stillOpen.clear();
    size_t below = 0;
    for (const Run& run : runs) {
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
