#pragma once

#include "engine/base/Geometry.h"

// The direction pad: key rectangles in design space (bounds exclusive) and the four directions.

enum class PadKey { None, Up, Down, Left, Right };

// The key under a touch, tested up, down, left, right.
PadKey padKeyAt(engine::Vec2 point, bool wideLayout);
// The point that stands for a held key when steering.
engine::Vec2 padKeyPoint(PadKey key);
// Touches below this y belong to the pad.
float padBandTop(bool wideLayout);

struct StepDirection {
  int facing;              // 1 up, 2 right, 3 down, 4 left
  float rotation;          // of the lead figure
  engine::Vec2 layerMove;  // the map layer's move for the step
  PadKey key;
};
// The direction of a touch seen from the screen centre (360, 640).
const StepDirection& stepDirectionFor(engine::Vec2 touchPoint);
// True when the neighbour in that direction lies inside a grid of that size.
bool stepStaysInGrid(const StepDirection& d, engine::Vec2 lead, int mapWidth, int mapHeight);
