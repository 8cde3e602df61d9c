/*
 * Joins the per-map monster tables into one list sorted by id and looks rows up in it by binary
 * search. The list is built on the first request, and both the full span and single row pointers
 * refer to that one copy.
 */
#include "catalog/MonsterTable.h"

#include <algorithm>
#include <array>
#include <vector>

namespace catalog {

// The arrays are declared without a bound, so their length can't be read here and each needs its
// matching count.
extern const MonsterRow kMonstersMap1[], kMonstersMap2[], kMonstersMap3[], kMonstersMap4[], kMonstersMap5Low[],
    kMonstersMap5Mid[], kMonstersMap5High[];
extern const int kMonstersMap1Count, kMonstersMap2Count, kMonstersMap3Count, kMonstersMap4Count, kMonstersMap5LowCount,
    kMonstersMap5MidCount, kMonstersMap5HighCount;

namespace {

// The bands one after another, so that the rows stay sorted by id.
std::vector<MonsterRow> joinBands() {
  // The order of this list is the order of the joined rows. A new band must go where its ids fit
  // between its neighbours, and the array size of 7 must grow with it.
  const std::array<std::span<const MonsterRow>, 7> bands = {{
      {kMonstersMap1, static_cast<size_t>(kMonstersMap1Count)},
      {kMonstersMap2, static_cast<size_t>(kMonstersMap2Count)},
      {kMonstersMap3, static_cast<size_t>(kMonstersMap3Count)},
      {kMonstersMap4, static_cast<size_t>(kMonstersMap4Count)},
      {kMonstersMap5Low, static_cast<size_t>(kMonstersMap5LowCount)},
      {kMonstersMap5Mid, static_cast<size_t>(kMonstersMap5MidCount)},
      {kMonstersMap5High, static_cast<size_t>(kMonstersMap5HighCount)},
  }};
  std::vector<MonsterRow> rows;
  for (std::span<const MonsterRow> band : bands) rows.insert(rows.end(), band.begin(), band.end());
  return rows;
}

}  // namespace

std::span<const MonsterRow> monsterRows() {
  // Built once and never changed afterwards, so the spans and row pointers handed out stay valid.
  static const std::vector<MonsterRow> rows = joinBands();
  return rows;
}

const MonsterRow* findMonsterRow(int id) {
  std::span<const MonsterRow> rows = monsterRows();
  // Needs ascending ids across all bands; a row out of order could be missed without any error.
  auto it = std::lower_bound(rows.begin(), rows.end(), id, [](const MonsterRow& row, int v) { return row.id < v; });
  // lower_bound stops at the first id not below the one sought, so equality is still to be
  // checked: with ids 5 and 9, a search for 7 lands on 9 and gives nullptr.
  return it != rows.end() && it->id == id ? &*it : nullptr;
}

}  // namespace catalog
