#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/io/Value.h"
#include "home/HomeRecords.h"
#include "home/HomeSave.h"
#include "home/HomeTables.h"
#include "home/economy/EconomyRecords.h"
#include "home/expeditions/ExpeditionRecords.h"
#include "model/WuPinDATA.h"

// A draw from low to high - 1 (the game's random numbers; tests pass their own).
using RandomDraw = int (*)(int low, int high);
int gameRandomDraw(int low, int high);

// What the carried items did on the way home, for the notices and the losses.
struct CarriedItemsReturn {
  bool fifthMapDefeat = false;
  bool defeat = false;
  bool ghostChild = false;         // item 59 came back: the ghost-child story ends
  bool exchanged = false;          // items 379 to 386 were exchanged for item 63
  std::vector<JiaoYiDATA> atRisk;  // {item, pieces}, at most kAtRiskLimit
};

// One fishing catch: what was granted and how the rod shows it.
struct DiaoYuCatch {
  int id = -1;
  int amount = 0;
  int kind = 0;                        // fish model 1 to 5 on the line, 0 none
  int outcome = 2;                     // 1 a fish model hangs on the line, 2 anything else
  std::string caption = "DiaoYu_0_5";  // text key of the catch's first line
};

// What one day tick asks the scene to do.
struct DayTick {
  bool ticked = false;      // the tick ran this frame
  bool writeMarks = false;  // save the two time marks
  bool startEpisode3 = false;
  bool nightfall = false;
};

// The home base's game state: tables, records and the rules that draw nothing. Tests build it
// without a director; HelloWorld holds one and shows it.
class HomeState {
 public:
  // On the game's stores, or on those a test gives.
  HomeState();
  explicit HomeState(HomeSave& save);

  // Where every stored value of the home is read and written.
  HomeSave& save() const { return *saved; }

  // Item and roster tables.
  std::vector<WuPinDATA> WP_DATA;  // kHomeItemRows rows by item id
  int WuPinNum = 0;
  std::array<RenWuDATA, kRosterRecords> RW_DATA;
  int RenWuNum = 0;
  std::array<int, kRosterRecords> RW_order{};
  std::array<RenWuDATA, kVisitorRecords> LF_DATA;
  std::array<std::array<int, 60>, kRosterRecords> SJ_CaiLiao{};

  // Walk routes.
  std::map<int, HomeRoute> RW_Path;
  int RW_PathLen = 0;
  HomeRoute LF_Path1;
  HomeRoute LF_Path2;
  int LF_id = 0;

  // Exploration sites.
  TanSuoRecord sites;

  // The tomb descent.
  XiaMuRecord descent;

  // The roster panel.
  RenWuPanelRecord roster;

  // The fixed tables: site times and site 0 open, the tools, the items allowed in a tomb.
  void setSiteTimes();
  void setToolTable();
  void XiaMuWuPin();
  // Party strength of a site: 0.8 to the power of those already counted, doubled with character 12.
  float partyStrength(int site, std::vector<int>* stationedIds = nullptr) const;
  float partyStrength(const std::vector<int>& characters) const;
  bool stationed(int id, int site) const;
  // The tools' efficiency at the site summed over slots with seconds left, in percent.
  int toolBonus(int site) const;
  // One tick of the one-second ticker; `interval` is what the scheduler reports.
  struct Tick {
    bool settle = false;      // time away above 60 s: the idle settlement is due
    bool restock = false;     // the market clock ran out
    std::vector<int> worked;  // sites worked this tick
  };
  Tick TSadd(int64_t elapsedNow, int64_t uptimeNow, float interval, RandomDraw draw);
  // One site's second; true when someone worked it.
  bool siteStep(int site, float interval, RandomDraw draw);
  // The pending hauls set off: their carriers, each given walk code 1067.
  std::vector<int> startPendingHauls();
  // Every haul the character carries goes into the warehouse ("TanSuo"); what it held, by item.
  std::vector<JiaoYiDATA> deliverHaul(int character);
  void deliverAllHauls();
  // The idle settlement over min(Home_Time3, 7200) s: tools wear, finds listed (not granted).
  std::vector<JiaoYiDATA> settleIdleTime(RandomDraw draw);
  // The reading's factor on finds: 0.5, 1 or 2.
  float readingFactor() const;

  // The party panel's commit for the chosen site: stations the site list, recalls the rest and
  // spends the pending tools. False when the one-time tool tip must be shown first.
  bool commitSite();
  // Pending tools of the party panel; false when nothing moved (with `working` set when a tool
  // already at work was asked back).
  bool addPendingTool(int ownedSlot);
  bool takeBackPendingTool(int slot, bool* working);
  void TSZhengLi();
  void fillSiteLists();

  // The tomb descent: lists pre-filled from the last descent, party places, backpack moves, checks.
  void prepareDescent();
  int partyPlaces() const;
  enum class PartyPick { Picked, Ignored, Full };
  PartyPick pickCandidate(int entry);
  void dropPlace(int place);
  void XMZhengLi();
  enum class PartyConfirm { Ready, NoTen, PlacesOpen };
  PartyConfirm confirmParty() const;
  bool isArtefact(int id) const;
  int backpackLoad() const;
  // The backpack panel opens: touch and popup cleared, the limit and the load in force.
  void openBackpack();
  enum class Move { Moved, OneLampOnly, PopupOpen, SlotsFull, AlreadySlotted, TooHeavy, Nothing, MustStay };
  Move BeiXuan_to_XuanZhong(int64_t quantity, int entry);
  Move XuanZhong_to_BeiXuan(int64_t quantity, int entry);
  // Takes the artefact of slot k out; false for an empty slot.
  bool takeArtefactOut(int slot);
  // The quantity popup for touchWP; false when it does not open.
  int touchedItem() const;
  bool openQuantityPopup();
  void stepQuantity(int delta);
  int quantityPercent() const;
  void setQuantityPercent(int percent);
  Move confirmQuantity();
  std::string artefactText() const;
  enum class Departure { Go, TooHeavy, Empty, ArtefactLeftBehind };
  Departure checkDeparture(int* artefact) const;
  // Writes every hand-over key and the stock changes; the scene then opens the map.
  void depart();

