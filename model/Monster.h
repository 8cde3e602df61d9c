#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "model/Buff.h"
#include "model/Skill.h"

// A monster number of the monster catalogue.
using MonsterName = int32_t;

// Battle values derived from a Monster; rebuilt whenever its buffs change them.
struct MonsterCurrent {
  int32_t maxBlood = 0;
  int32_t attack = 0;
  int32_t speed = 0;
  int32_t dodge = 0;
  int32_t extra1 = 0;
  int32_t extra2 = 0;
  int32_t shield = 0;           // 1 blocks the next member skill that would hit
  int32_t damageReduction = 0;  // percent

  bool operator==(const MonsterCurrent&) const = default;
};

// One opponent. The catalogue starts from an all-zero record, so every default here is zero.
struct Monster {
  int32_t blood = 0;
  int32_t maxBlood = 0;
  int32_t attack = 0;
  int32_t speed = 0;  // frames the action gauge needs to fill once
  int32_t dodge = 0;
  int32_t extra1 = 0;
  int32_t extra2 = 0;
  int32_t type = 0;  // 1 to 4, for type restraint
  float gauge = 0;
  float gauge2 = 0;
  int32_t stunFrames = 0;
  engine::Vec2 battlePos;
  int32_t escapable = 0;  // 0: the party cannot flee
  std::vector<Buff> hitBuffs;
  MonsterName id = 0;
  std::string animKey;
  engine::Vec2 picOffset;
  float scale = 0;
  std::string animKey2;
  int32_t attackSound = 0;
  int32_t skillSound = 0;
  std::vector<Skill> skills;
  std::vector<int32_t> skillCounters;  // monster actions since each skill was last used
  std::vector<Buff> buffs;
  int32_t lootGroup = 0;
  Target attackTarget = 0;
  MonsterCurrent current;
  std::string spareText;
  float attackTiming = 0;  // the normal attack's animation step lasts attackTiming * 2 / 30 s
  engine::Vec2 sparePoint1;
  std::vector<engine::Vec2> sparePoints;
  engine::Vec2 sparePoint2;
  std::string spareText2;
  int32_t extra3 = 0;
  int32_t extra4 = 0;
  engine::Color3B tint{0, 0, 0};
  int32_t idleAnim = 0;
  int32_t attackAnim = 0;
  int32_t hitAnim = 0;
  int32_t spareInt = 0;
  int32_t hasStartBuffs = 0;
  int32_t hpLineSkill = 0;  // index in skills of the blood-threshold skill; -1 none
  int32_t spareInt2 = 0;
  int32_t spareInt3 = 0;

  // Adds a signed delta and keeps the result within 0 .. maxBlood.
  void updateBlood(int delta);

  bool operator==(const Monster&) const = default;
};

// The monsters of a scripted battle: "a_b" one of them at random, "a,b" all of them in order, "a" just one.
struct MonsterGroup {
  std::string monsters;
  int32_t lootGroup = 0;  // loot of a list battle; -1 none

  bool operator==(const MonsterGroup&) const = default;
};
