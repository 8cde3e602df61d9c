/*
 * Cuts the one long string under "a0" into a flat, row-by-row vector of cells at construction,
 * then pads or trims it to exactly the rows asked for. The readers index into that vector without
 * parsing the file again. Both number readers go through text(), so its bounds check covers them
 * too.
 */
#include "catalog/ItemCells.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"

namespace {

// text() returns a reference, so the answer for a cell out of range must outlive the call.
const std::string kEmpty;

// Empty pieces are kept so that columns never shift: "a@@b" gives "a", "" and "b".
void splitAt(const std::string& text, char separator, std::vector<std::string>* out) {
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    out->push_back(text.substr(start, at - start));
    start = at + 1;
  }
  out->push_back(text.substr(start));
}

}  // namespace

ItemCells::ItemCells(const engine::Value::Map& file, int rowCount) : rows_(rowCount < 0 ? 0 : rowCount) {
  splitAt(file.at("a0").asString(), '@', &cells_);
  const size_t wanted = static_cast<size_t>(rows_) * kItemCells;
  // Must be taken before the resize, which hides the real length. Only whole rows count: 80 cells
  // with 3 rows wanted give 80 / 37 = 2.
  filled_ = static_cast<int>(std::min(cells_.size(), wanted) / kItemCells);
  if (cells_.size() < wanted) {
    engine::log(engine::LogLevel::Warning, "items: the item table holds %zu cells, fewer than %d rows need",
                cells_.size(), rows_);
  }
  cells_.resize(wanted);
}

ItemCells ItemCells::load(const std::string& fileName, int rowCount) {
  return ItemCells(engine::readPropertyListFile(fileName), rowCount);
}

const std::string& ItemCells::text(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= kItemCells) return kEmpty;
  return cells_[static_cast<size_t>(row) * kItemCells + column];
}

int ItemCells::number(int row, int column) const {
  return std::atoi(text(row, column).c_str());
}

float ItemCells::decimal(int row, int column) const {
  return static_cast<float>(std::atof(text(row, column).c_str()));
}