  // Level-up of roster character c: the three items and amounts of the next level.
  struct LevelUpCost {
    std::array<int, 3> ids{-1, -1, -1};
    std::array<int, 3> amounts{};
  };
  LevelUpCost levelUpCost(int c) const;
  // Whether the count held covers a cost place, counting every place that names the same item.
  bool levelUpCovers(const LevelUpCost& cost, int place) const;
  bool levelUpMet(int c) const;
  enum class LevelUp { Raised, AtMaximum, Short };
  LevelUp levelUp(int c);

  // Market, trade and merchants.
  JiShiRecord market;
  JiaoYiRecord merchants;

  // The events panel's sign-in rewards.
  QianDaoRewards signIn;

  // Production and facilities.
  ZhiZaoRecord workshop;

  // The warehouse's counts at opening.
  std::vector<int> CK_count;  // empty while the warehouse is closed

  // Day clock and time away.
  DayClockRecord clock;

  // Story episodes.
  JuQingRecord story;

  // Divination.
  SuanGuaRecord divination;

  // Panels, residents and messages.
  HomePanelsRecord panels;

  // Settings.
  SettingsRecord settings;

  // Fishing.
  home_tables::CatchTable DY_ChanChu{};
  int DY_fishKind = 0;

  // The asset tables (HomeLoad's file steps), each from its dictionary.
  void loadMerchantLines(const engine::Value::Map& file);
  void loadYields(const engine::Value::Map& file);
  void loadItems(const std::vector<WuPinDATA>& rows);
  void loadRoster(const engine::Value::Map& file);
  // The stored home state (HomeLoad's store steps), first-start values written where missing.
  void restoreSites();
  void restoreItemLists();
  void restoreRoster();
  void restoreMarket();
  // The fixed tables: routes, models, order, rewards, stock lists, materials, fishing.
  void buildFixedTables();

  // Item bookkeeping: the count change, "WP_Sum" rewritten and the flow booked under the tag.
  // False (and one log line) for a target outside the table.
  bool SetWuPins(int id, int64_t amount, const std::string& tag);
  void SetWuPinNJ(int id, int durability);
  void SetShWuPins(int id, int64_t amount);
  float count(int id) const;

  // The return from a tomb: the carried items come home ("WP_List" consumed).
  CarriedItemsReturn bringCarriedItemsHome();
  // Characters of "RW_List" that walk in (walk code 1050), outside an episode.
  std::vector<int> returningParty(const std::string& list) const;
  // "Qian" replaces the money when it was carried; -1 written. A missing key changes nothing.
  void takeBackMoney();
  // The defeat losses: five slots drawn from the at-risk list with the random start `start`.
  std::array<JiaoYiDATA, 5> defeatLosses(const std::vector<JiaoYiDATA>& atRisk, int start, int exploration) const;
  // The market clock restored; true when the first market stock must be rolled.
  bool restoreMarketClock();
  // Time away; true when the idle settlement must be scheduled.
  bool catchUpTimeAway(int64_t elapsedNow, int64_t uptimeNow);

  // One frame of the day clock; `characterTenFree` and the panel state gate episode 3.
  DayTick advanceDay();
  void NextDay();

  // The start-up's episode to resume or trigger, and its start step; 0 none.
  struct Episode {
    int id = 0;
    int startStep = 0;
  };
  Episode resumedEpisode(const std::string& party);
  Episode triggeredEpisode();

  // Divination: a new reading, or a change paid for with "gm1" to "gm3"; both store the reading.
  // restoreReading() reads the stored one and the seconds it has left.
  void restoreReading();
  int SuanGua(RandomDraw draw);
  int GaiMing(const std::string& choice, RandomDraw draw);
  // The reading's time left in 900-second bands: 8 just after a draw, 1 in its last 900 seconds.
  int suanguaTimeBand() const { return divination.suangua_time / 900 + 1; }
  // Fishing: rolls the catch of a cast with `bait` (0 none, 1 to 3), scaled by the reading, and
  // grants it under the tag "DiaoYu".
  DiaoYuCatch DiaoYuChanChu(int bait, RandomDraw draw);

 private:
  HomeSave* saved;
  void saveCounts();
  void saveDurabilities();
};

// The character id of a party number (id + 1 + 100 × level); -1 when it names no roster character.
int characterOfNumber(int number);

// The divination's fees, in money, and how long a reading lasts.
inline constexpr int kReadingFee = 100;
inline constexpr int kReadingSeconds = 7199;
// A sum of stored seconds and the seconds since, kept where a stored number may go (see HomeSave.h).
int secondsAfter(int seconds, int64_t elapsed);
// Seconds away as the int the home keeps them in, held to its range.
int awaySeconds(int64_t away);
int changeFee(const std::string& choice);  // "gm1" 150, "gm2" 300, "gm3" 500; 0 for anything else
