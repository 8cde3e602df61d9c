/*
 * Stepping on the script's tile starts, after half a second, a grid game that is given a set of
 * tiles and a switch key. Step 2 then reads that switch. If it is set, the run changes frames on
 * further tiles, updates movement on two of them and ends; if not, it drops to a separate tip
 * step.
 */
#include "scripts/ScriptList.h"
#include "scripts/TempletProtocol.h"

namespace {

using Cond = EventConditionType;

constexpr const char* kGridSwitch = "map1_9_82_grid_game_switch";
constexpr engine::Vec2 kUnderLead{-100, -100};
// Lies beyond the ending step 8, so a solved run stops before it and the failed check of step 2
// leads here.
constexpr int kUnsolved = 9;

// The full block x 9 to 12, y 77 to 81 (20 tiles), plus (9, 82) and (12, 76).
const ScriptList::Tiles kGrid{{9, 82},  {9, 81},  {9, 80},  {9, 79},  {9, 78},  {9, 77},  {10, 81}, {10, 80},
                              {10, 79}, {10, 78}, {10, 77}, {11, 81}, {11, 80}, {11, 79}, {11, 78}, {11, 77},
                              {12, 81}, {12, 80}, {12, 79}, {12, 78}, {12, 77}, {12, 76}};

ScriptList::Events framesAt(engine::Vec2 tile, int first, int last) {
  return ScriptList::addEventReplacImg(MyEventReplaceImg::createWithInit(tile, first, last));
}

}  // namespace

Script ScriptList::getScriptTemplet67(int step, int id) {
  return buildSteps(
      step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
      {{0, [] { return addEventDelay(0.5f); }},
       {1, [] { return addEventGridGame(kGrid, kGridSwitch); }},
       {2,
        [] { return framesAt(kUnderLead, 6, 8); },
        {},
        [] { return oneGroup({withFallback(switchIs(kGridSwitch, true), kUnsolved)}); }},
       {3,
        [] {
          return framesAt({21, 79}, 0, 3);
        }},
       {4,
        [] {
          return addEventUpdateTilesCanMove(Tile{21, 79}, 3);
        }},
       {5,
        [] {
          return framesAt({8, 85}, 1000, 1003);
        }},
       {6,
        [] {
          return addEventUpdateTilesCanMove(Tile{8, 85}, 0);
        }},
       {7,
        [] {
          return framesAt({4, 92}, 860, 862);
        }},
       {8, [] { return addEventDelay(0.1f); }, kEndsScript},
       {kUnsolved, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kUnderLead, 6, 8)); },
        kTipStep}});
}
