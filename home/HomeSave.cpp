#include "home/HomeSave.h"

#include <algorithm>

#include "common/SharedKeys.h"
#include "engine/store/Store.h"
#include "home/services/QianDao.h"

namespace {

constexpr int kUnset = -100;
// Far more days than a player can sign in; a larger count is damage.
constexpr int kMostSignInDays = 100000;

engine::Store& defaults() {
  return engine::Store::select();
}

engine::Store& tanSuo() {
  return engine::Store::select("tansuo.xml");
}

engine::Store& tongJiStore() {
  return engine::Store::select("tongji.xml");
}

int firstStart(engine::Store& store, const std::string& key, int first) {
  const int value = store.getInt(key, kUnset);
  if (value != kUnset) return value;
  store.setInt(key, first);
  return first;
}

}  // namespace

int HomeSave::defaultInt(const std::string& key, int fallback) {
  return defaults().getInt(key, fallback);
}

void HomeSave::setDefaultInt(const std::string& key, int value) {
  defaults().setInt(key, value);
}

float HomeSave::defaultFloat(const std::string& key, float fallback) {
  return defaults().getFloat(key, fallback);
}

void HomeSave::setDefaultFloat(const std::string& key, float value) {
  defaults().setFloat(key, value);
}

bool HomeSave::defaultBool(const std::string& key, bool fallback) {
  return defaults().getBool(key, fallback);
}

void HomeSave::setDefaultBool(const std::string& key, bool value) {
  defaults().setBool(key, value);
}

std::string HomeSave::defaultString(const std::string& key, const std::string& fallback) {
  return defaults().getString(key, fallback);
}

void HomeSave::setDefaultString(const std::string& key, const std::string& value) {
  defaults().setString(key, value);
}

bool HomeSave::hasDefault(const std::string& key) {
  return defaults().hasKey(key);
}

void HomeSave::removeDefault(const std::string& key) {
  defaults().removeKey(key);
}

int HomeSave::firstStartInt(const std::string& key, int first) {
  return firstStart(defaults(), key, first);
}

int HomeSave::tanSuoInt(const std::string& key, int fallback) {
  return tanSuo().getInt(key, fallback);
}

void HomeSave::setTanSuoInt(const std::string& key, int value) {
  tanSuo().setInt(key, value);
}

int HomeSave::firstStartTanSuoInt(const std::string& key, int first) {
  return firstStart(tanSuo(), key, first);
}

void HomeSave::addTongJi(const std::string& key, int amount) {
  engine::Store& store = tongJiStore();
  store.setInt(key, store.getInt(key, 0) + amount);
}

int HomeSave::tongJi(const std::string& key) {
  return tongJiStore().getInt(key, 0);
}

QianDaoRecord HomeSave::qianDao() {
  engine::Store& store = defaults();
  QianDaoRecord record;
  record.claimed = std::clamp(store.getInt("qiandao_tianshu", 0), 0, kMostSignInDays);
  record.lastDate = store.getString("qiandao_riqi", "");
  const int group = store.getInt("xhqiandaozu", 0);
  record.group = group >= 0 && group < kSignInGroups ? group : 0;
  return record;
}

void HomeSave::setQianDao(const QianDaoRecord& record) {
  engine::Store& store = defaults();
  store.setInt("qiandao_tianshu", record.claimed);
  store.setString("qiandao_riqi", record.lastDate);
  store.setInt("xhqiandaozu", record.group);
}

bool HomeSave::codeRedeemed(const std::string& code) {
  return tongJiStore().getInt("DuiHuan_" + code, 0) > 0;
}

void HomeSave::markCodeRedeemed(const std::string& code) {
  tongJiStore().setInt("DuiHuan_" + code, 1);
}

int HomeSave::zuanNum() {
  return std::max(0, defaults().getInt(shared_keys::kZuanNum, 0));
}

void HomeSave::setZuanNum(int diamonds) {
  defaults().setInt(shared_keys::kZuanNum, std::max(0, diamonds));
}

int HomeSave::zuanFreeTime() {
  return std::max(0, defaults().getInt(shared_keys::kZuanFreeTime, 0));
}

void HomeSave::setZuanFreeTime(int seconds) {
  defaults().setInt(shared_keys::kZuanFreeTime, seconds);
}

void HomeSave::setMapString(const std::string& mapName, const std::string& key, const std::string& value) {
  engine::Store::select(mapName + "_UserDefault.xml").setString(key, value);
}

void HomeSave::setMapInt(const std::string& mapName, const std::string& key, int value) {
  engine::Store::select(mapName + "_UserDefault.xml").setInt(key, value);
}

std::string HomeSave::fifthMapStoreFile() {
  return engine::Store::filePathFor("map5_UserDefault.xml");
}
