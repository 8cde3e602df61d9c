/*
 * Plays a scene started with the search button at tile (40, 19): an introduction, a question with
 * two answers, and a path for each answer. One path leads through a battle; both give the same
 * reward, tell a story and end by going home. Saved keys record that the scene has begun and which
 * path has given its reward. A later visit therefore enters at the question or, once a reward key
 * is set, at that path's story.
 */
#include "scripts/FirstMapStoryKeys.h"
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kSpeaker = "map/event/speak/belmorath.png";
constexpr const char* kSceneBegun = "map1_switch_guancai_tessek";
// These numbers are jump targets as well as steps: the answers lead to 20 and 30, and the
// trigger's fallback to 50.
constexpr int kFought = 20;
constexpr int kSpared = 30;
constexpr int kAskedAgain = 50;
using FirstMapStoryKeys::kStoryCoffinFoughtReward;
using FirstMapStoryKeys::kStoryCoffinSparedReward;

// Resume points sit in the numbering gap, below the step count, where the roll-back keeps them;
// the answers' first steps roll back to the start, past them.
constexpr int kFoughtRewarded = 7;
// The scene has 23 blocks, so 7 and 8 lie below that count and clear of the introduction's steps 0
// to 6.
constexpr int kSparedRewarded = 8;

// Returns a maker, not events, so that it can stand in a step block; `seconds` is held by value
// and outlives this call.
std::function<SL::Events()> chainedDelay(float seconds) {
  return [seconds] { return SL::addEventDelay(Cond::Chained, seconds); };
}

// Step 6 and step 50 share this, so a first and a repeated asking lead to the same answer steps.
SL::Events question() {
  return SL::addEventSelectBox("script_1297_text_1",
                               answers({{"script_1298_text_1", kFought}, {"script_1299_text_1", kSpared}}));
}

// Each path sets its reward key in the step after this one, ahead of its story. Set before the
// reward, the key could make a scene cut short skip it; set after the story, it could let the
// reward be given twice.
std::function<SL::Events()> reward() {
  return [] { return SL::addEventGetItemsAndPrompt(Cond::Chained, 208); };
}

// A scene cut short after its reward comes back behind the button at its story, not the question.
StepBlock resumedAtStory(int step, int storyStep) {
  // The delay's second argument is the step to go on at, 24 or 33, which lies past the reward.
  return {step, [storyStep] { return SL::addEventDelay(0.1f, storyStep); }, kRestHere,
          buttonGroup(TriggerButton::Search)};
}

}  // namespace

Script ScriptList::getScriptTemplet144(int step, int id) {
  // Once a path's reward is given, the scene goes on with that path's story instead.
  auto askedAgainOrResumed = [] {
    // The question needs both reward keys clear: a set fought key leads to step 7 instead, a set
    // spared key to step 8.
    EventConditionGroups groups = oneGroup({button(TriggerButton::Search),
                                            withFallback(switchIs(kStoryCoffinFoughtReward, false), kFoughtRewarded),
                                            withFallback(switchIs(kStoryCoffinSparedReward, false), kSparedRewarded)});
    // The chained condition stands in a group of its own, apart from the button and the reward
    // keys.
    groups.push_back(addEventConditionInVector(chainedOnly()));
    return groups;
  };
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kSceneBegun, false), kAskedAgain)});
  // Step 0 saves the begun key before anything is shown, so a scene broken off during the
  // introduction comes back at the question.
  return buildSteps(step, templetHeader(id, kOneShot, {40, 19}, std::move(trigger)),
                    {{0, [] { return addEventSwitch(kSceneBegun); }},
                     {1,
                      [] {
                        return addEventAction({MyEventAction::creatWithInit(46, false, "", true),
                                               MyEventAction::creatWithInit(4, false, "lead")});
                      }},
                     {2,
                      [] {
                        return addEventSpecialTipsBG(tipPages({{"script_1296_text_1"}}),
                                                     "map/event/special_tips_bg/special_tips_bg_guancai.jpg");
                      }},
                     {3, chainedDelay(0.3f)},
                     {4, [] { return addEventSpecialTips(Cond::Chained, "script_2123_text_1", 2, 1); }},
                     {5, chainedDelay(0.3f)},
                     {6, question},
                     {kFought,
                      [] { return addEventSpeak(Cond::Chained, "script_1300_text_1", -1, kSpeaker, false); },
                      {.rollBackStep = 0}},
                     {21, [] { return addEventBattle(Cond::Chained, 13); }},
                     {22, reward()},
                     {23, [] { return addEventSwitch(Cond::Chained, kStoryCoffinFoughtReward); }},
                     {24, [] { return addEventStory(Cond::Chained, tipPages(textRun(1301, 1303))); }},
                     {25, chainedDelay(0.1f)},
                     {26, [] { return addEventGoHome(Cond::Chained); }, kEndsScript},
                     {kSpared,
                      [] {
                        // Text 1309 is spoken here right after 1304, ahead of the story's 1305 to
                        // 1308, so the text numbers don't give the order of play.
                        return addEventSpeak(Cond::Chained,
                                             {MyEventSpeakItem::createWithInit("script_1304_text_1", kSpeaker, false),
                                              MyEventSpeakItem::createWithInit("script_1309_text_1", kSpeaker, false)});
                      },
                      {.rollBackStep = 0}},
                     {31, reward()},
                     {32, [] { return addEventSwitch(Cond::Chained, kStoryCoffinSparedReward); }},
                     {33, [] { return addEventStory(Cond::Chained, tipPages(textRun(1305, 1308))); }},
                     {34, chainedDelay(0.01f)},
                     {35, [] { return addEventGoHome(Cond::Chained); }, kEndsScript},
                     {kAskedAgain, question, {.rollBackStep = 0}, askedAgainOrResumed},
                     resumedAtStory(kFoughtRewarded, 24),
                     resumedAtStory(kSparedRewarded, 33)});
}
