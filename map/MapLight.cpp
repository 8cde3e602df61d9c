#include "map/MapLight.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "map/LitFan.h"
#include "map/MapRooms.h"

namespace {

using engine::Vec2;

constexpr float kDegreesToRadians = 0.017453292f;

Vec2 turnAbout(Vec2 p, Vec2 centre, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  Vec2 d = p - centre;
  return Vec2(centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c);
}

bool blocksLight(const MapTile& tile) {
  return tile.collision == 1 || tile.collision == 3;
}

bool isZero(const Line& l) {
  return l.start == Vec2() && l.end == Vec2();
}

// A running extreme that is exactly 0 counts as unset.
void widen(float value, float& low, float& high) {
  if (value > high || high == 0) high = value;
  if (value < low || low == 0) low = value;
}

// How far outside a segment's directions a ray is still tested: far more than the rounding of the
// directions at a point or more from the eye, or of the ray's own test.
constexpr float kDirectionMargin = 0.01f;

LightPass::Facing facingOf(const Line& segment, Vec2 eye) {
  const Vec2 s = segment.end - segment.start, q = eye - segment.start;
  const float sq = getCross(s, q);
  LightPass::Facing f{s, q, sq, 0, 0, false};
  // |sq| is the eye's distance from the segment's line times the segment's length; the joins leave
  // segments of no length, which no ray meets.
  f.everyRay = !(std::fabs(sq) > std::fabs(s.x) + std::fabs(s.y));
  if (f.everyRay) return f;
  // Seen from a point off its line, a segment spans less than half the circle (2 here).
  const float from = pseudoAngle(Vec2(-q.x, -q.y)), to = pseudoAngle(segment.end - eye);
  float width = to - from;
  if (width < 0) width += 4;
  if (width > 2) {
    f.lowest = to;
    f.width = 4 - width;
  } else {
    f.lowest = from;
    f.width = width;
  }
  return f;
}

// The circle of directions in equal arcs, each listing the segments whose directions (and margin)
// reach into it: a ray tests only its arc's.
constexpr int kArcs = 16;
constexpr float kArcsPerUnit = kArcs / 4.0f;  // a power of two: the arc of a direction rounds as it does

// A ray's arc: its pseudo-angle is never below 0.
int arcOf(float pseudo) {
  return std::min(static_cast<int>(pseudo * kArcsPerUnit), kArcs - 1);
}

void fillArcs(const std::vector<LightPass::Facing>& facings, LightPass& pass) {
  std::vector<uint16_t>& starts = pass.arcStarts;
  std::vector<uint16_t>& listed = pass.arcFacings;
  starts.assign(kArcs + 1, 0);
  // Each segment's arcs: from the one holding its first direction less the margin, round to the one
  // holding its last plus the margin.
  auto forArcs = [&](const LightPass::Facing& f, auto&& visit) {
    if (f.everyRay) {
      for (int a = 0; a < kArcs; ++a) visit(a);
      return;
    }
    const int first = static_cast<int>(std::floor((f.lowest - kDirectionMargin) * kArcsPerUnit));
    const int last = static_cast<int>(std::floor((f.lowest + f.width + kDirectionMargin) * kArcsPerUnit));
    for (int a = first; a <= last; ++a) visit((a + kArcs) % kArcs);
  };
  for (const LightPass::Facing& f : facings) forArcs(f, [&](int a) { ++starts[a + 1]; });
  for (int a = 0; a < kArcs; ++a) starts[a + 1] += starts[a];
  listed.resize(starts[kArcs]);
  std::vector<uint16_t>& next = pass.arcNext;
  next.assign(starts.begin(), starts.end() - 1);
  for (size_t k = 0; k < facings.size(); ++k)
    forArcs(facings[k], [&](int a) { listed[next[a]++] = static_cast<uint16_t>(k); });
}

// The ray's test, with the crossing also within the first segment.
bool segmentsCross(const Line& a, const Line& b, Vec2* point) {
  Vec2 crossing;
  float t = 0;
  if (!getIntersection(a, b, &crossing, &t) || t > 1) return false;
  *point = crossing;
  return true;
}

// The edges of the light-blocking cells under the reach, joined, and the grid's border.
void findWallSegments(const MapGrid& grid, const std::vector<Vec2>& shape, LightPass& pass) {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (Vec2 p : shape) {
    widen(p.x, minX, maxX);
    widen(p.y, minY, maxY);
  }
  const int firstRow = static_cast<int>(static_cast<double>(minY / kCellSize) + 0.51);
  const int lastRow = static_cast<int>(static_cast<double>(maxY / kCellSize) + 0.49);
  const int firstColumn = static_cast<int>(static_cast<double>(minX / kCellSize) + 0.51);
  const int lastColumn = static_cast<int>(static_cast<double>(maxX / kCellSize) + 0.49);
  const size_t height = grid.size(), width = grid.empty() ? 0 : grid[0].size();
  pass.blocking.clear();
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      const MapTile* tile = tileAt(grid, c, r);
      pass.blocking.push_back(tile && blocksLight(*tile));
    }
  LightPass::Walls& walls = pass.walls;
  if (walls.known && walls.firstRow == firstRow && walls.lastRow == lastRow && walls.firstColumn == firstColumn &&
      walls.lastColumn == lastColumn && walls.height == height && walls.width == width &&
      walls.blocking == pass.blocking) {
    pass.segments = walls.segments;
    return;
  }
  size_t cell = 0;
  for (int r = firstRow; r <= lastRow; ++r) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
      if (!pass.blocking[cell++]) continue;
      float x = kCellSize * static_cast<float>(c), y = kCellSize * static_cast<float>(r);
      pass.vertices.insert(pass.vertices.end(),
                           {Vec2(x - 33, y - 33), Vec2(x - 33, y + 33), Vec2(x + 33, y + 33), Vec2(x + 33, y - 33)});
    }
  }
  const float h = static_cast<float>(height);
  const float w = static_cast<float>(width);
  pass.vertices.insert(pass.vertices.end(),
                       {Vec2(-33, -33), Vec2(-33, kCellSize * (h - 1) + 33),
                        Vec2(kCellSize * (w - 1) + 33, kCellSize * (h - 1) + 33), Vec2(kCellSize * (w - 1) + 33, -33)});
  for (size_t k = 0; k + 3 < pass.vertices.size(); k += 4) {
    const Vec2* v = &pass.vertices[k];
    pass.segments.insert(pass.segments.end(), {Line(v[0], v[1]), Line(v[1], v[2]), Line(v[2], v[3]), Line(v[3], v[0])});
  }
  mergeWallSegments(pass.segments);
  walls = {firstRow, lastRow, firstColumn, lastColumn, height, width, pass.blocking, pass.segments, true};
}

}  // namespace

