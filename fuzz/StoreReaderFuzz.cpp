// Store file reader: any bytes must give entries (and perhaps a problem), never a crash; the
// entries written out must read back whole and equal.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/store/StoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::setMinimumLogLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::StoreFileContent content = engine::parseStoreFile(text);
  engine::StoreFileContent back = engine::parseStoreFile(engine::writeStoreFile(content.entries));
  if (!back.problem.empty() || back.entries != content.entries) __builtin_trap();
  return 0;
}
