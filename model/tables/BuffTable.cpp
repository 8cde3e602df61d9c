/*
 * Keeps the buff rows as compile-time constants; the span lent out stays valid for the whole run.
 */
#include "model/tables/BuffTable.h"

namespace {
constexpr auto C = BuffConsumptionMode::Actions;
constexpr BuffRow kRows[] = {
    {101, "xue_hong", 13, C, 3, kBuffInBattle | kBuffAtStart, {{BuffSlot::Blood, 15}}},
};
}  // namespace

std::span<const BuffRow> buffRows() {
  return kRows;
}
