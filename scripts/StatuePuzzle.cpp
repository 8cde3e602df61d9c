/*
 * Runs a puzzle of four statues: a search turns one by 90 degrees, and when all four stand at the
 * same angle, eight tiles open and their picture changes. The copies share the completion keys, so
 * one solved copy stops the others.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

const ScriptList::Tiles kStatues{{42, 73}, {42, 66}, {49, 73}, {49, 66}};
const ScriptList::Tiles kOpened{{45, 67}, {46, 67}, {43, 69}, {43, 70}, {45, 72}, {46, 72}, {48, 69}, {48, 70}};

}  // namespace

Script ScriptList::getScriptTemplet62(int step, int id, Tile tile) {
  // Once one copy has solved it, no statue turns any more.
  EventCondition unsolved = notFinished({"map1_script_42_73_303_complete", "map1_script_42_66_303_complete",
                                         "map1_script_49_73_303_complete", "map1_script_49_66_303_complete"});
  // One group per angle, and any one of them is enough. Put into a single group, the four tests
  // could not hold together, since a statue cannot stand at 90 and 180 at once.
  auto allAligned = [] {
    EventConditionGroups groups;
    for (float angle : {90.0f, 180.0f, 270.0f, 0.0f})
      groups.push_back(addEventConditionInVector(addEventConditionRotatin(kStatues, angle)));
    return groups;
  };
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search), std::move(unsolved)})),
      {{0, [&] { return addEventRotatingSprite(tile, 90.0f, true); }},
       {1, [] { return addEventUpdateTilesCanMove(kOpened, 0); }, {}, allAligned},
       {2, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kOpened, 800, 801)); }},
       {3,
        [] {
          return addEventAction(Cond::Chained, actionList({{10020, ""}}));
        },
        kEndsScript}});
}
