/*
 * Answers the player's battle buttons and carries out the ways a battle finishes. Pressing escape
 * only works out a waiting time; escapeFromBattle does the leaving. Winning, escaping and a
 * survivable defeat save their result and then go through battleEnd, which cleans up the party,
 * while a revival or a death in showLose skips it. A nonzero escapeFrames marks an escape under
 * way and blocks the attack button.
 */
#include <algorithm>

#include "battle/BattleSave.h"
#include "battle/BattleState.h"
#include "catalog/Divisors.h"

namespace {

// Escape penalty of the monster's blood ratio: a badly wounded monster lets the party go sooner.
int monsterPenalty(float r) {
  if (r <= 0.2f) return 100;
  if (r > 0.35f && r <= 0.65f) return 50;
  if (r >= 0.8f) return 0;
  // Ratios between the bands land here: above 0.2 up to 0.35, and above 0.65 but below 0.8.
  return 20;
}

}  // namespace

void BattleState::gongjiButtonCallback() {
  if (battlePaused || chainHandingOver || battleOver || escapeFrames > 0) return;
  if (ziDongGongJi) {
    view.showTip("gongji_err_1");
    return;
  }
  for (size_t i = 0; i < party.size(); ++i) {
    People& p = *party[i];
    if (p.blood > 0 && p.gauge >= 1) {
      view.Attack_monster(p);
      // Emptying the gauge lets the next press move on to the next ready member in party order.
      p.gauge = 0;
      waitingBlink[i] = false;
      return;
    }
  }
  view.showTip("gongji_err_2");
}

void BattleState::ZiDongGongJiCallback() {
  view.Yin_xiao(2);
  ziDongGongJi = !ziDongGongJi;
  if (ziDongGongJi) aimShown = false;
  BattleSave::setZiDongGongJi(ziDongGongJi);
}

void BattleState::automaticButtonCallback() {
  if (battleOver) return;
  if (escapeFrames > 0) {
    autoSkillMemberPresent = false;
    return;
  }
  view.Yin_xiao(2);
  autoSkillMemberPresent = !autoSkillMemberPresent;
  updateAutomatic();
}

void BattleState::escapeButtonCallback() {
  view.Yin_xiao(3);
  if (escapeFrames > 0 || !currentMonster) return;
  autoSkillMemberPresent = false;
  controlsDisabled = true;
  escapeFrames = 1;
  const Monster& m = *currentMonster;
  const float r = static_cast<float>(m.blood) / static_cast<float>(catalog::maxBloodDivisor(m));
  const int penalty = monsterPenalty(r);
  const int n = static_cast<int>(party.size());
  float health = 0;
  bool quick = false;
  for (const People* p : party) {
    health += static_cast<float>(p->blood) / catalog::maxBloodDivisor(*p);
    quick = quick || peopleCharacter(p->id) == 26;
  }
  const float a = n > 0 ? health / static_cast<float>(n) : 0;
  const int base = quick ? 75 : 150;
  if (a >= 0.8f) {
    // With four members averaging 0.9, a monster at half blood and no 26 in the party, the wait is
    // 150 + 30 + 60 - 50 = 190 frames.
    escapeNeedFrames = base + 30 + 15 * n - penalty;
  } else if (a > 0.5f) {
    escapeNeedFrames = base + 120 + 20 * n - penalty;
  } else {
    escapeNeedFrames = base + 180 + 25 * n - penalty;
  }
}

void BattleState::escapeFromBattle() {
  view.Yin_xiao(3);
  BattleSave::countStat("zhandou_taopao_", currentMonster->id);
  BattleSave::setBattleFailed();
  saveEventBattleResult("esc");
  battleEnd();
  view.escapeFromBattle();
}

void BattleState::battleEnd() {
  battleOver = true;
  view.disableAutoSkillToggle();
  aimShown = false;
  for (People* p : party) {
    std::erase_if(p->buffs, [](const Buff& b) { return !b.keptAfterBattle; });
    p->gauge = 0;
    p->stunFrames = 0;
    p->dazeFrames = 0;
    // Members that fell leave the battle with 1 blood instead of 0.
    if (p->blood == 0) p->blood = 1;
  }
}

void BattleState::showWin() {
  for (People* p : party) {
    if (peopleCharacter(p->id) == 39) {
      p->blood = static_cast<int>(p->maxBlood);
      break;
    }
  }
  loopStopped = true;
  saveEventBattleResult("win");
  battleEnd();
  view.showWin();
}

void BattleState::showLose() {
  saveEventBattleResult("lose");
  BattleView::LossEnd end = BattleView::LossEnd::Death;
  // Revival refills everyone and clears the saved flag, so it cannot repeat until that flag is set
  // again; loopStopped is left as it was.
  if (getShenQiData(184) > 0 && BattleSave::sqFuhuo()) {
    for (People* p : party) p->blood = static_cast<int>(p->maxBlood);
    BattleSave::setSqFuhuo(false);
    end = BattleView::LossEnd::Revival;
  } else if (battleEvent.battle.loseStep >= 1 || initFiveDrugBuff(4023)) {
    // A loseStep of 1 or more short-circuits initFiveDrugBuff, so buff 4023 is used up only when
    // it decided the outcome.
    const bool byBuff = battleEvent.battle.loseStep < 1;
    loopStopped = true;
    BattleSave::setBattleFailed();
    battleEnd();
    if (byBuff) {
      for (People* p : party) removeBuffFromPeople(*p, 4023);
    }
    end = BattleView::LossEnd::Failure;
  } else {
    loopStopped = true;
    BattleSave::setBattleDead();
  }
  BattleSave::closeCompanionHiddenDoor();
  view.showLose(end);
}
