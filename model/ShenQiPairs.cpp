/*
 * Cuts the stored text at each "_" and then at the first comma of an entry, and turns the two
 * pieces into numbers, keeping the stored order and any duplicates.
 */
#include "model/ShenQiPairs.h"

#include <cstdlib>
#include <string>

namespace {

int leadingNumber(std::string_view field) {
  // strtol needs a terminated string, which a string_view does not promise, so the field is copied
  // first.
  return static_cast<int>(std::strtol(std::string(field).c_str(), nullptr, 10));
}

}  // namespace

std::vector<ShenQiPair> readShenQiPairs(std::string_view list) {
  std::vector<ShenQiPair> pairs;
  if (list.empty()) return pairs;
  size_t start = 0;
  while (true) {
    const size_t end = list.find('_', start);
    const std::string_view entry =
        list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const size_t comma = entry.find(',');
    // "3,2_7_5,1" gives {3, 2} and {5, 1}; the entry "7" has no comma and is passed over.
    if (comma != std::string_view::npos) {
      pairs.push_back({leadingNumber(entry.substr(0, comma)), leadingNumber(entry.substr(comma + 1))});
    }
    // Tested after the entry is handled, because the last one has no "_" behind it.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pairs;
}
