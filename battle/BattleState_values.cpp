/*
 * Rebuilds the current figures of members and monster and applies every change of blood. A rebuild
 * starts from fresh base figures, adds the held items and buffs, and stores the result at the end,
 * so nothing piles up from one rebuild to the next. For members it also fires one-shot passive
 * skills, which can lead back through skill_p into blood and buff changes while the rebuild is
 * still running. Blood updates show a figure, change the blood and then hand on the striker's hit
 * buffs.
 */
#include "battle/BattleSave.h"
#include "battle/BattleState.h"
#include "catalog/Divisors.h"
#include "catalog/MonsterList.h"
#include "catalog/PeopleList.h"
#include "catalog/ShenQiTable.h"
#include "engine/base/Log.h"
#include "model/BuffList.h"
#include "model/BuffMath.h"
#include "model/HandOverLists.h"

namespace {

constexpr engine::Color3B kPurple{138, 21, 173};
constexpr engine::Color3B kYellow{255, 255, 0};

// Frames per gauge once a speed factor (in percent) applies; factors below 1 count as 1.
int speedWithFactor(int speed, double factor) {
  // Speed counts frames, so a smaller number is faster. With a divisor of 100, perFrame is 3: a
  // factor of 150 gives 66 frames and 75 gives 133.
  const float perFrame = 300.0f / static_cast<float>(catalog::speedDivisor(speed));
  const double scaled = perFrame * std::max(factor, 1.0) / 100;
  return static_cast<int>(300 / scaled);
}

// The one-shot passive skills: when the condition holds they cast the first passive skill and leave.
enum class Trigger { Always, MonsterType2, FrontMember, SelfTarget, Fallen, MonsterType3, Buff310Removed };
// castEntry is an index into the member's skills, with -1 for no cast. toastFirst shows the toast
// before the cast, and without it the toast depends on the cast going ahead.
struct TriggerRow {
  SkillId id;
  Trigger condition;
  const char* logLine;   // null: none
  const char* toastKey;  // null: none
  bool toastFirst;
  int castEntry;
};
constexpr TriggerRow kTriggers[] = {
    {5004, Trigger::Always, "renwu_%d xianshou", nullptr, false, -1},
    {9, Trigger::MonsterType2, "renwu_%d liehubiaoji", "skill_id_9", false, 0},
    {15, Trigger::FrontMember, "renwu_%d qianglihoudun", "skill_id_14_tfm", true, 0},
    {5005, Trigger::SelfTarget, nullptr, nullptr, false, 0},
    {17, Trigger::Fallen, "renwu_%d tongguiyujin", "skill_id_17", false, 0},
    {56, Trigger::Always, nullptr, "skill_id_56", false, 0},
    {5013, Trigger::Always, nullptr, "skill_id_23_tfm", false, 0},
    {5014, Trigger::Always, nullptr, "skill_id_55_tfm", false, 0},
    {20021, Trigger::MonsterType3, nullptr, "skill_id_20021", false, 0},
    {20022, Trigger::Always, nullptr, "skill_id_20022", false, 0},
    {20023, Trigger::Buff310Removed, nullptr, "skill_id_20023", false, 0},
    {58, Trigger::Always, nullptr, "skill_id_58", false, 0},
    {50043, Trigger::Always, nullptr, "skill_id_50043", false, 1},
    {59, Trigger::Always, nullptr, "skill_id_59", false, 0},
    {57, Trigger::Always, nullptr, "skill_id_57", false, 0},
};

const TriggerRow* triggerRow(SkillId id) {
  for (const TriggerRow& row : kTriggers) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// The value slots of a buff's effect that go with the monster's type.
struct TypeValues {
  int type;
  int32_t BuffExplain::*attack;
  int32_t BuffExplain::*reduction;
};
constexpr TypeValues kTypeValues[] = {
    {1, &BuffExplain::attackVsType1, &BuffExplain::reductionVsType1},
    {2, &BuffExplain::attackVsType2, &BuffExplain::reductionVsType2},
    {4, &BuffExplain::attackVsType4, &BuffExplain::reductionVsType4},
    {3, &BuffExplain::attackVsType3, &BuffExplain::reductionVsType3},
};

// Null for a type without a row, which callers take as no bonus.
const TypeValues* typeValues(int type) {
  for (const TypeValues& row : kTypeValues) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

}  // namespace

void BattleState::initSQ() {
  for (const ShenQiPair& pair : readShenQiList(BattleSave::shenQiList())) {
    shenQiList.push_back({pair.level, pair.itemId});
  }
  // Has to follow the loading loop, since getShenQiData searches the list just filled.
  if (getShenQiData(182) > 0) updatePower(2);
}

// The first entry with the id counts, and 0 means the item is not held.
float BattleState::getShenQiData(int itemId) const {
  for (const ShenQi& sq : shenQiList) {
    if (sq.itemId == itemId) return shenQiBonus(itemId, sq.level);
  }
  return 0;
}

void BattleState::updatePeopleCurrent(People& p) {
  PeopleCurrent cur = PeopleList::initPeopleCurrent(&p);
  const int kind = peopleCharacter(p.id);
  const float bonus182 = getShenQiData(182);
  if (bonus182 != 0) cur.attack += roundStatAmount(static_cast<float>(p.attack * bonus182 * 0.01));
  const float bonus189 = getShenQiData(189);
  // A bonus of 9999 comes to a tenth of the base attack.
  if (bonus189 != 0) cur.attack += roundStatAmount(static_cast<float>(p.attack * (bonus189 / 9999) * 0.1));
  cur.damageReduction += getShenQiData(186);
  const float bonus187 = getShenQiData(187);
  if (bonus187 != 0) cur.speed = speedWithFactor(cur.speed, bonus187 * 0.5 + 100);
  cur.dodge = static_cast<int>(static_cast<float>(cur.dodge) + getShenQiData(188));
  cur.typeAttackBonus = 0;
  cur.typeReduction = 0;
  // List order matters. Percentage attack buffs add from the base p.attack, while 4046 and 801 act
  // on the running total: with attack 100, a 20 percent buff followed by 801 gives 84, but 801
  // first gives 90.
  for (const Buff& b : p.buffs) {
    if (!b.inBattle) continue;
    if (b.id == 318) cur.speed = speedWithFactor(cur.speed, 92.5);
    if (b.id == 319) cur.speed = speedWithFactor(cur.speed, 85);
    if (b.id == 320) cur.speed = speedWithFactor(cur.speed, 75);
    if ((kind == 11 || kind == 30) && p.id > 500 && b.id == 4046) {
      const float blood = static_cast<float>(p.blood);
      // The lowest band is tested first. With a maximum of 1000, 100 blood or less triples the
      // attack, 250 or less doubles it, and 500 or less adds half.
      if (p.maxBlood >= 10 * blood) {
        cur.attack = 3 * cur.attack;
      } else if (p.maxBlood >= 4 * blood) {
        cur.attack = 2 * cur.attack;
      } else if (p.maxBlood >= 2 * blood) {
        cur.attack += roundStatAmount(cur.attack / 2.0f);
      }
    }
    if (b.id == 801) cur.attack = static_cast<int>(static_cast<float>(cur.attack) * 0.7f);
    // Read by updateMonsterCurrent, which then raises the monster's dodge by 15.
    if (b.id == 323) buff323Flag = true;
    const BuffExplain& e = b.explain;
    for (BuffExplainType type : e.types) {
      switch (type) {
        case BuffExplainType::Attack:
          cur.attack += roundStatAmount(p.attack * e.attackValue / 100.0f);
          break;
        case BuffExplainType::Reduction:
          cur.damageReduction += static_cast<float>(e.reductionValue);
          break;
        case BuffExplainType::Dodge:
          cur.dodge += e.dodgeValue;
          break;
        case BuffExplainType::Speed:
          // Only half the value counts: 40 gives a factor of 120.
          cur.speed = speedWithFactor(cur.speed, e.speedValue * 0.5 + 100);
          break;
        case BuffExplainType::Control:
          for (BuffControlType control : e.controls) {
            if (control != BuffControlType::WildSwing) continue;
            // Rolled again at each rebuild, so the attack can change without any change of buffs.
            cur.attack += roundStatAmount(p.attack * (getARandomNumber(0, 200) - 50) / 100);
          }
          break;
        case BuffExplainType::TypeBonus:
          if (const TypeValues* values = typeValues(currentMonster ? currentMonster->type : 0)) {
            cur.typeAttackBonus += static_cast<float>(e.*(values->attack));
            cur.typeReduction += static_cast<float>(e.*(values->reduction));
          }
          break;
        default:
          break;
      }
    }
  }
  if (kind == 37) {
    // The flag keeps buff 886 from being added again at each rebuild. With a maximum of 200 it
    // comes at 100 blood and goes at 101. It is added after the buff loop, so the figures built in
    // this run do not include it.
    if (!halfBloodBuffOn && 2 * p.blood <= p.maxBlood) {
      addBuff(BuffList::getBuffById(886), &p, &p);
      halfBloodBuffOn = true;
    } else if (halfBloodBuffOn && 2 * p.blood > p.maxBlood) {
      removeBuffFromPeople(p, 886);
      halfBloodBuffOn = false;
    }
  }
  if (kind == 30) {
    int fallen = 0;
    for (const People* q : party) fallen += q->blood <= 0 ? 1 : 0;
    if (fallen == 0) {
      removeBuffFromPeople(p, 306);
    } else if (p.blood != 0) {
      auto held = std::find_if(p.buffs.begin(), p.buffs.end(), [](const Buff& b) { return b.id == 306; });
      if (held != p.buffs.end()) {
        // A held buff 306 is adjusted in place, so only one copy exists. It is worth 20 per fallen
        // member: two down make 40.
        held->explain.attackValue = 20 * fallen;
      } else {
        Buff avenger = BuffList::getBuffById(306);
        avenger.explain.attackValue = 20 * fallen;
        addBuff(avenger, &p, &p);
      }
    }
  }
  // Runs before the new figures are stored, so a skill cast here still strikes with the attack in
  // the old p.current. Storing first would change that damage.
  triggerSkills(p, cur);
  p.current = cur;
}

void BattleState::triggerSkills(People& p, PeopleCurrent&) {
  for (size_t i = 0; i < p.skills.size();) {
    const TriggerRow* row = triggerRow(p.skills[i].id);
    if (!row || !currentMonster) {
      ++i;
      continue;
    }
    Monster& m = *currentMonster;
    bool holds = true;
    switch (row->condition) {
      case Trigger::MonsterType2:
        holds = m.type == 2;
        break;
      case Trigger::MonsterType3:
        holds = m.type == 3;
        break;
      case Trigger::FrontMember:
        holds = !getPeopleTarget(14, &p).empty();
        break;
      case Trigger::SelfTarget:
        holds = !getPeopleTarget(7, &p).empty();
        break;
      case Trigger::Fallen:
        holds = p.blood <= 0;
        break;
      case Trigger::Buff310Removed:
        holds = buff310Removed;
        break;
      case Trigger::Always:
        break;
    }
    if (!holds) {
      ++i;
      continue;
    }
    const SkillId id = row->id;
    bool casts = row->castEntry >= 0;
    if (row->condition == Trigger::Fallen) {
      // The chance comes from the member's first skill: 40 succeeds on rolls 0 to 39 of 0 to 99. A
      // failed roll still uses up the passive and still lifts buff 705.
      const Skill first = p.skills.empty() ? Skill() : p.skills[0];
      casts = getARandomNumber(0, 100) < first.chance;
    }
    if (row->logLine && (casts || row->condition != Trigger::Fallen)) log(engine::format(row->logLine, p.id));
    if (id == 5004) p.gauge = 1;
    // Lowers the monster's own dodge, not its current figure, so the next rebuild does not undo
    // it.
    if (id == 9) m.dodge -= 30;
    if (row->toastKey && row->toastFirst) view.showToast(row->toastKey, p.battlePos, kPurple);
    if (casts) {
      const size_t entry = static_cast<size_t>(row->castEntry);
      if (entry < p.skills.size()) skill_p(p, m, p.skills[entry]);
      if (row->toastKey && !row->toastFirst) view.showToast(row->toastKey, p.battlePos, kPurple);
    }
    if (row->condition == Trigger::Fallen) removeBuffFromMonster(m, 705);
    if (row->condition == Trigger::Buff310Removed) buff310Removed = false;
    // The index is not advanced after a removal, because the next skill moves into this place and
    // would otherwise be skipped.
    removeSkill_p(p, id);
  }
}

void BattleState::updateMonsterCurrent(Monster& m) {
  MonsterCurrent cur = MonsterList::initMonsterCurrent(&m);
  for (const Buff& b : m.buffs) {
    const BuffExplain& e = b.explain;
    for (BuffExplainType type : e.types) {
      switch (type) {
        case BuffExplainType::Attack:
          if (b.id == 324) {
            // With a maximum of 1000, buff 324 adds the full base attack below 250 blood, half of
            // it below 500, and nothing from 500 up.
            if (4 * m.blood < m.maxBlood) {
              cur.attack += m.attack;
            } else if (2 * m.blood < m.maxBlood) {
              cur.attack += roundStatAmount(m.attack / 2.0f);
            }
          } else {
            cur.attack += roundStatAmount(m.attack * e.attackValue / 100.0f);
          }
          break;
        case BuffExplainType::Reduction:
          cur.damageReduction += e.reductionValue;
          break;
        case BuffExplainType::Dodge:
          cur.dodge += e.dodgeValue;
          break;
        case BuffExplainType::Speed:
          cur.speed = speedWithFactor(cur.speed, e.speedValue * 0.5 + 100);
          break;
        default:
          break;
      }
    }
  }
  if (buff323Flag) cur.dodge += 15;
  m.current = cur;
}

void BattleState::updatejianshe(People& p, int amount) {
  for (size_t i = 0; i < party.size() && i <= 2; ++i) {
    if (party[i] != &p || i + 3 >= party.size()) continue;
    People& q = *party[i + 3];
    // The member behind a front slot takes half, cut towards zero: -45 passes on -22. An amount of
    // -1 passes on 0, which still brings the monster's hit buffs.
    if (q.blood > 0) updateBlood(q, static_cast<float>(amount / 2), true);
  }
}

void BattleState::updateBlood(People& p, float v, bool fromMonster) {
  // Six rolls for the figure's path, drawn on every call.
  auto roll = [this](int a, int b) {
    return static_cast<int>(getARandomNumber(static_cast<unsigned>(a), static_cast<unsigned>(b)));
  };
  BattleView::FigurePath path;
  path.dx = roll(-10, 25);
  path.dy = roll(1, 25);
  path.ox = roll(-20, 20);
  path.oy = roll(-15, 25);
  path.t = roll(8, 15);
  path.w = roll(0, 4);
  // Item 181 raises gains only, by a percentage of maximum blood: a bonus of 5 with a maximum of
  // 200 adds 10. Losses are untouched.
  if (v > 0) v = static_cast<float>(v + getShenQiData(181) * 0.01 * p.maxBlood);
  if (v != 0) view.showPeopleBlood(p, static_cast<int>(v), path);
  p.updateBlood(static_cast<int>(v));
  // A fallen kind 31 returns at full blood on rolls 1 to 44 out of 100.
  if (peopleCharacter(p.id) == 31 && p.blood <= 0 && getARandomNumber(1, 101) < 45) {
    view.showToast("skill_id_fuhuo", p.battlePos, kYellow);
    p.updateBlood(static_cast<int>(p.maxBlood));
  }
  if (v <= 0 && fromMonster && currentMonster) {
    // Walks a copy, so addBuff cannot disturb the loop by changing the monster's list.
    for (const Buff& b : std::vector<Buff>(currentMonster->hitBuffs)) addBuff(b, nullptr, &p);
  }
}

// Guard shares skip the item 181 bonus and the revival roll of updateBlood. The stack number only
// reaches the view, to tell several shares of one skill apart.
void BattleState::updateBloodShare(People& p, float v, bool fromMonster, int stack) {
  if (v < 0) view.showGuardShare(p, static_cast<int>(v), stack);
  p.updateBlood(static_cast<int>(v));
  if (v <= 0 && fromMonster && currentMonster) {
    for (const Buff& b : std::vector<Buff>(currentMonster->hitBuffs)) addBuff(b, nullptr, &p);
  }
}

float BattleState::updateBlood(int style, Monster& m, float v, People* attacker, bool fromMember) {
  const int amount = static_cast<int>(v);
  m.updateBlood(amount);
  if (amount != 0) {
    const engine::Vec2 at = m.battlePos + engine::Vec2(50, -200) + scatterOverMonster();
    view.showMonsterBlood(amount, amount > 0 ? 1 : style == 10 ? 10 : 2, at);
  }
  // Tests v, not the truncated amount, so a hit of -0.5 shows no figure but still brings the
  // attacker's hit buffs.
  if (v <= 0 && fromMember && attacker) {
    for (const Buff& b : std::vector<Buff>(attacker->hitBuffs)) addBuff(b, attacker, nullptr);
  }
  return v;
}
