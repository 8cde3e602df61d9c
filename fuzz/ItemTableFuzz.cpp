// Item table: any "a0" text gives exactly the rows asked for, each record built from its cells.
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalog/ItemCells.h"
#include "catalog/WuPinTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ItemCells cells(engine::Value::Map{{"a0", engine::Value(text)}}, 452);
  if (cells.filledRows() < 0 || cells.filledRows() > cells.rowCount()) __builtin_trap();
  if (readWuPinTable(cells).size() != 452) __builtin_trap();
  return 0;
}
