/*
 * Checks what happens to a team member's buff list, blood and maximum blood when a buff is given
 * or taken. giveBuff changes the People object in place and reports through its BuffGiving result,
 * so the tests look at both. Order in the list matters, because new buffs join at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/BuffList.h"
#include "model/BuffRules.h"

namespace {

// Held buffs are put straight into the list without giveBuff, so their side effects on blood have
// not happened. A test that needs those must pass matching numbers.
People member(PeopleName id, std::vector<BuffId> held, int blood = 60, float maxBlood = 100) {
  People m;
  m.id = id;
  m.blood = blood;
  m.maxBlood = maxBlood;
  for (BuffId b : held) m.buffs.push_back(BuffList::getBuffById(b));
  return m;
}

std::vector<BuffId> ids(const People& m) {
  std::vector<BuffId> out;
  for (const Buff& b : m.buffs) out.push_back(b.id);
  return out;
}

// Overwrites the entry's own poison mark, so one id can be tried both marked and unmarked.
Buff buff(BuffId id, int poison = 0) {
  Buff b = BuffList::getBuffById(id);
  b.id = id;
  b.poison = poison;
  return b;
}

TEST(BuffRules, WoundsDeepenAndHeldBuffsRefresh) {
  struct Case {
    const char* name;
    std::vector<BuffId> held;
    Buff given;
    std::vector<BuffId> after;
    bool added;
  };
  // 318 given twice deepens to 319, while 320 is never lowered. A replaced group member leaves its
  // place: 909, 112 becomes 112, 908.
  const Case cases[] = {
      {"318 on 318", {318}, buff(318), {319}, false},
      {"320 on 318", {318}, buff(320), {320}, false},
      {"320 on 319", {319}, buff(320), {320}, false},
      {"318 on 320", {320}, buff(318), {320}, false},
      {"320 on 320 refreshes", {320}, buff(320), {320}, false},
      {"a new buff joins the end", {112}, buff(323), {112, 323}, true},
      {"807 keeps out a marked buff", {807}, buff(130, 1), {807}, false},
      {"807 lets others in", {807}, buff(130), {807, 130}, true},
      {"into an empty list", {}, buff(908), {908}, true},
      {"one of the group replaces another", {909, 112}, buff(908), {112, 908}, true},
  };
  for (const Case& c : cases) {
    People m = member(2, c.held);
    const BuffGiving giving = giveBuff(m, c.given, 0);
    EXPECT_EQ(ids(m), c.after) << c.name;
    EXPECT_EQ(giving.added, c.added) << c.name;
  }
}

TEST(BuffRules, TheGroupCleanUpNeedsOtherBuffsHeld) {
  People alone = member(2, {});
  EXPECT_FALSE(giveBuff(alone, buff(908), 0).groupReplaced);
  People holding = member(2, {909, 112});
  EXPECT_TRUE(giveBuff(holding, buff(908), 0).groupReplaced);
}

TEST(BuffRules, RefreshingKeepsTheBuffAndTakesTheNewAmount) {
  // Maximum blood is given as 50, already halved, because the helper does not halve it.
  People m = member(2, {801}, 40, 50);
  Buff again = buff(801);
  again.amountCount = 9;
  giveBuff(m, again, 0);
  EXPECT_EQ(m.buffs.at(0).amountCount, 9);
  EXPECT_EQ(m.maxBlood, 50);  // not halved a second time
}

TEST(BuffRules, StarvingHalvesMaximumBloodUntilItGoes) {
  People m = member(2, {}, 80, 100);
  giveBuff(m, buff(801), 0);
  EXPECT_EQ(m.maxBlood, 50);
  // Blood of 80 is cut to the new maximum of 50.
  EXPECT_EQ(m.blood, 50);
  EXPECT_TRUE(takeBuff(m, 801));
  EXPECT_EQ(m.maxBlood, 100);
  // A second removal finds nothing and must not double the maximum again.
  EXPECT_FALSE(takeBuff(m, 801));
  EXPECT_EQ(m.maxBlood, 100);
}

TEST(BuffRules, TheCurseStrikesTwoCharactersOnly) {
  struct Case {
    PeopleName id;
    int blood;
    int bloodAfter;
    int outbreak;
  };
  // Those struck lose 35 here but keep at least 1: 50 becomes 15, 30 becomes 1. For the others
  // outbreak is -1.
  const Case cases[] = {{11, 30, 1, 0}, {211, 50, 15, 0}, {30, 36, 1, 0}, {2, 50, 50, -1}};
  for (const Case& c : cases) {
    People m = member(c.id, {}, c.blood, 100);
    const BuffGiving giving = giveBuff(m, buff(4027), 0);
    EXPECT_TRUE(giving.curseMarked);
    EXPECT_EQ(m.blood, c.bloodAfter) << c.id;
    EXPECT_EQ(giving.curseOutbreak, c.outbreak) << c.id;
    EXPECT_TRUE(m.buffs.empty()) << c.id;
  }
  People cursed = member(11, {});
  EXPECT_EQ(giveBuff(cursed, buff(3500), 0).curseOutbreak, 1);
  EXPECT_EQ(ids(cursed), std::vector<BuffId>{3500});
  People spared = member(5, {});
  giveBuff(spared, buff(3500), 0);
  EXPECT_TRUE(spared.buffs.empty());
}

TEST(BuffRules, TheExtraBloodBuffRaisesMaximumBloodByTheArtefact) {
  // 100.7 plus 15 is 115.7, and the fraction is dropped.
  People m = member(2, {}, 60, 100.7f);
  giveBuff(m, buff(806), 15);
  EXPECT_EQ(m.maxBlood, 115);
}

}  // namespace
