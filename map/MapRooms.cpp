/*
 * Keeps the grid's visible flags in step with the room the lead stands in. Standing in a doorway
 * reveals the rooms beside it, and hiding waits until the lead enters one of them. The caller
 * keeps the list of shown rooms between calls, since each update compares against it: from room 3
 * through a doorway into room 7 it goes {3}, {3, 7}, {7}.
 */
#include "map/MapRooms.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

namespace {

bool validRoom(int room) {
  return room >= 0 && room < kRoomCount;
}

bool contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Neighbour order of the reveal rules: up, down, right, left.
constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

}  // namespace

void revealCells(MapGrid& grid, const std::vector<engine::Vec2>& cells) {
  for (engine::Vec2 cell : cells) {
    MapTile* tile = tileAt(grid, static_cast<int>(cell.x), static_cast<int>(cell.y));
    if (tile && (tile->collision == 0 || tile->collision == 2)) tile->isVisible = true;
  }
}

// The result doubles as the queue, so it is walked by index while it grows. The start is taken
// unchecked.
std::vector<engine::Vec2> floodRoom(const MapGrid& grid, engine::Vec2 start, int room) {
  std::vector<engine::Vec2> cells{start};
  // The unsigned cast keeps a negative y from spilling its sign into the half that holds x.
  auto key = [](int x, int y) { return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y); };
  std::unordered_set<int64_t> visited{key(static_cast<int>(start.x), static_cast<int>(start.y))};
  for (size_t i = 0; i < cells.size(); ++i) {
    int x = static_cast<int>(cells[i].x), y = static_cast<int>(cells[i].y);
    const MapTile* current = tileAt(grid, x, y);
    for (const auto& step : kSteps) {
      int nx = x + step[0], ny = y + step[1];
      const MapTile* next = tileAt(grid, nx, ny);
      if (!next || next->room != room || visited.count(key(nx, ny))) continue;
      // A refused cell is not marked visited, so a collision-2 cell refused from another such cell
      // can still enter later from a walkable one.
      bool enters = next->collision == 0 || (next->collision == 2 && current && current->collision == 0);
      if (!enters) continue;
      visited.insert(key(nx, ny));
      cells.emplace_back(static_cast<float>(nx), static_cast<float>(ny));
    }
  }
  return cells;
}

void revealRoom(MapGrid& grid, const RoomCells& rooms, int room) {
  if (room < 0 || room > 99) return;
  revealCells(grid, rooms[room]);
}

void hideRoom(MapGrid& grid, const RoomCells& rooms, int room) {
  if (!validRoom(room)) return;
  for (engine::Vec2 cell : rooms[room]) {
    if (MapTile* tile = tileAt(grid, static_cast<int>(cell.x), static_cast<int>(cell.y))) tile->isVisible = false;
  }
}

bool updateShownRooms(MapGrid& grid, const RoomCells& rooms, std::vector<int>& shownRooms, engine::Vec2 lead) {
  int x = static_cast<int>(lead.x), y = static_cast<int>(lead.y);
  const MapTile* here = tileAt(grid, x, y);
  if (!here) return false;
  const int room = here->room;
  // A hidden cell under the lead forces a pass even when its room is the one shown.
  if (shownRooms.size() == 1 && shownRooms[0] == room && here->isVisible) return false;
  std::vector<int> next;
  if (room == kDoorwayRoom) {
    for (const auto& step : kSteps) {
      const MapTile* side = tileAt(grid, x + step[0], y + step[1]);
      if (!side || side->room == -1 || side->room == kDoorwayRoom || contains(next, side->room)) continue;
      next.push_back(side->room);
      // Rooms above 100 are filled from the cell touching the doorway, as revealRoom ignores them
      // in the loop below.
      if (side->room > kDoorwayRoom && !contains(shownRooms, side->room)) {
        revealCells(grid,
                    floodRoom(grid, engine::Vec2(static_cast<float>(x + step[0]), static_cast<float>(y + step[1])),
                              side->room));
      }
    }
    for (int number : next) {
      if (!contains(shownRooms, number)) revealRoom(grid, rooms, number);
    }
  } else {
    next.push_back(room);
    // Otherwise the doorway pass has already revealed the room being entered; only a start with
    // nothing shown must do it here.
    if (shownRooms.empty()) {
      if (room > kDoorwayRoom) {
        revealCells(grid, floodRoom(grid, lead, room));
      } else {
        revealRoom(grid, rooms, room);
      }
    }
    for (int number : shownRooms) {
      if (number != room) hideRoom(grid, rooms, number);
    }
  }
  shownRooms = std::move(next);
  return true;
}
