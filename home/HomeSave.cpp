/*
 * Reads and writes the home's saved values by key, through a HomeStores that may be the engine's
 * stores or another set. A read or write builds a short-lived Shelf, which pairs the HomeStores
 * with one store name, and works on that. Numbers that need limits pass through bounded(), which
 * lets boundStoredNumber judge them, logs a bad one and repairs it in the store. The sign-in
 * record and the free-diamond time are limited on reading only, so their stored values stay as
 * they are. HomeSave holds no values itself, only the reference to its stores, so what one call
 * writes the next one reads.
 */
#include "home/HomeSave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "home/services/QianDao.h"

namespace {

// Marks a first-start key as not yet set. A stored -100 counts the same as a missing key, so -100
// can't be kept as a real value under such a key.
constexpr int kUnset = -100;
// Far more days than a player can sign in; a larger count is damage.
constexpr int kMostSignInDays = 100000;

// The stores of the game: each call goes to the engine's store of that name.
class EngineStores final : public HomeStores {
 public:
  bool hasKey(const std::string& store, const std::string& key) override {
    return engine::Store::named(store).hasKey(key);
  }
  int getInt(const std::string& store, const std::string& key, int fallback) override {
    return engine::Store::named(store).getInt(key, fallback);
  }
  double getDouble(const std::string& store, const std::string& key, double fallback) override {
    return engine::Store::named(store).getDouble(key, fallback);
  }
  bool getBool(const std::string& store, const std::string& key, bool fallback) override {
    return engine::Store::named(store).getBool(key, fallback);
  }
  std::string getString(const std::string& store, const std::string& key, const std::string& fallback) override {
    return engine::Store::named(store).getString(key, fallback);
  }
  void setInt(const std::string& store, const std::string& key, int value) override {
    engine::Store::named(store).setInt(key, value);
  }
  void setInt64(const std::string& store, const std::string& key, int64_t value) override {
    engine::Store::named(store).setInt64(key, value);
  }
  void setFloat(const std::string& store, const std::string& key, float value) override {
    engine::Store::named(store).setFloat(key, value);
  }
  void setDouble(const std::string& store, const std::string& key, double value) override {
    engine::Store::named(store).setDouble(key, value);
  }
  void setBool(const std::string& store, const std::string& key, bool value) override {
    engine::Store::named(store).setBool(key, value);
  }
  void setString(const std::string& store, const std::string& key, const std::string& value) override {
    engine::Store::named(store).setString(key, value);
  }
  void removeKey(const std::string& store, const std::string& key) override {
    engine::Store::named(store).removeKey(key);
  }
};

// One store of a HomeStores, used as a named engine store is.
class Shelf {
 public:
  // Keeps a reference to the stores but its own copy of the name, so a Shelf may outlive the
  // string it was built from, never the HomeStores.
  Shelf(HomeStores& stores, std::string name) : stores(stores), storeName(std::move(name)) {}
  const std::string& name() const { return storeName; }
  bool hasKey(const std::string& key) const { return stores.hasKey(storeName, key); }
  int getInt(const std::string& key, int fallback = 0) const { return stores.getInt(storeName, key, fallback); }
  double getDouble(const std::string& key, double fallback = 0) const {
    return stores.getDouble(storeName, key, fallback);
  }
  bool getBool(const std::string& key, bool fallback = false) const { return stores.getBool(storeName, key, fallback); }
  std::string getString(const std::string& key, const std::string& fallback = "") const {
    return stores.getString(storeName, key, fallback);
  }
  void setInt(const std::string& key, int value) const { stores.setInt(storeName, key, value); }
  void setInt64(const std::string& key, int64_t value) const { stores.setInt64(storeName, key, value); }
  void setFloat(const std::string& key, float value) const { stores.setFloat(storeName, key, value); }
  void setDouble(const std::string& key, double value) const { stores.setDouble(storeName, key, value); }
  void setBool(const std::string& key, bool value) const { stores.setBool(storeName, key, value); }
  void setString(const std::string& key, const std::string& value) const { stores.setString(storeName, key, value); }
  void removeKey(const std::string& key) const { stores.removeKey(storeName, key); }

