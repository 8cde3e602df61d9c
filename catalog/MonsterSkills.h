#pragma once

#include "catalog/MonsterTable.h"
#include "model/Buff.h"
#include "model/Skill.h"

namespace catalog {

// Applies a row's change to one buff of a copied skill.
void changeBuff(Buff& buff, const MonsterBuffChange& change);
// The skill table's record for the entry, with the entry's changes made on the copy. A change aimed at a
// buff slot the skill does not have is logged once and left out.
Skill monsterSkill(const MonsterSkillEntry& entry);

}  // namespace catalog
