#include <vector>

#include "scripts/ScriptListForTQ.h"
#include "scripts/SecondMapPuzzleCells.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
using SecondMapPuzzleCells::FourPlateSet;

// The first block of the route that moves the mark from plate i to plate i + 1, and the centre's
// angle that goes with plate i + 1.
constexpr int kRouteStart[] = {4, 41, 58, 75};
constexpr float kAngleAfter[] = {90, 180, 270, 0};

void route(std::vector<StepBlock>& blocks, const FourPlateSet& set, int from, engine::Vec2 turned) {
  const int to = (from + 1) % 4;
  const int b = kRouteStart[from];
  const TQ::Tiles opened{set.plates[to]};
  const TQ::Tiles closed{set.plates[from]};
  const float angle = kAngleAfter[from];
  const engine::Vec2 centre = set.centre;
  blocks.push_back({b, [&set, to] { return TQ::addEventSwitch(set.markers[to]); }});
  blocks.push_back({b + 1, [&set, from] { return TQ::addEventRemoveSwitch(set.markers[from]); }});
  blocks.push_back({b + 2, [turned] { return TQ::addEventRotatingSprite(turned, 90.0f, true); }});
  // The plates follow only a centre that stands where the mark now points.
  blocks.push_back({b + 3,
                    [opened] { return TQ::addEventUpdateTilesCanMove(opened, 0); },
                    {},
                    [centre, angle] { return oneGroup({TQ::addEventConditionRotatin({centre}, angle)}); }});
  blocks.push_back({b + 4, [opened] {
                      return TQ::addEventReplacImg(Cond::Chained,
                                                   MyEventReplaceImg::createWithInit(opened, 1799, 1800));
                    }});
  blocks.push_back({b + 5, [closed] { return TQ::addEventUpdateTilesCanMove(closed, 3); }});
  blocks.push_back(
      {b + 6,
       [closed] { return TQ::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(closed, 0, 3)); },
       {.goOn = false}});
}

// Each search turns the centre a quarter and moves the open plate on by one. Blocks 1 to 3 find
// the marked plate (P1 to P3; none of them marked reads as P0) and send the run to its route.
Script fourPlates(int step, int id, const FourPlateSet& set, engine::Vec2 turned) {
  std::vector<StepBlock> blocks{{0, [] { return TQ::addEventDelay(0.005f); }}};
  for (int plate = 1; plate < 4; ++plate) {
    blocks.push_back(
        {plate,
         [] { return TQ::addEventDelay(0.005f); },
         {},
         [&set, plate] { return oneGroup({withFallback(switchIs(set.markers[plate], false), kRouteStart[plate])}); }});
  }
  for (int from = 0; from < 4; ++from) route(blocks, set, from, turned);
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})), blocks);
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet8025(int step, int id, Tile turned) {
  return fourPlates(step, id, SecondMapPuzzleCells::kFourPlateSets[0], turned);
}

Script ScriptListForTQ::getScriptTemplet8026(int step, int id, Tile turned) {
  return fourPlates(step, id, SecondMapPuzzleCells::kFourPlateSets[1], turned);
}

Script ScriptListForTQ::getScriptTemplet8027(int step, int id, Tile turned) {
  return fourPlates(step, id, SecondMapPuzzleCells::kFourPlateSets[2], turned);
}
