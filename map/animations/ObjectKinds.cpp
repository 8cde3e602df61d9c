/*
 * Maps an object's timeline file to its kind through one fixed table. runSpecialAction picks its
 * sequence by this kind and ACCallBack uses it to recognise coffins, so a new row changes both.
 */
#include "map/animations/ObjectKinds.h"

namespace {

// Each file has one row, so the order does not affect a lookup. With a duplicate, the first row
// would win.
constexpr ObjectKindRow kRows[] = {
    {"donghua/90.csb", ObjectKind::Burning}, {"donghua/063.csb", ObjectKind::Spikes},
    {"donghua/131.csb", ObjectKind::Spikes}, {"donghua/141.csb", ObjectKind::Pit},
    {"donghua/142.csb", ObjectKind::Pit},    {"donghua/143.csb", ObjectKind::Pit},
    {"donghua/144.csb", ObjectKind::Pit},    {"donghua/145.csb", ObjectKind::Pit},
    {"donghua/166.csb", ObjectKind::Pit},    {"donghua/064.csb", ObjectKind::Pit},
    {"donghua/062.csb", ObjectKind::Pit},    {"donghua/91.csb", ObjectKind::Pit},
    {"donghua/92.csb", ObjectKind::Pit},     {"donghua/93.csb", ObjectKind::Pit},
    {"donghua/94.csb", ObjectKind::Pit},     {"donghua/017.csb", ObjectKind::Chest},
    {"donghua/016.csb", ObjectKind::Chest},  {"donghua/015.csb", ObjectKind::Chest},
    {"donghua/019.csb", ObjectKind::Chest},  {"donghua/001.csb", ObjectKind::Chest},
    {"donghua/004.csb", ObjectKind::Chest},  {"donghua/018.csb", ObjectKind::Rubble},
    {"donghua/034.csb", ObjectKind::Rubble}, {"donghua/035.csb", ObjectKind::Rubble},
    {"donghua/036.csb", ObjectKind::Rubble}, {"donghua/037.csb", ObjectKind::Rubble},
    {"donghua/039.csb", ObjectKind::Jar},    {"donghua/047.csb", ObjectKind::Jar},
    {"donghua/048.csb", ObjectKind::Jar},    {"donghua/002.csb", ObjectKind::Coffin},
    {"donghua/099.csb", ObjectKind::Coffin}, {"donghua/054.csb", ObjectKind::Coffin},
    {"donghua/055.csb", ObjectKind::Coffin}, {"donghua/020.csb", ObjectKind::SearchSpot},
};

}  // namespace

// Compares the whole path: donghua/001.csb is a Chest, while 001.csb alone gives None.
ObjectKind objectKindOf(std::string_view file) {
  for (const ObjectKindRow& row : kRows)
    if (row.file == file) return row.kind;
  return ObjectKind::None;
}

// The span views the static table, so it stays valid for the whole run and owns nothing.
std::span<const ObjectKindRow> objectKindRows() {
  return kRows;
}
