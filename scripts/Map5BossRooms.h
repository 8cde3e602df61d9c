#pragma once

#include <array>

#include "engine/base/Geometry.h"

// The fifth map's twenty boss rooms. The boss room is found by its room tile; its gate script,
// exit transfer and (from the sixth room on) the bet room of the same group of ids sit beside it.
struct Map5BossRoom {
  int bossId;
  engine::Vec2 room;    // R: where the boss stands
  const char* bossKey;  // set when the boss falls; the exit transfer waits for it
  int gateId;
  engine::Vec2 gateA;  // the two gate tiles, also the trap tiles of the gate script
  engine::Vec2 gateB;
  int exitId;
  engine::Vec2 image;      // C: the corner whose picture plays when the room opens
  engine::Vec2 gap;        // D: the one tile of the square left open
  engine::Vec2 squareMin;  // the three by three square from here
  int betId;               // 0: the room has no bet room in its group
  engine::Vec2 betTile;
};

// clang-format off
inline constexpr std::array<Map5BossRoom, 20> kMap5BossRooms = {{
    {6309, {14, 167}, "map5_switch_boss_14_167", 6317, {16, 168}, {16, 166}, 6318, {11, 166}, {11, 167}, {9, 166}, 0, {}},
    {6320, {119, 169}, "map5_switch_boss_119_169", 6321, {117, 170}, {117, 168}, 6322, {122, 170}, {122, 169}, {122, 168}, 0, {}},
    {6323, {66, 128}, "map5_switch_boss_66_128", 6324, {65, 126}, {67, 126}, 6325, {65, 131}, {66, 131}, {65, 131}, 0, {}},
    {6326, {37, 98}, "map5_switch_boss_37_98", 6327, {36, 96}, {38, 96}, 6328, {36, 101}, {37, 101}, {36, 101}, 0, {}},
    {6329, {84, 55}, "map5_switch_boss_84_55", 6330, {82, 56}, {82, 54}, 6331, {90, 56}, {90, 55}, {90, 54}, 0, {}},
    {6335, {128, 190}, "map5_switch_boss_128_190", 6336, {130, 191}, {130, 189}, 6337, {124, 189}, {124, 190}, {122, 189}, 6334, {151, 193}},
    {6339, {133, 130}, "map5_switch_boss_133_130", 6340, {135, 131}, {135, 129}, 6341, {129, 129}, {129, 130}, {127, 129}, 6338, {127, 149}},
    {6343, {129, 101}, "map5_switch_boss_129_101", 6344, {127, 102}, {127, 100}, 6345, {132, 102}, {132, 101}, {132, 100}, 6342, {97, 115}},
    {6347, {100, 85}, "map5_switch_boss_100_85", 6348, {102, 86}, {102, 84}, 6349, {97, 84}, {97, 85}, {95, 84}, 6346, {151, 118}},
    {6351, {102, 35}, "map5_switch_boss_102_35", 6352, {104, 36}, {104, 34}, 6353, {98, 34}, {98, 35}, {96, 34}, 6350, {108, 65}},
    {6355, {97, 9}, "map5_switch_boss_97_9", 6356, {96, 7}, {98, 7}, 6357, {96, 11}, {97, 11}, {96, 11}, 6354, {89, 28}},
    {6359, {184, 191}, "map5_switch_boss_184_191", 6360, {183, 193}, {185, 193}, 6361, {185, 188}, {184, 188}, {183, 186}, 6358, {199, 167}},
    {6363, {224, 124}, "map5_switch_boss_224_124", 6364, {222, 125}, {222, 123}, 6365, {227, 125}, {227, 124}, {227, 123}, 6362, {207, 145}},
    {6367, {189, 114}, "map5_switch_boss_189_114", 6368, {187, 115}, {187, 113}, 6369, {192, 115}, {192, 114}, {192, 113}, 6366, {205, 115}},
    {6371, {197, 5}, "map5_switch_boss_197_5", 6372, {199, 6}, {199, 4}, 6373, {194, 4}, {194, 5}, {192, 4}, 6370, {155, 56}},
    {6375, {283, 194}, "map5_switch_boss_283_194", 6376, {281, 195}, {281, 193}, 6377, {286, 195}, {286, 194}, {286, 193}, 6374, {223, 173}},
    {6379, {282, 150}, "map5_switch_boss_282_150", 6380, {280, 151}, {280, 149}, 6381, {285, 151}, {285, 150}, {285, 149}, 6378, {256, 141}},
    {6383, {283, 82}, "map5_switch_boss_283_82", 6384, {281, 83}, {281, 81}, 6385, {286, 83}, {286, 82}, {286, 81}, 6382, {287, 114}},
    {6387, {269, 9}, "map5_switch_boss_269_9", 6388, {268, 11}, {270, 11}, 6389, {270, 6}, {269, 6}, {268, 4}, 6386, {216, 57}},
    {6391, {244, 6}, "map5_switch_boss_244_6", 6392, {242, 7}, {242, 5}, 6393, {247, 7}, {247, 6}, {247, 5}, 6390, {249, 18}},
}};
// clang-format on
