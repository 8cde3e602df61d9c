#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/ItemTable.h"
#include "map/MapItems.h"
#include "map/MapLevel.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapText.h"

namespace {}  // namespace

void MapScene::initMapData() {
  MapLevel level = loadMapLevel(mapName);
  mapWidth = level.mapWidth;
  mapHeight = level.mapHeight;
  hasBgImage = level.hasBgImage;
  mapTiles = std::move(level.mapTiles);
  roomCells = std::move(level.roomCells);
  decorations = std::move(level.decorations);
  decorations2 = std::move(level.decorations2);
  monsterGroups = std::move(level.monsterGroups);
  leadInitialPoint = level.leadInitialPoint;
  if (hasBgImage) {
    auto* bg = engine::Sprite::create(level.bgFile);
    bg->setAnchorPoint(engine::Vec2(0, 0));
    bg->setPosition(-33, -33);
    mapNode->addChild(bg);
  }
  if (mapTiles.empty()) engine::log(engine::LogLevel::Error, "map: %s has no cells", mapName.c_str());
  const std::string sheet = "map/" + mapName + ".plist";
  auto* frames = engine::SpriteFrameCache::getInstance();
  if (!hasBgImage && !frames->isSpriteFramesWithFileLoaded(sheet)) frames->addSpriteFramesWithFile(sheet);

  smallMapData = mapSave.smallMapData();
  if (smallMapData.empty()) smallMapData.assign(static_cast<size_t>(mapWidth) * mapHeight, '0');
  updateTilesCanMove = mapSave.updateTilesCanMove();
  applyTilesCanMove(mapTiles, updateTilesCanMove);
  applyTilesCanMove(mapTiles, mapSave.setTilesCanMove());
  applyDecorationStates(decorations, mapSave.decorationsState(), mapSave.decorationsRotate());
  if (!hasBgImage) fogStates.assign(mapHeight, std::vector<FogQuarters>(mapWidth, FogQuarters{0, 0, 0, 0}));

  emptyPropList = loadItemTable("qzr/wp_new.xml");
  for (const Prop& p : emptyPropList) {
    if (p.kindLetter == "S") sqList.push_back(p);
  }
  props = emptyPropList;
  applyCarriedItems(props, MapSave::carriedItems());
  for (const ShenQiEntry& entry : readShenQiList(MapSave::shenQiItems())) shenQiList.push_back(entry);
  getPeopleStateByUserDefault();
}

void MapScene::updatePropNum(int id, int count, bool save) {
  if (id < 0 || id >= static_cast<int>(props.size())) {
    engine::logOnce(engine::LogLevel::Warning, "map_prop_id", "map: item %d is not in the item table", id);
    return;
  }
  props[id].count = count;
  if (save) updatePropUserDefault();
}

void MapScene::updatePropUserDefault() {
  std::string list;
  for (const Prop& p : props) {
    if (p.count <= 0) continue;
    if (!list.empty()) list += "_";
    list += engine::format("%d,%d", p.id, p.count);
  }
  MapSave::setCarriedItems(list);
}

void MapScene::showMapProp() {
  // The counters show whole stacks; a stack begun counts, one begun by under a hundredth does not.
  const int items[] = {kFoodItem, kTorchItem, kBreakingToolItem, kDiggingToolItem};
  for (size_t k = 0; k < propNumLabels.size() && k < std::size(items); ++k) {
    if (items[k] >= static_cast<int>(props.size())) continue;
    const Prop& p = props[items[k]];
    const float units = static_cast<float>(p.stackSize == 0 ? 1 : p.stackSize);
    propNumLabels[k]->setString(
        engine::format("%d", static_cast<int>(static_cast<double>(static_cast<float>(p.count) / units) + 0.99)));
  }
}

float MapScene::getShenQiData(int id) const {
  for (const ShenQiEntry& entry : shenQiList) {
    if (entry.id == id) return entry.value;
  }
  return 0;
}
