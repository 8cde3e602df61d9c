#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/ItemTable.h"
#include "map/MapItems.h"
#include "map/MapLevel.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "model/ShenQiPairs.h"

namespace {}  // namespace

void MapScene::initMapData() {
  MapLevel level = state.mapName.empty() ? MapLevel{} : loadMapLevel(state.mapName);
  const std::string bgFile = level.bgFile;
  state.takeLevel(std::move(level));
  if (state.hasBgImage) {
    auto* bg = engine::Sprite::create(bgFile);
    bg->setAnchorPoint(engine::Vec2(0, 0));
    bg->setPosition(-33, -33);
    mapNode->addChild(bg);
  }
  if (state.mapTiles.empty()) engine::log(engine::LogLevel::Error, "map: %s has no cells", state.mapName.c_str());
  const std::string sheet = "map/" + state.mapName + ".plist";
  auto* frames = engine::SpriteFrameCache::getInstance();
  if (!state.mapName.empty() && !state.hasBgImage && !frames->isSpriteFramesWithFileLoaded(sheet)) {
    frames->addSpriteFramesWithFile(sheet);
  }

  state.smallMapData = mapSave.smallMapData();
  if (state.smallMapData.empty()) state.smallMapData.assign(static_cast<size_t>(state.mapWidth) * state.mapHeight, '0');
  state.updateTilesCanMove = mapSave.updateTilesCanMove();
  applyTilesCanMove(state.mapTiles, state.updateTilesCanMove);
  applyTilesCanMove(state.mapTiles, mapSave.setTilesCanMove());
  applyDecorationStates(state.decorations, mapSave.decorationsState(), mapSave.decorationsRotate());

  state.emptyPropList = loadItemTable("qzr/wp_new.xml");
  for (const Prop& p : state.emptyPropList) {
    if (p.kindLetter == "S") state.sqList.push_back(p);
  }
  state.props = state.emptyPropList;
  applyCarriedItems(state.props, MapSave::carriedItems());
  for (const ShenQiPair& pair : readShenQiPairs(MapSave::shenQiItems())) {
    state.shenQiList.push_back(ShenQiEntry{pair.itemId, pair.level, 0});
  }
  getPeopleStateByUserDefault();
}

void MapScene::updatePropNum(int id, int count, bool save) {
  if (state.setPropNum(id, count) && save) updatePropUserDefault();
}

void MapScene::updatePropUserDefault() {
  MapSave::setCarriedItems(state.carriedItemsText());
}

void MapScene::showMapProp() {
  // The counters show whole stacks; a stack begun counts, one begun by under a hundredth does not.
  const int items[] = {kFoodItem, kTorchItem, kBreakingToolItem, kDiggingToolItem};
  for (size_t k = 0; k < propNumLabels.size() && k < std::size(items); ++k) {
    if (items[k] >= static_cast<int>(state.props.size())) continue;
    const Prop& p = state.props[items[k]];
    const float units = static_cast<float>(p.stackSize == 0 ? 1 : p.stackSize);
    propNumLabels[k]->setString(
        engine::format("%d", static_cast<int>(static_cast<double>(static_cast<float>(p.count) / units) + 0.99)));
  }
}

float MapScene::getShenQiData(int id) const {
  return state.getShenQiData(id);
}