std::unique_ptr<Lighting> makeLighting(int number) {
  if (number == kNoLight)
    return std::make_unique<Lighting>(std::vector<Vec2>{}, "", Vec2(0.5f, 0.5f), std::vector<Vec2>{}, true);
  if (number == kTorchLight) {
    return std::make_unique<Lighting>(
        std::vector<Vec2>{Vec2(-220, -220), Vec2(-220, 220), Vec2(220, 220), Vec2(220, -220)}, kTorchPicture,
        Vec2(0.5f, 0.5f), std::vector<Vec2>{Vec2(-99, -99), Vec2(-99, 99), Vec2(99, 99), Vec2(99, -99)}, true);
  }
  return nullptr;
}

bool getIntersection(const Line& ray, const Line& segment, Vec2* point, float* t) {
  Vec2 r = ray.end - ray.start, s = segment.end - segment.start;
  float d = getCross(r, s);
  if (d == 0) return false;
  Vec2 q = ray.start - segment.start;
  float rt = getCross(s, q) / d;
  float u = getCross(r, q) / d;
  if (rt < 0 || u < 0 || u > 1) return false;
  *point = ray.start + r * rt;
  *t = rt;
  return true;
}

bool fanCovers(Vec2 eye, const std::vector<Vec2>& hits, Vec2 p) {
  const size_t n = hits.size();
  if (n < 2) return false;
  for (size_t k = 0; k < n; ++k)
    if (triangleCovers(eye, hits[k], hits[(k + 1) % n], p)) return true;
  return false;
}

void initSingleVertexs(std::vector<Vec2>& points) {
  auto key = [](Vec2 p) {
    // +0 and -0 are the same point.
    float px = p.x + 0.0f, py = p.y + 0.0f;
    uint32_t x, y;
    std::memcpy(&x, &px, 4);
    std::memcpy(&y, &py, 4);
    return (static_cast<uint64_t>(x) << 32) | y;
  };
  // Sorted by key and then by place, the first of each key is its first place: two blocks for the
  // whole list rather than a hash node a point.
  std::vector<std::pair<uint64_t, uint32_t>> order(points.size());
  for (size_t i = 0; i < points.size(); ++i) order[i] = {key(points[i]), static_cast<uint32_t>(i)};
  std::sort(order.begin(), order.end());
  std::vector<uint8_t> first(points.size());
  for (size_t j = 0; j < order.size(); ++j) first[order[j].second] = j == 0 || order[j].first != order[j - 1].first;
  size_t kept = 0;
  for (size_t i = 0; i < points.size(); ++i)
    if (first[i]) points[kept++] = points[i];
  points.resize(kept);
}

