/*
 * Holds the minimap's calculations apart from its nodes: the explored mask, the door lists and the
 * horizontal placement. firstAnchorX picks the anchor for the opening view, and pannedX later
 * moves the position while that anchor stays the same. Both keep a 30-point margin at the sides of
 * a 720-point screen, and both treat map2 separately.
 */
#include "map/panels/SmallMapRules.h"

#include <algorithm>
#include <cmath>

namespace {

struct MapDoors {
  const char* mapName;
  std::span<const Cell> doors;
};

constexpr Cell kMap1Doors[] = {{45, 72}, {67, 33}, {22, 40}, {20, 35}, {98, 25}, {46, 72},
                               {48, 70}, {48, 69}, {46, 67}, {45, 67}, {43, 69}, {43, 70}};
constexpr Cell kMap2Doors[] = {{49, 39}, {56, 22}};
constexpr Cell kMap3Doors[] = {{121, 67}, {137, 67}, {135, 90}, {139, 94}, {119, 94}, {168, 39},
                               {168, 57}, {171, 48}, {176, 43}, {54, 78},  {66, 78},  {50, 85},
                               {70, 85},  {225, 23}, {251, 35}, {212, 45}, {247, 70}};
constexpr Cell kMap4Doors[] = {{111, 6}, {72, 37}, {85, 48},  {59, 47}, {63, 41},
                               {88, 66}, {132, 9}, {150, 16}, {170, 16}};

constexpr MapDoors kDoors[] = {{"map1", kMap1Doors}, {"map2", kMap2Doors}, {"map3", kMap3Doors}, {"map4", kMap4Doors}};

constexpr float kMargin = 30;
constexpr float kScreenWidth = 720;
constexpr float kCentreLine = 360;

}  // namespace

std::vector<uint8_t> exploredMask(const std::string& explored, int columns, int rows) {
  if (columns <= 0 || rows <= 0) return {};
  const size_t width = static_cast<size_t>(columns) * kSmallMapCell;
  // Four bytes a pixel, all zero at first, so cells that are skipped stay fully clear.
  std::vector<uint8_t> pixels(width * static_cast<size_t>(rows) * kSmallMapCell * 4, 0);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // With 10 columns, row 2 and column 3 read character 23.
      const size_t index = static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c);
      if (index >= explored.size() || explored[index] != '1') continue;
      for (int y = 0; y < kSmallMapCell; ++y) {
        uint8_t* row =
            pixels.data() +
            ((static_cast<size_t>(r) * kSmallMapCell + y) * width + static_cast<size_t>(c) * kSmallMapCell) * 4;
        std::fill(row, row + kSmallMapCell * 4, uint8_t{255});
      }
    }
  }
  return pixels;
}

std::span<const Cell> hiddenDoors(const std::string& mapName) {
  for (const MapDoors& entry : kDoors) {
    if (mapName == entry.mapName) return entry.doors;
  }
  return {};
}

float firstAnchorX(float leadColumn, float columns, const std::string& mapName) {
  if (mapName == "map2") return 0.23f;
  if (columns <= 0) return 0.5f;
  const float width = columns * kSmallMapCell;
  float anchor = leadColumn / columns;
  // For 100 columns the width is 800. A lead at column 20 would leave 160 points to its left, so
  // the anchor becomes 330 / 800 = 0.4125 and the left edge lands at x = 30.
  if (anchor * width + kMargin < kCentreLine) {
    anchor = (kCentreLine - kMargin) / width;
  } else if ((1 - anchor) * width + kMargin < kCentreLine) {
    anchor = 1 - (kCentreLine - kMargin) / width;
  }
  return anchor;
}

float pannedX(float drag, float anchorX, float width, float positionX, const std::string& mapName) {
  float d = std::trunc(drag);
  const float left = positionX - anchorX * width;
  // Shortens a drag that would pull the edge past the margin: with width 800, anchor 0.5 and
  // position 360 the left edge is at -40, so a drag of 100 is cut to 70 and the edge stops at 30.
  // The branch below stops the right edge at 690 in the same way.
  if (d > 0 && left + d > kMargin) {
    d = std::trunc(anchorX * width - (positionX - kMargin));
  } else if (d < 0 && left + width + d < kScreenWidth - kMargin) {
    d = std::trunc((anchorX * width - positionX - kMargin) - (width - kScreenWidth));
  }
  // On map2 a move that would end below 330 is dropped whole, not shortened.
  if (mapName == "map2" && positionX + d < 330) return positionX;
  return positionX + d;
}
