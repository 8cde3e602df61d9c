/*
 * Checks map names and builds level paths from them. isKnownMapName tests the characters first, so
 * an unsafe name never reaches the file search.
 */
#include "common/MapNames.h"

#include <algorithm>

#include "engine/io/SearchPaths.h"

namespace {

constexpr size_t kLongestMapName = 64;

// Plain ASCII ranges keep the answer independent of the locale.
bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

bool isSafeMapName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestMapName && std::all_of(name.begin(), name.end(), isNameCharacter);
}

std::string mapLevelBase(const std::string& name) {
  return "map/" + name + "/" + name;
}

bool isKnownMapName(const std::string& name) {
  return isSafeMapName(name) && engine::SearchPaths::instance().exists(mapLevelBase(name) + ".xml");
}
