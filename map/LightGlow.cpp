#include "map/LightGlow.h"

#include <algorithm>
#include <cmath>

namespace {

using Edge = GlowScratch::Edge;
using Run = GlowScratch::Run;

}  // namespace

void fanBoxes(const std::vector<engine::Vec2>& hits, std::vector<GlowBox>& out) {
  GlowScratch scratch;
  fanBoxes(hits, out, scratch);
}

void fanBoxes(const std::vector<engine::Vec2>& hits, std::vector<GlowBox>& out, GlowScratch& scratch) {
  out.clear();
  const size_t n = hits.size();
  if (n < 3) return;
  // The fan round its eye is the polygon through its hits: a row's runs lie between pairs of the
  // edges it crosses, in order along the row. A level edge is crossed by no row.
  std::vector<Edge>& edges = scratch.edges;
  edges.clear();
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
  std::vector<const Edge*>& active = scratch.active;
  std::vector<float>& xs = scratch.xs;
  std::vector<Run>& runs = scratch.runs;
  std::vector<size_t>& open = scratch.open;
  std::vector<size_t>& stillOpen = scratch.stillOpen;
  active.clear();
  runs.clear();
  open.clear();
  auto xAt = [](const Edge* e, float centreY) { return e->xAtLow + (centreY - e->lowY) * e->slope; };
  // Points whose centres x + 0.5 lie between a and b.
  auto between = [](float a, float b) {
    return Run{static_cast<int>(std::ceil(a - 0.5f)), static_cast<int>(std::floor(b - 0.5f)) + 1};
  };
  // A run the row below had too grows that row's box; any other starts a box.
  auto closeRow = [&](int row) {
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
  };
  size_t next = 0;
  int row = static_cast<int>(std::floor(edges[0].lowY - 0.5f));
  while (static_cast<float>(row) + 0.5f < highest) {
    const int bandRow = row;
    const float bandY = static_cast<float>(row) + 0.5f;
    while (next < edges.size() && edges[next].lowY <= bandY) active.push_back(&edges[next++]);
    std::erase_if(active, [&](const Edge* e) { return e->highY <= bandY; });
    // The rows up to the next edge's start or an active edge's end cross the same edges; where all
    // of those are upright, every row of the band has the first row's runs and grows its boxes.
    float bandEnd = next < edges.size() ? edges[next].lowY : highest;
    bool upright = true;
    for (const Edge* e : active) {
      bandEnd = std::min(bandEnd, e->highY);
      upright = upright && e->slope == 0;
    }
    // The band's last row lies just below the first whose centre reaches its end.
    int end = static_cast<int>(std::ceil(bandEnd - 0.5f));
    while (static_cast<float>(end - 1) + 0.5f >= bandEnd) --end;
    while (static_cast<float>(end) + 0.5f < bandEnd) ++end;
    for (; row < end; ++row) {
      if (upright && row > bandRow) {
        for (size_t box : open) out[box].top = end;
        row = end;
        break;
      }
      const float centreY = static_cast<float>(row) + 0.5f;
      runs.clear();
      if (active.size() == 2) {
        // Most bands cross two edges: one run at most, most often the row below's.
        const float a = xAt(active[0], centreY), b = xAt(active[1], centreY);
        const Run run = b < a ? between(b, a) : between(a, b);
        if (run.left < run.right) {
          if (open.size() == 1 && out[open[0]].left == run.left && out[open[0]].right == run.right) {
            ++out[open[0]].top;
            continue;
          }
          runs.push_back(run);
        }
      } else {
        xs.clear();
        for (const Edge* e : active) xs.push_back(xAt(e, centreY));
        std::sort(xs.begin(), xs.end());
        // Pairs that leave no point between them join.
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
          const Run run = between(xs[k], xs[k + 1]);
          if (run.left >= run.right) continue;
          if (!runs.empty() && run.left <= runs.back().right)
            runs.back().right = std::max(runs.back().right, run.right);
          else
            runs.push_back(run);
        }
      }
      closeRow(row);
    }
  }
}
