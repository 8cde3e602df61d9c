/*
 * Runs a battle frame by frame between a party and a queue of monsters fought one at a time. While
 * the fight is running, update fills the gauges, lets members and then the monster act, and
 * afterwards clamps blood and checks for escape, defeat and victory. The flags battlePaused,
 * chainHandingOver and loopStopped decide how much of a frame runs. initPeopleAndMonsterData has
 * to supply a monster first, since update does nothing without one. When a monster falls and
 * others wait, the view takes over until chainHandOverDone lets the fight go on.
 */
#include "battle/BattleState.h"

#include "battle/BattleSave.h"
#include "battle/BattleTables.h"
#include "catalog/Divisors.h"
#include "catalog/PeopleList.h"
#include "common/OutputUnit.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "model/BuffList.h"
#include "model/BuffMath.h"

namespace {

// A ready member that waits for the attack button holds this gauge.
constexpr float kWaitingMark = 1.000001f;
constexpr engine::Color3B kYellow{255, 255, 0};

// Lasting and Amount buffs do not run out by counting, so spent is false for them whatever their
// counters say.
bool countsDown(const Buff& b) {
  return b.consumptionMode != BuffConsumptionMode::Lasting && b.consumptionMode != BuffConsumptionMode::Amount;
}

// Both counters must have run out: a buff with actionCount 0 and frameCount 30 is still in force.
bool spent(const Buff& b) {
  return b.actionCount <= 0 && b.frameCount <= 0 && countsDown(b);
}

}  // namespace

BattleState::BattleState(BattleView& battleView) : random(&engine::randomInt), view(battleView) {}

// Must run before initPeopleAndMonsterData, which compares the party with automaticPeopleId. Only
// a stored value of 2 turns teXiao off.
void BattleState::init() {
  automaticPeopleId = BattleSave::automaticPeopleId();
  teXiao = BattleSave::teXiao() != 2;
  ziDongGongJi = BattleSave::ziDongGongJi();
  log("===================start=====================");
}

void BattleState::initPeopleAndMonsterData(const std::vector<Monster*>& monsters, const std::vector<People*>& peoples,
                                           const MyEvent& event) {
  battleEvent = event;
  initPeopleAndMonsterData(monsters, peoples);
}

void BattleState::initPeopleAndMonsterData(const std::vector<Monster*>& monsters, const std::vector<People*>& peoples) {
  monsterQueue = monsters;
  // Counted before the first monster leaves the queue: three monsters give a count of 3 with two
  // still queued. A single monster leaves monsterCount untouched.
  if (monsterQueue.size() >= 2) monsterCount = static_cast<int>(monsterQueue.size());
  if (!monsterQueue.empty()) {
    currentMonster = monsterQueue.front();
    monsterQueue.erase(monsterQueue.begin());
  }
  // A paused first frame already clamps blood to the derived maximum.
  if (currentMonster) updateMonsterCurrent(*currentMonster);
  party = peoples;
  autoSkillMemberPresent = false;
  for (const People* p : party) {
    if (p->id == automaticPeopleId) autoSkillMemberPresent = true;
  }
  // Both lists run parallel to party and are indexed by slot in readyPass, blessing and bloodPass,
  // so they must be resized whenever the party is replaced.
  waitingBlink.assign(party.size(), false);
  deadLabelShown.assign(party.size(), false);
  for (People* p : party) {
    p->stunFrames = 0;
    p->dazeFrames = 0;
  }
}

// A buff is added only if the monster, the skill and the buff entry all carry their start flag.
// The loop runs over a copy of the skills, so it stays valid even if addBuff changes the monster.
void BattleState::applyOpeningBuffs() {
  if (!currentMonster || currentMonster->hasStartBuffs != 1) return;
  const std::vector<Skill> skills = currentMonster->skills;
  for (const Skill& skill : skills) {
    if (skill.startBuffs != 1) continue;
    for (const Buff& b : skill.buffs) {
      if (b.atBattleStart == 1) addBuff(BuffList::getBuffById(b.id), nullptr, nullptr);
    }
  }
}

// Any result other than the three known words stores -1.
void BattleState::saveEventBattleResult(const std::string& result) {
  int value = -1;
  if (result == "win") value = battleEvent.battle.winStep;
  if (result == "lose") value = battleEvent.battle.loseStep;
  if (result == "esc") value = battleEvent.battle.escapeStep;
  BattleSave::setBattleResult(value);
}

// Pausing stops the fighting part of update, but bloodPass and escapePass still run.
void BattleState::pauseBattle(float seconds) {
  battlePaused = true;
  view.after(seconds, "resumeBattle", [this] { resumeBattle(); });
}

