/*
 * Reads and writes the party's item counts, with item ids serving as indexes into props, and looks
 * up values in shenQiList.
 */
#include "engine/base/Log.h"
#include "map/MapItems.h"
#include "map/MapState.h"

float MapState::getShenQiData(int id) const {
  for (const ShenQiEntry& entry : shenQiList) {
    if (entry.id == id) return entry.value;
  }
  // An absent id reads the same as a stored 0.
  return 0;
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
  std::string list;
  for (const Prop& p : props) {
    if (p.count <= 0) continue;
    if (!list.empty()) list += "_";
    // Three of item 12 and one of item 15 read 12,3_15,1.
    list += engine::format("%d,%d", p.id, p.count);
  }
  return list;
}

bool MapState::hasTorch() const {
  return props.size() > kTorchItem && props[kTorchItem].count > 0;
}
