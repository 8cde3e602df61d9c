/*
 * Places the lead on the map when a level opens and puts decorations back to their starting
 * frames. initLead settles the cell and direction from the save, or for map5 from a newly dealt
 * run of levels, then builds the node and applies what only a first visit needs. Puzzle setup
 * follows the lead's cell, so it runs after that cell is final. Changes to decorations go into
 * state.decorations and are then committed through interpreter.
 */
#include <algorithm>

#include "catalog/PeopleList.h"
#include "common/SharedKeys.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "map/Decorations.h"
#include "map/MapFixedCells.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

namespace {

const char* const kLeadLayout = "renwudongzuo/zhujuedonghua.csb";
constexpr int kCurseOfMap4 = 3500;

// Compares whole cells by dropping the fractions, so 4.0 and 4.9 count as the same coordinate.
bool sameCell(engine::Vec2 a, engine::Vec2 b) {
  return static_cast<int>(a.x) == static_cast<int>(b.x) && static_cast<int>(a.y) == static_cast<int>(b.y);
}

bool onCells(engine::Vec2 lead, const std::vector<engine::Vec2>& cells) {
  return std::any_of(cells.begin(), cells.end(), [&](engine::Vec2 c) { return sameCell(c, lead); });
}

}  // namespace

void MapScene::initLead() {
  const std::string stored = mapSave.leadPoint();
  // An empty stored cell is the sign of a first visit. Text that is present but unreadable still
  // counts as a later visit, so it brings no first-visit resets.
  const bool firstVisit = stored.empty();
  engine::Vec2 cell;
  if (readStoredCell(stored, state.mapTiles, &cell)) {
    state.leadInitialPoint = cell;
  } else if (!firstVisit) {
    engine::log(engine::LogLevel::Warning,
                "map: stored lead cell \"%.200s\" is off the grid; the level's start is used", stored.c_str());
  }
  // A map5 start of (0, 0) draws no warning, because it is the mark for a new run and is replaced
  // further down.
  if (!cellInGrid(state.mapTiles, static_cast<int>(state.leadInitialPoint.x),
                  static_cast<int>(state.leadInitialPoint.y)) &&
      !(state.mapName == "map5" && state.leadInitialPoint == engine::Vec2()) && !state.mapName.empty()) {
    engine::log(engine::LogLevel::Warning, "map: start cell %g,%g of %s is off the grid", state.leadInitialPoint.x,
                state.leadInitialPoint.y, state.mapName.c_str());
  }
  isMoving = false;
  leadNode = engine::LayoutLoader::getInstance().createNode(kLeadLayout);
  leadNode->setPosition(kViewCentre);
  leadNode->setScale(1.5f);
  state.leadDirection = MapSave::leadDirection();
  // The rotation is computed from the direction and kDirectionMenus is indexed by it, so a stored
  // value outside 1 to 4 becomes 1.
  if (state.leadDirection < 1 || state.leadDirection > 4) state.leadDirection = 1;
  state.leadPoint = state.leadInitialPoint;
  if (state.mapName == "map5" && state.leadPoint == engine::Vec2()) {
    // No stored position: a new run of random levels, entered at its first level once the story
    // has opened them, else at the fixed entrance.
    initMapFive();
    // The fixed entrance is set first and stays in force unless the block below finds a usable
    // level start.
    state.leadPoint = engine::Vec2(49, 149);
    state.leadDirection = 2;
    if (MapSave::getSwitch(shared_keys::kMap5SaveRandomFlyOpen) == "a") {
      initNextLevel();
      const int x = static_cast<int>(state.transferPoint.x), y = static_cast<int>(state.transferPoint.y);
      // initNextLevel leaves transferPoint at (0, 0) when the level has no start, so that value is
      // refused as well as cells off the grid.
      if (state.transferPoint != engine::Vec2() && cellInGrid(state.mapTiles, x, y)) {
        state.leadPoint = state.transferPoint;
        const int d = state.transferDirection;
        state.leadDirection = d >= 1 && d <= 4 ? d : 1;
      }
    }
    state.leadInitialPoint = state.leadPoint;
  }
  setLeadRotationForDirection();
  rootNode->addChild(leadNode, 9, "lead");
  runLeadFrames(491, 966);
  if (float extra = getShenQiData(kExtraBlood); extra > 0) PeopleList::FLOAT_HAS_WUYUENINGSHEN = extra;
  initGridGameData();
  // What follows touches the party and saved progress, so it must not be repeated on a later
  // visit.
  if (!firstVisit || !state.isPlayable()) return;
  if (MapSave::getSwitch("map4_switch_zuzhou") == "a") {
    for (auto& member : state.peoples) addBuff(*member, kCurseOfMap4);
  }
  for (const FirstVisitReset& reset : firstVisitResets()) {
    // A reset applies only when its own switch reads "a". The cleared switch, the optional
    // completion value and the decoration are then put back together, so they agree with each
    // other.
    if (state.mapName != reset.mapName || MapSave::getSwitch(reset.movedSwitch) != "a") continue;
    MapSave::setSwitch(reset.clearedSwitch, "");
    if (reset.completionKey) mapSave.setInt(reset.completionKey, 0);
    resetDecorationOf(reset.cell);
  }
}

