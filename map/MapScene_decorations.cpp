/*
 * Turns the level's decoration lists into nodes on the map as the view moves, and takes some of
 * them away again. The overloads of addDecorations narrow a request from a centre to cells to list
 * indices, and placeDecoration builds the node for an index of the first list. The isPlaced flag
 * of an entry records that its node exists and must change together with the map's children.
 * startDecorationFrames picks the frames, from the saved state if there is one. A node's tag holds
 * its list index and its name holds its cell, and other map code looks decorations up by both.
 */
#include "common/SharedKeys.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "map/DecorationAnimationSets.h"
#include "map/Decorations.h"
#include "map/MapLevel.h"
#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "scripts/StoryKeys.h"

namespace {

// Tag of the helper child that carries a pending replay from scheduleReplay to replayState.
constexpr int kReplayMarker = 10086;

std::string defaultSwitch(const std::string& key) {
  return MapSave::getSwitch(key);
}

int mapStoreInt(const std::string& mapName, const std::string& key) {
  return MapSave::mapInt(mapName, key);
}

// Stops what the node was doing before the new timeline starts, so two timelines never pull at it
// together. This also cancels a replay still waiting on the node.
engine::ActionTimeline* runFreshTimeline(engine::Node* node, const std::string& file) {
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(file);
  timeline->setTag(kDecorationTimelineTag);
  node->stopAllActions();
  node->runAction(timeline);
  return timeline;
}

void play(engine::ActionTimeline* timeline, const FrameRange& frames) {
  timeline->gotoFrameAndPlay(frames.first, frames.last, frames.loop);
}

// Plays the saved frame range once, 0.1 s after placement, unless the node went first.
void replayState(engine::Node* node) {
  engine::Node* marker = node->getChildByTag(kReplayMarker);
  if (!marker) return;
  // The marker's name is the animation file and its position is the pair of first and last frame,
  // as scheduleReplay stored them.
  engine::ActionTimeline* timeline = runFreshTimeline(node, marker->getName());
  timeline->gotoFrameAndPlay(static_cast<int>(marker->getPositionX()), static_cast<int>(marker->getPositionY()), false);
  node->removeChild(marker);
}

// Stores the request on a child node instead of in the callback: the saved range 12 to 30 becomes
// a marker at position (12, 30). Since the delay runs on the node itself, removing the node drops
// the replay with it. Call it after runFreshTimeline, which would otherwise stop the delay.
void scheduleReplay(engine::Node* node, const std::string& animFile, int start, int end) {
  auto* marker = engine::Node::create();
  marker->setName(animFile);
  marker->setPosition(static_cast<float>(start), static_cast<float>(end));
  node->addChild(marker, 0, kReplayMarker);
  node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                           engine::CallFuncN::create([](engine::Node* n) { replayState(n); })));
}

engine::ParticleSystem* particles(const char* file, engine::Vec2 position, const char* name) {
  auto* system = engine::ParticleSystem::create(file);
  system->setPositionType(engine::ParticleSystem::PositionType::Relative);
  system->setPosition(position);
  system->setName(name);
  return system;
}

// A soul's breathing: a bounce out to (1, tall) and back to (1, rest), 0.3 s each, for ever.
void breathe(engine::Node* node, float tall, float rest) {
  node->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::EaseBounceOut::create(engine::ScaleTo::create(0.3f, 1.0f, tall)),
                               engine::ScaleTo::create(0.3f, 1.0f, rest))));
}

// For a non-negative random number both parts lie between -50 and 49; 137, for example, gives 37 -
// 50 = -13.
engine::Vec2 randomOffset() {
  const float x = static_cast<float>(engine::randomInt() % 100 - 50);
  const float y = static_cast<float>(engine::randomInt() % 100 - 50);
  return engine::Vec2(x, y);
}

void addBlueSoul(engine::Node* node) {
  auto* soul = particles("donghua/shaoshiti/hun.plist", engine::Vec2(33, 33), "lanhun");
  node->addChild(soul, 100);
  auto* path = engine::PointArray::create(20);
  const engine::Vec2 start = randomOffset();
  path->addControlPoint(start);
  path->addControlPoint(randomOffset());
  path->addControlPoint(randomOffset());
  // The first point is added again as the last, which closes the path so that its endless
  // repetition does not jump.
  path->addControlPoint(start);
  // Between 1 and 1.99 seconds a round, so that several souls do not circle in step.
  const float seconds = static_cast<float>(engine::randomInt() % 100) * 0.01f + 1;
  soul->runAction(engine::RepeatForever::create(engine::CardinalSplineBy::create(seconds, path, 0)));
}

