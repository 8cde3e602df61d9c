/*
 * Builds the steps of paired scripts for six grid-game floors: one script runs the game when its
 * floor is stepped on, the other opens a door once that floor's switch is set. The two halves meet
 * in the switches of the GridFloor they share, not in a call. Four doors belong to beasts and also
 * fill a row of four count keys, which templet 3054 reads to choose a fight; the two passage doors
 * open a tile instead.
 */
#include <array>
#include <string>
#include <vector>

#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/TempletProtocol.h"
#include "scripts/ThirdMapPuzzleCells.h"
#include "scripts/ThirdMapWords.h"

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;
using engine::Vec2;
namespace Cells = ThirdMapPuzzleCells;

constexpr Vec2 kLeadTile{-100, -100};
constexpr const char* kMechanismTip = "script_1106_text_1";
constexpr const char* kOpenedTip = "script_3273_text_1";
// Set in turn by the beast doors, whichever beast opens first.
constexpr std::array<const char*, 4> kOpenedCount{"map3_script_shixiang_1_complete", "map3_script_shixiang_2_complete",
                                                  "map3_script_shixiang_3_complete", "map3_script_shixiang_4_complete"};
constexpr int kFirstCountStep = 20;
constexpr int kCountStepGap = 10;

// The grid switch's name with a 2 after it is a second switch that marks the door as started.
// doorOpening sets it at step 0 and doorHeader demands that it be unset, so a floor that is still
// solved does not start its door twice.
std::string secondKey(const Cells::GridFloor& floor) {
  return std::string(floor.gridSwitch) + "2";
}

TQ::Events leadTileLights(bool chained) {
  MyEventReplaceImg change = MyEventReplaceImg::createWithInit(kLeadTile, 6, 8);
  return chained ? TQ::addEventReplacImg(Cond::Chained, change) : TQ::addEventReplacImg(change);
}

// Step 2 sorts the outcomes of the game. With the grid switch set, the run goes on to step 3 and
// the script ends; otherwise the fallback jumps to step 5, which rests the script at its start so
// that the floor can be played again.
Script floorOf(int step, int id, Cells::GridFloorName name) {
  const Cells::GridFloor& floor = Cells::gridFloors()[name];
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({steppedOn()})),
                    {{0, [] { return TQ::addEventDelay(0.5f); }},
                     {1, [&] { return TQ::addEventGridGame(floor.cells, floor.gridSwitch); }},
                     {2,
                      [] { return leadTileLights(false); },
                      {},
                      [&] { return oneGroup({withFallback(switchIs(floor.gridSwitch, true), 5)}); }},
                     {3, [] { return TQ::addEventDelay(Cond::Chained, 0.01f); }, kEndsScript},
                     {5, [] { return leadTileLights(true); }, kRestsAtStart}});
}

// Runs once, as soon as the floor is solved: no button, no position.
Script doorHeader(int id, const Cells::GridFloor& floor) {
  return templetHeader(id, kOneShot, kOwnTile,
                       oneGroup({switchIs(floor.gridSwitch, true), switchIs(secondKey(floor), false)}));
}

// Steps 0 to 3, alike in every door: the door's own key is set at step 2.
std::vector<StepBlock> doorOpening(const Cells::GridFloor& floor) {
  return {{0,
           [&floor] {
             // The machinery is heard as the step is built, whoever asks for it.
             ScriptSideEffects::playSound(kMechanismSound);
             return TQ::addEventSwitch(secondKey(floor));
           }},
          {1, [] { return TQ::addEventSpecialTips(Cond::Chained, kMechanismTip, 1, 1); }},
          {2, [&floor] { return TQ::addEventSwitch(Cond::Chained, floor.doorKey); }},
          {3, [] { return TQ::addEventSpecialTips(Cond::Chained, kOpenedTip, 1, 1); }}};
}

