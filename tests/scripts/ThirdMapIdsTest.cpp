/*
 * Checks the third map's table, ScriptListForTQ::getScriptById, against the list of live ids and
 * against direct calls of the templates. The first tests settle which ids answer and that the
 * steps a row can lead to have blocks in that row. The later ones rebuild chosen rows with the
 * arguments written out here and compare them at each step from -1 to kHighestStep through
 * expectSameAtEveryStep. That helper seeds the random source before both calls, so rows whose
 * templates draw a number can be compared as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForTQ.h"
#include "tests/scripts/StepTargets.h"
#include "tests/scripts/ThirdMapIds.h"

namespace {

using namespace table_test;
using SL = ScriptList;
using TQ = ScriptListForTQ;
using Tips = std::vector<MyEventSpecialTipsItem>;

// Turns text keys into tip items in the given order, with 1 and 1 as the other two values of each
// item.
Tips tipsOf(std::initializer_list<const char*> keys) {
  Tips tips;
  for (const char* key : keys) tips.push_back(MyEventSpecialTipsItem::create(key, 1, 1));
  return tips;
}

// Compares the table's answer with the expected script from step -1, the header, up to
// kHighestStep, so steps without a block are covered too.
void expectSameAtEveryStep(int id, const std::function<Script(int step)>& expected) {
  for (int step = -1; step <= kHighestStep; ++step) {
    engine::seedRandom(7);
    Script want = expected(step);
    // Without this second seeding the table's call would go on from where the expected script left
    // the random source, and a template that draws could give a different result.
    engine::seedRandom(7);
    EXPECT_EQ(TQ::getScriptById(step, id), want) << id << " at " << step;
  }
}

TEST(ThirdMapIdsTest, TheBlockHasItsLiveIdsAndGaps) {
  // The ranges hold 18 ids from 9304 to 9321, four single ids and 9 from 9511 to 9519, 31 in all;
  // 610 ids less 31 leave the 579 below.
  EXPECT_EQ(thirdMapGaps().size(), 31u);
  EXPECT_EQ(thirdMapAnsweredIds().size(), 579u);
  const std::vector<int> answered = thirdMapAnsweredIds();
  const std::set<int> live(answered.begin(), answered.end());
  // Starts before 9001 and runs past 9610, so ids just outside the block are held to the not-found
  // script as well as the gaps inside it.
  for (int id = 8995; id <= 9620; ++id) {
    for (int step : {-1, 0, 4}) {
      Script answer = TQ::getScriptById(step, id);
      if (live.contains(id)) {
        ASSERT_FALSE(answer.notFound) << id << " at " << step;
        EXPECT_EQ(answer.id, id);
      } else {
        EXPECT_EQ(answer, scriptNotFound()) << id << " at " << step;
      }
    }
  }
  // The edges of the gaps and the ids next to the block. The loop below takes their live
  // neighbours, so a range that is off by one fails on one side or the other.
  for (int id : {9304, 9321, 9328, 9332, 9335, 9339, 9511, 9519, 9000, 9611})
    EXPECT_TRUE(TQ::getScriptById(-1, id).notFound) << id;
  for (int id : {9303, 9322, 9327, 9329, 9510, 9520, 9596, 9597, 9606, 9607})
    EXPECT_FALSE(TQ::getScriptById(-1, id).notFound) << id;
}

// The properties every row of the table keeps, whichever template builds it: the header carries
// no events, every block is one list, and every step a block can hand on is a block of the row.
TEST(ThirdMapIdsTest, EveryRowsBlocksLeadOnlyToItsOwnBlocks) {
  for (int id : thirdMapAnsweredIds()) {
    const Script header = TQ::getScriptById(-1, id);
    EXPECT_EQ(header.id, id);
    EXPECT_GE(header.repeatLimit, 1) << id;
    EXPECT_TRUE(header.steps.empty()) << id;
    // Three sets are gathered over the whole row and compared only after the loop: a block may
    // lead to a higher step, which is not yet known to exist when the target is met.
    std::set<int> built;
    std::set<int> targets = triggerTargetsOf(header);
    // Holds the step after a battle whose loseStep is -1: such a battle at step 1 adds 2. These
    // steps are accepted as targets even when the row has no block there.
    std::set<int> afterLostBattles;
    for (int step = 0; step <= kHighestStep; ++step) {
      const Script script = TQ::getScriptById(step, id);
      // The count must be the header's for steps without a block too, hence its place before the
      // skip.
      EXPECT_EQ(script.stepCount, header.stepCount) << id << " at " << step;
      if (script.steps.empty()) continue;
      ASSERT_EQ(script.steps.size(), 1u) << id << " at " << step;
      // Has to stop the test here, because front() is taken from this list below.
      ASSERT_FALSE(script.steps[0].empty()) << id << " at " << step;
      built.insert(step);
      targets.merge(targetsOf(step, script.steps[0]));
      const MyEvent& first = script.steps[0].front();
      if (first.eventType == EventType::Battle && first.battle.loseStep == -1) afterLostBattles.insert(step + 1);
    }
    // Step 0 is where a row starts, so it needs a block even if nothing in the row leads to it.
    EXPECT_TRUE(built.contains(0)) << id;
    for (int target : targets) {
      // A lost battle goes on with the next step; a guard's retry has none there, which ends the script.
      EXPECT_TRUE(built.contains(target) || afterLostBattles.contains(target)) << id << " leads to step " << target;
    }
  }
}

// The templates without arguments, one id each: the row's script is the template's, whole.
struct BareId {
  int id;
  // A plain function pointer is enough, as these templates take nothing beyond the step and the
  // id.
  Script (*templet)(int step, int id);
};

// Pairs a row with its template by hand, because the numbers follow different sequences: 9005 is
// built by 9001 and 9010 by 9004. A new row of this kind has to be added here to be compared.
const BareId kBareIds[] = {
    {9005, TQ::getScriptTemplet9001}, {9006, TQ::getScriptTemplet9002}, {9010, TQ::getScriptTemplet9004},
    {9017, TQ::getScriptTemplet9006}, {9019, TQ::getScriptTemplet9007}, {9062, TQ::getScriptTemplet9012},
    {9063, TQ::getScriptTemplet9013}, {9064, TQ::getScriptTemplet9014}, {9079, TQ::getScriptTemplet9018},
    {9080, TQ::getScriptTemplet9019}, {9495, TQ::getScriptTemplet9028}, {9496, TQ::getScriptTemplet9029},
    {9497, TQ::getScriptTemplet9030}, {9498, TQ::getScriptTemplet9031}, {9499, TQ::getScriptTemplet9032},
    {9500, TQ::getScriptTemplet9033}, {9501, TQ::getScriptTemplet9034}, {9502, TQ::getScriptTemplet9035},
    {9503, TQ::getScriptTemplet9036}, {9504, TQ::getScriptTemplet9037}, {9505, TQ::getScriptTemplet9038},
    {9506, TQ::getScriptTemplet9039}, {9507, TQ::getScriptTemplet9040}, {9577, TQ::getScriptTemplet9043},
    {9594, TQ::getScriptTemplet9047},
};

TEST(ThirdMapIdsTest, TheBareTemplatesAnswerTheirRowsWhole) {
  for (const BareId& bare : kBareIds) {
    // The row's own id is handed to the template, since the script carries it.
    expectSameAtEveryStep(bare.id, [&](int step) { return bare.templet(step, bare.id); });
  }
}

// A few rows of every form, compared whole at every step with the template called as the map's
// list says.
TEST(ThirdMapIdsTest, RowsPassTheArgumentsTheMapListsFor) {
  struct Case {
    // Each id is written twice in a case, here for the request to the table and again in the
    // lambda for the template. The two must be kept the same when a case is added.
    int id;
    std::function<Script(int step)> expected;
  };
  const std::vector<Case> cases{
      // Containers: blocks of groups, the broken-open stretch, the forms and the odd ones.
      {9098, [](int s) { return SL::getScriptTemplet88(s, 9098, 0, 0, 0, 2127, 100, 0, 0); }},
      {9099, [](int s) { return SL::getScriptTemplet88(s, 9099, 0, 0, 0, 2128, 60, 171, 40); }},
      {9134, [](int s) { return SL::getScriptTemplet88(s, 9134, 0, 0, 0, 2111, 100, 120, 0); }},
      {9196, [](int s) { return SL::getScriptTemplet88(s, 9196, 0, 0, 0, 2002, 80, 171, 20); }},
      {9197, [](int s) { return SL::getScriptTemplet88(s, 9197, 0, 0, 0, 2002, 100, 0, 0); }},
      {9226, [](int s) { return SL::getScriptTemplet88(s, 9226, 0, 0, 0, 2074, 0, 0, 0); }},
      {9242, [](int s) { return SL::getScriptTemplet88(s, 9242, 0, 0, 0, 2271, 0, 124, 100); }},
      {9358, [](int s) { return SL::getScriptTemplet88(s, 9358, 2, 0, 0, 2136, 100, 0, 0); }},
      {9393, [](int s) { return SL::getScriptTemplet88(s, 9393, 2, 0, 0, 2184, 100, 0, 0); }},
      {9394, [](int s) { return SL::getScriptTemplet88(s, 9394, 0, 0, 0, 2117, 100, 0, 0); }},
      {9403, [](int s) { return SL::getScriptTemplet88(s, 9403, 0, 303, 20, 2112, 80, 0, 0); }},
      {9449, [](int s) { return SL::getScriptTemplet88(s, 9449, 0, 304, 100, 2266, 0, 0, 0); }},
      {9532, [](int s) { return SL::getScriptTemplet88(s, 9532, 0, 0, 0, 2293, 0, 162, 100); }},
      {9572, [](int s) { return SL::getScriptTemplet88(s, 9572, 0, 381, 100, 2244, 0, 0, 0); }},
      {9595, [](int s) { return SL::getScriptTemplet88(s, 9595, 0, 0, 0, 2054, 50, 169, 50); }},
      {9608, [](int s) { return SL::getScriptTemplet88(s, 9608, 0, 0, 0, 2536, 100, 0, 0); }},
      {9155, [](int s) { return TQ::getScriptTemplet9027(s, 9155, 0, 301, 100, 0, 0, 0, 0, 2012); }},
      {9359, [](int s) { return TQ::getScriptTemplet9027(s, 9359, 2, 301, 100, 0, 0, 0, 0, 2137); }},
      {9367, [](int s) { return TQ::getScriptTemplet9027(s, 9367, 2, 0, 0, 0, 0, 173, 100, 2263); }},
      {9371, [](int s) { return TQ::getScriptTemplet9027(s, 9371, 2, 302, 100, 0, 0, 0, 0, 2138); }},
      {9366, [](int s) { return TQ::getScriptTemplet881(s, 9366, 2, 0, 0, 2058, 100, 0, 0); }},
      {9390, [](int s) { return TQ::getScriptTemplet10053(s, 9390, 2, 2181, "map3_switch_guyin_bwl_1"); }},
      {9392, [](int s) { return TQ::getScriptTemplet10053(s, 9392, 2, 2183, "map3_switch_guyin_bwl_1"); }},
      // Pits, transfers, buff traps and plates.
      {9268,
       [](int s) {
         return TQ::getScriptTemplet9025(s, 9268, {285, 11});
       }},
      {9607,
       [](int s) {
         return TQ::getScriptTemplet9025(s, 9607, {287, 72});
       }},
      {9329,
       [](int s) {
         // Templates 9024 and 9025 are held to equal scripts in ThirdMapMechanismsTest.cpp, so
         // what these pit rows can show is a wrong landing tile, not which of the two names the
         // table calls.
         return TQ::getScriptTemplet9024(s, 9329, {300, 92});
       }},
      {9330,
       [](int s) {
         return TQ::getScriptTemplet9024(s, 9330, {301, 95});
       }},
      {9336,
       [](int s) {
         return TQ::getScriptTemplet9024(s, 9336, {300, 84});
       }},
      {9341,
       [](int s) {
         return TQ::getScriptTemplet9024(s, 9341, {301, 83});
       }},
      {9580,
       [](int s) {
         return TQ::getScriptTemplet9044(s, 9580, {288, 56}, 140);
       }},
      {9127, [](int s) { return TQ::getScriptTemplet9023(s, 9127, 135); }},
      {9001,
       [](int s) {
         return SL::getScriptTemplet156(s, 9001, "map3", {141, 48}, 2);
       }},
      {9322,
       [](int s) {
         return SL::getScriptTemplet156(s, 9322, "map3", {24, 2}, 2);
       }},
      {9592,
       [](int s) {
         // Has the same arguments as 9322 above, so the id is all that tells the two rows apart.
         return SL::getScriptTemplet156(s, 9592, "map3", {24, 2}, 2);
       }},
      {9593,
       [](int s) {
         // Its twin 9324 is not listed here; it is compared with 9593 in the test of the twin
         // rows.
         return SL::getScriptTemplet156(s, 9593, "map3", {24, 22}, 2);
       }},
      {9325,
       [](int s) {
         return SL::getScriptTemplet156(s, 9325, "map3", {303, 95}, 4);
       }},
      {9510,
       [](int s) {
         return TQ::getScriptTemplet9041(s, 9510, {170, 3}, {167, 3}, "map3_170_3_switch");
       }},
      {9527,
       [](int s) {
         return TQ::getScriptTemplet9041(s, 9527, {165, 17}, {169, 17}, "map3_165_17_switch");
       }},
      {9531,
       [](int s) {
         return TQ::getScriptTemplet9041(s, 9531, {174, 11}, {174, 7}, "map3_174_11_switch");
       }},
      // Tips, coffins, instruments, guards and talismans.
      {9003, [](int s) { return SL::getScriptTemplet106(s, 9003, {"script_5001_text_1"}); }},
      {9020, [](int s) { return TQ::getScriptTemplet9008(s, 9020, {"script_5033_text_1"}); }},
      {9088, [](int s) { return TQ::getScriptTemplet9003(s, 9088, tipsOf({"script_5033_text_1"})); }},
      {9035, [](int s) { return SL::getScriptTemplet89(s, 9035, {"script_5045_text_1"}); }},
      {9046,
       [](int s) {
         // The items are compared in order, so two texts swapped in the table would fail.
         return TQ::getScriptTemplet9003(
             s, 9046, tipsOf({"script_5054_text_1", "script_5054_text_2", "script_5054_text_3", "script_5054_text_4"}));
       }},
      {9061, [](int s) { return TQ::getScriptTemplet9011(s, 9061, {"script_5069_text_1"}); }},
      {9072,
       [](int s) {
         return TQ::getScriptTemplet9016(
             s, 9072,
             tipsOf({"script_5098_text_1", "script_5098_1_text_1", "script_5098_2_text_1", "script_5098_3_text_1"}));
       }},
      {9074,
       [](int s) {
         return TQ::getScriptTemplet9017(s, 9074, tipsOf({"script_5100_text_1", "script_5100_text_2"}));
       }},
      {9093, [](int s) { return TQ::getScriptTemplet9021(s, 9093, {"script_5121_text_1"}); }},
      {9097, [](int s) { return TQ::getScriptTemplet9022(s, 9097, {"script_5130_text_1"}); }},
      {9587,
       [](int s) {
         return TQ::getScriptTemplet9046(s, 9587, tipsOf({"script_5143_text_1", "script_5143_text_2"}));
       }},
      {9022,
       [](int s) { return TQ::getScriptTemplet9010(s, 9022, {"script_5035_text_3"}, "map3_switch_dongxiang_one"); }},
      {9026,
       [](int s) { return TQ::getScriptTemplet9010(s, 9026, {"script_5035_text_1"}, "map3_switch_xixiang_one"); }},
      {9583,
       [](int s) { return TQ::getScriptTemplet9045(s, 9583, {"script_5138_text_1"}, "map3_switch_232_76_guancai"); }},
      {9090,
       [](int s) {
         return TQ::getScriptTemplet9020(s, 9090, {"script_5119_text_1"}, "map3_switch_153_8_guancai",
                                         tipsOf({"script_5115_text_1", "script_5116_text_1", "script_5117_text_1"}));
       }},
      {9096,
       [](int s) {
         // Takes arguments of the same form as 9090 but another template. 9049 also makes the hall
         // check, and the key given here is one of the three that check asks for.
         return TQ::getScriptTemplet9049(s, 9096, {"script_5123_text_1"}, "map3_switch_159_17_guancai",
                                         tipsOf({"script_5128_text_1", "script_5129_text_1"}));
       }},
      {9013,
       [](int s) {
         // The key is one of the five stand keys that the mechanism needs set, so a wrong key in
         // this row would keep the stands from ever counting as complete.
         return TQ::getScriptTemplet9005(s, 9013, "script_5015_text_1", "script_5016_text_1", "script_5017_text_1",
                                         "map3_qingok", 279);
       }},
      {9521,
       [](int s) {
         return TQ::getScriptTemplet9042(s, 9521, "map3_149_51_switch", 380, "script_5133_text_1",
                                         "script_5134_text_1");
       }},
      {9586,
       [](int s) {
         // Talisman 2 lies outside the set of 4 to 7, so the template builds it without the check
         // for the complete set.
         return TQ::getScriptTemplet9048(s, 9586, tipsOf({"script_5142_text_1", "script_5142_text_2"}),
                                         "map3_switch_yaopai_2");
       }},
      {9609,
       [](int s) {
         return TQ::getScriptTemplet10052(s, 9609, {"script_3006_text_1"},
                                          "map/event/special_tips_bg/special_tips_bg_di.jpg", "bwl_str_136",
                                          "bwl_136_switch");
       }},
  };
  for (const Case& c : cases) expectSameAtEveryStep(c.id, c.expected);
}

// Equal arguments still give each id its own script.
TEST(ThirdMapIdsTest, TwinRowsDifferInTheirIdAlone) {
  // The ids of a pair reach the same template with equal arguments, as 9322 and 9592 do with tile
  // {24, 2}.
  for (auto [a, b] : {std::pair{9322, 9592}, std::pair{9324, 9593}}) {
    for (int step : {-1, 0}) {
      Script first = TQ::getScriptById(step, a);
      Script second = TQ::getScriptById(step, b);
      EXPECT_NE(first.id, second.id);
      // Once the ids are made equal, the comparison below shows that nothing else differs.
      second.id = first.id;
      EXPECT_EQ(first, second) << a << " and " << b;
    }
  }
}

}  // namespace
