/*
 * Reads and writes what the map remembers between sessions, as single values in named key-value
 * stores. Static calls use the default store or that of a map they name, while member calls use
 * the store of the instance's mapName and often put that name in front of the key as well. Apart
 * from the name nothing is cached, so each read goes back to the store. A getter and its setter
 * are tied only by the key text, and the two must change together.
 */
#include "map/MapSave.h"

#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "map/MapSaveStores.h"
#include "map/MapStoreState.h"
#include "model/StoryRequests.h"

using namespace map_save;

std::string MapSave::currentMapName() {
  return defaults().getString(shared_keys::kCurrentMapName);
}

std::string MapSave::currentMapNameOr(const std::string& fallback) {
  return defaults().getString(shared_keys::kCurrentMapName, fallback);
}

void MapSave::setCurrentMapName(const std::string& name) {
  defaults().setString(shared_keys::kCurrentMapName, name);
}

int MapSave::loadingFailed() {
  return defaults().getInt(shared_keys::kMapLoadingFailed);
}

void MapSave::setLoadingFailed(int count) {
  defaults().setInt(shared_keys::kMapLoadingFailed, count);
}

int64_t MapSave::beginGameTime(int64_t now) {
  const engine::NamedStore store = defaults();
  int64_t begin = store.getInt64("begin_game_time");
  // A stored 0 counts as not yet written, so the first call with a nonzero time fixes the value
  // and later calls return it whatever they pass.
  if (begin == 0) {
    begin = now;
    store.setInt64("begin_game_time", begin);
  }
  return begin;
}

int MapSave::guaxiang() {
  return defaults().getInt(shared_keys::kGuaxiang);
}

int MapSave::continuityScriptId() {
  return defaults().getInt(shared_keys::kContinuityScriptId, -1);
}

int MapSave::continuityScriptInfo() {
  return defaults().getInt(shared_keys::kContinuityScriptInfo, -1);
}

// Changes the info alone and leaves the id, as MapScene::init does with -1 to drop counters that
// are out of range.
void MapSave::setContinuityScriptInfo(int info) {
  defaults().setInt(shared_keys::kContinuityScriptInfo, info);
}

bool MapSave::isAdult() {
  return defaults().getInt(shared_keys::kCmAdult, 1) == 1;
}

int MapSave::hunger() {
  return defaults().getInt(shared_keys::kHunger, 100);
}

void MapSave::setHunger(int hunger) {
  defaults().setInt(shared_keys::kHunger, hunger);
}

int MapSave::userGuide(int step) {
  return defaults().getInt(engine::format("user_guide_%d", step));
}

void MapSave::setUserGuide(int step, int value) {
  defaults().setInt(engine::format("user_guide_%d", step), value);
}

std::string MapSave::carriedItems() {
  return defaults().getString(shared_keys::kWPList);
}

void MapSave::setCarriedItems(const std::string& pairs) {
  defaults().setString(shared_keys::kWPList, pairs);
}

std::string MapSave::shenQiItems() {
  return defaults().getString(shared_keys::kSQList);
}

int MapSave::leadDirection() {
  return defaults().getInt("lead_direction", 1);
}

std::string MapSave::roster() {
  return defaults().getString(shared_keys::kRWList);
}

std::string MapSave::peoplesState() {
  return defaults().getString(shared_keys::kPeoplesState);
}

void MapSave::setPeoplesState(const std::string& state) {
  defaults().setString(shared_keys::kPeoplesState, state);
}

// Bounds the value on reading only: the store keeps what it held, so an out-of-range amount is
// logged again on each read until setQian writes a new one.
int MapSave::qian() {
  const int stored = defaults().getInt(shared_keys::kQian);
  const int bounded = boundedQian(stored);
  if (bounded != stored)
    engine::log(engine::LogLevel::Warning, "map: stored money %d is outside 0 to %d and reads as %d", stored, kMaxQian,
                bounded);
  return bounded;
}

int MapSave::yinXiao() {
  return defaults().getInt(shared_keys::kYinXiao, 10);
}

int MapSave::yinYue() {
  return defaults().getInt(shared_keys::kYinYue, 10);
}

int MapSave::liangDu() {
  return defaults().getInt("LiangDu", 1);
}

// The map's name goes into the key because the maps share the default store here: map2 at 40
// percent is map2_exploration = 40.
void MapSave::setExploration(const std::string& mapName, int percent) {
  defaults().setInt(mapName + "_exploration", percent);
}

bool MapSave::battleFailed() {
  return defaults().getBool("battle_faild");
}

void MapSave::setBattleFailed(bool failed) {
  defaults().setBool("battle_faild", failed);
}

int MapSave::eventBattleJump() {
  return defaults().getInt("event_battle_jump", -1);
}

void MapSave::setBattleDead(bool dead) {
  defaults().setBool(shared_keys::kBattleDead, dead);
}

int MapSave::battleCurrentMonster() {
  return defaults().getInt("battle_current_monster");
}

void MapSave::setBattleCurrentMonster(int monster) {
  defaults().setInt("battle_current_monster", monster);
}

bool MapSave::soldierJoined() {
  return defaults().getInt("RW_1_DeDao", 0) != 0;
}

// Looks in the default store whatever the key says; switches of the fifth map are routed by
// storySwitch instead.
std::string MapSave::getSwitch(const std::string& key) {
  return defaults().getString(key);
}

void MapSave::setSwitch(const std::string& key, const std::string& value) {
  defaults().setString(key, value);
}

void MapSave::flushAll() {
  engine::Store::flushAll();
}

std::string MapSave::leadPoint() const {
  return mapStore(mapName).getString(mapName + "_point");
}

