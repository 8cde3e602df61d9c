/*
 * Builds the step scripts of pit tiles that drop the party to a landing tile on a named map, plus
 * one small script that hands out items and swaps an image. The public pit methods only choose
 * map, landing and facing; pitTrap lays out the seven steps they share. Control runs through those
 * steps by number, and fallMarker supplies the animation event on both sides of the transfer.
 */
#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

constexpr int kAgainAndAgain = 999;
constexpr int kFallMarker = 181;  // reaches nobody: only its animation plays on the pit
constexpr int kKeepFacing = 5;

TQ::Events fallMarker() {
  return TQ::addEventProbabilityTrigger(0, 0, 0, 0, 0, kFallMarker, 100);
}

// The trap's animation, the pit opening, the fall to the landing tile and the animation again;
// the pit never completes, so it springs on every arrival.
Script pitTrap(int step, int id, const char* mapName, engine::Vec2 landing, int facing) {
  // Carried by the frame change of step 3, so it comes directly before the transfer of step 4. By
  // then the two delays have held the party for 0.5 + 1.5 = 2 seconds.
  constexpr StepFlags kCommits{.commitState = true};
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }},
                     {1, fallMarker},
                     {2, [] { return TQ::addEventDelay(Cond::Chained, 1.5f); }},
                     {3, [] { return chainedFrames(6, 8); }, kCommits},
                     {4, [=] { return TQ::addEventeventTransfer(Cond::Chained, mapName, landing, facing); }},
                     {5, fallMarker},
                     {6, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }, kRestsAtStart}});
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet8008(int step, int id, Tile landing) {
  return pitTrap(step, id, "map2", landing, kKeepFacing);
}

Script ScriptListForTQ::getScriptTemplet8009(int step, int id, Tile landing) {
  return pitTrap(step, id, "map2", landing, kKeepFacing);
}

// Unlike the two map2 pits, which pass kKeepFacing, this one lets the caller choose the facing.
Script ScriptListForTQ::getScriptTemplet10045(int step, int id, Tile landing, int facing) {
  return pitTrap(step, id, "map4", landing, facing);
}

Script ScriptListForTQ::getScriptTempletTest(int step, int id) {
  return buildSteps(
      step, templetHeader(id, kAgainAndAgain, {1, 1}, oneGroup({button(TriggerButton::Search), finished({})})),
      {{0, [] { return addEventGetItems(kLeftOverItems); }},
       {1, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(12, 13)); }, kEndsScript}});
}
