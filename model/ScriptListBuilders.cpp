/*
 * Fills a script header from its four values, and wraps a single event, moved rather than copied,
 * into a list.
 */
#include "model/ScriptListBuilders.h"

#include <utility>

Script ScriptListBuilders::createWithInit(int id, int repeatLimit, int kind, Tile tile) {
  Script script;
  script.id = id;
  script.repeatLimit = repeatLimit;
  script.kind = kind;
  script.tile = tile;
  return script;
}

ScriptListBuilders::Events ScriptListBuilders::addEventInScript(MyEvent event) {
  Events events;
  events.push_back(std::move(event));
  return events;
}
