#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "map/Cell.h"

// The minimap draws 8 points a cell.
inline constexpr int kSmallMapCell = 8;

// RGBA pixels of the explored mask, (columns x 8) by (rows x 8), rows from the top: the 8 x 8
// block of grid row r (counted from the top) and column c is opaque when character
// r * columns + c of `explored` is "1", clear otherwise or past its end.
std::vector<uint8_t> exploredMask(const std::string& explored, int columns, int rows);

// The map's hidden doors, as (column, row).
std::span<const Cell> hiddenDoors(const std::string& mapName);

// The content's first anchor x: the lead's column on the centre line, the edges kept within 30
// points of the screen's sides.
float firstAnchorX(float leadColumn, float columns, const std::string& mapName);

// The content's new x after a sideways drag of `drag` points, or its old one where it may not go.
float pannedX(float drag, float anchorX, float width, float positionX, const std::string& mapName);
