#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "map/MapRecords.h"

// Where decorations go: the rules of placing them, apart from the scene. A decoration is drawn with its lower-left
// corner at its position, so one that sits on cell (c, r) unturned has the position (66c - 33, 66r - 33).

// Whole degrees from 0 up to 360, as a decoration is turned.
int normalisedRotation(float rotation);

// The cells within `radius` of `centre` that lie in a grid of `width` by `height`, column by
// column (all rows of the first column, then the next).
std::vector<engine::Vec2> decorationWindow(engine::Vec2 centre, int radius, int width, int height);

// The cells whose decorations a map builds wherever the lead stands, in order. `switchValue`
// reads a default-store switch; cells outside the grid are left out.
std::vector<engine::Vec2> extraDecorationCells(const std::string& mapName, const MapGrid& grid,
                                               const std::function<std::string(const char*)>& switchValue);

// The crack picture number of a wall that can crack (collision 3): one bit per open side (up 1,
// right 2, down 4, left 8), a side being open when its cell has collision 0 or 2. Cells outside
// the grid are wall. -1 when the cell is no wall that can crack.
int wallCrackMask(const MapGrid& grid, engine::Vec2 cell);

// A saved frame range "start_end" of two decimal numbers; false for anything else.
bool readDecorationState(const std::string& state, int* start, int* end);

// "<prefix>_<66 column>_<66 row>": the name under which events find the nodes of a cell.
std::string decorationNodeName(const char* prefix, engine::Vec2 cell);
