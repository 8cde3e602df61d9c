/*
 * Checks the script table behind TQ::getScriptById, mostly by comparing what it returns with
 * independently written lists and direct template calls. One group of tests covers the block 8000
 * to 8535: which ids are live, which template shape each one has, and what arguments sample rows
 * pass. The other group takes ids from three maps and follows their steps, asking that headers,
 * block counts, step targets and the walk back agree with each other. The tests share only the id
 * helpers and tables at the top, and they reseed the random generator wherever two whole scripts
 * are compared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "model/ScriptWalks.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/ScriptListForTQ.h"
#include "tests/scripts/FourthMapIds.h"
#include "tests/scripts/StepTargets.h"
#include "tests/scripts/TableShapes.h"
#include "tests/scripts/ThirdMapIds.h"

namespace {

using namespace table_test;
using SL = ScriptList;
using TQ = ScriptListForTQ;
using engine::Vec2;

// The gaps of the second map's block, as the map's list gives them.
const std::set<int> kGaps = [] {
  // Both ends of a pair are included, so {8012, 8023} stands for twelve ids and {8006, 8006} for
  // one. The nine ranges add up to 1+12+2+2+1+2+1+1+6 = 28, the size the first test expects.
  std::vector<int> ids = idsOf({{8006, 8006},
                                {8012, 8023},
                                {8058, 8059},
                                {8073, 8074},
                                {8086, 8086},
                                {8100, 8101},
                                {8108, 8108},
                                {8234, 8234},
                                {8387, 8392}});
  // A set gives the quick membership test used below and drops repeats, so overlapping ranges
  // would show up as a size under 28.
  return std::set<int>(ids.begin(), ids.end());
}();

// Walks the whole block in ascending order and leaves out the gaps. The range holds 536 ids and 28
// are gaps, which leaves 508. The result has no duplicates, so its size can be compared directly
// with a count of live ids.
std::vector<int> secondMapIds() {
  std::vector<int> ids;
  for (int id = 8000; id <= 8535; ++id) {
    if (!kGaps.contains(id)) ids.push_back(id);
  }
  return ids;
}

// Every id the table answers from its own rows, on every map.
std::vector<int> tableIds() {
  std::vector<int> ids = secondMapIds();
  // The list in braces keeps both temporary vectors alive for the whole loop, so binding a
  // reference to each one is sound.
  for (const std::vector<int>& more : {thirdMapAnsweredIds(), fourthMapLiveIds()})
    ids.insert(ids.end(), more.begin(), more.end());
  return ids;
}

// Pairs each template with the ids it should build, the expected number of ids and a sample call.
// The counts add up to 508, matching the live ids of the block. The vector is a local static,
// built on the first call, so the returned reference stays valid. An entry needs at least one id,
// because the shape test takes the front of the list.
const std::vector<TempletIds>& templetIds() {
  // A placeholder position for the sample calls, which are compared by shape and not by exact
  // content. Being static, it can be used inside the lambdas without a capture.
  static const Vec2 t{1, 2};
  static const std::vector<TempletIds> all{
      {"88", 155,
       idsOf({{8001, 8003}, {8008, 8011}, {8024, 8024}, {8027, 8035}, {8039, 8040}, {8042, 8042}, {8044, 8047},
              {8049, 8057}, {8060, 8072}, {8075, 8085}, {8087, 8099}, {8345, 8367}, {8381, 8381}, {8384, 8386},
              {8393, 8393}, {8396, 8403}, {8418, 8419}, {8423, 8425}, {8427, 8427}, {8429, 8429}, {8459, 8460},
              {8466, 8466}, {8469, 8469}, {8476, 8477}, {8479, 8481}, {8483, 8485}, {8487, 8487}, {8495, 8503},
              {8509, 8510}, {8512, 8515}, {8517, 8526}, {8531, 8534}}),
       [](int s, int id) { return SL::getScriptTemplet88(s, id, 0, 1, 2, 3, 4, 5, 6); }},
      {"157", 94, idsOf({{8142, 8147}, {8211, 8233}, {8235, 8274}, {8434, 8458}}),
       [](int s, int id) { return SL::getScriptTemplet157(s, id); }},
      {"158", 52,
       idsOf({{8151, 8171},
              {8173, 8191},
              {8194, 8194},
              {8196, 8196},
              {8204, 8206},
              {8209, 8210},
              {8275, 8276},
              {8279, 8279},
              {8282, 8282},
              {8287, 8287}}),
       [](int s, int id) { return SL::getScriptTemplet158(s, id, t); }},
      {"156", 44, idsOf({{8148, 8150}, {8306, 8344}, {8473, 8474}}),
       [](int s, int id) { return SL::getScriptTemplet156(s, id, "map2", t, 1); }},
      {"9", 36,
       idsOf({{8007, 8007},
              {8036, 8036},
              {8048, 8048},
              {8109, 8112},
              {8114, 8118},
              {8120, 8130},
              {8132, 8135},
              {8471, 8472},
              {8475, 8475},
              {8486, 8486},
              {8504, 8508}}),
       [](int s, int id) { return SL::getScriptTemplet9(s, id); }},
      {"8008 and 8009", 36,
       idsOf({{8192, 8193},
              {8195, 8195},
              {8197, 8203},
              {8207, 8208},
              {8277, 8278},
              {8280, 8281},
              {8283, 8286},
              {8288, 8300},
              {8303, 8305}}),
       [](int s, int id) { return TQ::getScriptTemplet8008(s, id, t); }},
      {"8030", 18,
       idsOf({{8041, 8041},
              {8043, 8043},
              {8380, 8380},
              {8382, 8383},
              {8395, 8395},
              {8404, 8404},
              {8420, 8422},
              {8426, 8426},
              {8428, 8428},
              {8461, 8461},
              {8488, 8489},
              {8494, 8494},
              {8511, 8511},
              {8516, 8516}}),
       [](int s, int id) { return TQ::getScriptTemplet8030(s, id, 0, 1, 2, 3, 4, 5, 6, 7); }},
      {"38", 13, idsOf({{8004, 8005}, {8025, 8026}, {8037, 8038}, {8102, 8107}, {8528, 8528}}),
       [](int s, int id) { return SL::getScriptTemplet38(s, id); }},
      {"155", 9, idsOf({{8136, 8141}, {8172, 8172}, {8301, 8302}}),
       [](int s, int id) { return SL::getScriptTemplet155(s, id, t); }},
      {"135", 5, idsOf({{8490, 8493}, {8527, 8527}}),
       [](int s, int id) { return SL::getScriptTemplet135(s, id, {"a"}, 1); }},
      {"8023", 5, idsOf({{8413, 8417}}), [](int s, int id) { return TQ::getScriptTemplet8023(s, id, 0); }},
      {"8028", 4, idsOf({{8462, 8464}, {8482, 8482}}), [](int s, int id) { return TQ::getScriptTemplet8028(s, id); }},
      {"10", 3, {8113, 8119, 8131}, [](int s, int id) { return SL::getScriptTemplet10(s, id, 1); }},
      {"32", 3, {8467, 8468, 8530}, [](int s, int id) { return SL::getScriptTemplet32(s, id); }},
      {"89", 2, {8470, 8529}, [](int s, int id) { return SL::getScriptTemplet89(s, id, {"a"}); }},
      {"9027", 2, {8394, 8478}, [](int s, int id) { return TQ::getScriptTemplet9027(s, id, 0, 1, 2, 3, 4, 5, 6, 7); }},
      {"10052", 1, {8535}, [](int s, int id) { return TQ::getScriptTemplet10052(s, id, {"a"}, "p", "m", "k"); }},
      {"test", 1, {8000}, [](int s, int id) { return TQ::getScriptTempletTest(s, id); }},
      {"corner board",
       4,
       {8374, 8376, 8377, 8379},
       [](int s, int id) { return TQ::getScriptTemplet8007(s, id, 0, ""); }},
      {"middle board", 2, {8375, 8378}, [](int s, int id) { return TQ::getScriptTemplet8010(s, id, 0, ""); }},
      {"ring", 8, idsOf({{8405, 8412}}), [](int s, int id) { return TQ::getScriptTemplet8015(s, id, 0, ""); }},
      {"four plates", 3, idsOf({{8431, 8433}}), [](int s, int id) { return TQ::getScriptTemplet8025(s, id, t); }},
      {"grids", 2, {8368, 8371}, [](int s, int id) { return TQ::getScriptTemplet8001(s, id); }},
      {"mechanisms", 2, {8369, 8372}, [](int s, int id) { return TQ::getScriptTemplet8002(s, id); }},
      {"door tips", 2, {8370, 8373}, [](int s, int id) { return TQ::getScriptTemplet8003(s, id); }},
      {"ring reset", 1, {8430}, [](int s, int id) { return TQ::getScriptTemplet8024(s, id); }},
      {"board reset", 1, {8465}, [](int s, int id) { return TQ::getScriptTemplet8029(s, id); }},
  };
  return all;
}

TEST(ThirdTableTest, TheSecondMapsBlockHasItsLiveIdsAndGaps) {
  EXPECT_EQ(kGaps.size(), 28u);
  // The range runs ten ids past each end of the block, so a table that answers too far on either
  // side is caught as well as one that misreads a gap.
  for (int id = 7990; id <= 8545; ++id) {
    const bool live = id >= 8000 && id <= 8535 && !kGaps.contains(id);
    // Whether an id is found must not depend on the step, so the header request -1, the start 0
    // and a later step have to agree.
    for (int step : {-1, 0, 3}) {
      Script answer = TQ::getScriptById(step, id);
      ASSERT_EQ(answer.notFound, !live) << id << " at " << step;
      if (live) {
        EXPECT_EQ(answer.id, id);
      } else {
        // The whole script is compared, not just the flag, so an unknown id can't come back with
        // leftover fields such as its own id.
        EXPECT_EQ(answer, scriptNotFound()) << id;
      }
    }
  }
  EXPECT_EQ(secondMapIds().size(), 508u);
}

TEST(ThirdTableTest, EachTemplateAnswersTheIdsTheMapListsForIt) {
  // Collects the ids seen over all entries. A failed insert reveals an id claimed by two
  // templates, and the final comparison with the live ids reveals one that no template claims or
  // one that lies in a gap.
  std::set<int> covered;
  for (const TempletIds& templet : templetIds()) {
    EXPECT_EQ(templet.ids.size(), templet.count) << templet.name;
    const int firstId = templet.ids.front();
    // The expected shape is computed once, from the entry's first id and placeholder arguments,
    // then held against every id of the entry. This works because ids sharing a template differ in
    // their arguments and not in their shape; for the entry "10", the shape sampled with 8113 must
    // also fit 8119 and 8131.
    const std::vector<int> expected = shapeOf([&](int step) { return templet.sample(step, firstId); });
    for (int id : templet.ids) {
      EXPECT_TRUE(covered.insert(id).second) << id << " is listed twice";
      EXPECT_EQ(shapeOf([id](int step) { return TQ::getScriptById(step, id); }), expected)
          << id << " should be built by template " << templet.name;
    }
  }
  const std::vector<int> live = secondMapIds();
  EXPECT_EQ(covered, std::set<int>(live.begin(), live.end()));
}

// A row for each form of arguments, compared whole at every step with the template called as the
// map's list says.
TEST(ThirdTableTest, RowsPassTheArgumentsTheMapListsFor) {
  // An id with the direct template call that its table row should equal. Unlike the sample calls
  // above, these carry the row's real arguments, so a swapped or wrong value fails here even when
  // the shape is right.
  struct Case {
    int id;
    std::function<Script(int step)> expected;
  };
  const std::vector<Case> cases{
      {8046, [](int s) { return SL::getScriptTemplet88(s, 8046, 0, 101, 50, 1034, 100, 0, 0); }},
      {8077, [](int s) { return SL::getScriptTemplet88(s, 8077, 0, 0, 0, 0, 0, 142, 100); }},
      {8042, [](int s) { return SL::getScriptTemplet88(s, 8042, 2, 0, 0, 1030, 100, 0, 0); }},
      {8484, [](int s) { return SL::getScriptTemplet88(s, 8484, 0, 103, 15, 1149, 60, 175, 100); }},
      {8534, [](int s) { return SL::getScriptTemplet88(s, 8534, 0, 0, 0, 232, 100, 120, 0); }},
      {8041, [](int s) { return TQ::getScriptTemplet8030(s, 8041, 2, 0, 0, 0, 0, 166, 100, 1029); }},
      {8511, [](int s) { return TQ::getScriptTemplet8030(s, 8511, 0, 104, 0, 0, 0, 148, 100, 1163); }},
      {8478, [](int s) { return TQ::getScriptTemplet9027(s, 8478, 0, 103, 100, 0, 0, 0, 0, 1143); }},
      {8170,
       [](int s) {
         return SL::getScriptTemplet158(s, 8170, {113, 13});
       }},
      {8191,
       [](int s) {
         return SL::getScriptTemplet158(s, 8191, {121, 12});
       }},
      {8287,
       [](int s) {
         return SL::getScriptTemplet158(s, 8287, {106, 47});
       }},
      {8172,
       [](int s) {
         return SL::getScriptTemplet155(s, 8172, {117, 17});
       }},
      {8292,
       [](int s) {
         return TQ::getScriptTemplet8008(s, 8292, {110, 45});
       }},
      {8305,
       [](int s) {
         // The shape test samples 8008 for this id too, so it can't tell the two methods apart.
         // This row pins the id to 8009.
         return TQ::getScriptTemplet8009(s, 8305, {136, 37});
       }},
      {8313,
       [](int s) {
         return SL::getScriptTemplet156(s, 8313, "map2", {45, 70}, 4);
       }},
      {8474,
       [](int s) {
         return SL::getScriptTemplet156(s, 8474, "map2", {29, 37}, 1);
       }},
      {8131, [](int s) { return SL::getScriptTemplet10(s, 8131, 204); }},
      {8491,
       [](int s) {
         return SL::getScriptTemplet135(s, 8491, {"script_4003_text_1", "script_4007_text_1"}, 235);
       }},
      {8529, [](int s) { return SL::getScriptTemplet89(s, 8529, {"script_4010_text_1"}); }},
      {8535,
       [](int s) {
         return TQ::getScriptTemplet10052(s, 8535, {"script_2121_text_1"},
                                          "map/event/special_tips_bg/special_tips_bg_chuang.jpg", "bwl_str_132",
                                          "bwl_132_switch");
       }},
      {8416, [](int s) { return TQ::getScriptTemplet8023(s, 8416, 3); }},
      {8433,
       [](int s) {
         // Id 8433 shares its shape entry with 8431 and 8432, which is sampled through 8025. The
         // full comparison here is what ties it to 8027.
         return TQ::getScriptTemplet8027(s, 8433, {-1, -1});
       }},
      {8378, [](int s) { return TQ::getScriptTemplet8013(s, 8378, 4, "63_75"); }},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that the header is compared along with the blocks, and steps without a block
    // are included too.
    for (int step = -1; step <= kHighestStep; ++step) {
      engine::seedRandom(7);
      Script expected = c.expected(step);
      // The same seed is set again before the second call, so both sides draw the same random
      // numbers. Without it the table's call would continue the sequence where the direct call
      // stopped, and a script using random values could differ for no real reason.
      engine::seedRandom(7);
      EXPECT_EQ(TQ::getScriptById(step, c.id), expected) << c.id << " at " << step;
    }
  }
}

// Step -1 and any step that names no block give the header; a block gives one list; the inner
// tables' ids pass through whole.
TEST(ThirdTableTest, AnyStepGivesTheHeaderOrOneBlockAndInnerIdsPassThrough) {
  for (int id : tableIds()) {
    engine::seedRandom(3);
    const Script header = TQ::getScriptById(-1, id);
    EXPECT_TRUE(header.steps.empty()) << id;
    EXPECT_EQ(header.kind, 1) << id;
    // Counts the steps that yield a block. The total must equal the header's stepCount, but the
    // step numbers need not be consecutive: three blocks at 0, 1 and 20 would satisfy a count of
    // 3.
    int built = 0;
    for (int step = 0; step <= kHighestStep; ++step) {
      Script script = TQ::getScriptById(step, id);
      EXPECT_EQ(script.stepCount, header.stepCount) << id << " at " << step;
      // A step without a block is allowed here and simply isn't counted. The next check can then
      // insist on exactly one list.
      if (script.steps.empty()) continue;
      ASSERT_EQ(script.steps.size(), 1u) << id << " at " << step;
      ++built;
    }
    EXPECT_EQ(built, header.stepCount) << id;
    // Covers negative steps other than -1, the first step past the highest, and very large values
    // of both signs that still fit in an int. Each is reseeded like the header, since the whole
    // script is compared.
    for (int step : {-2, -100, kHighestStep + 1, 1 << 30, -(1 << 30)}) {
      engine::seedRandom(3);
      EXPECT_EQ(TQ::getScriptById(step, id), header) << id << " at " << step;
    }
  }
  for (int id : {52, 1035, 5000, 5069}) {
    for (int step : {-1, 0, 1}) {
      engine::seedRandom(3);
      Script inner = ScriptListForKW::getScriptById(step, id);
      engine::seedRandom(3);
      EXPECT_EQ(TQ::getScriptById(step, id), inner) << id;
    }
  }
  // A mix of the id just below the block, two of its gaps, and other ids that must be unknown,
  // including a negative and a very large one.
  for (int id : {7999, 8006, 8017, 9000, 10009, 10354, 11020, 5056, -1, 1 << 30}) {
    EXPECT_EQ(TQ::getScriptById(0, id), scriptNotFound()) << id;
  }
}

// Targets that lie on no block: the interpreter's walk takes such a step back to the start. The
// guards' retry battle goes on after a win, so a flight from it (loss -1 with the flight buff)
// goes on to 32, which they lack: the guard waits at the start again.
bool knownGap(int id, int step) {
  // Excuses just step 32 for the seven ids 9520 to 9526; any other missing target still fails. It
  // permits the gap without requiring it, so adding a block at 32 would not break the test.
  return id >= 9520 && id <= 9526 && step == 32;
}

TEST(ThirdTableTest, EveryStepABlockLeadsToIsBuilt) {
  for (int id : tableIds()) {
    Script header = TQ::getScriptById(-1, id);
    std::set<int> built;
    // Starts with the steps the header's triggers lead to, then gathers those of each block.
    // Duplicates collapse in the set.
    std::set<int> targets = triggerTargetsOf(header);
    for (int step = 0; step <= kHighestStep; ++step) {
      Script script = TQ::getScriptById(step, id);
      if (script.steps.empty()) continue;
      built.insert(step);
      targets.merge(targetsOf(step, script.steps[0]));
    }
    EXPECT_TRUE(built.contains(0)) << id;
    // Targets are checked after all steps have been visited, because a block may lead forward to a
    // step that the loop had not reached yet.
    for (int target : targets)
      EXPECT_TRUE(built.contains(target) || knownGap(id, target)) << id << " leads to step " << target;
  }
}

// From any stored step, a few beyond the count and far beyond too, the walk back ends on a block.
TEST(ThirdTableTest, TheWalkBackEndsOnABlockFromEveryStoredStep) {
  for (int id : tableIds()) {
    const int count = TQ::getScriptById(-1, id).stepCount;
    // Gives the walk the roll-back step held by the first entry of a block. A step without a block
    // is answered from step 0 instead, so the lookup relies on step 0 being built and its list not
    // being empty.
    auto rollBackAt = [id](int step) -> std::optional<int> {
      Script script = TQ::getScriptById(step, id);
      if (script.steps.empty()) script = TQ::getScriptById(0, id);
      return script.steps[0].front().rollBackStep;
    };
    std::vector<int> stored;
    // Runs through count + 5 inclusive, so a script with 4 blocks is tried from steps 0 to 9. The
    // next loop adds a negative step and a huge one.
    for (int s = 0; s <= count + 5; ++s) stored.push_back(s);
    for (int s : {-3, 1 << 30}) stored.push_back(s);
    for (int s : stored) {
      const int resumed = walkRollBack(s, count, rollBackAt);
      // The walk may stop at any step, provided the table has a block there; which block it is
      // doesn't matter to this test.
      EXPECT_FALSE(TQ::getScriptById(resumed, id).steps.empty()) << id << " from " << s;
    }
  }
}

}  // namespace
