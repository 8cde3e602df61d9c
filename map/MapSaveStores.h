#pragma once

#include <string>

#include "engine/store/Store.h"
#include "map/MapSave.h"

// The stores behind MapSave, for its own sources: each selects its store for the call that follows.
namespace map_save {

inline engine::Store& defaults() {
  return engine::Store::select();
}

inline engine::Store& mapStore(const std::string& mapName) {
  return engine::Store::select(MapSave::storeNameOf(mapName));
}

}  // namespace map_save