void addWhiteSoul(engine::Node* node, const std::string& mapName, engine::Vec2 position) {
  const char* completion = whiteSoulCompletionKey(position);
  // No soul appears where the position has no completion key, or once the map's store holds 1
  // under that key.
  if (!completion || mapStoreInt(mapName, completion) == 1) return;
  auto* soul = particles("qzr/baihun/white_hun.plist", engine::Vec2(66, 33), "baihun");
  soul->setScale(0.8f);
  soul->setAutoRemoveOnFinish(true);
  node->addChild(soul, 2);
  breathe(soul, 1.25f, 1.0f);
}

// The ghost of a child: its particles go into the layout's own child, or nowhere.
void addGhostChild(engine::Node* node) {
  engine::Node* holder = node->getChildByName("ProjectNode_2");
  if (!holder) return;
  // Clears a child of the same name first, so that a second call replaces the ghost instead of
  // doubling it.
  if (engine::Node* old = holder->getChildByName("xiaohailizi")) holder->removeChild(old);
  holder->addChild(particles("donghua/xiaohai/0_gui6.plist", engine::Vec2(0, 0), "xiaohailizi"), -1);
}

// The red souls over the coffin of map 1 while its first script is done and the second not.
void addMap1Souls(engine::Node* node) {
  if (mapStoreInt("map1", "map1_script_102_20_1036_complete") < 1 ||
      mapStoreInt("map1", "map1_script_98_20_1037_complete") != 0)
    return;
  auto* flame = particles("qzr/baihun/Incident33_104.plist", engine::Vec2(33, 33), "Incident33_104");
  flame->setScale(1.8f);
  node->addChild(flame, 2);
  breathe(flame, 1.85f, 1.5f);
  auto* soul = particles("qzr/baihun/red_hun.plist", engine::Vec2(33, 33), "white_hun");
  soul->setScale(0.8f);
  node->addChild(soul, 2);
  breathe(soul, 1.25f, 1.0f);
}

// A switch counts as set when it holds text of whatever content; the \"a\" written by
// startDecorationFrames is just such a mark.
Map2Switches readMap2Switches() {
  Map2Switches switches;
  switches.hiddenDoor = !defaultSwitch(StoryKeys::kMap2CompanionHiddenDoor).empty();
  switches.boss = !defaultSwitch(StoryKeys::kMap2CompanionBoss).empty();
  switches.finish = !defaultSwitch(StoryKeys::kMap2CompanionFinish).empty();
  return switches;
}

// The figure that stands in for a decoration, with its file and the frames it plays.
struct Figure {
  std::string file;
  FrameRange frames;
};

}  // namespace

void MapScene::addDecorationsAlways() {
  std::vector<int> always;
  for (size_t i = 0; i < state.decorations.size(); ++i) {
    if (state.decorations[i].alwaysShown) always.push_back(static_cast<int>(i));
  }
  addDecorations(always);
}

void MapScene::addDecorations() {
  // No real cell has these coordinates, so they can ask for the centre of the current view.
  addDecorations(engine::Vec2(-1, -1));
}

void MapScene::addDecorations(engine::Vec2 point) {
  const engine::Vec2 centre = point == engine::Vec2(-1, -1) ? viewCentreCell(mapNode->getPosition()) : point;
  // The window is asked for with size 8 here and with 7 in delDecorations, so the two do not cover
  // the same cells.
  std::vector<engine::Vec2> cells = decorationWindow(centre, 8, state.mapWidth, state.mapHeight);
  // These cells are added wherever the centre lies. A cell that is also in the window does no
  // harm, since isPlaced stops a second placement.
  for (engine::Vec2 cell :
       extraDecorationCells(state.mapName, state.mapTiles, [](const char* key) { return defaultSwitch(key); }))
    cells.push_back(cell);
  addDecorations(cells);
}

