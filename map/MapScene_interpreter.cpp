#include <cstdlib>

#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "scripts/ScriptListForTQ.h"

// The script interpreter's entry points as the map calls them. The search, the choice and the
// running of a step are in place; the condition table, the event handlers, the roll-back and the
// step bookkeeping come with the interpreter and grow here.

namespace {

// The lead's own cell first, then left, up, down, right.
constexpr int kSearchOrder[5][2] = {{0, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 0}};

}  // namespace

int MapScene::getScriptIdByString(const std::string& key) {
  const size_t last = key.rfind('_');
  return std::atoi(key.c_str() + (last == std::string::npos ? 0 : last + 1));
}

std::string MapScene::getScriptStringByVectorString(const std::vector<std::string>& keys, int id) {
  for (const std::string& key : keys) {
    if (getScriptIdByString(key) == id) return key;
  }
  return std::string();
}

void MapScene::seekScript(engine::Vec2) {
  if (isBlocked) return;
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
  seekFrontScript();
}

void MapScene::seekFrontScript() {
  // Brings the facing direction's condition button to the front; no button is shown yet.
}

void MapScene::foundScript(const std::vector<Script>& candidates) {
  // The first candidate that holds runs; the ones after it are neither rolled back nor tested.
  for (const Script& candidate : candidates) {
    eventRollBack(candidate);
    if (judgingCondition(candidate)) {
      executeScript(candidate);
      return;
    }
  }
}

bool MapScene::judgingCondition(const Script&) {
  // The trigger conditions are tested by the interpreter's condition table; until it comes no
  // script passes, so a script no table knows never runs either.
  return false;
}

void MapScene::executeScript(const Script& script) {
  pauseSceneTouch();
  state.currentScript = script;
  const MapTile* home = tileAt(state.mapTiles, static_cast<int>(script.foundAt.x), static_cast<int>(script.foundAt.y));
  const std::string key = home ? getScriptStringByVectorString(home->scriptIds, script.id) : std::string();
  state.currentScript.currentStep = mapSave.scriptStep(key);
  const Script step = ScriptListForTQ::getScriptById(state.currentScript.currentStep, state.currentScript.id);
  if (step.steps.empty() || step.steps[0].empty()) {
    // No events to run: nothing is completed and the map is handed back.
    resumeSceneTouch();
    seekScript(state.leadPoint);
    return;
  }
  for (MyEvent event : step.steps[0]) {
    if (event.endsScript) event.goOn = false;
    // No event type has its handler yet, and a type without one ends its step at once.
    SingleEventFinsh(event.goOn, state.currentScript.currentStep + 1);
  }
}

void MapScene::eventRollBack(const Script&) {
  // Rewinds an interrupted script's saved step; no script step runs yet, so none is interrupted.
}

void MapScene::SingleEventFinsh(bool, int) {
  state.isEventRunning = false;
  // The commit, the completion and the step advance come with the interpreter; the step end
  // hands the map back.
  resumeSceneTouch();
  seekScript(state.leadPoint);
}
