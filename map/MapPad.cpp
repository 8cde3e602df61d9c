#include "map/MapPad.h"

#include <cmath>

namespace {

struct KeyRect {
  PadKey key;
  engine::Vec2 point;
  float x0, x1, y0, y1;      // normal layout
  float wx0, wx1, wy0, wy1;  // 960-wide layout
};

// Each point lies straight up, down, left or right of (360, 640), so stepDirectionFor returns the
// key's own direction: Left's (100, 640) gives -90, wrapped to 270.
constexpr KeyRect kKeys[] = {
    {PadKey::Up, {360, 800}, 285, 430, 139, 269, 306, 410, 104, 207},
    {PadKey::Down, {360, 500}, 285, 430, 0, 139, 306, 410, 0, 104},
    {PadKey::Left, {100, 640}, 145, 285, 0, 139, 201, 306, 0, 104},
    {PadKey::Right, {600, 640}, 430, 565, 0, 139, 410, 514, 0, 104},
};

// Picked by position in stepDirectionFor, so the order must stay. The layer moves against the
// step.
constexpr StepDirection kDirections[] = {
    {1, 0, {0, -66}, PadKey::Up},
    {2, 90, {-66, 0}, PadKey::Right},
    {3, 180, {0, 66}, PadKey::Down},
    {4, 270, {66, 0}, PadKey::Left},
};

bool inside(float v, float low, float high) {
  return v > low && v < high;
}

}  // namespace

PadKey padKeyAt(engine::Vec2 p, bool wide) {
  for (const KeyRect& k : kKeys) {
    bool hit = wide ? inside(p.x, k.wx0, k.wx1) && inside(p.y, k.wy0, k.wy1)
                    : inside(p.x, k.x0, k.x1) && inside(p.y, k.y0, k.y1);
    if (hit) return k.key;
  }
  return PadKey::None;
}

engine::Vec2 padKeyPoint(PadKey key) {
  for (const KeyRect& k : kKeys) {
    if (k.key == key) return k.point;
  }
  return engine::Vec2(360, 640);
}

// Equals the Up key's top edge in each layout.
float padBandTop(bool wide) {
  return wide ? 207 : 269;
}

const StepDirection& stepDirectionFor(engine::Vec2 t) {
  // With x before y the angle runs clockwise from up.
  float a = std::atan2(t.x - 360, t.y - 640) * 57.29578f;
  if (a < 0) a += 360;
  if (a <= 45 || a > 315) return kDirections[0];
  if (a > 45 && a < 135) return kDirections[1];
  if (a >= 135 && a <= 225) return kDirections[2];
  return kDirections[3];
}

// Tests only the edge ahead: at height 10, row 8 may step up, row 9 may not.
bool stepStaysInGrid(const StepDirection& d, engine::Vec2 lead, int mapWidth, int mapHeight) {
  switch (d.facing) {
    case 1:
      return lead.y + 1 < static_cast<float>(mapHeight);
    case 2:
      return lead.x + 1 < static_cast<float>(mapWidth);
    case 3:
      return lead.y - 1 >= 0;
    default:
      return lead.x - 1 >= 0;
  }
}
