#include "home/HomeSave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "home/services/QianDao.h"

namespace {

constexpr int kUnset = -100;
// Far more days than a player can sign in; a larger count is damage.
constexpr int kMostSignInDays = 100000;

engine::NamedStore defaults() {
  return engine::Store::named();
}

engine::NamedStore tanSuo() {
  return engine::Store::named("tansuo.xml");
}

engine::NamedStore tongJiStore() {
  return engine::Store::named("tongji.xml");
}

int firstStart(const engine::NamedStore& store, const std::string& key, int first) {
  const int value = store.getInt(key, kUnset);
  if (value != kUnset) return value;
  store.setInt(key, first);
  return first;
}

enum class Kind { Int, Float };

// The stored number of `key`, bounded, logged and written back as `kind`; nothing for a missing key.
std::optional<int64_t> bounded(const engine::NamedStore& store, const std::string& key, StoredRange range,
                               int64_t fallback, Kind kind) {
  if (!store.hasKey(key)) return std::nullopt;
  const double stored = store.getDouble(key, std::numeric_limits<double>::quiet_NaN());
  const BoundedNumber number = boundStoredNumber(stored, range, fallback);
  if (number.cause == StoredCause::None) return number.value;
  engine::log(engine::LogLevel::Warning, "home: \"%s\" in store %s is %s (%s); it reads as %lld and is written back",
              key.c_str(), store.name().c_str(), storedCauseText(number.cause, range).c_str(),
              store.getString(key).c_str(), static_cast<long long>(number.value));
  if (kind == Kind::Float)
    store.setFloat(key, static_cast<float>(number.value));
  else
    store.setInt(key, static_cast<int>(number.value));
  return number.value;
}

int boundedInt(const engine::NamedStore& store, const std::string& key, StoredRange range, int fallback) {
  return static_cast<int>(bounded(store, key, range, fallback, Kind::Int).value_or(fallback));
}

int boundedFirstStart(const engine::NamedStore& store, const std::string& key, StoredRange range, int first) {
  if (!store.hasKey(key) || store.getDouble(key) == kUnset) {
    store.setInt(key, first);
    return first;
  }
  return boundedInt(store, key, range, first);
}

}  // namespace

BoundedNumber boundStoredNumber(double stored, StoredRange range, int64_t fallback) {
  if (std::isnan(stored)) return {fallback, StoredCause::NotANumber};
  if (stored < static_cast<double>(range.low)) return {range.low, StoredCause::BelowRange};
  if (stored > static_cast<double>(range.high)) return {range.high, StoredCause::AboveRange};
  return {std::clamp(static_cast<int64_t>(stored), range.low, range.high), StoredCause::None};
}

std::string storedCauseText(StoredCause cause, StoredRange range) {
  switch (cause) {
    case StoredCause::NotANumber:
      return "not a number";
    case StoredCause::BelowRange:
      return engine::format("below %lld", static_cast<long long>(range.low));
    case StoredCause::AboveRange:
      return engine::format("above %lld", static_cast<long long>(range.high));
    case StoredCause::None:
      break;
  }
  return "within bounds";
}

int HomeSave::boundedDefaultInt(const std::string& key, StoredRange range, int fallback) {
  return boundedInt(defaults(), key, range, fallback);
}

float HomeSave::boundedDefaultFloat(const std::string& key, StoredRange range, float fallback) {
  const std::optional<int64_t> value = bounded(defaults(), key, range, static_cast<int64_t>(fallback), Kind::Float);
  return value ? static_cast<float>(*value) : fallback;
}

int HomeSave::boundedTanSuoInt(const std::string& key, StoredRange range, int fallback) {
  return boundedInt(tanSuo(), key, range, fallback);
}

int HomeSave::boundedFirstStartInt(const std::string& key, StoredRange range, int first) {
  return boundedFirstStart(defaults(), key, range, first);
}

int HomeSave::boundedFirstStartTanSuoInt(const std::string& key, StoredRange range, int first) {
  return boundedFirstStart(tanSuo(), key, range, first);
}

int HomeSave::defaultInt(const std::string& key, int fallback) {
  return defaults().getInt(key, fallback);
}

void HomeSave::setDefaultInt(const std::string& key, int value) {
  defaults().setInt(key, value);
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

void HomeSave::addTongJi(const std::string& key, int amount) {
  const engine::NamedStore store = tongJiStore();
  // A counter at its limit stays there.
  const int64_t sum = int64_t{store.getInt(key, 0)} + amount;
  store.setInt(key, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

int HomeSave::tongJi(const std::string& key) {
  return tongJiStore().getInt(key, 0);
}

QianDaoRecord HomeSave::qianDao() {
  const engine::NamedStore store = defaults();
  QianDaoRecord record;
  record.claimed = std::clamp(store.getInt("qiandao_tianshu", 0), 0, kMostSignInDays);
  record.lastDate = store.getString("qiandao_riqi", "");
  const int group = store.getInt("xhqiandaozu", 0);
  record.group = group >= 0 && group < kSignInGroups ? group : 0;
  return record;
}

void HomeSave::setQianDao(const QianDaoRecord& record) {
  const engine::NamedStore store = defaults();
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
  return boundedDefaultInt(shared_keys::kZuanNum, kStoredCounts);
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
  engine::Store::named(mapName + "_UserDefault.xml").setString(key, value);
}

void HomeSave::setMapInt(const std::string& mapName, const std::string& key, int value) {
  engine::Store::named(mapName + "_UserDefault.xml").setInt(key, value);
}

std::string HomeSave::fifthMapStoreFile() {
  return engine::Store::filePathFor("map5_UserDefault.xml");
}
