#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Every read and write of the stores the map keeps: the default "UserDefault" and the map's own
// "<map>_UserDefault.xml" (the achievement counts of "tongji.xml" go through ChengJiu). Each call
// selects its store right before it reads or writes, so a caller never finds another store
// selected behind its back.
class MapSave {
 public:
  // The default store.
  static std::string currentMapName();
  static std::string currentMapNameOr(const std::string& fallback);
  static void setCurrentMapName(const std::string& name);
  static int loadingFailed();
  static void setLoadingFailed(int count);
  // The first start's wall-clock seconds; `now` is stored when none is yet.
  static int64_t beginGameTime(int64_t now);
  static int guaxiang();
  static int continuityScriptId();
  static int continuityScriptInfo();
  static void setContinuityScriptInfo(int info);
  static bool isAdult();
  static int hunger();
  static void setHunger(int hunger);
  static int userGuide(int step);
  static void setUserGuide(int step, int value);
  static std::string carriedItems();
  static void setCarriedItems(const std::string& pairs);
  static std::string shenQiItems();
  static int leadDirection();
  static std::string roster();
  static std::string peoplesState();
  static void setPeoplesState(const std::string& state);
  static int qian();
  static int yinXiao();
  static int yinYue();
  static int liangDu();
  static void setExploration(const std::string& mapName, int percent);
  static bool battleFailed();
  static void setBattleFailed(bool failed);
  static int eventBattleJump();
  static void setBattleDead(bool dead);
  static void setEventBattleJump(int jump);
  static int battleCurrentMonster();
  static void setBattleCurrentMonster(int monster);
  static bool soldierJoined();
  // A switch of the default store: "" when unset, "a" when set.
  static std::string getSwitch(const std::string& key);
  static void setSwitch(const std::string& key, const std::string& value);
  // Hands every changed store to the writer, ahead of a snapshot's copies of the files.
  static void flushAll();

  // The default store, for the map's panels (MapSave_panels.cpp).
  static std::string huanjList();
  static std::string peoplesStateHuanjing();
  static void setPeoplesStateHuanjing(const std::string& state);
  static void setQian(int qian);
  // The maps bought in the shop ("!!!" when never written).
  static std::string mapBuy();
  static void setMapBuy(const std::string& bought);
  // The diamonds ("Zuan_Num", never below 0), when the shop's free ones were last taken
  // ("Zuan_FreeTime") and their flows booked in "tongji.xml" by source.
  static int zuanNum();
  static void setZuanNum(int diamonds);
  static int64_t zuanFreeTime();
  static void setZuanFreeTime(int64_t seconds);
  static void addZuanFlow(const std::string& source, int amount);
  // A guide's "shown" mark ("DIYICIXIAMU" and its twins), read with the guide's own default.
  static int guideMark(const std::string& key, int fallback);
  static void setGuideMark(const std::string& key);
  static int mapJD();
  static void setDenglu(const std::string& value);
  // What the script interpreter keeps (MapSave_scripts.cpp).
  static int defaultInt(const std::string& key, int fallback = 0);
  static void setDefaultInt(const std::string& key, int value);
  static std::string defaultString(const std::string& key);
  static void setDefaultString(const std::string& key, const std::string& value);
  static void setDefaultBool(const std::string& key, bool value);
  static void setContinuity(int scriptId, int info);
  // A story switch: keys holding "map5_switch_" live in the fifth map's store.
  static std::string storySwitch(const std::string& key);
  static void setStorySwitch(const std::string& key, const std::string& value);
  // A completion counter read from the store its key's text before the first "_" names.
  static int completionCount(const std::string& completionKey);
  static int fifthMapInt(const std::string& key);
  static void setFifthMapInt(const std::string& key, int value);
  static std::string fifthMapString(const std::string& key);

  // The map's own store.
  explicit MapSave(std::string mapName = std::string()) : mapName(std::move(mapName)) {}
  std::string storeName() const { return storeNameOf(mapName); }
  static std::string storeNameOf(const std::string& mapName) { return mapName + "_UserDefault.xml"; }
  std::string leadPoint() const;
  void setLeadPoint(int column, int row) const;
  std::string smallMapData() const;
  void setSmallMapData(const std::string& data) const;
  // The passability changes the scripts made, and the list under "_set_tiles_can_move" (read only).
  std::string updateTilesCanMove() const;
  std::string tilesSetCanMove() const;
  std::string decorationsState() const;
  std::string decorationsRotate() const;
  void setDecorations(const std::string& states, const std::string& rotations) const;
  int scriptStep(const std::string& scriptKey) const;
  void setScriptStep(const std::string& scriptKey, int step) const;
  int scriptCompletions(const std::string& scriptKey) const;
  void setScriptCompletions(const std::string& scriptKey, int count) const;
  std::string getString(const std::string& key) const;
  void setString(const std::string& key, const std::string& value) const;
  // What a container on the tile still holds.
  std::string containerProps(int column, int row) const;
  void setContainerProps(int column, int row, const std::string& props) const;
  int getInt(const std::string& key) const { return mapInt(mapName, key); }
  void setInt(const std::string& key, int value) const;
  // Another map's store, as the decorations read the first map's completions from anywhere.
  static int mapInt(const std::string& mapName, const std::string& key);
  // The carried items kept while the loot screen is open, in the store of the map named.
  // The backpack a loot screen left; false when none was written since the last clear.
  bool takeWaitingItems(std::string* kept) const;
  void clearWaitingItems() const;
  // True the first time a coffin is counted on this map; it is marked then.
  bool markCoffinCounted(int coffin) const;

  std::string mapName;

  // The fifth map's store as its random levels and encounters use it, and a script's step reset
  // after an escape.
  static std::string map5AnleiList();
  static int map5CurrentLevel(int fallback);
  static void setMap5CurrentLevel(int level);
  static int map5BeginLevel();
  static std::string map5LevelBeginPoint(int level);
  static void setMap5LevelBeginPoint(int level, const std::string& point);
  // A level's monster and loot lists, each "_id" joined, under their own keys.
  static void setMap5LevelLists(const std::string& anlei, const std::string& minglei,
                                const std::vector<std::pair<std::string, std::string>>& lootLists);
  static void setMap5ScriptComplete(const std::string& key);
  static void setMap5TilesCanMove(const std::string& entries);
  // Per tile of any map, kept in the fifth map's store; 0 until drawn.
  static int crowbarOutcome(int x, int y);
  static void setCrowbarOutcome(int x, int y, int outcome);
  static int randomDoorRoll(int x, int y);
  static void setRandomDoorRoll(int x, int y, int roll);
  static bool map5FinalBossKilled();
  // The final boss beaten: marked, and the home scene's next story episode set.
  static void setMap5FinalBossKilled(int storyEpisode);
  static int map5MaxLevel();
  static void setMap5MaxLevel(int level);
};
