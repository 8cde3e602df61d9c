/*
 * Loads the map's string tables, keeps one per prefix, and picks the prefix from the current font
 * type.
 */
#include "map/MapStrings.h"

#include <cstdint>
#include <map>

#include "common/UploadUserdata.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"

const engine::Value::Map& mapStrings(const std::string& prefix) {
  static std::map<std::string, engine::Value::Map> kept;
  static uint64_t keptGeneration = 0;
  const uint64_t generation = engine::SearchPaths::instance().generation();
  if (generation != keptGeneration) {
    // This destroys the tables behind references handed out earlier, so callers must not hold one
    // across a change of search paths. Adding another prefix leaves them valid.
    kept.clear();
    keptGeneration = generation;
  }
  auto [it, added] = kept.try_emplace(prefix);
  if (!added) return it->second;
  engine::Value::Map& strings = it->second;
  strings = engine::readPropertyListFile("fonts/" + prefix + "string.xml");
  for (const auto& [key, value] : engine::readPropertyListFile("fonts/" + prefix + "script_string.xml"))
    strings.set(key, value);
  return strings;
}

std::string mapTextPrefix() {
  return UploadUserdata::getInstance()->getFontType() == 0 ? "a_" : "";
}
