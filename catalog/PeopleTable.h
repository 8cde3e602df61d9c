#pragma once

#include <array>
#include <span>

#include "catalog/TableValues.h"

namespace catalog {

inline constexpr int kGradeCount = 12;

// Grades first to last, both included.
struct GradeRange {
  int first = 0;
  int last = kGradeCount - 1;
  constexpr bool holds(int grade) const { return grade >= first && grade <= last; }
};

struct PeopleSkillEntry {
  int skillId;
  GradeRange grades;
};

// A buff the character hands on to the monster with every damaging normal attack.
struct PeopleHitBuffEntry {
  int buffId;
  int recipient;
  int frameCount;  // kKeep: the buff table's
  GradeRange grades;
};

enum class PeopleField { Speed, Dodge, HirePrice, RestraintType2, NameKey };

// A value that differs from the base row at some grades.
struct PeopleOverride {
  PeopleField field;
  GradeRange grades;
  int value = 0;
  const char* nameKey = nullptr;  // for PeopleField::NameKey
};

struct PeopleRow {
  int base;
  int carryWeight;
  int foodPerMeal;
  int speed;
  int dodge;
  int trapEvasion;
  std::array<int, 4> restraint;  // against monster types 1, 2, 4 and 3, in the record's order
  int mainSkill;
  int mainSkillTarget;  // kKeep: the skill table's
  const char* nameKey;
  std::span<const PeopleSkillEntry> skills;
  std::span<const PeopleHitBuffEntry> hitBuffs;
  std::span<const PeopleOverride> overrides;
  std::array<int, kGradeCount> blood;
  std::array<int, kGradeCount> attack;
};

// The row of a roster base (1 to 26, 28 to 39), or nullptr.
const PeopleRow* findPeopleRow(int base);
// Every row, by ascending base.
std::span<const PeopleRow> peopleRows();

}  // namespace catalog
