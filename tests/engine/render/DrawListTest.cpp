#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"

namespace {

using engine::AffineTransform;
using engine::DrawList;
using engine::Rect;
using engine::Vec2;

AffineTransform turnedAndScaled(float degrees, float scaleX, float scaleY, Vec2 offset) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * scaleX, -s * scaleX, s * scaleY, c * scaleY, offset.x, offset.y};
}

// The quad's corners are bottom-left, bottom-right, top-left, top-right of the rectangle, each
// exactly (to the bit) where the transform puts that point.
TEST(DrawListTest, QuadCornersAreWhereTheTransformPutsEachCorner) {
  const AffineTransform transforms[] = {
      AffineTransform::identity(),
      {1, 0, 0, 1, 100.25f, -40.5f},
      turnedAndScaled(30, 1.5f, 0.75f, {12.3f, 45.6f}),
      turnedAndScaled(-97, -1, 2.2f, {-3.7f, 1000.1f}),
      turnedAndScaled(180, 0.333f, -0.7f, {0.1f, 0.2f}),
      {0.1f, 0.2f, 0.3f, 0.4f, 1e6f, -1e-6f},
  };
  const Rect rects[] = {{0, 0, 64, 64}, {-16.5f, 3.25f, 33.1f, 0.7f}, {1e4f, -2e4f, 0.001f, 123.456f}, {5, 5, 0, 0}};
  for (const AffineTransform& t : transforms)
    for (const Rect& r : rects)
      for (const bool mirrorX : {false, true})
        for (const bool mirrorY : {false, true}) {
          Vec2 corners[4];
          if (!mirrorX && !mirrorY)
            DrawList::transformRect(t, r, corners);
          else
            DrawList::transformRect(t, r, mirrorX, mirrorY, corners);
          // Mirrored, a side's corners trade places.
          const float left = mirrorX ? r.getMaxX() : r.getMinX(), right = mirrorX ? r.getMinX() : r.getMaxX();
          const float bottom = mirrorY ? r.getMaxY() : r.getMinY(), top = mirrorY ? r.getMinY() : r.getMaxY();
          const Vec2 expected[4] = {t.apply({left, bottom}), t.apply({right, bottom}), t.apply({left, top}),
                                    t.apply({right, top})};
          for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(std::bit_cast<uint32_t>(corners[i].x), std::bit_cast<uint32_t>(expected[i].x))
                << "corner " << i << " of " << r.origin.x << ", " << r.origin.y << ", mirrored " << mirrorX << mirrorY;
            EXPECT_EQ(std::bit_cast<uint32_t>(corners[i].y), std::bit_cast<uint32_t>(expected[i].y))
                << "corner " << i << " of " << r.origin.x << ", " << r.origin.y << ", mirrored " << mirrorX << mirrorY;
          }
        }
}

}  // namespace
