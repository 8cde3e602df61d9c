#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"

// Cells and keys of the third map's puzzles that both the script templates and the map's own
// rules read, so that the two stay alike.
namespace ThirdMapPuzzleCells {

using engine::Vec2;

// One grid floor: its key ("a" once every cell was stepped on once), its cells in the order its
// grid-game event lists them (rows from the highest y down, x rising), the key its door sets once
// the floor is solved, and the cells by which the party leaves the floor.
struct GridFloor {
  const char* gridSwitch;
  std::vector<Vec2> cells;
  const char* doorKey;
  std::array<Vec2, 2> exits;
  bool exitOnlyWhileUnsolved = false;  // the xuanwu floor: its one exit matters only while unsolved
};

enum GridFloorName { Zhuque, Qinglong, Baihu, Xuanwu, WestPassage, EastPassage };

// The four beasts' floors, then the two passages' floors.
const std::array<GridFloor, 6>& gridFloors();

// The map's first cell of a floor is the first cell of its list.
inline Vec2 firstCell(const GridFloor& floor) {
  return floor.cells.front();
}

// Completion keys of the two statues that a first visit of the map puts back.
inline constexpr const char* kJingtieStatueDone = "map3_script_189_58_9392_complete";
inline constexpr const char* kXuantieStatueDone = "map3_script_269_58_9390_complete";

}  // namespace ThirdMapPuzzleCells
