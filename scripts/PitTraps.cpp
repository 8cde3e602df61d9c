#include <utility>

#include "engine/base/Random.h"
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

constexpr int kFallBuff = 181;
constexpr int kKeepFacing = 5;
constexpr int kOverAndOver = 9999;

// A trap that always springs, laying the buff on the party.
ScriptList::Events sureTrap(int buff) {
  return ScriptList::addEventProbabilityTrigger(0, 0, 0, 0, 0, buff, 100);
}

// One of the buffs 169 to 175, drawn when the step is built.
ScriptList::Events randomBuffTrap() {
  return ScriptList::addEventProbabilityTrigger(EventConditionType::Chained, 0, 0, 0, 0, 0,
                                                169 + engine::randomInt() % 7, 100);
}

// The pit never completes: it rests at its last step until the next arrival rolls it back to the
// start. The two pits differ only in whether the pit opens before or after the pause.
Script pitTrap(int step, int id, engine::Vec2 destination, int openStep, int pauseStep) {
  using SL = ScriptList;
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({SL::addEventConditionStepOn()})),
      {{0, [] { return SL::addEventDelay(0.5f); }},
       {1, [] { return sureTrap(kFallBuff); }},
       {openStep, [] { return chainedFrames(6, 8); }},
       {pauseStep, [] { return SL::addEventDelay(EventConditionType::Chained, 1.5f); }},
       {4, [&] { return SL::addEventeventTransfer(EventConditionType::Chained, "map2", destination, kKeepFacing); }},
       {5, [] { return SL::addEventDelay(EventConditionType::Chained, 0.5f); }},
       {6, randomBuffTrap, kTipStep}});
}

}  // namespace

Script ScriptList::getScriptTemplet155(int step, int id, Tile destination) {
  return pitTrap(step, id, destination, 2, 3);
}

Script ScriptList::getScriptTemplet158(int step, int id, Tile destination) {
  return pitTrap(step, id, destination, 3, 2);
}

Script ScriptList::getScriptTemplet156(int step, int id, std::string mapName, Tile destination, int direction) {
  return buildSteps(step, templetHeader(id, kOverAndOver, kOwnTile, oneGroup({addEventConditionStepOn()})),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, [&] { return addEventeventTransfer(mapName, destination, direction); }},
                     {2, [] { return addEventDelay(0.5f); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet157(int step, int id) {
  return buildSteps(step, templetHeader(id, kOverAndOver, kOwnTile, oneGroup({addEventConditionStepOn()})),
                    {{0, [] { return addEventDelay(0.5f); }},
                     {1, randomBuffTrap},
                     {2, [] { return addEventDelay(Cond::Chained, 0.1f); }, kEndsScript}});
}