void MapScene::addDecorations(const std::vector<engine::Vec2>& cells) {
  for (engine::Vec2 cell : cells) {
    const MapTile* tile = tileAt(state.mapTiles, static_cast<int>(cell.x), static_cast<int>(cell.y));
    // Cells beyond the map's tiles yield no tile and are passed over.
    if (!tile) continue;
    addDecorations(tile->decorationIds);
    for (int index : tile->decoration2Ids) {
      if (index < 0 || index >= static_cast<int>(state.decorations2.size())) continue;
      Decoration& d = state.decorations2[index];
      if (d.isPlaced || d.alwaysShown) continue;
      const int rotation = normalisedRotation(d.rotation);
      auto* sprite = engine::Sprite::create(d.picture);
      sprite->setAnchorPoint(engine::Vec2(0, 0));
      sprite->setPosition(d.position);
      sprite->setRotation(static_cast<float>(rotation));
      sprite->setTag(index);
      // delDecorations finds the sprite by rebuilding this name from the same position and
      // normalised rotation, so both places must compute it alike.
      sprite->setName(decorationNodeName("d_sprite2", decorationAnchorCell(d.position, static_cast<float>(rotation))));
      mapNode->addChild(sprite, d.index + 2);
      d.isPlaced = true;
    }
  }
}

// Places entries of the first list. The flag is set only when a node was really added, so an entry
// that placeDecoration turned down is tried again on the next call.
void MapScene::addDecorations(const std::vector<int>& indices) {
  for (int index : indices) {
    if (index < 0 || index >= static_cast<int>(state.decorations.size())) continue;
    if (engine::Node* node = placeDecoration(index)) {
      mapNode->addChild(node, decorationZOrder(state.decorations[index].animFile));
      state.decorations[index].isPlaced = true;
    }
  }
}

// Builds the node for one entry and returns it without a parent, or null if nothing is to be
// added. The caller attaches it and sets isPlaced.
engine::Node* MapScene::placeDecoration(int index) {
  // A copy on purpose: the figure case below changes the file and the position, and the stored
  // entry must keep its own. The caller's drawing order therefore still follows the original file.
  Decoration d = state.decorations[index];
  if (d.isPlaced) {
    // This kind is not placed twice but made visible again, on its node at cell (18, 37).
    if (d.animFile == kReShownFile) {
      if (engine::Node* node = mapNode->getChildByName(decorationNodeName("d_sprite", engine::Vec2(18, 37))))
        node->setVisible(true);
    }
    return nullptr;
  }
  int rotation = normalisedRotation(d.rotation);
  const engine::Vec2 anchor = decorationAnchorCell(d.position, static_cast<float>(rotation));
  // Never shown; a skipped decoration leaves the rest of the call to be placed.
  if (d.animFile == kNeverPlacedFile) return nullptr;

  engine::Node* node = nullptr;
  std::optional<Figure> figure;
  // A still picture wins over an animation file; an entry with neither gives no node.
  if (!d.picture.empty()) {
    node = engine::Sprite::create(d.picture);
  } else if (d.animFile == kWallCrackFile) {
    // The mask comes from the surrounding tiles and selects the picture: 5 gives a0005.png. A
    // negative mask means no crack here.
    const int mask = wallCrackMask(state.mapTiles, anchor);
    if (mask < 0) return nullptr;
    node = engine::Sprite::create(engine::format("donghua/qiangkuai/a00%02d.png", mask));
    // The crack keeps this corner anchor: it is one of the kinds not re-anchored below.
    node->setAnchorPoint(engine::Vec2(0, 0));
  } else if (!d.animFile.empty()) {
    // On map2 a plan may put a figure in the decoration's place: the soldier if he has joined,
    // otherwise the companion, each with frames of its own.
    if (state.mapName == "map2") {
      if (std::optional<FigurePlan> plan = map2FigurePlan(anchor, readMap2Switches())) {
        const bool soldier = MapSave::soldierJoined();
        figure =
            Figure{soldier ? kSoldierFigureFile : engine::format("res/renwudongzuo/%s.csb", StoryKeys::kMap2Companion),
                   soldier ? plan->soldierFrames : plan->companionFrames};
        // From here on the file tests, the anchor choice and the first timeline go by the figure's
        // file.
        d.animFile = figure->file;
        rotation = static_cast<int>(plan->rotation);
        d.position = d.position + engine::Vec2(33, 33);
      }
    }
    node = engine::LayoutLoader::getInstance().createNode(d.animFile);
    engine::ActionTimeline* timeline = runFreshTimeline(node, d.animFile);
    startDecorationFrames(node, timeline, d, anchor);
  } else {
    return nullptr;
  }

  if (!keepsLayoutAnchor(d.animFile)) node->setAnchorPoint(engine::Vec2(0, 0));
  if (d.animFile == kHiddenFile) node->setOpacity(0);
  node->setPosition(d.position);
  node->setRotation(static_cast<float>(rotation));
  // The name normally carries the anchor cell. Files centred on their cell are shifted by 33 both
  // ways and get their name cell from a separate calculation, so a lookup must use that cell.
  engine::Vec2 nameCell = anchor;
  if (d.animFile == kWallCrackFile) node->setPosition(d.position + engine::Vec2(-17, -17));
  if (isCellCentredFile(d.animFile)) {
    node->setPosition(d.position + engine::Vec2(33, 33));
    nameCell = cellCentredNameCell(d.position);
  }
  // The way back from a node to its entry: checkLeaderPoint and taopaoReplaceImg read the index
  // from here.
  node->setTag(index);
  node->setName(decorationNodeName("d_sprite", nameCell));
  // All three at 0 means no tint, so plain black cannot be asked for. The mask keeps the low eight
  // bits, turning 256 into 0.
  if (d.colorR != 0 || d.colorG != 0 || d.colorB != 0) {
    node->setColor(engine::Color3B(static_cast<uint8_t>(d.colorR & 0xff), static_cast<uint8_t>(d.colorG & 0xff),
                                   static_cast<uint8_t>(d.colorB & 0xff)));
  }
  if (figure) {
    node->setScale(kFigureScale);
    // Done last, because the fresh timeline stops the frames or the waiting replay that
    // startDecorationFrames set up; the plan's frames win.
    play(runFreshTimeline(node, figure->file), figure->frames);
  }
  return node;
}

