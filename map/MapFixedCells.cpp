/*
 * Holds fixed tables of puzzle cells, far decorations and first-visit resets, and decides whether
 * the lead stays in a grid game. Each table is a function-local static, built on the first call
 * and returned by reference afterwards. The grid game rules are looked up by a floor's first cell,
 * so that cell acts as its key.
 */
#include "map/MapFixedCells.h"

#include "scripts/SecondMapPuzzleCells.h"
#include "scripts/StoryKeys.h"
#include "scripts/ThirdMapPuzzleCells.h"

namespace {

using engine::Vec2;
namespace Cells = SecondMapPuzzleCells;

// Keeps the order given: {9, {82, 81}} becomes (9, 82), then (9, 81).
std::vector<Vec2> columnsOfRows(std::initializer_list<std::pair<int, std::vector<int>>> columns) {
  std::vector<Vec2> cells;
  for (const auto& [column, rows] : columns) {
    for (int row : rows) cells.emplace_back(static_cast<float>(column), static_cast<float>(row));
  }
  return cells;
}

}  // namespace

const std::vector<GridGame>& gridGames() {
  static const std::vector<GridGame> games{
      {"map1", "map1_9_82_grid_game_switch",
       columnsOfRows({{9, {82, 81, 80, 79, 78, 77}},
                      {10, {81, 80, 79, 78, 77}},
                      {11, {81, 80, 79, 78, 77}},
                      {12, {81, 80, 79, 78, 77, 76}}})},
      {"map2", Cells::kGridASwitch, {Cells::kGridA.begin(), Cells::kGridA.end()}},
      {"map2", Cells::kGridBSwitch, {Cells::kGridB.begin(), Cells::kGridB.end()}},
  };
  return games;
}

const std::vector<FarDecorationCell>& farDecorationCells() {
  static const std::vector<FarDecorationCell> cells = [] {
    std::vector<FarDecorationCell> all{
        {"map2", Vec2(64, 76), nullptr}, {"map2", Vec2(64, 75), nullptr}, {"map2", Vec2(64, 74), nullptr},
        {"map2", Vec2(63, 76), nullptr}, {"map2", Vec2(63, 75), nullptr}, {"map2", Vec2(63, 74), nullptr},
        {"map2", Vec2(66, 78), nullptr}, {"map2", Vec2(69, 75), nullptr}, {"map2", Vec2(61, 78), nullptr},
        {"map2", Vec2(66, 72), nullptr}, {"map2", Vec2(61, 72), nullptr}, {"map2", Vec2(59, 75), nullptr},
        {"map2", Vec2(51, 76), nullptr}, {"map2", Vec2(51, 75), nullptr}, {"map2", Vec2(51, 74), nullptr},
        {"map2", Vec2(50, 74), nullptr}, {"map2", Vec2(49, 74), nullptr}, {"map2", Vec2(49, 75), nullptr},
        {"map2", Vec2(49, 76), nullptr}, {"map2", Vec2(50, 76), nullptr},
    };
    // Each plate of the turning sets is built from afar until its marker is set.
    for (const Cells::FourPlateSet& set : Cells::kFourPlateSets) {
      // Plates and markers are matched by index, so both lists of a set must keep the same order
      // and length. extraDecorationCells leaves a plate out once its marker's switch reads "a".
      for (size_t i = 0; i < set.plates.size(); ++i) all.push_back({"map2", set.plates[i], set.markers[i]});
    }
    all.push_back({"map1", Vec2(98, 12), nullptr});
    return all;
  }();
  return cells;
}

const std::vector<FirstVisitReset>& firstVisitResets() {
  static const std::vector<FirstVisitReset> resets{
      {"map3", "jingtie", "jingtie", ThirdMapPuzzleCells::kJingtieStatueDone, Vec2(189, 58)},
      {"map3", "xuantie", "xuantie", ThirdMapPuzzleCells::kXuantieStatueDone, Vec2(269, 58)},
      {"map4", "xiangcao", StoryKeys::kMap4CompanionJoin, nullptr, Vec2(19, 32)},
  };
  return resets;
}

namespace {

using ThirdMapPuzzleCells::GridFloor;

// Returns null when no floor starts at this cell. Both callers treat that as having no special
// exit rule.
const GridFloor* exitRuleFor(Vec2 firstCell) {
  for (const GridFloor& floor : ThirdMapPuzzleCells::gridFloors()) {
    if (ThirdMapPuzzleCells::firstCell(floor) == firstCell) return &floor;
  }
  return nullptr;
}

}  // namespace

const char* gridGameSwitch(Vec2 firstCell) {
  const GridFloor* rule = exitRuleFor(firstCell);
  return rule ? rule->doorKey : nullptr;
}

// Without a rule the lead stays only while on the puzzle. With exitOnlyWhileUnsolved, an unsolved
// game holds the lead anywhere but on the two exits, and a solved one falls back to onPuzzle.
// Under the other rule only the exits matter: standing on one keeps the lead if the switch is "a",
// and any other cell keeps the lead whatever onPuzzle says.
bool gridGameKeepsLead(Vec2 firstCell, Vec2 lead, bool onPuzzle, const std::string& switchValue) {
  const GridFloor* rule = exitRuleFor(firstCell);
  if (!rule) return onPuzzle;
  const bool solved = switchValue == "a";
  const bool onExit = lead == rule->exits[0] || lead == rule->exits[1];
  if (rule->exitOnlyWhileUnsolved) return solved ? onPuzzle : !onExit;
  return onExit ? solved : true;
}
