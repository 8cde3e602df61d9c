#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/economy/Market.h"
#include "tests/support/StoreFolder.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kMoney = 61;

// Numbers an old version, an edit or a damaged file may leave in a store.
const double kBadValues[] = {INT_MAX, INT_MIN,      -1,  1e30,         kNaN,         kInf,
                             -5,      2147483648.0, 3e9, 4102444800.0, -4102444800.0};

engine::Store& storeNamed(const std::string& name) {
  return name.empty() ? engine::Store::select() : engine::Store::select(name);
}

// A number put the way the game's own writers would leave it: an int when it is one, else a float
// or the text of a double.
void putNumber(const std::string& store, const std::string& key, double value) {
  if (value == std::trunc(value) && value >= INT_MIN && value <= INT_MAX)
    storeNamed(store).setInt(key, static_cast<int>(value));
  else
    storeNamed(store).setDouble(key, value);
}

// The item list of `key` with `value` at the money's entry.
void putListEntry(const std::string& key, double value) {
  std::string list;
  for (int id = 0; id < kHomeItemCount; ++id)
    list += id == kMoney ? engine::format("%g,", value) : std::string(key == "WP_Sum" ? "2.5," : "3,");
  engine::Store::select().setString(key, list);
}

double listEntry(const std::string& key) {
  return std::atof(splitText(engine::Store::select().getString(key), ",").at(kMoney).c_str());
}

// A bounded number as a float field of the home holds it.
double asFloat(int64_t v) {
  return static_cast<float>(v);
}

int64_t bounded(double value, StoredRange range, int64_t fallback) {
  if (std::isnan(value)) return fallback;
  if (value < static_cast<double>(range.low)) return range.low;
  if (value > static_cast<double>(range.high)) return range.high;
  return static_cast<int64_t>(value);
}

// One stored number the home reads: where it is put, its bounds, what the home then holds.
struct Row {
  std::string store;  // "" for the default store
  std::string key;
  StoredRange range;
  int64_t fallback;
  // Reads the stored number the home's way and gives what the home made of it.
  std::function<double(HomeState&)> read;
  // What the home makes of the bounded number (most keep it as it is).
  std::function<double(int64_t)> meaning = [](int64_t v) { return static_cast<double>(v); };
  // What the store holds afterwards, given the bounded number (most keep it as it is).
  std::function<double(int64_t)> afterwards = [](int64_t v) { return static_cast<double>(v); };
  // Where the number is put and read back from; by default the key's own entry.
  std::function<void(double)> put = {};
  std::function<double()> stored = {};
};

class HomeStoredNumbersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::freshStoreFolder("home_numbers");
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    engine::setLogSink({});
    testing_support::dropStoreFolder(folder);
  }
  static HomeState freshState() {
    HomeState state;
    state.WuPinNum = kHomeItemCount;
    state.merchants.SH_WP.assign(kHomeItemCount, JiaoYiDATA{-1, 0});
    state.setSiteTimes();
    state.buildFixedTables();
    return state;
  }
  int linesNaming(const std::string& key) const {
    int n = 0;
    for (const std::string& line : lines)
      n += line.find("\"" + key + "\"") != std::string::npos || line.find(" of " + key + " ") != std::string::npos;
    return n;
  }

  std::filesystem::path folder;
  std::vector<std::string> lines;
};

