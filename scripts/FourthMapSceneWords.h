#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "model/EventCondition.h"
#include "model/ScriptListBuilders.h"
#include "scripts/TempletProtocol.h"

// Words shared by the fourth and fifth maps' templates.

// The box-and-lock board without a time bar, read from "hrd/s%d.xml".
inline constexpr int kUntimedBoard = 2;

// A board of the box-and-lock puzzle drawn afresh at every fetch of its block: the fetch that runs
// the block is the one whose board the player gets.
inline int drawnBoard() {
  return engine::randomInt() % 99 + 1;
}

// The decoration of the script's own tile plays from the first to the last frame.
inline ScriptListBuilders::Events framesHere(int first, int last) {
  return ScriptListBuilders::addEventReplacImg(MyEventReplaceImg::createWithInit(first, last));
}

// The decoration of one named tile plays, on its own or straight on from the step before.
inline ScriptListBuilders::Events framesAt(engine::Vec2 tile, int first, int last, bool chained = false) {
  MyEventReplaceImg change = MyEventReplaceImg::createWithInit(tile, first, last);
  return chained ? ScriptListBuilders::addEventReplacImg(EventConditionType::Chained, std::move(change))
                 : ScriptListBuilders::addEventReplacImg(std::move(change));
}

// "map/event/speak/<name>.jpg"
inline std::string speakerPortrait(const std::string& name) {
  return "map/event/speak/" + name + ".jpg";
}

// One line of a figure who speaks under its own portrait (-1: the picture, not a party member).
inline ScriptListBuilders::Events portraitLine(const std::string& text, const std::string& portrait,
                                               bool chained = false) {
  return chained ? ScriptListBuilders::addEventSpeak(EventConditionType::Chained, text, -1, portrait, false)
                 : ScriptListBuilders::addEventSpeak(text, -1, portrait, false);
}

// A block that only waits.
inline StepBlock pauseBlock(int block, float seconds, StepFlags flags = {}) {
  return {block, [seconds] { return ScriptListBuilders::addEventDelay(seconds); }, flags};
}
