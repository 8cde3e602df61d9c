/*
 * Runs the script events that alter the map itself. The table at the end of the namespace pairs
 * event types with functions that change in.state and ask in.presenter for what is seen and heard.
 * Their answer tells who ends the step: Done when the work is over on return, Waits when a
 * callback must end it, Ended when the handler called SingleEventFinsh or left the scene,
 * LeftToOthers when it did neither and does not wait itself. Actions, lens moves and rotations
 * keep the event's goOn in a state field for their callback, while a choice from the transfer list
 * runs the Transfer handler.
 */
#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "model/ScriptWalks.h"

// Events that change the map: animations, decorations, passability, moves, the view, going home.

namespace {

// Stands for the running script's own place, so it has to be replaced by a real tile before any
// lookup on the map.
const engine::Vec2 kScriptTile(-1, -1);
// Stands for the tile the lead is on; eventReplaceImg swaps it for state.leadPoint.
const engine::Vec2 kLeadTile(-100, -100);

bool isOneOf(const std::string& file, std::initializer_list<const char*> files) {
  return std::any_of(files.begin(), files.end(), [&file](const char* f) { return file == f; });
}

// "donghua/<from>.csb" .. "donghua/<to>.csb" without leading zeros.
bool inNumberedRange(const std::string& file, int from, int to) {
  // Both ends count. Names are built without padding, so 82 matches "donghua/82.csb" but not
  // "donghua/082.csb".
  for (int n = from; n <= to; ++n) {
    if (file == engine::format("donghua/%d.csb", n)) return true;
  }
  return false;
}

// These files loop whatever frames the event asks for; eventReplaceImg adds loops that depend on
// the frame range.
bool loopsTimeline(const std::string& file) {
  return isOneOf(file, {"donghua/056.csb", "donghua/057.csb", "donghua/058.csb", "donghua/059.csb", "donghua/060.csb",
                        "donghua/062.csb", "donghua/92.csb", "donghua/93.csb", "donghua/94.csb"}) ||
         inNumberedRange(file, 82, 89) || inNumberedRange(file, 74, 81);
}

StepAnswer eventRunAction(MapInterpreter& in, const MyEvent& event) {
  in.state.isEventRunning = true;
  // Kept before the animation starts, because eventActionCallBack gets no argument and reads the
  // flag from here.
  in.state.actionGoOn = event.goOn;
  // Nothing to animate: the step ends at once rather than waiting for an animation that never ends.
  return in.presenter.runActions(event.actions) ? StepAnswer::Waits : StepAnswer::Done;
}

// Swaps the pictures of decorations by playing a range of their frames, with a sound chosen by
// animation file, frame range and script. The new state is written to the decoration as well as
// played, so both have to change together.
StepAnswer eventReplaceImg(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  const MyEventReplaceImg& change = event.replaceImg;
  std::vector<engine::Vec2> tiles = change.tiles;
  // An explicit list wins. Without one the single tile decides: the lead marker gives the lead's
  // position, a real tile stands for itself, and the script marker gives the script's tile or, if
  // that is a marker too, the point looked up for the script.
  if (tiles.empty()) {
    if (change.tile == kLeadTile) {
      tiles.push_back(state.leadPoint);
    } else if (!(change.tile == kScriptTile)) {
      tiles.push_back(change.tile);
    } else if (!(state.currentScript.tile == kScriptTile)) {
      tiles.push_back(state.currentScript.tile);
    } else {
      tiles.push_back(in.state.getScriptPointByScriptId(state.currentScript));
    }
  }
  // Shared by all tiles of the event, so a door made of several 038 decorations sounds once. Later
  // ones fall through the other branches, none of which names that file.
  bool doorSounded = false;
  const MapSave save(state.mapName);
  for (engine::Vec2 tile : tiles) {
    const std::optional<int> index = in.presenter.findDecoration(tile, change.tileSprite);
    // A tile without a decoration, or with an index outside the list, is passed over and the
    // remaining tiles are still handled.
    if (!index || *index < 0 || *index >= static_cast<int>(state.decorations.size())) continue;
    Decoration& decoration = state.decorations[*index];
    const std::string& file = decoration.animFile;
    const bool openRange = change.fromImage == 6 && change.toImage == 8;
    // This file keeps its state and frames: the skip comes before the sounds, the state change and
    // the playing.
    if (file == "donghua/031.csb") continue;
    // The branches are exclusive, so a decoration gets at most one sound from its file. Sounds
    // tied to the script come on top of it below.
    if (file == "donghua/038.csb" && !doorSounded && change.fromImage == 6) {
      in.presenter.playSound(18);
      doorSounded = true;
    } else if (openRange &&
               isOneOf(file, {"donghua/102.csb", "donghua/105.csb", "donghua/106.csb", "donghua/107.csb",
                              "donghua/108.csb", "donghua/119.csb", "donghua/120.csb", "donghua/121.csb",
                              "donghua/123.csb", "donghua/126.csb", "donghua/127.csb", "donghua/128.csb"})) {
      in.presenter.playSound(33);
    } else if (openRange &&
               isOneOf(file, {"donghua/056.csb", "donghua/057.csb", "donghua/058.csb", "donghua/059.csb",
                              "donghua/060.csb", "donghua/159.csb", "donghua/141.csb", "donghua/142.csb",
                              "donghua/143.csb", "donghua/144.csb", "donghua/145.csb", "donghua/166.csb"})) {
      in.presenter.playSound(35);
    } else if (inNumberedRange(file, 82, 89) && !(state.currentScript.foundAt == engine::Vec2(73, 72))) {
      in.presenter.playSound(36);
    }
    // These effects hang on the script and its step, not on the file, and run for each decoration
    // that got this far.
    const int id = state.currentScript.id, step = state.currentScript.currentStep;
    if (id == 1004) in.presenter.playSound(19);
    if (id == 6283 && step == 3) in.presenter.playSound(37);
    if (id == 1107 && step == 2) in.presenter.countAchievement(29, 2);
    // The second pair of frames applies when the event has one and the save holds no container
    // props for this tile. The test is made per tile, so one event can play different ranges on
    // different tiles.
    const bool second =
        change.hasSecondPair && save.containerProps(static_cast<int>(tile.x), static_cast<int>(tile.y)).empty();
    const int first = second ? change.secondFrom : change.fromImage;
    const int last = second ? change.secondTo : change.toImage;
    // Besides the listed files, the ranges 0 to 3 and 6 to 8 loop for any file. The test uses the
    // pair chosen above, not the event's first pair.
    const bool loop = loopsTimeline(file) || (first == 0 && last == 3) || (first == 6 && last == 8);
    // Names the last two frames of the range: a change from 6 to 8 is kept as "7_8".
    decoration.state = engine::format("%d_%d", last - 1, last);
    in.presenter.playDecorationFrames(tile, change.tileSprite, first, last, loop);
  }
  return StepAnswer::Done;
}

// Sets the collision value of tiles and records the change for the save. The record is one growing
// text, so changes from earlier events stay in it.
StepAnswer eventUpdateTileCanMove(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  std::vector<engine::Vec2> tiles = event.updateTilesCanMove.tiles;
  // A marker in front replaces the whole list with the tile the script was found at; further
  // entries are dropped.
  if (tiles.empty() || tiles.front() == kScriptTile) tiles = {state.currentScript.foundAt};
  const int value = event.updateTilesCanMove.value;
  for (engine::Vec2 tile : tiles) {
    MapTile* cell = tileAt(state.mapTiles, static_cast<int>(tile.x), static_cast<int>(tile.y));
    // Skipped before anything is recorded, so a tile off the map does not get into the saved text
    // either.
    if (!cell) {
      engine::logOnce(engine::LogLevel::Warning, "map_tile_off_map", "map: a passability change lies off the map");
      continue;
    }
    // Entries are joined by "_" with none in front: "3,4,0" followed by a change of tile 5,6 to 1
    // becomes "3,4,0_5,6,1".
    if (!state.updateTilesCanMove.empty()) state.updateTilesCanMove += "_";
    state.updateTilesCanMove += engine::format("%d,%d,%d", static_cast<int>(tile.x), static_cast<int>(tile.y), value);
    // Key and value are pushed as neighbours and must stay in this order. Each pair carries the
    // whole text so far, so with two changed tiles the second pair holds both.
    state.pendingStoreWrites.push_back(state.mapName + "_update_tiles_can_move");
    state.pendingStoreWrites.push_back(state.updateTilesCanMove);
    cell->collision = value;
    if (cell->room > 100) in.presenter.showRoomFrom(tile, cell->room);
  }
  // Redrawn once after the loop, when all the tiles have their new values.
  in.presenter.redrawFogAndLight();
  return StepAnswer::Done;
}

// Takes the party to a tile on this map or another. The target is saved first; then another map
// means a scene change, while the same map means moving the lead at once and ending the step here.
StepAnswer eventTransfer(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  std::string target = event.transfer.mapName;
  engine::Vec2 tile = event.transfer.tile;
  int facing = event.transfer.direction;
  // On map5 a facing of 99 is a request for the next level, not a direction. It is replaced below
  // by the facing the new level supplies.
  if (target == "map5" && facing == 99) {
    // The next of the run's random levels; past the last, on a level without a start, or on one
    // whose start lies in no region (the level has already sent the party home), home.
    state.transferPoint = engine::Vec2();
    // The transfer point was cleared just before, so if it is still the default vector afterwards,
    // no start was set and the party goes home.
    if (MapSave::map5CurrentLevel(0) < MapState::kLastLevel) in.presenter.initNextLevel();
    tile = state.transferPoint;
    facing = state.transferDirection;
    if (tile == engine::Vec2() || MapSave::currentMapName() == "home") target = "home";
  }
  const std::string old = state.mapName;
  MapSave::setCurrentMapName(target);
  // A facing above 4 is no direction, so the one the lead already has is saved instead.
  MapSave::setDefaultInt("lead_direction", facing <= 4 ? facing : state.leadDirection);
  // Home gets no lead point; for other maps the tile is stored under the target's name, not the
  // old map's.
  if (target != "home") MapSave(target).setLeadPoint(static_cast<int>(tile.x), static_cast<int>(tile.y));
  if (target != old) {
    // Whatever the step buffered is kept before the scene goes.
    in.commitBufferedState();
    in.presenter.changeScene(SceneRouter::Destination::Loading);
    return StepAnswer::Ended;
  }
  // Fractions are cut off, as in the saved point: 12.7 becomes 12.
  state.leadPoint =
      engine::Vec2(static_cast<float>(static_cast<int>(tile.x)), static_cast<float>(static_cast<int>(tile.y)));
  // Stricter than the saved value above: 0 or a negative facing leaves the lead's direction as it
  // is.
  if (facing >= 1 && facing <= 4) state.leadDirection = facing;
  in.presenter.jumpLeadTo(state.leadPoint);
  // Arriving ends the step with goOn true, whatever the event's own goOn says.
  in.SingleEventFinsh(true, in.nextStep());
  return StepAnswer::Ended;
}

StepAnswer eventPeopleMove(MapInterpreter& in, const MyEvent&) {
  in.presenter.stepForward();
  return StepAnswer::Done;
}

StepAnswer eventLenseventTransfer(MapInterpreter& in, const MyEvent& event) {
  in.state.lensGoOn = event.goOn;
  in.presenter.lensTransfer(event.lensTransfer);
  return StepAnswer::Waits;
}

// Turns one or more decorations and keeps the angles they end at. It waits if at least one turn
// was recorded; otherwise no callback is counted on and the step is done.
StepAnswer eventRotatingSprites(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  in.presenter.playSound(20);
  state.rotateGoOn = event.goOn;
  const MyEventRotatingSprite& turn = event.rotatingSprite;
  std::vector<engine::Vec2> tiles = turn.tiles;
  if (tiles.empty()) tiles.push_back(kScriptTile);
  bool turned = false;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const engine::Vec2 tile = tiles[i] == kScriptTile ? state.currentScript.foundAt : tiles[i];
    // The step ends once, when the last turn is done.
    const std::optional<float> rotation =
        in.presenter.rotateDecoration(tile, turn.flag, turn.angle, turn.duration, i + 1 == tiles.size());
    // The angle is stored only if the presenter gave one and the decoration is found in the list.
    const std::optional<int> index = rotation ? in.presenter.findDecoration(tile, false) : std::nullopt;
    if (!index || *index < 0 || *index >= static_cast<int>(state.decorations.size())) continue;
    state.decorations[*index].rotation = *rotation;
    turned = true;
  }
  in.commitDecorations();
  return turned ? StepAnswer::Waits : StepAnswer::Done;
}

