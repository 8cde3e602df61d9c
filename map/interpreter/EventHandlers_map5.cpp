/*
 * Ends the steps of the fifth map's doors and of its boss-room switch. A door's outcome is drawn
 * once for its tile by tileOutcome and stored, and MapState turns it, together with whether the
 * party has a crowbar, into the step to go to. eventDanLu differs: it hands over to the presenter
 * and waits.
 */
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "map/interpreter/MapPresenter.h"

namespace {

constexpr int kEndOfTheFifthMapStep = 20;
constexpr int kStoryAfterTheFinalBoss = 16;

// The outcome stored for the running script's tile, drawn and stored on its first run.
int tileOutcome(const MapInterpreter& in, int (*read)(int, int), void (*write)(int, int, int), int (*draw)()) {
  const int x = static_cast<int>(in.state.currentScript.foundAt.x),
            y = static_cast<int>(in.state.currentScript.foundAt.y);
  int outcome = read(x, y);
  // Zero stands for not drawn yet, so the draw must not return 0, or the next run would draw
  // again.
  if (outcome == 0) {
    outcome = draw();
    write(x, y, outcome);
  }
  return outcome;
}

}  // namespace

StepAnswer eventNeedCrowbar(MapInterpreter& in, const MyEvent& event) {
  const int outcome =
      tileOutcome(in, &MapSave::crowbarOutcome, &MapSave::setCrowbarOutcome, &MapState::drawCrowbarOutcome);
  in.SingleEventFinsh(true, MapState::crowbarDoorStep(outcome, in.state.hasCrowbar(), event));
  return StepAnswer::Ended;
}

StepAnswer eventOpenRandomDoor(MapInterpreter& in, const MyEvent& event) {
  const int roll =
      tileOutcome(in, &MapSave::randomDoorRoll, &MapSave::setRandomDoorRoll, &MapState::drawRandomDoorRoll);
  const int current = in.state.currentScript.currentStep;
  in.SingleEventFinsh(true, MapState::randomDoorStep(roll, in.state.hasCrowbar(), event, current));
  return StepAnswer::Ended;
}

StepAnswer eventDanLu(MapInterpreter& in, const MyEvent&) {
  in.presenter.eventDanLu();
  return StepAnswer::Waits;
}

void KillMap5Boss(MapInterpreter& in) {
  if (MapState::isFinalBossWin(MapSave::map5CurrentLevel(0), MapSave::map5FinalBossKilled())) {
    // The kill is stored before the step ends, so whatever runs from step 20 on already finds it
    // recorded.
    MapSave::setMap5FinalBossKilled(kStoryAfterTheFinalBoss);
    in.SingleEventFinsh(true, kEndOfTheFifthMapStep);
    return;
  }
  in.SingleEventFinsh(true, in.nextStep());
}
