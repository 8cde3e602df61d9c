#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/EventCondition.h"
#include "model/ScriptListBuilders.h"

// Words shared by the third map's templates.

// Repeatable in practice: inspect tips, two-state objects, guards fought again.
inline constexpr int kAgainAndAgain = 999;
// The map's sound of a mechanism moving ("yx/donghua/men/jiguan.mp3").
inline constexpr int kMechanismSound = 18;

// "map/event/special_tips_bg/special_tips_bg_<kind>.jpg"
inline std::string tipBackground(const std::string& kind) {
  return "map/event/special_tips_bg/special_tips_bg_" + kind + ".jpg";
}

// The decoration of each listed tile plays from the first to the last frame, straight on from the
// step before (or, unchained, on its own).
inline ScriptListBuilders::Events framesOnTiles(std::vector<engine::Vec2> tiles, int first, int last,
                                                bool chained = true) {
  MyEventReplaceImg change = MyEventReplaceImg::createWithInit(std::move(tiles), first, last);
  return chained ? ScriptListBuilders::addEventReplacImg(EventConditionType::Chained, std::move(change))
                 : ScriptListBuilders::addEventReplacImg(std::move(change));
}

// The same on one tile.
inline ScriptListBuilders::Events framesOnTile(engine::Vec2 tile, int first, int last, bool chained = true) {
  MyEventReplaceImg change = MyEventReplaceImg::createWithInit(tile, first, last);
  return chained ? ScriptListBuilders::addEventReplacImg(EventConditionType::Chained, std::move(change))
                 : ScriptListBuilders::addEventReplacImg(std::move(change));
}

// A tile made passable (or given another movement state) straight on from the step before.
inline ScriptListBuilders::Events chainedTileState(engine::Vec2 tile, int state) {
  return ScriptListBuilders::addEventUpdateTilesCanMove(EventConditionType::Chained, tile, state);
}

// An event list that takes one of the item as well: the item goes at once, the first event ends the step.
inline ScriptListBuilders::Events takingOne(ScriptListBuilders::Events events, int itemId) {
  events.push_back(ScriptListBuilders::addEventLoseItem(itemId, 1));
  return events;
}

// A coffin's lid opens with that animation, keeping its last frame, while the lead bends over it.
inline ScriptListBuilders::Events coffinOpening(int lidAction) {
  return ScriptListBuilders::addEventAction(
      {MyEventAction::creatWithInit(lidAction, false, "", true), MyEventAction::creatWithInit(4, false, "lead")});
}

// The lines of a speech, each with the speaker's portrait.
inline std::vector<MyEventSpeakItem> linesWithPortrait(const std::vector<std::string>& textKeys,
                                                       const std::string& portrait) {
  std::vector<MyEventSpeakItem> lines;
  for (const std::string& key : textKeys) lines.push_back(MyEventSpeakItem::createWithInit(key, portrait, false));
  return lines;
}
