/*
 * Builds the state of a level from its map files and then lays the saved progress over it:
 * explored cells, walkable tiles, decorations and carried items. The order matters, because each
 * saved part is applied to data the files have just filled in. The remaining methods change and
 * save item counts and work out shenqi bonuses.
 */
#include <iterator>

#include "catalog/ShenQiTable.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/ItemTable.h"
#include "map/MapFilesAhead.h"
#include "map/MapItems.h"
#include "map/MapLevel.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapStoreState.h"
#include "map/MapText.h"
#include "map/panels/ShenQiText.h"
#include "model/BuffMath.h"

void MapScene::initMapData() {
  MapFiles files = takeMapFiles(state.mapName);
  // Taken out before files.level is moved into the state on the next line.
  const std::string bgFile = files.level.bgFile;
  state.takeLevel(std::move(files.level));
  if (state.hasBgImage) {
    auto* bg = engine::Sprite::create(bgFile);
    bg->setAnchorPoint(engine::Vec2(0, 0));
    bg->setPosition(-33, -33);
    mapNode->addChild(bg);
  }
  // A refused map name has said why already.
  if (state.mapTiles.empty() && !state.mapName.empty())
    engine::log(engine::LogLevel::Error, "map: %s has no cells", state.mapName.c_str());
  const std::string sheet = "map/" + state.mapName + ".plist";
  auto* frames = engine::SpriteFrameCache::getInstance();
  // The sheet is skipped for maps drawn as one background image and for sheets that are loaded
  // already.
  if (!state.mapName.empty() && !state.hasBgImage && !frames->isSpriteFramesWithFileLoaded(sheet)) {
    frames->addSpriteFramesWithFile(sheet);
  }

  state.smallMapData = readExploredText(mapSave.smallMapData());
  // Without saved exploration there is one '0' per cell, so a map 10 wide and 20 high starts with
  // 200 of them.
  if (state.smallMapData.empty()) state.smallMapData.assign(static_cast<size_t>(state.mapWidth) * state.mapHeight, '0');
  state.updateTilesCanMove = mapSave.updateTilesCanMove();
  applyTilesCanMove(state.mapTiles, state.updateTilesCanMove);
  applyTilesCanMove(state.mapTiles, mapSave.tilesSetCanMove());
  applyDecorationStates(state.decorations, mapSave.decorationsState(), mapSave.decorationsRotate());

  state.emptyPropList = std::move(files.items);
  for (const Prop& p : state.emptyPropList) {
    if (p.kindLetter == "S") state.sqList.push_back(p);
  }
  // The carried counts go into props, while emptyPropList keeps the list as the files gave it.
  state.props = state.emptyPropList;
  applyCarriedItems(state.props, MapSave::carriedItems());
  for (const ShenQiPair& pair : readShenQiList(MapSave::shenQiItems())) {
    // The bonus is worked out once here and stored with the item and its level.
    state.shenQiList.push_back({pair.itemId, pair.level, shenQiBonus(pair.itemId, pair.level)});
  }
  getPeopleStateByUserDefault();
}

// Writes to the save only if setPropNum reports success and the caller wants it, so several
// changes can share one write.
void MapScene::updatePropNum(int id, int count, bool save) {
  if (state.setPropNum(id, count) && save) updatePropUserDefault();
}

void MapScene::updatePropUserDefault() {
  MapSave::setCarriedItems(state.carriedItemsText());
}

float MapScene::getShenQiData(int id) const {
  return state.getShenQiData(id);
}

// The level comes from the text passed in and not from state.shenQiList, so the result follows
// that text even where the two differ.
std::string MapScene::getshenqivalue(const std::string& shenQiText, int id, const std::string& key) const {
  return formatOneNumber(text(key), shenQiBonus(id, shenQiLevelInText(shenQiText, id)));
}

int MapScene::sishewuru(float x) {
  return roundStatAmount(x);
}
