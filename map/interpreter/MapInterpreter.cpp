#include "map/interpreter/MapInterpreter.h"

#include <algorithm>
#include <cstdlib>

#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/PartyState.h"
#include "map/interpreter/MapPresenter.h"
#include "model/ScriptConditions.h"
#include "model/ScriptWalks.h"
#include "model/StoryRequests.h"
#include "screens/Memorandum.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptCompletions.h"

namespace {

// The lead's own cell first, then left, up, down, right.
constexpr int kSearchOrder[5][2] = {{0, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 0}};

constexpr float kRollBackStart = 5555;
constexpr float kRollBackEnd = 6666;

bool sameScript(const Script& a, const Script& b) {
  return a.id == b.id && a.foundAt == b.foundAt;
}

const MyEvent* firstEvent(const Script& step) {
  return step.steps.empty() || step.steps[0].empty() ? nullptr : &step.steps[0][0];
}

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

std::string MapInterpreter::scriptKeyOf(const Script& script) const {
  const MapTile* tile = tileAt(state.mapTiles, static_cast<int>(script.foundAt.x), static_cast<int>(script.foundAt.y));
  return tile ? getScriptStringByVectorString(tile->scriptIds, script.id) : std::string();
}

std::optional<MyEvent> MapInterpreter::firstEventOf(int step) const {
  const Script fetched = ScriptChain::look(step, state.currentScript.id);
  const MyEvent* first = firstEvent(fetched);
  return first ? std::optional<MyEvent>(*first) : std::nullopt;
}

bool MapInterpreter::keepsItsStep(const Script& script) const {
  return keptStep_ && sameScript(*keptStep_, script);
}

void MapInterpreter::seekScript() {
  state.isNextStepChained = false;
  // An escape's hold on the next step advance ends with the search after its battle.
  state.taopaoFlag = 0;
  presenter.clearEventPanels();
  for (const Script& waiting : state.foundScripts) {
    if (!keepsItsStep(waiting)) eventRollBack(waiting);
  }
  state.foundScripts.clear();
  const int x = static_cast<int>(state.leadPoint.x), y = static_cast<int>(state.leadPoint.y);
  std::vector<Script> candidates;
  for (const auto& [dx, dy] : kSearchOrder) {
    const MapTile* tile = tileAt(state.mapTiles, x + dx, y + dy);
    if (!tile) continue;
    for (const std::string& key : tile->scriptIds) {
      Script header = ScriptChain::look(-1, getScriptIdByString(key));
      header.foundAt = engine::Vec2(static_cast<float>(x + dx), static_cast<float>(y + dy));
      candidates.push_back(std::move(header));
    }
  }
  foundScript(candidates);
  keptStep_.reset();
  presenter.seekFrontScript();
}

void MapInterpreter::foundScript(const std::vector<Script>& candidates) {
  // The first candidate that holds runs; the ones after it are neither rolled back nor tested.
  // A script with no events at its step is never started: it would hand the map back, be found
  // again by that search and hold touch.
  for (const Script& candidate : candidates) {
    if (!keepsItsStep(candidate)) eventRollBack(candidate);
    if (judgingCondition(candidate) &&
        firstEvent(ScriptChain::look(MapSave(state.mapName).scriptStep(scriptKeyOf(candidate)), candidate.id))) {
      keptStep_.reset();
      executeScript(candidate);
      return;
    }
  }
  if (!state.foundScripts.empty()) presenter.showConditionButtons(conditionButtons());
}

void MapInterpreter::handBack() {
  stepOpen_ = false;
  presenter.handMapBack();
}

void MapInterpreter::executeScript(const Script& script) {
  stepOpen_ = true;
  presenter.pauseSceneTouch();
  state.currentScript = script;
  state.currentScript.currentStep = MapSave(state.mapName).scriptStep(scriptKeyOf(script));
  runSteps();
}

void MapInterpreter::runSteps() {
  // A step end that goes on while a step is being dispatched leaves the next step to this loop.
  if (dispatching_) {
    runPending_ = true;
    return;
  }
  dispatching_ = true;
  do {
    runPending_ = false;
    const Script step = ScriptChain::fetchToRun(state.currentScript.currentStep, state.currentScript.id);
    if (!firstEvent(step)) {
      // No events to run: nothing is completed and the map is handed back.
      handBack();
      break;
    }
    runStepEvents(step.steps[0]);
  } while (runPending_);
  dispatching_ = false;
}

void MapInterpreter::runStepEvents(const std::vector<MyEvent>& events) {
  bool ended = false;
  for (MyEvent event : events) {
    if (event.endsScript) event.goOn = false;
    const StepAnswer answer = handlerFor(event.eventType)(*this, event);
    if (answer == StepAnswer::Done) SingleEventFinsh(event.goOn, state.currentScript.currentStep + 1);
    ended = ended || answer != StepAnswer::LeftToOthers;
  }
  // A step of events that each leave the end to another still ends.
  if (!ended && !events.empty()) {
    const bool goOn = events.front().endsScript ? false : events.front().goOn;
    SingleEventFinsh(goOn, state.currentScript.currentStep + 1);
  }
}

void MapInterpreter::eventRollBack(const Script& script) {
  const MapSave save(state.mapName);
  const std::string key = scriptKeyOf(script);
  int step = save.scriptStep(key);
  presenter.debugLog(kRollBackStart);
  presenter.debugLog(static_cast<float>(step));
  if (step != 0) {
    step = walkRollBack(step, script.stepCount, [&](int looked) -> std::optional<int> {
      presenter.debugLog(static_cast<float>(looked));
      Script fetched = ScriptChain::look(looked, script.id);
      // A step without a block resumes as step 0 says.
      if (!firstEvent(fetched) && script.id > 0) fetched = ScriptChain::look(0, script.id);
      const MyEvent* first = firstEvent(fetched);
      return first ? std::optional<int>(first->rollBackStep) : std::nullopt;
    });
    save.setScriptStep(key, step);
    if (script.id == state.currentScript.id) state.currentScript.currentStep = script.currentStep;
  }
  presenter.debugLog(kRollBackEnd);
}

void MapInterpreter::SingleEventFinsh(bool goOn, int nextStep) {
  state.isEventRunning = false;
  // A Delay may jump past a step that has no block: that step's flags are the defaults, and the
  // script goes on.
  const MyEvent first = firstEventOf(state.currentScript.currentStep).value_or(MyEvent{});
  if (first.endsScript || first.commitState || !goOn) commitBufferedState();
  if (first.endsScript) {
    compliteCurrentScript();
    handBack();
    return;
  }
  if (!goOn) {
    handBack();
    return;
  }
  updateCurrentScriptStep(nextStep);
  state.isNextStepChained = true;
  // The running script's old place behind a button does not count: when its next step needs a
  // button it is queued afresh and keeps that step in the search that follows.
  std::erase_if(state.foundScripts, [this](const Script& s) { return sameScript(s, state.currentScript); });
  if (judgingCondition(state.currentScript)) {
    executeScript(state.currentScript);
    return;
  }
  if (std::any_of(state.foundScripts.begin(), state.foundScripts.end(),
                  [this](const Script& s) { return sameScript(s, state.currentScript); })) {
    keptStep_ = state.currentScript;
  }
  handBack();
}

void MapInterpreter::commitDecorations() {
  std::string states, rotations;
  for (size_t i = 0; i < state.decorations.size(); ++i) {
    if (i > 0) {
      states += ",";
      rotations += ",";
    }
    states += state.decorations[i].state;
    rotations += std::to_string(static_cast<int>(state.decorations[i].rotation));
  }
  MapSave(state.mapName).setDecorations(states, rotations);
}

void MapInterpreter::commitBufferedState() {
  MapSave::setContinuity(state.continuityScriptId, state.continuityScriptInfo);
  commitDecorations();
  const MapSave save(state.mapName);
  MapSave::setCarriedItems(state.carriedItemsText());
  for (size_t i = 0; i + 1 < state.pendingStoreWrites.size(); i += 2) {
    save.setString(state.pendingStoreWrites[i], state.pendingStoreWrites[i + 1]);
  }
  state.pendingStoreWrites.clear();
  MapSave::setPeoplesState(writePartyState(state.peoples));
  saveBwl();
}

void MapInterpreter::saveBwl() {
  for (const MyEventUpdateBwl& entry : state.pendingBwlUpdates) {
    if (memorandum) memorandum->updateBwlState(entry.key, entry.keys, entry.flag1, entry.flag2);
  }
  state.pendingBwlUpdates.clear();
}

void MapInterpreter::compliteCurrentScript() {
  const MapSave save(state.mapName);
  const std::string key = scriptKeyOf(state.currentScript);
  save.setScriptCompletions(key, save.scriptCompletions(key) + 1);
  const std::string completion = completionKeyOf(state.mapName, key);
  if (const int set = completionSnapshotSet(state.mapName, completion)) presenter.writeSnapshotSet(set);
  for (const CompletionEffect& effect : completionEffects(completion)) {
    switch (effect.kind) {
      case CompletionEffect::Kind::Achievement:
        presenter.countAchievement(effect.value, 2);
        break;
      case CompletionEffect::Kind::StoryEpisode:
        story_requests::requestEpisode(effect.value);
        break;
      case CompletionEffect::Kind::StatisticsHook:
        break;  // the statistics report is a hook that sends nothing
    }
  }
  save.setScriptStep(key, 0);
}

void MapInterpreter::updateCurrentScriptStep(int step) {
  if (state.taopaoFlag == 1) {
    state.taopaoFlag = 0;
    return;
  }
  MapSave(state.mapName).setScriptStep(scriptKeyOf(state.currentScript), step);
  state.currentScript.currentStep = step;
}
