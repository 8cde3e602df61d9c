#pragma once

#include <string>

#include "engine/store/Store.h"
#include "map/MapSave.h"

// The stores behind MapSave, for its own sources: each selects its store for the call that follows.
namespace map_save {

inline engine::NamedStore defaults() {
  return engine::Store::named();
}

inline engine::NamedStore mapStore(const std::string& mapName) {
  return engine::Store::named(MapSave::storeNameOf(mapName));
}

}  // namespace map_save