 private:
  HomeStores& stores;
  std::string storeName;
};

Shelf defaults(HomeStores& stores) {
  return Shelf(stores, "UserDefault");
}

Shelf tanSuo(HomeStores& stores) {
  return Shelf(stores, "tansuo.xml");
}

Shelf tongJiStore(HomeStores& stores) {
  return Shelf(stores, "tongji.xml");
}

// The first read stores `first`, so later reads find a value even if the caller's `first` changes.
// One getInt covers both cases: a missing key comes back as kUnset, just as a stored -100 does.
int firstStart(const Shelf& store, const std::string& key, int first) {
  const int value = store.getInt(key, kUnset);
  if (value != kUnset) return value;
  store.setInt(key, first);
  return first;
}

// The type a repaired number is written back as. Int needs a range that fits 32 bits; the clock's
// range reaches 2^53 and so goes with Float.
enum class Kind { Int, Float };

// The stored number of `key`, bounded, logged and written back as `kind`; nothing for a missing key.
std::optional<int64_t> bounded(const Shelf& store, const std::string& key, StoredRange range, int64_t fallback,
                               Kind kind) {
  // Missing is settled first and kept apart from damaged: the caller supplies its own default, and
  // nothing is logged or written.
  if (!store.hasKey(key)) return std::nullopt;
  // The NaN fallback tells a key that is present but yields no number from a stored 0.
  const double stored = store.getDouble(key, std::numeric_limits<double>::quiet_NaN());
  const BoundedNumber number = boundStoredNumber(stored, range, fallback);
  // A fraction inside the range also ends here: 42.9 reads as 42 and the store keeps 42.9.
  if (number.cause == StoredCause::None) return number.value;
  // Logged before the write-back, because getString must still find the bad value; afterwards it
  // would show the repaired one.
  engine::log(engine::LogLevel::Warning, "home: \"%s\" in store %s is %s (%s); it reads as %lld and is written back",
              key.c_str(), store.name().c_str(), storedCauseText(number.cause, range).c_str(),
              store.getString(key).c_str(), static_cast<long long>(number.value));
  if (kind == Kind::Float)
    store.setFloat(key, static_cast<float>(number.value));
  else
    store.setInt(key, static_cast<int>(number.value));
  return number.value;
}

// `range` and `fallback` must fit an int, as the 64-bit result is narrowed here. The fallback
// serves twice: for a missing key, and inside bounded() for a value that is not a number.
int boundedInt(const Shelf& store, const std::string& key, StoredRange range, int fallback) {
  return static_cast<int>(bounded(store, key, range, fallback, Kind::Int).value_or(fallback));
}

// The -100 test has to come before the bounding. With range 0 to 100 and `first` 10, a stored -100
// gives 10; bounded first, it would be logged as below 0 and become 0.
int boundedFirstStart(const Shelf& store, const std::string& key, StoredRange range, int first) {
  if (!store.hasKey(key) || store.getDouble(key) == kUnset) {
    store.setInt(key, first);
    return first;
  }
  return boundedInt(store, key, range, first);
}

}  // namespace

// The stores are declared before the save that refers to them. Function statics are built on the
// first call and destroyed in reverse order, so the reference holds for as long as the save does.
HomeSave& HomeSave::game() {
  static EngineStores engineStores;
  static HomeSave save(engineStores);
  return save;
}

