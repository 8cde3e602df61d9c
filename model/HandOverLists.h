#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Prop.h"

// The lists the home hands to a tomb in the default store, read the same way by the map, the
// battle and the home's next preparation. Entries are joined by "_"; an entry that is not what
// its list holds is skipped, never read as a number it merely starts with.

// One carried artefact of "SQ_List": item id and level.
struct ShenQiPair {
  int itemId = 0;
  int level = 0;

  bool operator==(const ShenQiPair&) const = default;
};
inline constexpr int kFirstHandedArtefact = 180;
inline constexpr int kLastHandedArtefact = 200;
inline constexpr size_t kMaxHandedArtefacts = 3;
// "id,level" entries of whole numbers with ids 180 to 200; at most three are kept (one log line).
std::vector<ShenQiPair> readShenQiList(std::string_view list);
std::string shenQiListText(const std::vector<ShenQiPair>& artefacts);

// One item of "WP_List" (and its "_last" and "_old" copies): item id and amount in uses.
struct CarriedPair {
  int itemId = 0;
  int amount = 0;

  bool operator==(const CarriedPair&) const = default;
};
// "id,amount" entries of whole numbers, in their stored order.
std::vector<CarriedPair> readCarriedList(std::string_view list);
// Each carried amount set on the item of that id, kept to the item counts' bounds.
void applyCarriedItems(std::vector<Prop>& props, std::string_view list);

// The party numbers of "RW_List" (and "RW_List_last"), one per entry in order; an entry that is not
// a whole number above 0 reads as -1, so that a reader pairing entries with another list keeps
// its places.
std::vector<int> readPartyList(std::string_view list);