// Caches the maximum listed in the catalogue. Percentage blood changes for members are based on
// this figure, not on the member's own maxBlood.
float BattleState::catalogueMaxBlood(PeopleName id) {
  auto found = catalogueMaxBloods_.find(id);
  if (found != catalogueMaxBloods_.end()) return found->second;
  const float maxBlood = PeopleList::getPeopleByName(id)->maxBlood;
  catalogueMaxBloods_[id] = maxBlood;
  return maxBlood;
}

// Returns -1 for someone outside the party; if an id occurs twice, the last slot wins.
int BattleState::slotOf(const People& p) const {
  int slot = -1;
  for (size_t i = 0; i < party.size(); ++i) {
    if (party[i]->id == p.id) slot = static_cast<int>(i);
  }
  return slot;
}

bool BattleState::anyMemberAlive() const {
  for (const People* p : party) {
    if (p->blood > 0) return true;
  }
  return false;
}

void BattleState::log(const std::string& line) {
  OutputUnit().saveContent(line.c_str());
}

void BattleState::update() {
  if (loopStopped || !currentMonster) return;
  releaseToasts();
  const bool fighting = !battlePaused && !chainHandingOver;
  if (fighting) {
    battleFrames += 1;
    memberPass();
    monsterGauge();
    bool frameEnds = false;
    autoSkill(&frameEnds);
    // The rest of the frame is skipped, including the end checks, so a monster felled by the
    // automatic skill is dealt with in a later frame.
    if (frameEnds) return;
    aimShown = false;
    readyPass();
    // A monster brought to 0 by an attack in readyPass gets no turn in the same frame.
    if (currentMonster->blood > 0) monsterTurn();
  }
  bloodPass();
  if (escapePass()) return;
  // The flags are read again because the steps above may have changed them. This also keeps
  // endChecks from starting a second handover while the fallen monster is still current.
  if (battlePaused || chainHandingOver || loopStopped) return;
  endChecks();
}

void BattleState::memberPass() {
  for (People* p : party) {
    updatePeopleCurrent(*p);
    if (p->blood < 1) {
      // The fallen restart from an empty gauge, and their buffs' frame counters stand still.
      p->gauge = 0;
      continue;
    }
    if (p->stunFrames < 1 && p->dazeFrames < 1) {
      // A divisor of 200 fills the gauge in about 200 frames. Filling stops at 1, and also for the
      // whole party while an escape is counting.
      if (escapeFrames == 0 && p->gauge < 1) p->gauge += 1.0f / catalog::speedDivisor(p->current.speed);
    } else {
      if (p->stunFrames > 0) p->stunFrames -= 1;
      if (p->dazeFrames > 0) p->dazeFrames -= 1;
    }
    for (size_t i = 0; i < p->buffs.size();) {
      Buff& b = p->buffs[i];
      b.frameCount -= 1;
      // Spent buffs are cleared only in this early stretch of the gauge, not the moment they run
      // out. The index stays put after a removal, so removeBuffFromPeople must really take the
      // entry out or the loop would not end.
      if (p->gauge >= 0.1f && p->gauge <= 0.2f && spent(b)) {
        removeBuffFromPeople(*p, b.id);
        continue;
      }
      ++i;
    }
  }
}

void BattleState::monsterGauge() {
  Monster& m = *currentMonster;
  updateMonsterCurrent(m);
  if (m.stunFrames < 1) {
    m.gauge += 1.0f / catalog::speedDivisor(m.current.speed);
  } else {
    // A stun late in the gauge breaks off an attack under way. The flag must be cleared, because
    // monsterTurn starts no basic attack while it is set.
    if (m.gauge >= 1 - m.attackTiming / catalog::speedDivisor(m.current.speed) && monsterAttacking) {
      view.playMonsterAnimation(m.idleAnim);
      monsterAttacking = false;
    }
    // Buff 702 goes in the last frame of the stun, just before the counter reaches 0.
    if (m.stunFrames == 1) removeBuffFromMonster(m, 702);
    m.stunFrames -= 1;
  }
  for (size_t i = 0; i < m.buffs.size();) {
    Buff& b = m.buffs[i];
    b.frameCount -= 1;
    // Unlike members' buffs, the monster's are dropped as soon as they are spent, at any gauge.
    if (spent(b)) {
      removeBuffFromMonster(m, b.id);
      continue;
    }
    ++i;
  }
}

void BattleState::autoSkill(bool* frameEnds) {
  for (People* p : party) {
    const int kind = peopleCharacter(p->id);
    if (p->blood <= 0 || !autoSkillMemberPresent || currentMonster->blood <= 0 || p->id != automaticPeopleId ||
        p->mainSkill.cost > power || p->stunFrames >= 1 || p->dazeFrames >= 1)
      continue;
    // Kinds 35 and 36 cast only above half blood: with a maximum of 100, 51 is enough and 50 is
    // not.
    if ((kind == 35 || kind == 36) && !(p->blood > p->maxBlood / 2)) continue;
    skill_p(*p, *currentMonster);
    *frameEnds = true;
    return;
  }
}

