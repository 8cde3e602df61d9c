/*
 * Keeps values the map's panels show and change, such as money, diamonds, bought maps and guide
 * marks, in the default store. Two calls go elsewhere: diamond flows are summed in tongji.xml, and
 * counted coffins are marked in the store of the instance's map.
 */
#include <algorithm>

#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapSaveStores.h"

using namespace map_save;

std::string MapSave::huanjList() {
  return defaults().getString("HUANJ_List");
}

std::string MapSave::peoplesStateHuanjing() {
  return defaults().getString("peoples_state_huanjing");
}

void MapSave::setPeoplesStateHuanjing(const std::string& state) {
  defaults().setString("peoples_state_huanjing", state);
}

// Stores the amount as given; the bounds are applied when MapSave::qian reads it.
void MapSave::setQian(int qian) {
  defaults().setInt(shared_keys::kQian, qian);
}

std::string MapSave::mapBuy() {
  return defaults().getString(shared_keys::kMapBuy, "!!!");
}

void MapSave::setMapBuy(const std::string& bought) {
  defaults().setString(shared_keys::kMapBuy, bought);
}

int MapSave::zuanNum() {
  return std::max(0, defaults().getInt(shared_keys::kZuanNum, 0));
}

void MapSave::setZuanNum(int diamonds) {
  defaults().setInt(shared_keys::kZuanNum, std::max(0, diamonds));
}

int64_t MapSave::zuanFreeTime() {
  return std::max<int64_t>(0, defaults().getInt64(shared_keys::kZuanFreeTime, 0));
}

void MapSave::setZuanFreeTime(int64_t seconds) {
  defaults().setInt64(shared_keys::kZuanFreeTime, seconds);
}

// Gains and costs have separate keys, and costs keep their sign: two calls with -30 for a source
// named shop take Zuan_j_shop from 0 to -60. An amount of 0 takes the cost key and leaves its sum
// as it was.
void MapSave::addZuanFlow(const std::string& source, int amount) {
  const engine::NamedStore store = engine::Store::named("tongji.xml");
  const std::string key = engine::format(amount > 0 ? "Zuan_z_%s" : "Zuan_j_%s", source.c_str());
  store.setInt(key, store.getInt(key, 0) + amount);
}

int MapSave::guideMark(const std::string& key, int fallback) {
  return defaults().getInt(key, fallback);
}

void MapSave::setGuideMark(const std::string& key) {
  defaults().setInt(key, 1);
}

int MapSave::mapJD() {
  return defaults().getInt(shared_keys::kMapJD, 1);
}

void MapSave::setDenglu(const std::string& value) {
  defaults().setString("denglu", value);
}

// Checks and marks in one call: the first call for coffin 7 writes guancai_7_opened and returns
// true, later ones return false.
bool MapSave::markCoffinCounted(int coffin) const {
  const engine::NamedStore store = engine::Store::named(storeName());
  const std::string key = engine::format("guancai_%d_opened", coffin);
  if (store.getInt(key, 0) != 0) return false;
  store.setInt(key, 1);
  return true;
}
