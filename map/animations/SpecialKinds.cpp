/*
 * Maps a timeline file to a SpecialKind through one fixed table. The table pairs the same files
 * with kinds of the same names as the one in ObjectKinds.cpp, but the two are separate, so a
 * change in one does not reach the other.
 */
#include "map/animations/SpecialKinds.h"

namespace {

// No file appears twice, so the order of the rows does not matter to a lookup.
constexpr SpecialKindRow kRows[] = {
    {"donghua/90.csb", SpecialKind::Burning}, {"donghua/063.csb", SpecialKind::Spikes},
    {"donghua/131.csb", SpecialKind::Spikes}, {"donghua/141.csb", SpecialKind::Pit},
    {"donghua/142.csb", SpecialKind::Pit},    {"donghua/143.csb", SpecialKind::Pit},
    {"donghua/144.csb", SpecialKind::Pit},    {"donghua/145.csb", SpecialKind::Pit},
    {"donghua/166.csb", SpecialKind::Pit},    {"donghua/064.csb", SpecialKind::Pit},
    {"donghua/062.csb", SpecialKind::Pit},    {"donghua/91.csb", SpecialKind::Pit},
    {"donghua/92.csb", SpecialKind::Pit},     {"donghua/93.csb", SpecialKind::Pit},
    {"donghua/94.csb", SpecialKind::Pit},     {"donghua/017.csb", SpecialKind::Chest},
    {"donghua/016.csb", SpecialKind::Chest},  {"donghua/015.csb", SpecialKind::Chest},
    {"donghua/019.csb", SpecialKind::Chest},  {"donghua/001.csb", SpecialKind::Chest},
    {"donghua/004.csb", SpecialKind::Chest},  {"donghua/018.csb", SpecialKind::Rubble},
    {"donghua/034.csb", SpecialKind::Rubble}, {"donghua/035.csb", SpecialKind::Rubble},
    {"donghua/036.csb", SpecialKind::Rubble}, {"donghua/037.csb", SpecialKind::Rubble},
    {"donghua/039.csb", SpecialKind::Jar},    {"donghua/047.csb", SpecialKind::Jar},
    {"donghua/048.csb", SpecialKind::Jar},    {"donghua/002.csb", SpecialKind::Coffin},
    {"donghua/099.csb", SpecialKind::Coffin}, {"donghua/054.csb", SpecialKind::Coffin},
    {"donghua/055.csb", SpecialKind::Coffin}, {"donghua/020.csb", SpecialKind::SearchSpot},
};

}  // namespace

// Walks the rows and needs an exact match of the full path: donghua/020.csb gives SearchSpot,
// 020.csb gives None.
SpecialKind specialKindOf(std::string_view file) {
  for (const SpecialKindRow& row : kRows)
    if (row.file == file) return row.kind;
  return SpecialKind::None;
}

// A view of static data that callers may keep but cannot change.
std::span<const SpecialKindRow> specialKindRows() {
  return kRows;
}
