#pragma once

#include <cstdint>
#include <string>

// The values a number read from a store may take.
struct StoredRange {
  int64_t low;
  int64_t high;
};
// The most of anything the home counts or times (money, items, seconds): a stored number kept to
// it leaves room for the sums the home makes, and fits a float's whole numbers closely enough.
inline constexpr int64_t kMaxStoredCount = 999999999;
inline constexpr int64_t kMaxStoredSeconds = int64_t{1} << 30;
inline constexpr StoredRange kStoredCounts{0, kMaxStoredCount};
inline constexpr StoredRange kStoredSeconds{0, kMaxStoredSeconds};
// The map reached so far ("Map_JD"), and a map's explored share in percent.
inline constexpr StoredRange kStoredMapProgress{1, 5};
inline constexpr StoredRange kStoredPercent{0, 100};
// The divination's reading ("Guaxiang"): 0 for none, else one of thirteen.
inline constexpr StoredRange kStoredReadings{0, 13};

// Why a stored number was out of bounds; None when it was not.
enum class StoredCause { None, NotANumber, BelowRange, AboveRange };
struct BoundedNumber {
  int64_t value;
  StoredCause cause;
};
// The stored number kept to `range`, truncated to a whole one: one that is not a number (NaN, or
// text) gives `fallback`, one beyond the range its nearer end.
BoundedNumber boundStoredNumber(double stored, StoredRange range, int64_t fallback);
// "not a number", "below 0", ...: the words a log line gives the cause.
std::string storedCauseText(StoredCause cause, StoredRange range);

struct QianDaoRecord;

// Every read and write of the stores the home keeps: the default "UserDefault", the expedition
// store "tansuo.xml", the statistics store "tongji.xml" and the map stores whose per-visit keys the
// home resets. Each call selects its store right before it reads or writes.
class HomeSave {
 public:
  // Numbers read from a store are outside data (an older version, an edit, a damaged file). Each of
  // these keeps the stored number to `range` (see boundStoredNumber), logs one line naming the key
  // and the cause, and writes the bounded number back, so the next read finds it whole. A missing
  // key gives `fallback` as it is and writes nothing.
  static int boundedDefaultInt(const std::string& key, StoredRange range, int fallback = 0);
  static float boundedDefaultFloat(const std::string& key, StoredRange range, float fallback = 0);
  static int boundedTanSuoInt(const std::string& key, StoredRange range, int fallback = 0);
  // A bounded key with a first-start value: missing or -100 writes `first` and gives it.
  static int boundedFirstStartInt(const std::string& key, StoredRange range, int first);
  static int boundedFirstStartTanSuoInt(const std::string& key, StoredRange range, int first);

  // The default store.
  static int defaultInt(const std::string& key, int fallback = 0);
  static void setDefaultInt(const std::string& key, int value);
  static void setDefaultFloat(const std::string& key, float value);
  static bool defaultBool(const std::string& key, bool fallback = false);
  static void setDefaultBool(const std::string& key, bool value);
  static std::string defaultString(const std::string& key, const std::string& fallback = "");
  static void setDefaultString(const std::string& key, const std::string& value);
  static bool hasDefault(const std::string& key);
  static void removeDefault(const std::string& key);
  // A key with a first-start value: missing or -100 writes `first` and gives it.
  static int firstStartInt(const std::string& key, int first);

  // The expedition store "tansuo.xml".
  static int tanSuoInt(const std::string& key, int fallback = 0);
  static void setTanSuoInt(const std::string& key, int value);

  // The statistics store "tongji.xml": adds `amount` to the counter.
  static void addTongJi(const std::string& key, int amount);
  static int tongJi(const std::string& key);

  // Sign-in days ("qiandao_tianshu", "qiandao_riqi", "xhqiandaozu"), read within their bounds.
  static QianDaoRecord qianDao();
  static void setQianDao(const QianDaoRecord& record);

  // Redeem codes already given, kept in "tongji.xml".
  static bool codeRedeemed(const std::string& code);
  static void markCodeRedeemed(const std::string& code);

  // Diamonds ("Zuan_Num", never below 0) and when the shop's free ones were last taken
  // ("Zuan_FreeTime", seconds since 1970).
  static int zuanNum();
  static void setZuanNum(int diamonds);
  static int zuanFreeTime();
  static void setZuanFreeTime(int seconds);

  // A key of a map's own store ("map1" to "map5").
  static void setMapString(const std::string& mapName, const std::string& key, const std::string& value);
  static void setMapInt(const std::string& mapName, const std::string& key, int value);
  // The file the fifth map's store lives in.
  static std::string fifthMapStoreFile();
};