// A beast's door lights its statue and its mark in the hall, then counts itself among the opened.
Script beastDoor(int step, int id, Cells::GridFloorName name, std::vector<Vec2> lit) {
  const Cells::GridFloor& floor = Cells::gridFloors()[name];
  std::vector<StepBlock> blocks = doorOpening(floor);
  // The lambda holds lit by reference, so these blocks must not be kept past this call.
  blocks.push_back({4, [&lit] { return framesOnTiles(lit, 6, 8); }});
  blocks.push_back({5, [] { return TQ::addEventDelay(0.01f); }, kRestsAtStart,
                    [] {
                      // The first key not yet set sends the run to its own step. With keys 1 and 2
                      // set, i = 2 fails and the run goes to 20 + 10 * 2 = 40, which sets key 3.
                      // With all four set nothing falls back and the script rests at its start.
                      std::vector<EventCondition> counted;
                      for (size_t i = 0; i < kOpenedCount.size(); ++i)
                        counted.push_back(withFallback(switchIs(kOpenedCount[i], true),
                                                       kFirstCountStep + kCountStepGap * static_cast<int>(i)));
                      return oneGroup(std::move(counted));
                    }});
  for (size_t i = 0; i < kOpenedCount.size(); ++i) {
    const char* key = kOpenedCount[i];
    // The same formula as the fallbacks above, giving steps 20, 30, 40 and 50; the two must change
    // together. Each step ends the script, so one door sets one count key and does not run on into
    // the next.
    blocks.push_back({kFirstCountStep + kCountStepGap * static_cast<int>(i),
                      [key] { return TQ::addEventSwitch(Cond::Chained, key); }, kEndsScript});
  }
  return buildSteps(step, doorHeader(id, floor), blocks);
}

// A passage door lights its statue and opens the passage tile.
Script passageDoor(int step, int id, Cells::GridFloorName name, Vec2 statue, Vec2 passage) {
  const Cells::GridFloor& floor = Cells::gridFloors()[name];
  std::vector<StepBlock> blocks = doorOpening(floor);
  blocks.push_back({4, [statue] { return framesOnTile(statue, 6, 8); }});
  blocks.push_back({5, [passage] { return framesOnTile(passage, 600, 601); }});
  // The tile becomes passable last, after its frames have changed.
  blocks.push_back({6, [passage] { return chainedTileState(passage, 0); }, kEndsScript});
  return buildSteps(step, doorHeader(id, floor), blocks);
}

}  // namespace

Script ScriptListForTQ::getScriptTemplet9028(int step, int id) {
  return floorOf(step, id, Cells::Zhuque);
}

Script ScriptListForTQ::getScriptTemplet9029(int step, int id) {
  return beastDoor(step, id, Cells::Zhuque, {{205, 61}, {227, 47}});
}

Script ScriptListForTQ::getScriptTemplet9030(int step, int id) {
  return floorOf(step, id, Cells::Qinglong);
}

Script ScriptListForTQ::getScriptTemplet9031(int step, int id) {
  return beastDoor(step, id, Cells::Qinglong, {{219, 61}, {227, 45}});
}

Script ScriptListForTQ::getScriptTemplet9032(int step, int id) {
  return floorOf(step, id, Cells::Baihu);
}

Script ScriptListForTQ::getScriptTemplet9033(int step, int id) {
  return beastDoor(step, id, Cells::Baihu, {{239, 61}, {231, 45}});
}

Script ScriptListForTQ::getScriptTemplet9034(int step, int id) {
  return floorOf(step, id, Cells::Xuanwu);
}

Script ScriptListForTQ::getScriptTemplet9035(int step, int id) {
  return beastDoor(step, id, Cells::Xuanwu, {{253, 61}, {231, 47}});
}

Script ScriptListForTQ::getScriptTemplet9036(int step, int id) {
  return floorOf(step, id, Cells::WestPassage);
}

Script ScriptListForTQ::getScriptTemplet9037(int step, int id) {
  return passageDoor(step, id, Cells::WestPassage, {209, 35}, {229, 32});
}

Script ScriptListForTQ::getScriptTemplet9038(int step, int id) {
  return floorOf(step, id, Cells::EastPassage);
}

Script ScriptListForTQ::getScriptTemplet9039(int step, int id) {
  return passageDoor(step, id, Cells::EastPassage, {249, 35}, {229, 33});
}
