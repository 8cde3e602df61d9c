/*
 * Builds scripts in which solving a board changes the map: two open a single tile each, one blocks
 * most of a square, and one opens the tile it stands on. The blocked square has a second stage:
 * templet 3090 sets kSquareBlocked, and templets 3091 and 3092 wait for that switch before they
 * give a tip on a search or move the player who steps on. The board's own block rests at the
 * start, so the map changes numbered after it wait for the board to be solved.
 */
#include <string>
#include <utility>
#include <vector>

#include "scripts/FourthMapSceneWords.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapWords.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;

constexpr const char* kSquareBlocked = "map4_switch_ScriptTemplet3090";
constexpr engine::Vec2 kSquarePicture{169, 55};

// The opening every mechanism shows before its board.
StepBlock mechanismTip() {
  return {1, [] { return KW::addEventSpecialTips("script_3335_text_1", 1, 1); }};
}

// The board is given block + 1 as the step to go on to, so the next block must bear that number:
// boardOf(3, 11) leads to step 4. Otherwise the script rests at its start and can be searched
// again.
StepBlock boardOf(int block, int board) {
  return {block, [block, board] { return KW::addEventHRDM(board, kUntimedBoard, block + 1); }, kRestsAtStart};
}

// A mechanism that opens one tile and sets the switch a door opener waits for.
Script tileMechanism(int step, int id, int board, engine::Vec2 tile, const char* openedKey) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return KW::addEventDelay(0.1f); }},
                     mechanismTip(),
                     {2, [] { return KW::addEventDelay(0.2f); }},
                     boardOf(3, board),
                     {4, [] { return KW::addEventDelay(0.5f); }},
                     {5, [] { return KW::addEventSpecialTips("script_3336_text_1", 1, 1); }},
                     {6, [tile] { return framesAt(tile, 999, 1000, true); }},
                     {7, [openedKey] { return KW::addEventSwitch(openedKey); }},
                     {8, [tile] { return chainedTileState(tile, 0); }, kEndsScript}});
}

// Neither condition is given a fallback here, so an approach made before the switch is set starts
// nothing.
EventConditionGroups afterTheSquare(EventCondition approach) {
  return oneGroup({std::move(approach), switchIs(kSquareBlocked, true)});
}

}  // namespace

Script ScriptListForKW::getScriptTemplet3076(int step, int id) {
  return tileMechanism(step, id, 11, {85, 39}, "map4_switch_85_39_open");
}

Script ScriptListForKW::getScriptTemplet3100(int step, int id) {
  return tileMechanism(step, id, 10, {85, 40}, "map4_switch_85_40_open");
}

Script ScriptListForKW::getScriptTemplet3090(int step, int id) {
  // The square from (169, 53) to (171, 55) but (169, 54), which keeps its state.
  static const std::vector<engine::Vec2> kSquare = {{169, 55}, {170, 55}, {171, 55}, {170, 54},
                                                    {171, 54}, {169, 53}, {170, 53}, {171, 53}};
  // The opposite of the state 0 that the other mechanisms give to a tile they open.
  constexpr int kBlocked = 2;
  // The switch is set at step 5, ahead of the tile change at step 7. The wait at step 9 stands
  // between the two changes of the picture, so that the second does not replace the first at once.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDelay(0.1f); }},
                     mechanismTip(),
                     {2, [] { return addEventDelay(0.2f); }},
                     boardOf(3, 12),
                     {4, [] { return addEventDelay(0.2f); }},
                     {5, [] { return addEventSwitch(kSquareBlocked); }},
                     {6, [] { return framesOnTiles({kSquarePicture}, 10, 50); }},
                     {7, [] { return addEventUpdateTilesCanMove(Cond::Chained, kSquare, kBlocked); }},
                     {8,
                      [] {
                        return addEventSpecialTips(Cond::Chained, tipPages({"script_3412_text_1", "script_3271_text_1",
                                                                            "script_3272_text_1"}));
                      }},
                     {9, [] { return addEventDelay(1.5f); }},
                     {10, [] { return framesOnTiles({kSquarePicture}, 49, 50); }},
                     {11, [] { return addEventDelay(0.2f); }, kEndsScript}});
}

Script ScriptListForKW::getScriptTemplet3091(int step, int id) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, afterTheSquare(button(TriggerButton::Search))),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [] { return addEventSpecialTips("script_3412_text_1", 1, 1); }},
                     {2, [] { return addEventDelay(0.1f); }, kEndsScript}});
}

// Puts the picture back on the frames that templet 3090 leaves at its step 10, then moves the
// player. Being repeatable, it works on later visits too.
Script ScriptListForKW::getScriptTemplet3092(int step, int id) {
  return buildSteps(step, templetHeader(id, kAgainAndAgain, kOwnTile, afterTheSquare(steppedOn())),
                    {{0, [] { return addEventDelay(0.2f); }},
                     {1, [] { return framesOnTiles({kSquarePicture}, 49, 50); }},
                     {2,
                      [] {
                        return addEventeventTransfer("map4", {119, 14}, 2);
                      }},
                     {3, [] { return addEventDelay(0.2f); }, kEndsScript}});
}

// Follows the pattern of boardOf, but takes its board from drawnBoard() instead of a fixed number;
// the 2 must remain the number of the block after it. No switch is set here, so the result shows
// only in the script's own tile.
Script ScriptListForKW::getScriptTemplet3135(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0, [] { return addEventDelay(0.1f); }},
                     {1, [] { return addEventHRDM(drawnBoard(), kUntimedBoard, 2); }, kRestsAtStart},
                     {2, [] { return addEventUpdateTilesCanMove(kOwnTile, 0); }},
                     {3, [] { return framesAt(kOwnTile, 999, 1000); }},
                     {4, [] { return addEventDelay(0.2f); }, kEndsScript}});
}