// The order matters: NaN compares false with both ends and would slip through to the cast, and
// casting a double beyond 64 bits is undefined, so both are sorted out first. For 0 to 100, 250
// gives 100 with AboveRange, -0.5 gives 0 with BelowRange and 42.9 gives 42 with None.
BoundedNumber boundStoredNumber(double stored, StoredRange range, int64_t fallback) {
  if (std::isnan(stored)) return {fallback, StoredCause::NotANumber};
  if (stored < static_cast<double>(range.low)) return {range.low, StoredCause::BelowRange};
  if (stored > static_cast<double>(range.high)) return {range.high, StoredCause::AboveRange};
  // The clamp after the cast covers range ends beyond 2^53, which can round when compared as
  // doubles.
  return {std::clamp(static_cast<int64_t>(stored), range.low, range.high), StoredCause::None};
}

std::string storedCauseText(StoredCause cause, StoredRange range) {
  switch (cause) {
    case StoredCause::NotANumber:
      return "not a number";
    case StoredCause::BelowRange:
      // The cast matches %lld on platforms where int64_t is a plain long.
      return engine::format("below %lld", static_cast<long long>(range.low));
    case StoredCause::AboveRange:
      return engine::format("above %lld", static_cast<long long>(range.high));
    case StoredCause::None:
      break;
  }
  return "within bounds";
}

int HomeSave::boundedDefaultInt(const std::string& key, StoredRange range, int fallback) const {
  return boundedInt(defaults(stores), key, range, fallback);
}

// A missing key returns `fallback` with its fraction, while a damaged value returns it truncated:
// 0.5 comes back as 0.5 or as 0.
double HomeSave::boundedDefaultFloat(const std::string& key, StoredRange range, double fallback) const {
  const std::optional<int64_t> value =
      bounded(defaults(stores), key, range, static_cast<int64_t>(fallback), Kind::Float);
  return value ? static_cast<double>(*value) : fallback;
}

int HomeSave::boundedTanSuoInt(const std::string& key, StoredRange range, int fallback) const {
  return boundedInt(tanSuo(stores), key, range, fallback);
}

int HomeSave::boundedFirstStartInt(const std::string& key, StoredRange range, int first) const {
  return boundedFirstStart(defaults(stores), key, range, first);
}

int HomeSave::boundedFirstStartTanSuoInt(const std::string& key, StoredRange range, int first) const {
  return boundedFirstStart(tanSuo(stores), key, range, first);
}

int HomeSave::defaultInt(const std::string& key, int fallback) const {
  return defaults(stores).getInt(key, fallback);
}

void HomeSave::setDefaultInt(const std::string& key, int value) const {
  defaults(stores).setInt(key, value);
}

void HomeSave::setDefaultFloat(const std::string& key, float value) const {
  defaults(stores).setFloat(key, value);
}

bool HomeSave::defaultBool(const std::string& key, bool fallback) const {
  return defaults(stores).getBool(key, fallback);
}

void HomeSave::setDefaultBool(const std::string& key, bool value) const {
  defaults(stores).setBool(key, value);
}

std::string HomeSave::defaultString(const std::string& key, const std::string& fallback) const {
  return defaults(stores).getString(key, fallback);
}

void HomeSave::setDefaultString(const std::string& key, const std::string& value) const {
  defaults(stores).setString(key, value);
}

bool HomeSave::hasDefault(const std::string& key) const {
  return defaults(stores).hasKey(key);
}

void HomeSave::removeDefault(const std::string& key) const {
  defaults(stores).removeKey(key);
}

int HomeSave::firstStartInt(const std::string& key, int first) const {
  return firstStart(defaults(stores), key, first);
}

int HomeSave::tanSuoInt(const std::string& key, int fallback) const {
  return tanSuo(stores).getInt(key, fallback);
}

void HomeSave::setTanSuoInt(const std::string& key, int value) const {
  tanSuo(stores).setInt(key, value);
}