// Keeps one flag per puzzle tile, in the order of grid.tiles. Stepping on a fresh tile sets its
// flag, stepping on a set one starts over, and the puzzle is solved when all flags are set.
StepAnswer eventGridGame(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  const MyEventGridGame& grid = event.gridGame;
  state.gridGamePoints = grid.tiles;
  // A different size means no puzzle is under way or another one was, so all flags start unset.
  // Clearing the list elsewhere in this function leads back here.
  if (state.gridGameStates.size() != grid.tiles.size()) state.gridGameStates.assign(grid.tiles.size(), false);
  for (size_t j = 0; j < grid.tiles.size(); ++j) {
    if (!(grid.tiles[j] == state.currentScript.foundAt)) continue;
    if (state.gridGameStates[j]) {
      // Stepped twice: the puzzle starts over, and the step end alone gives the map back.
      state.gridGameStates.clear();
      in.presenter.eventGridGameReduction();
      in.SingleEventFinsh(event.goOn, 0);
      return StepAnswer::Ended;
    }
    state.gridGameStates[j] = true;
  }
  // With three tiles, flags of true, true, false leave the puzzle open; the step onto the third
  // tile solves it.
  const bool solved = std::all_of(state.gridGameStates.begin(), state.gridGameStates.end(), [](bool b) { return b; });
  if (solved) {
    MapSave::setDefaultString("current_grid_game_name", "");
    // The puzzle's own name becomes a save key that marks it solved.
    MapSave::setDefaultString(grid.name, "a");
    state.gridGameStates.clear();
  } else {
    MapSave::setDefaultString("current_grid_game_name", grid.name);
  }
  return StepAnswer::Done;
}

