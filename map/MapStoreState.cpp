/*
 * Lays stored text over map data: passability, decoration looks, item counts, artefact levels,
 * explored cells and a single cell's position. Pieces are cut with splitText and read with
 * textToInt, which gives 0 for text that is no number, so isIntegerText goes first wherever a
 * false 0 would do harm. Results go into the caller's objects or come back by value.
 */
#include "map/MapStoreState.h"

#include <algorithm>

#include "catalog/ShenQiTable.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "map/MapText.h"
#include "model/ItemCount.h"

namespace {

bool insideGrid(const MapGrid& grid, int column, int row) {
  // The row is tested first because grid[row] is read for the column test; rows may differ in
  // length.
  return row >= 0 && row < static_cast<int>(grid.size()) && column >= 0 && column < static_cast<int>(grid[row].size());
}

// Both numbers of an "a,b" piece, when it is exactly that.
bool readPair(const std::string& piece, int* a, int* b) {
  std::vector<std::string> parts = splitText(piece, ",");
  // Both parts are checked before either output is written, so a failed read leaves a and b as
  // they were.
  if (parts.size() != 2 || !isIntegerText(parts[0]) || !isIntegerText(parts[1])) return false;
  *a = textToInt(parts[0]);
  *b = textToInt(parts[1]);
  return true;
}

}  // namespace

void applyTilesCanMove(MapGrid& grid, const std::string& entries) {
  if (entries.empty()) return;
  for (const std::string& piece : splitText(entries, "_")) {
    // Too short to hold three numbers and two commas.
    if (piece.size() <= 2) continue;
    std::vector<std::string> parts = splitText(piece, ",");
    // Without this check a damaged third number would read as 0, which canMove takes as a passable
    // cell.
    if (parts.size() != 3 || !isIntegerText(parts[0]) || !isIntegerText(parts[1]) || !isIntegerText(parts[2])) {
      continue;
    }
    int x = textToInt(parts[0]), y = textToInt(parts[1]);
    if (!insideGrid(grid, x, y)) {
      engine::logOnce(engine::LogLevel::Warning, "map_store_tiles", "map: stored passability of %d,%d is off the grid",
                      x, y);
      continue;
    }
    // The text gives column first, while the grid is indexed by row first.
    grid[y][x].collision = textToInt(parts[2]);
  }
}

void applyDecorationStates(std::vector<Decoration>& decorations, const std::string& states,
                           const std::string& rotations) {
  if (!states.empty()) {
    std::vector<std::string> pieces = splitText(states, ",");
    // Matched by position; decorations beyond the end of the list keep what they have, and surplus
    // pieces are ignored.
    for (size_t i = 0; i < decorations.size() && i < pieces.size(); ++i) decorations[i].state = pieces[i];
  }
  if (!rotations.empty()) {
    std::vector<std::string> pieces = splitText(rotations, ",");
    for (size_t i = 0; i < decorations.size() && i < pieces.size(); ++i) {
      decorations[i].rotation = static_cast<float>(textToInt(pieces[i]));
    }
  }
}

int boundedQian(long long qian) {
  // The wide parameter lets a sum beyond int arrive whole: 1000000000 becomes 999999999, and -5
  // becomes 0.
  return static_cast<int>(std::clamp<long long>(qian, 0, kMaxQian));
}

std::string carriedItemsWithLoot(std::vector<Prop> table, const std::string& stored, const std::vector<Prop>& before,
                                 const std::vector<Prop>& after) {
  // The table is the function's own copy, so the caller's items stay unchanged.
  applyCarriedItems(table, stored);
  for (size_t id = 0; id < table.size() && id < before.size() && id < after.size(); ++id) {
    // With 5 stored, 3 before and 7 after, the result is 9. The sum is done in long long so it
    // cannot overflow before it is bounded.
    table[id].count = boundedItemCount(static_cast<long long>(table[id].count) + after[id].count - before[id].count);
  }
  return propCountsText(table);
}

int shenQiLevelInText(const std::string& pairs, int id) {
  for (const std::string& piece : splitText(pairs, "_")) {
    // Shorter ids work too, as reading stops at the comma: "12,4" is cut to "12," and read as 12,
    // giving level 4.
    if (textToInt(piece.substr(0, 3)) != id) continue;
    const size_t comma = piece.find(',');
    // The first match ends the search, even when it has no comma and so gives 0.
    return comma == std::string::npos ? 0 : textToInt(piece.substr(comma + 1));
  }
  return 0;
}

std::string readExploredText(std::string stored) {
  size_t replaced = 0;
  for (char& cell : stored) {
    if (cell == '0' || cell == '1') continue;
    // Replaced in place, one byte for one, so the length and the position of the other cells stay
    // the same.
    cell = '0';
    ++replaced;
  }
  if (replaced > 0)
    engine::logOnce(engine::LogLevel::Warning, "map_store_explored",
                    "map: %zu bytes of the stored explored cells are neither 0 nor 1; they read as unexplored",
                    replaced);
  return stored;
}

bool readStoredCell(const std::string& text, const MapGrid& grid, engine::Vec2* cell) {
  int x = 0, y = 0;
  // On failure the caller's cell is left untouched.
  if (!readPair(text, &x, &y) || !insideGrid(grid, x, y)) return false;
  *cell = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
  return true;
}
