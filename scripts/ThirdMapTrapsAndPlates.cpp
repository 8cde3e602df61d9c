/*
 * Builds the step scripts of the map's pits, plates, breakable and searched objects and a guard.
 * Each template pairs a header, which holds the repeat count, the tile and the trigger, with a
 * list of numbered step blocks, and buildSteps turns both into the script for the step asked for.
 * Fallbacks in the conditions and battle outcomes name their targets by step number, so a block
 * can't be renumbered without changing what points to it. What a plate or a guard remembers
 * between two runs is the switch under the key its caller passes in.
 */
#include <string>
#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
using engine::Vec2;

// Stands in the header where the pits pass kOneShot, so the buff tile of 9023 goes on working
// after the first step on it.
constexpr int kStepOnTrapRepeats = 9999;
constexpr int kPitBuff = 181;
constexpr int kCrowbar = 17;
// Only checked by 9047, where no step takes it away; the crowbar of 9026 is used up.
constexpr int kPassageItem = 280;
constexpr const char* kThisMap = "map3";
constexpr int kKeepFacing = 5;
// Keeps a branch from running on into the next block of the list. In 9041 step 4 needs it, as step
// 15 behind it would undo the press at once.
constexpr StepFlags kStop{.goOn = false};
constexpr StepFlags kEndsAndStops{.endsScript = true, .goOn = false};

// Both calls pass the same seven numbers, five zeros, the buff and its chance of 100; chaining
// only puts the condition in front of them.
TQ::Events buffOf(BuffId buff, bool chained) {
  return chained ? TQ::addEventProbabilityTrigger(Cond::Chained, 0, 0, 0, 0, 0, buff, 100)
                 : TQ::addEventProbabilityTrigger(0, 0, 0, 0, 0, buff, 100);
}

// A pit: a pause, buff 181, the pit opens, the fall to the destination on this map; the family
// differs only in what follows the fall and in whether the opened pit is committed at once.
Script pit(int step, int id, Vec2 destination, std::vector<StepBlock> afterFall, bool commitsOpenedPit) {
  std::vector<StepBlock> blocks{
      {0, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }},
      {1, [] { return buffOf(kPitBuff, false); }},
      {2, [] { return TQ::addEventDelay(Cond::Chained, 1.5f); }},
      {3, [] { return chainedFrames(6, 8); }, {.commitState = commitsOpenedPit}},
      {4, [destination] { return TQ::addEventeventTransfer(Cond::Chained, kThisMap, destination, kKeepFacing); }},
  };
  // Steps 0 to 4 are taken above, so the caller's blocks must number on from 5.
  blocks.insert(blocks.end(), afterFall.begin(), afterFall.end());
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})), blocks);
}

// The buff comes in step 1, before the pit opens, and again in step 5, after the transfer.
Script pitWithBuff181Twice(int step, int id, Vec2 destination) {
  return pit(step, id, destination,
             {{5, [] { return buffOf(kPitBuff, false); }},
              {6, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }, kRestsAtStart}},
             true);
}

// The outcome targets are fixed to the layout of 9042: a win leads to step 2, which sets the key,
// and 30 is the step with the retry tip. Both battles of that template share them.
TQ::Events guardBattle(int monsterGroup) {
  return TQ::addEventBattle(Cond::Chained, monsterGroup, 2, -1, 30);
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet9016(int step, int id, std::vector<MyEventSpecialTipsItem> tips) {
  // Static, so that the lambdas with empty capture lists can use it; a plain local would have to
  // be captured.
  static constexpr Vec2 kDoor{56, 67};
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [&] { return TQ::addEventSpecialTips(Cond::Chained, tips); }},
                     {1, [] { return framesOnTile(kDoor, 15, 87, false); }},
                     {2, [] { return TQ::addEventDelay(3.5f); }},
                     {3, [] { return chainedTileState(kDoor, 0); }},
                     {4, [] { return framesOnTile(kDoor, 1799, 1800); }, kEndsAndStops}});
}

// The buff is chained to the short delay before it, and the script ends on a delay of its own
// after the buff.
Script ScriptListForTQ::getScriptTemplet9023(int step, int id, BuffId buff) {
  return buildSteps(step, templetHeader(id, kStepOnTrapRepeats, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return TQ::addEventDelay(0.01f); }},
                     {1, [buff] { return buffOf(buff, true); }},
                     {2, [] { return TQ::addEventDelay(0.01f); }, kEndsScript}});
}

// The destination has to be a tile of map3, because pit names that map in its transfer.
Script ScriptListForTQ::getScriptTemplet9024(int step, int id, Tile destination) {
  return pitWithBuff181Twice(step, id, destination);
}

// Same steps as 9024 under another number, so a change to the shared pit reaches both.
Script ScriptListForTQ::getScriptTemplet9025(int step, int id, Tile destination) {
  return pitWithBuff181Twice(step, id, destination);
}

