#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "home/HomeRecords.h"
#include "home/HomeTables.h"

// The haul of a site's last finished trip: who carries it home and what it holds.
struct TanSuoHaul {
  int carrier = -1;  // character, -1 none
  int pending = 0;   // 1 until the carrier sets off
  std::array<JiaoYiDATA, 11> pairs{};
};

// A character of the party panel's list; picked while it holds a party place.
struct XiaMuCandidate {
  int id = -1;
  int picked = 0;
};

inline constexpr int kPartyPlaces = 6;
inline constexpr int kArtefactSlots = 3;
inline constexpr int kDescentRows = 500;
inline constexpr int kRosterListed = 40;

// The exploration sites: their yields and times, what each site has given and been given so far,
// and the party panel's site with its two lists and its tools.
struct TanSuoRecord {
  std::array<TanSuoShouHuo, kYieldRows> TS_ShouHuo;
  std::array<int, kSites> TS_Map{};
  std::array<int, kSites> TS_JinDu{};     // seconds worked
  std::array<float, kSites> TS_RenShu{};  // party strength summed over them
  std::array<float, kSites> TS_gongju{};  // tool power summed over them
  std::array<std::array<TanSuoTool, kToolSlots>, kSites> TS_WP;
  std::array<int, kSites> TS_Time{};  // seconds of one trip
  std::array<TanSuoHaul, kSites> TS_Haul{};
  int TS_SaveTurn = 0;                          // the site whose sums this second's tick stores
  int TS_ID = 0;                                // the party panel's site
  std::array<int, kRosterRecords> TS_RW_jia{};  // at the site (jia: home side)
  std::array<int, kRosterRecords> TS_RW_wai{};  // chosen for it (wai: away side)
  std::array<JiaoYiDATA, kToolSlots> TS_OwnWP{};
  std::array<JiaoYiDATA, kToolSlots> TS_AddWP{};  // tools to be given on commit
};

// The tomb descent being prepared: the map, the party places and candidates, the backpack and
// the store lists, the artefact slots, the load and the quantity popup.
struct XiaMuRecord {
  int XiaMu_RenShu = 0;
  std::array<int, kDescentRows> XM_AllowID{};
  std::string XM_MapName;
  std::array<int, kPartyPlaces> XM_Party{};
  std::array<XiaMuCandidate, kRosterListed> XM_RWList{};
  std::array<JiaoYiDATA, kDescentRows> XM_WPList{};  // the backpack
  std::array<JiaoYiDATA, kDescentRows> XM_CKList{};  // the warehouse beside it
  std::array<int, kArtefactSlots> XM_SQ{};
  std::array<int, kArtefactSlots> XM_SQIndex{};
  int XM_FZShown = 0;  // the load as the bar shows it
  int XM_FZ = 0;       // the load
  int XM_FZMax = 0;    // the limit
  int touchWP = -1;    // the entry the quantity popup is for
  bool isChangAn = false;
  int64_t tcMax = 0;  // the quantity popup: its most, its count, which list and entry
  int64_t tcNum = 0;
  int tcMode = 0;
  int tcIndex = 0;
};

// The roster panel: the character picked, its slot and the three items its level-up costs.
struct RenWuPanelRecord {
  int RW_SelID = 0;
  int RW_SelSlot = 0;
  std::array<int, 3> RW_LvCostID{};
};