void MapScene::resetDecorationOf(engine::Vec2 cell) {
  addDecorations(std::vector<engine::Vec2>{cell});
  engine::Node* node = mapNode->getChildByName(decorationNodeName("d_sprite", cell));
  // The sprite's tag is its index in state.decorations, so it is range-checked before use.
  if (!node || node->getTag() < 0 || node->getTag() >= static_cast<int>(state.decorations.size())) return;
  Decoration& d = state.decorations[node->getTag()];
  // The state text names the first and last frame, matching the 0 to 3 played below.
  d.state = "0_3";
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(d.animFile);
  node->stopAllActions();
  node->runAction(timeline);
  timeline->gotoFrameAndPlay(0, 3, false);
  saveDecorationsState();
}

void MapScene::saveDecorationsState() {
  interpreter.commitDecorations();
}

void MapScene::setLeadRotationForDirection() {
  // Directions 1, 2, 3 and 4 give 0, 90, 180 and 270 degrees, the same pairs menuEventCallBack
  // uses.
  leadNode->setRotation(static_cast<float>((state.leadDirection - 1) * 90));
}

void MapScene::runLeadFrames(int first, int last, bool loop) {
  // Stops whatever the node is running, a turn included, so that two timelines do not drive it at
  // once.
  leadNode->stopAllActions();
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(kLeadLayout);
  leadNode->runAction(timeline);
  timeline->gotoFrameAndPlay(first, last, loop);
}

// Starts at most one puzzle: the first on this map that is unsolved, meaning its switch is empty,
// and has the lead on one of its cells. The cells are kept in the state because the reduction
// reads them a second later.
void MapScene::initGridGameData() {
  for (const GridGame& game : gridGames()) {
    if (state.mapName != game.mapName || !MapSave::getSwitch(game.solvedSwitch).empty()) continue;
    if (!onCells(state.leadPoint, game.cells)) {
      // On map2 a lead outside the first puzzle never looks at the second.
      if (state.mapName == "map2") return;
      continue;
    }
    state.gridGamePoints = game.cells;
    rootNode->runAction(engine::Sequence::create(engine::DelayTime::create(1),
                                                 engine::CallFunc::create([this] { eventGridGameReduction(); })));
    return;
  }
}

void MapScene::eventGridGameReduction() {
  for (engine::Vec2 tile : state.gridGamePoints) {
    const std::optional<int> index = findDecoration(tile, false);
    // Cells without a decoration are skipped, so one gap does not stop the rest of the puzzle from
    // being reset.
    if (!index || *index < 0 || *index >= static_cast<int>(state.decorations.size())) continue;
    state.decorations[*index].state = "0_3";
    playDecorationFrames(tile, false, 0, 3, true);
  }
  // One commit after the loop covers every decoration changed in it.
  saveDecorationsState();
}
