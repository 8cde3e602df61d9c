/*
 * Works out which grid cells carry decorations and derives their rotation, node names, frame
 * ranges and wall crack masks. Results depend on the arguments alone, except that
 * extraDecorationCells filters the fixed list from farDecorationCells. Cells travel as float
 * vectors of column and row and are cut to whole numbers before a grid lookup.
 */
#include "map/Decorations.h"

#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "map/MapFixedCells.h"
#include "map/MapRooms.h"
#include "map/MapText.h"

int normalisedRotation(float rotation) {
  // Adding 360 before the cast covers turns down to -360: -90 gives 270. For -450 the remainder is
  // still -90, which the next line lifts to 270.
  const int degrees = static_cast<int>(rotation + 360) % 360;
  return degrees < 0 ? degrees + 360 : degrees;
}

std::vector<engine::Vec2> decorationWindow(engine::Vec2 centre, int radius, int width, int height) {
  std::vector<engine::Vec2> cells;
  // The cast cuts a fractional start towards zero: centre 5.5 with radius 2 runs from 3 to 7.
  for (int i = static_cast<int>(centre.x - radius); i <= centre.x + radius; ++i) {
    if (i < 0 || i >= width) continue;
    for (int j = static_cast<int>(centre.y - radius); j <= centre.y + radius; ++j) {
      if (j >= 0 && j < height) cells.emplace_back(static_cast<float>(i), static_cast<float>(j));
    }
  }
  return cells;
}

std::vector<engine::Vec2> extraDecorationCells(const std::string& mapName, const MapGrid& grid,
                                               const std::function<std::string(const char*)>& switchValue) {
  std::vector<engine::Vec2> cells;
  for (const FarDecorationCell& far : farDecorationCells()) {
    if (mapName != far.mapName) continue;
    // A null switch name means the cell is unconditional, so it is tested before switchValue is
    // called.
    if (far.unlessSwitch && switchValue(far.unlessSwitch) == "a") continue;
    // Another level of the same map name may be smaller than the one these cells were made for.
    if (cellInGrid(grid, static_cast<int>(far.cell.x), static_cast<int>(far.cell.y))) cells.push_back(far.cell);
  }
  return cells;
}

int wallCrackMask(const MapGrid& grid, engine::Vec2 cell) {
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  const MapTile* tile = tileAt(grid, x, y);
  if (!tile || tile->collision != 3) return -1;
  struct Side {
    int dx, dy, bit;
  };
  static constexpr Side kSides[] = {{0, 1, 1}, {1, 0, 2}, {0, -1, 4}, {-1, 0, 8}};
  int mask = 0;
  for (const Side& side : kSides) {
    const MapTile* next = tileAt(grid, x + side.dx, y + side.dy);
    // Open above and to the left gives 1 + 8 = 9. A wall closed on all sides gives 0, which
    // callers must keep apart from -1.
    if (next && (next->collision == 0 || next->collision == 2)) mask |= side.bit;
  }
  return mask;
}

bool readDecorationState(const std::string& state, int* start, int* end) {
  const std::vector<std::string> frames = splitText(state, "_");
  // Both parts are checked before either output is written, so a refused text leaves *start and
  // *end as they were.
  if (frames.size() != 2 || !isIntegerText(frames[0]) || !isIntegerText(frames[1])) return false;
  *start = textToInt(frames[0]);
  *end = textToInt(frames[1]);
  return true;
}

std::string decorationNodeName(const char* prefix, engine::Vec2 cell) {
  const Cell at = cellOf(cell);
  return engine::format("%s_%d_%d", prefix, kCellPixels * at.column, kCellPixels * at.row);
}