// Chooses between two paths: a readable saved state is replayed and ends the method, otherwise the
// map's default frames play and the effects of a first appearance follow.
void MapScene::startDecorationFrames(engine::Node* node, engine::ActionTimeline* timeline, const Decoration& d,
                                     engine::Vec2 cell) {
  int start = 0, end = 0;
  if (readDecorationState(d.state, &start, &end)) {
    // While the switch is unset, the head first shows frames 1 to 2, until the replay takes over
    // 0.1 seconds later.
    if (d.animFile == kMap3HeadFile && state.mapName == "map3" && defaultSwitch(shared_keys::kMap3SwitchTou).empty())
      timeline->gotoFrameAndPlay(1, 2, false);
    scheduleReplay(node, d.animFile, start, end);
    // The soul belongs to the saved range that starts at frame 7; other ranges of this file get
    // none.
    if (d.animFile == kBlueSoulFile && start == 7) addBlueSoul(node);
    if (d.animFile == kWhiteSoulFile && !defaultSwitch("map1_baihunxianshi").empty())
      addWhiteSoul(node, state.mapName, d.position);
    return;
  }
  // A stored state of another form is read as none: the saved list may be older than the level.
  if (!d.state.empty())
    engine::logOnce(engine::LogLevel::Warning, "map_decoration_state", "map: decoration state '%s' is not start_end",
                    d.state.c_str());
  play(timeline, framesWithoutState(state.mapName, d.animFile, cell));
  // Placing a decoration can itself move the story on. This happens only without a readable saved
  // state, since the path above has already returned.
  for (const std::string& key : switchesSetOnPlacement(state.mapName, cell)) MapSave::setSwitch(key, "a");
  if (d.animFile == kGhostChildFile) addGhostChild(node);
  if (state.mapName == "map1" && cell == engine::Vec2(98, 20)) addMap1Souls(node);
}

void MapScene::delDecorations() {
  delDecorations(engine::Vec2(-1, -1));
}

void MapScene::delDecorations(engine::Vec2 point) {
  const engine::Vec2 centre = point == engine::Vec2(-1, -1) ? viewCentreCell(mapNode->getPosition()) : point;
  delDecorations(decorationWindow(centre, 7, state.mapWidth, state.mapHeight));
}

// Removes sprites of the second list alone; nodes from the first list stay on the map once placed.
// Entries marked alwaysShown are kept too.
void MapScene::delDecorations(const std::vector<engine::Vec2>& cells) {
  for (engine::Vec2 cell : cells) {
    const MapTile* tile = tileAt(state.mapTiles, static_cast<int>(cell.x), static_cast<int>(cell.y));
    if (!tile) continue;
    for (int index : tile->decoration2Ids) {
      if (index < 0 || index >= static_cast<int>(state.decorations2.size())) continue;
      Decoration& d = state.decorations2[index];
      if (!d.isPlaced || d.alwaysShown) continue;
      const float rotation = static_cast<float>(normalisedRotation(d.rotation));
      mapNode->removeChildByName(decorationNodeName("d_sprite2", decorationAnchorCell(d.position, rotation)));
      // Cleared along with the removal, so that addDecorations can place the sprite again when the
      // view returns.
      d.isPlaced = false;
    }
  }
}
