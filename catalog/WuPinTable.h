#pragma once

#include <vector>

#include "catalog/ItemCells.h"
#include "model/WuPinDATA.h"

// The item records of the table's first cells.rowCount() rows, counts and store lists left at 0.
std::vector<WuPinDATA> readWuPinTable(const ItemCells& cells);
