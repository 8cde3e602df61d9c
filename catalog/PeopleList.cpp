/*
 * Builds a character record from its table row. The id splits into a base, which picks the row,
 * and a grade, which indexes the blood and attack arrays and selects the overrides, skills and hit
 * buffs that apply. The derived values are computed once the row is in place, and the blood bonus
 * comes last, from a shared static percent. A record keeps the bonus in force when it was built;
 * changing the percent later does not touch it.
 */
#include "catalog/PeopleList.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "catalog/PeopleTable.h"
#include "engine/base/Log.h"
#include "model/BuffList.h"
#include "model/SkillList.h"

float PeopleList::FLOAT_HAS_WUYUENINGSHEN = 0.0f;

namespace {

using catalog::PeopleField;
using catalog::PeopleRow;

// The row's value of a field at a grade, with the grade's override if it has one.
int valueAt(const PeopleRow& row, PeopleField field, int grade, int base) {
  // The first match wins, so where two overrides of a field overlap in grade, the earlier one in
  // the row decides.
  for (const catalog::PeopleOverride& o : row.overrides) {
    if (o.field == field && o.grades.holds(grade)) return o.value;
  }
  return base;
}

const char* nameKeyAt(const PeopleRow& row, int grade) {
  for (const catalog::PeopleOverride& o : row.overrides) {
    if (o.field == PeopleField::NameKey && o.grades.holds(grade)) return o.nameKey;
  }
  return row.nameKey;
}

const PeopleRow* rowOf(PeopleName id) {
  if (id < 0) return nullptr;
  int grade = peopleGrade(id);
  // The grade indexes the blood and attack arrays, which have kGradeCount entries, so 12 and above
  // must stop here.
  if (grade >= catalog::kGradeCount) return nullptr;
  return catalog::findPeopleRow(peopleCharacter(id));
}

void applyRow(People& p, const PeopleRow& row, PeopleName id) {
  const int grade = peopleGrade(id);
  p.id = id;
  p.attack = row.attack[grade];
  p.blood = row.blood[grade];
  p.maxBlood = static_cast<float>(row.blood[grade]);
  p.speed = valueAt(row, PeopleField::Speed, grade, row.speed);
  p.carryWeight = row.carryWeight;
  p.foodPerMeal = row.foodPerMeal;
  p.dodge = valueAt(row, PeopleField::Dodge, grade, row.dodge);
  p.trapEvasion = row.trapEvasion;
  p.traits.fill(100);
  p.gauge = 0.0f;
  p.stunFrames = 0;
  p.restraintType1 = row.restraint[0];
  p.restraintType2 = valueAt(row, PeopleField::RestraintType2, grade, row.restraint[1]);
  // Slot 2 feeds type 4 and slot 3 feeds type 3; putting these in number order would swap the two
  // values.
  p.restraintType4 = row.restraint[2];
  p.restraintType3 = row.restraint[3];
  // The row has no base hire price, so without an override the record keeps the value it already
  // had.
  p.hirePrice = valueAt(row, PeopleField::HirePrice, grade, p.hirePrice);
  p.nameKey = nameKeyAt(row, grade);
  // Both paths are built from p.nameKey, so it must be set first; a grade with its own key thereby
  // gets its own pictures.
  p.portraitPath = "battle/people_img/people_img_" + p.nameKey + ".png";
  p.battleImagePath = "battle/people_battle_img/people_img_" + p.nameKey + ".png";
  for (const catalog::PeopleHitBuffEntry& entry : row.hitBuffs) {
    if (!entry.grades.holds(grade)) continue;
    Buff buff = BuffList::getBuffById(entry.buffId);
    buff.targetKind = entry.recipient;
    if (entry.frameCount != catalog::kKeep) buff.frameCount = entry.frameCount;
    p.hitBuffs.push_back(std::move(buff));
  }
  p.mainSkill = SkillList::getSkillById(row.mainSkill);
  if (row.mainSkillTarget != catalog::kKeep) p.mainSkill.target = row.mainSkillTarget;
  for (const catalog::PeopleSkillEntry& entry : row.skills) {
    if (entry.grades.holds(grade)) p.skills.push_back(SkillList::getSkillById(entry.skillId));
  }
  p.battlePos = {0, 0};
  // Also reads hit, shield and damageReduction, which getPeopleByName() sets before it calls
  // applyRow(). Maximum blood is not among the values copied, so the bonus added later leaves
  // p.current correct.
  p.current = PeopleList::initPeopleCurrent(&p);
}

// Raises maxBlood alone; blood keeps the row's value.
void applyBloodBonus(People& p) {
  const float percent = PeopleList::FLOAT_HAS_WUYUENINGSHEN;
  // Written as a negated test so that a NaN percent returns here as well.
  if (!(percent > 0.0f)) return;
  const int32_t m = static_cast<int32_t>(p.maxBlood);
  const float x = static_cast<float>(m) * percent / 100.0f;
  // A maximum of 250 at 10 percent gives x = 25 and a result of 275. A small bonus still counts:
  // 30 at 1 percent gives x = 0.3, which rounds to 1, so 31. The sum is made in 64 bits because
  // the rounded bonus can be as large as the greatest int.
  p.maxBlood = static_cast<float>(int64_t{m} + PeopleList::sishewuru(x));
}

}  // namespace

