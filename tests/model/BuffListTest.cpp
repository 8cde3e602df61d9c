/*
 * Checks the buff table through its single lookup, getBuffById, which answers every id with a
 * complete Buff record. An id without an entry gets a default record that carries the id asked
 * for, so the tests find real entries by comparing against defaultBuff. Sample rows are then
 * compared field by field, followed by the effect values, the control lists and the independence
 * of the returned copies. Adding or removing an entry means changing the expected total as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/BuffList.h"

namespace {

using Mode = BuffConsumptionMode;
using Kind = BuffExplainType;

// Spells out the fields the lookup fills for an id it does not know; the rest stay as Buff
// initialises them. It is the yardstick for telling entries from gaps, so it must change together
// with the lookup's default.
Buff defaultBuff(BuffId id) {
  Buff b;
  b.iconPath = "battle/buff/meitu.png";
  b.id = id;
  b.targetKind = 13;
  b.consumptionMode = Mode::Actions;
  b.chance = 100;
  b.inBattle = true;
  return b;
}

TEST(BuffList, IdWithoutEntryGivesDefaultBuff) {
  // Gaps inside the numbered ranges, such as 104 or 301, are tried along with 0 and the far larger
  // 5000.
  for (BuffId id : {0, 1, 5000, 301, 503, 104, 177, 706, 100, 120}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(BuffList::getBuffById(id), defaultBuff(id));
  }
}

TEST(BuffList, HoldsExactly256Entries) {
  int entries = 0;
  for (BuffId id = 0; id <= 10000; ++id) {
    // An entry counts only if some field differs from the default. One written with exactly the
    // default values would go unnoticed here.
    if (BuffList::getBuffById(id) != defaultBuff(id)) ++entries;
  }
  EXPECT_EQ(entries, 256);
}

TEST(BuffList, OnlyTheBetRoomPoisonsHaveChanceBelow100) {
  std::set<BuffId> below;
  for (BuffId id = 0; id <= 5000; ++id) {
    // The default record has chance 100, so ids without an entry never enter the set and the scan
    // needs no list of valid ids.
    if (BuffList::getBuffById(id).chance < 100) below.insert(id);
  }
  EXPECT_EQ(below, (std::set<BuffId>{4024, 4025, 4026}));
  EXPECT_EQ(BuffList::getBuffById(4025).chance, 50);
}

// One expected row. Rows are filled by position, and the neighbouring ints and bools convert
// without complaint, so two swapped values still compile and only show as a failed comparison.
// Chance has no column because these rows all expect 100.
struct BuffCase {
  BuffId id;
  const char* icon;
  int targetKind;
  Mode mode;
  int frames, actions, amount;
  bool inBattle, kept, harmful;
  int poison, atStart;
  std::vector<Kind> kinds;
};

// The mode usually tells which counter is filled: 201 runs by Frames with 300, 133 by Amount with
// 7. Row 110 shows that the counters are independent of it, being Lasting and still holding 10
// actions.
const BuffCase kCases[] = {
    {101, "battle/buff/xue_hong.png", 13, Mode::Actions, 0, 3, 0, true, false, false, 0, 1, {Kind::Blood}},
    {109, "battle/buff/zhongdu.png", 5, Mode::Actions, 0, 1, 0, true, false, true, 0, 0, {Kind::Blood}},
    {110, "battle/buff/du_lv.png", 7, Mode::Lasting, 0, 10, 0, false, true, true, 1, 0, {Kind::Blood}},
    {133, "battle/buff/du_lv.png", 7, Mode::Amount, 0, 0, 7, false, true, true, 1, 0, {Kind::Blood}},
    {201, "battle/buff/kang_hong.png", 13, Mode::Frames, 300, 0, 0, true, false, false, 0, 0, {Kind::Reduction}},
    {306, "battle/buff/gong_hong.png", 7, Mode::Lasting, 0, 0, 0, true, false, false, 0, 0, {Kind::Attack}},
    {313, "battle/buff/jie.png", 13, Mode::Actions, 0, 3, 0, true, false, false, 0, 0, {}},
    {314, "battle/buff/kuang_zi.png", 7, Mode::Lasting, 0, 0, 0, true, false, false, 0, 0, {Kind::Blood, Kind::Attack}},
    {323, "battle/buff/shuai_hei.png", 7, Mode::Lasting, 0, 0, 0, true, true, true, 0, 0, {Kind::Attack}},
    {405, "battle/buff/su_lan.png", 5, Mode::Frames, 60, 0, 0, true, false, true, 0, 0, {Kind::Speed}},
    {703, "", 13, Mode::Once, 0, 0, 0, true, false, true, 0, 0, {Kind::Control}},
    {709, "battle/buff/hu_hong.png", 7, Mode::Actions, 0, 3, 0, true, false, false, 0, 0, {Kind::Attack}},
    {808, "battle/buff/chong_cheng.png", 7, Mode::Amount, 0, 0, 80, true, true, false, 0, 0, {Kind::TypeBonus}},
    {828, "battle/buff/lvguijing.png", 7, Mode::Lasting, 0, 0, 0, true, true, false, 0, 0, {Kind::Control}},
    {904, "battle/buff/bian_hong.png", 7, Mode::Actions, 0, 4, 0, true, false, false, 0, 0, {}},
    {912, "battle/buff/xue_hong.png", 13, Mode::Actions, 0, 10000, 0, true, false, false, 0, 1, {Kind::Blood}},
    {3008, "battle/buff/du_lv.png", 13, Mode::Lasting, 0, 0, 0, true, true, true, 1, 0, {Kind::Blood}},
    {4004, "battle/buff/xian_cheng.png", 7, Mode::Amount, 0, 0, 200, false, true, false, 0, 0, {}},
    {4027, "battle/buff/zhou_lan.png", 7, Mode::Lasting, 0, 0, 0, false, true, true, 0, 0, {}},
};

TEST(BuffList, EntriesMatchTheirRows) {
  for (const BuffCase& c : kCases) {
    // Puts the buff id into each failure message, since the comparisons below name only the field.
    SCOPED_TRACE(c.id);
    Buff b = BuffList::getBuffById(c.id);
    EXPECT_EQ(b.id, c.id);
    EXPECT_EQ(b.iconPath, c.icon);
    EXPECT_EQ(b.targetKind, c.targetKind);
    EXPECT_EQ(b.consumptionMode, c.mode);
    EXPECT_EQ(b.frameCount, c.frames);
    EXPECT_EQ(b.actionCount, c.actions);
    EXPECT_EQ(b.amountCount, c.amount);
    EXPECT_EQ(b.chance, 100);
    EXPECT_EQ(b.inBattle, c.inBattle);
    EXPECT_EQ(b.keptAfterBattle, c.kept);
    EXPECT_EQ(b.harmful, c.harmful);
    EXPECT_EQ(b.poison, c.poison);
    EXPECT_EQ(b.atBattleStart, c.atStart);
    // Compared as an ordered list, so 314 must name Blood before Attack.
    EXPECT_EQ(b.explain.types, c.kinds);
  }
}

TEST(BuffList, EffectValuesLandInTheirSlots) {
  // Each kind of effect has a value slot of its own, and the sign gives the direction: 201 holds
  // 60 for reduction, 405 holds -115 for speed.
  EXPECT_EQ(BuffList::getBuffById(912).explain.bloodValue, 5);
  EXPECT_EQ(BuffList::getBuffById(201).explain.reductionValue, 60);
  EXPECT_EQ(BuffList::getBuffById(405).explain.speedValue, -115);
  EXPECT_EQ(BuffList::getBuffById(602).explain.extraValue, -50);
  EXPECT_EQ(BuffList::getBuffById(171).explain.bloodValue, -70);
  EXPECT_EQ(BuffList::getBuffById(320).explain.attackValue, -80);

  // One buff may fill several slots. This one takes blood and adds attack, matching the two kinds
  // in its row above.
  Buff b314 = BuffList::getBuffById(314);
  EXPECT_EQ(b314.explain.bloodValue, -5);
  EXPECT_EQ(b314.explain.attackValue, 8);

  // The reduction slot of 709 is filled without its kind, so it changes nothing.
  Buff b709 = BuffList::getBuffById(709);
  EXPECT_EQ(b709.explain.attackValue, 0);
  EXPECT_EQ(b709.explain.reductionValue, -50);

  Buff b808 = BuffList::getBuffById(808);
  // The slots per type sit side by side, so the neighbour is checked for 0 to catch a value that
  // landed one slot off.
  EXPECT_EQ(b808.explain.reductionVsType4, 5);
  EXPECT_EQ(b808.explain.reductionVsType3, 0);
  Buff b4012 = BuffList::getBuffById(4012);
  EXPECT_EQ(b4012.explain.attackVsType3, 35);
  EXPECT_EQ(b4012.explain.attackVsType4, 0);
  EXPECT_EQ(BuffList::getBuffById(325).explain.attackVsType2, 100);
}

TEST(BuffList, ControlsListTheirKinds) {
  EXPECT_EQ(BuffList::getBuffById(309).explain.controls, std::vector<BuffControlType>{BuffControlType::WildSwing});
  EXPECT_EQ(BuffList::getBuffById(702).explain.controls, std::vector<BuffControlType>{BuffControlType::Stun});
  EXPECT_EQ(BuffList::getBuffById(801).explain.controls, std::vector<BuffControlType>{BuffControlType::Hunger});
  // The Control kind and the list of controls are separate fields. Code that sees the kind must
  // not assume that the list has a first element.
  EXPECT_TRUE(BuffList::getBuffById(835).explain.controls.empty());
  EXPECT_EQ(BuffList::getBuffById(835).explain.types, std::vector<Kind>{Kind::Control});
}

TEST(BuffList, CallsReturnIndependentRecords) {
  Buff a = BuffList::getBuffById(201);
  // Changes both a plain number and a nested list, so a copy that shared its lists with the table
  // would show up in the second lookup.
  a.frameCount = 1;
  a.explain.types.clear();
  Buff b = BuffList::getBuffById(201);
  EXPECT_EQ(b.frameCount, 300);
  EXPECT_EQ(b.explain.types, std::vector<Kind>{Kind::Reduction});
}

}  // namespace
