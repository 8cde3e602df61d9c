/*
 * Carries out what follows from a step of the lead, and the upkeep done on each update.
 * updateMoveState clears the tiles left behind, looks for a battle, runs curses and the repeating
 * script, applies hunger and torch wear, and then either walks on or stands. update clears the
 * loading flag, relights a dark map and redraws the light when the map or the lead has moved.
 */
#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Menu.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "scripts/ScriptChain.h"

namespace {

constexpr double kLoadingSettledSeconds = 3;

}  // namespace

namespace {

// What a teammate says on the sixth step in darkness.
MyEvent darknessRemark() {
  MyEvent speech = MyEvent::creatWithInit(EventType::Speak);
  speech.speak.items.push_back(MyEventSpeakItem::createWithInit("script_2127_text_1", 104, false));
  return speech;
}

}  // namespace

// m is the move just made; with a zero move only the walking or standing part at the end runs.
void MapScene::updateMoveState(engine::Vec2 m) {
  if (!isTouchPaused) resumeSceneTouch();
  if (m.x != 0 || m.y != 0) {
    state.isFirstEntry = false;
    delMapTiles(&m);
    const engine::Vec2 back = -m;
    delMapTiles(&back);
    state.healOnStep();
    state.stepsSinceBattle += 1;
    if (!isTouchPaused) {
      // A step that starts a battle skips curses and the repeating script, and clearing the key
      // flag ends the held walk.
      if (judgmentBattle()) {
        isKeyDown = false;
      } else {
        for (size_t slot : state.advanceCurse()) ZuZhouBaoFa(*state.peoples[slot], 0);
        applyContinuity();
      }
    }
    // Wear is outside the pause test, so hunger and torch are also counted on a step that led to a
    // battle.
    const StepWear wear = state.wearOnStep();
    if (wear.hunger.applied) showHunger(wear.hunger);
    showTorchWear(wear.torch);
    if (wear.darknessRemark) teammateSpeak(darknessRemark());
    showMapProp();
    watchGridGame();
    updatePeoplesStateByBuff(true);
  }
  // The pause flag is read again here, so a pause begun by any call above stops the walk.
  if (isKeyDown && !isTouchPaused) {
    move();
    return;
  }
  if (!state.isTorchBurnout) stand(0);
  // Reached only when the walk ends; the steps of a held walk return before it.
  mapSave.setLeadPoint(static_cast<int>(state.leadPoint.x), static_cast<int>(state.leadPoint.y));
}

void MapScene::applyContinuity() {
  if (state.continuityScriptId == -1 || state.continuityScriptInfo == -1) return;
  const Script script = ScriptChain::look(-1, state.continuityScriptId);
  eventRollBack(script);
  // The condition is judged only when the script is due, but the rollback above runs on every
  // call.
  const bool runs = state.continuityDue() && judgingCondition(script);
  if (runs) executeScript(script);
  state.countContinuity(runs);
  MapSave::setContinuityScriptInfo(state.continuityScriptInfo);
}

void MapScene::showHunger(const HungerOutcome& outcome) {
  if (outcome.emptied) {
    showToast(text("script_1283_text_1"), false);
    runHungerLabelAction();
  }
  drawHungerBar();
  if (outcome.starved && MapSave::userGuide(2) == 0) {
    // Stored before the guide is shown, so that it comes up only once.
    MapSave::setUserGuide(2, 1);
    ShowUserGuide(2);
  }
  // At exactly 30 neither line applies, and the bar keeps the colour it had.
  if (state.hunger > 30) hungerBar->setColor(engine::Color3B(100, 200, 100));
  if (state.hunger <= 29) hungerBar->setColor(engine::Color3B(200, 100, 100));
  if (outcome.fullLost) updatePeoplesShowState(true);
}

void MapScene::showTorchWear(TorchWear wear) {
  if (wear == TorchWear::None) return;
  updatePropUserDefault();
  if (wear == TorchWear::Burnt) {
    showToast(text("script_1286_text_1"), false);
    torchBurnoutCallBack(1);
    TqHz(-1, engine::Vec2(10, 300));
  } else if (wear == TorchWear::Out) {
    torchBurnoutCallBack2();
  }
}

void MapScene::watchGridGame() {
  const char* solvedSwitch = state.gridGameSwitchKey();
  const std::string switchValue = solvedSwitch ? MapSave::getSwitch(solvedSwitch) : std::string();
  if (!state.leadLeftGridGame(switchValue)) return;
  // Runs before the lists are cleared, while they still describe the game being left.
  eventGridGameReduction();
  state.gridGameStates.clear();
  state.gridGamePoints.clear();
}

void MapScene::update(float) {
  isTouchReady = true;
  if (!isLoadingFlagCleared && engine::Clock::secondsSinceBoot() - sceneStartTime > kLoadingSettledSeconds) {
    isLoadingFlagCleared = true;
    MapSave::setLoadingFailed(0);
  }
  const bool torchAvailable = state.props.size() > kTorchItem && state.props[kTorchItem].count > 0;
  if (state.currentLighting && state.currentLighting->picture.empty() && !state.hasBgImage &&
      (torchAvailable || getShenQiData(kEverlastingTorch) > 0)) {
    replaceLightingByNum(kTorchLight);
    if (state.isDarkDebuff) {
      for (auto& member : state.peoples) removeBuff(*member, kDarknessBuff);
      state.isDarkDebuff = false;
      state.lightState = 0;
      updatePeoplesShowState();
    }
  }
  if (mapNode->getPosition() != lastMapPosition) {
    drawLight(state.currentLighting.get());
    // While the lead is hidden the position is not remembered, so the light is redrawn on each
    // update until the lead is visible again.
    if (leadNode->isVisible()) lastMapPosition = mapNode->getPosition();
  } else if (leadNode->getRotation() != lastLeadRotation) {
    drawLight(state.currentLighting.get());
    lastLeadRotation = leadNode->getRotation();
  }
}
