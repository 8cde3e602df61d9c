/*
 * Wraps the roster array and its count in a span and finds a base by linear scan, so the lookup
 * doesn't depend on row order.
 */
#include "catalog/PeopleTable.h"

namespace catalog {

extern const PeopleRow kPeopleRows[];
extern const int kPeopleRowCount;

std::span<const PeopleRow> peopleRows() {
  return {kPeopleRows, static_cast<size_t>(kPeopleRowCount)};
}

const PeopleRow* findPeopleRow(int base) {
  for (const PeopleRow& row : peopleRows()) {
    if (row.base == base) return &row;
  }
  return nullptr;
}

}  // namespace catalog
