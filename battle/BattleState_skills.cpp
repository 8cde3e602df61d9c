/*
 * Takes skills from cast to effect for both sides. skill_p and skill_m check whether the caster
 * may act, fix the targets, start the action and pause the battle; a delayed callback then runs
 * skill_pp or skill_mm, which work out damage, healing and buffs. Blood can change in between, so
 * the landing step checks it again. Party skills other than the main one land at once. Slots 0 to
 * 2 are the front row and 3 to 5 the back row, with slot s + 3 behind slot s, and the targeting
 * rules rest on that layout.
 */
#include <algorithm>

#include "battle/BattleSave.h"
#include "battle/BattleState.h"
#include "catalog/Divisors.h"
#include "engine/base/Log.h"
#include "model/BuffList.h"
#include "model/BuffMath.h"

namespace {

// Used both as the pause and as the delay before landing, so the battle is held for as long as the
// action plays.
constexpr float kMemberSkillLanding = 2.0f;
constexpr float kMonsterSkillLanding = 0.9f;
constexpr engine::Color3B kPurple{138, 21, 173};

float ratio(const People& p) {
  return static_cast<float>(p.blood) / catalog::maxBloodDivisor(p);
}

bool holds(const std::vector<Buff>& buffs, BuffId id) {
  return std::any_of(buffs.begin(), buffs.end(), [id](const Buff& b) { return b.id == id; });
}

}  // namespace

void BattleState::changePower(int delta, bool sparkles) {
  // A gain that would pass the cap is refused whole, not trimmed. A loss larger than the pool
  // stops at 0 further down.
  if (power + delta > kPoolCap) return;
  for (int unit = power; unit < power + delta; ++unit) powerUnitSparkles[unit] = sparkles;
  power = std::max(0, power + delta);
}

void BattleState::menuSkillCallback(int slot) {
  if (battleOver || escapeFrames > 0 || slot < 0 || slot >= static_cast<int>(party.size())) return;
  People& member = *party[slot];
  // In automatic mode a tap chooses whose skill is to be cast automatically; it casts nothing
  // itself.
  if (autoSkillMemberPresent) {
    automaticPeopleId = member.id;
    updateAutomatic();
    return;
  }
  if (battlePaused || chainHandingOver) return;
  const int kind = peopleCharacter(member.id);
  if (member.mainSkill.cost <= power && member.stunFrames < 1 && member.dazeFrames < 1) {
    // Kinds 35 and 36 need more than half their blood: with a maximum of 200, 101 will do and 100
    // will not. Other kinds only need to be living.
    const bool halfBloodKind = kind == 35 || kind == 36;
    if ((halfBloodKind && member.blood > member.maxBlood * 0.5f) || (!halfBloodKind && member.blood > 0)) {
      skill_p(member, *currentMonster);
    }
  } else if (member.mainSkill.cost > power && member.blood > 0) {
    view.cannot_skill(member, 1);
  }
}

// Keeps automaticPeopleId and its saved copy in step, with -1 for nobody. Switching off clears
// both; switching on with both at -1 takes the first party member; otherwise the field overwrites
// a differing saved value.
void BattleState::updateAutomatic() {
  if (!autoSkillMemberPresent) {
    BattleSave::setAutomaticPeopleId(-1);
    automaticPeopleId = -1;
    return;
  }
  const int stored = BattleSave::automaticPeopleId();
  if (automaticPeopleId == -1 && stored == -1 && !party.empty()) {
    automaticPeopleId = party[0]->id;
    BattleSave::setAutomaticPeopleId(automaticPeopleId);
  } else if (automaticPeopleId != stored) {
    BattleSave::setAutomaticPeopleId(automaticPeopleId);
  }
}

void BattleState::skill_p(People& member, Monster& m) {
  skill_p(member, m, member.mainSkill);
  view.highlightSlot(member);
}

