/*
 * Checks how a monster's own changes are laid over the shared skill and buff tables.
 * catalog::changeBuff edits one buff in place, while catalog::monsterSkill starts from the table's
 * skill with the given id and applies the fields and buff changes that were passed. Fields left
 * out of an initializer keep what was there before. The last test walks the real monster rows
 * instead of made-up changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/MonsterSkills.h"
#include "catalog/MonsterTable.h"
#include "engine/base/Log.h"
#include "model/SkillList.h"

namespace {

using catalog::kKeep;
using catalog::MonsterBuffChange;

// A buff with every counter set, so that each change shows which ones it touches.
Buff sample() {
  Buff b;
  b.id = 100;
  b.targetKind = 13;
  b.explain.types = {BuffExplainType::Speed};
  b.consumptionMode = BuffConsumptionMode::Amount;
  // The three counters differ from each other and from zero, so a cleared or swapped counter shows
  // up.
  b.frameCount = 7;
  b.actionCount = 8;
  b.amountCount = 9;
  b.chance = 60;
  return b;
}

// setMode picks the mode, puts setCount in the matching counter and zeroes the other two: setMode
// 3 with setCount 2 turns 7, 8, 9 into 0, 2, 0. Mode 5 comes without a count and leaves the
// counters alone. directMode and directActionCounter write just their own field, so an action
// counter of 10 gives 7, 10, 9.
TEST(MonsterSkills, BuffChangesTouchOnlyWhatTheyName) {
  struct Case {
    const char* what;
    MonsterBuffChange change;
    BuffConsumptionMode mode;
    int frames, actions, amount;
  };
  const Case cases[] = {
      {"300 frames", {.slot = 1, .setMode = 1, .setCount = 300}, BuffConsumptionMode::Frames, 300, 0, 0},
      {"2 actions", {.slot = 1, .setMode = 3, .setCount = 2}, BuffConsumptionMode::Actions, 0, 2, 0},
      {"amount 4", {.slot = 1, .setMode = 2, .setCount = 4}, BuffConsumptionMode::Amount, 0, 0, 4},
      {"lasting", {.slot = 1, .setMode = 5}, BuffConsumptionMode::Lasting, 7, 8, 9},
      {"mode 3, action counter 10",
       {.slot = 1, .directMode = 3, .directActionCounter = 10},
       BuffConsumptionMode::Actions,
       7,
       10,
       9},
      {"action counter 3", {.slot = 1, .directActionCounter = 3}, BuffConsumptionMode::Amount, 7, 3, 9},
      {"nothing", {.slot = 1}, BuffConsumptionMode::Amount, 7, 8, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Buff b = sample();
    catalog::changeBuff(b, c.change);
    EXPECT_EQ(b.consumptionMode, c.mode);
    EXPECT_EQ(b.frameCount, c.frames);
    EXPECT_EQ(b.actionCount, c.actions);
    EXPECT_EQ(b.amountCount, c.amount);
    EXPECT_EQ(b.id, 100);
    EXPECT_EQ(b.targetKind, 13);
    EXPECT_EQ(b.chance, 60);
  }
}

TEST(MonsterSkills, BuffChangesSetIdRecipientEffectsChanceAndAddKinds) {
  Buff b = sample();
  // The five effect values are all different, so two crossed fields would fail the checks below.
  catalog::changeBuff(b, {.slot = 1,
                          .id = 201,
                          .recipient = 5,
                          .effect1 = -65,
                          .effect2 = 70,
                          .effect3 = 100,
                          .effect4 = -100,
                          .effect5 = 50,
                          .chance = 100,
                          .addEffectKind = 4});
  EXPECT_EQ(b.id, 201);
  EXPECT_EQ(b.targetKind, 5);
  EXPECT_EQ(b.explain.bloodValue, -65);
  EXPECT_EQ(b.explain.reductionValue, 70);
  EXPECT_EQ(b.explain.attackValue, 100);
  EXPECT_EQ(b.explain.speedValue, -100);
  EXPECT_EQ(b.explain.dodgeValue, 50);
  EXPECT_EQ(b.chance, 100);
  // Appended even though the buff already lists the kind.
  EXPECT_EQ(b.explain.types, (std::vector<BuffExplainType>{BuffExplainType::Speed, BuffExplainType::Speed}));
}

TEST(MonsterSkills, SkillFieldsLeftAtKeepStayTheTables) {
  const Skill table = SkillList::getSkillById(30008);
  Skill changed = catalog::monsterSkill({.id = 30008, .target = 12, .power = 120, .cooldown = 2});
  Skill expected = table;
  expected.target = 12;
  expected.damagePercent = 120;
  expected.cost = 2;
  // Whole skills are compared, so a change to a field that was not passed fails here too.
  EXPECT_EQ(changed, expected);

  Skill all = catalog::monsterSkill(
      {.id = 20037, .kind = 3, .target = 5, .power = -30, .heal = 100, .cooldown = 0, .threshold = 25});
  EXPECT_EQ(all.kind, 3);
  EXPECT_EQ(all.target, 5);
  EXPECT_EQ(all.damagePercent, -30);
  EXPECT_EQ(all.healPercent, 100);
  // The cooldown lands in cost, and a cooldown of 0 has to arrive as 0.
  EXPECT_EQ(all.cost, 0);
  EXPECT_EQ(all.hpLinePercent, 25);
}

TEST(MonsterSkills, ChangeToABuffTheSkillLacksIsLoggedAndLeftOut) {
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  engine::resetLogOnce();
  // Skill 887 holds no buffs, so slot 1 is past the end, and slot 0 matches nothing because slots
  // count from 1. Building the skill twice must give two lines, not four, since each message is
  // logged once.
  const MonsterBuffChange changes[] = {{.slot = 1, .id = 5}, {.slot = 0, .id = 6}};
  Skill s = catalog::monsterSkill({.id = 887, .buffs = changes});
  catalog::monsterSkill({.id = 887, .buffs = changes});
  // The sink holds a reference to lines, so it has to go before lines does.
  engine::setLogSink({});
  EXPECT_TRUE(s.buffs.empty());
  EXPECT_EQ(s.id, 887);
  EXPECT_EQ(lines.size(), 2u);
}

// The rows address buffs by position, so the skill table must give each skill the buffs they change.
TEST(MonsterSkills, RowsChangeOnlyBuffsTheSkillTableHolds) {
  for (const catalog::MonsterRow& row : catalog::monsterRows()) {
    for (const catalog::MonsterSkillEntry& entry : row.skills) {
      const size_t held = SkillList::getSkillById(entry.id).buffs.size();
      for (const MonsterBuffChange& change : entry.buffs) {
        // With slots counted from 1, a skill holding two buffs accepts slot 2 but not 3. A
        // negative slot turns into a huge size_t and fails as well.
        EXPECT_LE(static_cast<size_t>(change.slot), held) << "monster " << row.id << ", skill " << entry.id;
      }
    }
  }
}

}  // namespace
