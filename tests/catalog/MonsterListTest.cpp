/*
 * Checks the monster catalogue from several sides: literal values for sample rows, rules that hold
 * for each listed id, figures shared between monsters, and the changes a row makes to its copies
 * of skills and buffs. The list of ids built by allMonsterIds() drives the broad checks, while the
 * sample rows catch wrong single values that the broad rules would let through. Records come from
 * getMonsterByName(), which builds a new one on each call, so a test may alter its record without
 * affecting another. The closing tests cover unknown ids, that independence, and the derived
 * battle values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/MonsterList.h"
#include "catalog/MonsterTable.h"
#include "engine/base/Log.h"
#include "model/SkillList.h"

namespace {

// Keeps order and repeats, since the counters are matched to the skills by position.
std::vector<int> skillIds(const Monster& m) {
  std::vector<int> ids;
  for (const Skill& s : m.skills) ids.push_back(s.id);
  return ids;
}

// Both ends of a band are included: 83 to 84 adds two ids. The bands add up to 43 + 2 + 39 + 49 +
// 41 + 21 + 21 + 15 + 19 + 19 + 25 = 294. A new monster has to be added here, and the expected
// total below has to follow.
std::vector<int> allMonsterIds() {
  std::vector<int> ids;
  auto band = [&](int first, int last) {
    for (int id = first; id <= last; ++id) ids.push_back(id);
  };
  band(1, 43);
  band(83, 84);
  band(144, 182);
  band(201, 249);
  band(301, 341);
  band(401, 421);
  band(501, 521);
  band(601, 615);
  band(701, 719);
  band(801, 819);
  band(901, 925);
  return ids;
}

// The rows fill these fields by position, so moving or inserting a field shifts the values after
// it in every row.
struct MonsterCase {
  int id;
  const char* key;  // nullptr: a key of the monster's own, checked by the groups below
  int type;
  int maxBlood;
  // May start below the maximum: monster 26 begins with 960 of 1920.
  int blood;
  int attack;
  int speed;
  int dodge;
  int escape;
  int loot;
  int target;
  int attackSound, skillSound;
  int idle, attackAnim, selfAnim;
  // A position in the skill list, or -1. For monster 230 it is 1, and its skill at position 1 is
  // the one with an hpLinePercent of 25.
  int low;
  float x, y, scale;
  engine::Color3B tint;
  const char* cry;
  int startBuffs;
  std::vector<int> skills;
  // Lines up with the skills by position. Without skills it is either empty, as for 155, or a
  // single value, as for 145. Values may be negative.
  std::vector<int> counters;
};

// Rows with this tint expect zero in all three channels, not 255.
constexpr engine::Color3B kWhite{0, 0, 0};
constexpr engine::Color3B kBlueish{200, 200, 255};

// Rows the monster tables state outright, a few from every band, with every kind of note.
const MonsterCase kMonsterCases[] = {
    {1, "zhulianbianfu", 2, 18, 18, 2, 55, 3, 90, 67, 2, 1, 0, 1, 2, 0, -1, -20, 80, 1.9f, kWhite, "", 0, {}, {0}},
    {7, "shimianhou", 2,  60,  60,   4,      135,          5, 80,      73, 2, 0, 0, 1, 2,
     0, -1,           45, -30, 1.3f, kWhite, "shimianhou", 0, {10002}, {0}},
    {25, nullptr,        3,       750, 750, 40, 135, 10, 0, 0, 2, 7, 2, 1, 2, 5, -1, 20, 100, 1.75f, kWhite, "",
     0,  {10005, 10007}, {0, 999}},
    {26,  "qingyanhushi", 3,      1920, 960, 40,      142,   10, 80, 91, 2, 5, 1, 1, 2, 5, -1, 70,
     150, 1.4f,           kWhite, "",   0,   {10006}, {1009}},
    {28,   "tengren",      3,  100, 100,           4,     85, 3, 80, 0, 4, 4, 1000, 1, 2, 5, -1, 80, -80,
     1.2f, {100, 200, 92}, "", 0,   {20004, 1805}, {3, 0}},
    {144,
     "zhujiuyin",
     2,
     999,
     999,
     1,
     135,
     0,
     0,
     1511,
     9,
     4,
     1,
     1,
     2,
     0,
     -1,
     40,
     -50,
     1.3f,
     kWhite,
     "",
     0,
     {11001, 11002, 11003, 11004},
     {999, 1000, 1001, 1002}},
    {145,  "zhulianbianfu", 2,  260, 260, 30,    55, 3, 80, 1300, 2, 1, 0, 1, 2, 5, -1, -20, 80,
     1.9f, kWhite,          "", 0,   {},  {1001}},
    {155, nullptr, 4, 550, 550, 95, 85, 3, 80, 0, 4, 1, 1, 1, 2, 5, -1, -120, -370, 1.65f, kWhite, "", 0, {}, {}},
    {160, "jiangling", 3, 450, 450, 180, 105, 0, 100, 0, 17, 1000, 0, 1, 2, 5, -1, 0, 50, 1.25f, kWhite, "", 0, {}, {}},
    {164, nullptr, 3,  6000, 3000, 40,    105,    0,  50, 1513,           2,       1, 1, 1,
     2,   5,       -1, -120, -370, 1.65f, kWhite, "", 0,  {20009, 50015}, {101, 1}},
    {180,    "shirenhua", 3, 1500,           750,   120, 90, 0, 50, 0, 2, 1, 0, 1, 2, 5, -1, 60, 80, 1.25f,
     kWhite, "",          0, {20010, 20011}, {0, 8}},
    {202, nullptr, 2, 1350, 1350, 160, 110, 5, 80, 2603, 1, 1, 0, 1, 2, 5, -1, 50, 100, 1.05f, kWhite, "", 0, {}, {}},
    {216, "dunbing", 3,  3000, 3000, 135,  95,     5,  80, 2601,           17,    6, 0, 1,
     2,   5,         -1, 100,  170,  1.2f, kWhite, "", 1,  {50019, 20030}, {2, 2}},
    {230,
     "vrewvr23123",
     3,
     10000,
     10000,
     300,
     80,
     5,
     50,
     2605,
     2,
     2,
     1,
     1,
     2,
     5,
     1,
     60,
     120,
     1.3f,
     kWhite,
     "",
     0,
     {30008, 20037, 20038},
     {2, -100000, 3}},
    {231, "baimaozongzi", 3,      4000, 4000, 320, 125, 10, 50, 2618, 9, 1, 0, 1, 2, 0, -1, 40,
     -10, 1.25f,          kWhite, "",   0,    {},  {0}},
    {243, "renmianzhu", 4,   1350, 1350, 255,      90, 5, 40,      2600, 2, 1, 0, 1, 2,
     0,   -1,           -30, -50,  1.4f, kBlueish, "", 0, {10004}, {1}},
    {304, "renmianzhu", 4,   12500, 12500, 2000,     90, 5, 40,      3603, 2, 1, 0, 1, 2,
     0,   -1,           -30, -50,   1.4f,  kBlueish, "", 0, {10004}, {1}},
    {323, "baimaozongzi", 3,      26000, 26000, 2400, 60, 30, 0, 3622, 2, 1, 0, 3, 4, 5, -1, 40,
     -10, 1.25f,          kWhite, "",    0,     {},   {}},
    {326, nullptr, 3,  330000, 330000, 4000, 100,    20, 0, 3625,           4,     5, 0, 1,
     2,   5,       -1, -10,    -60,    1.7f, kWhite, "", 0, {30001, 40012}, {2, 2}},
    {333,      nullptr, 3, 330000, 330000, 4000, 100, 20,   0,      3625, 4, 5,
     0,        1,       2, 5,      -1,     -10,  -60, 1.7f, kWhite, "",   1, {50017, 30001, 40012},
     {2, 2, 2}},
    {421,
     "jinren",
     3,
     200000,
     200000,
     8500,
     50,
     0,
     100,
     5018,
     2,
     7,
     2,
     101,
     102,
     105,
     -1,
     0,
     100,
     1.6f,
     kWhite,
     "",
     0,
     {50001, 50002, 50003, 50004, 50005, 50006, 50011},
     {10000, 10000, 10000, 10000, 10000, 10000, 10000}},
    {516, "kouzhonghou", 4,    30000,  30000, 3500, 80,      5,     80, 1336, 1, 3, 0, 1, 2, 5, -1,
     0,   -30,           1.2f, kWhite, "",    0,    {20019}, {1000}},
    {521,  "duyanlangwang", 2,  265000, 265000,         3800,     90, 15, 80, 5037, 2, 3, 3, 1, 2, 5, 1, 45, 150,
     1.1f, kWhite,          "", 0,      {50012, 50013}, {0, 9999}},
    {609, "renmianzhu", 4,   165000, 165000, 11000,    90, 5, 40,      5509, 11, 1, 0, 1, 2,
     0,   -1,           -30, -50,    1.4f,   kBlueish, "", 0, {10004}, {1}},
    {614,    "qianzuyouyanlong",
     4,      150000,
     150000, 500,
     80,     20,
     80,     5513,
     18,     4,
     1,      1,
     2,      5,
     -1,     0,
     -30,    1.2f,
     kWhite, "",
     0,      {30003, 30004},
     {3, 0}},
    {615,
     "hsbsc",
     4,
     300000,
     300000,
     5200,
     95,
     0,
     80,
     5515,
     10,
     5,
     1,
     1,
     2,
     5,
     -1,
     0,
     -100,
     1.3f,
     kWhite,
     "",
     1,
     {50029, 50030, 50031, 50032},
     {-1000, 4, 1, -1000}},
    {701, nullptr, 2, 185000, 185000, 12500, 110,   5,      80, 100701, 1,  1, 0,
     1,   2,       5, -1,     50,     100,   1.05f, kWhite, "", 0,      {}, {}},
    {719, "qingyanhushi", 3,      1000000, 1000000, 60000,   250, 10, 80, 100719, 20, 5, 1, 101, 102, 105, -1, 70,
     150, 1.4f,           kWhite, "",      0,       {50035}, {0}},
    {813, "sipiao", 4, 400000, 400000, 48000, 85,   20,     80, 100813, 2,       2,  0,
     1,   2,        0, -1,     80,     -200,  1.5f, kWhite, "", 0,      {20003}, {1}},
    {904, "baimaozongzi", 3,      620000, 620000, 33000, 90, 10, 50, 100904, 10, 1, 0, 1, 2, 0, -1, 40,
     -10, 1.25f,          kWhite, "",     0,      {},    {0}},
    {919,
     nullptr,
     3,
     10000000,
     10000000,
     15000,
     70,
     20,
     0,
     100919,
     4,
     5,
     0,
     101,
     102,
     105,
     1,
     10,
     -40,
     1.6f,
     kWhite,
     "",
     0,
     {50039, 50041, 50040, 50042, 50037},
     {999, -100000, 999, 0, 0}},
    {922, "juxie", 4,  235000, 235000, 5500, 100,    5,  80, 100922,         10,        5, 1, 101,
     102, 105,     -1, 30,     130,    1.5f, kWhite, "", 1,  {50033, 50047}, {-1000, 1}},
    {925, "xueshi", 3, 1500000, 1500000, 31500, 60,     5,  80, 100925,         10,          3, 1, 201,
     202, 205,      1, 0,       20,      1.2f,  kWhite, "", 0,  {50051, 50052}, {0, -100000}},
};

TEST(MonsterList, RowsHoldTheirTableValues) {
  for (const MonsterCase& c : kMonsterCases) {
    // Names the monster in each failure, since the many comparisons below share one loop.
    SCOPED_TRACE(c.id);
    auto m = MonsterList::getMonsterByName(c.id);
    EXPECT_EQ(m->id, c.id);
    // Passing the null pointer on to a string comparison would be invalid, so rows without a
    // literal key skip it.
    if (c.key) {
      EXPECT_EQ(m->animKey, c.key);
    }
    EXPECT_EQ(m->type, c.type);
    EXPECT_EQ(m->maxBlood, c.maxBlood);
    EXPECT_EQ(m->blood, c.blood);
    EXPECT_EQ(m->attack, c.attack);
    EXPECT_EQ(m->speed, c.speed);
    EXPECT_EQ(m->dodge, c.dodge);
    EXPECT_EQ(m->escapable, c.escape);
    EXPECT_EQ(m->lootGroup, c.loot);
    EXPECT_EQ(m->attackTarget, c.target);
    EXPECT_EQ(m->attackSound, c.attackSound);
    EXPECT_EQ(m->skillSound, c.skillSound);
    EXPECT_EQ(m->idleAnim, c.idle);
    EXPECT_EQ(m->attackAnim, c.attackAnim);
    EXPECT_EQ(m->hitAnim, c.selfAnim);
    EXPECT_EQ(m->hpLineSkill, c.low);
    // Exact comparison works for these floats because both sides are expected to hold the same
    // written value, with no arithmetic between.
    EXPECT_EQ(m->picOffset, engine::Vec2(c.x, c.y));
    EXPECT_EQ(m->scale, c.scale);
    EXPECT_EQ(m->tint, c.tint);
    EXPECT_EQ(m->animKey2, c.cry);
    EXPECT_EQ(m->hasStartBuffs, c.startBuffs);
    EXPECT_EQ(skillIds(*m), c.skills);
    EXPECT_EQ(m->skillCounters, c.counters);
  }
}

TEST(MonsterList, EveryListedIdHasARowAndTheSharedValues) {
  std::vector<int> ids = allMonsterIds();
  ASSERT_EQ(ids.size(), 294u);
  // The list has 294 distinct ids and each is looked up below. With as many rows in the table, and
  // one row to an id, none is left over for an unlisted monster.
  ASSERT_EQ(catalog::monsterRows().size(), 294u);
  for (int id : ids) {
    SCOPED_TRACE(id);
    // Checked before the record is built, because an unknown id still gives a record and would
    // fail later in a less obvious way.
    ASSERT_NE(catalog::findMonsterRow(id), nullptr);
    auto m = MonsterList::getMonsterByName(id);
    EXPECT_FALSE(m->animKey.empty());
    EXPECT_GT(m->maxBlood, 0);
    EXPECT_GT(m->speed, 0);
    EXPECT_GE(m->type, 2);
    EXPECT_LE(m->type, 4);
    // Starting blood may be lower than the maximum but not higher.
    EXPECT_LE(m->blood, m->maxBlood);
    EXPECT_EQ(m->battlePos, engine::Vec2(360, 1150));
    EXPECT_EQ(m->attackTiming, 10.0f);
    EXPECT_EQ(m->gauge, 0.0f);
    EXPECT_EQ(m->stunFrames, 0);
    EXPECT_TRUE(m->buffs.empty());
    EXPECT_TRUE(m->hitBuffs.empty());
    // One counter per skill, or a single counter that no skill uses.
    EXPECT_TRUE(m->skillCounters.size() == m->skills.size() || (m->skills.empty() && m->skillCounters.size() == 1));
    // The cast matters: compared with an unsigned size, -1 would turn into a huge number and fail.
    // For a monster without skills the size is 0, which leaves -1 as the only permitted value.
    EXPECT_LT(m->hpLineSkill, static_cast<int>(m->skills.size()));
    EXPECT_GE(m->hpLineSkill, -1);
    // The derived values stored in a fresh record must match a new calculation from the same
    // record, so the two cannot drift apart.
    EXPECT_EQ(m->current, MonsterList::initMonsterCurrent(m.get()));
    EXPECT_EQ(m->current.extra1, 1);
    EXPECT_EQ(m->current.extra2, 8);
  }
}

TEST(MonsterList, LootGroupsOfTheLaterBandsFollowTheIds) {
  for (int id : allMonsterIds()) {
    if (id > 700) {
      // For example, 701 takes group 100701 and 925 takes 100925.
      EXPECT_EQ(MonsterList::getMonsterByName(id)->lootGroup, 100000 + id) << id;
    }
  }
  // Below 701 the groups are not a plain offset. Counting up from 601 and 5501 would give 606 the
  // group 5506, but 606 and 607 hold each other's number. This keeps the exchange from being
  // tidied away.
  EXPECT_EQ(MonsterList::getMonsterByName(606)->lootGroup, 5507);
  EXPECT_EQ(MonsterList::getMonsterByName(607)->lootGroup, 5506);
  EXPECT_EQ(MonsterList::getMonsterByName(601)->lootGroup, 5501);
}

// Monsters that show one figure carry one key, and no other monster carries it.
TEST(MonsterList, SharedFiguresShareOneKey) {
  const std::vector<std::vector<int>> groups = {
      {22, 40, 157, 202, 505, 515, 701, 710, 906, 915},
      {25, 31, 161, 324},
      {153, 204, 208, 305, 508, 518, 702, 711, 921},
      {144, 232, 309, 320, 509, 519},
      {155, 164, 175, 176, 177, 178, 410, 420, 708, 717, 923},
      {159},
      {181, 808, 817, 909, 918},
      {222},
      {301, 312, 319, 403, 413, 705, 714, 920},
      {326, 332, 333, 919},
      {334, 335, 336, 337, 338, 339, 340, 341, 907, 916},
      {303, 306, 603, 610},
      {150, 168, 182, 206, 213, 215, 228, 318, 506, 516, 605, 612, 805, 814, 905, 914},
      {230, 325, 406, 416, 704, 713, 902, 911},
  };
  std::set<std::string> keys;
  for (const std::vector<int>& group : groups) {
    const std::string key = MonsterList::getMonsterByName(group[0])->animKey;
    // Fails when two groups turn out to carry the same key, which would make them one figure.
    EXPECT_TRUE(keys.insert(key).second) << key;
    std::set<int> carriers;
    // Searches the whole catalogue rather than the group, so both a member that lost the key and
    // an outsider that gained it change the set.
    for (int id : allMonsterIds()) {
      if (MonsterList::getMonsterByName(id)->animKey == key) carriers.insert(id);
    }
    EXPECT_EQ(carriers, std::set<int>(group.begin(), group.end())) << key;
  }
  // The groups only compare keys with one another, so renaming one consistently would pass; these
  // four fix actual names.
  EXPECT_EQ(MonsterList::getMonsterByName(144)->animKey, "zhujiuyin");
  EXPECT_EQ(MonsterList::getMonsterByName(303)->animKey, "liuchiwugong");
  EXPECT_EQ(MonsterList::getMonsterByName(150)->animKey, "kouzhonghou");
  EXPECT_EQ(MonsterList::getMonsterByName(230)->animKey, "vrewvr23123");
}

TEST(MonsterList, SkillCopiesCarryTheRowsChanges) {
  auto m144 = MonsterList::getMonsterByName(144);
  // The costs run 999, 1000, 1001 and 1002, the same numbers as this monster's counters in the
  // sample rows.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(m144->skills[i].target, 9);
    EXPECT_EQ(m144->skills[i].damagePercent, 100);
    EXPECT_EQ(m144->skills[i].cost, 999 + static_cast<int>(i));
  }

  auto m230 = MonsterList::getMonsterByName(230);
  // Each skill of 230 is changed in different fields: the first in target, damage and cost, the
  // second in target, healing and blood line. A change applied to the wrong position would show
  // here.
  EXPECT_EQ(m230->skills[0].target, 12);
  EXPECT_EQ(m230->skills[0].damagePercent, 120);
  EXPECT_EQ(m230->skills[0].cost, 2);
  EXPECT_EQ(m230->skills[1].target, 5);
  EXPECT_EQ(m230->skills[1].healPercent, 100);
  EXPECT_EQ(m230->skills[1].hpLinePercent, 25);
  EXPECT_EQ(m230->skills[2].kind, 3);

  auto m521 = MonsterList::getMonsterByName(521);
  EXPECT_EQ(m521->skills[1].damagePercent, 150);
  EXPECT_EQ(m521->skills[1].hpLinePercent, 50);

  auto m153 = MonsterList::getMonsterByName(153);
  EXPECT_EQ(m153->skills[0].kind, 1);
  EXPECT_EQ(m153->skills[0].target, 5);
  EXPECT_EQ(m153->skills[0].healPercent, 50);
  EXPECT_EQ(m153->skills[0].cost, 1);

  auto m161 = MonsterList::getMonsterByName(161);
  EXPECT_EQ(m161->skills[0].damagePercent, -30);
  EXPECT_EQ(m161->skills[0].target, 4);

  // Only 175 takes its second skill from 36; its four siblings take 50015.
  EXPECT_EQ(MonsterList::getMonsterByName(175)->skills[1].id, 36);
  for (int id : {164, 176, 177, 178}) EXPECT_EQ(MonsterList::getMonsterByName(id)->skills[1].id, 50015) << id;

  // Unchanged skills are the skill table's records as they stand.
  EXPECT_EQ(MonsterList::getMonsterByName(216)->skills[0], SkillList::getSkillById(50019));
}

TEST(MonsterList, BuffCopiesCarryTheRowsChanges) {
  auto m162 = MonsterList::getMonsterByName(162);
  // The size is asserted first, because the reference below reads the second buff without a bounds
  // check.
  ASSERT_EQ(m162->skills[0].buffs.size(), 2u);
  const Buff& second = m162->skills[0].buffs[1];
  EXPECT_EQ(second.targetKind, 5);
  EXPECT_EQ(second.explain.reductionValue, 50);
  // The second buff lasts 300 frames and its action count is 0, while the first is still measured
  // in actions, 2 of them. Changing the unit of one buff must not touch its neighbour.
  EXPECT_EQ(second.consumptionMode, BuffConsumptionMode::Frames);
  EXPECT_EQ(second.frameCount, 300);
  EXPECT_EQ(second.actionCount, 0);
  EXPECT_EQ(m162->skills[0].buffs[0].targetKind, 13);
  EXPECT_EQ(m162->skills[0].buffs[0].consumptionMode, BuffConsumptionMode::Actions);
  EXPECT_EQ(m162->skills[0].buffs[0].actionCount, 2);

  auto m35 = MonsterList::getMonsterByName(35);
  ASSERT_FALSE(m35->skills[0].buffs.empty());
  const Buff& b35 = m35->skills[0].buffs[0];
  EXPECT_EQ(b35.explain.bloodValue, -100);
  EXPECT_EQ(b35.consumptionMode, BuffConsumptionMode::Actions);
  EXPECT_EQ(b35.actionCount, 1000);
  // Built from the table's own list with Speed added at the end. The vectors compare in order, so
  // the addition has to come last and the existing kinds must stay in place.
  std::vector<BuffExplainType> kinds = SkillList::getSkillById(10001).buffs[0].explain.types;
  kinds.push_back(BuffExplainType::Speed);
  EXPECT_EQ(b35.explain.types, kinds);

  auto m242 = MonsterList::getMonsterByName(242);
  // The unmodified table record serves as the reference for fields that the row is expected to
  // leave alone.
  const Skill table20045 = SkillList::getSkillById(20045);
  ASSERT_EQ(m242->skills[1].buffs.size(), 3u);
  const int ids[] = {916, 917, 919};
  for (size_t i = 0; i < 3; ++i) {
    const Buff& b = m242->skills[1].buffs[i];
    EXPECT_EQ(b.id, ids[i]);
    EXPECT_EQ(b.targetKind, 13);
    // The mode becomes Lasting while both counts keep the table's numbers, so the mode cannot be
    // inferred from a count being zero.
    EXPECT_EQ(b.consumptionMode, BuffConsumptionMode::Lasting);
    EXPECT_EQ(b.frameCount, table20045.buffs[i].frameCount);
    EXPECT_EQ(b.actionCount, table20045.buffs[i].actionCount);
  }
  EXPECT_EQ(m242->skills[1].buffs[0].explain.reductionValue, 20);
  EXPECT_EQ(m242->skills[1].buffs[1].explain.attackValue, 30);
  EXPECT_EQ(m242->skills[1].buffs[2].explain.bloodValue, 5);

  // Written straight into the fields: the mode stays the table's.
  auto m410 = MonsterList::getMonsterByName(410);
  const Skill table20009 = SkillList::getSkillById(20009);
  ASSERT_FALSE(m410->skills[0].buffs.empty());
  EXPECT_EQ(m410->skills[0].buffs[0].id, 201);
  EXPECT_EQ(m410->skills[0].buffs[0].explain.reductionValue, 35);
  EXPECT_EQ(m410->skills[0].buffs[0].actionCount, 100);
  // The action count is 100 here, yet the mode is read from the table instead of being expected as
  // Actions.
  EXPECT_EQ(m410->skills[0].buffs[0].consumptionMode, table20009.buffs[0].consumptionMode);

  // 248 counts its second buff in frames; its siblings count theirs in actions.
  auto m248 = MonsterList::getMonsterByName(248);
  // Checked access: a missing second buff throws and fails the test instead of reading past the
  // end.
  const Buff& b248 = m248->skills[1].buffs.at(1);
  EXPECT_EQ(b248.consumptionMode, BuffConsumptionMode::Frames);
  EXPECT_EQ(b248.frameCount, 30);
  // For 248 only the duration differs from the table, so its blood value is compared with the
  // table's; 245 below has its own, -30.
  EXPECT_EQ(b248.explain.bloodValue, SkillList::getSkillById(20030).buffs[1].explain.bloodValue);
  auto m245 = MonsterList::getMonsterByName(245);
  const Buff& b245 = m245->skills[1].buffs.at(1);
  EXPECT_EQ(b245.consumptionMode, BuffConsumptionMode::Actions);
  EXPECT_EQ(b245.actionCount, 2);
  EXPECT_EQ(b245.explain.bloodValue, -30);

  // Every buff of 808's two skills goes to the monster itself.
  auto m808 = MonsterList::getMonsterByName(808);
  for (const Skill& skill : m808->skills) {
    // An assertion inside the loop ends the whole test, so the indexed reads after it are not
    // reached with too few buffs.
    ASSERT_EQ(skill.buffs.size(), 2u);
    for (const Buff& b : skill.buffs) EXPECT_EQ(b.targetKind, 5);
  }
  EXPECT_EQ(m808->skills[0].buffs[1].actionCount, 4);
  EXPECT_EQ(m808->skills[0].buffs[1].explain.speedValue, -20);
}

TEST(MonsterList, UnknownIdsGiveTheDefaultRecordAndAreLoggedOnce) {
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Clears the memory of lines already logged; otherwise an id reported by an earlier test would
  // stay silent here and the count would be short.
  engine::resetLogOnce();
  // Mostly edges of the gaps between bands: 44 follows 43, 82 and 85 enclose 83 to 84, 143
  // precedes 144, 250 follows 249 and 926 follows 925. Zero and a negative id are tried too.
  const int ids[] = {0, 44, 82, 85, 100, 143, 250, 926, -7};
  for (int id : ids) {
    SCOPED_TRACE(id);
    // The second call must return the same record but add no line, so nine ids asked twice give
    // nine lines, not eighteen.
    for (int call = 0; call < 2; ++call) {
      auto m = MonsterList::getMonsterByName(id);
      Monster expected;
      // The record keeps the requested id, and only attack and attack timing differ from a
      // default-constructed monster. Comparing the whole record covers the remaining fields.
      expected.id = id;
      expected.attack = -1000;
      expected.attackTiming = 10.0f;
      EXPECT_EQ(*m, expected);
    }
  }
  // The sink holds a reference to the local lines, so it has to be taken out before that vector
  // goes out of scope.
  engine::setLogSink({});
  EXPECT_EQ(lines.size(), std::size(ids));
}

TEST(MonsterList, EachCallBuildsAnIndependentRecord) {
  auto a = MonsterList::getMonsterByName(28);
  auto b = MonsterList::getMonsterByName(28);
  ASSERT_NE(a.get(), b.get());
  EXPECT_EQ(*a, *b);
  // Touches a nested skill, a vector and a plain value in turn, so that sharing at one of these
  // levels would show in the other record. The starting cost of 3, counters 3 and 0, and blood of
  // 100 must survive in b.
  a->skills[0].cost = 77;
  a->skillCounters.clear();
  a->updateBlood(-50);
  EXPECT_EQ(b->skills[0].cost, 3);
  EXPECT_EQ(b->skillCounters, (std::vector<int32_t>{3, 0}));
  EXPECT_EQ(b->blood, 100);
}

TEST(MonsterList, DerivedValuesComeFromTheMaximumAndClearShieldAndReduction) {
  auto m = MonsterList::getMonsterByName(29);
  // Lowers the current blood far down first, so that the expected 1920 can only come from the
  // maximum.
  m->updateBlood(-1000);
  // Shield and reduction are given values beforehand; had they been 0 already, the checks for 0
  // would not show that they are cleared.
  m->current.shield = 1;
  m->current.damageReduction = 40;
  MonsterCurrent c = MonsterList::initMonsterCurrent(m.get());
  EXPECT_EQ(c.maxBlood, 1920);
  EXPECT_EQ(c.attack, 80);
  EXPECT_EQ(c.speed, 142);
  EXPECT_EQ(c.dodge, 10);
  EXPECT_EQ(c.shield, 0);
  EXPECT_EQ(c.damageReduction, 0);
  // A null monster is accepted and gives a default set of values.
  EXPECT_EQ(MonsterList::initMonsterCurrent(nullptr), MonsterCurrent{});
}

}  // namespace
