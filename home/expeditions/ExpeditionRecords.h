#pragma once

#include <array>

#include "home/HomeRecords.h"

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
