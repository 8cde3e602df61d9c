/*
 * Steers the running script by changing its step, its switches or the time at which a step ends.
 * Quick events answer Done, while delays, the rat's theft and the tune's stages answer Waits and
 * end the step from a timer. The mini games also wait: openMiniGame stores the steps to go to, and
 * eventHRDCallBack or eventPAICallBack reads them when the game closes. A switch can end the step
 * itself through KillMap5Boss.
 */
#include <algorithm>

#include "common/RandomNumber.h"
#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "model/ContainerRules.h"
#include "model/StoryRequests.h"
#include "scripts/SwitchRows.h"

// Events that steer the script: delays, switches, repeats, music, puzzles, the random levels.

namespace {

constexpr const char* kSet = "a";

StepAnswer eventDelay(MapInterpreter& in, const MyEvent& event) {
  // A positive delayStep moves the script before the timer starts, and nextStep is asked only when
  // the timers have run. Zero or less leaves the current step alone.
  if (event.delayStep > 0) in.state.currentScript.currentStep = event.delayStep;
  const bool goOn = event.goOn;
  in.presenter.runLater("eventDelay", event.delaySeconds, [&in, goOn] {
    in.presenter.runLater("eventDelayCallBack", 0.01f, [&in, goOn] { in.SingleEventFinsh(goOn, in.nextStep()); });
  });
  return StepAnswer::Waits;
}

// Sets one switch with what its row asks; false when the final-boss check took the step over.
bool setSwitch(MapInterpreter& in, const std::string& key) {
  // The snapshot is written ahead of the changes below; 0 means that this switch has none.
  if (const int set = switchSnapshotSet(in.state.mapName, key)) in.presenter.writeSnapshotSet(set);
  const SwitchRow row = switchRowFor(key);
  if (row.storyEpisode) story_requests::requestEpisode(row.storyEpisode);
  if (row.mapProgress) MapSave::setDefaultInt(shared_keys::kMapJD, row.mapProgress);
  if (row.alsoSet) MapSave::setStorySwitch(row.alsoSet, kSet);
  // Must be read before the key is written below, or a FirstTime row would never count its
  // achievement.
  const bool wasClear = MapSave::storySwitch(key).empty();
  const bool counts = row.count == SwitchRow::Count::Always || (row.count == SwitchRow::Count::FirstTime && wasClear);
  if (counts) in.presenter.countAchievement(row.achievement, 2);
  // A switch that is already set is written again only if its row asks for that.
  if (wasClear || row.writeWhenAlreadySet) MapSave::setStorySwitch(key, kSet);
  if (row.soundAfter) in.presenter.playSound(row.soundAfter);
  // KillMap5Boss ends the step whether or not the final boss is beaten, so the caller must not end
  // it again.
  if (!row.endsFifthMapBoss) return true;
  KillMap5Boss(in);
  return false;
}

StepAnswer eventSwitch(MapInterpreter& in, const MyEvent& event) {
  for (const std::string& key : event.names) {
    // The names after a switch that ended the step are not set.
    if (!setSwitch(in, key)) return StepAnswer::Ended;
  }
  return StepAnswer::Done;
}

StepAnswer eventRemoveSwitch(MapInterpreter&, const MyEvent& event) {
  // An empty text is what setSwitch reads as clear, so a removed switch counts as a first time
  // again.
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
  // Packs two numbers into one: 3 times at interval 5 gives 30500. The interval must stay below
  // 100, since 100 would add 10000 and read as one more time.
  in.state.continuityScriptInfo = event.continuity.times * 10000 + event.continuity.interval * 100;
  return StepAnswer::Done;
}

// The sliding-block puzzles: level and mode; the card game: speed, then the steps of a loss and
// of a win.
StepAnswer openMiniGame(MapInterpreter& in, const MyEvent& event) {
  in.state.miniGameSuccessStep = event.param4;
  // For the card game param3 is the step after a loss. The other games leave miniGameFailStep as
  // it was, and their callback does not read it.
  if (event.eventType == EventType::PAI) in.state.miniGameFailStep = event.param3;
  in.presenter.openMiniGame(event.eventType, event.param2, event.param3);
  return StepAnswer::Waits;
}

// The five-elements floor goes back to its resting frames.
StepAnswer eventwuxing(MapInterpreter& in, const MyEvent&) {
  // Covers 16 by 14 tiles and passes over those without a decoration.
  for (int x = 59; x <= 74; ++x) {
    for (int y = 14; y <= 27; ++y) {
      const engine::Vec2 tile(static_cast<float>(x), static_cast<float>(y));
      const std::optional<int> index = in.presenter.findDecoration(tile, false);
      if (!index || *index < 0 || *index >= static_cast<int>(in.state.decorations.size())) continue;
      // The stored state names the same frames, 0 to 3, that are played next; the two must change
      // together.
      in.state.decorations[*index].state = "0_3";
      in.presenter.playDecorationFrames(tile, false, 0, 3, true);
    }
  }
  return StepAnswer::Done;
}

constexpr int kStealable[] = {18, 22, 26, 50, 51, 52, 83, 148, 152, 156};

// Takes a share of one carried item, chosen at random from the stealable ids, and adds it to the
// saved contents of the container at tile 41, 5. With nothing to steal, the step simply ends.
void callBack_WuxingSteal(MapInterpreter& in) {
  MapState& state = in.state;
  std::vector<int> candidates;
  for (const Prop& p : state.props) {
    if (p.count > 0 && std::find(std::begin(kStealable), std::end(kStealable), p.id) != std::end(kStealable)) {
      candidates.push_back(p.id);
    }
  }
  if (!candidates.empty()) {
    const int id = candidates[static_cast<size_t>(randomNumberBetween(0, static_cast<unsigned>(candidates.size())))];
    // Candidates are item ids and are used here as positions, so props must hold each item at the
    // index of its id.
    const Prop& item = state.props[id];
    const StolenShare share = stolenShare(id, item.stackSize, item.count, randomNumberBetween);
    in.updatePropNum(id, item.count - share.amount, true);
    const std::string words = in.presenter.text("script_3427_text_1") + std::to_string(share.pieces) +
                              in.presenter.text("script_3427_text_2") + item.name;
    in.presenter.runLater("eventDelayWuxingStealToast", 0.1f, [&in, words] { in.presenter.showToast(words, true, 0); });
    const MapSave save(state.mapName);
    save.setContainerProps(41, 5, nestListWith(save.containerProps(41, 5), id, share.amount));
  }
  in.SingleEventFinsh(true, in.nextStep());
}

// Counts runs down to the next theft. With 6 drawn, the next five runs bring it to 1 and answer
// Done, and the sixth reaches 0, sends the rat and draws a new count. While the map switch is
// empty the count does not move.
StepAnswer eventWuxingSteal(MapInterpreter& in, const MyEvent&) {
  MapState& state = in.state;
  if (MapSave::defaultString("map4_switch_laoshu_open").empty()) {
    in.SingleEventFinsh(true, in.nextStep());
    return StepAnswer::Ended;
  }
  const auto draw = [] { return static_cast<int>(randomNumberBetween(5, 10)); };
  // Minus one means that no count has been drawn yet; this run only starts it.
  if (state.wuxingStealState == -1) {
    state.wuxingStealState = draw();
    return StepAnswer::Done;
  }
  if (--state.wuxingStealState >= 1) return StepAnswer::Done;
  state.wuxingStealState = draw();
  in.presenter.ratRunsPast();
  in.presenter.playSound(31);
  in.presenter.runLater("eventDelayWuxingSteal", 2, [&in] { callBack_WuxingSteal(in); });
  return StepAnswer::Waits;
}

StepAnswer eventPlayMusic(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  const int music = event.param1;
  state.playMusicState = music;
  // Ends the step when the stage's time is up, under a key by which state 99 can cancel it.
  const auto stageEnds = [&in](const std::string& key, float seconds) {
    in.presenter.runLater(key, seconds, [&in] { in.SingleEventFinsh(true, in.nextStep()); });
  };
  if (music >= 1 && music <= 6) {
    if (music == 1) {
      in.presenter.playSound(30);
      in.presenter.setLeadVisible(false);
    }
    // The party walks while the stage of the tune plays.
    in.presenter.resumeSceneTouch();
    stageEnds(engine::format("eventDelayPlayMusic%d", music), 7.2f);
    return StepAnswer::Waits;
  }
  if (music == 80) {
    in.presenter.setLeadVisible(true);
    stageEnds("eventDelayPlayMusic80", 3);
    return StepAnswer::Waits;
  }
  if (music == 99) {
    in.presenter.setLeadVisible(true);
    // The keys must match those given to stageEnds. A stage timer left running would fire after
    // this handler had ended the step and end another one.
    for (int stage : {1, 2, 3, 4, 5, 6, 80}) in.presenter.cancelLater(engine::format("eventDelayPlayMusic%d", stage));
    in.presenter.stopAllEffects();
    in.SingleEventFinsh(true, in.nextStep());
    return StepAnswer::Ended;
  }
  // A state the tune does not know ends the step rather than leave it open.
  return StepAnswer::Done;
}

// The last three handlers are defined in EventHandlers_map5.cpp, which has no list of its own.
constexpr EventHandlerEntry kFlowHandlers[] = {
    {EventType::Delay, eventDelay},
    {EventType::Switch, eventSwitch},
    {EventType::Continuity, eventContinuity},
    {EventType::RemoveSwitch, eventRemoveSwitch},
    {EventType::RemoveCompleted, eventRemoveCompleted},
    {EventType::HRD, openMiniGame},
    {EventType::HRDM, openMiniGame},
    {EventType::Wuxing, eventwuxing},
    {EventType::WuxingSteal, eventWuxingSteal},
    {EventType::PlayMusic, eventPlayMusic},
    {EventType::PAI, openMiniGame},
    {EventType::NeedCrowbar, eventNeedCrowbar},
    {EventType::OpenRandomDoor, eventOpenRandomDoor},
    {EventType::DanLu, eventDanLu},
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

// A lost game also goes on with the script, at its own step, whereas an unsolved board passes
// false and step 0.
void MapInterpreter::eventPAICallBack(bool won) {
  SingleEventFinsh(true, won ? state.miniGameSuccessStep : state.miniGameFailStep);
}
