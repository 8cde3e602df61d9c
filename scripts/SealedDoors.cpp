#include <utility>
#include <vector>

#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Events = ScriptList::Events;

constexpr int kCompanion = 2;
constexpr int kBreakingTool = 17;
constexpr const char* kNeitherTip = "script_28_text_1";
constexpr const char* kItemsMissingTip = "script_29_text_1";

// Character 2 opens it by hand, or the breaking tool breaks it, and the same steps follow either
// way; a party with neither gets a tip behind the watch button, and the roll-back sends the
// script back to test the party afresh. `then` holds the steps after the opening by hand,
// numbered from 1; after the breaking they come again under numbers moved past the first path.
Script companionOrTool(int step, int id, std::function<Events()> byHand, std::function<Events()> byTool,
                       const std::vector<StepBlock>& then) {
  int breakStep = static_cast<int>(then.size()) + 1;
  int tipStep = 2 * breakStep;
  std::vector<StepBlock> blocks{{0, std::move(byHand)}};
  blocks.insert(blocks.end(), then.begin(), then.end());
  blocks.push_back({breakStep, std::move(byTool), {.rollBackStep = 0}, [tipStep] {
                      return oneGroup({button(TriggerButton::Breaking), carryingOne(kBreakingTool, tipStep)});
                    }});
  for (const StepBlock& block : then)
    blocks.push_back({block.step + breakStep, block.events, block.flags, block.groups});
  blocks.push_back({tipStep, [] { return promptOf(kNeitherTip); }, kTipStep, buttonGroup(TriggerButton::Watch)});
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(SL::addEventConditionPerson(kCompanion), breakStep)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

StepBlock doorFrames(int step) {
  return {step, [] { return chainedFrames(1799, 1800); }};
}

StepBlock doorOpened(int step, StepFlags flags) {
  return {step, [] { return chainedOwnTileState(0); }, flags};
}

// Whatever its result the battle ends the script.
StepBlock battleAfterwards(int step, int battle) {
  return {step,
          [battle] { return SL::addEventBattle(EventConditionType::Chained, battle); },
          {.rollBackStep = 0, .endsScript = true}};
}

StepBlock itemsMissingTip(int step) {
  return {step, [] { return promptOf(kItemsMissingTip); }, kTipStep, buttonGroup(TriggerButton::Search)};
}

}  // namespace

Script ScriptList::getScriptTemplet11(int step, int id) {
  return companionOrTool(step, id, actionsOf({{5, ""}, {6, "lead"}}),
                         actionsUsingUp({{8, "lead"}, {7, ""}}, kBreakingTool),
                         {doorFrames(1), doorOpened(2, kEndsScript)});
}

Script ScriptList::getScriptTemplet12(int step, int id, int battle) {
  return companionOrTool(step, id, actionsOf({{5, ""}, {6, "lead"}}),
                         actionsUsingUp({{8, "lead"}, {7, ""}}, kBreakingTool),
                         {doorFrames(1), doorOpened(2, {}), battleAfterwards(3, battle)});
}

Script ScriptList::getScriptTemplet13(int step, int id, int lootGroup) {
  return companionOrTool(step, id, actionsOf({{9, ""}, {12, "lead"}}),
                         actionsUsingUp({{10, ""}, {11, "lead"}}, kBreakingTool),
                         {{1, [lootGroup] { return addEventGetItems(Cond::Chained, lootGroup); }},
                          {2, [] { return chainedFrames(12, 13); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet14(int step, int id) {
  // The door asks for items 66 and 67 and takes none of them.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), carryingOne(66, 3), carryingOne(67, 3)})),
      {{0, actionsOf({{5, ""}, {6, "lead"}})}, doorFrames(1), doorOpened(2, kEndsScript), itemsMissingTip(3)});
}

Script ScriptList::getScriptTemplet15(int step, int id, int battle) {
  constexpr int kKey = 60;
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search), carryingOne(kKey, 4)})),
      {{0, actionsUsingUp({{5, ""}, {6, "lead"}}, kKey)},
       doorFrames(1),
       doorOpened(2, {}),
       battleAfterwards(3, battle),
       itemsMissingTip(4)});
}
