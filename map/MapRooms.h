#pragma once

#include <array>
#include <vector>

#include "map/MapRecords.h"

// Room-by-room reveal of the grid around the lead. Outside cells count as wall.
using RoomCells = std::array<std::vector<engine::Vec2>, kRoomCount>;

inline constexpr int kDoorwayRoom = 100;

// Inline: the light and the darkness ask for cells by the dozen every frame.
inline bool cellInGrid(const MapGrid& grid, int column, int row) {
  return row >= 0 && row < static_cast<int>(grid.size()) && column >= 0 && column < static_cast<int>(grid[row].size());
}
// Null outside the grid.
inline const MapTile* tileAt(const MapGrid& grid, int column, int row) {
  return cellInGrid(grid, column, row) ? &grid[row][column] : nullptr;
}
inline MapTile* tileAt(MapGrid& grid, int column, int row) {
  return cellInGrid(grid, column, row) ? &grid[row][column] : nullptr;
}

// Marks the walkable (collision 0) and half-seen (collision 2) cells of the list revealed.
void revealCells(MapGrid& grid, const std::vector<engine::Vec2>& cells);
// The cells of `room` a fill from `start` reaches: over walkable cells, and one cell deep into
// collision-2 cells entered from a walkable one. Starts with `start` itself.
std::vector<engine::Vec2> floodRoom(const MapGrid& grid, engine::Vec2 start, int room);
// The whole-room form reveals rooms 0..99 only.
void revealRoom(MapGrid& grid, const RoomCells& rooms, int room);
void hideRoom(MapGrid& grid, const RoomCells& rooms, int room);

// Recomputes the rooms revealed around the lead, revealing and hiding cells on the way. Returns
// false when nothing had to change (the lead is still inside the one room shown).
bool updateShownRooms(MapGrid& grid, const RoomCells& rooms, std::vector<int>& shownRooms, engine::Vec2 lead);
