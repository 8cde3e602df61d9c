#include <algorithm>

#include "catalog/PeopleList.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "map/MapFixedCells.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "scripts/ScriptListForTQ.h"

namespace {

constexpr int kCurseBuff = 4027;
constexpr int kHungerWard = 4016;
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

void MapScene::resumeSceneTouch() {
  isTouchPaused = false;
}

void MapScene::updateMoveState(engine::Vec2 m) {
  if (!isTouchPaused) resumeSceneTouch();
  if (m.x != 0 || m.y != 0) {
    isFirstEntry = false;
    delMapTiles(&m);
    const engine::Vec2 back = -m;
    delMapTiles(&back);
    if (getShenQiData(kHealingJade) > 0) {
      for (auto& member : peoples) {
        member->updateBlood(PeopleList::sishewuru(5 * PeopleList::getPeopleByName3(member->id).maxBlood / 100));
      }
    }
    stepsSinceBattle += 1;
    if (!isTouchPaused) {
      if (judgmentBattle()) {
        isKeyDown = false;
      } else {
        if (isZuzhou) {
          if (curseStepCount++ > 60) {
            curseStepCount = 0;
            for (auto& member : peoples) addBuff(*member, kCurseBuff);
          }
        }
        applyContinuity();
      }
    }
    if (!hasBgImage && !isHuanjing && hunger >= 0) applyHunger();
    applyTorchWear();
    if (!hasBgImage && !isHuanjing && lightState > 0) {
      // The sixth step in darkness makes a teammate speak; the dialogue comes with the interpreter.
      if (lightState++ == 6) teammateSpeak(darknessRemark());
    }
    showMapProp();
    watchGridGame();
    updatePeoplesStateByBuff(true);
  }
  if (isKeyDown && !isTouchPaused) {
    move();
    return;
  }
  if (!isTorchBurnout) stand(0);
  mapSave.setLeadPoint(static_cast<int>(leadPoint.x), static_cast<int>(leadPoint.y));
}

void MapScene::applyContinuity() {
  if (continuityScriptId == -1 || continuityScriptInfo == -1) return;
  int runs = continuityScriptInfo / 10000;
  const int interval = continuityScriptInfo / 100 % 100;
  int since = continuityScriptInfo % 100;
  const Script script = ScriptListForTQ::getScriptById(-1, continuityScriptId);
  eventRollBack(script);
  if (since + 1 >= interval && runs >= 1 && judgingCondition(script)) {
    since = 0;
    runs -= 1;
    executeScript(script);
  } else {
    since += 1;
  }
  continuityScriptInfo = runs * 10000 + interval * 100 + since;
  MapSave::setContinuityScriptInfo(continuityScriptInfo);
}

void MapScene::applyHunger() {
  bool warded = false;
  if (mapName == "map5") {
    for (auto& member : peoples) warded = warded || initFiveDrugBuff(*member, kHungerWard);
  }
  const int loss = warded && hunger != 0 ? 0 : 2;
  hunger -= loss;
  if (hunger == 1) hunger = 2;
  if (hunger < -2) hunger = -2;
  if (hunger == 0) {
    showToast(text("script_1283_text_1"), false);
    runHungerLabelAction();
  }
  MapSave::setHunger(hunger);
  if (hunger == -2) {
    if (MapSave::userGuide(2) == 0) {
      MapSave::setUserGuide(2, 1);
      ShowUserGuide(2);
    }
    isStarving = true;
    for (auto& member : peoples) addBuff(*member, kStarvingBuff);
  }
  hungerBar->setPercentage(static_cast<float>(hunger));
  hungerLabel->setString(engine::format("%d", std::max(hunger, 0)));
  if (hunger > 30) hungerBar->setColor(engine::Color3B(100, 200, 100));
  if (hunger <= 29) {
    hungerBar->setColor(engine::Color3B(200, 100, 100));
    if (isFull) {
      isFull = false;
      for (auto& member : peoples) removeBuff(*member, kFullBuff);
      updatePeoplesShowState(true);
    }
  }
}

void MapScene::applyTorchWear() {
  if (!currentLighting || currentLighting->picture != kTorchPicture || getShenQiData(kEverlastingTorch) > 0) return;
  if (++torchStepCount < 20) return;
  Prop& torch = props[kTorchItem];
  updatePropNum(kTorchItem, torch.count - 10, true);
  const int units = torch.stackSize;
  const bool wholeTorch = units == 0 ? torch.count == 0 : torch.count % units == 0;
  if (wholeTorch && torch.count >= units && getShenQiData(kEverlastingTorch) <= 0) {
    showToast(text("script_1286_text_1"), false);
    torchBurnoutCallBack(1);
    TqHz(-1, engine::Vec2(10, 300));
  } else if (torch.count <= 0 && getShenQiData(kEverlastingTorch) <= 0) {
    torchBurnoutCallBack2();
  }
  torchStepCount = 0;
}

void MapScene::watchGridGame() {
  if (gridGamePoints.empty()) return;
  const engine::Vec2 lead(static_cast<float>(static_cast<int>(leadPoint.x)),
                          static_cast<float>(static_cast<int>(leadPoint.y)));
  const bool onPuzzle = std::find(gridGamePoints.begin(), gridGamePoints.end(), lead) != gridGamePoints.end();
  const char* solvedSwitch = gridGameSwitch(gridGamePoints[0]);
  const std::string switchValue = solvedSwitch ? MapSave::getSwitch(solvedSwitch) : std::string();
  if (!gridGameKeepsLead(gridGamePoints[0], lead, onPuzzle, switchValue)) {
    eventGridGameReduction();
    gridGameStates.clear();
    gridGamePoints.clear();
  }
}

void MapScene::update(float) {
  isTouchReady = true;
  if (!isLoadingFlagCleared && engine::Clock::secondsSinceBoot() - sceneStartTime > kLoadingSettledSeconds) {
    isLoadingFlagCleared = true;
    MapSave::setLoadingFailed(0);
  }
  const bool torchAvailable = props.size() > kTorchItem && props[kTorchItem].count > 0;
  if (currentLighting && currentLighting->picture.empty() && !hasBgImage &&
      (torchAvailable || getShenQiData(kEverlastingTorch) > 0)) {
    replaceLightingByNum(kTorchLight);
    if (isDarkDebuff) {
      for (auto& member : peoples) removeBuff(*member, kDarknessBuff);
      isDarkDebuff = false;
      lightState = 0;
      updatePeoplesShowState();
    }
  }
  if (mapNode->getPosition() != lastMapPosition) {
    drawLight(currentLighting.get());
    if (leadNode->isVisible()) lastMapPosition = mapNode->getPosition();
  } else if (leadNode->getRotation() != lastLeadRotation) {
    drawLight(currentLighting.get());
    lastLeadRotation = leadNode->getRotation();
  }
}
