/*
 * Builds a Skill by value from two tables: one row gives the skill's own numbers, and the buff
 * rows naming the same id give its buffs. A buff starts as the standard one from BuffList and is
 * then adjusted by its row. Nothing is cached, so a caller may change the result freely.
 */
#include "model/SkillList.h"

#include <algorithm>

#include "model/BuffList.h"
#include "model/tables/SkillTable.h"

namespace {

engine::Color4F colorOf(SkillColor c) {
  switch (c) {
    case SkillColor::Red:
      return {1.0f, 0.05f, 0.05f, 0.04f};
    case SkillColor::Green:
      return {0.05f, 0.7f, 0.05f, 0.04f};
    case SkillColor::Purple:
      return {0.7f, 0.05f, 0.7f, 0.04f};
    case SkillColor::Yellow:
      return {0.7f, 0.7f, 0.05f, 0.04f};
    case SkillColor::None:
      break;
  }
  return {0, 0, 0, 0};
}

Buff changedBuff(const SkillBuffRow& row) {
  Buff b = BuffList::getBuffById(row.buff);
  // Here 0 means "keep the standard target", so a row cannot set the target to 0. The fields below
  // are tested for presence instead, so a 0 given there does replace the standard value.
  if (row.targetKind != 0) b.targetKind = row.targetKind;
  if (row.blood) b.explain.bloodValue = *row.blood;
  if (row.reduction) b.explain.reductionValue = *row.reduction;
  if (row.attack) b.explain.attackValue = *row.attack;
  if (row.speed) b.explain.speedValue = *row.speed;
  if (row.dodge) b.explain.dodgeValue = *row.dodge;
  if (row.mode) b.consumptionMode = *row.mode;
  if (row.frames) b.frameCount = *row.frames;
  if (row.chance) b.chance = *row.chance;
  return b;
}

}  // namespace

Skill SkillList::getSkillById(SkillId id) {
  Skill s;
  s.id = id;
  // Set before the lookup, so an id without a row comes back with a chance of 100.
  s.chance = 100;
  // The first row of an id wins, so a later duplicate row can never take over.
  auto rows = skillRows();
  auto row = std::find_if(rows.begin(), rows.end(), [id](const SkillRow& r) { return r.id == id; });
  if (row == rows.end()) return s;
  s.kind = row->kind;
  s.target = row->target;
  s.damagePercent = row->damagePercent;
  s.healPercent = row->healPercent;
  s.cost = row->cost;
  s.chance = row->chance;
  s.color = colorOf(row->color);
  s.startBuffs = row->startBuffs;
  s.hpLinePercent = row->hpLinePercent;
  s.hpLineAtStart = row->hpLineAtStart;
  // Unlike the skill row, all matching rows count, and the buffs come out in table order.
  for (const SkillBuffRow& b : skillBuffRows()) {
    if (b.skill == id) s.buffs.push_back(changedBuff(b));
  }
  return s;
}
