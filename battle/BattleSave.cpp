/*
 * Reads and writes the battle's lasting values in the key-value store. The monster counters live
 * in "tongji.xml"; the other values sit in the unnamed store reached through defaults(). Nothing
 * is cached here, so each call asks the store again, and a missing number or flag reads as the
 * default given at the call.
 */
#include "battle/BattleSave.h"

#include <algorithm>
#include <limits>

#include "common/SharedKeys.h"
#include "engine/store/Store.h"
#include "scripts/StoryKeys.h"

namespace {

engine::NamedStore defaults() {
  return engine::Store::named();
}

}  // namespace

namespace BattleSave {

int automaticPeopleId() {
  return defaults().getInt("automatic_people_id", -1);
}

void setAutomaticPeopleId(int id) {
  defaults().setInt("automatic_people_id", id);
}

int teXiao() {
  return defaults().getInt("TeXiao", 1);
}

bool ziDongGongJi() {
  return defaults().getBool("ZiDong_GongJi", false);
}

void setZiDongGongJi(bool on) {
  defaults().setBool("ZiDong_GongJi", on);
}

std::string currentMapName() {
  return defaults().getString(shared_keys::kCurrentMapName);
}

std::string shenQiList() {
  return defaults().getString(shared_keys::kSQList);
}

// An event jump of 0 is also what createScene passes when a battle has no event.
void setBattleResult(int eventJump) {
  const engine::NamedStore store = defaults();
  store.setInt("battle_current_monster", 0);
  store.setInt("event_battle_jump", eventJump);
}

void setBattleFailed() {
  defaults().setBool("battle_faild", true);
}

void setBattleDead() {
  const engine::NamedStore store = defaults();
  store.setBool(shared_keys::kBattleDead, true);
  store.setString(shared_keys::kCurrentMapName, "home");
}

bool sqFuhuo() {
  return defaults().getBool("sq_fuhuo", true);
}

void setSqFuhuo(bool available) {
  defaults().setBool("sq_fuhuo", available);
}

void closeCompanionHiddenDoor() {
  const engine::NamedStore store = defaults();
  if (store.getString(StoryKeys::kMap2CompanionBoss).empty()) return;
  // A door already empty is left alone, so a repeated call writes nothing.
  if (store.getString(StoryKeys::kMap2CompanionHiddenDoor).empty()) return;
  store.setString(StoryKeys::kMap2CompanionHiddenDoor, "");
}

int onceMark(const std::string& key) {
  return defaults().getInt(key, 0);
}

void setOnceMark(const std::string& key) {
  defaults().setInt(key, 1);
}

bool takeTutorialTurn() {
  const engine::NamedStore store = defaults();
  // A fresh save reads -1 and 1 and passes once. A refusal because kMapJD is above 1 leaves the
  // mark at -1.
  if (store.getInt("combat_yindao", -1) != -1 || store.getInt(shared_keys::kMapJD, 1) > 1) return false;
  store.setInt("combat_yindao", 1);
  return true;
}

void countStat(const std::string& prefix, MonsterName id) {
  const engine::NamedStore stats = engine::Store::named("tongji.xml");
  // No separator is added: prefix "a" and id 12 give "a12".
  const std::string key = prefix + std::to_string(id);
  // A stored count at the top stays there; a negative one counts from 0.
  const int stored = std::max(stats.getInt(key, 0), 0);
  // Adding 1 to the largest int would overflow, which is undefined.
  stats.setInt(key, stored == std::numeric_limits<int>::max() ? stored : stored + 1);
}

}  // namespace BattleSave
