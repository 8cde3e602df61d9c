/*
 * Checks how engine::quarterTurnOf tells a quad turned by whole quarters from other quads. Both
 * tests get corners from one helper that turns a fixed picture with float sines, so accepted quads
 * carry the rounding of a real turn. One test expects the quarters and the upright rectangle, the
 * other no result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/backends/sdl/QuarterTurn.h"

namespace {

using engine::Vec2;

// The window corners (top-left origin) of a 40 x 20 picture turned by `degrees` clockwise about
// (100, 50), with a sine and cosine in floats as a node's turn has them.
void turnedCorners(float degrees, Vec2 (&corners)[4], bool mirrored = false) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  // Bottom-left, bottom-right, top-left, top-right of the picture before the turn.
  const Vec2 upright[4] = {{-20, 10}, {20, 10}, {-20, -10}, {20, -10}};
  for (int k = 0; k < 4; ++k) {
    // k ^ 1 swaps 0 with 1 and 2 with 3, so left and right change places, which no turn can do.
    const Vec2 d = upright[mirrored ? k ^ 1 : k];
    // With y growing downwards this turns clockwise: at 90 degrees the bottom-left (-20, 10) lands
    // on (90, 30), the new top-left.
    corners[k] = Vec2(100 + c * d.x - s * d.y, 50 + s * d.x + c * d.y);
  }
}

TEST(QuarterTurn, QuadsTurnedByQuartersAreFoundWithTheirRectangle) {
  struct Case {
    float degrees;
    int quarters;
    float left, top, right, bottom;
  };
  // Quarters wrap into 0 to 3, so -90 gives 3 and 450 gives 1; odd ones make the rectangle 20 x
  // 40.
  const Case cases[] = {
      {0, 0, 80, 40, 120, 60},   {90, 1, 90, 30, 110, 70},  {180, 2, 80, 40, 120, 60},
      {270, 3, 90, 30, 110, 70}, {-90, 3, 90, 30, 110, 70}, {450, 1, 90, 30, 110, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    Vec2 corners[4];
    turnedCorners(c.degrees, corners);
    const std::optional<engine::QuarterTurn> turn = engine::quarterTurnOf(corners);
    ASSERT_TRUE(turn.has_value());
    EXPECT_EQ(turn->quarters, c.quarters);
    EXPECT_NEAR(turn->left, c.left, 1e-3);
    EXPECT_NEAR(turn->top, c.top, 1e-3);
    EXPECT_NEAR(turn->right, c.right, 1e-3);
    EXPECT_NEAR(turn->bottom, c.bottom, 1e-3);
  }
}

TEST(QuarterTurn, SlantedMirroredAndFlatQuadsAreNotTurnedByQuarters) {
  Vec2 corners[4];
  for (float degrees : {45.0f, 89.0f, 90.5f, 1.0f}) {
    turnedCorners(degrees, corners);
    EXPECT_FALSE(engine::quarterTurnOf(corners).has_value()) << degrees;
  }
  for (float degrees : {0.0f, 90.0f}) {
    turnedCorners(degrees, corners, true);
    EXPECT_FALSE(engine::quarterTurnOf(corners).has_value()) << "mirrored " << degrees;
  }
  const Vec2 flat[4] = {{10, 20}, {30, 20}, {10, 20}, {30, 20}};
  EXPECT_FALSE(engine::quarterTurnOf(flat).has_value());
}

}  // namespace
