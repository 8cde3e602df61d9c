/*
 * Pins the first map's story scripts to the numbers, keys and step links their play depends on.
 * The tests build headers with step -1 and single blocks by number, then compare them with tables
 * of expected values. Two helpers replay what happens to a saved run: restingStep follows the
 * roll-backs until the step settles, and resumesAt applies the jump of a resume point, so a stop
 * and a later resume can be followed without the interpreter. Other checks pair scripts with each
 * other, matching the keys one sets or completes with those another tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scripts/FirstMapStoryKeys.h"
#include "scripts/ScriptList.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;
using engine::Vec2;

// Returns a copy, so the event outlives the script built here. The empty result lets a caller tell
// a step without a block from a built one, which is how restingStep finds the gaps.
std::optional<MyEvent> firstEventOf(int id, int step) {
  Script script = SL::getScriptById(step, id);
  if (script.steps.empty()) return std::nullopt;
  return script.steps[0].front();
}

// The saved step a script rests at after the interpreter's roll-back: -2 one step back, its own
// number or another negative value here, another step that step; a step without a block reads
// step 0's event, as the interpreter does.
int restingStep(int id, int saved) {
  const int count = SL::getScriptById(-1, id).stepCount;
  // A saved step at or past the stated count is taken as 0 before any roll-back is read: 1044
  // states 10 steps, so a saved 15 rests at 0.
  int s = saved >= count ? 0 : saved;
  // The bound of 200 rounds ends the walk should roll-backs point at each other in a circle. Step
  // 0 ends it at once, whatever roll-back its own block names.
  for (int guard = 0; s != 0 && guard < 200; ++guard) {
    std::optional<MyEvent> first = firstEventOf(id, s);
    // A gap has no roll-back of its own. If step 0's value is 0 the walk goes to the start; if it
    // is -2 the walk moves one step down from the gap.
    if (!first) first = firstEventOf(id, 0);
    int r = first->rollBackStep;
    // -2 must be told apart before the test for negative values, which would take it for a step
    // that rests where it is.
    if (r == -2) {
      --s;
    } else if (r == s || r < 0) {
      // A step that names itself has to stop here, or the loop would spin on it until the guard
      // runs out.
      break;
    } else {
      // The new step's own roll-back is read in the next round, so a chain of roll-backs is
      // followed to its end.
      s = r;
    }
  }
  return s;
}

// Where a script at rest goes on: a resume point waits and jumps past what came before it.
int resumesAt(int id, int rest) {
  std::optional<MyEvent> first = firstEventOf(id, rest);
  // The run continues one past delayStep: script 1091 rests at 7 and is expected to go on at 24,
  // so its delay names 23. A delayStep of 0 or less is a plain wait and leaves the resting step as
  // it is.
  if (first && first->eventType == EventType::Delay && first->delayStep > 0) return first->delayStep + 1;
  return rest;
}

TEST(StoryTempletsTest, HeadersCarryTheirStepCountRepeatLimitAndTile) {
  struct Case {
    int id;
    int stepCount;
    int repeatLimit;
    Vec2 tile;
  };
  const Vec2 own{-1, -1};
  // The stated count is not the highest step number plus one. Script 1037 states 19 while its
  // battle sits at step 51, and 333 and 1080 state 0.
  for (Case c : {Case{301, 3, 1, own},         Case{311, 15, 1, {23, 20}},  Case{302, 4, 1, {8, 22}},
                 Case{312, 2, 1, own},         Case{1001, 1, 1, own},       Case{303, 4, 1, own},
                 Case{313, 10, 1, own},        Case{314, 7, 1, {115, 15}},  Case{319, 4, 1, own},
                 Case{322, 6, 1, own},         Case{320, 8, 1, own},        Case{327, 24, 1, {107, 91}},
                 Case{324, 3, 1, {97, 3}},     Case{1010, 5, 1, own},       Case{1011, 6, 1, own},
                 Case{1003, 4, 1, {8, 22}},    Case{1005, 5, 1, {102, 20}}, Case{329, 10, 1, own},
                 Case{330, 11, 1, own},        Case{321, 1, 1, own},        Case{338, 4, 1, own},
                 Case{1004, 3, 1, {98, 25}},   Case{334, 4, 9999, own},     Case{191, 1, 9999, own},
                 Case{331, 2, 1, own},         Case{333, 0, 1, own},        Case{1012, 26, 1, own},
                 Case{1013, 10, 1, own},       Case{1014, 2, 1, own},       Case{1015, 5, 1, own},
                 Case{1032, 10, 1, own},       Case{1018, 2, 1, {51, 43}},  Case{1020, 2, 1, {64, 43}},
                 Case{1023, 10, 1, own},       Case{1024, 2, 1, own},       Case{1068, 2, 1, own},
                 Case{1026, 2, 1, own},        Case{1028, 7, 1, own},       Case{1033, 2, 1, own},
                 Case{1031, 14, 1, own},       Case{1035, 5, 1, {23, 20}},  Case{1036, 4, 1, own},
                 Case{1037, 19, 1, own},       Case{1089, 2, 1, own},       Case{1039, 13, 999, own},
                 Case{1041, 13, 1, {4, 92}},   Case{1079, 14, 1, own},      Case{1081, 4, 1, own},
                 Case{1040, 3, 1, own},        Case{1042, 1, 999, own},     Case{323, 3, 1, own},
                 Case{1044, 10, 1, own},       Case{318, 1, 1, own},        Case{486, 4, 1, own},
                 Case{1069, 1, 99999, own},    Case{1080, 0, 1, own},       Case{309, 4, 9999, {21, 16}},
                 Case{304, 5, 9999, {21, 25}}, Case{310, 11, 1, {22, 13}},  Case{1092, 1, 999, own},
                 Case{1091, 23, 1, {40, 19}},  Case{1093, 14, 1, own},      Case{1029, 4, 1, own},
                 Case{999, 1, 999, own},       Case{1106, 14, 1, own},      Case{1107, 4, 1, own}}) {
    Script header = SL::getScriptById(-1, c.id);
    EXPECT_EQ(header.stepCount, c.stepCount) << c.id;
    EXPECT_EQ(header.repeatLimit, c.repeatLimit) << c.id;
    EXPECT_EQ(header.tile, c.tile) << c.id;
    // A header carries counts and triggers alone; a block built for -1 would show up here.
    EXPECT_TRUE(header.steps.empty()) << c.id;
  }
}

TEST(StoryTempletsTest, BattlesLeadWhereTheirResultsSay) {
  struct Case {
    int id;
    int step;
    int battle;
    int win;
    int loss;
    int escape;
  };
  // Script 327 shows three forms: a win leads to step 4, a loss is -1 and an escape is -2.
  // Negative values are no step numbers. targetsOf, which lists the steps an event can lead to,
  // jumps to neither, but an outcome of -1 makes it count the next step as well if the event goes
  // on, while -2 does not.
  for (Case c : {Case{311, 5, 11, 6, 12, 12}, Case{320, 1, 8, -1, -1, -1}, Case{327, 3, 7, 4, -1, -2},
                 Case{329, 3, 12, 4, -1, 8}, Case{1012, 3, 9, 4, -2, -2}, Case{1013, 4, 18, 5, 9, 9},
                 Case{1031, 6, 13, 7, 7, 7}, Case{1037, 51, 10, 52, 81, 81}, Case{1039, 2, 30, 3, -1, 16},
                 Case{1041, 2, 17, 3, -1, -2}, Case{1079, 3, 6, 4, -1, 17}, Case{310, 3, 11, 4, 89, 89},
                 Case{1091, 21, 13, -1, -1, -1}, Case{1093, 21, 14, 22, -2, -2}}) {
    std::optional<MyEvent> event = firstEventOf(c.id, c.step);
    ASSERT_TRUE(event) << c.id;
    // Checked first and fatally, since the battle fields are of use only on a Battle event.
    ASSERT_EQ(event->eventType, EventType::Battle) << c.id;
    EXPECT_EQ(event->battle.battleId, c.battle) << c.id;
    EXPECT_EQ(event->battle.winStep, c.win) << c.id;
    EXPECT_EQ(event->battle.loseStep, c.loss) << c.id;
    EXPECT_EQ(event->battle.escapeStep, c.escape) << c.id;
  }
}

TEST(StoryTempletsTest, ChoicesOfferTheirAnswersInOrder) {
  struct Case {
    int id;
    int step;
    std::string title;
    // Text key and the step the answer leads to; -1 names no step, and 0 goes back to the start.
    std::vector<std::pair<std::string, int>> answers;
    // -1 leaves the value unchecked, as the comparison at the end is skipped for it.
    int discussion;
  };
  // Script 1091 asks the same question at steps 6 and 50, and both lead to 20 or 30, so the two
  // blocks have to be changed together.
  for (const Case& c :
       std::vector<Case>{{311, 3, "script_1030_text_1", {{"script_1031_text_1", 4}, {"script_1032_text_1", 14}}, -1},
                         {314, 2, "gudaiwenzi", {{"jiedu", 3}, {"likai", 6}}, -1},
                         {319, 1, "gudaiwenzi", {{"jiedu", 2}, {"likai", 0}}, -1},
                         {1012,
                          1,
                          "script_1084_text_1",
                          {{"script_1086_text_1", 2}, {"script_1085_text_1", 19}, {"script_1087_text_1", 0}},
                          3},
                         {1013, 3, "script_1265_text_1", {{"script_1098_text_1", 4}, {"script_1099_text_1", -1}}, 4},
                         {1023,
                          3,
                          "script_1141_text_1",
                          {{"script_1125_text_1", -1}, {"script_1126_text_1", 4}, {"script_1200_text_1", -1}},
                          1},
                         {1037,
                          1,
                          "script_1197_text_1",
                          {{"script_1198_text_1", 2}, {"script_1199_text_1", 51}, {"script_1200_text_1", -1}},
                          2},
                         {310, 1, "script_1313_text_1", {{"script_1314_text_1", 2}, {"script_1315_text_1", 91}}, -1},
                         {1091, 6, "script_1297_text_1", {{"script_1298_text_1", 20}, {"script_1299_text_1", 30}}, -1},
                         {1091, 50, "script_1297_text_1", {{"script_1298_text_1", 20}, {"script_1299_text_1", 30}}, -1},
                         {1093, 2, "script_302_text_3", {{"script_302_text_4", 10}, {"script_302_text_5", 20}}, -1},
                         {1044, 0, "script_1266_text_1", {{"script_1172_text_1", 1}}, -1}}) {
    std::optional<MyEvent> event = firstEventOf(c.id, c.step);
    ASSERT_TRUE(event) << c.id;
    ASSERT_EQ(event->eventType, EventType::SelectBox) << c.id;
    EXPECT_EQ(event->selectBox.title, c.title) << c.id;
    // Has to be fatal, because the loop indexes the built items by the length of the expected
    // list.
    ASSERT_EQ(event->selectBox.items.size(), c.answers.size()) << c.id;
    for (size_t i = 0; i < c.answers.size(); ++i) {
      EXPECT_EQ(event->selectBox.items[i].text, c.answers[i].first) << c.id;
      EXPECT_EQ(event->selectBox.items[i].value, c.answers[i].second) << c.id;
    }
    if (c.discussion != -1) {
      EXPECT_EQ(event->selectBox.value, c.discussion) << c.id;
    }
  }
}

// The keys that link the first map's scripts: each writer sets the key its readers test.
TEST(StoryTempletsTest, SwitchesAreSetUnderTheKeysTheirReadersTest) {
  struct Case {
    int id;
    int step;
    std::string key;
  };
  // Some keys have several writers: dabaihonghou is set by 1039 and 1079, and
  // map1_switch_21_19kaimen by 1039, 1041 and 1043. A renamed key must change in each writer and
  // in the triggers that read it.
  for (const Case& c : std::vector<Case>{{311, 9, "map1_baihunxianshi"},
                                         {311, 11, "map1_dabaibaiyuan"},
                                         {309, 0, "map1_switch_guancai_1_kaiyang"},
                                         {307, 0, "map1_switch_guancai_2_tianquan"},
                                         {304, 0, "map1_switch_guancai_3_tianshu"},
                                         {308, 0, "map1_switch_guancai_4_yuheng"},
                                         {306, 0, "map1_switch_guancai_5_tianji"},
                                         {305, 0, "map1_switch_guancai_6_tianxuan"},
                                         {310, 0, "map1_switch_guancai_7_yaoguang"},
                                         {310, 6, "map1_qixing_dabaiguaiying"},
                                         {1010, 0, "map1_switch_heiying"},
                                         {1010, 1, "map1_switch_baiying"},
                                         {1012, 7, "map1_switch_heiying_xiaoshi"},
                                         {1012, 28, "map1_switch_baiying_xiaoshi"},
                                         {1040, 2, "map1_switch_13_85kaimen"},
                                         {1043, 2, "map1_switch_21_19kaimen"},
                                         {1039, 5, "dabaihonghou"},
                                         {1079, 5, "dabaihonghou"},
                                         {1039, 8, "map1_switch_21_19kaimen"},
                                         {1041, 8, "map1_switch_21_19kaimen"},
                                         {1015, 4, "map1_switch_70_15"},
                                         {1013, 9, FirstMapStoryKeys::kCacheGuardStays},
                                         {1031, 10, "tujian_1"},
                                         {486, 1, "tujian_2"},
                                         {1029, 2, "map1_switch_baizang_ding"},
                                         {1091, 0, "map1_switch_guancai_tessek"},
                                         {1106, 0, "map4_switch_ScriptTemplet162"},
                                         {1084, 0, "map1_transfer_54_11"}}) {
    std::optional<MyEvent> event = firstEventOf(c.id, c.step);
    ASSERT_TRUE(event) << c.id;
    ASSERT_EQ(event->eventType, EventType::Switch) << c.id << " at " << c.step;
    // Comparing the whole list also rules out a second key set by the same event.
    EXPECT_EQ(event->names, std::vector<std::string>{c.key}) << c.id;
  }
}

// Flattens the groups in order and drops which group or condition a key came from, so the result
// serves to compare key lists but not to judge how conditions combine. With set true it reads the
// keys that must be set, otherwise those that must be unset.
std::vector<std::string> switchesTested(const EventConditionGroups& groups, bool set) {
  std::vector<std::string> keys;
  for (const EventConditionGroup& group : groups) {
    for (const EventCondition& condition : group) {
      const auto& names = set ? condition.switchesSet : condition.switchesUnset;
      keys.insert(keys.end(), names.begin(), names.end());
    }
  }
  return keys;
}

TEST(StoryTempletsTest, TriggersTestTheSwitchesOtherScriptsSet) {
  struct Case {
    int id;
    std::vector<std::string> set;
    std::vector<std::string> unset;
  };
  // Both lists are compared for each script, so an empty one states that the trigger tests no key
  // of that kind. Order counts as well: the three keys of 1012 must come in the order of its
  // conditions.
  for (const Case& c : std::vector<Case>{
           {1035, {"map1_dabaibaiyuan"}, {}},
           {307, {"map1_switch_guancai_1_kaiyang"}, {}},
           {310, {"map1_switch_guancai_6_tianxuan"}, {}},
           {1012, {}, {"map1_switch_baiying_xiaoshi", "map1_switch_heiying_xiaoshi", "map1_switch_heiying"}},
           {1011, {}, {"map1_switch_baiying_xiaoshi", "map1_switch_heiying_xiaoshi"}},
           {320, {"map1_switch_13_85kaimen"}, {}},
           {321, {}, {"map1_9_82_grid_game_switch"}},
           {1079, {"map1_9_82_grid_game_switch"}, {"map1_9_82_grid_game_switch2"}},
           {1081, {"map1_9_82_grid_game_switch"}, {"map1_switch_21_19kaimen"}},
           {1042, {"map1_9_82_grid_game_switch"}, {"map1_switch_21_19kaimen"}},
           {1039, {}, {"dabaihonghou"}},
           {1014, {}, {"map1_switch_70_15"}},
           {1013, {}, {FirstMapStoryKeys::kCacheGuardStays}}}) {
    Script header = SL::getScriptById(-1, c.id);
    EXPECT_EQ(switchesTested(header.triggerGroups, true), c.set) << c.id;
    EXPECT_EQ(switchesTested(header.triggerGroups, false), c.unset) << c.id;
  }
}

// Collects the completion keys that conditions of the given type test. A condition holds lists of
// keys inside a list, and they are flattened in order. Any type but OtherEventFinished reads
// unfinishedGroups, so callers pass one of the two completion types.
std::vector<std::string> completionsTested(const Script& header, Cond type) {
  std::vector<std::string> keys;
  for (const EventConditionGroup& group : header.triggerGroups) {
    for (const EventCondition& condition : group) {
      if (condition.conditionType != type) continue;
      for (const auto& list : type == Cond::OtherEventFinished ? condition.finishedGroups : condition.unfinishedGroups)
        keys.insert(keys.end(), list.begin(), list.end());
    }
  }
  return keys;
}

// The white ape's reward waits for the six coffins' completions: each coffin counts one when it
// is first opened and, guarding itself with its own key, rests at its tip afterwards.
TEST(StoryTempletsTest, EachCoffinCountsTheCompletionTheRewardWaitsFor) {
  std::vector<std::string> awaited = completionsTested(SL::getScriptById(-1, 1035), Cond::OtherEventFinished);
  // Matches the six coffin ids below, each of which adds exactly one key to guarded.
  ASSERT_EQ(awaited.size(), 6u);
  std::vector<std::string> guarded;
  for (int id : {304, 305, 306, 307, 308, 309}) {
    std::vector<std::string> own = completionsTested(SL::getScriptById(-1, id), Cond::OtherEventNotFinished);
    ASSERT_EQ(own.size(), 1u) << id;
    // The underscore before the id keeps 304 from matching a longer number that merely ends in
    // 304.
    EXPECT_NE(own[0].find("_" + std::to_string(id) + "_complete"), std::string::npos) << own[0];
    guarded.push_back(own[0]);
    std::optional<MyEvent> opened = firstEventOf(id, 2);
    ASSERT_TRUE(opened);
    // Step 2 finishes the script. With the completion counted, the last trigger condition fails
    // and sends later visits to step 3, which rolls back no further.
    EXPECT_TRUE(opened->endsScript) << id;
    EXPECT_EQ(SL::getScriptById(-1, id).triggerGroups[0].back().fallbackStep, 3) << id;
    EXPECT_EQ(restingStep(id, 3), 3) << id;
  }
  // The reward may list the coffins in another order than the ids above, so both lists are sorted;
  // equality then means the same keys, each as often.
  std::sort(awaited.begin(), awaited.end());
  std::sort(guarded.begin(), guarded.end());
  EXPECT_EQ(guarded, awaited);
  // The ape's encounter and the epilogue wait for the seventh coffin under the key it is listed by.
  EXPECT_EQ(completionsTested(SL::getScriptById(-1, 311), Cond::OtherEventNotFinished),
            std::vector<std::string>{"map1_script_22_13_310_complete"});
  EXPECT_EQ(completionsTested(SL::getScriptById(-1, 1092), Cond::OtherEventFinished),
            std::vector<std::string>{"map1_script_22_13_310_complete"});
}

TEST(StoryTempletsTest, RollBacksRestWhereTheScriptsResume) {
  struct Case {
    int id;
    int saved;
    int rest;
  };
  // Both ways back are covered. Script 1106 states 14 steps, so a saved 80 becomes 0 at once.
  // Script 314 states 7, so a saved 6 is within the count and has to walk its roll-backs down to
  // 1, where it rests. A saved 3 in 1013 stays where it is.
  for (Case c :
       {Case{314, 4, 1}, Case{314, 6, 1}, Case{314, 1, 1}, Case{319, 3, 0}, Case{302, 3, 2}, Case{322, 5, 2},
        Case{311, 14, 0}, Case{1013, 3, 3}, Case{1012, 3, 0}, Case{1041, 2, 0}, Case{1093, 21, 0}, Case{1044, 15, 0},
        Case{313, 9, 0}, Case{303, 1, 0}, Case{1091, 6, 0}, Case{1106, 80, 0}, Case{334, 3, 0}, Case{1023, 7, 0}}) {
    EXPECT_EQ(restingStep(c.id, c.saved), c.rest) << c.id << " from " << c.saved;
  }
}

// A run cut short after its reward, or a fled fight, never comes back to the step that gave it,
// and stays where it rests through later roll-backs.
TEST(StoryTempletsTest, RewardsAreGivenOnceWhateverStepARunStopsAt) {
  struct Case {
    int id;
    int rewardStep;
    std::vector<int> after;  // the steps a run can stop at once the reward is given
  };
  for (const Case& c : std::vector<Case>{
           {327, 17, {18, 19, 20}}, {329, 1, {2, 3, 4, 5, 6, 7, 8}}, {1031, 2, {3, 4, 5, 6, 7, 8, 9, 10, 11}}}) {
    for (int saved : c.after) {
      int rest = restingStep(c.id, saved);
      // Resting has to be stable: feeding the result back in must give the same step, or each
      // later load would move the run again.
      EXPECT_EQ(restingStep(c.id, rest), rest) << c.id << " leaves its resting step " << rest;
      // Strictly past the reward, since going on at the reward step would give it a second time.
      // For 327, whose reward is at 17, a stop at 18 has to go on at 18 or later, whatever step it
      // rests at.
      EXPECT_GT(resumesAt(c.id, rest), c.rewardStep) << c.id << " stopped at " << saved << " rests at " << rest;
      std::optional<MyEvent> resumed = firstEventOf(c.id, rest);
      ASSERT_TRUE(resumed);
      // The resting step needs a condition to wait on; without one the story would go on by itself
      // after loading.
      EXPECT_FALSE(resumed->conditionGroups.empty()) << c.id << " resumes without the player at " << rest;
    }
  }
}

// The story coffin's steps after its rewards lie past its step count, so a run cut short there
// starts over; the switch set with each reward sends the question on to that path's story.
TEST(StoryTempletsTest, TheStoryCoffinGoesOnWithTheStoryOfTheRewardGiven) {
  struct Case {
    int rewardStep;
    int switchStep;
    const char* key;
    // Lies below the stated count of 23, unlike the story step, so a save here is kept: 7 stays 7,
    // while a saved 24 would be taken as 0.
    int resumeStep;
    int story;
  };
  // Step 50 is where the script's trigger falls back to, so a run that starts over can meet the
  // question here. The first group of its conditions holds a test for each reward's key.
  std::optional<MyEvent> question = firstEventOf(1091, 50);
  ASSERT_TRUE(question);
  const EventConditionGroup& asked = question->conditionGroups.front();
  // On the fought path the reward comes at 22 and the switch at 23. At the next asking the set key
  // fails its unset test, the run falls back to 7, rests there and goes on at 24. The spared path
  // runs the same way through 31, 32, 8 and 33.
  for (Case c : {Case{22, 23, FirstMapStoryKeys::kStoryCoffinFoughtReward, 7, 24},
                 Case{31, 32, FirstMapStoryKeys::kStoryCoffinSparedReward, 8, 33}}) {
    // Both paths give item group 208, so the items cannot show which reward was given; the switch
    // key does.
    EXPECT_EQ(firstEventOf(1091, c.rewardStep)->getItemsAndPrompt.groupId, 208);
    std::optional<MyEvent> given = firstEventOf(1091, c.switchStep);
    ASSERT_TRUE(given);
    EXPECT_EQ(given->names, std::vector<std::string>{c.key});
    // Finds the condition by its key and not by its place, so the order of the tests is free. A
    // condition that tests this key together with others would not match.
    auto test = std::find_if(asked.begin(), asked.end(), [&](const EventCondition& e) {
      return e.switchesUnset == std::vector<std::string>{c.key};
    });
    // Fatal, because the iterator is dereferenced next and end() points at no condition.
    ASSERT_NE(test, asked.end()) << c.key;
    EXPECT_EQ(test->fallbackStep, c.resumeStep);
    EXPECT_EQ(restingStep(1091, c.resumeStep), c.resumeStep);
    EXPECT_EQ(resumesAt(1091, c.resumeStep), c.story);
  }
  // Before the reward nothing is kept: a stop at the battle in step 21 starts over at 0.
  EXPECT_EQ(restingStep(1091, 21), 0);
}

TEST(StoryTempletsTest, FallBacksOfTheTriggerGoWhereTheirConditionFails) {
  struct Case {
    int id;
    std::vector<int> fallbacks;  // of the trigger's conditions, in order
  };
  // The first condition of each trigger listed has -1, which names no step, so failing it starts
  // nothing. In 1012 failing the second leads to 51, the third to 52 and the fourth to 1, so
  // moving a condition changes which route is taken.
  for (const Case& c : std::vector<Case>{{301, {-1, 2}},
                                         {311, {-1, 1}},
                                         {1035, {-1, -1, 3, 4}},
                                         {1012, {-1, 51, 52, 1}},
                                         {1023, {-1, 20, 6, 6}},
                                         {327, {-1, 30}},
                                         {324, {-1, 2, 1}},
                                         {1011, {-1, 5, 4}},
                                         {1041, {-1, 16, -1}},
                                         {1044, {-1, 14}},
                                         {310, {-1, 80}},
                                         {1091, {-1, 50}},
                                         {1107, {-1, 3}},
                                         {1029, {-1, 10}}}) {
    Script header = SL::getScriptById(-1, c.id);
    // The fall-backs are read from group 0 alone, so a second group would go unnoticed without
    // this check.
    ASSERT_EQ(header.triggerGroups.size(), 1u) << c.id;
    std::vector<int> fallbacks;
    for (const EventCondition& condition : header.triggerGroups[0]) fallbacks.push_back(condition.fallbackStep);
    EXPECT_EQ(fallbacks, c.fallbacks) << c.id;
  }
}

TEST(StoryTempletsTest, TheStatuesOpenOnlyWhenAllFourShareAnAngle) {
  std::optional<MyEvent> check = firstEventOf(303, 1);
  ASSERT_TRUE(check);
  ASSERT_EQ(check->conditionGroups.size(), 4u);
  std::vector<int> angles;
  // The groups list the same four tiles, each with another angle, so no two can hold at once and
  // they act as alternatives: all at 90, all at 180, all at 270 or all at 0.
  for (const EventConditionGroup& group : check->conditionGroups) {
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].conditionType, Cond::Rotation);
    EXPECT_EQ(group[0].rotationTiles, (std::vector<Vec2>{{42, 73}, {42, 66}, {49, 73}, {49, 66}}));
    angles.push_back(group[0].angle);
  }
  EXPECT_EQ(angles, (std::vector<int>{90, 180, 270, 0}));
  std::optional<MyEvent> turn = firstEventOf(303, 0);
  ASSERT_TRUE(turn);
  // A quarter turn fits the four angles tested above; another amount could leave a statue at an
  // angle that no group accepts.
  EXPECT_EQ(turn->rotatingSprite.angle, 90);
  EXPECT_TRUE(turn->rotatingSprite.flag);
}

TEST(StoryTempletsTest, TheGridFloorListsItsTwentyTwoTilesAndItsSwitch) {
  std::optional<MyEvent> grid = firstEventOf(313, 1);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->gridGame.name, "map1_9_82_grid_game_switch");
  // front and back need a filled list, so the count is checked fatally before them.
  ASSERT_EQ(grid->gridGame.tiles.size(), 22u);
  EXPECT_EQ(grid->gridGame.tiles.front(), Vec2(9, 82));
  EXPECT_EQ(grid->gridGame.tiles.back(), Vec2(12, 76));
  std::optional<MyEvent> solved = firstEventOf(313, 2);
  ASSERT_TRUE(solved);
  // When the test after the grid game fails, the run leaves for step 9, which is still inside the
  // stated count of 10 and from which a saved run rolls back to 0.
  EXPECT_EQ(solved->conditionGroups[0][0].fallbackStep, 9);
}

TEST(StoryTempletsTest, TheRandomDoorDrawsItsPuzzleOnlyForItsPuzzleStep) {
  std::optional<MyEvent> door = firstEventOf(1106, 1);
  ASSERT_TRUE(door);
  EXPECT_EQ(door->eventType, EventType::OpenRandomDoor);
  // The number is drawn anew for each build, so one build proves little. Fifty make a value
  // outside 1 to 99 likely to show, though not certain.
  for (int i = 0; i < 50; ++i) {
    std::optional<MyEvent> puzzle = firstEventOf(1106, 21);
    ASSERT_TRUE(puzzle);
    EXPECT_GE(puzzle->param2, 1);
    EXPECT_LE(puzzle->param2, 99);
    EXPECT_EQ(puzzle->param3, 2);
    EXPECT_EQ(puzzle->param4, 22);
  }
  // Each step is built twice and compared with itself. A random number that found its way into the
  // header or one of these blocks would make the two differ.
  for (int step : {-1, 0, 2, 80}) EXPECT_EQ(SL::getScriptById(step, 1106), SL::getScriptById(step, 1106)) << step;
}

TEST(StoryTempletsTest, TheTeleportListOffersTheSixPointsUnderTheKeysTheirPointsSet) {
  std::optional<MyEvent> list = firstEventOf(334, 2);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->listTransfer.items.size(), 6u);
  std::vector<std::string> captions;
  // An item's caption is the switch key that its teleport point sets, so the list and the points
  // agree only while both use the same string.
  for (const MyEventListTransferItem& item : list->listTransfer.items) captions.push_back(item.caption);
  for (int id : {334, 335, 336, 1016, 1066, 1084}) {
    std::optional<MyEvent> discovered = firstEventOf(id, 0);
    ASSERT_TRUE(discovered);
    // Asks for membership alone, so the list's order is free; a point whose key is not among the
    // captions is reported with its id.
    EXPECT_NE(std::find(captions.begin(), captions.end(), discovered->names.at(0)), captions.end()) << id;
  }
}

}  // namespace
