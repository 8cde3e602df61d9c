/*
 * Runs the same door puzzle in two corridors, with a Corridor record holding what differs. Winning
 * the grid game leaves the grid's switch set, and the mechanism script waits for that switch to
 * open the door. A third script answers searches while the door is closed. The scripts are tied
 * together by switches: gridSwitch starts the mechanism, ranSwitch keeps it from starting again
 * and doorSwitch ends the closed-door tip.
 */
#include <string>

#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/SecondMapPuzzleCells.h"
#include "scripts/TempletProtocol.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
namespace Cells = SecondMapPuzzleCells;

constexpr int kMechanismSound = 18;  // "yx/donghua/men/jiguan.mp3"
constexpr const char* kMechanismTip = "script_1106_text_1";
constexpr const char* kClosedDoorTip = "script_1105_text_1";
constexpr const char* kDoorPicture = "map/event/special_tips_bg/special_tips_bg_men.jpg";

// What differs between the two corridors.
struct Corridor {
  // The three switch names share one type, so the values in corridorA and corridorB must follow
  // the order of these fields; a swap would still compile.
  const char* gridSwitch;
  const char* ranSwitch;  // the mechanism has run
  engine::Vec2 door;
  const char* doorSwitch;
  TQ::Tiles grid;
};

const Corridor& corridorA() {
  // Built on the first call and kept until the program ends, so references to it stay valid after
  // the script is built.
  static const Corridor c{Cells::kGridASwitch,
                          "map2_109_32_grid_game_switch2",
                          {117, 29},
                          "map2_switch_117_29",
                          {Cells::kGridA.begin(), Cells::kGridA.end()}};
  return c;
}

const Corridor& corridorB() {
  static const Corridor c{Cells::kGridBSwitch,
                          "map2_98_30_grid_game_switch2",
                          {106, 29},
                          "map2_switch_106_29",
                          {Cells::kGridB.begin(), Cells::kGridB.end()}};
  return c;
}

TQ::Events framesOn(Cond condition, engine::Vec2 tile, int first, int last) {
  return TQ::addEventReplacImg(condition, MyEventReplaceImg::createWithInit(tile, first, last));
}

Script grid(int step, int id, const Corridor& c) {
  // Block 2 tests the switch once the game is over. If it is set, 2 to 4 run and the door's tile
  // gets state 3. If not, the steps go on at 5 and the script rests at its start, so the grid can
  // be tried again.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return TQ::addEventDelay(0.5f); }},
                     {1, [&] { return TQ::addEventGridGame(c.grid, c.gridSwitch); }},
                     {2,
                      [] { return TQ::addEventReplacImg(MyEventReplaceImg::createWithInit(kLeadTile, 6, 8)); },
                      {},
                      [&] { return oneGroup({withFallback(switchIs(c.gridSwitch, true), 5)}); }},
                     {3, [&] { return framesOn(Cond::Chained, c.door, 1, 3); }},
                     {4, [&] { return TQ::addEventUpdateTilesCanMove(Cond::Chained, c.door, 3); }, kEndsScript},
                     {5, [] { return framesOn(Cond::Chained, kLeadTile, 6, 8); }, kRestsAtStart}});
}

Script mechanism(int step, int id, const Corridor& c) {
  // ranSwitch is set in the first block, so the trigger no longer holds while the rest runs.
  // doorSwitch is set at 3, before the tile opens at 4, so the closed-door tip is off by the time
  // the lead can pass.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile, oneGroup({switchIs(c.gridSwitch, true), switchIs(c.ranSwitch, false)})),
      {{0,
        [&] {
          // The door's machinery is heard as the step is built, whoever asks for it.
          ScriptSideEffects::playSound(kMechanismSound);
          return TQ::addEventSwitch(c.ranSwitch);
        }},
       {1, [] { return TQ::addEventSpecialTips(Cond::Chained, kMechanismTip, 1, 1); }},
       {2, [&] { return framesOn(Cond::Chained, c.door, 6, 8); }},
       {3, [&] { return TQ::addEventSwitch(Cond::Chained, c.doorSwitch); }},
       {4, [&] { return TQ::addEventUpdateTilesCanMove(Cond::Chained, c.door, 0); }},
       {5, [&] { return framesOn(Cond::Chained, c.door, 1799, 1800); }, kEndsScript}});
}

Script closedDoorTip(int step, int id, const Corridor& c) {
  // Once doorSwitch is set, a search goes on at 1, which ends the script without the tip.
  return buildSteps(
      step,
      templetHeader(id, kOneShot, kOwnTile,
                    oneGroup({button(TriggerButton::Search), withFallback(switchIs(c.doorSwitch, false), 1)})),
      {{0, [] { return TQ::addEventSpecialTipsBG(kClosedDoorTip, 1, 1, kDoorPicture); }, kRestsAtStart},
       {1, [] { return TQ::addEventDelay(Cond::Chained, 0.5f); }, kEndsScript}});
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet8001(int step, int id) {
  return grid(step, id, corridorA());
}

Script ScriptListForTQ::getScriptTemplet8002(int step, int id) {
  return mechanism(step, id, corridorA());
}

Script ScriptListForTQ::getScriptTemplet8003(int step, int id) {
  return closedDoorTip(step, id, corridorA());
}

Script ScriptListForTQ::getScriptTemplet8004(int step, int id) {
  return grid(step, id, corridorB());
}

Script ScriptListForTQ::getScriptTemplet8005(int step, int id) {
  return mechanism(step, id, corridorB());
}

Script ScriptListForTQ::getScriptTemplet8006(int step, int id) {
  return closedDoorTip(step, id, corridorB());
}