StepAnswer eventOpenFog(MapInterpreter&, const MyEvent&) {
  return StepAnswer::Done;
}

StepAnswer eventListTransfer(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  // Rebuilt on each opening, and the same filtered list goes to the presenter, because
  // eventListTransferCallBack takes an index into it.
  state.listTransferTargets.clear();
  for (const MyEventListTransferItem& target : event.listTransfer.items) {
    // A caption doubles as a save key: a target is open once something is stored under it. "rukou"
    // needs no entry.
    const bool open = target.caption == "rukou" || !MapSave::defaultString(target.caption).empty();
    // A point's own target lies beside it: the list never offers the point the party stands on.
    const bool here = target.mapName == state.mapName && (target.tile == state.currentScript.foundAt ||
                                                          isAdjacentTile(target.tile, state.currentScript.foundAt));
    if (open && !here) state.listTransferTargets.push_back(target);
  }
  in.presenter.openListTransfer(state.listTransferTargets);
  return StepAnswer::Waits;
}

// The buffered state is committed first, while the current map name has not yet been switched to
// home; the scene change comes last.
StepAnswer eventGoHome(MapInterpreter& in, const MyEvent&) {
  in.commitBufferedState();
  in.SingleEventFinsh(true, in.nextStep());
  MapSave::setCurrentMapName("home");
  in.presenter.changeScene(SceneRouter::Destination::Loading);
  return StepAnswer::Ended;
}

