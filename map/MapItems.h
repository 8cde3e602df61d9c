#pragma once

// Items, artefacts and buffs with a fixed role on the map, shared by its features.
inline constexpr int kTorchItem = 16;
inline constexpr int kBreakingToolItem = 17;
inline constexpr int kDiggingToolItem = 18;
inline constexpr int kFoodItem = 22;

inline constexpr int kHealingJade = 181;
inline constexpr int kEverlastingTorch = 185;
inline constexpr int kPortersYoke = 198;    // carrying limit + 80
inline constexpr int kDarkWardBuff = 4022;  // on map5, keeps the darkness off
inline constexpr int kExtraBlood = 192;

inline constexpr int kFullBuff = 112;
inline constexpr int kFiveDrugDarkWard = 4022;
inline constexpr int kDarknessBuff = 323;
inline constexpr int kStarvingBuff = 801;

// The four stock items the illusion puts aside, and the default-store keys that keep their counts.
struct PutAsideItem {
  int item;
  const char* key;
};
inline constexpr PutAsideItem kIllusionPutAside[] = {{kTorchItem, "HUANJ_HUOBA"},
                                                     {kFoodItem, "HUANJ_GANLIANG"},
                                                     {kBreakingToolItem, "HUANJ_HEIZHEZI"},
                                                     {kDiggingToolItem, "HUANJ_TIEQIAO"}};
