/*
 * Builds the scripts for two kinds of tablet: a prompt, a choice between reading and leaving, then
 * the text or a failure prompt. Both share the choice and the check for person 2, and differ in
 * what follows: the first returns to its prompt at block 1, while in the second leaving names
 * block 0.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Cond = EventConditionType;

constexpr int kReader = 2;

SL::Events readingChoice(int readStep, int leaveStep) {
  return SL::addEventSelectBox(Cond::Chained, "gudaiwenzi", answers({{"jiedu", readStep}, {"likai", leaveStep}}));
}

// Returns a builder rather than finished conditions, the form in which the blocks take them;
// fallbackStep is copied into it.
std::function<EventConditionGroups()> readerOr(int fallbackStep) {
  return [fallbackStep] { return oneGroup({withFallback(SL::addEventConditionPerson(kReader), fallbackStep)}); };
}

SL::Events failedReading() {
  return SL::addEventPrompt(Cond::Chained, "", "jiedushibai", true);
}

}  // namespace

Script ScriptList::getScriptTemplet68(int step, int id, Tile tile, std::string textKey) {
  // After reading or leaving, the tablet waits at its prompt: the opening animations play once.
  constexpr StepFlags kBackToPrompt{.rollBackStep = 1, .goOn = false};
  // A successful reading runs blocks 2, 3 and 4; a failed person check runs 2, 5 and 6. Block 4
  // must not go on, or a successful reading would run into the failure prompt in block 5.
  return buildSteps(step, templetHeader(id, kOneShot, tile, oneGroup({button(TriggerButton::Search)})),
                    {{0, actionsOf({{1, ""}, {4, "lead"}})},
                     {1,
                      [] { return addEventPrompt("", "script_314_text_0", true); },
                      {.rollBackStep = 1},
                      buttonGroup(TriggerButton::Search)},
                     {2, [] { return readingChoice(3, 6); }},
                     {3, [&] { return addEventPrompt("", textKey, true); }, {}, readerOr(5)},
                     {4, [] { return chainedFrames(7, 8); }, kBackToPrompt},
                     {5, failedReading},
                     {6, [] { return chainedFrames(7, 8); }, kBackToPrompt}});
}

Script ScriptList::getScriptTemplet70(int step, int id, std::string introKey, std::string textKey) {
  // The lambdas for the two keys capture the parameters by reference, so they must be called
  // before this method returns.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [&] { return addEventPrompt("", introKey, true); }},
                     {1, [] { return readingChoice(2, 0); }},
                     {2, [&] { return addEventPrompt("", textKey, true); }, kTipStep, readerOr(3)},
                     {3, failedReading, kTipStep}});
}
