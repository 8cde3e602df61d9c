#include "engine/render/CoverIndex.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

PixelBox grown(const PixelBox& b, float by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

PixelBox intersection(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

void sortUnique(std::vector<float>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

float area(const PixelBox& b) {
  return (b.right - b.left) * (b.bottom - b.top);
}

size_t indexOf(const std::vector<float>& values, float v) {
  return static_cast<size_t>(std::lower_bound(values.begin(), values.end(), v) - values.begin());
}

// Beyond this many covers round one box the question costs more than it saves.
constexpr size_t kMostCoversAsked = 64;

}  // namespace

PixelBox pixelsTouched(std::span<const Vec2> corners, const PixelBox& area) {
  if (corners.empty()) return {};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  PixelBox box{std::floor(minX) - 1, std::floor(minY) - 1, std::ceil(maxX) + 1, std::ceil(maxY) + 1};
  return intersection(box, area);
}

void CoverIndex::add(size_t order, const Vec2 (&c)[4]) {
  // The diagonal 1-2 is shared by both triangles, so corners 0 and 3 face each other across it.
  const bool upright = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[2].x && c[1].x == c[3].x;
  const bool turned = c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[2].y && c[1].y == c[3].y;
  if (!upright && !turned) return;
  add(order,
      PixelBox{std::min(c[0].x, c[3].x), std::min(c[0].y, c[3].y), std::max(c[0].x, c[3].x), std::max(c[0].y, c[3].y)});
}

CoverIndex::CoverIndex() : tiles_(static_cast<size_t>(kTilesAcross) * kTilesAcross) {}

void CoverIndex::clear() {
  for (uint32_t tile : filled_) tiles_[tile].clear();
  filled_.clear();
  covers_.clear();
  askedIn_.clear();
  lastHider_ = UINT32_MAX;
}

bool CoverIndex::tilesUnder(const PixelBox& box, int& firstColumn, int& lastColumn, int& firstRow, int& lastRow) const {
  auto tileOf = [](float v) { return static_cast<int>(std::floor(v / kTileSize)) - kTilesFrom; };
  // The right and bottom edges are outside the box.
  firstColumn = std::max(tileOf(box.left), 0);
  lastColumn = std::min(tileOf(std::nextafter(box.right, -INFINITY)), kTilesAcross - 1);
  firstRow = std::max(tileOf(box.top), 0);
  lastRow = std::min(tileOf(std::nextafter(box.bottom, -INFINITY)), kTilesAcross - 1);
  return firstColumn <= lastColumn && firstRow <= lastRow;
}

void CoverIndex::add(size_t order, const PixelBox& box) {
  int x0, x1, y0, y1;
  if (box.empty() || !tilesUnder(box, x0, x1, y0, y1)) return;
  const auto number = static_cast<uint32_t>(covers_.size());
  covers_.push_back({order, box});
  askedIn_.push_back(0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const auto tile = static_cast<uint32_t>(y * kTilesAcross + x);
      if (tiles_[tile].empty()) filled_.push_back(tile);
      tiles_[tile].push_back(number);
    }
}

bool CoverIndex::hides(size_t order, const PixelBox& pixels) const {
  if (pixels.empty()) return true;
  const PixelBox need = grown(pixels, 1);
  // Questions come tile by tile along a quad, and one large cover (a run of darkness, a panel)
  // often answers many of them.
  if (lastHider_ < covers_.size() && covers_[lastHider_].order > order &&
      intersection(covers_[lastHider_].box, need) == need)
    return true;
  int x0, x1, y0, y1;
  if (!tilesUnder(need, x0, x1, y0, y1)) return false;
  ++question_;
  near_.clear();
  float nearArea = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const std::vector<uint32_t>& tile = tiles_[static_cast<size_t>(y * kTilesAcross + x)];
      auto first = std::upper_bound(tile.begin(), tile.end(), order,
                                    [&](size_t o, uint32_t number) { return o < covers_[number].order; });
      for (auto it = first; it != tile.end(); ++it) {
        if (askedIn_[*it] == question_) continue;  // met on another tile
        askedIn_[*it] = question_;
        PixelBox part = intersection(covers_[*it].box, need);
        if (part.empty()) continue;
        if (part == need) {
          lastHider_ = *it;
          return true;
        }
        if (near_.size() == kMostCoversAsked) return false;
        near_.push_back(part);
        nearArea += area(part);
      }
    }
  // Parts that add up to less than the box leave some of it bare, however they lie; the bound is
  // loosened by a hair for sums rounded down, and the cells below decide.
  if (near_.empty() || nearArea < area(need) * (1 - 1e-5f)) return false;
  // The covers' edges cut the box into cells, each wholly inside or outside every cover.
  xs_.assign({need.left, need.right});
  ys_.assign({need.top, need.bottom});
  for (const PixelBox& part : near_) {
    xs_.insert(xs_.end(), {part.left, part.right});
    ys_.insert(ys_.end(), {part.top, part.bottom});
  }
  sortUnique(xs_);
  sortUnique(ys_);
  const size_t columns = xs_.size() - 1, rows = ys_.size() - 1;
  painted_.assign(columns * rows, false);
  for (const PixelBox& part : near_) {
    const size_t x0 = indexOf(xs_, part.left), x1 = indexOf(xs_, part.right);
    const size_t y0 = indexOf(ys_, part.top), y1 = indexOf(ys_, part.bottom);
    for (size_t y = y0; y < y1; ++y)
      for (size_t x = x0; x < x1; ++x) painted_[y * columns + x] = true;
  }
  return std::all_of(painted_.begin(), painted_.end(), [](bool p) { return p; });
}

}  // namespace engine
