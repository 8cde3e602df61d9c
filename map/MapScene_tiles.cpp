/*
 * Makes and removes tile, fog and decoration sprites as the lead walks, changes which cells are
 * revealed, and copies stores as a partial snapshot. The state decides which cells enter or leave
 * around the centre cell, and the methods here act on that list. Maps drawn as one picture get
 * decorations only.
 */
#include "common/AppPaths.h"
#include "common/SnapshotStores.h"
#include "common/Snapshots.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

namespace {

constexpr double kSnapshotSeconds = 180;

}  // namespace

engine::Vec2 MapScene::getToMapPoint(engine::Vec2 cell) const {
  return cellToPixels(cellOf(cell));
}

engine::Vec2 MapScene::mapCentreCell() const {
  const Cell centre = cellOf(viewCentreCell(mapNode->getPosition()));
  return engine::Vec2(static_cast<float>(centre.column), static_cast<float>(centre.row));
}

void MapScene::updateMapTileVisible() {
  if (state.updateMapTileVisible()) updateFogAllScene();
}

void MapScene::showMapTile(int room) {
  revealRoom(state.mapTiles, state.roomCells, room);
}

void MapScene::showMapTile(const std::vector<engine::Vec2>& cells) {
  revealCells(state.mapTiles, cells);
}

// Reveals just the cells that floodRoom returns from the start cell; the overload with only a room
// number works from the room's own cell list.
void MapScene::showMapTile(engine::Vec2 start, int room) {
  revealCells(state.mapTiles, floodRoom(state.mapTiles, start, room));
}

void MapScene::hideMapTile(int room) {
  hideRoom(state.mapTiles, state.roomCells, room);
}

void MapScene::addMapTiles(engine::Vec2 delta) {
  if (state.hasBgImage) {
    addDecorations(state.leadPoint);
    return;
  }
  const std::vector<engine::Vec2> added = state.cellsEntering(mapCentreCell(), delta);
  for (engine::Vec2 cell : added) {
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    // mapTiles is indexed row first, while the fog calls take the column first.
    makeTileSprite(state.mapTiles[r][c]);
    addFogSprite(c, r);
  }
  // Comes after the loop, when all the new cells have their fog sprites.
  updateFog(added);
  addDecorations(added);
}

void MapScene::delMapTiles(const engine::Vec2* delta) {
  // Returns before the snapshot timing too, so on a picture map this method saves nothing.
  if (state.hasBgImage) return;
  const std::vector<engine::Vec2> removed = state.cellsLeaving(mapCentreCell(), *delta);
  for (engine::Vec2 cell : removed) {
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    removeTileSprite(c, r);
    fogNode->removeChildByTag(fogTag(c, r));
  }
  delDecorations(removed);
  // A monotonic clock, so that a changed wall clock neither floods nor stops the snapshots.
  const double now = engine::Clock::secondsSinceBoot();
  // A negative time means no save yet, so the first step saves at once; after a save at 100
  // seconds, the next comes on the first step past 280.
  if (lastSaveTime < 0 || now - lastSaveTime > kSnapshotSeconds) {
    lastSaveTime = now;
    SaveMapData();
  }
}

void MapScene::SaveMapData() {
  // The partial snapshot: the default store, this map's store and the expedition store.
  MapSave::flushAll();
  const std::string folder = AppPaths::preferenceFolder();
  // The map's own store goes by the stored current map, as the restore reads it.
  const std::string current = MapSave::currentMapName();
  for (size_t i = 0; i < kSnapshotStores.size(); ++i) {
    const std::string store = kSnapshotStores[i];
    if (i == 0 || store == current + "_UserDefault.xml" || store == "tansuo.xml") {
      // The copy is numbered by the store's place in kSnapshotStores, so store 2 goes to "data2";
      // reordering that list would change which store a copy belongs to.
      snapshots::copyStoreFile(snapshots::storeFilePath(static_cast<int>(i)), folder + engine::format("data%zu", i));
    }
  }
}

bool MapScene::SearchOpenedGuancai(int coffin) {
  return mapSave.markCoffinCounted(coffin);
}