TEST_F(HomeStoredNumbersTest, EveryStoredNumberIsBoundedLoggedOnceAndWrittenBack) {
  const std::string tanSuo = "tansuo.xml";
  const std::vector<Row> rows = {
      {tanSuo, "TS_JinDu3", kStoredSeconds, 0,
       [](HomeState& s) {
         s.restoreSites();
         return s.sites.TS_JinDu[3];
       }},
      {tanSuo, "TS_RenShu3", kStoredCounts, 0,
       [](HomeState& s) {
         s.restoreSites();
         return s.sites.TS_RenShu[3];
       },
       asFloat},
      {tanSuo, "TS_gongju3", kStoredCounts, 0,
       [](HomeState& s) {
         s.restoreSites();
         return s.sites.TS_gongju[3];
       },
       asFloat},
      {"", "TS_2_WPs_1", kStoredSeconds, 0,
       [](HomeState& s) {
         s.restoreSites();
         return s.sites.TS_WP[2][1].secondsLeft;
       }},
      {tanSuo,
       "JiShi_time",
       {-1, kMaxStoredSeconds},
       -1,
       [](HomeState& s) {
         s.restoreMarketClock();
         return s.market.JiShi_time;
       },
       [](int64_t v) { return static_cast<double>(std::max<int64_t>(v, 0)); },
       [](int64_t v) { return static_cast<double>(std::max<int64_t>(v, 0)); }},
      {tanSuo,
       "suangua_time",
       {-kMaxStoredSeconds, kReadingSeconds},
       0,
       [](HomeState& s) {
         s.restoreReading();
         return s.divination.suangua_time;
       }},
      {"", "Guaxiang", kStoredReadings, 0,
       [](HomeState& s) {
         s.restoreReading();
         return s.divination.SuanGua_JieGuo;
       }},
      // The time marks are read to settle the time away: whatever they hold, the settling counts
      // no more than the seconds a stored number may hold.
      {"", "Home_Time", kStoredClock, 0,
       [](HomeState& s) {
         s.restoreMarketClock();
         s.restoreReading();
         s.catchUpTimeAway(INT_MAX, INT_MAX);
         return s.market.JiShi_time <= kMaxStoredSeconds && s.divination.suangua_time >= -kMaxStoredSeconds ? 1 : 0;
       },
       [](int64_t) { return 1.0; }},
      {"", "Home_Time2", kStoredClock, 0,
       [](HomeState& s) {
         s.catchUpTimeAway(0, 0);
         return 1;
       },
       [](int64_t) { return 1.0; }},
      // A paid restock counts one more for the hour.
      {tanSuo,
       "shuaxin_cishu",
       {0, kMaxStoredCount - 1},
       0,
       [](HomeState& s) {
         s.WP_DATA[kMoney].count = 1000;
         market::paidRestock(s, 10, [](int low, int) { return low; });
         return engine::Store::select("tansuo.xml").getDouble("shuaxin_cishu");
       },
       [](int64_t v) { return static_cast<double>(v + 1); },
       [](int64_t v) { return static_cast<double>(v + 1); }},
      {"", "map1_exploration", kStoredPercent, 0,
       [](HomeState& s) {
         s.triggeredEpisode();
         return 1;
       },
       [](int64_t) { return 1.0; }},
      {"",
       "RW_4_TanSuo_ID",
       {-1, kSites - 1},
       -1,
       [](HomeState& s) {
         s.restoreRoster();
         return s.RW_DATA[4].TanSuo_ID;
       }},
      {"",
       "RW_4_DengJi",
       {0, kTopLevel},
       0,
       [](HomeState& s) {
         s.restoreRoster();
         return s.RW_DATA[4].level;
       }},
      {"",
       "RW_4_DeDao",
       {0, 1},
       0,
       [](HomeState& s) {
         s.restoreRoster();
         return s.RW_DATA[4].obtained;
       }},
      {"",
       "js_wpjg_0",
       {1, kMaxStoredCount},
       -1,
       [](HomeState& s) {
         engine::Store::select().setInt("js_wpid_0", 5);
         s.restoreMarket();
         return s.market.js_wpjg[0];
       }},
      {"", "js_rwjg_1", kStoredCounts, -1,
       [](HomeState& s) {
         engine::Store::select().setInt("js_rwid_1", 3);
         s.restoreMarket();
         return s.market.js_rwjg[1];
       }},
      {"",
       "js_sjss_2",
       {-1, kMaxStoredCount},
       -1,
       [](HomeState& s) {
         s.restoreMarket();
         return s.market.js_sj[2].receivedCount;
       }},
      {"", "hrd_guan", kStoredCounts, 0,
       [](HomeState& s) {
         s.restoreMarket();
         return s.market.hrd_guan;
       }},
      // Money carried back from a tomb replaces the home's; none stored (-1) leaves it.
      {"",
       "Qian",
       {-1, kMaxStoredCount},
       -1,
       [](HomeState& s) {
         s.WP_DATA[kMoney].count = 7;
         s.takeBackMoney();
         return s.count(kMoney);
       },
       [](int64_t v) { return v < 0 ? 7.0 : asFloat(v); },
       [](int64_t) { return -1.0; }},
      // The money read from the counts is what the descent hands the map.
      {"", "Zuan_Num", kStoredCounts, 0, [](HomeState&) { return HomeSave::game().zuanNum(); }},
      {"", "WP_Sum", kStoredCounts, 0,
       [](HomeState& s) {
         s.restoreItemLists();
         s.depart();
         return engine::Store::select().getDouble("Qian");
       },
       [](int64_t v) { return static_cast<double>(std::min<int64_t>(v, kMaxStoredCount)); },
       [](int64_t v) { return static_cast<double>(static_cast<float>(v)); },
       [](double v) { putListEntry("WP_Sum", v); },
       [] { return static_cast<double>(static_cast<float>(listEntry("WP_Sum"))); }},
      {"", "WP_NJ", kStoredCounts, 0,
       [](HomeState& s) {
         s.restoreItemLists();
         return s.WP_DATA[kMoney].durability;
       },
       [](int64_t v) { return static_cast<double>(v); }, [](int64_t v) { return static_cast<double>(v); },
       [](double v) { putListEntry("WP_NJ", v); }, [] { return listEntry("WP_NJ"); }},
  };
  for (const Row& row : rows) {
    for (double value : kBadValues) {
      SCOPED_TRACE(row.key + " = " + engine::format("%g", value));
      testing_support::emptyStoreFolder(folder);
      if (row.put)
        row.put(value);
      else
        putNumber(row.store, row.key, value);
      HomeState state = freshState();
      lines.clear();
      const double read = row.read(state);
      const int64_t expected = bounded(value, row.range, row.fallback);
      const bool outside = std::isnan(value) || value < static_cast<double>(row.range.low) ||
                           value > static_cast<double>(row.range.high);
      EXPECT_EQ(read, row.meaning(expected));
      const double stored = row.stored ? row.stored() : storeNamed(row.store).getDouble(row.key, kNaN);
      EXPECT_EQ(stored, row.afterwards(expected));
      EXPECT_EQ(linesNaming(row.key), outside ? 1 : 0) << (lines.empty() ? "" : lines.front());
    }
  }
}