// Column 12 and row 7 on map1 are stored as the text 12,7 under map1_point, which leadPoint
// returns unparsed.
void MapSave::setLeadPoint(int column, int row) const {
  mapStore(mapName).setString(mapName + "_point", engine::format("%d,%d", column, row));
}

std::string MapSave::smallMapData() const {
  return mapStore(mapName).getString(mapName + "_small_map_data");
}

void MapSave::setSmallMapData(const std::string& data) const {
  mapStore(mapName).setString(mapName + "_small_map_data", data);
}

std::string MapSave::updateTilesCanMove() const {
  return mapStore(mapName).getString(mapName + "_update_tiles_can_move");
}

std::string MapSave::tilesSetCanMove() const {
  return mapStore(mapName).getString(mapName + "_set_tiles_can_move");
}

std::string MapSave::decorationsState() const {
  return mapStore(mapName).getString(mapName + "_decorations_state");
}

std::string MapSave::decorationsRotate() const {
  return mapStore(mapName).getString(mapName + "_decorations_rotate");
}

void MapSave::setDecorations(const std::string& states, const std::string& rotations) const {
  const engine::NamedStore store = mapStore(mapName);
  store.setString(mapName + "_decorations_state", states);
  store.setString(mapName + "_decorations_rotate", rotations);
}

// Builds the same key as stepKey in MapSave_scripts.cpp, which setScriptStep uses; if one changes
// alone, stored steps are no longer found.
int MapSave::scriptStep(const std::string& scriptKey) const {
  return mapStore(mapName).getInt(mapName + "_script_" + scriptKey + "_step");
}

// The key is used as given, without the map's name in front, so getInt must be asked for the same
// full key.
void MapSave::setInt(const std::string& key, int value) const {
  mapStore(mapName).setInt(key, value);
}

int MapSave::mapInt(const std::string& mapName, const std::string& key) {
  return mapStore(mapName).getInt(key, 0);
}

bool MapSave::takeWaitingItems(std::string* kept) const {
  const engine::NamedStore store = mapStore(mapName);
  // The key's presence, not its text, tells whether a backpack was left, so an empty one still
  // returns true. On false, kept is not touched.
  if (!store.hasKey("WP_List_event_wait")) return false;
  *kept = store.getString("WP_List_event_wait");
  // Emptied but not removed: a second take returns true with empty text, until clearWaitingItems
  // removes the key.
  store.setString("WP_List_event_wait", "");
  return true;
}

void MapSave::clearWaitingItems() const {
  mapStore(mapName).removeKey("WP_List_event_wait");
}

// The default has the same shape as the stored lists, an underscore before each id, and so reads
// as 409 and 410.
std::string MapSave::map5AnleiList() {
  return mapStore("map5").getString("anlei_list", "_409_410");
}

int MapSave::map5CurrentLevel(int fallback) {
  return mapStore("map5").getInt("current_level", fallback);
}

void MapSave::setMap5CurrentLevel(int level) {
  mapStore("map5").setInt("current_level", level);
}

int MapSave::map5BeginLevel() {
  return mapStore("map5").getInt(shared_keys::kBeginLevel, 0);
}

std::string MapSave::map5LevelBeginPoint(int level) {
  return mapStore("map5").getString(engine::format("level_%d_begin_point", level), "0_0_0");
}

void MapSave::setMap5LevelBeginPoint(int level, const std::string& point) {
  mapStore("map5").setString(engine::format("level_%d_begin_point", level), point);
}

void MapSave::setMap5LevelLists(const std::string& anlei, const std::string& minglei,
                                const std::vector<std::pair<std::string, std::string>>& lootLists) {
  const engine::NamedStore store = mapStore("map5");
  store.setString("anlei_list", anlei);
  store.setString("minglei_list", minglei);
  // Loot keys are used as passed and written last, so one named anlei_list or minglei_list would
  // replace the list stored above.
  for (const auto& [key, list] : lootLists) store.setString(key, list);
}

void MapSave::setMap5ScriptComplete(const std::string& key) {
  mapStore("map5").setInt(key, 1);
}

// A MapSave on map5 builds this same key in updateTilesCanMove. The whole earlier text is
// replaced, so entries must include the old changes that still hold.
void MapSave::setMap5TilesCanMove(const std::string& entries) {
  mapStore("map5").setString("map5_update_tiles_can_move", entries);
}

// 0 means not drawn yet, so an outcome to be remembered has to be nonzero; randomDoorRoll follows
// the same rule.
int MapSave::crowbarOutcome(int x, int y) {
  return mapStore("map5").getInt(engine::format("crowbar_%d_%d", x, y), 0);
}

void MapSave::setCrowbarOutcome(int x, int y, int outcome) {
  mapStore("map5").setInt(engine::format("crowbar_%d_%d", x, y), outcome);
}

int MapSave::randomDoorRoll(int x, int y) {
  return mapStore("map5").getInt(engine::format("rand_door_%d_%d", x, y), 0);
}

void MapSave::setRandomDoorRoll(int x, int y, int roll) {
  mapStore("map5").setInt(engine::format("rand_door_%d_%d", x, y), roll);
}

bool MapSave::map5FinalBossKilled() {
  return defaults().getInt("map5_killed_final_boss", 0) != 0;
}

// The flag lives in the default store, not in map5's, and the story request goes out after it is
// written.
void MapSave::setMap5FinalBossKilled(int storyEpisode) {
  defaults().setInt("map5_killed_final_boss", 1);
  story_requests::requestEpisode(storyEpisode);
}

int MapSave::map5MaxLevel() {
  return defaults().getInt(shared_keys::kMap5MaxLevel, 0);
}

void MapSave::setMap5MaxLevel(int level) {
  defaults().setInt(shared_keys::kMap5MaxLevel, level);
}
