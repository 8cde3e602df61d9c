/*
 * Builds the conversations with a black and a white shadow, who answer each other. Both scripts go
 * through shadowTalk, which supplies steps 0 to 3 and takes the remaining steps from its caller.
 * The switches that say a shadow is gone choose between that conversation and the fallback steps.
 */
#include "scripts/FirstMapStoryKeys.h"
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr const char* kBlack = FirstMapStoryKeys::kBlackShadowPortrait;
constexpr const char* kWhite = FirstMapStoryKeys::kWhiteShadowPortrait;
constexpr const char* kBlackGone = FirstMapStoryKeys::kBlackShadowGone;
constexpr const char* kWhiteGone = FirstMapStoryKeys::kWhiteShadowGone;
constexpr StepFlags kTalkedTo = kRestsAtStart;

// The target of a fallback once the shadow spoken to is gone. The short delay is there to carry
// kEndsScript, since a step's flags sit on its first event.
StepBlock retired(int step) {
  return {step, [] { return SL::addEventDelay(0.1f); }, kEndsScript};
}

// Talking to either shadow sets both switches: `first` is the shadow spoken to.
Script shadowTalk(int step, int id, EventConditionGroups trigger, const char* first, const char* second,
                  const char* line, const char* answer, const char* firstPortrait, const char* secondPortrait,
                  std::initializer_list<StepBlock> after) {
  // Steps 0 to 3 are taken here, so the blocks in `after` must be numbered from 4. Step 3 rests at
  // the start, which lets the trigger choose afresh on the next visit.
  std::vector<StepBlock> blocks{
      {0, [first] { return SL::addEventSwitch(first); }},
      {1, [second] { return SL::addEventSwitch(second); }},
      {2, [=] { return SL::addEventSpeak(Cond::Chained, line, -1, firstPortrait, false); }},
      {3, [=] { return SL::addEventSpeak(Cond::Chained, answer, -1, secondPortrait, false); }, kTalkedTo}};
  blocks.insert(blocks.end(), after);
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

}  // namespace

Script ScriptList::getScriptTemplet93(int step, int id) {
  return shadowTalk(step, id, oneGroup({button(TriggerButton::Talk), withFallback(switchIs(kBlackGone, false), 4)}),
                    FirstMapStoryKeys::kBlackShadowMet, FirstMapStoryKeys::kWhiteShadowMet, "script_1080_text_1",
                    "script_1289_text_1", kBlack, kWhite, {retired(4)});
}

Script ScriptList::getScriptTemplet94(int step, int id) {
  // With the white shadow gone the script falls back to 5 and ends; with the black one gone it
  // falls back to 4, where the white shadow speaks alone behind the Talk button.
  EventConditionGroups trigger = oneGroup({button(TriggerButton::Talk), withFallback(switchIs(kWhiteGone, false), 5),
                                           withFallback(switchIs(kBlackGone, false), 4)});
  return shadowTalk(step, id, std::move(trigger), FirstMapStoryKeys::kWhiteShadowMet,
                    FirstMapStoryKeys::kBlackShadowMet, "script_1081_text_1", "script_1290_text_1", kWhite, kBlack,
                    {{4, [] { return addEventSpeak("script_1291_text_1", -1, kWhite, false); }, kTalkedTo,
                      buttonGroup(TriggerButton::Talk)},
                     retired(5)});
}