TEST_F(HomeStoredNumbersTest, AStoredPriceBelowNothingNeitherPaysNorGives) {
  engine::Store::select().setInt("js_wpid_0", 5);
  engine::Store::select().setInt("js_wpjg_0", -1);
  HomeState state = freshState();
  state.restoreMarket();
  state.WP_DATA[kMoney].count = 0;
  EXPECT_FALSE(market::buy(state, 0, 1)) << "the cheapest offer costs 1";
  EXPECT_EQ(state.count(kMoney), 0);
  EXPECT_EQ(state.count(5), 0);
  state.market.js_wpjg[0] = -1;  // however it got there
  state.WP_DATA[kMoney].count = 10;
  EXPECT_FALSE(market::buy(state, 0, 3));
  EXPECT_EQ(state.count(kMoney), 10);
}

TEST_F(HomeStoredNumbersTest, CountersAtTheirLimitCountNoFurther) {
  engine::Store::select("tongji.xml").setInt("XiaMu_z_61", INT_MAX);
  HomeSave::game().addTongJi("XiaMu_z_61", 5);
  EXPECT_EQ(HomeSave::game().tongJi("XiaMu_z_61"), INT_MAX);
  engine::Store::select("tongji.xml").setInt("XiaMu_j_61", INT_MIN);
  HomeSave::game().addTongJi("XiaMu_j_61", -5);
  EXPECT_EQ(HomeSave::game().tongJi("XiaMu_j_61"), INT_MIN);
}

}  // namespace