std::unique_ptr<People> PeopleList::getPeopleByName(PeopleName id) {
  auto people = std::make_unique<People>();
  people->shield = 0;
  people->damageReduction = 0;
  people->hit = 100;
  people->attack = -1000;
  if (const PeopleRow* row = rowOf(id)) {
    applyRow(*people, *row, id);
  } else {
    engine::logOnce(engine::LogLevel::Warning, engine::format("people_unknown_%d", id),
                    "PeopleList: no character %d, using the default record", id);
  }
  // Runs for the default record too, where a maximum blood of 0 gives a bonus of 0.
  applyBloodBonus(*people);
  return people;
}

People PeopleList::getPeopleByName3(PeopleName id) {
  // Goes through the full build, so the overrides, the blood bonus and the unknown-id warning work
  // the same for both getters.
  std::unique_ptr<People> full = getPeopleByName(id);
  People light;
  light.attack = full->attack;
  light.maxBlood = full->maxBlood;
  light.dodge = full->dodge;
  // The skills can be moved out because full is discarded on return.
  light.mainSkill = std::move(full->mainSkill);
  light.skills = std::move(full->skills);
  light.damageReduction = full->damageReduction;
  light.speed = full->speed;
  light.id = full->id;
  light.hirePrice = full->hirePrice;
  return light;
}

PeopleCurrent PeopleList::initPeopleCurrent(const People* people) {
  PeopleCurrent current;
  if (people == nullptr) return current;
  current.carryWeight = people->carryWeight;
  current.attack = people->attack;
  current.speed = people->speed;
  current.dodge = people->dodge;
  current.hit = people->hit;
  current.typeAttackBonus = 0.0f;
  current.typeReduction = 0.0f;
  current.shield = people->shield;
  current.damageReduction = people->damageReduction;
  return current;
}

int PeopleList::sishewuru(float x) {
  // Clamped so that a huge bonus saturates instead of overflowing the integer.
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  // The cast cuts off the fraction, so adding a half first rounds: 2.5 becomes 3.0 and gives 3,
  // while 2.4 becomes 2.9 and gives 2. The work is done in double, which holds the int limits
  // exactly; float does not.
  if (x > 1.0f) return static_cast<int>(std::min(static_cast<double>(x) + 0.5, kMax));
  if (x < -1.0f) return static_cast<int>(std::max(static_cast<double>(x) - 0.5, kMin));
  // Takes everything above 0 up to and including 1, so 0.2 gives 1. The next line mirrors it for
  // negatives, and NaN fails every test and gives 0.
  if (x > 0.0f) return 1;
  if (x < 0.0f) return -1;
  return 0;
}
