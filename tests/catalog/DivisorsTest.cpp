/*
 * Checks that the divisors taken from maximum blood and speed are at least 1 for empty records,
 * and unchanged for real ones.
 */
#include <gtest/gtest.h>

#include "catalog/Divisors.h"
#include "catalog/MonsterList.h"
#include "catalog/PeopleList.h"

namespace {

TEST(Divisors, DefaultRecordsNeverDivideByZero) {
  auto people = PeopleList::getPeopleByName(27);
  auto monster = MonsterList::getMonsterByName(926);
  // Confirms that these ids really give zero; without that the checks below would prove nothing.
  ASSERT_EQ(people->maxBlood, 0.0f);
  ASSERT_EQ(monster->maxBlood, 0);
  EXPECT_EQ(catalog::maxBloodDivisor(*people), 1.0f);
  EXPECT_EQ(catalog::maxBloodDivisor(*monster), 1);
  EXPECT_EQ(catalog::speedDivisor(people->speed), 1);
  EXPECT_EQ(catalog::speedDivisor(monster->current.speed), 1);
  // Negative speeds are raised to 1 as well, not only zero.
  EXPECT_EQ(catalog::speedDivisor(-40), 1);
}

TEST(Divisors, RealRecordsKeepTheirValues) {
  auto people = PeopleList::getPeopleByName(1101);
  auto monster = MonsterList::getMonsterByName(719);
  EXPECT_EQ(catalog::maxBloodDivisor(*people), 135800.0f);
  EXPECT_EQ(catalog::maxBloodDivisor(*monster), 1000000);
  EXPECT_EQ(catalog::speedDivisor(monster->speed), 250);
  People half;
  half.maxBlood = 12.5f;
  // The fraction survives: 12.5 is neither rounded nor cut to a whole number.
  EXPECT_EQ(catalog::maxBloodDivisor(half), 12.5f);
}

}  // namespace
