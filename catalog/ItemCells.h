#pragma once

#include <string>
#include <vector>

#include "engine/io/Value.h"

inline constexpr int kItemCells = 37;

// The item table "qzr/wp_new.xml" cut once into its cells: the key "a0" holds one row of
// kItemCells cells per item, joined by "@". Rows the file lacks read as empty cells, so every
// reader gets the rows it asks for and can tell the padded ones apart.
class ItemCells {
 public:
  ItemCells(const engine::Value::Map& file, int rowCount);
  static ItemCells load(const std::string& fileName, int rowCount);

  int rowCount() const { return rows_; }
  // Rows the file really holds (at most rowCount()).
  int filledRows() const { return filled_; }
  const std::string& text(int row, int column) const;
  int number(int row, int column) const;     // atoi of the cell
  float decimal(int row, int column) const;  // atof of the cell

 private:
  std::vector<std::string> cells_;
  int rows_ = 0;
  int filled_ = 0;
};
