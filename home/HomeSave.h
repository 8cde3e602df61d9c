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
// A clock's reading (seconds since 1970, or since the device started): 64-bit from the Java side
// to the rule, as the wall clock passes 2^31 s in 2038; kept to the whole numbers a double holds.
inline constexpr int64_t kMaxStoredClock = int64_t{1} << 53;
inline constexpr StoredRange kStoredClock{0, kMaxStoredClock};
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
struct JiShiExchange;

// The key-value stores behind a HomeSave, each by its name ("UserDefault", "tansuo.xml", ...):
// the engine's stores in the game, a map in memory where a test builds the home without a folder.
// Reads convert between types as the engine's stores do.
class HomeStores {
 public:
  virtual ~HomeStores() = default;
  virtual bool hasKey(const std::string& store, const std::string& key) = 0;
  virtual int getInt(const std::string& store, const std::string& key, int fallback) = 0;
  virtual double getDouble(const std::string& store, const std::string& key, double fallback) = 0;
  virtual bool getBool(const std::string& store, const std::string& key, bool fallback) = 0;
  virtual std::string getString(const std::string& store, const std::string& key, const std::string& fallback) = 0;
  virtual void setInt(const std::string& store, const std::string& key, int value) = 0;
  // As the engine's stores write them: an int while 32 bits hold it, else a long.
  virtual void setInt64(const std::string& store, const std::string& key, int64_t value) = 0;
  virtual void setFloat(const std::string& store, const std::string& key, float value) = 0;
  // As the engine's stores write them: a float when one holds it exactly, else exact text.
  virtual void setDouble(const std::string& store, const std::string& key, double value) = 0;
  virtual void setBool(const std::string& store, const std::string& key, bool value) = 0;
  virtual void setString(const std::string& store, const std::string& key, const std::string& value) = 0;
  virtual void removeKey(const std::string& store, const std::string& key) = 0;
};

// Every read and write of the stores the home keeps: the default "UserDefault", the expedition
// store "tansuo.xml", the statistics store "tongji.xml" and the map stores whose per-visit keys the
// home resets. Each call names its store; game() works on the engine's stores.
class HomeSave {
 public:
  explicit HomeSave(HomeStores& stores) : stores(stores) {}
  static HomeSave& game();

  // Numbers read from a store are outside data (an older version, an edit, a damaged file). Each of
  // these keeps the stored number to `range` (see boundStoredNumber), logs one line naming the key
  // and the cause, and writes the bounded number back, so the next read finds it whole. A missing
  // key gives `fallback` as it is and writes nothing.
  int boundedDefaultInt(const std::string& key, StoredRange range, int fallback = 0) const;
  int boundedTanSuoInt(const std::string& key, StoredRange range, int fallback = 0) const;

  // The default store.
  int defaultInt(const std::string& key, int fallback = 0) const;
  void setDefaultInt(const std::string& key, int value) const;
  void setDefaultFloat(const std::string& key, float value) const;
  bool defaultBool(const std::string& key, bool fallback = false) const;
  void setDefaultBool(const std::string& key, bool value) const;
  std::string defaultString(const std::string& key, const std::string& fallback = "") const;
  void setDefaultString(const std::string& key, const std::string& value) const;
  bool hasDefault(const std::string& key) const;
  void removeDefault(const std::string& key) const;

  // The expedition store "tansuo.xml".
  int tanSuoInt(const std::string& key, int fallback = 0) const;
  void setTanSuoInt(const std::string& key, int value) const;

  // The statistics store "tongji.xml": adds `amount` to the counter.
  void addTongJi(const std::string& key, int amount) const;
  int tongJi(const std::string& key) const;

  // Sign-in days ("qiandao_tianshu", "qiandao_riqi", "xhqiandaozu"), read within their bounds.
  QianDaoRecord qianDao() const;
  void setQianDao(const QianDaoRecord& record) const;

  // Redeem codes already given, kept in "tongji.xml".
  bool codeRedeemed(const std::string& code) const;
  void markCodeRedeemed(const std::string& code) const;

  // Diamonds ("Zuan_Num", never below 0) and when the shop's free ones were last taken
  // ("Zuan_FreeTime", seconds since 1970).
  int zuanNum() const;
  void setZuanNum(int diamonds) const;
  int64_t zuanFreeTime() const;
  void setZuanFreeTime(int64_t seconds) const;

  // Exploration sites (HomeSave_home.cpp): whose value "TS_Map%d", the progress "TS_JinDu%d", the
  // party strength "TS_RenShu%d" and tool power "TS_gongju%d" summed so far, the seconds left of
  // each tool slot "TS_%d_WPs_%d"; the one-time tip on tools ("TanSuo_tishi").
  int siteMap(int site) const;
  void setSiteMap(int site, int map) const;
  int siteProgress(int site) const;
  void setSiteProgress(int site, int seconds) const;
  int siteStrength(int site) const;
  void setSiteStrength(int site, int strength) const;
  int siteToolPower(int site) const;
  void setSiteToolPower(int site, int power) const;
  int toolSeconds(int site, int slot) const;
  void setToolSeconds(int site, int slot, int seconds) const;
  bool toolTipShown() const;
  void markToolTipShown() const;

  // A roster character's site ("RW_%d_TanSuo_ID", -1 none), level ("RW_%d_DengJi") and whether
  // the player has it ("RW_%d_DeDao").
  int characterSite(int character) const;
  void setCharacterSite(int character, int site) const;
  int characterLevel(int character) const;
  void setCharacterLevel(int character, int level) const;
  int characterObtained(int character) const;
  void setCharacterObtained(int character, bool obtained) const;

