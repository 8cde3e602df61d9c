/*
 * Turns a table entry into a finished skill: it takes the skill table's record by id, lays the
 * entry's values over it, then patches single buffs by slot. A field holding kKeep leaves the
 * record's value standing, so an entry needs to list only what differs.
 */
#include "catalog/MonsterSkills.h"

#include "engine/base/Log.h"
#include "model/SkillList.h"

namespace catalog {

namespace {

void keepOr(int32_t& field, int value) {
  // kKeep is reserved for "no change", so a table can't use that number as a real value.
  if (value != kKeep) field = value;
}

}  // namespace

void changeBuff(Buff& buff, const MonsterBuffChange& change) {
  keepOr(buff.id, change.id);
  keepOr(buff.targetKind, change.recipient);
  keepOr(buff.explain.bloodValue, change.effect1);
  keepOr(buff.explain.reductionValue, change.effect2);
  keepOr(buff.explain.attackValue, change.effect3);
  keepOr(buff.explain.speedValue, change.effect4);
  keepOr(buff.explain.dodgeValue, change.effect5);
  // setCount takes effect only together with setMode; given alone it changes nothing.
  if (change.setMode != kKeep) {
    const auto mode = static_cast<BuffConsumptionMode>(change.setMode);
    if (change.setCount != kKeep) {
      buff.setConsumptionMode(mode, change.setCount);
    } else {
      buff.setConsumptionMode(mode);
    }
  }
  // Runs after setConsumptionMode(), so where a change gives both forms the directly written mode
  // and action count win.
  if (change.directMode != kKeep) buff.consumptionMode = static_cast<BuffConsumptionMode>(change.directMode);
  keepOr(buff.actionCount, change.directActionCounter);
  keepOr(buff.chance, change.chance);
  if (change.addEffectKind != kKeep) buff.explain.types.push_back(static_cast<BuffExplainType>(change.addEffectKind));
}

Skill monsterSkill(const MonsterSkillEntry& entry) {
  Skill skill = SkillList::getSkillById(entry.id);
  keepOr(skill.kind, entry.kind);
  keepOr(skill.target, entry.target);
  keepOr(skill.damagePercent, entry.power);
  keepOr(skill.healPercent, entry.heal);
  keepOr(skill.cost, entry.cooldown);
  keepOr(skill.hpLinePercent, entry.threshold);
  for (const MonsterBuffChange& change : entry.buffs) {
    // Slots count from 1: with two buffs, slots 1 and 2 pass and slot 3 is skipped. The first test
    // is what stops slot 0, which would otherwise index -1 below.
    if (change.slot < 1 || static_cast<size_t>(change.slot) > skill.buffs.size()) {
      engine::logOnce(engine::LogLevel::Error, engine::format("monster_skill_buff_%d_%d", entry.id, change.slot),
                      "MonsterList: skill %d has no buff %d to change", entry.id, change.slot);
      continue;
    }
    changeBuff(skill.buffs[change.slot - 1], change);
  }
  return skill;
}

}  // namespace catalog
