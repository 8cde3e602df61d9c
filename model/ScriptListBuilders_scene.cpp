// Builders of events that change the map: animations, decorations, passability, moves, the view.
#include <utility>

#include "model/ScriptListBuilders.h"

using Events = ScriptListBuilders::Events;

Events ScriptListBuilders::addEventAction(std::vector<MyEventAction> actions) {
  // Cond::None stands in for the missing condition, so the event is still built in one place, the
  // form below.
  return addEventAction(Cond::None, std::move(actions));
}

// Shows the pattern of the builders here: creatWithInit sets condition and type, the member
// belonging to that type is filled, and the finished event is moved into addEventInScript, whose
// result goes back to the caller. The local event must not be read after that move.
Events ScriptListBuilders::addEventAction(Cond condition, std::vector<MyEventAction> actions) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::Action);
  event.actions = std::move(actions);
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventReplacImg(MyEventReplaceImg change) {
  return addEventReplacImg(Cond::None, std::move(change));
}

Events ScriptListBuilders::addEventReplacImg(Cond condition, MyEventReplaceImg change) {
  // The type and the member filled next have to agree; a new kind of event needs both changed
  // together.
  MyEvent event = MyEvent::creatWithInit(condition, EventType::ReplaceImg);
  event.replaceImg = std::move(change);
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventeventTransfer(std::string mapName, Tile tile) {
  // Without a direction the transfer uses 1, the same default as the conditional form below, so
  // the two must be changed together.
  return addEventeventTransfer(Cond::None, std::move(mapName), tile, 1);
}

Events ScriptListBuilders::addEventeventTransfer(Cond condition, std::string mapName, Tile tile) {
  return addEventeventTransfer(condition, std::move(mapName), tile, 1);
}

Events ScriptListBuilders::addEventeventTransfer(std::string mapName, Tile tile, int direction) {
  return addEventeventTransfer(Cond::None, std::move(mapName), tile, direction);
}

// The three shorter forms end here, with the condition, the direction or both already filled in.
Events ScriptListBuilders::addEventeventTransfer(Cond condition, std::string mapName, Tile tile, int direction) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::Transfer);
  // The values are matched by position, so their order has to follow the order of the members in
  // the transfer payload.
  event.transfer = {std::move(mapName), tile, direction};
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventUpdateTilesCanMove(Tile tile, int value) {
  // The single tile becomes a list of one, which lets one builder serve both single tiles and
  // lists.
  return addEventUpdateTilesCanMove(Cond::None, Tiles{tile}, value);
}

Events ScriptListBuilders::addEventUpdateTilesCanMove(Tiles tiles, int value) {
  return addEventUpdateTilesCanMove(Cond::None, std::move(tiles), value);
}

Events ScriptListBuilders::addEventUpdateTilesCanMove(Cond condition, Tile tile, int value) {
  return addEventUpdateTilesCanMove(condition, Tiles{tile}, value);
}

// One value is stored for the whole list. Tiles that need different values need separate events.
Events ScriptListBuilders::addEventUpdateTilesCanMove(Cond condition, Tiles tiles, int value) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::UpdateTilesCanMove);
  event.updateTilesCanMove.tiles = std::move(tiles);
  event.updateTilesCanMove.value = value;
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventLenseventTransfer(Cond condition, float fadeTime, float holdTime, Tile target,
                                                     Tile /*second*/) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::LensTransfer);
  // create() replaces the whole payload, so it has to run before the assignments below; run later,
  // it would wipe them out. Members not assigned here keep what create() gave them.
  event.lensTransfer = MyEventLensTransfer::create();
  event.lensTransfer.target = target;
  event.lensTransfer.fadeTime = fadeTime;
  event.lensTransfer.holdTime = holdTime;
  event.lensTransfer.firstCallback = false;
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventRotatingSprite(Tile tile, float angle, bool flag) {
  MyEvent event = MyEvent::creatWithInit(EventType::RotatingSprite);
  // As with the lens payload, create() comes first and the given values are written over its
  // result.
  event.rotatingSprite = MyEventRotatingSprite::create();
  event.rotatingSprite.flag = flag;
  event.rotatingSprite.angle = angle;
  // Assigning the braces replaces the tile list, so it holds exactly this one tile whatever
  // create() put there.
  event.rotatingSprite.tiles = {tile};
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventGridGame(Tiles tiles, std::string name) {
  MyEvent event = MyEvent::creatWithInit(EventType::GridGame);
  event.gridGame = {std::move(tiles), std::move(name)};
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventOpenFog(Tiles tiles) {
  MyEvent event = MyEvent::creatWithInit(EventType::OpenFog);
  // The payload is created before its tiles are moved in; the other order would lose them.
  event.openFog = MyEventOpenFog::create();
  event.openFog.tiles = std::move(tiles);
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventListTransfer(Cond condition, MyEventListTransfer list) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::ListTransfer);
  event.listTransfer = std::move(list);
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventGoHome() {
  return addEventGoHome(Cond::None);
}

Events ScriptListBuilders::addEventGoHome(Cond condition) {
  // Going home needs no payload: condition and type are the whole event, so it is passed on
  // without a local variable.
  return addEventInScript(MyEvent::creatWithInit(condition, EventType::GoHome));
}

Events ScriptListBuilders::addEventStartDarkroom(Tile /*tile*/) {
  // The event carries its type alone and no payload is filled.
  return addEventInScript(MyEvent::creatWithInit(EventType::StartDarkroom));
}

Events ScriptListBuilders::addEventEndDarkroom(Tile /*tile*/) {
  return addEventInScript(MyEvent::creatWithInit(EventType::EndDarkroom));
}
