#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/Script.h"

// The fourth map's three stepping-tile boards. Stepping onto a tile presses it, releases the
// board's tile pressed before and changes over each of its gates: an open gate closes, a closed
// one opens. A gate's key holds "a" while it is closed.
namespace SteppingBoards {

enum class GateKind { ClosedAtStart, OpenAtStart };

struct Gate {
  engine::Vec2 tile;
  GateKind kind;
};

struct SteppingTile {
  engine::Vec2 tile;
  int scriptId;
  std::vector<Gate> gates;  // in the order a press changes them
};

constexpr int kBoards = 3;

// Board 1 to 3, its stepping tiles by their index on the board.
const std::vector<SteppingTile>& board(int number);

// "map4_switch_<x>_<y>_dian": the stepping tile is its board's pressed tile.
std::string pressedKey(engine::Vec2 tile);
// "map4_<x>_<y>_switch": the gate is closed.
std::string gateKey(engine::Vec2 tile);

// The gates whose keys the map sets while it shows them as they were at start: every gate closed
// at start, and two tiles beside board 1 that no press changes.
const std::vector<engine::Vec2>& keysSetAtStart();

// The pressed tile of the board other than `index` (the highest index when several are), or (0, 0).
engine::Vec2 pressedOtherThan(int board, int index);
// Clears the pressed key of every tile of the board but `index`.
void releaseAllBut(int board, int index);

// One stepping tile's script, as its template gives it: the gates in slot order (the arrays may
// be longer) with the kinds of the template's slots.
struct Press {
  int board;
  int index;
  std::string pressedKey;
  std::vector<engine::Vec2> gates;
  std::vector<std::string> gateKeys;
  std::vector<GateKind> slots;
  bool chainedRelease = false;  // the release of the tile pressed before waits for the chained mark
};
Script pressScript(int step, int id, const Press& press);

}  // namespace SteppingBoards
