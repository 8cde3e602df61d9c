/*
 * Decides where the lead may step and what each step costs: hunger, torch wear, the growing dark
 * and the curse. wearOnStep calls applyHunger and applyTorchWear and gathers their outcomes for
 * the caller, while advanceCurse keeps a step count of its own. The continuity methods share one
 * packed number, continuityScriptInfo, and the last two methods deal with the grid puzzle's switch
 * and the lead's place on it.
 */
#include <algorithm>
#include <limits>

#include "map/MapFixedCells.h"
#include "map/MapItems.h"
#include "map/MapState.h"

namespace {

constexpr int kCurseBuff = 4027;
constexpr int kHungerWard = 4016;
constexpr int kCurseSteps = 60;
constexpr int kTorchSteps = 20;
constexpr int kTorchUnitsPerWear = 10;
constexpr int kDarknessRemarkStep = 6;

}  // namespace

bool MapState::canMove(engine::Vec2 cell) const {
  const MapTile* tile = tileAt(mapTiles, static_cast<int>(cell.x), static_cast<int>(cell.y));
  // The signs are tested on the raw values, since the cast to int would turn -0.5 into cell 0.
  return cell.x >= 0 && cell.y >= 0 && tile && tile->collision == 0;
}

bool MapState::inLockedZone() const {
  return mapName == "map4" && leadPoint.x >= 59 && leadPoint.x <= 74 && leadPoint.y >= 14 && leadPoint.y <= 27;
}

bool MapState::advanceCurse() {
  // The count moves only while isZuzhou is set and is compared before it grows: from 0, calls see
  // 0 to 60 and pass, and the 62nd sees 61 and lays the curse buff.
  if (!isZuzhou || curseStepCount++ <= kCurseSteps) return false;
  curseStepCount = 0;
  addBuffToAll(kCurseBuff);
  return true;
}

StepWear MapState::wearOnStep() {
  StepWear wear;
  // Once hunger has fallen to -2 this test stops further loss, so starvation is not reported again
  // on each step.
  if (!hasBgImage && !isHuanjing && hunger >= 0) wear.hunger = applyHunger();
  wear.torch = applyTorchWear();
  // Compares before counting up: starting from lightState 1, the remark falls on the sixth step.
  if (!hasBgImage && !isHuanjing && lightState > 0) wear.darknessRemark = lightState++ == kDarknessRemarkStep;
  return wear;
}

HungerOutcome MapState::applyHunger() {
  HungerOutcome outcome;
  outcome.applied = true;
  bool warded = false;
  if (mapName == "map5") {
    // One member with the ward covers the whole party.
    for (auto& member : peoples) warded = warded || initFiveDrugBuff(*member, kHungerWard);
  }
  // The ward holds hunger where it is, but not at 0: from there the next step still takes 2 and
  // starves the party.
  const int loss = warded && hunger != 0 ? 0 : 2;
  hunger -= loss;
  // Keeps odd values on the path through 0. Hunger 3 would otherwise go to 1 and then -1, missing
  // the tests for 0 and -2; now it goes 2, 0, -2.
  if (hunger == 1) hunger = 2;
  if (hunger < -2) hunger = -2;
  outcome.emptied = hunger == 0;
  if (hunger == -2) {
    outcome.starved = true;
    isStarving = true;
    addBuffToAll(kStarvingBuff);
  }
  // The isFull flag makes the buff's removal happen once, not on each step below 30.
  if (hunger <= 29 && isFull) {
    isFull = false;
    removeBuffFromAll(kFullBuff);
    outcome.fullLost = true;
  }
  return outcome;
}

TorchWear MapState::applyTorchWear() {
  if (!currentLighting || currentLighting->picture != kTorchPicture || getShenQiData(kEverlastingTorch) > 0) {
    return TorchWear::None;
  }
  // Wear comes on each twentieth counted step, not gradually.
  if (++torchStepCount < kTorchSteps) return TorchWear::None;
  torchStepCount = 0;
  Prop& torch = props[kTorchItem];
  torch.count -= kTorchUnitsPerWear;
  const int units = torch.stackSize;
  // With 100 units to a torch, 210 falling to 200 is Burnt, 100 falling to 90 is Worn, and 10
  // falling to 0 is Out. The zero test keeps the modulus from dividing by 0.
  const bool wholeTorch = units == 0 ? torch.count == 0 : torch.count % units == 0;
  if (wholeTorch && torch.count >= units) return TorchWear::Burnt;
  if (torch.count <= 0) return TorchWear::Out;
  return TorchWear::Worn;
}

bool MapState::continuityDue() const {
  // The number holds runs left, interval and steps since the last run as runs * 10000 + interval *
  // 100 + since. 30504 means 3 runs, every 5 steps, 4 steps gone, so a run is due now.
  const int runs = continuityScriptInfo / 10000;
  const int interval = continuityScriptInfo / 100 % 100;
  const int since = continuityScriptInfo % 100;
  return since + 1 >= interval && runs >= 1;
}

void MapState::countContinuity(bool ran) {
  int runs = continuityScriptInfo / 10000;
  const int interval = continuityScriptInfo / 100 % 100;
  int since = continuityScriptInfo % 100;
  // From 30504 a run leaves 20500; from 30503 a step without a run leaves 30504.
  if (ran) {
    since = 0;
    runs -= 1;
  } else {
    // The steps since the last run have two digits; more would spill into the interval.
    since = std::min(since + 1, 99);
  }
  continuityScriptInfo = runs * 10000 + interval * 100 + since;
}

bool MapState::dropUncountableContinuity() {
  // Runs only fall, so a marker in range stays in range as it is counted.
  constexpr int kMostRuns = (std::numeric_limits<int>::max() - 9999) / 10000;
  const bool unset = continuityScriptId == -1 || continuityScriptInfo == -1;
  if (unset || (continuityScriptInfo >= 0 && continuityScriptInfo / 10000 <= kMostRuns)) return false;
  continuityScriptId = -1;
  continuityScriptInfo = -1;
  return true;
}

const char* MapState::gridGameSwitchKey() const {
  return gridGamePoints.empty() ? nullptr : gridGameSwitch(gridGamePoints[0]);
}

bool MapState::leadLeftGridGame(const std::string& switchValue) const {
  if (gridGamePoints.empty()) return false;
  // Cut to whole cells, because the search below compares coordinates for exact equality.
  const engine::Vec2 lead(static_cast<float>(static_cast<int>(leadPoint.x)),
                          static_cast<float>(static_cast<int>(leadPoint.y)));
  const bool onPuzzle = std::find(gridGamePoints.begin(), gridGamePoints.end(), lead) != gridGamePoints.end();
  return !gridGameKeepsLead(gridGamePoints[0], lead, onPuzzle, switchValue);
}
