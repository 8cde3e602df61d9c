// Store file reader: any bytes must give entries (and perhaps a problem), never a crash; the
// entries written out must read back whole and equal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/store/StoreFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::quietText(data, size);
  engine::StoreFileContent content = engine::parseStoreFile(text);
  engine::StoreFileContent back = engine::parseStoreFile(engine::writeStoreFile(content.entries));
  if (!back.problem.empty() || back.entries != content.entries) __builtin_trap();
  return 0;
}
