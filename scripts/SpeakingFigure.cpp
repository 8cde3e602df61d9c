/*
 * Runs a long scene with a figure that is fought, speaks and gives a reward, and a second script
 * that shows one of three prompts. The scene is built to be taken up again when cut off: a switch
 * marks it as under way after the battle, and two waiting blocks lead back to the reward or to the
 * story, whichever is still due.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kFigure = "map/event/speak/event_speak_shiwang.jpg";
// Turned on in step 5, after the battle, and removed in step 20, after the story. While it is on,
// a new search goes to step 30 and from there to 17, so the battle is not fought again.
constexpr const char* kUnderWay = "map1_switch_open_shiwang";
constexpr int kResumed = 30;
constexpr int kAfterReward = 22;  // below the step count, where the roll-back keeps it
constexpr int kReward = 17;
constexpr int kStory = 18;

std::function<SL::Events()> chainedDelay(float seconds) {
  return [seconds] { return SL::addEventDelay(Cond::Chained, seconds); };
}

std::function<SL::Events()> figureLine(const char* key) {
  return [key] { return SL::addEventSpeak(Cond::Chained, {MyEventSpeakItem::createWithInit(key, kFigure, false)}); };
}

}  // namespace

Script ScriptList::getScriptTemplet77(int step, int id, Tile tile) {
  // A run cut short before the reward resumes at it; one cut short after it resumes at the story
  // (the story step rests at its own button), so the loot comes once.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kUnderWay, false), kResumed)});
  // Blocks 22 and 30 lie behind the closing step 21 and are reached by roll-back or fallback: 30
  // waits one second and goes to 17, 22 does the same and goes to 18.
  return buildSteps(
      step, templetHeader(id, kOneShot, tile, std::move(trigger)),
      {{0, [] { return addEventDelay(0.1f); }},
       {1,
        [] {
          return addEventSelectBox(Cond::Chained, "script_1208_text_1",
                                   answers({{"script_1075_text_1", 2}, {"script_1076_text_1", -1}}));
        }},
       {2,
        [] {
          return addEventAction(Cond::Chained, {MyEventAction::creatWithInit(1, false, "", true),
                                                MyEventAction::creatWithInit(4, false, "lead")});
        }},
       {3, [] { return addEventBattle(Cond::Chained, 7, 4, -1, -2); }},
       {4, chainedDelay(0.2f)},
       {5, [] { return addEventSwitch(kUnderWay); }},
       {6, actionsOf({{10039, ""}})},
       {7, chainedDelay(2.0f)},
       {8, [] { return addEventSwitch(Cond::Chained, "jibaiqingyanhushi"); }},
       {9, figureLine("script_1224_text_1")},
       {10, chainedDelay(0.2f)},
       {11, actionsOf({{10040, ""}})},
       {12, chainedDelay(1.5f)},
       {13, figureLine("script_1225_text_1")},
       {14, chainedDelay(0.2f)},
       {15, actionsOf({{10041, ""}})},
       {16, chainedDelay(2.0f)},
       {kReward, [] { return addEventGetItemsAndPrompt(Cond::Chained, 90); }},
       {kStory,
        [] { return addEventStory(Cond::Chained, tipPages(textRun(1209, 1223))); },
        {.rollBackStep = kAfterReward}},
       {19,
        [] {
          // The picture changes on a fixed tile, whichever tile the caller passed for the script.
          return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(Tile{106, 86}, 1, 3));
        }},
       {20, [] { return addEventRemoveSwitch(kUnderWay); }},
       {21, [] { return addEventSwitch("map1_switch_xieyanshiwang"); }, kEndsScript},
       {kResumed, [] { return addEventDelay(1.0f, kReward); }, {}, buttonGroup(TriggerButton::Search)},
       {kAfterReward, [] { return addEventDelay(1.0f, kStory); }, kRestHere, buttonGroup(TriggerButton::Search)}});
}

// A finished script 327 leads to prompt 2 and a failed test for person 2 to prompt 1; otherwise
// prompt 0 shows. All three rest and none ends the script, so the one-shot count is not used up
// and a prompt can be read again.
Script ScriptList::getScriptTemplet76(int step, int id, Tile tile, std::string firstKey, std::string secondKey) {
  constexpr StepFlags kShown = kRestsAtStart;
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(notFinished({"map1_script_106_92_327_complete"}), 2),
                withFallback(addEventConditionPerson(2), 1)});
  return buildSteps(
      step, templetHeader(id, kOneShot, tile, std::move(trigger)),
      {{0, [&] { return addEventPrompt("", firstKey, true); }, kShown},
       {1, [&] { return addEventPrompt("", secondKey, true); }, kShown, buttonGroup(TriggerButton::Watch)},
       {2, [] { return addEventPrompt("", "script_328_text_4", true); }, kShown, buttonGroup(TriggerButton::Watch)}});
}
