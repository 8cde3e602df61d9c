/*
 * Builds a battle monster by copying its table row into a fresh record, with monsterSkill()
 * producing each skill, and then derives the current values from the finished fields. An id
 * without a row skips both steps and keeps only the few defaults set at the start. Each call
 * returns a separate record owned by the caller.
 */
#include "catalog/MonsterList.h"

#include "catalog/MonsterSkills.h"
#include "catalog/MonsterTable.h"
#include "engine/base/Log.h"

namespace {

// Every monster stands at the same place; only its figure is offset.
constexpr engine::Vec2 kBattlePosition{360, 1150};

void applyRow(Monster& m, const catalog::MonsterRow& row) {
  m.attack = row.attack;
  m.blood = row.blood;
  m.maxBlood = row.maxBlood;
  m.speed = row.speed;
  m.dodge = row.dodge;
  // Copied into the derived values and read by no rule.
  m.extra1 = 1;
  m.extra2 = 8;
  m.animKey = row.nameKey;
  m.picOffset = {row.offset.x, row.offset.y};
  m.scale = row.scale;
  m.gauge = 0.0f;
  m.stunFrames = 0;
  m.type = row.type;
  m.battlePos = kBattlePosition;
  m.attackTarget = row.attackTarget;
  m.tint = {row.tint.r, row.tint.g, row.tint.b};
  m.lootGroup = row.lootGroup;
  m.hpLineSkill = row.lowBloodSkill;
  m.escapable = row.escape;
  m.attackSound = row.sounds.attack;
  m.skillSound = row.sounds.selfSkill;
  m.animKey2 = row.cryFolder;
  m.idleAnim = row.animations.idle;
  m.attackAnim = row.animations.attack;
  m.hitAnim = row.animations.selfSkill;
  m.hasStartBuffs = row.startBuffs;
  for (const catalog::MonsterSkillEntry& entry : row.skills) m.skills.push_back(catalog::monsterSkill(entry));
  // Counters run parallel to m.skills: entry i fills index i of both lists, so the two loops must
  // walk the same entries in the same order.
  for (const catalog::MonsterSkillEntry& entry : row.skills) m.skillCounters.push_back(entry.counter);
  // Appended after the skills' own counters so that their indexes still match; on a row without
  // skills it lands at index 0.
  if (row.loneCounter != catalog::kNoCounter) m.skillCounters.push_back(row.loneCounter);
  // Has to follow the assignments above: it reads maxBlood, attack, speed, dodge and both extras
  // from m, and a value set later would not reach m.current.
  m.current = MonsterList::initMonsterCurrent(&m);
}

}  // namespace

std::unique_ptr<Monster> MonsterList::getMonsterByName(MonsterName id) {
  auto monster = std::make_unique<Monster>();
  // applyRow() leaves attackTiming and id alone, so what is set here holds for known monsters too;
  // attack is only a fallback that the row overwrites.
  monster->attackTiming = 10.0f;
  monster->attack = -1000;
  monster->id = id;
  if (const catalog::MonsterRow* row = catalog::findMonsterRow(id)) {
    applyRow(*monster, *row);
  } else {
    // The id is part of the log key, so each unknown id gets its own warning.
    engine::logOnce(engine::LogLevel::Warning, engine::format("monster_unknown_%d", id),
                    "MonsterList: no monster %d, using the default record", id);
  }
  return monster;
}

MonsterCurrent MonsterList::initMonsterCurrent(const Monster* monster) {
  MonsterCurrent current;
  if (monster == nullptr) return current;
  current.maxBlood = monster->maxBlood;
  current.attack = monster->attack;
  current.speed = monster->speed;
  current.dodge = monster->dodge;
  current.extra1 = monster->extra1;
  current.extra2 = monster->extra2;
  current.shield = 0;
  current.damageReduction = 0;
  return current;
}
