#pragma once

#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "model/ScriptListBuilders.h"

// Words shared by the fourth and fifth maps' templates.

// The decoration of one named tile plays from the first to the last frame, on its own or straight
// on from the step before.
inline ScriptListBuilders::Events framesAt(engine::Vec2 tile, int first, int last, bool chained = false) {
  MyEventReplaceImg change = MyEventReplaceImg::createWithInit(tile, first, last);
  return chained ? ScriptListBuilders::addEventReplacImg(EventConditionType::Chained, std::move(change))
                 : ScriptListBuilders::addEventReplacImg(std::move(change));
}

// The decoration of the script's own tile, on its own.
inline ScriptListBuilders::Events ownFrames(int first, int last) {
  return ScriptListBuilders::addEventReplacImg(MyEventReplaceImg::createWithInit(first, last));
}

// "script_<n>_text_1"
inline std::string textOf(int n) {
  return "script_" + std::to_string(n) + "_text_1";
}

// The gamblers' portrait, on the fourth map and in the fifth map's bet rooms.
inline constexpr const char* kGamblerPortrait = "map/event/speak/dugui_touxiang.jpg";
