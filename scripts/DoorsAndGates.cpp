#include <utility>

#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

// Opened with the search button: the opening animations, then the tile turns passable and the
// door plays its open frames.
Script door(int step, int id, std::function<ScriptList::Events()> opening, int first, int last) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, std::move(opening)},
                     {1, [] { return chainedOwnTileState(0); }},
                     {2, [=] { return chainedFrames(first, last); }, kEndsScript}});
}

}  // namespace

Script ScriptList::getScriptTemplet9(int step, int id) {
  return door(step, id, actionsOf({{5, ""}, {6, "lead"}}), 1799, 1800);
}

Script ScriptList::getScriptTemplet32(int step, int id) {
  return door(step, id, actionsOf({{44, "lead"}, {21, ""}}), 549, 550);
}

Script ScriptList::getScriptTemplet10(int step, int id, int battleGroup) {
  // An escape leaves the gate shut; the next roll-back lets the party try again.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, actionsOf({{5, ""}, {6, "lead"}})},
                     {1, [&] { return addEventBattle(Cond::Chained, battleGroup, 2, -1, 4); }, {.rollBackStep = 0}},
                     {2, [] { return chainedOwnTileState(0); }},
                     {3, [] { return chainedFrames(1799, 1800); }, kEndsScript},
                     {4, [] { return chainedOwnTileState(3); }},
                     {5, [] { return chainedFrames(1, 3); }, kTipStep}});
}
