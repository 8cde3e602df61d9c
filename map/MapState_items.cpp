#include "engine/base/Log.h"
#include "map/MapItems.h"
#include "map/MapState.h"

float MapState::getShenQiData(int id) const {
  for (const ShenQiEntry& entry : shenQiList) {
    if (entry.id == id) return entry.value;
  }
  return 0;
}

int MapState::getCurrentMaxWeight() const {
  int limit = 0;
  for (const auto& member : peoples) limit += member->carryWeight;
  return getShenQiData(kPortersYoke) > 0 ? limit + 80 : limit;
}

bool MapState::setPropNum(int id, int count) {
  if (id < 0 || id >= static_cast<int>(props.size())) {
    engine::logOnce(engine::LogLevel::Warning, "map_prop_id", "map: item %d is not in the item table", id);
    return false;
  }
  props[id].count = count;
  return true;
}

std::string MapState::carriedItemsText() const {
  return propCountsText(props);
}

bool MapState::hasTorch() const {
  return props.size() > kTorchItem && props[kTorchItem].count > 0;
}