void BattleState::skill_p(People& member, Monster& m, Skill skill) {
  if (member.stunFrames >= 1 || member.dazeFrames >= 1) return;
  if (buffHaveJudgment(member, 833)) return;
  // Both skills cost the caster its own blood when they land, so they are refused at half blood or
  // less.
  if (member.blood * 100 / catalog::maxBloodDivisor(member) <= 50 && (skill.id == 45 || skill.id == 46)) {
    view.cannot_skill(member, 2);
    return;
  }
  // The cost is paid at the cast, before the landing is known to succeed. Skill 21 is left out
  // because skill_pp drains the whole pool for it and needs the full amount to work out its
  // damage.
  if (skill.id != 21) updatePower(-skill.cost);
  std::vector<People*> targets;
  // Skill 47 takes the whole party, fallen members included. Target code 5 leaves the list empty,
  // since it stands for the monster.
  if (skill.id == 47) {
    targets = party;
  } else if (skill.target != 5) {
    targets = getPeopleTarget(skill.target, &member);
  }
  (void)m;
  if (skill.id == member.mainSkill.id) {
    view.skill_p_action(member, targets, skill);
    pauseBattle(kMemberSkillLanding);
    // The callback keeps pointers to the caster and targets, so these must outlive the delay. The
    // skill itself is copied, and later changes to the member's skills do not touch it.
    People* caster = &member;
    view.after(kMemberSkillLanding, "skill_p_" + std::to_string(++castCounter),
               [this, caster, targets, skill] { skill_pp(*caster, targets, skill); });
  } else {
    skill_pp(member, targets, skill);
  }
}

void BattleState::skill_m(Monster& m, Skill skill) {
  if (m.stunFrames >= 1) return;
  // Under buff 705 the monster makes its plain attack in place of the skill.
  if (holds(m.buffs, 705)) {
    attack_m_action();
    return;
  }
  std::vector<People*> targets;
  if (skill.target != 5) {
    targets = getPeopleTarget(skill.target, nullptr);
    if (!targets.empty()) {
      for (const Buff& b : m.buffs) {
        // Buff 704 carries a member id in attackValue and pulls the skill onto that member, if
        // living and not already a target. The shape of the skill is kept: code 12 takes the
        // member's column, code 11 its living row, and other codes swap only the first target.
        if (b.id != 704) continue;
        for (size_t j = 0; j < party.size(); ++j) {
          People* q = party[j];
          if (q->id != b.explain.attackValue || q->blood <= 0 ||
              std::find(targets.begin(), targets.end(), q) != targets.end())
            continue;
          if (skill.target == 12) {
            targets = {q};
            // The column partner lies three slots away in either direction: slot 4 gives 1, slot 1
            // gives 4.
            const size_t other = j < 3 ? j + 3 : j - 3;
            if (other < party.size() && party[other]->blood > 0) targets.push_back(party[other]);
          } else if (skill.target == 11) {
            targets.clear();
            const size_t first = j < 3 ? 0 : 3;
            for (size_t s = first; s < first + 3 && s < party.size(); ++s) {
              if (party[s]->blood > 0) targets.push_back(party[s]);
            }
          } else {
            targets[0] = q;
          }
        }
      }
    }
  }
  // Without targets there is no action and no pause, yet the landing is still scheduled and then
  // finds nobody to hit.
  if (!targets.empty() || skill.target == 5) {
    view.skill_m_action(targets, skill);
    pauseBattle(kMonsterSkillLanding);
  }
  monsterSkill = skill;
  Monster* caster = &m;
  view.after(kMonsterSkillLanding, "skill_m_" + std::to_string(++castCounter),
             [this, caster, targets, skill] { skill_mm(*caster, targets, skill); });
}

bool BattleState::passiveSkillJudgment(const People& p, SkillId id) {
  if (id != 5001 && id != 5002 && id != 7 && id != 889) return false;
  for (const Skill& s : p.skills) {
    if (s.id != id) continue;
    // Holding 5002 is enough, even for a fallen member; the other ids need a living member and a
    // lucky roll.
    if (id == 5002) return true;
    if (p.blood > 0 && getARandomNumber(1, 101) < s.chance) return true;
  }
  return false;
}

