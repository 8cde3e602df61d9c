#include "engine/backends/sdl/OpaqueCore.h"

namespace engine {
namespace {

constexpr int kBlock = 8;
// A rim wider than this is not a rim; asking further costs more than the cover saves.
constexpr int kMostInsets = 4;
// Linear sampling blends a texel's neighbours, and the copy's clipping moves its source by part
// of a texel.
constexpr float kTexelsSpared = 2;

}  // namespace

std::optional<PixelBox> opaqueCore(const AlphaBlocks& alpha, const SDL_Rect& texels, const SDL_Rect& pixels) {
  if (texels.w <= 0 || texels.h <= 0 || pixels.w <= 0 || pixels.h <= 0) return std::nullopt;
  const float pixelsPerTexelX = static_cast<float>(pixels.w) / static_cast<float>(texels.w);
  const float pixelsPerTexelY = static_cast<float>(pixels.h) / static_cast<float>(texels.h);
  for (int k = 1; k <= kMostInsets; ++k) {
    const int inset = k * kBlock;
    const int w = texels.w - 2 * inset, h = texels.h - 2 * inset;
    if (w <= 0 || h <= 0) break;
    const Rect core{static_cast<float>(texels.x + inset) - kTexelsSpared,
                    static_cast<float>(texels.y + inset) - kTexelsSpared, static_cast<float>(w) + 2 * kTexelsSpared,
                    static_cast<float>(h) + 2 * kTexelsSpared};
    if (!alpha.opaque(core)) continue;
    const PixelBox box{static_cast<float>(pixels.x) + static_cast<float>(inset) * pixelsPerTexelX + 1,
                       static_cast<float>(pixels.y) + static_cast<float>(inset) * pixelsPerTexelY + 1,
                       static_cast<float>(pixels.x) + static_cast<float>(inset + w) * pixelsPerTexelX - 1,
                       static_cast<float>(pixels.y) + static_cast<float>(inset + h) * pixelsPerTexelY - 1};
    if (box.empty()) return std::nullopt;
    return box;
  }
  return std::nullopt;
}

}  // namespace engine
