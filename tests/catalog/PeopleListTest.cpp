/*
 * Checks the records that PeopleList builds for character ids, where an id is a base from 1 to 39
 * plus 100 times a grade from 0 to 11. One table of expected values covers chosen ids in detail,
 * and loops over the whole roster check the rules that hold across it. Other tests cover unknown
 * ids, the light copy from getPeopleByName3, the derived PeopleCurrent values and the rounding
 * helper. The blood bonus is a process-wide static that lookups read, so the fixture zeroes it
 * around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "catalog/PeopleList.h"
#include "engine/base/Log.h"
#include "model/BuffList.h"
#include "model/SkillList.h"

namespace {

// Keeps the order of the skills, so comparing the result also checks the order in which they were
// added.
std::vector<int> skillIds(const std::vector<Skill>& skills) {
  std::vector<int> ids;
  for (const Skill& s : skills) ids.push_back(s.id);
  return ids;
}

// Lists the 38 bases at 12 grades, 456 ids in all. Base 27 is skipped because it has no entry at
// any grade. The id 1139, for example, is base 39 at grade 11.
std::vector<PeopleName> rosterIds() {
  std::vector<PeopleName> ids;
  for (int grade = 0; grade < 12; ++grade) {
    for (int base = 1; base <= 39; ++base) {
      if (base != 27) ids.push_back(base + 100 * grade);
    }
  }
  return ids;
}

// Keeps the process-wide bonus from leaking between tests.
class PeopleListTest : public ::testing::Test {
 protected:
  void SetUp() override { PeopleList::FLOAT_HAS_WUYUENINGSHEN = 0.0f; }
  void TearDown() override { PeopleList::FLOAT_HAS_WUYUENINGSHEN = 0.0f; }
};

// One expected record. The id splits into base and grade, so 511 is base 11 at grade 5, and blood
// also serves as the expected maxBlood because the bonus is zero in the test that reads these
// cases.
struct RosterCase {
  PeopleName id;
  int blood;
  int attack;
  int speed;
  int dodge;
  int hirePrice;
  std::array<int, 4> restraint;  // against types 1, 2, 4, 3
  int mainSkill;
  std::vector<int> skills;
};

// Entries the roster tables state outright, across bases, grades and every per-grade override.
const RosterCase kRosterCases[] = {
    {1, 25, 5, 140, 6, 0, {1, 0, -1, 1}, 8, {5001}},
    {1101, 135800, 16990, 140, 6, 0, {1, 0, -1, 1}, 8, {5001}},
    {1108, 98150, 18240, 135, 5, 0, {0, 1, 0, -1}, 29, {}},
    {308, 1510, 1080, 135, 5, 0, {0, 1, 0, -1}, 29, {}},
    {408, 5710, 1310, 135, 5, 0, {0, 1, 0, -1}, 29, {}},
    {1102, 59870, 53980, 100, 8, 0, {-1, 0, 1, 1}, 32, {5004}},
    {3, 21, 7, 85, 10, 0, {-1, 0, 1, 1}, 12, {13}},
    {5, 14, 7, 95, 3, 0, {0, -1, 1, -1}, 28, {5002}},
    {104, 89, 15, 120, 3, 0, {0, -1, 0, 0}, 27, {}},
    {6, 18, 8, 120, 10, 700, {0, 0, -1, 0}, 14, {15}},
    {106, 106, 35, 120, 10, 0, {0, 0, -1, 0}, 14, {15}},
    {506, 6590, 2630, 120, 10, 0, {0, 0, -1, 0}, 14, {15}},
    {606, 8770, 4310, 120, 10, 700, {0, 0, -1, 0}, 14, {15}},
    {1106, 85610, 27850, 120, 10, 700, {0, 0, -1, 0}, 14, {15}},
    {411, 5370, 1310, 90, 10, 0, {0, 0, 0, 0}, 3, {7}},
    {511, 6900, 1730, 90, 10, 0, {0, 0, 0, 0}, 3, {7, 50043}},
    {13, 19, 6, 95, 6, 0, {-1, 1, 0, 0}, 18, {}},
    {516, 9580, 3580, 100, 6, 0, {-1, 1, 1, 1}, 55, {5014}},
    {1117, 134770, 40100, 135, 6, 0, {-1, 1, 0, 0}, 22, {}},
    {19, 15, 4, 120, 5, 0, {-1, -1, -1, 0}, 35, {}},
    {219, 320, 90, 120, 5, 0, {-1, -1, -1, 0}, 35, {24}},
    {319, 1520, 420, 120, 5, 0, {-1, -1, -1, 0}, 35, {}},
    {20, 22, 10, 145, 7, 650, {1, 1, -1, 0}, 36, {9}},
    {120, 110, 60, 145, 7, 0, {1, 1, -1, 0}, 36, {9}},
    {520, 7520, 3480, 145, 7, 0, {1, 1, -1, 0}, 36, {9}},
    {1120, 100730, 36760, 145, 7, 650, {1, 1, -1, 0}, 36, {9}},
    {128, 100, 50, 90, 5, 0, {1, 0, 0, 0}, 41, {59}},
    {421, 6400, 1050, 95, 6, 0, {1, 0, 0, -1}, 31, {20021}},
    {521, 14360, 900, 110, 6, 0, {1, 0, 0, -1}, 31, {20021}},
    {621, 7510, 2000, 110, 6, 0, {1, 0, 0, -1}, 31, {20021}},
    {1121, 181070, 25490, 110, 6, 0, {1, 0, 0, -1}, 31, {20021}},
    {23, 10, 12, 75, 20, 0, {1, 0, -1, 1}, 38, {}},
    {123, 48, 59, 75, 5, 0, {1, 0, -1, 1}, 38, {}},
    {1123, 28190, 40380, 75, 20, 0, {1, 0, -1, 1}, 38, {}},
    {30, 28, 5, 125, 0, 0, {0, -1, 1, 0}, 50, {51}},
    {330, 3090, 530, 125, 0, 0, {0, 0, 1, 0}, 50, {51}},
    {430, 7730, 1220, 125, 0, 0, {0, 0, 1, 0}, 50, {51}},
    {530, 10230, 1610, 125, 0, 0, {0, 0, 1, 0}, 50, {51, 50043}},
    {630, 13620, 2630, 125, 0, 0, {0, -1, 1, 0}, 50, {51, 50043}},
    {34, 12, 5, 100, 2, 0, {1, -1, 0, 1}, 44, {53}},
    {134, 59, 25, 100, 2, 0, {1, -1, 0, 1}, 44, {}},
    {234, 250, 110, 100, 2, 0, {1, -1, 0, 1}, 44, {53}},
    {1134, 41430, 16990, 100, 2, 0, {1, -1, 0, 1}, 44, {}},
    {35, 26, 10, 180, 0, 0, {0, 1, -1, 0}, 45, {}},
    {37, 24, 6, 125, 4, 0, {1, 1, -1, 0}, 886, {887}},
    {1139, 90000, 33500, 90, 10, 0, {1, 1, 1, 0}, 892, {}},
};

// Several bases appear at more than one grade because single fields vary by grade. Base 6, for
// instance, costs 700 at grades 0, 6 and 11 but 0 at grades 1 and 5.
TEST_F(PeopleListTest, RosterEntriesHoldTheirTableValues) {
  for (const RosterCase& c : kRosterCases) {
    SCOPED_TRACE(c.id);
    auto p = PeopleList::getPeopleByName(c.id);
    EXPECT_EQ(p->id, c.id);
    EXPECT_EQ(p->blood, c.blood);
    EXPECT_EQ(p->maxBlood, static_cast<float>(c.blood));
    EXPECT_EQ(p->attack, c.attack);
    EXPECT_EQ(p->speed, c.speed);
    EXPECT_EQ(p->dodge, c.dodge);
    EXPECT_EQ(p->hirePrice, c.hirePrice);
    // The array follows the column order of the cases, with type 4 before type 3.
    EXPECT_EQ((std::array<int, 4>{p->restraintType1, p->restraintType2, p->restraintType4, p->restraintType3}),
              c.restraint);
    EXPECT_EQ(p->mainSkill.id, c.mainSkill);
    EXPECT_EQ(skillIds(p->skills), c.skills);
  }
}

// Looks at the fields that the roster cases leave out, using id 1 as the sample. The two image
// paths are checked against the name key, so they must be built from it rather than stored apart.
TEST_F(PeopleListTest, FirstCharacterIsBuiltWholeWithTheSharedDefaults) {
  auto p = PeopleList::getPeopleByName(1);
  EXPECT_EQ(p->carryWeight, 115);
  EXPECT_EQ(p->foodPerMeal, 5);
  EXPECT_EQ(p->trapEvasion, 30);
  EXPECT_EQ(p->shield, 0);
  EXPECT_EQ(p->damageReduction, 0.0f);
  EXPECT_EQ(p->hit, 100);
  EXPECT_EQ(p->battlePos, engine::Vec2(0, 0));
  EXPECT_EQ(p->gauge, 0.0f);
  EXPECT_EQ(p->stunFrames, 0);
  EXPECT_EQ(p->dazeFrames, 0);
  EXPECT_EQ(p->traits, (std::array<int32_t, 6>{100, 100, 100, 100, 100, 100}));
  EXPECT_TRUE(p->buffs.empty());
  EXPECT_TRUE(p->hitBuffs.empty());
  EXPECT_FALSE(p->nameKey.empty());
  EXPECT_EQ(p->portraitPath, "battle/people_img/people_img_" + p->nameKey + ".png");
  EXPECT_EQ(p->battleImagePath, "battle/people_battle_img/people_img_" + p->nameKey + ".png");
  EXPECT_EQ(p->mainSkill, SkillList::getSkillById(8));
  EXPECT_EQ(p->skills, std::vector<Skill>{SkillList::getSkillById(5001)});
}

TEST_F(PeopleListTest, EveryRosterIdHasAnEntryWithItsDerivedValues) {
  for (PeopleName id : rosterIds()) {
    SCOPED_TRACE(id);
    auto p = PeopleList::getPeopleByName(id);
    // Stops at the first id without an entry, because the default record would only add misleading
    // failures below.
    ASSERT_EQ(p->id, id);
    EXPECT_GT(p->attack, 0);
    EXPECT_GT(p->speed, 0);
    EXPECT_EQ(static_cast<float>(p->blood), p->maxBlood);
    EXPECT_EQ(p->hit, 100);
    EXPECT_FALSE(p->nameKey.empty());
    // The record must arrive with its current values already filled in, so callers need no
    // separate initPeopleCurrent call.
    const PeopleCurrent& c = p->current;
    EXPECT_EQ(c.carryWeight, p->carryWeight);
    EXPECT_EQ(c.attack, p->attack);
    EXPECT_EQ(c.speed, p->speed);
    EXPECT_EQ(c.dodge, p->dodge);
    EXPECT_EQ(c.hit, 100);
    EXPECT_EQ(c.shield, 0);
    EXPECT_EQ(c.typeAttackBonus, 0.0f);
    EXPECT_EQ(c.typeReduction, 0.0f);
    EXPECT_EQ(c.damageReduction, 0.0f);
  }
}

TEST_F(PeopleListTest, NameKeysAreSharedOnlyWhereTheRosterSaysSo) {
  auto key = [](PeopleName id) { return PeopleList::getPeopleByName(id)->nameKey; };
  // Base 16 uses two keys: grades 0, 6 and 11 share the key of base 1, while grades 1 to 5 share
  // another.
  for (PeopleName id : {16, 616, 1116}) EXPECT_EQ(key(id), key(1)) << id;
  for (PeopleName id : {116, 216, 316, 416}) EXPECT_EQ(key(id), key(516)) << id;
  EXPECT_EQ(key(32), key(12));
  EXPECT_EQ(key(38), key(37));
  EXPECT_EQ(key(39), key(35));
  EXPECT_EQ(key(106), key(6));

  // Apart from those, every base has a key of its own at every grade.
  std::set<std::string> seen;
  // The five skipped bases are the missing 27 and the four whose keys are shared or split. The
  // insert reports false when an earlier base already used the key, which makes it the uniqueness
  // check.
  for (int base = 1; base <= 39; ++base) {
    if (base == 27 || base == 16 || base == 32 || base == 38 || base == 39) continue;
    EXPECT_TRUE(seen.insert(key(base)).second) << base;
    for (int grade = 1; grade < 12; ++grade) {
      EXPECT_EQ(key(base + 100 * grade), key(base)) << base << " at grade " << grade;
    }
  }
  // The second key of base 16 must also differ from the keys collected above.
  EXPECT_TRUE(seen.insert(key(116)).second);
}

TEST_F(PeopleListTest, HitBuffsOfBases22And33) {
  for (int grade = 0; grade < 12; ++grade) {
    SCOPED_TRACE(grade);
    auto p22 = PeopleList::getPeopleByName(22 + 100 * grade);
    ASSERT_EQ(p22->hitBuffs.size(), 1u);
    EXPECT_EQ(p22->hitBuffs[0].id, 109);
    EXPECT_EQ(p22->hitBuffs[0].targetKind, 5);
    EXPECT_TRUE(p22->buffs.empty());

    auto p33 = PeopleList::getPeopleByName(33 + 100 * grade);
    ASSERT_EQ(p33->hitBuffs.size(), 1u);
    EXPECT_EQ(p33->hitBuffs[0].id, 702);
    EXPECT_EQ(p33->hitBuffs[0].targetKind, 5);
    // Grade 0 gets 20 frames, and the eleven higher grades get 15.
    EXPECT_EQ(p33->hitBuffs[0].frameCount, grade == 0 ? 20 : 15);
    // Everything the entry does not name stays as the buff table gives it.
    Buff expected = BuffList::getBuffById(702);
    expected.targetKind = 5;
    expected.frameCount = grade == 0 ? 20 : 15;
    EXPECT_EQ(p33->hitBuffs[0], expected);
    EXPECT_TRUE(p33->buffs.empty());
    EXPECT_TRUE(p33->skills.empty());
  }
}

// The target must be 5 at every grade, whatever other fields of base 20 vary.
TEST_F(PeopleListTest, MainSkillTargetOfBase20IsSetOnItsCopy) {
  for (int grade = 0; grade < 12; ++grade) {
    auto p = PeopleList::getPeopleByName(20 + 100 * grade);
    EXPECT_EQ(p->mainSkill.id, 36);
    EXPECT_EQ(p->mainSkill.target, 5);
  }
}

// Skill 887 has no table entry, yet it must not be dropped. The stored skill keeps the requested
// id and has the defaults elsewhere, such as an empty name key and a chance of 100.
TEST_F(PeopleListTest, SkillWithoutTableEntryIsStoredAsTheDefaultSkill) {
  auto p = PeopleList::getPeopleByName(37);
  ASSERT_EQ(p->skills.size(), 1u);
  EXPECT_EQ(p->skills[0].id, 887);
  EXPECT_TRUE(p->skills[0].nameKey.empty());
  EXPECT_EQ(p->skills[0].kind, 0);
  EXPECT_EQ(p->skills[0].chance, 100);
}

TEST_F(PeopleListTest, UnknownIdsGiveTheDefaultRecordAndAreLoggedOnce) {
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Clears the record of messages already logged, so that lines from earlier tests cannot hide the
  // ones counted here.
  engine::resetLogOnce();
  // The ids miss the roster in different ways: 27, 127 and 1127 hit the missing base, 40 and 1199
  // have a base above 39, 1201 has a grade above 11, and the rest are zero or negative.
  for (PeopleName id : {27, 127, 1127, 0, 1201, 40, -1, -101, 1199}) {
    SCOPED_TRACE(id);
    for (int call = 0; call < 2; ++call) {
      auto p = PeopleList::getPeopleByName(id);
      People expected;
      // An attack of -1000 and a hit of 100 are all that set this record apart from a fresh
      // People. Its id is not the one asked for.
      expected.attack = -1000;
      expected.hit = 100;
      EXPECT_EQ(*p, expected);
    }
  }
  engine::setLogSink({});
  // Nine ids looked up twice give nine lines, so the message is held back per id and not for the
  // whole function.
  EXPECT_EQ(lines.size(), 9u);
}

// The bonus is a percentage that raises maxBlood and leaves blood alone. For id 1, 10 percent on
// 25 makes 27.5, which ends as 28, and 3 percent makes 25.75, which ends as 26. A bonus of -5
// changes nothing, and the default record stays at 0.
TEST_F(PeopleListTest, BloodBonusRaisesOnlyTheMaximum) {
  struct Case {
    PeopleName id;
    float percent;
    float maxBlood;
    int blood;
  };
  const Case cases[] = {
      {1, 0.0f, 25.0f, 25},  {1, 10.0f, 28.0f, 25}, {1, 3.0f, 26.0f, 25},   {1101, 10.0f, 149380.0f, 135800},
      {1, -5.0f, 25.0f, 25}, {27, 10.0f, 0.0f, 0},  {1201, 50.0f, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The bonus has to be set before the lookup, since maxBlood is worked out while the record is
    // built.
    PeopleList::FLOAT_HAS_WUYUENINGSHEN = c.percent;
    auto p = PeopleList::getPeopleByName(c.id);
    EXPECT_EQ(p->maxBlood, c.maxBlood);
    EXPECT_EQ(p->blood, c.blood);
    EXPECT_EQ(PeopleList::getPeopleByName3(c.id).maxBlood, c.maxBlood);
  }
}

// Halves round away from zero, so 2.5 gives 3 and -1.5 gives -2. Values that would round to zero
// become 1 or -1 by sign, as 0.3 and -0.2 show, while an exact 0 stays 0. Values beyond the int
// range stop at its limits, and NaN gives 0.
TEST_F(PeopleListTest, SishewuruNeverRoundsANonZeroToZero) {
  struct Case {
    float x;
    int expected;
  };
  const Case cases[] = {{0.0f, 0},   {0.3f, 1},   {1.0f, 1},           {1.4f, 1},
                        {1.5f, 2},   {2.5f, 3},   {-0.2f, -1},         {-1.0f, -1},
                        {-1.5f, -2}, {-2.4f, -2}, {1e12f, 2147483647}, {-1e12f, -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(PeopleList::sishewuru(c.x), c.expected) << c.x;
  EXPECT_EQ(PeopleList::sishewuru(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST_F(PeopleListTest, LightCopyCarriesOnlyTheShopFields) {
  People light = PeopleList::getPeopleByName3(6);
  EXPECT_EQ(light.id, 6);
  EXPECT_EQ(light.hirePrice, 700);
  EXPECT_EQ(light.mainSkill.id, 14);
  EXPECT_EQ(skillIds(light.skills), std::vector<int>{15});
  EXPECT_EQ(light.attack, 8);
  // The light copy has its maximum blood but a blood of 0, so it cannot stand in for a full
  // record.
  EXPECT_EQ(light.maxBlood, 18.0f);
  EXPECT_EQ(light.speed, 120);
  EXPECT_EQ(light.dodge, 10);
  EXPECT_EQ(light.blood, 0);
  EXPECT_EQ(light.carryWeight, 0);
  EXPECT_EQ(light.hit, 0);
  EXPECT_EQ(light.trapEvasion, 0);
  EXPECT_TRUE(light.nameKey.empty());
  EXPECT_TRUE(light.portraitPath.empty());
  EXPECT_EQ(light.current, PeopleCurrent{});
  // The price still depends on the grade here: base 20 costs 650 at grade 0 and nothing at grade
  // 1.
  EXPECT_EQ(PeopleList::getPeopleByName3(20).hirePrice, 650);
  EXPECT_EQ(PeopleList::getPeopleByName3(120).hirePrice, 0);
}

TEST_F(PeopleListTest, DerivedValuesCopyTheRecordAndConvertTheReduction) {
  People p;
  p.carryWeight = 3;
  p.attack = 4;
  p.speed = 5;
  p.dodge = 6;
  p.hit = 7;
  p.shield = 1;
  p.damageReduction = 12.5f;
  // A leftover value in the old current must not survive, because the result is built afresh from
  // the record's own fields.
  p.current.typeAttackBonus = 9.0f;
  PeopleCurrent c = PeopleList::initPeopleCurrent(&p);
  EXPECT_EQ(c.carryWeight, 3);
  EXPECT_EQ(c.attack, 4);
  EXPECT_EQ(c.speed, 5);
  EXPECT_EQ(c.dodge, 6);
  EXPECT_EQ(c.hit, 7);
  EXPECT_EQ(c.shield, 1);
  // The reduction keeps its scale: 12.5 stays 12.5 and does not become a fraction.
  EXPECT_EQ(c.damageReduction, 12.5f);
  EXPECT_EQ(c.typeAttackBonus, 0.0f);
  EXPECT_EQ(PeopleList::initPeopleCurrent(nullptr), PeopleCurrent{});
}

// Callers may change a record freely, because no later or earlier lookup shares it. Emptying the
// skills and lowering the blood of one copy must leave the other with its two skills and 6900
// blood.
TEST_F(PeopleListTest, EachCallBuildsAnIndependentRecord) {
  auto a = PeopleList::getPeopleByName(511);
  auto b = PeopleList::getPeopleByName(511);
  ASSERT_NE(a.get(), b.get());
  EXPECT_EQ(*a, *b);
  a->skills.clear();
  a->updateBlood(-100);
  EXPECT_EQ(b->skills.size(), 2u);
  EXPECT_EQ(b->blood, 6900);
}

}  // namespace
