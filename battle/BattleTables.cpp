/*
 * Answers battle questions about a monster or buff id from constant tables. Each row pairs a
 * result with the ids that share it; a lookup scans the rows in order, returns the first one that
 * lists the id, and otherwise gives a default. The tables are independent of each other, so a new
 * id has to be entered in each one where the default does not suit it. Monster 921, for example,
 * has entries in all four monster tables.
 */
#include "battle/BattleTables.h"

#include <algorithm>
#include <vector>

namespace {

// Linear search, so the id lists need no sorting; kEveryActionIds is in fact out of order.
bool listed(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct DeathRow {
  int animation;
  std::vector<int> ids;
};
// The vectors make these tables run-time objects, built during static initialisation, so lookups
// belong after that and not in another file's static initialisers.
const DeathRow kDeathRows[] = {
    {11, {30, 37, 901, 910}},
    {100, {306, 322, 325, 406, 416, 421, 704, 713, 719, 819, 902, 908, 911, 917, 919, 920, 921, 922, 923, 924}},
    {200, {925}},
};
constexpr int kDefaultDeathAnimation = 10;

// 153 and the monsters that share its figure.
const std::vector<int> kEveryActionIds = {322, 326, 411, 421, 153, 204, 208, 305, 508, 518, 702, 711, 921};

struct NameColourRow {
  engine::Color4B colour;
  std::vector<int> ids;
};
// An id should stand in one row only, because a repeat in a later row would never be reached.
const NameColourRow kNameColours[] = {
    {{58, 209, 62, 255}, {28,  30,  31,  32,  36,  37,  144, 159, 160, 161, 162, 163, 172, 173, 174, 203,
                          222, 230, 238, 239, 240, 241, 242, 322, 323, 324, 325, 327, 328, 329, 330, 331,
                          334, 335, 336, 337, 338, 339, 340, 341, 920, 921, 922, 923, 924, 925}},
    {{209, 207, 58, 255}, {25, 164, 175, 176, 177, 178, 221}},
    {{179, 34, 34, 255}, {26, 29, 181, 220, 326, 332, 333, 421, 521, 615, 719, 819, 919}},
};
constexpr engine::Color4B kDefaultNameColour{160, 160, 160, 255};

struct BackgroundRow {
  float y;
  float scale;
  uint8_t opacity;
  std::vector<int> ids;
};
// Rows are grouped by the full combination of y, scale and opacity, so changing a row moves every
// monster in it. To adjust a single monster, take its id out and put it in a row with the wanted
// values.
const BackgroundRow kBackgrounds[] = {
    {400, 1.7f, 120, {8, 9, 15, 24, 83, 167, 243, 304, 602, 609}},
    {600, 0.8f, 110, {4, 19, 30, 41, 42, 146, 151, 162, 172, 173, 174, 231, 323, 402, 412, 706, 715, 904, 913}},
    {600, 1.2f, 120, {230, 325, 406, 416, 704, 713, 902, 911}},
    {700, 1.0f, 120, {16, 23, 37, 156, 207, 405, 415, 901, 910}},
    {800, 1.1f, 120, {1, 10, 38, 43, 145, 510, 520}},
    {800, 1.4f, 120, {155, 164, 175, 176, 177, 178, 410, 420, 708, 717, 923}},
    {850, 1.0f, 120, {160, 221, 301, 312, 319, 403, 413, 705, 714, 920}},
    {900, 0.8f, 120, {25,  27,  31,  32,  36,  153, 161, 204, 208, 220, 238, 239, 240, 241, 242, 305, 308, 317,
                      322, 324, 401, 411, 421, 508, 518, 607, 614, 702, 711, 809, 818, 908, 917, 921, 925}},
    {900, 0.9f, 120, {181, 327, 328, 329, 330, 331, 334, 335, 336, 337, 338,
                      339, 340, 341, 808, 817, 819, 907, 909, 916, 918}},
    {900, 1.3f, 120, {26, 29, 203, 210, 216, 223, 224, 225, 234, 245, 248, 316, 407, 417, 719, 802, 811}},
    {950, 0.8f, 120, {7, 11, 147, 152, 169, 302, 501, 511}},
    {950, 0.9f, 120, {150, 168, 182, 206, 213, 215, 228, 318, 506, 516, 605, 612, 805, 814, 905, 914}},
    {1000, 0.8f, 120, {33,  34,  35,  144, 159, 212, 218, 219, 226, 227, 232, 236, 237, 246, 303, 306, 309, 310,
                       314, 320, 326, 332, 333, 507, 509, 517, 519, 603, 610, 707, 716, 803, 807, 812, 816, 919}},
    {1000, 1.0f, 120, {2, 6, 12, 18, 28, 39, 84, 148, 307, 315, 408, 418, 502, 512, 703, 709, 712, 718}},
    {1000, 1.1f, 120, {22, 40, 157, 202, 505, 515, 701, 710, 906, 915}},
    {1000, 1.3f, 120, {163, 179, 180, 205, 235, 409, 419}},
    {1000, 1.5f, 120, {222}},
    {1050, 1.0f, 120, {149, 170, 313, 504, 514}},
    {1050, 1.1f, 120, {3, 17, 20, 165, 209, 404, 414, 604, 611, 804, 813, 903, 912, 924}},
    {1100, 0.8f, 120, {13, 21, 158, 201, 217, 229, 233, 244, 247, 249, 311, 503, 513, 606, 613, 615, 801, 810, 922}},
    {1200, 0.8f, 120, {521}},
    {1200, 1.3f, 120, {5, 14, 154, 166, 171, 211, 214, 321, 601, 608, 806, 815}},
};

struct BuffPictureRow {
  int picture;
  std::vector<int> ids;
};
// Picture numbers and buff ids overlap as numbers but are separate: 510 is the picture of buff
// 910, while buff 510 itself shows picture 507.
const BuffPictureRow kBuffPictures[] = {
    {102, {1102, 1103, 1104, 1105, 108, 803, 1830}},
    {103, {4029, 4033, 4041}},
    {202, {704, 308, 304, 3001, 4037}},
    {203, {903, 318, 4039}},
    {702, {900}},
    {14, {101, 4040, 4042}},
    {402, {1831, 4035, 4032}},
    {403, {404, 401, 511, 909, 3010, 4034}},
    {309, {314}},
    {507, {508, 501, 510}},
    {509, {504, 4049}},
    {303, {311, 310, 306, 316, 833, 908, 836, 4036, 4050, 4051, 4052, 886}},
    {201, {902, 911, 913, 4038}},
    {1111, {325, 835, 4047, 4046, 512, 901, 904, 905, 906, 3000, 3004, 3005, 3006, 3007, 3008, 3009, 834}},
    {510, {910}},
};

}  // namespace

// Monster 925 gives 200 and monster 37 gives 11; an id in no row gives 10.
int deathAnimation(MonsterName id) {
  for (const DeathRow& row : kDeathRows) {
    if (listed(row.ids, id)) return row.animation;
  }
  return kDefaultDeathAnimation;
}

// Only the id is read, so the answer stays the same throughout a fight, whatever the monster's
// blood or other state.
bool countsEveryAction(const Monster& m) {
  return listed(kEveryActionIds, m.id);
}

engine::Color4B monsterNameColour(MonsterName id) {
  for (const NameColourRow& row : kNameColours) {
    if (listed(row.ids, id)) return row.colour;
  }
  return kDefaultNameColour;
}

BackgroundPlacement backgroundPlacement(MonsterName id) {
  for (const BackgroundRow& row : kBackgrounds) {
    // Sets found to true along with the row's values: id 4 gives y 600, scale 0.8 and opacity 110.
    if (listed(row.ids, id)) return {true, row.y, row.scale, row.opacity};
  }
  // The struct's own defaults, with found false; callers should test found, since y 0 and scale 1
  // do not come from a row.
  return {};
}

int buffPictureNumber(int32_t buffId) {
  // The table is applied once and its result is not looked up again, so buff 910 ends at 510 and
  // does not go on to 507.
  for (const BuffPictureRow& row : kBuffPictures) {
    if (listed(row.ids, buffId)) return row.picture;
  }
  // A buff without a row uses its own id as the picture number, so only buffs that borrow another
  // number need an entry.
  return buffId;
}
