/*
 * Keeps what running scripts remember: switches, steps, completion counts and what containers
 * still hold. Callers with a complete key reach the default store, the fifth map's or their own
 * map's by the method they choose, while steps, completions and containers get keys built here
 * from the map's name. For a story switch the key's text picks between the default store and the
 * fifth map's.
 */
#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapSaveStores.h"
#include "scripts/SwitchRows.h"

using namespace map_save;

namespace {

constexpr const char* kFifthMapStore = "map5_UserDefault.xml";

std::string stepKey(const std::string& mapName, const std::string& scriptKey) {
  return mapName + "_script_" + scriptKey + "_step";
}

// The map's name comes first because completionCount finds the store from it:
// map2_script_5_complete is read from map2_UserDefault.xml.
std::string completeKey(const std::string& mapName, const std::string& scriptKey) {
  return mapName + "_script_" + scriptKey + "_complete";
}

}  // namespace

int MapSave::defaultInt(const std::string& key, int fallback) {
  return defaults().getInt(key, fallback);
}

void MapSave::setDefaultInt(const std::string& key, int value) {
  defaults().setInt(key, value);
}

std::string MapSave::defaultString(const std::string& key) {
  return defaults().getString(key);
}

void MapSave::setDefaultString(const std::string& key, const std::string& value) {
  defaults().setString(key, value);
}

void MapSave::setDefaultBool(const std::string& key, bool value) {
  defaults().setBool(key, value);
}

void MapSave::setEventBattleJump(int jump) {
  defaults().setInt("event_battle_jump", jump);
}

// Replaces id and info together, so that a new id is not left with the info of an earlier script.
void MapSave::setContinuity(int scriptId, int info) {
  const engine::NamedStore store = defaults();
  store.setInt(shared_keys::kContinuityScriptId, scriptId);
  store.setInt(shared_keys::kContinuityScriptInfo, info);
}

std::string MapSave::storySwitch(const std::string& key) {
  return isFifthMapSwitch(key) ? engine::Store::named(kFifthMapStore).getString(key) : defaults().getString(key);
}

// Uses the same test as storySwitch; if the two differed, a written switch would be looked for in
// the other store.
void MapSave::setStorySwitch(const std::string& key, const std::string& value) {
  if (isFifthMapSwitch(key)) {
    engine::Store::named(kFifthMapStore).setString(key, value);
  } else {
    defaults().setString(key, value);
  }
}

// A key without an underscore is taken whole as the map's name, because substr then runs to the
// end.
int MapSave::completionCount(const std::string& completionKey) {
  return mapInt(completionKey.substr(0, completionKey.find('_')), completionKey);
}

int MapSave::fifthMapInt(const std::string& key) {
  return engine::Store::named(kFifthMapStore).getInt(key);
}

void MapSave::setFifthMapInt(const std::string& key, int value) {
  engine::Store::named(kFifthMapStore).setInt(key, value);
}

std::string MapSave::fifthMapString(const std::string& key) {
  return engine::Store::named(kFifthMapStore).getString(key);
}

void MapSave::setScriptStep(const std::string& scriptKey, int step) const {
  mapStore(mapName).setInt(stepKey(mapName, scriptKey), step);
}

int MapSave::scriptCompletions(const std::string& scriptKey) const {
  return mapStore(mapName).getInt(completeKey(mapName, scriptKey));
}

void MapSave::setScriptCompletions(const std::string& scriptKey, int count) const {
  mapStore(mapName).setInt(completeKey(mapName, scriptKey), count);
}

std::string MapSave::getString(const std::string& key) const {
  return mapStore(mapName).getString(key);
}

void MapSave::setString(const std::string& key, const std::string& value) const {
  mapStore(mapName).setString(key, value);
}

// Column 4 and row 9 on map1 give map1_4_9_decoration_props; setContainerProps has to build the
// same text.
std::string MapSave::containerProps(int column, int row) const {
  return getString(engine::format("%s_%d_%d_decoration_props", mapName.c_str(), column, row));
}

void MapSave::setContainerProps(int column, int row, const std::string& props) const {
  setString(engine::format("%s_%d_%d_decoration_props", mapName.c_str(), column, row), props);
}
