#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "map/MapState.h"
#include "map/interpreter/MapInterpreter.h"
#include "scripts/ScriptChain.h"
#include "tests/map/FloorFixture.h"
#include "tests/map/RecordingPresenter.h"
#include "tests/support/StoreFolder.h"

namespace map_test {

// A script of the fixture table: its header and its step blocks by number.
struct FixtureScript {
  int repeatLimit = 1;
  engine::Vec2 tile{-1, -1};
  EventConditionGroups trigger;
  std::map<int, std::vector<MyEvent>> steps;
  int soundWhileBuilt = 0;  // a sound the template plays while it builds a step
};

// An interpreter on a 12 by 12 map "map1" in a fresh preference folder, its scripts answered by a
// fixture table. The lead stands on (5, 5) facing up.
class InterpreterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::freshStoreFolder("interpreter_test");
    ScriptSideEffects::setSoundPlayer(
        [this](int effect) { presenter.lines.push_back("built sound " + std::to_string(effect)); });
    state.mapName = "map1";
    state.mapWidth = state.mapHeight = 12;
    state.mapTiles = floorGrid(12, 12);
    state.leadPoint = engine::Vec2(5, 5);
    state.leadDirection = 1;
    state.emptyPropList = emptyItems(30);
    state.props = state.emptyPropList;
    presenter.onHandBack = [this] { interpreter.seekScript(); };
  }

  void TearDown() override {
    ScriptSideEffects::setSoundPlayer(nullptr);
    testing_support::dropStoreFolder(folder);
  }

  Script answer(int step, int id) const {
    auto it = table.find(id);
    if (it == table.end()) return scriptNotFound();
    const FixtureScript& fixture = it->second;
    Script script;
    script.id = id;
    script.kind = 1;
    script.repeatLimit = fixture.repeatLimit;
    script.tile = fixture.tile;
    script.triggerGroups = fixture.trigger;
    for (const auto& [block, events] : fixture.steps) {
      if (!countStepBlock(script, step, block)) continue;
      if (fixture.soundWhileBuilt) ScriptSideEffects::playSound(fixture.soundWhileBuilt);
      script.steps.push_back(events);
    }
    return script;
  }

  // Lists the script on a tile under the key "x_y_id" of its home tile.
  void list(int id, int column, int row, int homeColumn = -1, int homeRow = -1) {
    if (homeColumn < 0) homeColumn = column, homeRow = row;
    state.mapTiles[row][column].scriptIds.push_back(engine::format("%d_%d_%d", homeColumn, homeRow, id));
  }

  engine::Store& mapStore() { return engine::Store::select("map1_UserDefault.xml"); }
  int stepOf(const std::string& key) { return mapStore().getInt("map1_script_" + key + "_step"); }
  int completionsOf(const std::string& key) { return mapStore().getInt("map1_script_" + key + "_complete"); }

  std::filesystem::path folder;
  std::map<int, FixtureScript> table;
  ScriptChain::Replacement fixtureTable{[this](int step, int id) { return answer(step, id); }};
  MapState state;
  RecordingPresenter presenter;
  MapInterpreter interpreter{state, presenter};
};

// Condition and event makers for fixture scripts.
inline EventCondition condition(EventConditionType type) {
  EventCondition c = EventCondition::creat();
  c.conditionType = type;
  if (type == EventConditionType::AdjacentButton) c.buttonImage = "map/event/event_condition_button_search.png";
  return c;
}

inline EventCondition switchSet(const std::string& key, int fallback = -1) {
  EventCondition c = condition(EventConditionType::Switch);
  c.switchesSet = {key};
  c.fallbackStep = fallback;
  return c;
}

inline MyEvent event(EventType type, bool goOn = true) {
  MyEvent e = MyEvent::creatWithInit(type);
  e.goOn = goOn;
  return e;
}

}  // namespace map_test
