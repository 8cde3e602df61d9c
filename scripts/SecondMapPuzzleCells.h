#pragma once

#include <array>

#include "engine/base/Geometry.h"

// Cells and keys of the second map's puzzles that both the script templates and the map's own
// rules read, so that the two stay alike.
namespace SecondMapPuzzleCells {

using engine::Vec2;

// The corridor grids, in the order their grid-game events list them (column by column, rows
// falling), with the default-store key that holds "a" once every cell was stepped on once.
inline constexpr const char* kGridASwitch = "map2_109_32_grid_game_switch";
inline constexpr std::array<Vec2, 32> kGridA{{
    {109, 32}, {109, 31}, {109, 30}, {109, 29}, {109, 28}, {109, 27}, {110, 32}, {110, 30},
    {110, 29}, {110, 27}, {111, 32}, {111, 31}, {111, 30}, {111, 29}, {111, 28}, {111, 27},
    {112, 32}, {112, 31}, {112, 30}, {112, 29}, {112, 28}, {112, 27}, {113, 32}, {113, 30},
    {113, 29}, {113, 27}, {114, 32}, {114, 31}, {114, 30}, {114, 29}, {114, 28}, {114, 27},
}};
inline constexpr const char* kGridBSwitch = "map2_98_30_grid_game_switch";
inline constexpr std::array<Vec2, 5> kGridB{{{98, 30}, {98, 29}, {99, 30}, {99, 29}, {100, 29}}};

// The four-plate sets: each centre with its plates P0 to P3 (above, left, below, right) and the
// default-store key that marks each plate. The second and third sets' keys carry the same number.
struct FourPlateSet {
  Vec2 centre;
  std::array<Vec2, 4> plates;
  std::array<const char*, 4> markers;
};

inline constexpr std::array<FourPlateSet, 3> kFourPlateSets{{
    {{100, 67},
     {{{100, 64}, {97, 67}, {100, 70}, {103, 67}}},
     {"map2_script_100_64_8025_complete", "map2_script_97_67_8025_complete", "map2_script_100_70_8025_complete",
      "map2_script_103_67_8025_complete"}},
    {{114, 67},
     {{{114, 64}, {111, 67}, {114, 70}, {117, 67}}},
     {"map2_script_114_64_8026_complete", "map2_script_111_67_8026_complete", "map2_script_114_70_8026_complete",
      "map2_script_117_67_8026_complete"}},
    {{131, 67},
     {{{131, 64}, {128, 67}, {131, 70}, {134, 67}}},
     {"map2_script_131_64_8026_complete", "map2_script_128_67_8026_complete", "map2_script_131_70_8026_complete",
      "map2_script_134_67_8026_complete"}},
}};

}  // namespace SecondMapPuzzleCells
