/*
 * Reads artefact levels out of the carried list and puts one number into a text pattern.
 * shenQiLevel builds on shenQiLevelText and turns an absent or non-numeric level into 0.
 * formatOneNumber scans the pattern itself and hands snprintf just the one conversion it has
 * checked.
 */
#include "map/panels/ShenQiText.h"

#include <cctype>
#include <cstdio>

#include "common/TextSplit.h"
#include "map/MapText.h"

std::string shenQiLevelText(const std::string& list, int id, size_t limit) {
  const std::vector<std::string> entries = splitText(list, "_");
  // In "187,3_192,5" id 192 is found at k = 1 and gives "5"; with a limit of 1 it is not reached
  // and the result is empty.
  for (size_t k = 0; k < entries.size() && k < limit; ++k) {
    const std::string head = entries[k].substr(0, 3);
    if (!isIntegerText(head) || textToInt(head) != id) continue;
    const size_t comma = entries[k].find(',');
    return comma == std::string::npos ? std::string() : entries[k].substr(comma + 1);
  }
  return std::string();
}

int shenQiLevel(const std::string& list, int id, size_t limit) {
  const std::string level = shenQiLevelText(list, id, limit);
  return isIntegerText(level) ? textToInt(level) : 0;
}

std::string formatOneNumber(const std::string& pattern, double value) {
  std::string out;
  bool used = false;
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
    // Flags, a width and a precision of at most two digits each, then f, F, g, G, e or E.
    size_t j = i + 1;
    while (j < pattern.size() && (pattern[j] == '-' || pattern[j] == '+' || pattern[j] == ' ' || pattern[j] == '0'))
      ++j;
    size_t digits = 0;
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && digits < 2) ++j, ++digits;
    if (j < pattern.size() && pattern[j] == '.') {
      ++j;
      digits = 0;
      while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && digits < 2) ++j, ++digits;
    }
    const bool number = j < pattern.size() && std::string("fFgGeE").find(pattern[j]) != std::string::npos;
    // Just the "%" is written here; the loop then copies the characters after it as plain text.
    if (!number || used) {
      out += '%';
      continue;
    }
    // snprintf cuts a longer result to fit, since a huge value under %f can need over 300
    // characters.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern.substr(i, j - i + 1).c_str(), value);
    out += buffer;
    used = true;
    i = j;
  }
  return out;
}
