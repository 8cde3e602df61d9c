#pragma once

#include <vector>

#include "map/Cell.h"
#include "map/MapRecords.h"

// A wall cell that crumbles around a blasted cell, and which of its four sides (1 up, 2 right,
// 4 down, 8 left) open onto floor, half-seen ground or the blasted cell itself.
struct CrumblingWall {
  Cell cell;
  int mask = 0;

  bool operator==(const CrumblingWall&) const = default;
};

// The crumbling walls of the 3 by 3 block around `blasted`, row by row from its top left: the
// cells with the plain wall picture that are not passable.
std::vector<CrumblingWall> crumblingWalls(const MapGrid& grid, Cell blasted);
