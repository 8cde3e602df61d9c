#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/Buff.h"
#include "model/Skill.h"

// A character at a grade: character (1 to 26, 28 to 39) + 100 * grade (0 to 11).
using PeopleName = int32_t;

inline constexpr int32_t peopleCharacter(PeopleName id) {
  return id % 100;
}
inline constexpr int32_t peopleGrade(PeopleName id) {
  return id / 100;
}

// Battle values derived from a People; the battle rebuilds them every frame.
struct PeopleCurrent {
  int32_t carryWeight = 0;
  int32_t attack = 0;
  int32_t speed = 0;
  int32_t dodge = 0;
  int32_t hit = 0;
  int32_t spare1 = 0;
  int32_t spare2 = 0;
  float typeAttackBonus = 0;  // percent, against the current monster's type
  float typeReduction = 0;    // percent, against the current monster's type
  int32_t shield = 0;
  float damageReduction = 0;

  bool operator==(const PeopleCurrent&) const = default;
};

// One character of the party, the roster or the mercenary shop.
struct People {
  PeopleName id = 0;
  int32_t carryWeight = 0;
  int32_t foodPerMeal = 0;
  int32_t blood = 0;
  float maxBlood = 0;
  int32_t attack = 0;
  int32_t speed = 0;  // frames the action gauge needs to fill once
  int32_t dodge = 0;
  int32_t shield = 0;
  float damageReduction = 0;
  int32_t hit = 0;
  engine::Vec2 battlePos;
  float gauge = 0;
  int32_t stunFrames = 0;
  int32_t dazeFrames = 0;
  // Restraint levels (-1 none) against the monster types; type 4 stands before type 3.
  int32_t restraintType1 = 0;
  int32_t restraintType2 = 0;
  int32_t restraintType4 = 0;
  int32_t restraintType3 = 0;
  int32_t trapEvasion = 0;
  int32_t hirePrice = 0;
  std::array<int32_t, 6> traits{};
  std::string nameKey;
  std::string portraitPath;
  std::string battleImagePath;
  Skill mainSkill;
  std::vector<Skill> skills;
  std::vector<Buff> buffs;
  std::vector<Buff> hitBuffs;  // put on the monster each time this member damages it
  PeopleCurrent current;

  // Adds a signed delta and keeps the result within 0 .. the truncated maximum.
  void updateBlood(int delta);

  bool operator==(const People&) const = default;
};