void BattleState::readyPass() {
  for (size_t i = 0; i < party.size(); ++i) {
    People& p = *party[i];
    if (p.blood < 1) {
      waitingBlink[i] = false;
      continue;
    }
    if (p.gauge >= 1 && !ziDongGongJi) aimShown = true;
    if (battleOver) aimShown = false;
    // In manual mode the mark keeps this block from running again while the member waits, so its
    // buffs act once per filled gauge and not every frame. The exact float comparison works
    // because the same constant was stored.
    if (p.gauge >= 1 && (p.gauge != kWaitingMark || ziDongGongJi)) {
      p.gauge = kWaitingMark;
      if (ziDongGongJi) {
        view.Attack_monster(p);
        p.gauge = 0;
        waitingBlink[i] = false;
      } else {
        waitingBlink[i] = true;
      }
      perActionBuffs(p);
    }
    blessing();
  }
}

void BattleState::perActionBuffs(People& p) {
  for (size_t i = 0; i < p.buffs.size();) {
    Buff& b = p.buffs[i];
    if (!b.inBattle) {
      ++i;
      continue;
    }
    for (BuffExplainType type : std::vector<BuffExplainType>(b.explain.types)) {
      if (type != BuffExplainType::Blood || currentMonster->blood <= 0) continue;
      updateBlood(p, static_cast<float>(buffBloodChange(b.explain.bloodValue, catalogueMaxBlood(p.id))));
    }
    // Tested before the count drops, so a buff that has just used its last action stays until
    // memberPass clears it or the next call here does.
    if (spent(b)) {
      removeBuffFromPeople(p, b.id);
      continue;
    }
    if (countsDown(b)) b.actionCount -= 1;
    ++i;
  }
}

void BattleState::blessing() {
  for (size_t i = 0; i < party.size(); ++i) {
    People& q = *party[i];
    // Acts on a member of kind 17 whose blood is 0 but whose death bloodPass has not yet marked;
    // once deadLabelShown is set, the blessing stops.
    if (peopleCharacter(q.id) != 17 || q.blood != 0 || deadLabelShown[i]) continue;
    view.showToast("skill_id_cifu", q.battlePos, kYellow);
    for (People* member : party) {
      // Each living member gains a fifth of its own catalogue maximum: 500 gives 100.
      if (member->blood > 0)
        updateBlood(*member, static_cast<float>(roundStatAmount(catalogueMaxBlood(member->id) / 5)));
    }
  }
}

void BattleState::monsterTurn() {
  Monster& m = *currentMonster;
  bool actionFree = true;
  if (battleFrames == 1) {
    for (size_t k = 0; k < m.skills.size(); ++k) {
      const Skill& s = m.skills[k];
      const int counter = k < m.skillCounters.size() ? m.skillCounters[k] : 0;
      // Stricter than the regular turn below: with cost 3 and counter 3 a skill cannot open the
      // battle but can be cast on a full gauge.
      bool opens = s.cost < counter;
      if (s.hpLineAtStart == 1) {
        // With maxBlood 1000 and 50 percent the line is 500, so blood of 499 opens and 500 does
        // not.
        const int line = roundStatAmount(static_cast<float>(m.maxBlood) * (static_cast<float>(s.hpLinePercent) / 100));
        opens = opens && static_cast<float>(m.blood) < static_cast<float>(line);
      }
      if (opens) {
        castMonsterSkill(m, k, "monster_skill");
        // Blocks the basic attack further down if the gauge is also full in this frame.
        actionFree = false;
        break;
      }
    }
  }
  // An index outside the skill list means the monster has no blood-line skill.
  const bool hasLine = m.hpLineSkill >= 0 && m.hpLineSkill < static_cast<int>(m.skills.size());
  monsterSkillHpLine =
      hasLine ? static_cast<float>(roundStatAmount(static_cast<float>(m.maxBlood) *
                                                   (static_cast<float>(m.skills[m.hpLineSkill].hpLinePercent) / 100)))
              : 0;
  if (m.gauge < 1) return;
  bool turnFree = true;
  for (size_t k = 0; k < m.skills.size(); ++k) {
    // Checked ahead of the counters, so below the line this skill is cast even when another is
    // ready, whatever its own counter says.
    if (hasLine && static_cast<float>(m.blood) < monsterSkillHpLine) {
      castMonsterSkill(m, static_cast<size_t>(m.hpLineSkill), "monster_skill2");
      turnFree = false;
      break;
    }
    const int counter = k < m.skillCounters.size() ? m.skillCounters[k] : 0;
    if (m.skills[k].cost <= counter) {
      castMonsterSkill(m, k, "monster_skill2");
      turnFree = false;
      break;
    }
  }
  // Runs after a cast has reset its counter, so that counter ends at 1. A basic attack adds its
  // own step on top.
  if (countsEveryAction(m)) {
    for (int32_t& counter : m.skillCounters) counter += 1;
  }
  if (actionFree && turnFree) {
    log("monster_attack");
    for (int32_t& counter : m.skillCounters) counter += 1;
    if (m.gauge >= 1 && !monsterAttacking && m.stunFrames <= 0) attack_m_action();
  }
  // The gauge is emptied even when no attack was started, so the monster has to fill it again.
  m.gauge = 0;
  monsterPerActionBuffs(m);
}

