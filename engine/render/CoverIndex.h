#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// A box of window pixels (top-left origin): left <= x < right, top <= y < bottom.
struct PixelBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr bool empty() const { return !(left < right && top < bottom); }
  constexpr bool operator==(const PixelBox&) const = default;
};

// The whole pixels inside `area` that a shape with these corners (window pixels) may change: its
// bounding box out to whole pixels and one more all round, for a rasteriser that moves corners by
// part of a pixel. Empty when the shape lies outside the area.
PixelBox pixelsTouched(std::span<const Vec2> corners, const PixelBox& area);

// The rectangles a frame paints over entirely, to tell which earlier draws leave no trace. The
// caller adds a draw only when it sets every pixel under it without reading the frame (an opaque
// picture or colour drawn over, or a copy) and straight onto the frame, outside any clip.
// Covers are filed in a grid of tiles, so a question looks only at those round its box. The grid
// spans a frame of a few thousand pixels; beyond it nothing counts as covered.
class CoverIndex {
 public:
  CoverIndex();
  void clear();
  // The draw numbered `order` (numbers increase from call to call) paints the quad with these
  // window corners (bottom-left, bottom-right, top-left, top-right, drawn as the triangles 0-1-2
  // and 2-1-3). Kept only when they make a rectangle along the axes.
  void add(size_t order, const Vec2 (&corners)[4]);
  // The draw paints every pixel of the box (edges exact, not yet out to whole pixels).
  void add(size_t order, const PixelBox& box);
  // Whether the draws after `order` paint every pixel of `pixels`, a pixel to spare all round.
  bool hides(size_t order, const PixelBox& pixels) const;
  size_t size() const { return covers_.size(); }

 private:
  struct Cover {
    size_t order;
    PixelBox box;
  };
  static constexpr int kTileSize = 64;
  static constexpr int kTilesFrom = -4;  // the first tile's column and row
  static constexpr int kTilesAcross = 68;
  // The tiles a box lies on, clamped to the grid; false when it lies off the grid.
  bool tilesUnder(const PixelBox& box, int& firstColumn, int& lastColumn, int& firstRow, int& lastRow) const;

  std::vector<Cover> covers_;
  std::vector<std::vector<uint32_t>> tiles_;  // cover numbers by tile, in drawing order
  std::vector<uint32_t> filled_;              // tiles holding covers, to empty them again
  mutable std::vector<uint64_t> askedIn_;     // by cover: the question that last met it
  mutable uint64_t question_ = 0;
  mutable uint32_t lastHider_ = UINT32_MAX;  // the cover that alone answered the last hidden box
  // Scratch for one question, kept to spare allocations frame after frame.
  mutable std::vector<PixelBox> near_;
  mutable std::vector<float> xs_, ys_;
  mutable std::vector<bool> painted_;
};

}  // namespace engine
