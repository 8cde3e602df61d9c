/*
 * Looks skills up by id through SkillList::getSkillById and compares the returned Skill with
 * values written out here. kCases checks whole rows for a sample of ids, while later tests look
 * inside the buffs, where a skill may change the target, value or duration a buff comes with. The
 * remaining tests cover ids without an entry, the number of entries, and whether changing one
 * returned Skill can affect a later lookup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/SkillList.h"

namespace {

const engine::Color4F kNone{0, 0, 0, 0};
const engine::Color4F kRed{1.0f, 0.05f, 0.05f, 0.04f};
const engine::Color4F kGreen{0.05f, 0.7f, 0.05f, 0.04f};
const engine::Color4F kPurple{0.7f, 0.05f, 0.7f, 0.04f};
const engine::Color4F kYellow{0.7f, 0.7f, 0.05f, 0.04f};

struct SkillCase {
  SkillId id;
  int kind, target, damage, heal, cost, chance;
  engine::Color4F color;
  int startBuffs, hpLine, hpLineAtStart;
  std::vector<BuffId> buffs;
};

// Values follow the field order of SkillCase, so skill 7 reads as kind 2, target 7, damage 0, heal
// 10, cost 0 and chance 30. A new field in the middle of the struct shifts every row.
const SkillCase kCases[] = {
    {0, 1, 5, 200, 0, 5, 100, kRed, 0, 0, 0, {}},
    {7, 2, 7, 0, 10, 0, 30, kRed, 0, 0, 0, {}},
    {8, 3, 5, 0, 0, 4, 100, kPurple, 0, 0, 0, {704, 201}},
    {17, 1, 5, 400, 0, 0, 50, kNone, 0, 0, 0, {}},
    {26, 1, 7, 0, 0, 3, 100, kYellow, 0, 0, 0, {201, 202}},
    {27, 1, 7, 0, 0, 3, 100, kRed, 0, 0, 0, {4050, 4051, 4052, 103}},
    {32, 1, 5, 1000010, 0, 3, 100, kNone, 0, 0, 0, {}},
    {34, 3, 5, 0, 0, 6, 100, kNone, 0, 0, 0, {705, 203, 901, 4049}},
    {48, 1, 5, 10000, 0, 1, 100, kNone, 0, 0, 0, {}},
    {54, 0, 5, 0, -100, 2, 100, kNone, 0, 0, 0, {}},
    {59, 3, 7, 0, 0, 0, 100, kNone, 0, 0, 0, {906}},
    {889, 2, 7, 0, 30, 0, 10, kRed, 0, 0, 0, {}},
    {1809, 1, 1, 0, 0, 10, 100, kPurple, 0, 0, 0, {703, 402, 503}},
    {11003, 1, 2, 0, 0, 1, 100, kGreen, 0, 0, 0, {1105}},
    {20035, 1, 5, 0, 0, 4, 100, kRed, 0, 0, 0, {1835}},
    {20037, 2, 5, 0, 100, 3, 100, kGreen, 0, 25, 1, {}},
    {20041, 1, 5, 0, 0, 4, 100, kRed, 1, 0, 0, {914}},
    {30008, 1, 1, 0, 0, 4, 100, kRed, 0, 101, 0, {834}},
    {50015, 1, 5, 180, 0, 5, 100, kRed, 0, 0, 0, {103}},
    {50036, 1, 1, 0, 0, 4, 100, kRed, 1, 40, 1, {4044, 4032}},
    {50052, 1, 9, 0, 0, 0, 100, kRed, 0, 50, 0, {3010, 3009, 103}},
};

TEST(SkillList, EntriesMatchTheirRows) {
  for (const SkillCase& c : kCases) {
    SCOPED_TRACE(c.id);
    Skill s = SkillList::getSkillById(c.id);
    EXPECT_EQ(s.id, c.id);
    EXPECT_EQ(s.nameKey, "");
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.target, c.target);
    EXPECT_EQ(s.damagePercent, c.damage);
    EXPECT_EQ(s.healPercent, c.heal);
    EXPECT_EQ(s.cost, c.cost);
    EXPECT_EQ(s.chance, c.chance);
    EXPECT_EQ(s.color, c.color);
    EXPECT_EQ(s.startBuffs, c.startBuffs);
    EXPECT_EQ(s.hpLinePercent, c.hpLine);
    EXPECT_EQ(s.hpLineAtStart, c.hpLineAtStart);
    // Buffs are reduced to their ids, and the vectors compare in order, so the same buffs in
    // another order fail.
    std::vector<BuffId> ids;
    for (const Buff& b : s.buffs) ids.push_back(b.id);
    EXPECT_EQ(ids, c.buffs);
  }
}

TEST(SkillList, IdWithoutEntryGivesDefaultSkill) {
  // 887 is asked for twice, so the first miss must not change what the second lookup returns.
  for (SkillId id : {887, 1, 25, 887, 5003, 50014, 50044, -5}) {
    SCOPED_TRACE(id);
    Skill s = SkillList::getSkillById(id);
    EXPECT_EQ(s.id, id);
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.target, 0);
    EXPECT_EQ(s.damagePercent, 0);
    EXPECT_EQ(s.healPercent, 0);
    EXPECT_EQ(s.cost, 0);
    // The default chance is 100, unlike the other numbers, which are 0.
    EXPECT_EQ(s.chance, 100);
    EXPECT_TRUE(s.buffs.empty());
    EXPECT_EQ(s.color, kNone);
  }
}

TEST(SkillList, HoldsExactly204Entries) {
  // Every entry sets a kind or a target, so an entry never looks like the default skill.
  int entries = 0;
  // Only ids from 0 to 60000 are counted. Adding or removing an entry in that range means changing
  // the 204 below.
  for (SkillId id = 0; id <= 60000; ++id) {
    Skill s = SkillList::getSkillById(id);
    if (s.kind != 0 || s.target != 0) ++entries;
  }
  EXPECT_EQ(entries, 204);
}

TEST(SkillList, BuffChangesApplyToTheFreshBuff) {
  Skill s18 = SkillList::getSkillById(18);
  ASSERT_EQ(s18.buffs.size(), 1u);
  EXPECT_EQ(s18.buffs[0].targetKind, 13);
  EXPECT_EQ(s18.buffs[0].explain.reductionValue, 15);

  Skill s43 = SkillList::getSkillById(43);
  ASSERT_EQ(s43.buffs.size(), 1u);
  EXPECT_EQ(s43.buffs[0].consumptionMode, BuffConsumptionMode::Frames);
  EXPECT_EQ(s43.buffs[0].frameCount, 30);

  Skill s27 = SkillList::getSkillById(27);
  // The size is asserted first because the lines below index up to buffs[3]. By the row in kCases,
  // index 1 is buff 4051 and index 3 is buff 103.
  ASSERT_EQ(s27.buffs.size(), 4u);
  EXPECT_EQ(s27.buffs[1].explain.attackValue, 200);
  EXPECT_EQ(s27.buffs[1].chance, 30);
  EXPECT_EQ(s27.buffs[3].targetKind, 7);
  EXPECT_EQ(s27.buffs[3].explain.bloodValue, -35);

  // Skill 8's monster buff 704 keeps its table target 5; 201 is turned onto the caster.
  Skill s8 = SkillList::getSkillById(8);
  EXPECT_EQ(s8.buffs[1].targetKind, 7);
  EXPECT_EQ(s8.buffs[1].explain.reductionValue, 60);
}

TEST(SkillList, ShieldRunIsNotMonotonic) {
  // Entry i belongs to skill 50001 + i, so the value climbs to 99 at 50006, falls to 90 at 50007,
  // then alternates between 100 and 90. A formula rising with the id would not reproduce it.
  const int reductions[] = {10, 20, 35, 50, 70, 99, 90, 100, 90, 100};
  for (int i = 0; i < 10; ++i) {
    Skill s = SkillList::getSkillById(50001 + i);
    ASSERT_EQ(s.buffs.size(), 1u);
    EXPECT_EQ(s.buffs[0].id, 201);
    EXPECT_EQ(s.buffs[0].explain.reductionValue, reductions[i]) << 50001 + i;
  }
}

// Both buffs share id 402, but only the first is changed, to speed -189 and Lasting. The second
// must still show -100 for 3 actions, so the change must not reach other buffs made from the same
// id.
TEST(SkillList, Skill20008CarriesAChangedAndAPlainCopyOf402) {
  Skill s = SkillList::getSkillById(20008);
  ASSERT_EQ(s.buffs.size(), 2u);
  EXPECT_EQ(s.buffs[0].id, 402);
  EXPECT_EQ(s.buffs[0].explain.speedValue, -189);
  EXPECT_EQ(s.buffs[0].consumptionMode, BuffConsumptionMode::Lasting);
  EXPECT_EQ(s.buffs[1].id, 402);
  EXPECT_EQ(s.buffs[1].explain.speedValue, -100);
  EXPECT_EQ(s.buffs[1].consumptionMode, BuffConsumptionMode::Actions);
  EXPECT_EQ(s.buffs[1].actionCount, 3);
}

TEST(SkillList, CallsReturnIndependentRecords) {
  Skill a = SkillList::getSkillById(37);
  Skill b = SkillList::getSkillById(37);
  EXPECT_EQ(a, b);
  // Emptying one copy must leave both the next lookup and the earlier copy b, with its 4 buffs, as
  // they were.
  a.buffs.clear();
  a.cost = 1;
  EXPECT_EQ(SkillList::getSkillById(37), b);
  EXPECT_EQ(b.buffs.size(), 4u);
}

}  // namespace