void BattleState::castMonsterSkill(Monster& m, size_t k, const char* line) {
  log(line);
  skill_m(m, m.skills[k]);
  // skillCounters may be shorter than skills; a skill without a counter counts as 0 and has
  // nothing to reset.
  if (k < m.skillCounters.size()) m.skillCounters[k] = 0;
}

void BattleState::monsterPerActionBuffs(Monster& m) {
  for (size_t i = 0; i < m.buffs.size();) {
    Buff& b = m.buffs[i];
    if (b.consumptionMode != BuffConsumptionMode::Actions && b.consumptionMode != BuffConsumptionMode::Once) {
      ++i;
      continue;
    }
    for (BuffExplainType type : std::vector<BuffExplainType>(b.explain.types)) {
      if (type == BuffExplainType::Blood) {
        updateBlood(m, static_cast<float>(buffBloodChange(b.explain.bloodValue, m.maxBlood)));
      }
    }
    // Here the count drops before the test, unlike for members: a buff with one action left and no
    // frames goes in this same turn. A Once buff goes after its first use regardless of its
    // counters.
    b.actionCount -= 1;
    if ((b.actionCount <= 0 && b.frameCount <= 0) || b.consumptionMode == BuffConsumptionMode::Once) {
      removeBuffFromMonster(m, b.id);
      continue;
    }
    ++i;
  }
}

void BattleState::bloodPass() {
  for (size_t i = 0; i < party.size(); ++i) {
    People& p = *party[i];
    const int maxBlood = static_cast<int>(p.maxBlood);
    if (p.blood > maxBlood) {
      p.blood = maxBlood;
    } else if (p.blood < 0) {
      // Only one branch runs per frame, so blood below 0 is raised to 0 now, and buff removal and
      // the death mark follow in the next pass.
      p.blood = 0;
    } else if (p.blood == 0) {
      for (size_t b = 0; b < p.buffs.size();) {
        if (p.buffs[b].inBattle && !p.buffs[b].keptAfterBattle) {
          removeBuffFromPeople(p, p.buffs[b].id);
          continue;
        }
        ++b;
      }
      deadLabelShown[i] = true;
    } else {
      deadLabelShown[i] = false;
    }
  }
  Monster& m = *currentMonster;
  if (m.blood > m.current.maxBlood) m.blood = m.current.maxBlood;
  if (m.blood < 0) m.blood = 0;
}

bool BattleState::escapePass() {
  if (escapeFrames <= 0) return false;
  const int before = escapeFrames;
  escapeFrames += 1;
  // Compares the value before the increment: starting from 1 with 60 needed frames, the escape
  // happens on the 61st pass. Paused frames count too.
  if (before > escapeNeedFrames) {
    battlePaused = true;
    escapeFromBattle();
    return true;
  }
  return false;
}

void BattleState::endChecks() {
  Monster& m = *currentMonster;
  // Defeat is checked first, so if the last member and the monster fall in the same frame the
  // battle is lost.
  if (!anyMemberAlive()) {
    BattleSave::countStat("zhandou_shibai_", m.id);
    showLose();
    return;
  }
  if (m.blood > 0) return;
  view.playMonsterAnimation(m.idleAnim);
  BattleSave::countStat("zhandou_shengli_", m.id);
  if (!monsterQueue.empty()) {
    pauseBattle();
    // Holds the fight even if the timer of pauseBattle runs out before the view has finished the
    // handover.
    chainHandingOver = true;
    view.chainHandOver(deathAnimation(m.id));
  } else {
    log("win");
    showWin();
  }
}

// Has to run before chainHandOverDone, otherwise update would find the fallen monster still
// current and begin another handover. Clearing monsterAttacking keeps the old monster's unfinished
// attack from blocking the new one.
void BattleState::continuous_monster() {
  if (monsterQueue.empty()) return;
  currentMonster = monsterQueue.front();
  monsterQueue.erase(monsterQueue.begin());
  updateMonsterCurrent(*currentMonster);
  monsterAttacking = false;
}

void BattleState::chainHandOverDone() {
  chainHandingOver = false;
  resumeBattle();
}
