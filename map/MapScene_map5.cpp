#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

void MapScene::initMapFive() {
  const int begin = MapSave::map5BeginLevel();
  MapSave::setMap5CurrentLevel(begin);
  const std::vector<DirectAndPoint> dealt = MapState::dealLevelStarts();
  for (size_t i = 0; i < dealt.size(); ++i) {
    MapSave::setMap5LevelBeginPoint(begin + 1 + static_cast<int>(i), MapState::directAndPointText(dealt[i]));
  }
}

void MapScene::initNextLevel() {
  int maxLevel = MapSave::map5MaxLevel();
  const int deepest = maxLevel;
  const int n = MapState::nextLevel(MapSave::map5CurrentLevel(0), &maxLevel);
  if (maxLevel != deepest) MapSave::setMap5MaxLevel(maxLevel);
  MapSave::setMap5CurrentLevel(n);
  if (auto* label = dynamic_cast<engine::Label*>(rootNode ? rootNode->getChildByName("cur_map_name") : nullptr)) {
    label->setString(engine::format("%s%d%s", text("map5_lvl_name").c_str(), n, text("map5_lvl_name_1").c_str()));
  }
  const DirectAndPoint start = MapState::readDirectAndPoint(MapSave::map5LevelBeginPoint(n));
  state.transferPoint = engine::Vec2(static_cast<float>(start.x), static_cast<float>(start.y));
  state.transferDirection = start.direction;
}