// The sum is made in 64 bits, since overflowing an int is undefined. At 2147483647, adding 1
// leaves the counter unchanged, and a negative amount stops at the lower limit in the same way.
void HomeSave::addTongJi(const std::string& key, int amount) const {
  const Shelf store = tongJiStore(stores);
  // A counter at its limit stays there.
  const int64_t sum = int64_t{store.getInt(key, 0)} + amount;
  store.setInt(key, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

int HomeSave::tongJi(const std::string& key) const {
  return tongJiStore(stores).getInt(key, 0);
}

// A day count beyond its limits moves to the nearer one, so -4 reads as 0. A group outside 0 to
// kSignInGroups - 1 goes back to 0 instead, not to the nearest group.
QianDaoRecord HomeSave::qianDao() const {
  const Shelf store = defaults(stores);
  QianDaoRecord record;
  record.claimed = std::clamp(store.getInt("qiandao_tianshu", 0), 0, kMostSignInDays);
  record.lastDate = store.getString("qiandao_riqi", "");
  const int group = store.getInt("xhqiandaozu", 0);
  record.group = group >= 0 && group < kSignInGroups ? group : 0;
  return record;
}

void HomeSave::setQianDao(const QianDaoRecord& record) const {
  const Shelf store = defaults(stores);
  store.setInt("qiandao_tianshu", record.claimed);
  store.setString("qiandao_riqi", record.lastDate);
  store.setInt("xhqiandaozu", record.group);
}

// Any count above 0 means redeemed. The "DuiHuan_" prefix keeps codes apart from the counters that
// share this store.
bool HomeSave::codeRedeemed(const std::string& code) const {
  return tongJiStore(stores).getInt("DuiHuan_" + code, 0) > 0;
}

void HomeSave::markCodeRedeemed(const std::string& code) const {
  tongJiStore(stores).setInt("DuiHuan_" + code, 1);
}

int HomeSave::zuanNum() const {
  return boundedDefaultInt(shared_keys::kZuanNum, kStoredCounts);
}

// Only the lower limit is kept on writing, so -3 is stored as 0; the upper one is applied by
// zuanNum() on the next read.
void HomeSave::setZuanNum(int diamonds) const {
  defaults(stores).setInt(shared_keys::kZuanNum, std::max(0, diamonds));
}

// Unlike timeMark(), this neither logs nor repairs an out-of-range value. Reading through a double
// loses nothing up to 2^53, the top of kStoredClock.
int64_t HomeSave::zuanFreeTime() const {
  return boundStoredNumber(defaults(stores).getDouble(shared_keys::kZuanFreeTime, 0), kStoredClock, 0).value;
}

void HomeSave::setZuanFreeTime(int64_t seconds) const {
  defaults(stores).setInt64(shared_keys::kZuanFreeTime, seconds);
}

namespace {

// Any mark other than 0 selects the second key.
const char* timeMarkKey(int mark) {
  return mark == 0 ? "Home_Time" : "Home_Time2";
}

}  // namespace

// Both ends of kStoredClock, 0 and 2^53, are exact as floats, so a repair written as a float
// stores the very number returned.
int64_t HomeSave::timeMark(int mark) const {
  return static_cast<int64_t>(boundedDefaultFloat(timeMarkKey(mark), kStoredClock, 0));
}

// Written as a double because a float holds every whole number only up to 2^24: 1700000001 would
// turn into 1700000000.
void HomeSave::setTimeMark(int mark, int64_t seconds) const {
  defaults(stores).setDouble(timeMarkKey(mark), static_cast<double>(seconds));
}

// The map name becomes part of the store name, so "map1" writes to "map1_UserDefault.xml".
void HomeSave::setMapString(const std::string& mapName, const std::string& key, const std::string& value) const {
  Shelf(stores, mapName + "_UserDefault.xml").setString(key, value);
}

void HomeSave::setMapInt(const std::string& mapName, const std::string& key, int value) const {
  Shelf(stores, mapName + "_UserDefault.xml").setInt(key, value);
}

// Asks the engine directly, not the HomeStores, so the path is the engine's even when a HomeSave
// works on other stores. The name must match the one setMapString() and setMapInt() build for
// "map5".
std::string HomeSave::fifthMapStoreFile() {
  return engine::Store::filePathFor("map5_UserDefault.xml");
}
