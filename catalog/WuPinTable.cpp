/*
 * Turns the cell grid into item records, one per row and in row order, so a record's index in the
 * vector is its row number. Each record is filled from fixed column positions, 0 to 36, which must
 * match the layout of the table.
 */
#include "catalog/WuPinTable.h"

namespace {

// Columns 25 to 36 are written as decimals and kept truncated; one that no int holds (out of
// range, infinite, not a number) reads as 0.
int truncated(const ItemCells& cells, int row, int column) {
  const float value = cells.decimal(row, column);
  // The range is tested before the cast because converting a float that int cannot hold is
  // undefined; a NaN fails both comparisons.
  const bool fits = value > -2147483648.0f && value < 2147483648.0f;
  return fits ? static_cast<int>(value) : 0;
}

WuPinDATA recordOf(const ItemCells& cells, int row) {
  WuPinDATA d;
  d.key = row == 0 ? "C001" : cells.text(row, 0);
  d.name = cells.text(row, 1);
  d.description = cells.text(row, 2);
  d.type = cells.text(row, 3);
  d.unitsPerStack = cells.number(row, 4);
  d.weight = cells.number(row, 5);
  d.price = cells.number(row, 6);
  d.priceFactor = cells.decimal(row, 7);
  for (int g = 0; g < 3; ++g) {
    // Three blocks of five columns start at 8, 13 and 18; the last ends at 22, just before the
    // long text.
    const int first = 8 + 5 * g;
    WuPinMerchant& m = d.merchant[g];
    m.soldBy = cells.number(row, first) != 0;
    m.stockMin = cells.number(row, first + 1);
    m.stockMax = cells.number(row, first + 2);
    m.stockChance = cells.number(row, first + 3);
    m.factor = cells.decimal(row, first + 4);
  }
  d.longText = cells.text(row, 23);
  d.column24 = cells.decimal(row, 24) != 0;
  for (int k = 0; k < 5; ++k) d.columns25[k] = truncated(cells, row, 25 + k);
  d.infoText = cells.text(row, 30);
  for (int k = 0; k < 5; ++k) d.columns31[k] = truncated(cells, row, 31 + k);
  d.luck = truncated(cells, row, 36);
  return d;
}

}  // namespace

std::vector<WuPinDATA> readWuPinTable(const ItemCells& cells) {
  std::vector<WuPinDATA> table;
  table.reserve(static_cast<size_t>(cells.rowCount()));
  for (int row = 0; row < cells.rowCount(); ++row) table.push_back(recordOf(cells, row));
  return table;
}