std::vector<People*> BattleState::getPeopleTarget(Target code, People* caster) {
  std::vector<People*> living, fallen, front;
  for (People* p : party) {
    if (p->blood > 0) living.push_back(p);
    // Entries with id -1 are not counted as fallen members, so they cannot be picked for code 3.
    if (p->blood <= 0 && p->id != -1) fallen.push_back(p);
  }
  if (living.empty()) return {};
  const size_t size = party.size();
  // Each column offers its front member, or the one behind when the front one is down, so the back
  // row is exposed only through gaps.
  for (size_t c = 0; c < 3 && c < size; ++c) {
    if (party[c]->blood > 0) {
      front.push_back(party[c]);
    } else if (c + 3 < size && party[c + 3]->blood > 0) {
      front.push_back(party[c + 3]);
    }
  }
  auto pick = [this](const std::vector<People*>& list) -> People* {
    // The upper bound of the roll is exclusive, which keeps the index inside the list. The list
    // must not be empty.
    return list[static_cast<size_t>(getARandomNumber(0, static_cast<unsigned>(list.size())))];
  };
  auto rowOf = [&](size_t first) {
    std::vector<People*> row;
    for (size_t s = first; s < first + 3 && s < size; ++s) {
      if (party[s]->blood > 0) row.push_back(party[s]);
    }
    return row;
  };
  // The lowest blood ratio among the members that may be picked; differing tells whether ratios differ.
  auto lowest = [&](const People* excluded, bool* differing) -> People* {
    People* chosen = nullptr;
    bool set = false;
    float low = 0;
    for (People* q : living) {
      const float r = ratio(*q);
      if (set && r != low) *differing = true;
      const bool allowed =
          q != excluded && !(caster && peopleCharacter(caster->id) == 36 && peopleCharacter(q->id) == 36);
      if (allowed && (!set || r < low)) {
        chosen = q;
        low = r;
        set = true;
      }
    }
    return chosen;
  };
  const int slot = caster ? slotOf(*caster) : -1;
  switch (code) {
    case 1:
      return living;
    case 2:
      return {pick(living)};
    case 3:
      if (!fallen.empty()) return {pick(fallen)};
      [[fallthrough]];
    case 4: {
      bool differing = false;
      People* chosen = lowest(nullptr, &differing);
      // When all living members have the same ratio the choice is random; otherwise the first in
      // party order would win each tie.
      if (differing) return chosen ? std::vector<People*>{chosen} : std::vector<People*>{};
      return {pick(living)};
    }
    case 7:
      return caster ? std::vector<People*>{caster} : std::vector<People*>{};
    case 8:
    case 21:
      return front.empty() ? std::vector<People*>{} : std::vector<People*>{pick(front)};
    case 9: {
      std::vector<People*> row = rowOf(0);
      return row.empty() ? rowOf(3) : row;
    }
    case 10:
    case 20:
      return front;
    case 11: {
      const bool frontRow = getARandomNumber(0, 2) == 0;
      std::vector<People*> row = rowOf(frontRow ? 0 : 3);
      return row.empty() ? rowOf(frontRow ? 3 : 0) : row;
    }
    case 12: {
      if (front.empty()) return {};
      People* first = pick(front);
      std::vector<People*> list{first};
      const size_t s = static_cast<size_t>(slotOf(*first));
      // A member picked from the back row already stands in for a fallen front one, so nobody is
      // added behind it.
      if (s <= 2 && s + 3 < size && party[s + 3]->blood > 0) list.push_back(party[s + 3]);
      return list;
    }
    case 14:
      if (slot >= 3 && party[slot - 3]->blood > 0) return {party[slot - 3]};
      return {};
    case 15: {
      std::vector<People*> list;
      if (slot < 0) return list;
      // Slots 0 and 3 have no left neighbour and slot 2 no right one, because the next index
      // belongs to the other row. Fallen neighbours stay in the list here.
      if (slot != 0 && slot != 3) list.push_back(party[slot - 1]);
      if (slot != 2 && slot + 1 < static_cast<int>(size)) list.push_back(party[slot + 1]);
      return list;
    }
    case 16: {
      std::vector<People*> list;
      if (slot < 0) return list;
      list.push_back(caster);
      for (int s : {slot - 1, slot + 1}) {
        // The test s >= 0 has to be there: -1 / 3 is 0 in C++, so slot -1 would otherwise pass as
        // part of the front row.
        const bool sameRow = s >= 0 && s < static_cast<int>(size) && (s / 3 == slot / 3);
        if (sameRow && party[s]->blood > 0) list.push_back(party[s]);
      }
      return list;
    }
    case 17: {
      const int n = static_cast<int>(living.size());
      if (n == 1) return living;
      const int first = static_cast<int>(getARandomNumber(0, n));
      return {living[first], living[getARandomNumbertwo(first, n)]};
    }
    case 18: {
      const int n = static_cast<int>(living.size());
      if (n < 3) return living;
      const int first = static_cast<int>(getARandomNumber(0, n));
      const int second = getARandomNumbertwo(first, n);
      return {living[first], living[second], living[getARandomNumberthree(first, second, n)]};
    }
    case 19: {
      bool ignored = false;
      std::vector<People*> list;
      People* first = lowest(nullptr, &ignored);
      if (!first) return list;
      list.push_back(first);
      // Leaving out the first choice makes the second search find the next lowest ratio.
      if (People* second = lowest(first, &ignored)) list.push_back(second);
      return list;
    }
    default:
      return {};
  }
}