  // The item lists "WP_Sum", "WP_NJ", "WP_LV" and "WP_EXP", "no" when never written.
  std::string itemList(const std::string& list) const;
  void setItemList(const std::string& list, const std::string& text) const;

  // The market: the two residents for hire, the ten goods, the five exchanges (an empty slot holds
  // -1 for its id and its price), the box puzzle's level ("hrd_guan"), the market clock
  // ("JiShi_time", -1 none) and the restocks bought since it last ran out ("shuaxin_cishu").
  int hireId(int slot) const;
  int hirePrice(int slot, int id) const;
  void setHire(int slot, int id, int price) const;
  void setHireId(int slot, int id) const;
  int goodsId(int slot) const;
  int goodsPrice(int slot, int id) const;
  void setGoods(int slot, int id, int price) const;
  JiShiExchange exchange(int slot) const;
  // A new exchange: its four numbers, and not sold out.
  void setExchangeOffer(int slot, const JiShiExchange& offer) const;
  void setExchangeSoldOut(int slot) const;
  int puzzleLevel() const;
  void setPuzzleLevel(int level) const;
  // The treasure boxes solved ("babaohe").
  int boxesSolved() const;
  void setBoxesSolved(int boxes) const;
  int marketClock() const;
  void setMarketClock(int seconds) const;
  int restocks() const;
  void setRestocks(int count) const;
  // One more restock bought.
  void countRestock() const;

  // The two time marks of the day clock: 0 the elapsed real time ("Home_Time"), 1 the uptime
  // ("Home_Time2"), floats while a float holds them whole.
  int64_t timeMark(int mark) const;
  void setTimeMark(int mark, int64_t seconds) const;

  // The divination: the reading ("Guaxiang", 0 none) and the seconds it has left ("suangua_time",
  // below 0 when it ran out while the game was closed).
  int reading() const;
  void setReading(int reading) const;
  int readingSeconds() const;
  void setReadingSeconds(int seconds) const;

  // The story: the finished episodes ("Over_JQ") and the song episode's stage ("JQ_Song").
  std::string finishedEpisodes() const;
  void setFinishedEpisodes(const std::string& episodes) const;
  int songStage() const;
  void setSongStage(int stage) const;
  // The episode a map start finds pending ("JuQing_ID").
  void setPendingEpisode(int episode) const;
  // A menu button an episode revealed ("home_<name>_ok").
  bool buttonRevealed(const std::string& name) const;
  void revealButton(const std::string& name) const;

  // A tomb visit: what the party carries ("WP_List") and carried last ("WP_List_last"), its
  // artefacts ("SQ_List"), its members ("RW_List", "RW_List_last"), the money taken ("Qian", -1
  // when none is out), the map and the visits made ("XM_num").
  std::string carriedItems() const;
  void setCarriedItems(const std::string& pairs) const;
  std::string lastCarriedItems() const;
  std::string artefacts() const;
  // The artefacts a descent takes, with the map's use of them armed anew ("sq_fuhuo").
  void setDescentArtefacts(const std::string& list) const;
  std::string lastParty() const;
  // The party of a descent, also kept as the last one ("RW_List_last").
  void setParty(const std::string& party) const;
  int carriedMoney() const;
  void setCarriedMoney(int money) const;
  // Every hand-over key of a departure but the party's and the money.
  void setDeparture(const std::string& items, const std::string& mapName) const;
  // A map's explored share ("map%d_exploration"), the maps bought ("Map_Buy", "!!!" when never
  // written), the deepest floor of the fifth map and the map reached ("Map_JD").
  int mapExploration(int map) const;
  std::string boughtMaps() const;
  int fifthMapFloor() const;
  int mapProgress() const;

  // The way back: whether the party fell ("battle_dead") on which map ("last_map_name").
  bool battleDead() const;
  std::string lastMapName() const;
  void clearLoadingFailures() const;

  // A switch of the default store ("" off, "a" on) that a map reads and writes.
  std::string mapSwitch(const std::string& key, const std::string& fallback) const;
  void setSwitch(const std::string& key, const std::string& value) const;

  // The workshop: a facility's level ("SheShi_dengji%d"), a facility's guide and button marks (1
  // while its guide is still to show), and a recipe's state ("ZhiZao_OK_%d": 0 locked, 1 known,
  // 2 seen craftable).
  void setFacilityLevel(int facility, int level) const;
  int facilityGuide(const std::string& key) const;
  void setFacilityGuide(const std::string& key, int mark) const;
  int recipeMark(int recipe) const;
  void setRecipeMark(int recipe, float mark) const;

  // A key of a map's own store ("map1" to "map5").
  void setMapString(const std::string& mapName, const std::string& key, const std::string& value) const;
  void setMapInt(const std::string& mapName, const std::string& key, int value) const;
  // The file the fifth map's store lives in.
  static std::string fifthMapStoreFile();

 private:
  // Bounded as above, written back as a float.
  double boundedDefaultFloat(const std::string& key, StoredRange range, double fallback = 0) const;
  // A key with a first-start value: missing or -100 writes `first` and gives it; the bounded ones
  // keep a stored value to `range`.
  int firstStartInt(const std::string& key, int first) const;
  int boundedFirstStartInt(const std::string& key, StoredRange range, int first) const;
  int boundedFirstStartTanSuoInt(const std::string& key, StoredRange range, int first) const;

  HomeStores& stores;
};
