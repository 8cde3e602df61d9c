/*
 * Holds the expeditions' fixed numbers: a range-checked lookup for trip times, the tool rows, and
 * the list of item ids allowed on a descent, which a constexpr function assembles from single ids
 * and inclusive ranges.
 */
#include "home/expeditions/ExpeditionTables.h"

namespace expedition_tables {

int siteBaseTime(int site) {
  static constexpr std::array<int, 13> kTimes = {60, 120, 150, 300, 300, 500, 500, 1000, 1000, 1000, 1500, 1500, 180};
  // A negative site gives 0; a site past the thirteen entries gives 120, so site 13 takes 120
  // seconds.
  if (site < 0) return 0;
  return site < static_cast<int>(kTimes.size()) ? kTimes[site] : 120;
}

// Row r belongs to item kFirstTool + r: row 4 is item 329, with 70 percent at site 3.
const std::array<ToolRow, kToolKinds> kTools = {{
    {600, {10, 30, 20, 10, 60, 60, 10, 20, 10}},
    {600, {60, 50, 10, 20, 10, 10, 20, 10, 20}},
    {600, {10, 30, 30, 10, 40, 40, 10, 40, 10}},
    {1200, {10, 10, 60, 20, 10, 10, 20, 60, 20}},
    {1200, {10, 10, 30, 70, 20, 20, 70, 20, 70}},
    {1200, {40, 10, 90, 20, 10, 10, 20, 60, 20}},
    {1800, {50, 60, 40, 60, 50, 50, 60, 40, 60}},
    {1800, {35, 45, 50, 10, 40, 40, 10, 40, 10}},
}};

namespace {

// The calls below add exactly 128 ids, as many as kAllowedItems. Change both together: too few ids
// would leave zeros at the end, which read as item 0.
constexpr std::array<int, kAllowedItems> allowedIds() {
  std::array<int, kAllowedItems> ids{};
  int n = 0;
  const auto add = [&](int first, int last) {
    for (int id = first; id <= last; ++id) ids[n++] = id;
  };
  for (int id : {22, 16, 18, 17, 26, 25, 24, 57, 58}) add(id, id);
  add(180, 200);
  for (int id : {59, 66, 67, 158, 159, 204}) add(id, id);
  add(50, 56);
  for (int id : {49, 83, 177, 141, 231}) add(id, id);
  add(254, 279);
  for (int id : {282, 283, 291, 179, 229, 63}) add(id, id);
  add(367, 371);
  for (int id : {377, 378, 388}) add(id, id);
  add(379, 386);
  add(334, 364);
  add(39, 39);
  return ids;
}

}  // namespace

const std::array<int, kAllowedItems> kAllowedIds = allowedIds();

}  // namespace expedition_tables
