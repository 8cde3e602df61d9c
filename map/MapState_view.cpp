/*
 * Keeps the built tiles and the fog in step with the view and the lead. After a move of one cell,
 * cellsEntering lists the tiles to build on the edge that came in, and cellsLeaving those to drop
 * on the edge that went out. Both work through the tile's hasSprite flag, which they set or clear
 * as they list a cell, so the caller must act on each list it gets. updateFog reads the same flag
 * and passes over tiles that are not built.
 */
#include "map/MapState.h"

namespace {

// Cells from the view's centre to the edge of the window of tiles kept built.
constexpr int kWindow = 7;

}  // namespace

bool MapState::updateMapTileVisible() {
  return updateShownRooms(mapTiles, roomCells, shownRooms, leadPoint);
}

// The centre is the one after the move, and delta is the shift of the map, opposite to the view's.
// With centre x 20 and delta.x of -kCellSize, column 27 enters. A shift other than exactly one
// cell lists nothing.
std::vector<engine::Vec2> MapState::cellsEntering(engine::Vec2 centre, engine::Vec2 delta) {
  const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
  std::vector<engine::Vec2> added;
  auto visit = [&](int c, int r) {
    MapTile* tile = tileAt(mapTiles, c, r);
    if (!tile || tile->picture.empty() || tile->hasSprite) return;
    // Marking at once keeps the corner of a diagonal move from being listed twice, as both the
    // column and the row visit it.
    tile->hasSprite = true;
    added.emplace_back(static_cast<float>(c), static_cast<float>(r));
  };
  if (delta.x == -kCellSize || delta.x == kCellSize) {
    const int column = delta.x == -kCellSize ? cx + kWindow : cx - kWindow;
    for (int r = cy - kWindow; r <= cy + kWindow; ++r) visit(column, r);
  }
  if (delta.y == -kCellSize || delta.y == kCellSize) {
    const int row = delta.y == -kCellSize ? cy + kWindow : cy - kWindow;
    for (int c = cx - kWindow; c <= cx + kWindow; ++c) visit(c, row);
  }
  return added;
}

std::vector<engine::Vec2> MapState::cellsLeaving(engine::Vec2 centre, engine::Vec2 delta) {
  // Adding delta in cells gives back the centre before the move: 20 becomes 19, so column 12
  // leaves, just outside the new window of 13 to 27.
  const int cx = static_cast<int>(centre.x + delta.x / kCellSize),
            cy = static_cast<int>(centre.y + delta.y / kCellSize);
  std::vector<engine::Vec2> removed;
  auto visit = [&](int c, int r) {
    MapTile* tile = tileAt(mapTiles, c, r);
    if (!tile || tile->picture.empty() || !tile->hasSprite) return;
    tile->hasSprite = false;
    removed.emplace_back(static_cast<float>(c), static_cast<float>(r));
  };
  if (delta.x == -kCellSize || delta.x == kCellSize) {
    const int column = delta.x == -kCellSize ? cx - kWindow : cx + kWindow;
    for (int r = cy - kWindow; r <= cy + kWindow; ++r) visit(column, r);
  }
  if (delta.y == -kCellSize || delta.y == kCellSize) {
    const int row = delta.y == -kCellSize ? cy - kWindow : cy + kWindow;
    for (int c = cx - kWindow; c <= cx + kWindow; ++c) visit(c, row);
  }
  return removed;
}

std::vector<FogChange> MapState::updateFog(const std::vector<engine::Vec2>& cells, bool* explored) {
  std::vector<FogChange> changes;
  *explored = false;
  if (fogStates.empty()) return changes;
  // Depends on the lead alone, so it is worked out once for the whole batch of cells.
  const std::array<int, 4> rooms = fogReferenceRooms(mapTiles, leadPoint);
  for (engine::Vec2 cell : cells) {
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    MapTile* tile = tileAt(mapTiles, c, r);
    if (!tile || tile->picture.empty() || !tile->hasSprite) continue;
    const FogQuarters next = computeFog(mapTiles, c, r, leadPoint, rooms);
    const int n = fogNumber(next);
    // Only cells whose fog number changed are stored and returned, which spares the caller
    // redrawing the rest. fogStates has to cover each cell that tileAt finds, as it is indexed
    // without a check of its own.
    if (n == fogNumber(fogStates[r][c])) continue;
    fogStates[r][c] = next;
    changes.push_back(FogChange{c, r, n});
    // markExplored must stay on the left of the ||; on the right it would be skipped for the cells
    // after the first success.
    if (n != 0) *explored = markExplored(smallMapData, mapWidth, mapHeight, c, r) || *explored;
  }
  return changes;
}
