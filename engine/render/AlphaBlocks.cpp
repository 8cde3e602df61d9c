#include "engine/render/AlphaBlocks.h"

#include <algorithm>
#include <cmath>

namespace engine {

AlphaBlocks::AlphaBlocks(int width, int height, const uint8_t* alpha, size_t texelStep, size_t rowStep)
    : width_(width), height_(height) {
  if (width <= 0 || height <= 0) return;
  columns_ = (width + kBlock - 1) / kBlock;
  const int rows = (height + kBlock - 1) / kBlock;
  blocks_.assign(static_cast<size_t>(columns_) * rows, kClear | kOpaque);
  // Each row's run of up to eight texels in a block is folded into its lowest and highest bits
  // first: no branch per texel, which matters for the large pictures of a panel's first open.
  for (int y = 0; y < height; ++y) {
    const uint8_t* texel = alpha + static_cast<size_t>(y) * rowStep;
    uint8_t* block = &blocks_[static_cast<size_t>(y / kBlock) * columns_];
    for (int x = 0; x < width; x += kBlock, ++block) {
      const int run = std::min(kBlock, width - x);
      uint8_t any = 0, every = 255;
      for (int i = 0; i < run; ++i, texel += texelStep) {
        any |= *texel;
        every &= *texel;
      }
      if (any != 0) *block &= ~kClear;
      if (every != 255) *block &= ~kOpaque;
    }
  }
  whole_ = kClear | kOpaque;
  for (uint8_t b : blocks_) whole_ &= b;
}

bool AlphaBlocks::all(const Rect& texels, uint8_t kind) const {
  if (blocks_.empty()) return false;
  if (whole_ & kind) return true;
  const float left = std::floor(texels.getMinX()), top = std::floor(texels.getMinY());
  const float right = std::ceil(texels.getMaxX()), bottom = std::ceil(texels.getMaxY());
  if (!(left >= 0 && top >= 0 && right <= width_ && bottom <= height_ && left < right && top < bottom)) return false;
  const int x0 = static_cast<int>(left) / kBlock, x1 = (static_cast<int>(right) - 1) / kBlock;
  const int y0 = static_cast<int>(top) / kBlock, y1 = (static_cast<int>(bottom) - 1) / kBlock;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!(blocks_[static_cast<size_t>(y) * columns_ + x] & kind)) return false;
  return true;
}

}  // namespace engine
