/*
 * Holds a few short first-map scripts, among them a line spoken on a tile, a spot that gives loot,
 * and an animation on stepping. 131 passes its three text keys to another template and has no
 * blocks of its own.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

}  // namespace

Script ScriptList::getScriptTemplet130(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return addEventSpeak("script_318_text_1", 104, "", true); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet131(int step, int id) {
  return getScriptTemplet89(step, id, {"script_1064_text_1", "script_1065_text_1", "script_1066_text_1"});
}

// Loot group 35 is the only outcome with a chance, 100 against 0 for battle and buff. The switch
// in step 1 is chained to the roll, while the pause and the message after it are not.
Script ScriptList::getScriptTemplet134(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventProbabilityTrigger(0, 0, 0, 35, 100, 100, 0); }},
                     {1, [] { return addEventSwitch(Cond::Chained, "tujian_2"); }},
                     {2, [] { return addEventDelay(0.5f); }},
                     {3, [] { return addEventShowSpecialMessage("script_2116_text_1"); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet137(int step, int id) {
  constexpr int kEveryTime = 99999;
  // Untriggered, every search after its own end would run it again without end: it plays when the
  // lead steps onto its tile.
  return buildSteps(step, templetHeader(id, kEveryTime, kOwnTile, oneGroup({addEventConditionStepOn()})),
                    {{0, actionsOf({{43, "lead"}}), kEndsScript}});
}

Script ScriptList::getScriptTemplet140(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    std::span<const StepBlock>{});
}
