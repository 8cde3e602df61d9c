/*
 * Turns the press of a stepping tile into a numbered script and looks after the saved keys that
 * tell which tile of a board is pressed. A press marks its own tile, draws the tile pressed before
 * as released, clears the other tiles' keys and then walks its gates in slot order. At each gate
 * the saved key decides between closing and opening, and key, picture and passability change
 * together. Because that state is in saved keys, a gate shared by two tiles is changed over from
 * wherever the last press left it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/SteppingBoards.h"
#include "scripts/TempletProtocol.h"

namespace SteppingBoards {

namespace {

using TQ = ScriptListForTQ;
using Cond = EventConditionType;

std::string tileKey(const char* form, engine::Vec2 tile) {
  return engine::format(form, static_cast<int>(tile.x), static_cast<int>(tile.y));
}

struct Frames {
  int first;
  int last;
};

// A gate shows 0 to 3 in its state at start and 6 to 8 in the other.
Frames closingFrames(GateKind kind) {
  // The kind picks the pictures, not the direction: closing a gate that began open draws 6 to 8,
  // while closing one that began closed brings back 0 to 3.
  return kind == GateKind::ClosedAtStart ? Frames{0, 3} : Frames{6, 8};
}

Frames openingFrames(GateKind kind) {
  return kind == GateKind::ClosedAtStart ? Frames{6, 8} : Frames{0, 3};
}

TQ::Events framesOn(engine::Vec2 tile, Frames frames) {
  return TQ::addEventReplacImg(MyEventReplaceImg::createWithInit(tile, frames.first, frames.last));
}

// A short delay that goes on at `otherwise` unless the key is as wanted.
StepBlock testStep(int step, const std::string& key, bool set, int otherwise) {
  // The delay only gives the step an event; the work is done by the condition, whose fallback is
  // the jump.
  return {step,
          [] { return TQ::addEventDelay(0.005f); },
          {},
          [key, set, otherwise] { return oneGroup({withFallback(switchIs(key, set), otherwise)}); }};
}

// With four slots, closing takes steps 5 to 20 and opening 31 to 45. Six slots still fit, but a
// seventh would carry closing up to step 32, into the opening range.
constexpr int kClosingStart = 5;
constexpr int kOpeningStart = 31;
constexpr int kSlotSteps = 4;
constexpr int kPressedAgain = 70;

}  // namespace

std::string pressedKey(engine::Vec2 tile) {
  return tileKey("map4_switch_%d_%d_dian", tile);
}

std::string gateKey(engine::Vec2 tile) {
  return tileKey("map4_%d_%d_switch", tile);
}

engine::Vec2 pressedOtherThan(int boardNumber, int index) {
  engine::Vec2 found{0, 0};
  const std::vector<SteppingTile>& tiles = board(boardNumber);
  const engine::NamedStore store = engine::Store::named();
  for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
    if (i != index && store.getString(pressedKey(tiles[i].tile)) == "a") found = tiles[i].tile;
  }
  return found;
}

void releaseAllBut(int boardNumber, int index) {
  const std::vector<SteppingTile>& tiles = board(boardNumber);
  for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
    // The tile at `index` keeps its key, which pressScript has set two steps earlier.
    if (i != index) ScriptSideEffects::setString("UserDefault", pressedKey(tiles[i].tile), "");
  }
}

Script pressScript(int step, int id, const Press& press) {
  const int slots = static_cast<int>(press.slots.size());
  // The loop below indexes both arrays by slot, so a short one is caught here and gives a bare
  // header with no steps. Longer arrays pass, and their surplus is ignored.
  if (press.gates.size() < press.slots.size() || press.gateKeys.size() < press.slots.size()) {
    engine::log(engine::LogLevel::Error, "stepping tile %d: %d gates given for %d slots", id,
                static_cast<int>(std::min(press.gates.size(), press.gateKeys.size())), slots);
    return templetHeader(id, kOneShot, kOwnTile, {});
  }
  // The makers refer to `press`, which callers build as a temporary, so buildSteps has to run them
  // before it returns.
  std::vector<StepBlock> blocks{
      {0, [] { return TQ::addEventDelay(0.5f); }},
      {1, [&press] { return TQ::addEventSwitch(press.pressedKey); }},
      {2,
       [&press] {
         // The lookup goes by the saved keys, so this step must stay ahead of step 3, which clears
         // them.
         const MyEventReplaceImg release =
             MyEventReplaceImg::createWithInit(pressedOtherThan(press.board, press.index), 0, 3);
         return press.chainedRelease ? TQ::addEventReplacImg(Cond::Chained, release) : TQ::addEventReplacImg(release);
       }},
      {3,
       [&press] {
         TQ::Events events = TQ::addEventDelay(0.005f);
         // The keys are cleared while the step's events are being made, not by an event of the
         // script.
         releaseAllBut(press.board, press.index);
         return events;
       }},
      {4,
       [] {
         return framesOn(kOwnTile, {6, 8});
       }},
  };
  // Each slot has a closing branch and an opening branch; a branch ends by going into the next
  // slot's test on its own side, which crosses to the other side when the next gate is not in the
  // state this side changes over from.
  for (bool closing : {true, false}) {
    for (int i = 0; i < slots; ++i) {
      const std::string& key = press.gateKeys[i];
      const engine::Vec2 gate = press.gates[i];
      const GateKind kind = press.slots[i];
      // Slot 1, for example, closes in steps 10 to 12 behind the test at 9, and opens in steps 35
      // to 37 behind the test at 34.
      const int branch = (closing ? kClosingStart + 1 : kOpeningStart) + kSlotSteps * i;
      const int crossing = (closing ? kOpeningStart : kClosingStart + 1) + kSlotSteps * i;
      // Opening slot 0 has no test, because the way into it is the jump from step 5, which has
      // just found the key set.
      if (closing || i > 0) blocks.push_back(testStep(branch - 1, key, !closing, crossing));
      blocks.push_back(
          {branch, [&key, closing] { return closing ? TQ::addEventSwitch(key) : TQ::addEventRemoveSwitch(key); }});
      blocks.push_back({branch + 1, [gate, kind, closing] {
                          return framesOn(gate, closing ? closingFrames(kind) : openingFrames(kind));
                        }});
      blocks.push_back({branch + 2, [gate, closing] {
                          return TQ::addEventUpdateTilesCanMove(Cond::Chained, gate, closing ? 2 : 0);
                        }});
    }
    // Stops the side after its last slot; otherwise closing could run on into the opening steps
    // and change the gates again.
    blocks.back().flags = {.goOn = false};
  }
  // Reached when the tile's own key is already set: it waits, rolls back to step 0 and leaves the
  // gates alone.
  blocks.push_back({kPressedAgain, [] { return TQ::addEventDelay(0.5f); }, {.rollBackStep = 0, .goOn = false}});
  EventConditionGroups trigger =
      oneGroup({steppedOn(), withFallback(switchIs(press.pressedKey, false), kPressedAgain)});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

}  // namespace SteppingBoards

ScriptListForTQ::Tile ScriptListForTQ::huanyuanzhoubiancaita1(int index) {
  return SteppingBoards::pressedOtherThan(1, index);
}

ScriptListForTQ::Tile ScriptListForTQ::huanyuanzhoubiancaita2(int index) {
  return SteppingBoards::pressedOtherThan(2, index);
}

ScriptListForTQ::Tile ScriptListForTQ::huanyuanzhoubiancaita3(int index) {
  return SteppingBoards::pressedOtherThan(3, index);
}

void ScriptListForTQ::huanyuanzhoubiancaitaa1(int index) {
  SteppingBoards::releaseAllBut(1, index);
}

void ScriptListForTQ::huanyuanzhoubiancaitaa2(int index) {
  SteppingBoards::releaseAllBut(2, index);
}

void ScriptListForTQ::huanyuanzhoubiancaitaa3(int index) {
  SteppingBoards::releaseAllBut(3, index);
}
