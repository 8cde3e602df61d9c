#include "engine/backends/sdl/QuarterTurn.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Far below a pixel, far above what a float sine of a right angle leaves (about 1e-5 of a pixel
// over a few thousand pixels).
constexpr float kHair = 1.0f / 256;

}  // namespace

std::optional<QuarterTurn> quarterTurnOf(const Vec2 (&c)[4]) {
  QuarterTurn turn;
  turn.left = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  turn.right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  turn.top = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  turn.bottom = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  if (!(turn.right - turn.left > kHair && turn.bottom - turn.top > kHair)) return std::nullopt;
  // The rectangle's corners clockwise from its top-left; the picture's clockwise from its own.
  auto placeOf = [&](Vec2 p) {
    const bool left = std::fabs(p.x - turn.left) <= kHair, right = std::fabs(p.x - turn.right) <= kHair;
    const bool top = std::fabs(p.y - turn.top) <= kHair, bottom = std::fabs(p.y - turn.bottom) <= kHair;
    if (left == right || top == bottom) return -1;
    return top ? (left ? 0 : 1) : (right ? 2 : 3);
  };
  static constexpr int kPictureClockwise[4] = {2, 3, 1, 0};  // top-left, top-right, bottom-right, bottom-left
  const int first = placeOf(c[kPictureClockwise[0]]);
  if (first < 0) return std::nullopt;
  for (int k = 1; k < 4; ++k)
    if (placeOf(c[kPictureClockwise[k]]) != (first + k) % 4) return std::nullopt;
  turn.quarters = first;
  return turn;
}

}  // namespace engine
