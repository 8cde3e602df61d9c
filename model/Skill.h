#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "model/Buff.h"

// A skill number.
using SkillId = int32_t;

// Whom a skill or a monster's normal attack reaches (0 nobody, 1 every living member, 5 the monster, 7 the
// caster, ...); the battle turns the code into a list of party members.
using Target = int32_t;

struct Skill {
  std::string nameKey;  // spare: names are looked up as "skill_id_" + id
  int32_t kind = 0;     // 1 damages when cast, 3 damages only when a member casts it at the monster, 2 never
  SkillId id = 0;
  Target target = 0;
  int32_t damagePercent = 0;  // of the caster's attack; from 1000000 up a share of the monster's blood instead
  int32_t healPercent = 0;    // of the maximum blood of each one reached; negative takes blood
  int32_t cost = 0;           // skill-power points for a member, actions between uses for a monster
  std::vector<Buff> buffs;
  int32_t chance = 0;  // percent chance of a passive skill to trigger
  engine::Color4F color{0, 0, 0, 0};
  int32_t startBuffs = 0;
  int32_t hpLinePercent = 0;
  int32_t hpLineAtStart = 0;

  bool operator==(const Skill&) const = default;
};
