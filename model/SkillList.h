#pragma once

#include "model/Skill.h"

class SkillList {
 public:
  // A fresh skill for the number; a number without an entry gives the default skill carrying that number.
  static Skill getSkillById(SkillId id);
};
