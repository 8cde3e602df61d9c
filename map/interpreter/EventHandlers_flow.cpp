#include "common/RandomNumber.h"
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "scripts/SwitchRows.h"

// Events that steer the script: delays, switches, repeats, music, puzzles, the random levels.

namespace {

constexpr const char* kSet = "a";

StepAnswer eventDelay(MapInterpreter& in, const MyEvent& event) {
  if (event.delayStep > 0) in.state.currentScript.currentStep = event.delayStep;
  const bool goOn = event.goOn;
  in.presenter.runLater("eventDelay", event.delaySeconds, [&in, goOn] {
    in.presenter.runLater("eventDelayCallBack", 0.01f, [&in, goOn] { in.SingleEventFinsh(goOn, in.nextStep()); });
  });
  return StepAnswer::Waits;
}

// The final boss of the random levels counts once, from the thirtieth level on.
void KillMap5Boss(MapInterpreter& in) {
  if (MapSave::fifthMapInt("current_level") > 29 && MapSave::defaultInt("map5_killed_final_boss") == 0) {
    MapSave::setDefaultInt("map5_killed_final_boss", 1);
    MapSave::setDefaultInt("JuQing_ID", 16);
    in.SingleEventFinsh(true, 20);
    return;
  }
  in.SingleEventFinsh(true, in.nextStep());
}

// Sets one switch with what its row asks; false when the final-boss check took the step over.
bool setSwitch(MapInterpreter& in, const std::string& key) {
  if (const int set = switchSnapshotSet(in.state.mapName, key)) in.presenter.writeSnapshotSet(set);
  const SwitchRow row = switchRowFor(key);
  if (row.storyEpisode) MapSave::setDefaultInt("JuQing_ID", row.storyEpisode);
  if (row.mapProgress) MapSave::setDefaultInt("Map_JD", row.mapProgress);
  if (row.alsoSet) MapSave::setStorySwitch(row.alsoSet, kSet);
  const bool wasClear = MapSave::storySwitch(key).empty();
  const bool counts = row.count == SwitchRow::Count::Always || (row.count == SwitchRow::Count::FirstTime && wasClear);
  if (counts) in.presenter.countAchievement(row.achievement, 2);
  if (wasClear || row.writeWhenAlreadySet) MapSave::setStorySwitch(key, kSet);
  if (row.soundAfter) in.presenter.playSound(row.soundAfter);
  if (!row.endsFifthMapBoss) return true;
  KillMap5Boss(in);
  return false;
}

StepAnswer eventSwitch(MapInterpreter& in, const MyEvent& event) {
  for (const std::string& key : event.names) {
    if (!setSwitch(in, key)) return StepAnswer::Ended;
  }
  return StepAnswer::Done;
}

StepAnswer eventRemoveSwitch(MapInterpreter&, const MyEvent& event) {
  for (const std::string& key : event.names) MapSave::setStorySwitch(key, "");
  return StepAnswer::Done;
}

StepAnswer eventRemoveCompleted(MapInterpreter& in, const MyEvent& event) {
  const MapSave save(in.state.mapName);
  for (const std::string& key : event.names) save.setInt(key, 0);
  return StepAnswer::Done;
}

StepAnswer eventContinuity(MapInterpreter& in, const MyEvent& event) {
  in.state.continuityScriptId = event.continuity.scriptId;
  in.state.continuityScriptInfo = event.continuity.times * 10000 + event.continuity.interval * 100;
  return StepAnswer::Done;
}

// The crowbar door decides once per tile whether it needs a breaking tool.
StepAnswer eventNeedCrowbar(MapInterpreter& in, const MyEvent&) {
  const engine::Vec2 tile = in.state.currentScript.foundAt;
  const std::string key = engine::format("crowbar_%d_%d", static_cast<int>(tile.x), static_cast<int>(tile.y));
  if (MapSave::fifthMapInt(key) == 0) MapSave::setFifthMapInt(key, randomNumberBetween(1, 100) <= 49 ? 1 : 2);
  return StepAnswer::Done;
}

// The sliding-block puzzles: level and mode; the card game: speed, then the steps of a loss and
// of a win.
StepAnswer openMiniGame(MapInterpreter& in, const MyEvent& event) {
  in.state.miniGameSuccessStep = event.param4;
  if (event.eventType == EventType::PAI) in.state.miniGameFailStep = event.param3;
  in.presenter.openMiniGame(event.eventType, event.param2, event.param3);
  return StepAnswer::Waits;
}

constexpr EventHandlerEntry kFlowHandlers[] = {
    {EventType::Delay, eventDelay},
    {EventType::Switch, eventSwitch},
    {EventType::Continuity, eventContinuity},
    {EventType::RemoveSwitch, eventRemoveSwitch},
    {EventType::RemoveCompleted, eventRemoveCompleted},
    {EventType::HRD, openMiniGame},
    {EventType::HRDM, openMiniGame},
    {EventType::Wuxing, endStepNow},
    {EventType::WuxingSteal, endStepNow},
    {EventType::PlayMusic, endStepNow},
    {EventType::PAI, openMiniGame},
    {EventType::NeedCrowbar, eventNeedCrowbar},
    {EventType::OpenRandomDoor, endStepNow},
    {EventType::DanLu, endStepNow},
};

}  // namespace

std::span<const EventHandlerEntry> flowHandlers() {
  return kFlowHandlers;
}

void MapInterpreter::eventHRDCallBack(bool solved) {
  // An unsolved board keeps the script where it was; the step end alone gives the map back.
  if (solved) {
    SingleEventFinsh(true, state.miniGameSuccessStep);
  } else {
    SingleEventFinsh(false, 0);
  }
}

void MapInterpreter::eventPAICallBack(bool won) {
  SingleEventFinsh(true, won ? state.miniGameSuccessStep : state.miniGameFailStep);
}
