/*
 * Resolves normal attacks in both directions: rolls hit and dodge, turns attack into damage
 * through restraint and reduction percentages, and hands the loss to updateBlood as a negative
 * amount. A member's blow enters through peopleActionCallBack. The monster's is started by
 * attack_m_action, which sets monsterAttacking and a timer; the timer's callback picks targets in
 * attack_m and runs monsterBlow on each. Splash, linked damage, guards and passive skills hang off
 * those blows. Random draws come from one shared source, so adding, dropping or reordering a draw
 * changes the results that follow.
 */
#include <algorithm>
#include <cmath>

#include "battle/BattleSave.h"
#include "battle/BattleState.h"
#include "engine/base/Log.h"
#include "model/BuffList.h"
#include "model/BuffMath.h"
#include "model/SkillList.h"

namespace {

constexpr engine::Color3B kPurple{138, 21, 173};
constexpr float kMissRise = 50;

// Restraint level of a member and the artefact that goes with the monster's type (4 before 3 in the record).
struct TypeRow {
  int type;
  // A pointer to member, so that one lookup by monster type can read the matching level from
  // whichever member is attacking or being hit.
  int People::*level;
  int attackArtefact;
  int defenceArtefact;
  const char* drugWord;
};
// Type 1 has no drug word, so typeRestraint_m leaves out the drug part for it.
constexpr TypeRow kTypeRows[] = {
    {1, &People::restraintType1, 194, 198, nullptr},
    {2, &People::restraintType2, 195, 199, "shou"},
    {3, &People::restraintType3, 196, 200, "gui"},
    {4, &People::restraintType4, 193, 197, "chong"},
};

// Gives null for a type outside 1 to 4; both restraint methods then return 0, which leaves the
// damage unscaled.
const TypeRow* typeRow(int type) {
  for (const TypeRow& row : kTypeRows) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

bool holds(const std::vector<Buff>& buffs, BuffId id) {
  for (const Buff& b : buffs) {
    if (b.id == id) return true;
  }
  return false;
}

}  // namespace

int BattleState::sishewuru_buzuyiweiyi(float x) {
  return roundStatAmount(x);
}

// Draws from a up to b - 1; the upper bound is excluded, so (1, 101) gives 1 to 100. An empty
// range returns 0 without using up a draw. Negative bounds work through unsigned wrap-around: for
// (-100, 100) n is 200, and the cast to int32_t brings the sum back to -100 to 99.
float BattleState::getARandomNumber(unsigned a, unsigned b) {
  const unsigned n = b - a;
  if (n == 0) return 0;
  const unsigned r = static_cast<unsigned>(random());
  return static_cast<float>(static_cast<int32_t>(r % n + a));
}

engine::Vec2 BattleState::scatterOverMonster() {
  // x is drawn in its own statement before y; as two constructor arguments the order of the draws
  // would be unspecified.
  const float x = getARandomNumber(-100, 100);
  const float y = getARandomNumber(-50, 50);
  return engine::Vec2(x, y);
}

// Picks evenly from 0 to n - 1 without the excluded index by listing the others first, so one draw
// is enough. With nothing left it returns 0, which can be the excluded index itself.
int BattleState::getARandomNumbertwo(int excluded, int n) {
  std::vector<int> left;
  for (int i = 0; i < n; ++i) {
    if (i != excluded) left.push_back(i);
  }
  const int k = static_cast<int>(getARandomNumber(0, static_cast<unsigned>(left.size())));
  return left.empty() ? 0 : left[k];
}

int BattleState::getARandomNumberthree(int excluded1, int excluded2, int n) {
  std::vector<int> left;
  for (int i = 0; i < n; ++i) {
    if (i != excluded1 && i != excluded2) left.push_back(i);
  }
  const int k = static_cast<int>(getARandomNumber(0, static_cast<unsigned>(left.size())));
  return left.empty() ? 0 : left[k];
}

// Percentage added to a member's damage. Level -1 counts as no level, and level 2 gives 60; the
// artefact value and the member's own bonus are added on top.
float BattleState::typeRestraint_p(const People& p, const Monster& m) {
  const TypeRow* row = typeRow(m.type);
  if (!row) return 0;
  const int level = p.*(row->level);
  const float levelPart = level != -1 ? 30.0f * level : 0.0f;
  return levelPart + getShenQiData(row->attackArtefact) + p.current.typeAttackBonus;
}

// Percentage added to the monster's damage, so a negative result protects the member. Level 2
// gives -60, level -1 gives +30, and level 1 gives nothing here. Artefact 183 at exactly 9999
// cancels this level part, whichever sign it has; the defence artefact and the drug value still
// count.
float BattleState::typeRestraint_m(const Monster& m, const People& p) {
  const TypeRow* row = typeRow(m.type);
  if (!row) return 0;
  const int level = p.*(row->level);
  float weakness = 0;
  if (level != 1) weakness = -30.0f * level * (getShenQiData(183) == 9999 ? 0.0f : 1.0f);
  float result = weakness - getShenQiData(row->defenceArtefact);
  if (row->drugWord) result += static_cast<float>(initFiveDrugBuffSingle(row->drugWord, p));
  return result;
}

void BattleState::peopleActionCallBack(People& member) {
  if (currentMonster) attack_p(member, *currentMonster);
}

// The first roll misses when it exceeds hit: with hit 95, rolls 96 to 100 fail. The dodge roll is
// drawn only after the first one succeeds. Kind 28 ignores its outcome but still uses up the draw.
void BattleState::attack_p(People& p, Monster& m) {
  const int kind = peopleCharacter(p.id);
  bool missed = getARandomNumber(1, 101) > p.current.hit;
  if (!missed) {
    const float r2 = getARandomNumber(1, 101);
    missed = r2 < m.current.dodge && kind != 28;
  }
  if (missed) {
    view.showMiss(m.battlePos + engine::Vec2(50, -250) + scatterOverMonster());
    // For kind 3 the cost of the first skill is a countdown, and a miss puts it back to 3.
    if (kind == 3 && !p.skills.empty()) p.skills[0].cost = 3;
    return;
  }
  // Restraint is applied first, and the reduction then works on the raised figure: attack 200 with
  // restraint 30 gives 260, and reduction 10 leaves 234.
  float d = static_cast<float>(p.current.attack);
  d = d + roundStatAmount(typeRestraint_p(p, m) * d / 100);
  d = d - roundStatAmount(m.current.damageReduction * d / 100);
  // Buff 832 on the monster costs the attacker the same amount. The loop walks a copy, so a change
  // to the monster's buffs during the call cannot invalidate it.
  for (const Buff& b : std::vector<Buff>(m.buffs)) {
    if (b.id == 832) updateBlood(p, -d, true);
  }
  updateBlood(2, m, -d, &p, true);
  // "guaiwushengyu" is what the monster has left, so the line carries its blood after the blow.
  log(engine::format("renwu_%d chenggong %d guaiwushengyu %d", p.id, static_cast<int>(d), m.blood));
  if (kind == 9) {
    // One roll for each party slot, with the attacker passed to addBuff every time; a roll of 1 to
    // 19 succeeds, and several can succeed in one attack.
    for (size_t i = 0; i < party.size(); ++i) {
      if (getARandomNumber(1, 101) < 20) {
        addBuff(BuffList::getBuffById(511), &p, &p);
        view.showToast("skill_id_30_tfm", p.battlePos, kPurple);
      }
    }
  }
  // The share returned as blood grows with the kind number: kind 5 with d at 100 gets back 40.
  const int steal = passiveSkillJudgment(p, 5002) ? roundStatAmount(kind * 8 * d / 100) : roundStatAmount(0);
  if (steal > 0) updateBlood(p, static_cast<float>(steal));
  updatePower(1);
  if (power > 20) power = 20;
  // Each landed blow counts the first skill down from 3 to 0, so three in a row cast it. The list
  // is tested again after skill_p because the cast may have changed it.
  if (kind == 3 && !p.skills.empty()) {
    p.skills[0].cost -= 1;
    if (p.skills[0].cost == 0) {
      skill_p(p, m, p.skills[0]);
      if (!p.skills.empty()) p.skills[0].cost = 3;
    }
  }
  for (const Buff& b : std::vector<Buff>(m.buffs)) {
    if (b.id == 830) addBuff(BuffList::getBuffById(1830), &p, &p);
    if (b.id == 831) addBuff(BuffList::getBuffById(1831), &p, &p);
  }
}

void BattleState::attack_m_action() {
  Monster& m = *currentMonster;
  view.playMonsterAnimation(m.attackAnim);
  monsterAttacking = true;
  // The blow lands when the timer fires: an attackTiming of 15 gives one second. currentMonster
  // must be set before this method is called.
  view.after(m.attackTiming * 2 / 30, "monsterActionCallBack", [this] { monsterActionCallBack(); });
}

void BattleState::monsterActionCallBack() {
  // The timer can outlive the attack it belongs to; a cleared flag or a missing monster makes it
  // do nothing.
  if (!monsterAttacking || !currentMonster) return;
  attack_m(*currentMonster);
  view.playMonsterAnimation(currentMonster->idleAnim);
  monsterAttacking = false;
}

void BattleState::attack_m(Monster& m) {
  if (m.blood <= 0) return;
  std::vector<People*> targets = getPeopleTarget(m.attackTarget, nullptr);
  if (!targets.empty()) {
    for (const Buff& b : m.buffs) {
      // addBuff stored the caster's id here for buffs 704 and 705, so this is the member who draws
      // the attack.
      const int named = b.explain.attackValue;
      if (b.id == 705) {
        for (People* q : party) {
          // Buff 705 turns every target into the named member but keeps their number, so three
          // targets become three blows on one member. If that member is dead, the chosen targets
          // stand.
          if (q->id == named && q->blood > 0) targets.assign(targets.size(), q);
        }
        break;
      }
      if (b.id != 704) continue;
      for (size_t j = 0; j < party.size(); ++j) {
        People* q = party[j];
        // Buff 704 acts only when the named member lives and is not already among the targets.
        if (q->id != named || q->blood <= 0 || std::find(targets.begin(), targets.end(), q) != targets.end()) continue;
        // The redirected attack keeps its shape. Code 12 hits the member and the one three slots
        // away, such as 1 and 4; code 11 hits the living members of that row of three; other codes
        // swap only the first target.
        if (m.attackTarget == 12) {
          targets = {q};
          const size_t other = j > 2 ? j - 3 : j + 3;
          if (other < party.size() && party[other]->blood > 0) targets.push_back(party[other]);
        } else if (m.attackTarget == 11) {
          targets.clear();
          const size_t first = j <= 2 ? 0 : 3;
          for (size_t s = first; s < first + 3 && s < party.size(); ++s) {
            if (party[s]->blood > 0) targets.push_back(party[s]);
          }
        } else {
          targets[0] = q;
        }
      }
    }
  }
  if (targets.empty()) targets = getPeopleTarget(m.attackTarget, nullptr);
  // The mark is written by the speech itself, not here, so a speech that gives up early can be
  // tried again at a later attack.
  if (m.id == 29 && BattleSave::onceMark("womenkuaipaoba") == 0) {
    view.after(1.0f, "womenkuaipao", [this] { womenkuaipao(); });
  }
  if (m.id == 30 && BattleSave::onceMark("kestrumzisha") == 0) {
    view.after(1.0f, "kestrumzisha", [this] { kestrumzisha(); });
  }
  // Shared by all blows of this attack, so updateBloodShare learns how many times guards have
  // already stepped in.
  int guardCount = 0;
  for (People* p : targets) monsterBlow(m, *p, &guardCount);
}

// The amount is negative: -40 on a stunned member becomes -60, and the splash and link calls then
// receive the raised figure.
void BattleState::loseBlood(People& p, float amount, Monster& m) {
  // A running breakable stun makes the blow count 1.5 times and ends.
  if (endBreakableStun(p)) amount = static_cast<float>(roundStatAmount(amount / 2 + amount));
  updateBlood(p, amount, true);
  if (m.attackTarget == 20 || m.attackTarget == 21) updatejianshe(p, static_cast<int>(amount));
  updateshanghailianjie(p, static_cast<int>(amount));
}

void BattleState::monsterBlow(Monster& m, People& p, int* guardCount) {
  const int kind = peopleCharacter(p.id);
  // Buff 510 makes the dodge certain except for kind 10; the roll is drawn either way. A dodge
  // returns before the passive skills at the end.
  const bool sureDodge = buffHaveJudgment(p, 510) && kind != 10;
  const float r = getARandomNumber(1, 101);
  if (r < p.current.dodge || sureDodge) {
    view.showMiss(p.battlePos);
    if (kind == 23) addBuff(BuffList::getBuffById(404), &p, &p);
    view.p_dodge(p);
    log(engine::format("guaiwu gongji renwu_%d gongjishibai", p.id));
    return;
  }
  float d = static_cast<float>(m.current.attack);
  d = d + roundStatAmount(typeRestraint_m(m, p) * d / 100);
  d = d - roundStatAmount((p.current.damageReduction + p.current.typeReduction) * d / 100);
  const bool linked = buffHaveJudgment(p, 829);
  view.Attack_people(p);
  if (kind == 29) d = static_cast<float>(roundStatAmount(d * 30 / 100 + d));
  // The stun's factor goes in here, 100 becoming 150, so the branches below end p's stun without
  // scaling again. Only the stun of a neighbour or linked member still adds its own half.
  if (p.dazeFrames > 0) d = static_cast<float>(roundStatAmount(d / 2 + d));
  const int slot = slotOf(p);
  auto neighbour = [&](int s) -> People* { return s >= 0 && s < static_cast<int>(party.size()) ? party[s] : nullptr; };
  // Slots 0 to 2 and 3 to 5 are separate rows, so slot 3 has no left neighbour and slot 2 no right
  // one.
  People* left = (slot - 1 >= 0 && slot != 3) ? neighbour(slot - 1) : nullptr;
  People* right = (slot + 1 <= 5 && slot != 2) ? neighbour(slot + 1) : nullptr;
  // A blow that would kill kind 15 passes to its living neighbours instead: with d at 100, two
  // lose 65 each, or a single one loses 130. Only when both are dead or absent does the member
  // take it.
  if (kind == 15 && p.blood <= d) {
    std::vector<People*> alive;
    if (left && left->blood > 0) alive.push_back(left);
    if (right && right->blood > 0) alive.push_back(right);
    if (alive.size() == 2) {
      view.showToast("skill_id_21_tfm", p.battlePos, kPurple);
      for (People* q : alive) loseBlood(*q, static_cast<float>(roundStatAmount(-d * 65 / 100)), m);
    } else if (alive.size() == 1) {
      view.showToast("skill_id_zibao", p.battlePos, kPurple);
      People& q = *alive[0];
      float s = static_cast<float>(roundStatAmount(-d * 130 / 100));
      if (endBreakableStun(q)) s = static_cast<float>(roundStatAmount(s / 2 + s));
      updateBlood(q, s, true);
      if (m.attackTarget == 20 || m.attackTarget == 21) updatejianshe(q, static_cast<int>(-d));
      updateshanghailianjie(q, static_cast<int>(s));
    } else {
      endBreakableStun(p);
      const int loss = roundStatAmount(-d);
      updateBlood(p, static_cast<float>(loss), true);
      if (m.attackTarget == 20 || m.attackTarget == 21) updatejianshe(p, static_cast<int>(-d));
      updateshanghailianjie(p, loss);
    }
  } else {
    People* guard = nullptr;
    if (left && peopleCharacter(left->id) == 30 && left->blood > 0) {
      guard = left;
    } else if (right && peopleCharacter(right->id) == 30 && right->blood > 0) {
      guard = right;
    }
    const bool splash = m.attackTarget == 20 || m.attackTarget == 21;
    if (guard && buffHaveJudgment(*guard, 709)) {
      *guardCount += 1;
      // The guard's share must be worked out before d is cut: from 100 the guard takes 30 and the
      // member 70.
      float s = static_cast<float>(roundStatAmount(-d * 3 / 10));
      if (endBreakableStun(*guard)) s = static_cast<float>(roundStatAmount(s / 2 + s));
      updateBloodShare(*guard, s, true, *guardCount);
      if (splash) updatejianshe(*guard, static_cast<int>(s));
      d = d * 7 / 10;
      endBreakableStun(p);
      updateBlood(p, static_cast<float>(roundStatAmount(-d)), true);
      if (splash) updatejianshe(p, static_cast<int>(-d));
      updateshanghailianjie(*guard, static_cast<int>(s));
      updateshanghailianjie(p, roundStatAmount(-d));
    } else {
      endBreakableStun(p);
      updateBlood(p, static_cast<float>(roundStatAmount(-d)), true);
      if (splash) updatejianshe(p, static_cast<int>(-d));
      if (linked) {
        for (People* q : party) {
          if (q->id == p.id) continue;
          for (const Buff& b : std::vector<Buff>(q->buffs)) {
            if (b.id != 829) continue;
            if (endBreakableStun(*q)) d = d / 2 + d;
            updateBlood(*q, static_cast<float>(roundStatAmount(-d)), true);
          }
        }
      }
    }
    // Buff 708 costs the monster twice the d that remains at this point; a guarded blow of 100 has
    // been cut to 70 and so costs it 140.
    if (buffHaveJudgment(p, 708)) updateBlood(m, -2 * d);
  }
  for (SkillId id : {5001, 7, 889}) {
    if (passiveSkillJudgment(p, id)) skill_p(p, m, SkillList::getSkillById(id));
  }
  if (kind == 24) addBuff(BuffList::getBuffById(508), &p, &p);
}

// Passes a loss on to the other holders of buff 829, with kind 15 starting no such chain. It goes
// straight to updateBlood rather than back through this method; otherwise two linked members would
// pass the loss to and fro without end.
void BattleState::updateshanghailianjie(People& p, int amount) {
  if (!buffHaveJudgment(p, 829) || peopleCharacter(p.id) == 15) return;
  for (People* q : party) {
    if (q->id == p.id) continue;
    for (const Buff& b : std::vector<Buff>(q->buffs)) {
      if (b.id == 829) updateBlood(*q, static_cast<float>(roundStatAmount(static_cast<float>(amount))), true);
    }
  }
}

// Largest missing share of blood among living, wounded members, from 0 to below 1: 30 left of 120
// gives 0.75. It is 0 when nobody alive is wounded.
float BattleState::resultzhuyixueliang() const {
  float largest = 0;
  for (const People* p : party) {
    if (p->blood <= 0 || p->blood >= p->maxBlood) continue;
    largest = std::max(largest, (p->maxBlood - p->blood) / p->maxBlood);
  }
  return largest;
}

bool BattleState::buffHaveJudgment(const People& p, BuffId id) {
  return holds(p.buffs, id);
}

void BattleState::womenkuaipao() {
  // A lone member, or a party of kind 11 only, has nobody to speak: no speech, no pause.
  std::vector<People*> speakers;
  for (People* p : party) {
    if (peopleCharacter(p->id) != 11) speakers.push_back(p);
  }
  if (party.size() == 1 || speakers.empty()) return;
  People* speaker = speakers[static_cast<size_t>(getARandomNumber(0, static_cast<unsigned>(speakers.size())))];
  view.showSpeech(29, peopleCharacter(speaker->id));
  pauseBattle();
  // Set only once the speech has been shown; the early return above leaves the mark unset.
  BattleSave::setOnceMark("womenkuaipaoba");
}

void BattleState::kestrumzisha() {
  view.showSpeech(30, 0);
  pauseBattle();
  BattleSave::setOnceMark("kestrumzisha");
}
