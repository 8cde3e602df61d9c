/*
 * Works out how much of each map cell shows through the fog and keeps the text that records
 * explored cells. fogReferenceRooms collects the rooms around the lead, and computeFog weighs them
 * against the neighbours' state in the grid. The grid's rows count upward but the text starts with
 * the top row, so markExplored goes through exploredIndex; counting and the percentage need no
 * grid.
 */
#include "map/MapFog.h"

#include <algorithm>

#include "map/MapRooms.h"

namespace {

constexpr ExplorationRule kExplorationRules[] = {
    {"map1", 4362, 30, 7},
    {"map2", 4800, 31, 8},
    {"map3", 8300, 32, 9},
    {"map4", 7300, 33, 10},
};

bool isLead(int column, int row, engine::Vec2 lead) {
  return column == static_cast<int>(lead.x) && row == static_cast<int>(lead.y);
}

// Rooms whose light is never filtered out: none, the doorways and the two shared halls.
bool openRoom(int room) {
  return room == kDoorwayRoom || room == -1 || room == 99 || room == 98;
}

}  // namespace

std::array<int, 4> fogReferenceRooms(const MapGrid& grid, engine::Vec2 lead) {
  const int x = static_cast<int>(lead.x), y = static_cast<int>(lead.y);
  const int steps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  std::array<int, 4> rooms{};
  for (int i = 0; i < 4; ++i) {
    const MapTile* tile = tileAt(grid, x + steps[i][0], y + steps[i][1]);
    rooms[i] = tile ? tile->room : -1;
  }
  return rooms;
}

// Only neighbours are looked up through tileAt, so column and row must lie inside the grid. A
// half-seen cell revealed here can light cells computed after it, which makes the result depend on
// the order of calls.
FogQuarters computeFog(MapGrid& grid, int column, int row, engine::Vec2 lead, const std::array<int, 4>& rooms) {
  MapTile& tile = grid[row][column];
  FogQuarters q{0, 0, 0, 0};
  auto seen = [&](int dx, int dy) {
    const MapTile* n = tileAt(grid, column + dx, row + dy);
    return n && (n->isVisible || isLead(column + dx, row + dy, lead));
  };
  auto lights = [&](int dx, int dy) {
    const MapTile* n = tileAt(grid, column + dx, row + dy);
    return n && seen(dx, dy) && (n->collision == 0 || n->collision == 2);
  };
  bool clear = isLead(column, row, lead) || (tile.collision == 0 && tile.isVisible);
  if (!clear && tile.collision == 2) {
    const int steps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const auto& s : steps) {
      const MapTile* n = tileAt(grid, column + s[0], row + s[1]);
      if (n && seen(s[0], s[1]) && n->collision == 0) {
        clear = true;
        tile.isVisible = true;
        break;
      }
    }
  }
  if (clear) {
    q = kFogClear;
  } else {
    // A lit cell straight above covers both upper quarters, so the diagonals count only without
    // it. If the upper left diagonal is the one light, fogNumber gives 2; if it is the cell above,
    // 3.
    if (lights(0, 1)) {
      q[0] = 1, q[1] = 2;
    } else {
      if (lights(-1, 1)) q[1] = 2;
      if (lights(1, 1)) q[0] = 1;
    }
    if (lights(0, -1)) {
      q[2] = 4, q[3] = 8;
    } else {
      if (lights(-1, -1)) q[3] = 8;
      if (lights(1, -1)) q[2] = 4;
    }
    if (lights(-1, 0)) q[1] = 2, q[3] = 8;
    if (lights(1, 0)) q[0] = 1, q[2] = 4;
  }
  // Comes last because it darkens even a clear cell. The isVisible set above stays, so the cell
  // shows again once its room is next to the lead.
  bool near = tile.room == rooms[0] || tile.room == rooms[1] || tile.room == rooms[2] || tile.room == rooms[3];
  if (!near && !openRoom(tile.room)) q = {0, 0, 0, 0};
  return q;
}

// On a map 120 wide and 99 high, row 98 column 0 is index 0 and row 97 column 5 is 125.
size_t exploredIndex(int mapWidth, int mapHeight, int column, int row) {
  return static_cast<size_t>(mapHeight - 1 - row) * static_cast<size_t>(mapWidth) + static_cast<size_t>(column);
}

bool markExplored(std::string& smallMapData, int mapWidth, int mapHeight, int column, int row) {
  if (column < 0 || column >= mapWidth || row < 0 || row >= mapHeight) return false;
  size_t index = exploredIndex(mapWidth, mapHeight, column, row);
  if (smallMapData.size() <= index) smallMapData.resize(static_cast<size_t>(mapWidth) * mapHeight, '0');
  if (smallMapData[index] == '1') return false;
  smallMapData[index] = '1';
  return true;
}

int countExplored(const std::string& smallMapData, int mapWidth, int mapHeight) {
  // Characters beyond the grid's size are not counted.
  size_t cells = std::min(smallMapData.size(), static_cast<size_t>(mapWidth) * static_cast<size_t>(mapHeight));
  int count = 0;
  for (size_t i = 0; i < cells; ++i) count += smallMapData[i] == '1';
  return count;
}

const ExplorationRule* explorationRuleFor(const std::string& mapName) {
  for (const ExplorationRule& rule : kExplorationRules) {
    if (mapName == rule.mapName) return &rule;
  }
  return nullptr;
}

// Rounds down and has no upper limit: with 4362 full cells, 4361 give 99, and 4800 give 110.
int explorationPercent(const ExplorationRule& rule, int exploredCells) {
  return static_cast<int>(static_cast<double>(exploredCells) / rule.fullCells * 100);
}
