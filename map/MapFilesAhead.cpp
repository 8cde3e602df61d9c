/*
 * Holds one map's parsed files in a single slot between reading ahead and building. A new read
 * replaces the slot's contents, and taking empties it.
 */
#include "map/MapFilesAhead.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/io/SearchPaths.h"
#include "map/ItemTable.h"
#include "map/MapStrings.h"

namespace {

struct Ahead {
  std::string name;
  uint64_t generation = 0;
  MapFiles files;
};

std::optional<Ahead>& ahead() {
  static std::optional<Ahead> kept;
  return kept;
}

MapFiles readMapFiles(const std::string& name) {
  // No name: a refused one, which builds no level.
  return {name.empty() ? MapLevel{} : loadMapLevel(name), loadItemTable(kMapItemTable)};
}

}  // namespace

void readMapFilesAhead(const std::string& name) {
  ahead() = Ahead{name, engine::SearchPaths::instance().generation(), readMapFiles(name)};
  mapStrings(mapTextPrefix());
}

bool hasMapFilesAhead(const std::string& name) {
  // The generation must match too, so files read before the search paths changed are not used.
  return ahead() && ahead()->name == name && ahead()->generation == engine::SearchPaths::instance().generation();
}

MapFiles takeMapFiles(const std::string& name) {
  // Checked before the exchange below, which empties the slot even when the name or generation
  // does not match.
  const bool kept = hasMapFilesAhead(name);
  std::optional<Ahead> taken = std::exchange(ahead(), std::nullopt);
  return kept ? std::move(taken->files) : readMapFiles(name);
}

void forgetMapFilesAhead() {
  ahead().reset();
}
