#include "map/MapText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/TextSplit.h"

void split(std::string_view text, std::string_view delimiter, std::vector<std::string>* out) {
  splitText(text, delimiter, *out);
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter) {
  return splitText(text, delimiter);
}

int textToInt(std::string_view text) {
  std::string copy(text);
  errno = 0;
  long value = std::strtol(copy.c_str(), nullptr, 10);
  if (errno == ERANGE || value > 0x7fffffffL || value < -0x7fffffffL - 1) return 0;
  return static_cast<int>(value);
}

float textToFloat(std::string_view text) {
  std::string copy(text);
  return std::strtof(copy.c_str(), nullptr);
}

bool isIntegerText(std::string_view text) {
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i >= text.size()) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

std::string formatWithNumber(const std::string& pattern, double value) {
  std::string out;
  bool filled = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < pattern.size() && std::strchr("-+ #0123456789.", pattern[end])) ++end;
    if (filled || end >= pattern.size() || !std::strchr("fFeEgG", pattern[end]) || end - i > 8) {
      out += pattern[i];
      continue;
    }
    char one[64];
    std::snprintf(one, sizeof one, pattern.substr(i, end - i + 1).c_str(), value);
    out += one;
    filled = true;
    i = end;
  }
  return out;
}
