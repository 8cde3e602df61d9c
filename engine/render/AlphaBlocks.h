#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// A picture's alpha in blocks of 8 x 8 texels, each all clear, all opaque or mixed: enough to tell
// that part of a picture draws nothing, or hides whatever lies under it.
class AlphaBlocks {
 public:
  AlphaBlocks() = default;
  // `alpha` points at texel (0, 0)'s alpha byte; the next texel's is `texelStep` bytes on, the
  // next row's `rowStep` bytes on.
  AlphaBlocks(int width, int height, const uint8_t* alpha, size_t texelStep, size_t rowStep);

  // Whether every texel of the box (texels, top-left origin) has alpha 0, or 255. A box reaching
  // outside the picture is neither, unless the whole picture is.
  bool clear(const Rect& texels) const { return all(texels, kClear); }
  bool opaque(const Rect& texels) const { return all(texels, kOpaque); }

 private:
  static constexpr int kBlock = 8;
  static constexpr uint8_t kClear = 1, kOpaque = 2;

  bool all(const Rect& texels, uint8_t kind) const;

  int width_ = 0, height_ = 0, columns_ = 0;
  uint8_t whole_ = 0;  // what every block is
  std::vector<uint8_t> blocks_;
};

}  // namespace engine
