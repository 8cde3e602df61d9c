#pragma once

#include <array>
#include <map>

#include "home/HomeRecords.h"

// The home's fixed tables, as data.
inline constexpr int kHomeItemRows = 1000;
inline constexpr int kHomeItemCount = 452;
inline constexpr int kRosterRecords = 40;
inline constexpr int kRosterCount = 39;
inline constexpr int kVisitorRecords = 20;
inline constexpr int kSites = 20;
inline constexpr int kToolSlots = 10;
inline constexpr int kTopLevel = 10;  // a character's highest level
inline constexpr int kYieldRows = 100;
inline constexpr int kPosts = 10;
inline constexpr int kAtRiskLimit = 100;
inline constexpr int kFishingTiers = 4;
inline constexpr int kFishingRowsPerTier = 20;

namespace home_tables {

// The residents' walk routes by walk code (1067 shares 1060's), and the visiting merchant's two.
std::map<int, HomeRoute> walkRoutes();
HomeRoute merchantArrival();
HomeRoute merchantLeaving();

// The order the roster panels list characters in.
extern const std::array<int, kRosterRecords> kListingOrder;

// Daily sign-in rewards by day, and the cyclic ones by group and day.
extern const std::array<RewardPair, 7> kSignInRewards;
extern const std::array<std::array<RewardPair, 7>, 5> kCyclicSignInRewards;

// The visiting merchants' stock lists by map progress 1 to 5 (entry 0 empty), ids framed by blanks.
extern const std::array<const char*, 6> kMerchantStock;

// The level-up material table: row 0 the three material ids of each level 4 to 10, row c + 1 the
// three amounts for character c.
void fillLevelUpMaterials(std::array<std::array<int, 60>, kRosterRecords>& table);

// The figure model of roster character c (0 to 38) and of visitor figure v (1 to 6).
RW_ActionDATA characterModel(int c);
RW_ActionDATA visitorModel(int v);

// The roster file's attribute keys in the record's order.
extern const std::array<const char*, 15> kBaseKeys;
extern const std::array<const char*, 12> kMaterialKeys;
extern const std::array<const char*, 6> kFactorKeys;
extern const std::array<const char*, 18> kValueKeys;
extern const std::array<const char*, 12> kExtraKeys;
extern const std::array<const char*, 2> kExtraFactorKeys;

// The fishing catch rows {item, weight, minimum, maximum} of tier t (0 no bait, 1 to 3 a bait).
struct CatchRow {
  int id = -1;
  int weight = 0;
  int minimum = 0;
  int maximum = 0;
};
using CatchTable = std::array<std::array<CatchRow, kFishingRowsPerTier>, kFishingTiers>;
CatchTable fishingCatches();

// The sound effect of a home sound number, or null for none; 1 is the home music.
const char* soundFile(int id);

}  // namespace home_tables
