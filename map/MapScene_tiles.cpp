#include "common/AppPaths.h"
#include "common/SnapshotStores.h"
#include "common/Snapshots.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"

namespace {

constexpr int kWindow = 7;
constexpr double kSnapshotSeconds = 180;

}  // namespace

engine::Vec2 MapScene::getToMapPoint(engine::Vec2 cell) const {
  return engine::Vec2(kCellSize * cell.x, kCellSize * cell.y);
}

engine::Vec2 MapScene::mapCentreCell() const {
  engine::Vec2 p = mapNode->getPosition();
  return engine::Vec2(static_cast<float>(static_cast<int>((360 - p.x) / 66)),
                      static_cast<float>(static_cast<int>((640 - p.y) / 66)));
}

void MapScene::updateMapTileVisible() {
  if (updateShownRooms(mapTiles, roomCells, shownRooms, leadPoint)) updateFogAllScene();
}

void MapScene::showMapTile(int room) {
  revealRoom(mapTiles, roomCells, room);
}

void MapScene::showMapTile(const std::vector<engine::Vec2>& cells) {
  revealCells(mapTiles, cells);
}

void MapScene::showMapTile(engine::Vec2 start, int room) {
  revealCells(mapTiles, floodRoom(mapTiles, start, room));
}

void MapScene::hideMapTile(int room) {
  hideRoom(mapTiles, roomCells, room);
}

void MapScene::addMapTiles(engine::Vec2 delta) {
  if (hasBgImage) {
    addDecorations(leadPoint);
    return;
  }
  const engine::Vec2 centre = mapCentreCell();
  const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
  std::vector<engine::Vec2> added;
  auto visit = [&](int c, int r) {
    MapTile* tile = tileAt(mapTiles, c, r);
    if (!tile || tile->picture.empty() || tile->hasSprite) return;
    makeTileSprite(*tile);
    tile->hasSprite = true;
    addFogSprite(c, r);
    added.emplace_back(static_cast<float>(c), static_cast<float>(r));
  };
  if (delta.x == -66 || delta.x == 66) {
    const int column = delta.x == -66 ? cx + kWindow : cx - kWindow;
    for (int r = cy - kWindow; r <= cy + kWindow; ++r) visit(column, r);
  }
  if (delta.y == -66 || delta.y == 66) {
    const int row = delta.y == -66 ? cy + kWindow : cy - kWindow;
    for (int c = cx - kWindow; c <= cx + kWindow; ++c) visit(c, row);
  }
  updateFog(added);
  addDecorations(added);
}

void MapScene::delMapTiles(const engine::Vec2* delta) {
  if (hasBgImage) return;
  const engine::Vec2 centre = mapCentreCell();
  const int cx = static_cast<int>(centre.x + delta->x / 66), cy = static_cast<int>(centre.y + delta->y / 66);
  std::vector<engine::Vec2> removed;
  auto visit = [&](int c, int r) {
    MapTile* tile = tileAt(mapTiles, c, r);
    if (!tile || tile->picture.empty() || !tile->hasSprite) return;
    mapNode->removeChildByName(engine::format("map_tile_%d_%d", r, c));
    fogNode->removeChildByTag(fogTag(c, r));
    tile->hasSprite = false;
    removed.emplace_back(static_cast<float>(c), static_cast<float>(r));
  };
  if (delta->x == -66 || delta->x == 66) {
    const int column = delta->x == -66 ? cx - kWindow : cx + kWindow;
    for (int r = cy - kWindow; r <= cy + kWindow; ++r) visit(column, r);
  }
  if (delta->y == -66 || delta->y == 66) {
    const int row = delta->y == -66 ? cy - kWindow : cy + kWindow;
    for (int c = cx - kWindow; c <= cx + kWindow; ++c) visit(c, row);
  }
  delDecorations(removed);
  // A monotonic clock, so that a changed wall clock neither floods nor stops the snapshots.
  const double now = engine::Clock::secondsSinceBoot();
  if (lastSaveTime < 0 || now - lastSaveTime > kSnapshotSeconds) {
    lastSaveTime = now;
    SaveMapData();
  }
}

void MapScene::SaveMapData() {
  // The partial snapshot: the default store, this map's store and the expedition store.
  engine::Store::flushAll();
  const std::string folder = AppPaths::preferenceFolder();
  for (size_t i = 0; i < kSnapshotStores.size(); ++i) {
    const std::string store = kSnapshotStores[i];
    if (i == 0 || store == mapName + "_UserDefault.xml" || store == "tansuo.xml") {
      snapshots::copyStoreFile(snapshots::storeFilePath(static_cast<int>(i)), folder + engine::format("data%zu", i));
    }
  }
}
