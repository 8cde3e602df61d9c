/*
 * Runs the random levels of map5 and the furnace panel. initMapFive deals and saves the start
 * cells for a run; initNextLevel moves to the next level, reads its start and has fillLevel open
 * tiles and store the level's lists. Tile changes go both into the live map and into the text kept
 * for the save. The furnace works on records made from the props, and its results are taken back
 * when it closes.
 */
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "map/Decorations.h"
#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "screens/DanLu.h"

namespace {

constexpr int kFurnaceZ = 1000000;
constexpr int kFurnaceCloseSound = 3;

}  // namespace

void MapScene::initMapFive() {
  const int begin = MapSave::map5BeginLevel();
  MapSave::setMap5CurrentLevel(begin);
  const std::vector<DirectAndPoint> dealt = MapState::dealLevelStarts();
  for (size_t i = 0; i < dealt.size(); ++i) {
    // Starts are stored from the level after begin: with begin at 10, the first dealt start
    // belongs to level 11.
    MapSave::setMap5LevelBeginPoint(begin + 1 + static_cast<int>(i), MapState::directAndPointText(dealt[i]));
  }
}

void MapScene::initNextLevel() {
  int maxLevel = MapSave::map5MaxLevel();
  const int deepest = maxLevel;
  // nextLevel can change maxLevel through the pointer, so the old value is kept and the save is
  // written only on a difference.
  const int n = MapState::nextLevel(MapSave::map5CurrentLevel(0), &maxLevel);
  if (maxLevel != deepest) MapSave::setMap5MaxLevel(maxLevel);
  MapSave::setMap5CurrentLevel(n);
  if (auto* label = dynamic_cast<engine::Label*>(rootNode ? rootNode->getChildByName("cur_map_name") : nullptr)) {
    label->setString(engine::format("%s%d%s", text("map5_lvl_name").c_str(), n, text("map5_lvl_name_1").c_str()));
  }
  const DirectAndPoint start = MapState::readDirectAndPoint(MapSave::map5LevelBeginPoint(n));
  // Set before the check for an empty start, so initLead can see (0, 0) and keep its fixed
  // entrance.
  state.transferPoint = engine::Vec2(static_cast<float>(start.x), static_cast<float>(start.y));
  state.transferDirection = start.direction;
  if (start.x == 0 && start.y == 0) return;
  fillLevel(n, start);
}

void MapScene::fillLevel(int level, const DirectAndPoint& start) {
  const LevelContent content = MapState::planLevelContent(level, start.x, start.y);
  MapSave::setMap5LevelLists(content.anleiList, content.mingleiList, content.lootLists);
  // A start outside the known regions opens nothing: home is saved as the current map and
  // KickBackHome follows a second later.
  if (!content.hasRegion) {
    engine::log(engine::LogLevel::Warning, "map: level %d starts at %d,%d, in no region", level, start.x, start.y);
    MapSave::setCurrentMapName("home");
    scheduleOnce([this](float dt) { KickBackHome(dt); }, 1, "KickBackHome");
    return;
  }
  for (const TileOpening& opening : content.openings) openLevelTile(opening);
  // Saved once after the loop, when the openings have changed both the decorations and the
  // walkability text.
  saveDecorationsState();
  MapSave::setMap5TilesCanMove(state.updateTilesCanMove);
}

void MapScene::openLevelTile(const TileOpening& opening) {
  // Each change is appended as x, y and the new collision value, where 0 opens and 1 closes.
  // Opening (12, 30) adds "_12,30,0", in step with the tile changed below.
  state.updateTilesCanMove += engine::format("_%d,%d,0", opening.x, opening.y);
  if (opening.closesNeighbour) {
    const auto [cx, cy] = MapState::kClosedByRegion12;
    state.updateTilesCanMove += engine::format("_%d,%d,1", cx, cy);
    // tileAt gives null when there is no such tile, so the live change is skipped then while the
    // text entry stays.
    if (MapTile* closed = tileAt(state.mapTiles, cx, cy)) closed->collision = 1;
  }
  if (MapTile* tile = tileAt(state.mapTiles, opening.x, opening.y)) tile->collision = 0;
  if (!opening.completionKey.empty()) MapSave::setMap5ScriptComplete(opening.completionKey);
  const engine::Vec2 cell(static_cast<float>(opening.x), static_cast<float>(opening.y));
  addDecorations(cell);
  engine::Node* sprite = mapNode ? mapNode->getChildByName(decorationNodeName("d_sprite", cell)) : nullptr;
  if (!sprite || sprite->getTag() < 0 || sprite->getTag() >= static_cast<int>(state.decorations.size())) return;
  Decoration& decoration = state.decorations[sprite->getTag()];
  // Set before the timeline check, so the state is saved even when there is no animation to play.
  // Frames 0 and 3 give "0_3".
  decoration.state = engine::format("%d_%d", opening.first, opening.last);
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(decoration.animFile);
  sprite->stopAllActions();
  if (!timeline) return;
  sprite->runAction(timeline);
  timeline->gotoFrameAndPlay(opening.first, opening.last, false);
}

void MapScene::eventDanLu() {
  pauseSceneTouch();
  DanLu* furnace = DanLu::create();
  rootNode->addChild(furnace, kFurnaceZ, "backpack_node");
  // Remembers how many stacks of each prop went in, so that closing can compare them with what the
  // furnace holds. Props beyond DanLu::kRecords are not handed over and keep 0.
  furnaceStacksGiven.assign(state.props.size(), 0);
  for (size_t i = 0; i < state.props.size() && i < DanLu::kRecords; ++i) {
    furnace->wupinList[i] = MapState::furnaceRecordOf(state.props[i]);
    furnaceStacksGiven[i] = furnace->wupinList[i].quantity;
  }
  furnace->OpenDanLu(-1);
  furnace->setCallBackFunc(this);
}

void MapScene::eventDanLuCallBack(engine::Node*) {
  resumeSceneTouch();
  yinxiao(kFurnaceCloseSound);
  auto* furnace = dynamic_cast<DanLu*>(rootNode->getChildByName("backpack_node"));
  if (furnace && !state.isHuanjing) {
    // The props, the furnace records and the remembered stacks can differ in length, so the loop
    // stops at the shortest. With isHuanjing set, nothing is taken back or saved.
    for (size_t i = 0; i < state.props.size() && i < DanLu::kRecords && i < furnaceStacksGiven.size(); ++i) {
      MapState::takeBackFromFurnace(state.props[i], furnaceStacksGiven[i], furnace->wupinList[i]);
    }
    updatePropUserDefault();
  }
  // Removed last, because the furnace's wupinList is read above.
  rootNode->removeChildByName("backpack_node", true);
}