void BattleState::skill_pp(People& caster, std::vector<People*> targets, Skill skill) {
  const int kind = peopleCharacter(caster.id);
  const bool landsFallen = kind == 12 || kind == 16;
  // A caster that fell during the delay loses the cast, except for skill 17, which is triggered by
  // falling, and kinds 12 and 16. The cost already paid is handed to updatePowerfail.
  if (caster.blood < 1 && skill.id != 17 && !landsFallen) {
    view.skillFailed(caster, true);
    updatePowerfail(caster.mainSkill.cost);
    return;
  }
  const std::string name = engine::format("qzr_donghua/new_combat/skill_id_toast/skill_name_toast_%d.png", skill.id);
  if (view.hasPicture(name)) queueToast(caster.id, name);
  log(engine::format("renwu_%d skill_id_%d", caster.id, skill.id));
  Monster& m = *currentMonster;
  if (skill.target == 5) {
    if (skill.kind != 1 && skill.kind != 3) return;
    const float attack = static_cast<float>(caster.current.attack);
    const float r = typeRestraint_p(caster, m);
    float d = 0;
    if (skill.id == 21) {
      const int c = roundStatAmount(attack * 50 / 100);
      d = static_cast<float>(roundStatAmount(c * (r + 100) / 100));
      // Each unit of power from the seventh on multiplies the damage by 1.34: at power 8 a base of
      // 100 becomes 100 * 1.34 * 1.34, about 179.6. The pool must be drained after this loop,
      // which reads it.
      for (int unit = 7; unit <= power; ++unit) d *= 1.34f;
      updatePower(-power);
    } else {
      float factor = 1;
      if (skill.id == 888 && m.type == 2) factor = 1.5f;
      if (skill.id == 892 && (m.type == 2 || m.type == 4)) factor = 1.66f;
      int b = 0;
      // From 1000000 up, the rest is a percentage of the monster's present blood, plus half the
      // caster's base attack. With 1000010, 5000 blood and attack 200, that is 500 + 100 = 600.
      if (skill.damagePercent >= 1000000) {
        b = roundStatAmount((skill.damagePercent - 1000000) * static_cast<float>(m.blood) / 100 + caster.attack / 2.0f);
      } else {
        b = roundStatAmount(skill.damagePercent * attack / 100 * factor);
      }
      // The type restraint is added as a percentage, then the monster's reduction is taken off the
      // sum: b = 200 with r = 20 gives 240, and a reduction of 25 leaves 180.
      d = static_cast<float>(roundStatAmount(r * b / 100) + b);
      d = d - roundStatAmount(m.current.damageReduction * d / 100);
    }
    updateBlood(m, -d);
    if (skill.id == 45) updateBlood(caster, static_cast<float>(-roundStatAmount(catalogueMaxBlood(caster.id) / 2)));
    // The caster gains the calculated damage, even if the monster had less blood left.
    if (skill.id == 48) updateBlood(caster, d);
    for (const Buff& b : skill.buffs) addBuff(b, &caster, nullptr);
    return;
  }
  if (skill.id == 47) {
    for (People* member : targets) addBuff(BuffList::getBuffById(m.type == 1 ? 312 : 313), member, member);
    return;
  }
  for (People* target : targets) {
    if (target->blood <= 0 && skill.target != 3) {
      view.skillFailed(*target, false);
      // Kinds 12 and 16 pass over a fallen target and go on. For other casters the rest of the
      // list is dropped, while targets already handled keep their effect.
      if (landsFallen) continue;
      updatePowerfail(caster.mainSkill.cost);
      return;
    }
    int a = 0;
    if (skill.id == 46) {
      // The amount is taken before the caster pays. Paying inside the loop means a second target
      // is served from what is left: 100 blood gives 45, then 55 gives 24.
      a = caster.blood * 45 / 100;
      updateBlood(caster, static_cast<float>(-roundStatAmount(caster.blood * 45 / 100.0f)));
    } else if (skill.id == 890) {
      // Skill 890 takes 30 percent of the maximum but stops at 1 blood: with a maximum of 200, a
      // target at 200 loses 60 and one at 50 loses 49.
      const float share = target->maxBlood * 30 / 100;
      if (target->blood == 1) {
        a = 0;
      } else if (roundStatAmount(share) < target->blood) {
        a = -static_cast<int>(share);
      } else {
        a = 1 - target->blood;
      }
    } else {
      a = roundStatAmount(catalogueMaxBlood(target->id) * skill.healPercent / 100);
    }
    if (peopleCharacter(target->id) == 36) a = roundStatAmount(static_cast<float>(a + a));
    if (buffHaveJudgment(*target, 834)) a = roundStatAmount(a / 2.0f);
    updateBlood(*target, static_cast<float>(a));
    if (skill.id == 31) {
      for (const Buff& b : target->buffs) {
        if (b.inBattle && b.harmful && b.id != 323) {
          removeBuffFromPeople(*target, b.id);
          // Only one harmful buff goes per cast, and leaving at once avoids walking on through a
          // list the removal may have changed.
          break;
        }
      }
    }
    for (const Buff& b : skill.buffs) addBuff(b, &caster, target);
  }
}

