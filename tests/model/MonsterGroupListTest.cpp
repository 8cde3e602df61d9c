/*
 * Checks the table that maps a group id to a monster string and a loot group, and the parser that
 * turns such a string into ids to fight. Underscores separate alternatives, of which
 * monstersToFight picks one by number; commas separate monsters that all fight together. The last
 * tests feed damaged and pseudo-random text to show that no id of zero or below comes out.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "model/MonsterGroupList.h"

namespace {

struct GroupCase {
  int group;
  const char* monsters;
  int loot;
};

// A missing group returns an empty string with loot -1; loot -1 by itself does not mean a missing
// group, as group 1 shows.
const GroupCase kCases[] = {
    {1, "8_10", -1},
    {4, "20_21", -1},
    {20, "38,2", 1315},
    {29, "43,43,43", 1333},
    {30, "29", -1},
    {151, "159", -1},
    {156, "164", -1},
    {160, "178", -1},
    {166, "174", -1},
    {202, "150,149,149,151", 1516},
    {350, "201", 2501},
    {375, "233,234,236,237,221", 2622},
    {409, "331", 2534},
    {454, "320_321", -1},
    {502, "421_521_615_719_819_919_920_921_922_923_924_925", 2534},
    {508, "420", 2534},
    {517, "334,335,340,341,339,338,336,337,326", 3628},
    {601, "601", 3628},
    {719, "719", 3628},
    {919, "919", 3628},
    // Groups without a row.
    {0, "", -1},
    {357, "", -1},
    {616, "", -1},
    {920, "", -1},
    {1000, "", -1},
    {-1, "", -1},
};

TEST(MonsterGroupList, GroupsMatchTheirRows) {
  for (const GroupCase& c : kCases) {
    SCOPED_TRACE(c.group);
    MonsterGroup g = MonsterGroupList::getPropByGroupId(c.group);
    EXPECT_EQ(g.monsters, c.monsters);
    EXPECT_EQ(g.lootGroup, c.loot);
  }
}

TEST(MonsterGroupList, Holds196Groups) {
  int groups = 0;
  // The range reaches past both ends of the sampled ids, and an empty monster string marks an id
  // without a row.
  for (int id = -10; id <= 2000; ++id) {
    if (!MonsterGroupList::getPropByGroupId(id).monsters.empty()) ++groups;
  }
  EXPECT_EQ(groups, 196);
}

TEST(MonsterString, UnderscoreListFightsOneOfItsMonsters) {
  MonsterChoice c = parseMonsterString("8_10");
  EXPECT_TRUE(c.oneOf);
  EXPECT_EQ(c.ids, (std::vector<MonsterName>{8, 10}));
  std::set<MonsterName> seen;
  // Negative and oversized picks must still land inside the list; in C++ -3 % 2 is -1, which would
  // be no valid index.
  for (int pick = -3; pick < 10; ++pick) {
    std::vector<MonsterName> fight = monstersToFight(c, pick);
    ASSERT_EQ(fight.size(), 1u);
    seen.insert(fight[0]);
  }
  EXPECT_EQ(seen, (std::set<MonsterName>{8, 10}));
}

TEST(MonsterString, CommaListFightsEveryMonsterInOrder) {
  MonsterChoice c = parseMonsterString("10,10");
  EXPECT_FALSE(c.oneOf);
  EXPECT_EQ(monstersToFight(c, 5), (std::vector<MonsterName>{10, 10}));
  EXPECT_EQ(monstersToFight(parseMonsterString("150,149,149,151"), 0), (std::vector<MonsterName>{150, 149, 149, 151}));
}

TEST(MonsterString, SingleNumberIsOneMonster) {
  MonsterChoice c = parseMonsterString("201");
  EXPECT_FALSE(c.oneOf);
  EXPECT_EQ(monstersToFight(c, 7), std::vector<MonsterName>{201});
}

TEST(MonsterString, EmptyOrDamagedStringsNeverNameMonsterZero) {
  struct Case {
    const char* text;
    std::vector<MonsterName> ids;
  };
  // Bad parts are dropped one at a time: 8__10 keeps both numbers and -5_7 keeps 7.
  const Case cases[] = {
      {"", {}}, {"abc", {}}, {"0", {}}, {"8__10", {8, 10}}, {"8,", {8}}, {",", {}}, {"-5_7", {7}}, {"12x", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MonsterChoice choice = parseMonsterString(c.text);
    EXPECT_EQ(choice.ids, c.ids);
    EXPECT_EQ(monstersToFight(choice, 3).empty(), c.ids.empty());
  }
}

TEST(MonsterString, ArbitraryTextGivesOnlyPositiveIds) {
  const char alphabet[] = "0123456789_,-+ xa";
  unsigned seed = 12345;
  // Every bad part is logged; keep the run quiet.
  engine::setMinimumLogLevel(engine::LogLevel::Error);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    int length = round % 24;
    for (int i = 0; i < length; ++i) {
      // Unsigned arithmetic wraps without undefined behaviour, so the fixed seed repeats the same
      // texts on every run.
      seed = seed * 1103515245u + 12345u;
      // Takes the higher bits, as the low ones of such a generator repeat quickly; the minus 1
      // leaves out the literal's closing null.
      text += alphabet[(seed >> 16) % (sizeof(alphabet) - 1)];
    }
    MonsterChoice choice = parseMonsterString(text);
    for (MonsterName id : choice.ids) ASSERT_GT(id, 0) << text;
    std::vector<MonsterName> fight = monstersToFight(choice, static_cast<int>(seed));
    ASSERT_LE(fight.size(), choice.ids.size()) << text;
  }
  engine::setMinimumLogLevel(engine::LogLevel::Debug);
}

}  // namespace
