#include "common/MapNames.h"

#include <algorithm>

namespace {

constexpr size_t kLongestMapName = 64;

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool isSafeMapName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestMapName && std::all_of(name.begin(), name.end(), isNameCharacter);
}
