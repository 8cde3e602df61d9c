#include "map/interpreter/MapInterpreter.h"

#include <cstdlib>

#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/MapPresenter.h"
#include "scripts/ScriptListForTQ.h"

namespace {

// The lead's own cell first, then left, up, down, right.
constexpr int kSearchOrder[5][2] = {{0, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 0}};

}  // namespace

int MapInterpreter::getScriptIdByString(const std::string& key) {
  const size_t last = key.rfind('_');
  return std::atoi(key.c_str() + (last == std::string::npos ? 0 : last + 1));
}

std::string MapInterpreter::getScriptStringByVectorString(const std::vector<std::string>& keys, int id) {
  for (const std::string& key : keys) {
    if (getScriptIdByString(key) == id) return key;
  }
  return std::string();
}

void MapInterpreter::seekScript() {
  const int x = static_cast<int>(state.leadPoint.x), y = static_cast<int>(state.leadPoint.y);
  std::vector<Script> candidates;
  for (const auto& [dx, dy] : kSearchOrder) {
    const MapTile* tile = tileAt(state.mapTiles, x + dx, y + dy);
    if (!tile) continue;
    for (const std::string& key : tile->scriptIds) {
      Script header = ScriptListForTQ::getScriptById(-1, getScriptIdByString(key));
      header.foundAt = engine::Vec2(static_cast<float>(x + dx), static_cast<float>(y + dy));
      candidates.push_back(std::move(header));
    }
  }
  foundScript(candidates);
}

void MapInterpreter::foundScript(const std::vector<Script>& candidates) {
  // The first candidate that holds runs; the ones after it are neither rolled back nor tested.
  for (const Script& candidate : candidates) {
    eventRollBack(candidate);
    if (judgingCondition(candidate)) {
      executeScript(candidate);
      return;
    }
  }
}

void MapInterpreter::executeScript(const Script& script) {
  presenter.pauseSceneTouch();
  state.currentScript = script;
  const MapTile* home = tileAt(state.mapTiles, static_cast<int>(script.foundAt.x), static_cast<int>(script.foundAt.y));
  const std::string key = home ? getScriptStringByVectorString(home->scriptIds, script.id) : std::string();
  state.currentScript.currentStep = MapSave(state.mapName).scriptStep(key);
  const Script step = ScriptListForTQ::getScriptById(state.currentScript.currentStep, state.currentScript.id);
  if (step.steps.empty() || step.steps[0].empty()) {
    // No events to run: nothing is completed and the map is handed back.
    presenter.handMapBack();
    return;
  }
  runStepEvents(step.steps[0]);
}

void MapInterpreter::runStepEvents(const std::vector<MyEvent>& events) {
  for (MyEvent event : events) {
    if (event.endsScript) event.goOn = false;
    if (handlerFor(event.eventType)(*this, event) == StepAnswer::Done) {
      SingleEventFinsh(event.goOn, state.currentScript.currentStep + 1);
    }
  }
}

void MapInterpreter::eventRollBack(const Script&) {
  // No step waits yet, so no script is ever interrupted and there is nothing to rewind.
}

void MapInterpreter::SingleEventFinsh(bool, int) {
  state.isEventRunning = false;
  presenter.handMapBack();
}
