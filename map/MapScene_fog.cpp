/*
 * Applies the fog changes worked out by the state to the sprites on fogNode, then turns explored
 * cells into a percentage, achievements and saved map data. Sprites change first, and only a call
 * that explored something goes on to recount and save. Sprites are found again by tag, so a cell's
 * tag must belong to its current sprite.
 */
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

namespace {

constexpr float kFogFadeSeconds = 0.3f;

// Column 3, row 12 gives 30000 + 1200 + 8 = 31208. Rows must stay below 100, or two cells could
// share a tag.
int fadingFogTag(int column, int row) {
  return 10000 * column + 100 * row + 8;
}

}  // namespace

void MapScene::updateFog(const std::vector<engine::Vec2>& cells) {
  bool explored = false;
  for (const FogChange& change : state.updateFog(cells, &explored)) {
    const int c = change.column, r = change.row;
    if (engine::Node* old = fogNode->getChildByTag(fogTag(c, r))) {
      old->stopAllActions();
      // The old sprite gives up its tag before the new one takes it, otherwise a change during the
      // 0.3 second fade could find the fading sprite.
      old->setTag(fadingFogTag(c, r));
      old->runAction(
          engine::Sequence::create(engine::FadeTo::create(kFogFadeSeconds, 0), engine::RemoveSelf::create()));
    }
    // For numbers above 14 the cell gets no new picture, so the old fog just fades out.
    if (change.number > 14) continue;
    auto* fog = engine::Sprite::create(fogPicture(change.number));
    fog->setPosition(getToMapPoint(engine::Vec2(static_cast<float>(c), static_cast<float>(r))));
    fogNode->addChild(fog, 5, fogTag(c, r));
    fog->setOpacity(0);
    fog->runAction(engine::FadeTo::create(kFogFadeSeconds, 255));
  }
  if (!explored) return;
  updateExploration();
  if (state.mapName != "map5") saveSmallMapData();
}

void MapScene::updateFogAllScene() {
  const engine::Vec2 centre = mapCentreCell();
  std::vector<engine::Vec2> cells;
  // Seven cells each way make at most 15 by 15, or 225: a centre at (20, 30) covers columns 13 to
  // 27 and rows 23 to 37.
  for (int r = static_cast<int>(centre.y) - 7; r <= static_cast<int>(centre.y) + 7; ++r) {
    for (int c = static_cast<int>(centre.x) - 7; c <= static_cast<int>(centre.x) + 7; ++c) {
      const MapTile* tile = tileAt(state.mapTiles, c, r);
      if (tile && tile->hasSprite) cells.emplace_back(static_cast<float>(c), static_cast<float>(r));
    }
  }
  updateFog(cells);
}

void MapScene::updateExploration() {
  const ExplorationRule* rule = explorationRuleFor(state.mapName);
  if (!rule) return;
  const int p = ::explorationPercent(*rule, countExplored(state.smallMapData, state.mapWidth, state.mapHeight));
  if (p == 1) {
    if (chengJiu->addChengJiu(rule->firstPercentAchievement, 1)) ChengJiuMsgbox(1.5f);
    chengJiu->addChengJiu(rule->percentAchievement, 1);
    if (state.mapName == "map1" && MapSave::userGuide(1) == 0) {
      // Set before the guide is asked for, so a later recount that still gives 1 percent does not
      // ask again.
      MapSave::setUserGuide(1, 1);
      ShowUserGuide(1);
    }
  } else if (p > 1 && p > state.explorationPercent) {
    if (chengJiu->addChengJiu(rule->percentAchievement, p)) ChengJiuMsgbox(1);
  }
  state.explorationPercent = p;
  if (explorationLabel) explorationLabel->setString(engine::format("%d %%", p));
  MapSave::setExploration(state.mapName, p);
}

void MapScene::saveSmallMapData() {
  mapSave.setSmallMapData(state.smallMapData);
}
