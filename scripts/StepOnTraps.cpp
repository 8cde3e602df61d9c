/*
 * Builds the scripts of floor tiles that act when stepped on: traps that give a buff or start a
 * battle, and a transfer to another map. The trap templates list their effects as numbered steps
 * and pass them to one shared wrapper, which adds the step-on trigger and the one-shot header. A
 * trap's last step changes the tile's frames and ends the script, so the effects have to come
 * before it. Several templates simply repeat another one under a new number.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;
using Events = ScriptList::Events;

EventConditionGroups stepOn() {
  return oneGroup({SL::addEventConditionStepOn()});
}

// Every step after the first follows at once; the decoration's frames end the trap for good.
Script trap(int step, int id, std::initializer_list<StepBlock> blocks) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, stepOn()), blocks);
}

// The number passed must follow the last effect's: a trap with effects 0 to 2 passes 3.
StepBlock sprung(int step) {
  return {step, [] { return chainedFrames(7, 8); }, kEndsScript};
}

Events chainedAnimation() {
  return SL::addEventAction(EventConditionType::Chained, actionList({{30, "lead"}, {10001, ""}}));
}

// Has no chained condition, so it serves as step 0; a pause further on passes Cond::Chained, as
// templet 43 does.
Events pause() {
  return SL::addEventDelay(0.5f);
}

}  // namespace

Script ScriptList::getScriptTemplet39(int step, int id) {
  return trap(step, id, {{0, [] { return addEventAddBuff(802); }}, sprung(1)});
}

Script ScriptList::getScriptTemplet40(int step, int id) {
  return getScriptTemplet39(step, id);
}

Script ScriptList::getScriptTemplet41(int step, int id) {
  return trap(step, id,
              {{0, pause}, {1, chainedAnimation}, {2, [] { return addEventAddBuff(Cond::Chained, 803); }}, sprung(3)});
}

Script ScriptList::getScriptTemplet42(int step, int id) {
  return getScriptTemplet41(step, id);
}

Script ScriptList::getScriptTemplet43(int step, int id, int battle) {
  return trap(step, id,
              {{0, [] { return addEventAddBuff(802); }},
               {1, [] { return addEventDelay(Cond::Chained, 1.0f); }},
               {2, [battle] { return addEventBattle(Cond::Chained, battle); }},
               sprung(3)});
}

Script ScriptList::getScriptTemplet44(int step, int id, int battle) {
  return getScriptTemplet43(step, id, battle);
}

Script ScriptList::getScriptTemplet45(int step, int id) {
  // The buff comes before the animation here, the reverse of templet 41.
  return trap(step, id,
              {{0, pause}, {1, [] { return addEventAddBuff(Cond::Chained, 804); }}, {2, chainedAnimation}, sprung(3)});
}

Script ScriptList::getScriptTemplet46(int step, int id) {
  return getScriptTemplet45(step, id);
}

Script ScriptList::getScriptTemplet47(int step, int id) {
  return getScriptTemplet45(step, id);
}

Script ScriptList::getScriptTemplet48(int step, int id) {
  return getScriptTemplet45(step, id);
}

Script ScriptList::getScriptTemplet36(int step, int id, std::string mapName, Tile tile, int direction) {
  constexpr int kEveryArrival = 999;
  // The maker holds references to this call's parameters, so it must run before buildSteps returns
  // and must not be kept.
  return buildSteps(step, templetHeader(id, kEveryArrival, kOwnTile, stepOn()),
                    {{0, [&] { return addEventeventTransfer(mapName, tile, direction); }, kEndsScript}});
}
