/*
 * Serves the monster group rows as a read-only view of constant data.
 */
#include "model/tables/MonsterGroupTable.h"

namespace {
constexpr MonsterGroupRow kRows[] = {
    {1, "8_10"},
};
}  // namespace

std::span<const MonsterGroupRow> monsterGroupRows() {
  return kRows;
}