// Shared end of both darkroom events: with goOn the step is finished here, without it the handler
// leaves the ending to something else.
StepAnswer endsIfItGoesOn(MapInterpreter& in, const MyEvent& event) {
  if (!event.goOn) return StepAnswer::LeftToOthers;
  in.SingleEventFinsh(true, in.nextStep());
  return StepAnswer::Ended;
}

StepAnswer eventStartDarkroom(MapInterpreter& in, const MyEvent& event) {
  in.presenter.startDarkroom();
  return endsIfItGoesOn(in, event);
}

StepAnswer eventEndDarkroom(MapInterpreter& in, const MyEvent& event) {
  in.presenter.endDarkroom();
  return endsIfItGoesOn(in, event);
}

// Pairs each event type with its handler. A new event needs a row here to be reached through
// sceneHandlers().
constexpr EventHandlerEntry kSceneHandlers[] = {
    {EventType::Action, eventRunAction},
    {EventType::ReplaceImg, eventReplaceImg},
    {EventType::Transfer, eventTransfer},
    {EventType::UpdateTilesCanMove, eventUpdateTileCanMove},
    {EventType::PeopleMove, eventPeopleMove},
    {EventType::LensTransfer, eventLenseventTransfer},
    {EventType::RotatingSprite, eventRotatingSprites},
    {EventType::GridGame, eventGridGame},
    {EventType::OpenFog, eventOpenFog},
    {EventType::ListTransfer, eventListTransfer},
    {EventType::GoHome, eventGoHome},
    {EventType::StartDarkroom, eventStartDarkroom},
    {EventType::EndDarkroom, eventEndDarkroom},
};

}  // namespace

std::span<const EventHandlerEntry> sceneHandlers() {
  // The table has static storage, so the span stays valid after the call.
  return kSceneHandlers;
}

void MapInterpreter::eventActionCallBack() {
  SingleEventFinsh(state.actionGoOn, nextStep());
}

void MapInterpreter::eventRotatingSpritesCallBack() {
  SingleEventFinsh(state.rotateGoOn, nextStep());
}

void MapInterpreter::eventLensTransferCallBack3() {
  SingleEventFinsh(state.lensGoOn, nextStep());
}

void MapInterpreter::eventListTransferCallBack(int index) {
  // An index outside the list changes nothing and does not end the step.
  if (index < 0 || index >= static_cast<int>(state.listTransferTargets.size())) return;
  // A copy, so the transfer does not depend on the list staying unchanged while it runs.
  const MyEventListTransferItem target = state.listTransferTargets[static_cast<size_t>(index)];
  MyEvent transfer = MyEvent::creatWithInit(EventType::Transfer);
  transfer.transfer.mapName = target.mapName;
  transfer.transfer.tile = target.tile;
  // The item's value serves as the facing, so it follows the same rules as in eventTransfer.
  transfer.transfer.direction = target.value;
  // The answer can be dropped: the Transfer handler returns Ended on each path, having finished
  // the step or left the scene.
  handlerFor(EventType::Transfer)(*this, transfer);
}
