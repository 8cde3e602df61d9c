/*
 * Looks through the 3 by 3 block around a blasted cell and gives each impassable plain wall in it
 * a mask of its open sides. The grid is only read.
 */
#include "map/CrumblingWalls.h"

#include "map/MapRooms.h"

namespace {

constexpr const char* kPlainWall = "362.png";

// The blasted cell counts as open whatever its tile holds; a side without a tile counts as closed.
bool opensOnto(const MapGrid& grid, Cell side, Cell blasted) {
  if (side == blasted) return true;
  const MapTile* tile = tileAt(grid, side.column, side.row);
  return tile && (tile->collision == 0 || tile->collision == 2);
}

}  // namespace

std::vector<CrumblingWall> crumblingWalls(const MapGrid& grid, Cell blasted) {
  std::vector<CrumblingWall> walls;
  for (int row = blasted.row + 1; row >= blasted.row - 1; --row) {
    for (int column = blasted.column - 1; column <= blasted.column + 1; ++column) {
      const Cell cell{column, row};
      const MapTile* tile = tileAt(grid, column, row);
      if (cell == blasted || !tile || tile->picture != kPlainWall || tile->collision == 0) continue;
      // With (5, 5) blasted, the wall at (5, 6) has it below and gets 4; floor on its right as
      // well makes 6.
      const int mask = (opensOnto(grid, {column, row + 1}, blasted) ? 1 : 0) +
                       (opensOnto(grid, {column + 1, row}, blasted) ? 2 : 0) +
                       (opensOnto(grid, {column, row - 1}, blasted) ? 4 : 0) +
                       (opensOnto(grid, {column - 1, row}, blasted) ? 8 : 0);
      walls.push_back({cell, mask});
    }
  }
  return walls;
}