// Without the crowbar the press falls back to step 10, whose own trigger asks for the button alone
// and so can be met without the item. With it, step 1 uses the crowbar up along with the actions,
// and step 2 then gives the tile state 0.
Script ScriptListForTQ::getScriptTemplet9026(int step, int id) {
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Breaking), carryingOne(kCrowbar, 10)})),
      {{0, [] { return TQ::addEventDelay(0.2f); }},
       {1, actionsUsingUp({{8, "lead"}, {7, ""}}, kCrowbar)},
       {2, [] { return TQ::addEventUpdateTilesCanMove(kOwnTile, 0); }},
       {3, [] { return TQ::addEventDelay(0.1f); }},
       {4, [] { return TQ::addEventReplacImg(MyEventReplaceImg::createWithInit(1799, 1800)); }},
       {5, [] { return TQ::addEventDelay(0.1f); }, kEndsScript},
       {10, [] { return TQ::addEventSpecialTips("script_28_text_1", 1, 1); }, kRestsAtStart,
        buttonGroup(TriggerButton::Breaking)}});
}

// Works on the searched tile itself, unlike 9016: the frames change first, then the movement
// state.
Script ScriptListForTQ::getScriptTemplet9040(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return TQ::addEventDelay(0.5f); }},
                     {1, [] { return chainedFrames(1799, 1800); }},
                     {2, [] { return chainedOwnTileState(0); }, kEndsScript}});
}

// The key picks the path. While it is unset, a press runs 0 to 4: the key is set, the plate plays
// 6 to 8, the gate 15 to 30 and gets state 0. The next press fails the switch condition, falls
// back to 15 and runs to 19, which removes the key and gives the gate state 2.
Script ScriptListForTQ::getScriptTemplet9041(int step, int id, Tile plate, Tile gate, std::string key) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), withFallback(switchIs(key, false), 15)})),
      {{0, [] { return TQ::addEventDelay(0.5f); }},
       {1, [&] { return TQ::addEventSwitch(key); }},
       {2, [plate] { return framesOnTile(plate, 6, 8); }},
       {3, [gate] { return framesOnTile(gate, 15, 30); }},
       {4, [gate] { return chainedTileState(gate, 0); }, kStop},
       {15, [] { return TQ::addEventDelay(0.5f); }},
       {16, [&] { return TQ::addEventRemoveSwitch(key); }},
       {17, [plate] { return framesOnTile(plate, 0, 3); }},
       {18, [gate] { return framesOnTile(gate, 35, 50); }},
       {19, [gate] { return chainedTileState(gate, 2); }, kStop}});
}

// While the key is unset, the button leads to the battle; a win sets the key in step 2, so a later
// press falls back to 80 and shows only the done tip. The tips at 30 and 80 carry button triggers
// of their own, without the switch condition.
Script ScriptListForTQ::getScriptTemplet9042(int step, int id, std::string key, int monsterGroup, std::string doneKey,
                                             std::string retryKey) {
  return buildSteps(
      step,
      templetHeader(id, kAgainAndAgain, kOwnTile,
                    oneGroup({button(TriggerButton::Watch), withFallback(switchIs(key, false), 80)})),
      {{0, [] { return TQ::addEventDelay(0.2f); }},
       {1, [monsterGroup] { return guardBattle(monsterGroup); }, {.rollBackStep = 0}},
       {2, [&] { return TQ::addEventSwitch(key); }},
       {3, [] { return chainedFrames(6, 8); }},
       {4, [] { return TQ::addEventDelay(0.5f); }, kEndsScript},
       {30,
        [&] { return TQ::addEventSpecialTips(retryKey, 1, 1); },
        {.rollBackStep = 0},
        buttonGroup(TriggerButton::Watch)},
       // The retry battle goes on by its outcome, so that its win sets the key as the first one's does.
       {31, [monsterGroup] { return guardBattle(monsterGroup); }, {.rollBackStep = 0}},
       {80, [&] { return TQ::addEventSpecialTips(doneKey, 1, 1); }, kEndsScript, buttonGroup(TriggerButton::Watch)}});
}

// Here the second buff is the caller's and follows the pause instead of preceding it, and the
// opened pit is not committed in step 3.
Script ScriptListForTQ::getScriptTemplet9044(int step, int id, Tile destination, BuffId buff) {
  return pit(step, id, destination,
             {{5, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }},
              {6, [buff] { return buffOf(buff, true); }, kRestsAtStart}},
             false);
}

// Stepping on the tile without the item falls back to step 7, a mere delay whose trigger leaves
// the item out. Step 2 stops so that a passage does not run on into it.
Script ScriptListForTQ::getScriptTemplet9047(int step, int id) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn(), carryingOne(kPassageItem, 7)})),
      {{0,
        [] {
          return TQ::addEventSpecialTips(Cond::Chained, tipPages({"script_5145_text_1", "script_5145_text_2"}));
        }},
       {1,
        [] {
          // Not chained, unlike the transfer of the pits.
          return TQ::addEventeventTransfer(kThisMap, {73, 30}, 1);
        }},
       {2, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }, kStop},
       {7, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }, kStop,
        [] { return EventConditionGroups{TQ::addEventConditionInVector(steppedOn())}; }}});
}
