#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

Script ScriptList::getScriptTemplet9(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0,
                      [] {
                        return addEventAction(actionList({{5, ""}, {6, "lead"}}));
                      }},
                     {1, [] { return chainedOwnTileState(0); }},
                     {2, [] { return chainedFrames(1799, 1800); }, kEndsScript}});
}

Script ScriptList::getScriptTemplet10(int step, int id, int battleGroup) {
  // An escape leaves the gate blocked and closed; the next roll-back lets the party try again.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0,
                      [] {
                        return addEventAction(actionList({{5, ""}, {6, "lead"}}));
                      }},
                     {1, [&] { return addEventBattle(Cond::Chained, battleGroup, 2, -1, 4); }, {.rollBackStep = 0}},
                     {2, [] { return chainedOwnTileState(0); }},
                     {3, [] { return chainedFrames(1799, 1800); }, kEndsScript},
                     {4, [] { return chainedOwnTileState(3); }},
                     {5, [] { return chainedFrames(1, 3); }, kTipStep}});
}

Script ScriptList::getScriptTemplet32(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0,
                      [] {
                        return addEventAction(actionList({{44, "lead"}, {21, ""}}));
                      }},
                     {1, [] { return chainedOwnTileState(0); }},
                     {2, [] { return chainedFrames(549, 550); }, kEndsScript}});
}
