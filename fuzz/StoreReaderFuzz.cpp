// Store file reader: any bytes must give entries (and perhaps a problem), never a crash; the
// entries written out must read back whole, and from the first write on (which makes every text
// valid UTF-8) read back equal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/store/StoreFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::quietText(data, size);
  engine::StoreFileContent content = engine::parseStoreFile(text);
  engine::StoreFileContent once = engine::parseStoreFile(engine::writeStoreFile(content.entries));
  if (!once.problem.empty()) __builtin_trap();
  engine::StoreFileContent twice = engine::parseStoreFile(engine::writeStoreFile(once.entries));
  if (!twice.problem.empty() || twice.entries != once.entries) __builtin_trap();
  return 0;
}
