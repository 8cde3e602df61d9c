#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {

// How a quad lies whose window corners (its picture's bottom-left, bottom-right, top-left and
// top-right, top-left origin) make a rectangle along the axes: its picture turned `quarters`
// quarter turns clockwise (0 to 3) onto the rectangle. Corners a turn's sine and cosine leave a
// hair off the rectangle's edges count as on them. None for a mirrored or slanted quad, or one
// without area.
struct QuarterTurn {
  int quarters = 0;
  float left = 0, top = 0, right = 0, bottom = 0;
};
std::optional<QuarterTurn> quarterTurnOf(const Vec2 (&corners)[4]);

}  // namespace engine
