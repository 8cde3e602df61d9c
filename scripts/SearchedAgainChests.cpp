#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using SL = ScriptList;

// The loot group is rolled on the first search only; afterwards the chest rests at step 3 and
// every search offers what was left on its tile, plays the frames again and rolls back to 3.
Script searchedAgain(int step, int id, engine::Vec2 tile, int leadAnimation, int lootGroup) {
  return buildSteps(
      step, templetHeader(id, kOneShot, tile, oneGroup({button(TriggerButton::Search)})),
      {{0,
        [=] {
          return SL::addEventAction(actionList({{leadAnimation, "lead"}}));
        }},
       {1, [=] { return SL::addEventGetItems(EventConditionType::Chained, lootGroup); }},
       {2, [] { return chainedFrames(12, 13); }},
       {3, [] { return SL::addEventGetItems(kLeftOverItems); }, kRestHere, buttonGroup(TriggerButton::Search)},
       {4, [] { return chainedFrames(12, 13); }, {.rollBackStep = 3, .goOn = false}}});
}

}  // namespace

Script ScriptList::getScriptTemplet22(int step, int id, Tile tile, std::string, int lootGroup) {
  return searchedAgain(step, id, tile, 29, lootGroup);
}

Script ScriptList::getScriptTemplet25(int step, int id, Tile tile, int lootGroup) {
  return searchedAgain(step, id, tile, 17, lootGroup);
}

Script ScriptList::getScriptTemplet30(int step, int id) {
  constexpr int kPickUps = 999;
  return buildSteps(
      step,
      templetHeader(id, kPickUps, kOwnTile,
                    oneGroup({button(TriggerButton::Search), finished({}), addEventConditionPropGone(false)})),
      {{0, [] { return addEventGetItems(kLeftOverItems); }}, {1, [] { return addEventDelay(0.01f); }, kEndsScript}});
}
