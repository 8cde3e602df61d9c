#pragma once

#include <string>

struct QianDaoRecord;

// Every read and write of the stores the home keeps: the default "UserDefault", the expedition
// store "tansuo.xml", the statistics store "tongji.xml" and the map stores whose per-visit keys the
// home resets. Each call selects its store right before it reads or writes.
class HomeSave {
 public:
  // The default store.
  static int defaultInt(const std::string& key, int fallback = 0);
  static void setDefaultInt(const std::string& key, int value);
  static float defaultFloat(const std::string& key, float fallback = 0);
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
  static int firstStartTanSuoInt(const std::string& key, int first);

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
