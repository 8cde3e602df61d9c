/*
 * Lenient number readers and a strict check to run before them.
 */
#include "map/MapText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int textToInt(std::string_view text) {
  // strtol needs a terminating zero, which a string_view does not promise.
  std::string copy(text);
  errno = 0;
  long value = std::strtol(copy.c_str(), nullptr, 10);
  // Out of range gives 0, not the nearest limit: ERANGE covers a 32-bit long, the comparisons a
  // 64-bit one.
  if (errno == ERANGE || value > 0x7fffffffL || value < -0x7fffffffL - 1) return 0;
  return static_cast<int>(value);
}

float textToFloat(std::string_view text) {
  std::string copy(text);
  return std::strtof(copy.c_str(), nullptr);
}

bool isIntegerText(std::string_view text) {
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  // A lone sign is not a number.
  if (i >= text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}
