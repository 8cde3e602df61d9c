#pragma once

#include <functional>

#include "battle/BattleScene.h"
#include "engine/core/Director.h"
#include "engine/ui/MenuItem.h"

namespace testing_support {

enum class BattleOutcome { Win, Lose, Escape };

// The battle layer of the running scene, or null.
inline BattleScene* runningBattle() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running || running->getChildren().empty()) return nullptr;
  return dynamic_cast<BattleScene*>(running->getChildren().front());
}

// Ends the running battle with the outcome through its own end paths (every monster of a chain
// falls, the whole party falls, or the escape button is pressed) and runs frames until the battle
// has handed over. Returns the frames run, or -1 when no battle runs or it has not ended in `limit`.
inline int endBattle(BattleOutcome outcome, const std::function<void()>& runFrame, int limit = 2000) {
  BattleScene* battle = runningBattle();
  if (!battle) return -1;
  if (outcome == BattleOutcome::Escape) battle->escapeButtonCallback(nullptr);
  for (int frame = 1; frame <= limit; ++frame) {
    if (outcome == BattleOutcome::Win && battle->state.currentMonster) battle->state.currentMonster->blood = 0;
    // Once the loss is decided the party is handed back as the battle left it.
    if (outcome == BattleOutcome::Lose && !battle->state.loopStopped) {
      for (People* p : battle->state.party) p->blood = 0;
    }
    runFrame();
    if (runningBattle() != battle) return frame;
    // A defeat that sends the party home waits on its screen for a tap.
    if (engine::Node* menu = battle->rootNode->getChildByName("lost_menu")) {
      if (auto* tap = dynamic_cast<engine::MenuItem*>(menu->getChildren().front())) tap->activate();
    }
  }
  return -1;
}

}  // namespace testing_support