void mergeWallSegments(std::vector<Line>& segs) {
  for (long n = 0; n < static_cast<long>(segs.size()); ++n) {
    Line L = segs[n];
    size_t i = 0;
    while (i < segs.size()) {
      const Line M = segs[i];
      if (isZero(M)) {
      } else if (L.start == M.end && L.end == M.start) {
        segs[n] = Line();
      } else if (L.end == M.start && (L.start.x == M.end.x || L.start.y == M.end.y) && !(M == L)) {
        L = Line(L.start, M.end);
        segs[n] = L;
      } else if (L.start == M.end && (L.end.x == M.start.x || L.end.y == M.start.y) && !(M == L)) {
        L = Line(L.end, M.start);
        segs[n] = L;
      } else {
        ++i;
        continue;
      }
      segs.erase(segs.begin() + static_cast<long>(i));
      if (n >= static_cast<long>(segs.size()) || !(segs[n] == L)) {
        n = std::max(0L, n - 2);
        break;
      }
      i = 0;
    }
  }
}

void castLight(const MapGrid& grid, Vec2 mapPosition, float leadRotation, const Lighting& lighting, LightPass& pass) {
  pass.vertices.clear();
  pass.segments.clear();
  pass.angles.clear();
  pass.hits.clear();
  pass.shape.clear();
  if (lighting.points.empty()) return;
  const Vec2 centre = kViewCentre - mapPosition;
  const float alpha = (360 - leadRotation) * kDegreesToRadians;
  for (Vec2 p : lighting.points) pass.shape.push_back(turnAbout(centre + p, centre, alpha));

  findWallSegments(grid, pass.shape, pass);
  pass.vertices.clear();
  for (const Line& s : pass.segments) pass.vertices.insert(pass.vertices.end(), {s.start, s.end});

  std::vector<Line>& edges = pass.edges;
  edges.clear();
  for (size_t i = 0; i < pass.shape.size(); ++i)
    edges.emplace_back(pass.shape[i], pass.shape[(i + 1) % pass.shape.size()]);
  for (const Line& edge : edges) {
    for (const Line& s : pass.segments) {
      if (s == edge) continue;
      Vec2 crossing;
      if (segmentsCross(edge, s, &crossing)) pass.vertices.push_back(crossing);
    }
  }
  initSingleVertexs(pass.vertices);
  pass.vertices.insert(pass.vertices.end(), pass.shape.begin(), pass.shape.end());
  pass.segments.insert(pass.segments.end(), edges.begin(), edges.end());

  pass.eye = turnAbout(centre + Vec2(-10, 21), centre, alpha);
  for (Vec2 v : pass.vertices) {
    float a = std::atan2(v.y - pass.eye.y, v.x - pass.eye.x);
    pass.angles.push_back(a - 0.001f);
    pass.angles.push_back(a + 0.001f);
  }
  std::sort(pass.angles.begin(), pass.angles.end());
  // Every ray starts at the eye, so what getIntersection works out from a segment and the ray's
  // start alone is worked out once a segment.
  std::vector<LightPass::Facing>& facings = pass.facings;
  facings.clear();
  for (const Line& segment : pass.segments) facings.push_back(facingOf(segment, pass.eye));
  fillArcs(facings, pass);
  for (float theta : pass.angles) {
    const Line ray(pass.eye, pass.eye + Vec2(std::cos(theta), std::sin(theta)));
    const Vec2 r = ray.end - ray.start;
    const int arc = arcOf(pseudoAngle(r));
    bool found = false;
    float best = 0;
    // The arc lists its segments in the pass's order, so a tie goes to the same one.
    for (uint16_t k = pass.arcStarts[arc]; k < pass.arcStarts[arc + 1]; ++k) {
      const LightPass::Facing& f = facings[pass.arcFacings[k]];
      const float d = getCross(r, f.s);
      if (d == 0) continue;
      // Most segments lie off the ray: their test ends before the ray parameter's division.
      const float u = getCross(r, f.q) / d;
      if (u < 0 || u > 1) continue;
      const float rt = f.sq / d;
      if (rt < 0) continue;
      if (!found || rt < best) {
        found = true;
        best = rt;
      }
    }
    if (found) pass.hits.push_back(ray.start + r * best);
  }
}
