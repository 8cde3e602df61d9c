/*
 * Holds the six grid floors as compact runs of x values and expands them into plain lists of
 * cells. rows() turns the runs into single cells, and gridFloors() builds the table from those
 * lists on its first call and returns the same one afterwards. The floors stand in the order of
 * GridFloorName, so moving one here means moving its name in the enum too.
 */
#include "scripts/ThirdMapPuzzleCells.h"

#include <initializer_list>
#include <utility>

namespace ThirdMapPuzzleCells {

namespace {

// A row of cells: its y, then runs of x values, each run from its first x to its last.
struct Row {
  int y;
  std::vector<std::pair<int, int>> runs;
};

// Keeps the order it is given and sorts nothing, so each floor must list its highest y first;
// firstCell depends on that. Row 54 of the first floor, {203, 203} and {205, 207}, gives x 203,
// 205, 206 and 207 and leaves out 204.
std::vector<Vec2> rows(std::initializer_list<Row> all) {
  std::vector<Vec2> cells;
  for (const Row& row : all) {
    for (auto [first, last] : row.runs) {
      for (int x = first; x <= last; ++x) cells.emplace_back(static_cast<float>(x), static_cast<float>(row.y));
    }
  }
  return cells;
}

}  // namespace

const std::array<GridFloor, 6>& gridFloors() {
  // The fourth floor has a single exit and names it twice to fill both slots; it is also the one
  // floor that sets exitOnlyWhileUnsolved.
  static const std::array<GridFloor, 6> floors{{
      {"map3_203_57_grid_game_switch",
       rows({{57, {{203, 207}}},
             {56, {{203, 207}}},
             {55, {{203, 207}}},
             {54, {{203, 203}, {205, 207}}},
             {53, {{203, 203}, {205, 205}, {207, 207}}},
             {52, {{203, 207}}}}),
       "map3_script_shixiang_zhuque_complete",
       {{{205, 51}, {205, 58}}}},
      {"map3_219_57_grid_game_switch",
       rows({{57, {{217, 221}}},
             {56, {{217, 219}}},
             {55, {{217, 217}, {219, 221}}},
             {54, {{217, 217}, {219, 220}}},
             {53, {{217, 221}}},
             {52, {{217, 221}}}}),
       "map3_script_shixiang_qinglong_complete",
       {{{219, 51}, {219, 58}}}},
      {"map3_239_57_grid_game_switch",
       rows({{57, {{237, 240}}},
             {56, {{237, 240}}},
             {55, {{237, 241}}},
             {54, {{238, 239}, {241, 241}}},
             {53, {{237, 241}}},
             {52, {{237, 237}, {239, 241}}}}),
       "map3_script_shixiang_baihu_complete",
       {{{239, 51}, {239, 58}}}},
      {"map3_253_57_grid_game_switch",
       rows({{57, {{251, 251}, {253, 255}}},
             {56, {{251, 251}, {253, 255}}},
             {55, {{251, 251}, {253, 255}}},
             {54, {{251, 255}}},
             {53, {{251, 253}, {255, 255}}},
             {52, {{251, 253}, {255, 255}}}}),
       "map3_script_shixiang_xuanwu_complete",
       {{{253, 51}, {253, 51}}},
       true},
      {"map3_213_37_grid_game_switch",
       rows({{37, {{213, 218}}},
             {36, {{213, 213}, {215, 216}, {218, 218}}},
             {35, {{213, 218}}},
             {34, {{213, 218}}},
             {33, {{213, 218}}}}),
       "map3_script_209_35_shixiang_complete",
       {{{219, 35}, {212, 35}}}},
      {"map3_240_37_grid_game_switch",
       rows({{37, {{240, 245}}},
             {36, {{240, 240}, {243, 245}}},
             {35, {{240, 243}, {245, 245}}},
             {34, {{240, 243}, {245, 245}}},
             {33, {{240, 240}, {243, 245}}}}),
       "map3_script_249_35_shixiang_complete",
       {{{239, 35}, {246, 35}}}},
  }};
  return floors;
}

}  // namespace ThirdMapPuzzleCells
