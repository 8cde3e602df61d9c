// What the fuzz targets share: the readers' complaints about bad input kept out of the fuzzer's
// output, and the input seen as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"

namespace fuzz {

// The input as text; the first call also quiets the logs below errors for the whole run.
inline std::string_view quietText(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::setMinimumLogLevel(engine::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
