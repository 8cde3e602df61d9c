/*
 * Checks the lookup of scripts by id: which ids exist, which template builds each one, and which
 * values it is given. fourthMapLiveIds() supplies the expected ids, and getScriptById is the
 * lookup in all three tests. The two lists below pair templates with their ids and a sample call;
 * the second test compares the shape of that sample with the shape of each id's script, then
 * requires the ids gathered from both lists to equal the live ones. Shapes leave argument values
 * aside, so the last test compares chosen ids in full, reseeding the shared random generator
 * before either side is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForTQ.h"
#include "tests/scripts/FourthMapIds.h"
#include "tests/scripts/TableShapes.h"

namespace {

using namespace table_test;
using SL = ScriptList;
using TQ = ScriptListForTQ;
using engine::Vec2;
using Keys = std::vector<std::string>;

std::vector<MyEventSpecialTipsItem> tips(const Keys& keys) {
  std::vector<MyEventSpecialTipsItem> pages;
  for (const std::string& key : keys) pages.push_back(MyEventSpecialTipsItem::create(key, 1, 1));
  return pages;
}

const std::vector<TempletIds>& templetIds() {
  // Static because the lambdas below use t, four and keys without capturing them, and are called
  // after this function has returned.
  static const Vec2 t{1, 2};
  static const TQ::Tiles four{t, t, t, t};
  static const Keys keys{"a", "b", "c", "d"};
  // The second field is the number of ids the ranges must add up to, written as a sum where a
  // template also serves ids from 11000 on: for 88 the ranges up to 10352 give 124, and 11001 to
  // 11016 give 16. The sample arguments need not be the map's, since only the shape is taken from
  // the call.
  static const std::vector<TempletIds> all{
      {"88", 124 + 16,
       idsOf({{10117, 10117},
              {10119, 10121},
              {10123, 10125},
              {10127, 10130},
              {10132, 10168},
              {10170, 10180},
              {10182, 10183},
              {10185, 10236},
              {10286, 10287},
              {10295, 10298},
              {10300, 10301},
              {10350, 10352},
              {11001, 11016}}),
       [](int s, int id) { return SL::getScriptTemplet88(s, id, 0, 1, 2, 3, 4, 5, 6); }},
      {"9027",
       9 + 1,
       {10016, 10017, 10118, 10122, 10126, 10181, 10184, 10299, 10302, 11000},
       [](int s, int id) { return TQ::getScriptTemplet9027(s, id, 0, 1, 2, 3, 4, 5, 6, 7); }},
      {"881", 2, {10131, 10169}, [](int s, int id) { return TQ::getScriptTemplet881(s, id, 0, 1, 2, 3, 4, 5, 6); }},
      {"9", 21, idsOf({{10085, 10086}, {10088, 10098}, {10288, 10294}, {10303, 10303}}),
       [](int s, int id) { return SL::getScriptTemplet9(s, id); }},
      {"32", 9, idsOf({{10108, 10116}}), [](int s, int id) { return SL::getScriptTemplet32(s, id); }},
      {"38", 17 + 1, idsOf({{10237, 10250}, {10283, 10285}, {11017, 11017}}),
       [](int s, int id) { return SL::getScriptTemplet38(s, id); }},
      {"8028", 4, idsOf({{10304, 10307}}), [](int s, int id) { return TQ::getScriptTemplet8028(s, id); }},
      {"9026", 12, idsOf({{10083, 10084}, {10087, 10087}, {10099, 10107}}),
       [](int s, int id) { return TQ::getScriptTemplet9026(s, id); }},
      {"9010", 19, idsOf({{10019, 10026}, {10328, 10338}}),
       [](int s, int id) { return TQ::getScriptTemplet9010(s, id, {"a"}, "k"); }},
      {"9023", 1, {11019}, [](int s, int id) { return TQ::getScriptTemplet9023(s, id, 1); }},
      {"10045", 32, idsOf({{10251, 10282}}), [](int s, int id) { return TQ::getScriptTemplet10045(s, id, t, 1); }},
      {"10016", 3, idsOf({{10032, 10034}}),
       [](int s, int id) { return TQ::getScriptTemplet10016(s, id, tips({"a"}), "k", 1); }},
      {"10014", 4, idsOf({{10027, 10030}}), [](int s, int id) { return TQ::getScriptTemplet10014(s, id, "k", 1); }},
      {"10017", 1, {10035}, [](int s, int id) { return TQ::getScriptTemplet10017(s, id, "k", 1); }},
      {"10007", 3, {10014, 10041, 10042}, [](int s, int id) { return TQ::getScriptTemplet10007(s, id, "k"); }},
      {"9000", 2, {10007, 10011}, [](int s, int id) { return TQ::getScriptTemplet9000(s, id, {"a"}); }},
      {"10013", 1, {10018}, [](int s, int id) { return TQ::getScriptTemplet10013(s, id, tips({"a"})); }},
      {"10042", 3, idsOf({{10069, 10071}}),
       [](int s, int id) { return TQ::getScriptTemplet10042(s, id, tips({"a"}), t, t, 1); }},
      {"10047", 2, {10339, 10340}, [](int s, int id) { return TQ::getScriptTemplet10047(s, id, "k", 1, t, t, t); }},
      {"10009", 4, idsOf({{10324, 10327}}), [](int s, int id) { return TQ::getScriptTemplet10009(s, id, "k", t); }},
      {"10044", 10, idsOf({{10073, 10082}}),
       [](int s, int id) { return TQ::getScriptTemplet10044(s, id, 1, "a", "b"); }},
      {"10046", 16, idsOf({{10308, 10323}}),
       [](int s, int id) { return TQ::getScriptTemplet10046(s, id, four, keys); }},
      {"10049", 8, idsOf({{10342, 10349}}), [](int s, int id) { return TQ::getScriptTemplet10049(s, id, four, keys); }},
  };
  return all;
}

// The members called with their own arguments only, one id each or a board's run of ids.
struct OneTemplet {
  // Must hold at least one id, as the first is used for the sample call and for deciding whether
  // the row counts among the boards.
  std::vector<int> ids;
  std::function<Script(int step, int id)> templet;
};

const std::vector<OneTemplet>& boardAndSingleIds() {
  using Board = Script (*)(int, int, TQ::Tiles, Keys, std::string, int);
  // Binds the four extra arguments of a board template so that it fits the list's form of step and
  // id. The inner lambda copies b because that parameter is gone once board returns.
  static const auto board = [](Board b) {
    return [b](int s, int id) { return b(s, id, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}, {"a", "b", "c", "d"}, "e", 0); };
  };
  // The number in a template's name does not give its id: 10012 is built by getScriptTemplet10011
  // and 10015 by getScriptTemplet10040. Ids 10046, 10054, 10059 and 10060 lie among the boards but
  // their templates take no board arguments, so they are listed without board().
  static const std::vector<OneTemplet> all{
      {{10001}, TQ::getScriptTemplet10001},
      {{10002}, TQ::getScriptTemplet10002},
      {{10003}, TQ::getScriptTemplet10003},
      {{10004}, TQ::getScriptTemplet10004},
      {{10005}, TQ::getScriptTemplet10005},
      {{10006}, TQ::getScriptTemplet10006},
      {{10008}, TQ::getScriptTemplet10008},
      {{10010}, TQ::getScriptTemplet10010},
      {{10012}, TQ::getScriptTemplet10011},
      {{10013}, TQ::getScriptTemplet10012},
      {{10015}, TQ::getScriptTemplet10040},
      {{10031}, TQ::getScriptTemplet10015},
      {{10036}, TQ::getScriptTemplet10018},
      {{10037}, TQ::getScriptTemplet10019},
      {{10038}, TQ::getScriptTemplet10020},
      {{10039}, TQ::getScriptTemplet10021},
      {{10040}, TQ::getScriptTemplet10022},
      {{10068}, TQ::getScriptTemplet10041},
      {{10072}, TQ::getScriptTemplet10043},
      {{10341}, TQ::getScriptTemplet10048},
      {{10353}, TQ::getScriptTemplet10051},
      {{11018}, TQ::getScriptTemplet10050},
      {{10046}, TQ::getScriptTemplet10026},
      {{10054}, TQ::getScriptTemplet10033},
      {{10059}, TQ::getScriptTemplet10034},
      {{10060}, TQ::getScriptTemplet10035},
      {{10043}, board(TQ::getScriptTemplet10023)},
      {{10044}, board(TQ::getScriptTemplet10024)},
      {{10045, 10048, 10049}, board(TQ::getScriptTemplet10025)},
      {{10047, 10050}, board(TQ::getScriptTemplet10027)},
      {{10053}, board(TQ::getScriptTemplet10030)},
      {{10051, 10055, 10057, 10058}, board(TQ::getScriptTemplet10031)},
      {{10052, 10056}, board(TQ::getScriptTemplet10032)},
      {{10061}, board(TQ::getScriptTemplet10036)},
      {{10063}, board(TQ::getScriptTemplet10037)},
      {{10064, 10065}, board(TQ::getScriptTemplet10038)},
      {{10062, 10066, 10067}, board(TQ::getScriptTemplet10039)},
  };
  return all;
}

TEST(FourthTableTest, TheFourthMapsBlockHasItsLiveIdsAndTheGap) {
  const std::vector<int> live = fourthMapLiveIds();
  const std::set<int> liveSet(live.begin(), live.end());
  // The 352 are 10001 to 10353 without 10009, and the 20 are 11000 to 11019. The size is taken
  // from the list, not from the set, so a doubled id would count.
  EXPECT_EQ(live.size(), 352u + 20u);
  // The range starts before the first live id and ends after the last, and it crosses 10354 to
  // 10999, where not found is expected as well.
  for (int id = 9995; id <= 11030; ++id) {
    for (int step : {-1, 0, 4}) {
      Script answer = TQ::getScriptById(step, id);
      // Whether an id exists must not depend on the step: the header, block 0 and number 4 have to
      // give the same answer. The first mismatch stops the test.
      ASSERT_EQ(answer.notFound, !liveSet.contains(id)) << id << " at " << step;
      if (liveSet.contains(id)) {
        EXPECT_EQ(answer.id, id);
      } else {
        EXPECT_EQ(answer, scriptNotFound()) << id;
      }
    }
  }
}

// The Part's summary: 58 templates for the map's 352 ids, two more in the block; every live id
// is built by the template its list names.
TEST(FourthTableTest, EachTemplateAnswersTheIdsItsListNames) {
  // Shared by both lists through check, so an id named once in each of them is caught as well as
  // one repeated within a row.
  std::set<int> covered;
  auto check = [&](const char* name, const std::vector<int>& ids, const std::function<Script(int, int)>& sample) {
    // One sample, taken with the first id, serves the whole row; this works only as long as a
    // shape does not depend on the id.
    const std::vector<int> expected = shapeOf([&](int step) { return sample(step, ids.front()); });
    for (int id : ids) {
      EXPECT_TRUE(covered.insert(id).second) << id << " is listed twice";
      EXPECT_EQ(shapeOf([id](int step) { return TQ::getScriptById(step, id); }), expected)
          << id << " should be built by template " << name;
    }
  };
  // The 23 rows here and 37 in the second list make 60 templates; 9023 and 10050 are the two whose
  // ids all lie above 11000.
  for (const TempletIds& templet : templetIds()) {
    // Guards the ranges themselves: a wrong end passed to idsOf changes the size before an id is
    // looked up.
    EXPECT_EQ(templet.ids.size(), templet.count) << templet.name;
    check(templet.name, templet.ids, templet.sample);
  }
  size_t boardIds = 0;
  for (const OneTemplet& one : boardAndSingleIds()) {
    check("of its own", one.ids, one.templet);
    // Only the first id decides, so a row must lie wholly inside or wholly outside 10043 to 10067.
    // The 21 ids with board arguments and the four without make the 25 expected.
    if (one.ids.front() >= 10043 && one.ids.front() <= 10067) boardIds += one.ids.size();
  }
  EXPECT_EQ(boardIds, 25u);
  // As a set, it makes the order of the live list irrelevant. Equality fails both for a live id
  // that no row names and for a row's id that is not live.
  std::set<int> expected;
  for (int id : fourthMapLiveIds()) expected.insert(id);
  EXPECT_EQ(covered, expected);
}

// A row for each form of arguments, compared whole at every step with the template called with
// the values the map's list gives.
TEST(FourthTableTest, RowsPassTheValuesTheMapListsFor) {
  struct Case {
    int id;
    std::function<Script(int step)> expected;
  };
  // The values are written out because they do not follow from the id: 10350 passes 3627, while
  // 10351 and 10352 both pass 3104 and differ in the numbers after it, 100, 0, 0 against 0, 169,
  // 100.
  const std::vector<Case> cases{
      {10117, [](int s) { return SL::getScriptTemplet88(s, 10117, 2, 0, 0, 3000, 100, 0, 0); }},
      {10128, [](int s) { return SL::getScriptTemplet88(s, 10128, 2, 0, 0, 3012, 100, 0, 0); }},
      {10140, [](int s) { return SL::getScriptTemplet88(s, 10140, 0, 0, 0, 3024, 100, 0, 0); }},
      {10146, [](int s) { return SL::getScriptTemplet88(s, 10146, 0, 451, 100, 3030, 0, 0, 0); }},
      {10167, [](int s) { return SL::getScriptTemplet88(s, 10167, 0, 452, 100, 3051, 0, 0, 0); }},
      {10185, [](int s) { return SL::getScriptTemplet88(s, 10185, 2, 0, 0, 3069, 100, 0, 0); }},
      {10208, [](int s) { return SL::getScriptTemplet88(s, 10208, 0, 0, 0, 3093, 50, 169, 50); }},
      {10236, [](int s) { return SL::getScriptTemplet88(s, 10236, 0, 0, 0, 3121, 50, 125, 50); }},
      {10287, [](int s) { return SL::getScriptTemplet88(s, 10287, 0, 0, 0, 3123, 100, 0, 0); }},
      {10297, [](int s) { return SL::getScriptTemplet88(s, 10297, 2, 0, 0, 3126, 100, 0, 0); }},
      {10350, [](int s) { return SL::getScriptTemplet88(s, 10350, 0, 0, 0, 3627, 100, 0, 0); }},
      {10351, [](int s) { return SL::getScriptTemplet88(s, 10351, 0, 0, 0, 3104, 100, 0, 0); }},
      {10352, [](int s) { return SL::getScriptTemplet88(s, 10352, 0, 0, 0, 3104, 0, 169, 100); }},
      {11001, [](int s) { return SL::getScriptTemplet88(s, 11001, 0, 0, 0, 4023, 100, 0, 0); }},
      {11013, [](int s) { return SL::getScriptTemplet88(s, 11013, 0, 0, 0, 4016, 100, 0, 0); }},
      {11015, [](int s) { return SL::getScriptTemplet88(s, 11015, 0, 501, 100, 0, 0, 0, 0); }},
      {10017, [](int s) { return TQ::getScriptTemplet9027(s, 10017, 0, 402, 100, 0, 0, 0, 0, 2012); }},
      {10118, [](int s) { return TQ::getScriptTemplet9027(s, 10118, 2, 0, 0, 0, 0, 172, 100, 3001); }},
      {10184, [](int s) { return TQ::getScriptTemplet9027(s, 10184, 2, 452, 100, 0, 0, 0, 0, 3068); }},
      {10302, [](int s) { return TQ::getScriptTemplet9027(s, 10302, 2, 0, 0, 0, 0, 175, 100, 3131); }},
      {11000, [](int s) { return TQ::getScriptTemplet9027(s, 11000, 0, 501, 100, 0, 0, 0, 0, 4021); }},
      {10131, [](int s) { return TQ::getScriptTemplet881(s, 10131, 2, 0, 0, 3015, 100, 0, 0); }},
      {10169, [](int s) { return TQ::getScriptTemplet881(s, 10169, 0, 0, 0, 3053, 100, 0, 0); }},
      {10267,
       [](int s) {
         // Also the tile to which the first plate trap in FourthMapTempletsTest transfers; the
         // next row's 69, 60 is that of the second.
         return TQ::getScriptTemplet10045(s, 10267, {54, 58}, 2);
       }},
      {10268,
       [](int s) {
         return TQ::getScriptTemplet10045(s, 10268, {69, 60}, 3);
       }},
      {10007, [](int s) { return TQ::getScriptTemplet9000(s, 10007, {"script_5148_text_1"}); }},
      {10042, [](int s) { return TQ::getScriptTemplet10007(s, 10042, "map4_switch_138_37_men"); }},
      {10018,
       [](int s) {
         Keys pages;
         for (int p = 1; p <= 17; ++p) pages.push_back("script_5163_text_" + std::to_string(p));
         return TQ::getScriptTemplet10013(s, 10018, tips(pages));
       }},
      {10034,
       [](int s) {
         return TQ::getScriptTemplet10016(s, 10034,
                                          tips({"script_5168_text_5", "script_5168_text_6", "script_5168_text_7"}),
                                          "map4_switch_shufangguancai_3", 3519);
       }},
      {10030, [](int s) { return TQ::getScriptTemplet10014(s, 10030, "map4_switch_guigushushi_4", 408); }},
      {10035, [](int s) { return TQ::getScriptTemplet10017(s, 10035, "map4_switch_guigushushi_5", 409); }},
      {10070,
       [](int s) {
         return TQ::getScriptTemplet10042(s, 10070, tips({"script_5173_text_1", "script_5173_text_2"}), {159, 31},
                                          {161, 31}, 56);
       }},
      {10340,
       [](int s) {
         return TQ::getScriptTemplet10047(s, 10340, "map4_jitan_2_switch", 516, {158, 21}, {162, 21}, {150, 29});
       }},
      {10327,
       [](int s) {
         return TQ::getScriptTemplet10009(s, 10327, "mp4_xianglu_1_switch", {127, 17});
       }},
      {10076, [](int s) { return TQ::getScriptTemplet10044(s, 10076, 2, "map4_lianxian_4", "map4_lianxian_zu_2"); }},
      {10082, [](int s) { return TQ::getScriptTemplet10044(s, 10082, 5, "map4_lianxian_10", "map4_lianxian_zu_5"); }},
      {10043,
       [](int s) {
         // Tiles and switch keys are paired by position, so reordering one list means reordering
         // the other. The four tiles are the neighbours of 107, 57, the tile named in the last
         // key.
         return TQ::getScriptTemplet10023(
             s, 10043, {{106, 57}, {107, 58}, {108, 57}, {107, 56}},
             {"map4_106_57_switch", "map4_107_58_switch", "map4_108_57_switch", "map4_107_56_switch"},
             "map4_switch_107_57_dian", 0);
       }},
      {10058,
       [](int s) {
         // Three neighbours of 131, 63 are listed, and 0, 0 fills the fourth place to keep the
         // length at four; the row for 10067 fills two places this way.
         return TQ::getScriptTemplet10031(s, 10058, {{132, 63}, {131, 64}, {131, 62}, {0, 0}},
                                          {"map4_132_63_switch", "map4_131_64_switch", "map4_131_62_switch", ""},
                                          "map4_switch_131_63_dian", 8);
       }},
      {10067,
       [](int s) {
         return TQ::getScriptTemplet10039(s, 10067, {{141, 68}, {142, 67}, {0, 0}, {0, 0}},
                                          {"map4_141_68_switch", "map4_142_67_switch", "", ""},
                                          "map4_switch_141_67_dian", 7);
       }},
      {10308,
       [](int s) {
         // This template gets no separate key for a centre; the first tile, 5, 48, is the one that
         // the other two adjoin.
         return TQ::getScriptTemplet10046(s, 10308, {{5, 48}, {5, 47}, {6, 48}, {0, 0}},
                                          {"map4_5_48_switch", "map4_5_47_switch", "map4_6_48_switch", ""});
       }},
      {10349,
       [](int s) {
         return TQ::getScriptTemplet10049(s, 10349, {{150, 63}, {150, 64}, {149, 63}, {0, 0}},
                                          {"map4_150_63_switch", "map4_150_64_switch", "map4_149_63_switch", ""});
       }},
  };
  for (const Case& c : cases) {
    // Steps without a block are compared too, so both sides must agree on what such a step
    // returns.
    for (int step = -1; step <= kHighestStep; ++step) {
      // Each side starts from the same seed, since building a block may draw a random number.
      // Without the second seeding the lookup would continue the sequence, and a drawn value could
      // differ from the expected one.
      engine::seedRandom(7);
      Script expected = c.expected(step);
      engine::seedRandom(7);
      EXPECT_EQ(TQ::getScriptById(step, c.id), expected) << c.id << " at " << step;
    }
  }
}

}  // namespace