void BattleState::skill_mm(Monster& m, std::vector<People*> targets, Skill skill) {
  // A monster that died during the delay does nothing.
  if (m.blood <= 0) return;
  log(engine::format("guaiwu skill_id_%d", skill.id));
  if (skill.target == 5) {
    const int h = roundStatAmount(static_cast<float>(skill.healPercent) * m.maxBlood / 100);
    updateBlood(m, static_cast<float>(h));
    if (h > 0) log(engine::format("guaiwujiaxue %d guaiwushengyu  %d", h, m.blood));
    for (const Buff& b : skill.buffs) addBuff(b, nullptr, nullptr);
    return;
  }
  int leftShares = 0;
  for (People* targetHandle : targets) {
    People& t = *targetHandle;
    if (skill.kind == 1) {
      const int b = roundStatAmount(skill.damagePercent * static_cast<float>(m.current.attack) / 100);
      float d = static_cast<float>(roundStatAmount(typeRestraint_m(m, t) * b / 100) + b);
      // Both reductions are summed before they apply: a hit of 200 with 15 and 10 loses 25 percent
      // and becomes 150.
      d = d - roundStatAmount((t.current.damageReduction + t.current.typeReduction) * d / 100);
      // Skill 30005 replaces the damage worked out so far with a share of the target's maximum
      // blood, so reductions do not count; the two increases below still do.
      if (skill.id == 30005) d = static_cast<float>(roundStatAmount(t.maxBlood * resultzhuyixueliang()));
      // The increases compound: 100 becomes 150 when a stun is broken, then 195 on a kind 29.
      if (endBreakableStun(t)) d = static_cast<float>(roundStatAmount(d / 2 + d));
      if (peopleCharacter(t.id) == 29) d = static_cast<float>(roundStatAmount(d * 30 / 100 + d));
      const int slot = slotOf(t);
      const int size = static_cast<int>(party.size());
      People* left = slot - 1 >= 0 && slot != 3 ? party[slot - 1] : nullptr;
      People* right = slot + 1 < 6 && slot + 1 < size && slot != 2 ? party[slot + 1] : nullptr;
      const bool splash = skill.target == 20 || skill.target == 21;
      // A kind 15 that would not survive the hit passes it to its living neighbours instead, in
      // the branch at the end.
      if (peopleCharacter(t.id) != 15 || d < t.blood) {
        People* guard = nullptr;
        bool guardIsLeft = false;
        if (left && peopleCharacter(left->id) == 30 && left->blood > 0) {
          guard = left;
          guardIsLeft = true;
        } else if (right && peopleCharacter(right->id) == 30 && right->blood > 0) {
          guard = right;
        }
        if (guard && buffHaveJudgment(*guard, 709)) {
          // The guard's share must be worked out before d is cut: a hit of 100 costs the guard 30
          // and the target 70. Breaking the guard's stun raises only its own share, to 45.
          float s = static_cast<float>(roundStatAmount(-d * 3 / 10));
          if (endBreakableStun(*guard)) s = static_cast<float>(roundStatAmount(s / 2 + s));
          d = d * 7 / 10;
          if (guardIsLeft) {
            updateBloodShare(*guard, s, false, ++leftShares);
          } else {
            updateBlood(*guard, s);
          }
          updateBlood(t, -d);
          if (splash) {
            updatejianshe(*guard, static_cast<int>(s));
            updatejianshe(t, static_cast<int>(-d));
          }
          updateshanghailianjie(*guard, static_cast<int>(s));
          updateshanghailianjie(t, static_cast<int>(-d));
        } else {
          updateBlood(t, -d);
          if (splash) updatejianshe(t, static_cast<int>(-d));
          updateshanghailianjie(t, static_cast<int>(-d));
        }
        const float returned = guard ? roundStatAmount(d * 3 / 10) + d : d;
        if (buffHaveJudgment(t, 708)) {
          // The monster takes back twice what the target lost after any guard's share: 70 lost
          // returns 140.
          updateBlood(m, -2 * d);
        } else if (skill.id == 20003 || skill.id == 40005 || skill.id == 50036 || skill.id == 50050) {
          updateBlood(m, returned);
        }
      } else {
        std::vector<People*> alive;
        if (left && left->blood > 0) alive.push_back(left);
        if (right && right->blood > 0) alive.push_back(right);
        if (!alive.empty()) {
          view.showToast("skill_id_zibao", t.battlePos, kPurple);
          // The passed hit totals 130 percent: 65 each for two neighbours, or all of it for one.
          // With no living neighbour the target takes the plain hit itself.
          const float share = alive.size() == 2 ? 65 : 130;
          for (People* q : alive) {
            float loss = static_cast<float>(roundStatAmount(d * share / 100));
            if (endBreakableStun(*q)) loss = static_cast<float>(roundStatAmount(loss / 2 + loss));
            updateBlood(*q, -loss);
            if (splash) updatejianshe(*q, static_cast<int>(-loss));
            updateshanghailianjie(*q, static_cast<int>(-loss));
          }
        } else {
          updateBlood(t, -d);
          if (splash) updatejianshe(t, static_cast<int>(-d));
          updateshanghailianjie(t, static_cast<int>(-d));
        }
      }
      // Buffs still go to the original target, even when a guard or the neighbours took the
      // damage.
      for (const Buff& buff : skill.buffs) addBuff(buff, nullptr, &t);
    }
    if (skill.id == 30002) t.gauge = 0;
  }
}
