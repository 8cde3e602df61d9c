/*
 * Adds confirmed gifts to the carried items and then ends the step that gave them. Special items
 * pass through settlementProps to a panel, and a mode number travels with them so that
 * showSpecialItemCallBack knows how to call SingleEventFinsh. Counts change in memory first and
 * reach the save through updatePropNum when asked, or through commitBufferedState.
 */
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/MapInterpreter.h"

int MapInterpreter::nextStep() const {
  return state.currentScript.currentStep + 1;
}

void MapInterpreter::updatePropNum(int id, int count, bool save) {
  state.setPropNum(id, count < 0 ? 0 : count);
  if (save) MapSave::setCarriedItems(state.carriedItemsText());
}

void MapInterpreter::eventGetItemsAndPromptCallBack(bool goOn) {
  presenter.playSound(7);
  state.settlementProps.clear();
  for (const Prop& gift : state.promptProps) {
    if (gift.count <= 0 || gift.id < 0 || gift.id >= static_cast<int>(state.props.size())) continue;
    state.props[gift.id].count += gift.count;
    if (gift.kindLetter == "L") state.settlementProps.push_back(gift);
    // Tested after the addition, so the comparison sees the new total.
    if (state.changedSinceItemEvent(gift.id, state.props[gift.id].count)) updatePropNumber(gift.id, gift.count);
  }
  // The counts must be complete by now: without a special item this ends the step at once, which
  // may write the carried list.
  showSpecialItemTips(goOn ? 1 : 2);
  presenter.showMapProp();
}

void MapInterpreter::updatePropNumber(int id, int) {
  const int achievement = MapState::itemAchievement(id);
  if (achievement != 0) presenter.countAchievement(achievement, 2);
}

void MapInterpreter::showSpecialItemTips(int mode) {
  if (state.settlementProps.empty()) {
    showSpecialItemCallBack(mode);
    return;
  }
  presenter.pauseSceneTouch();
  // Only the first special item taken at once is shown.
  const Prop item = state.settlementProps.front();
  state.settlementProps.clear();
  presenter.showSpecialItemPanel(item, mode);
}

void MapInterpreter::showSpecialItemCallBack(int mode) {
  switch (mode) {
    case 1:
      SingleEventFinsh(true, nextStep());
      break;
    case 2:
      SingleEventFinsh(false, nextStep());
      break;
    case 3:
      // With goOn false the step number is not used, so the 0 does not reset the script.
      SingleEventFinsh(false, 0);
      break;
    case 4:
      SingleEventFinsh(state.battleEndsScript, nextStep());
      break;
    case 5:
      SingleEventFinsh(state.battleEndsScript, MapSave::eventBattleJump());
      break;
    default:
      SingleEventFinsh(state.itemEventGoOn, nextStep());
      break;
  }
}
