#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// Cells that the maps' own rules name: the grid puzzles that reset when the party re-enters in
// the middle of one, and the cells whose decorations are built wherever the lead stands.

struct GridGame {
  const char* mapName;
  const char* solvedSwitch;  // default store; empty while unsolved
  std::vector<engine::Vec2> cells;
};
const std::vector<GridGame>& gridGames();

struct FarDecorationCell {
  const char* mapName;
  engine::Vec2 cell;
  const char* unlessSwitch;  // built from afar while this default-store switch is not "a"; null: always
};
const std::vector<FarDecorationCell>& farDecorationCells();

// Statues of map3 and the herb of map4 that a first visit puts back: the default-store flag
// that marks them moved, the switch that goes with it, the completion key it clears in the map's
// store (or null), the cell.
struct FirstVisitReset {
  const char* mapName;
  const char* movedSwitch;
  const char* clearedSwitch;
  const char* completionKey;
  engine::Vec2 cell;
};
const std::vector<FirstVisitReset>& firstVisitResets();

// Whether a grid puzzle stays set up after a step: `onPuzzle` says whether the lead stands on one
// of its cells, `switchValue` is the default-store value of the puzzle's switch (looked up by
// gridGameSwitch). The map3 statue puzzles keep going on their exit cells only once solved.
bool gridGameKeepsLead(engine::Vec2 firstCell, engine::Vec2 lead, bool onPuzzle, const std::string& switchValue);
// The completion switch of the puzzle whose first cell this is, or null for puzzles without exits.
const char* gridGameSwitch(engine::Vec2 firstCell);
