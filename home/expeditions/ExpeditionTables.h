#pragma once

#include <array>

// The expeditions' fixed tables, as data.
namespace expedition_tables {

// The base trip time of a site, in seconds.
int siteBaseTime(int site);

// The eight exploration tools, items 325 to 332: seconds of work per unit and efficiency in percent
// at sites 0 to 8.
inline constexpr int kFirstTool = 325;
inline constexpr int kToolKinds = 8;
inline constexpr int kToolSites = 9;
struct ToolRow {
  int seconds = 0;
  std::array<int, kToolSites> efficiency{};
};
extern const std::array<ToolRow, kToolKinds> kTools;

// The items a party may take into a tomb, in the order both backpack lists show them.
inline constexpr int kAllowedItems = 128;
extern const std::array<int, kAllowedItems> kAllowedIds;

}  // namespace expedition_tables
