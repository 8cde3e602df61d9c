#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

namespace {

constexpr float kFogFadeSeconds = 0.3f;

int fadingFogTag(int column, int row) {
  return 10000 * column + 100 * row + 8;
}

}  // namespace

void MapScene::updateFog(const std::vector<engine::Vec2>& cells) {
  if (fogStates.empty()) return;
  const std::array<int, 4> rooms = fogReferenceRooms(mapTiles, leadPoint);
  bool marked = false;
  for (engine::Vec2 cell : cells) {
    const int c = static_cast<int>(cell.x), r = static_cast<int>(cell.y);
    MapTile* tile = tileAt(mapTiles, c, r);
    if (!tile || tile->picture.empty() || !tile->hasSprite) continue;
    const FogQuarters next = computeFog(mapTiles, c, r, leadPoint, rooms);
    const int n = fogNumber(next);
    if (n == fogNumber(fogStates[r][c])) continue;
    fogStates[r][c] = next;
    if (engine::Node* old = fogNode->getChildByTag(fogTag(c, r))) {
      old->stopAllActions();
      old->setTag(fadingFogTag(c, r));
      old->runAction(
          engine::Sequence::create(engine::FadeTo::create(kFogFadeSeconds, 0), engine::RemoveSelf::create()));
    }
    if (n > 14) {
      marked = markExplored(smallMapData, mapWidth, mapHeight, c, r) || marked;
      continue;
    }
    auto* fog = engine::Sprite::create(engine::format("map/fog/fog_%d.png", n));
    fog->setPosition(getToMapPoint(cell));
    fogNode->addChild(fog, 5, fogTag(c, r));
    fog->setOpacity(0);
    fog->runAction(engine::FadeTo::create(kFogFadeSeconds, 255));
    if (n != 0) marked = markExplored(smallMapData, mapWidth, mapHeight, c, r) || marked;
  }
  if (!marked) return;
  updateExploration();
  if (mapName != "map5") saveSmallMapData();
}

void MapScene::updateFogAllScene() {
  const engine::Vec2 centre = mapCentreCell();
  std::vector<engine::Vec2> cells;
  for (int r = static_cast<int>(centre.y) - 7; r <= static_cast<int>(centre.y) + 7; ++r) {
    for (int c = static_cast<int>(centre.x) - 7; c <= static_cast<int>(centre.x) + 7; ++c) {
      const MapTile* tile = tileAt(mapTiles, c, r);
      if (tile && tile->hasSprite) cells.emplace_back(static_cast<float>(c), static_cast<float>(r));
    }
  }
  updateFog(cells);
}

void MapScene::updateExploration() {
  const ExplorationRule* rule = explorationRuleFor(mapName);
  if (!rule) return;
  const int p = ::explorationPercent(*rule, countExplored(smallMapData, mapWidth, mapHeight));
  if (p == 1) {
    chengJiu->addChengJiu(rule->firstPercentAchievement, 1);
    chengJiu->addChengJiu(rule->percentAchievement, 1);
    // The first-descent tutorial itself comes with the map's panels.
    if (mapName == "map1" && MapSave::userGuide(1) == 0) MapSave::setUserGuide(1, 1);
  } else if (p > 1 && p > explorationPercent) {
    chengJiu->addChengJiu(rule->percentAchievement, p);
  }
  explorationPercent = p;
  if (explorationLabel) explorationLabel->setString(engine::format("%d %%", p));
  MapSave::setExploration(mapName, p);
}

void MapScene::saveSmallMapData() {
  mapSave.setSmallMapData(smallMapData);
}
