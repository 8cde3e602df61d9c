/*
 * Supplies the home's fixed data: walk routes, reward and stock lists, level-up materials, figure
 * models, attribute keys, fishing rows and sound paths. Plain lists are constants; composed tables
 * come from functions that build a new value on each call or, for the level-up materials,
 * overwrite the table passed in. Position carries the meaning in many of them, so entries cannot
 * be moved or dropped freely. Fishing rows left at their default id of -1 are the ones
 * DiaoYuChanChu passes over.
 */
#include "home/HomeTables.h"

#include <algorithm>
#include <initializer_list>

#include "engine/base/Log.h"

namespace home_tables {
namespace {

using Points = std::vector<engine::Vec2>;

HomeRoute route(std::initializer_list<engine::Vec2> points, int seconds) {
  return HomeRoute{Points(points), seconds};
}

// A route made of runs of points that several routes share.
HomeRoute routeThrough(std::initializer_list<Points> runs, int seconds) {
  Points points;
  // Runs are joined as they stand, with no point added at a joint, so each should begin near where
  // the previous one ends: {406, 374} leads into {395, 442}.
  for (const Points& run : runs) points.insert(points.end(), run.begin(), run.end());
  return HomeRoute{points, seconds};
}

// These vectors are filled during start-up, so walkRoutes must not be called from another file's
// static initializer, where they may still be empty.
const Points kYardSteps = {{549, 373}, {476, 352}, {406, 374}};
const Points kMainPath = {{395, 442}, {391, 534}, {394, 628}, {392, 720}, {386, 812}};
const Points kToGate = {{343, 910}, {297, 977}, {247, 1063}, {231, 1166}, {228, 1275}};

}  // namespace

std::map<int, HomeRoute> walkRoutes() {
  std::map<int, HomeRoute> routes;
  // Ends at {209, 467}, where route 1010 begins; 1002 and 1020, 1003 and 1030, and 1004 and 1040
  // meet in the same way, so move both ends together.
  routes[1001] = route({{567, 364}, {422, 352}, {309, 400}, {209, 467}}, 4);
  routes[1002] = route({{588, 367}, {411, 352}, {321, 522}, {230, 682}}, 5);
  routes[1003] = route({{567, 367}, {411, 352}, {476, 499}, {560, 621}}, 5);
  routes[1004] = routeThrough({kYardSteps, kMainPath, {{445, 845}, {514, 849}}}, 7);
  routes[1006] = routeThrough({kYardSteps, kMainPath, kToGate}, 12);
  routes[1010] = route({{209, 467}, {305, 366}, {424, 312}, {568, 327}}, 4);
  routes[1020] = route({{230, 682}, {295, 495}, {401, 317}, {593, 328}}, 6);
  routes[1030] = route({{560, 621}, {423, 487}, {401, 317}, {593, 328}}, 5);
  routes[1040] = route({{514, 849},
                        {436, 846},
                        {356, 825},
                        {338, 733},
                        {339, 638},
                        {348, 546},
                        {363, 453},
                        {376, 366},
                        {440, 311},
                        {535, 325}},
                       8);
  routes[1050] = route({{740, 883},
                        {606, 881},
                        {504, 879},
                        {395, 856},
                        {348, 755},
                        {341, 635},
                        {342, 502},
                        {358, 369},
                        {472, 316},
                        {585, 345}},
                       11);
  routes[1060] = route({{173, 1273},
                        {174, 1179},
                        {183, 1058},
                        {206, 969},
                        {262, 899},
                        {347, 839},
                        {344, 745},
                        {335, 646},
                        {325, 552},
                        {305, 447},
                        {272, 365},
                        {215, 297},
                        {136, 276}},
                       12);
  // Must follow 1060: operator[] on a missing key would create an empty route and copy that.
  routes[1067] = routes[1060];
  routes[1070] = route({{149, 255}, {243, 274}, {341, 308}, {436, 311}, {535, 325}, {549, 373}}, 6);
  // Starts where 1060 ends, at {136, 276}; with its shared runs it has 4 + 5 + 5 = 14 points.
  routes[1076] = routeThrough({{{136, 276}, {215, 297}, {284, 312}, {349, 371}}, kMainPath, kToGate}, 12);
  return routes;
}

HomeRoute merchantArrival() {
  return route({{542, 1290}, {535, 1204}, {534, 1113}, {550, 1024}, {567, 943}, {564, 859}}, 5);
}

HomeRoute merchantLeaving() {
  // Reverses its own copy, so a change to the arrival carries over to both walks and their seconds
  // stay equal.
  HomeRoute back = merchantArrival();
  std::reverse(back.points.begin(), back.points.end());
  return back;
}

// Holds each record 0 to 39 exactly once. The array's size is fixed, so a dropped number would
// leave a trailing 0 and list character 0 twice.
const std::array<int, kRosterRecords> kListingOrder = {10, 0,  6,  18, 29, 1,  24, 20, 28, 33, 2,  3,  4,  5,
                                                       7,  8,  9,  19, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23,
                                                       25, 26, 27, 30, 31, 32, 34, 35, 36, 37, 38, 39};

const std::array<RewardPair, 7> kSignInRewards = {
    {{84, 5}, {206, 3}, {198, 1}, {113, 60}, {207, 5}, {199, 1}, {61, 1000}}};

const std::array<std::array<RewardPair, 7>, 5> kCyclicSignInRewards = {{
    {{{16, 5}, {83, 10}, {61, 200}, {10, 30}, {57, 1}, {18, 5}, {177, 1}}},
    {{{16, 5}, {84, 3}, {61, 200}, {13, 25}, {57, 1}, {17, 5}, {177, 1}}},
    {{{22, 20}, {84, 3}, {61, 200}, {83, 10}, {57, 1}, {206, 1}, {177, 1}}},
    {{{16, 5}, {61, 200}, {22, 20}, {50, 10}, {57, 1}, {84, 3}, {177, 1}}},
    {{{61, 100}, {83, 10}, {61, 200}, {49, 10}, {57, 1}, {206, 1}, {177, 1}}},
}};

// The blanks let a search for " 14 " miss 140. The blank that ends each joined piece matters too:
// without it 40 and 41 would run together as 4041.
const std::array<const char*, 6> kMerchantStock = {
    "",
    " 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 39 40 "
    "41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 "
    "77 78 79 80 81 82 83 84 85 86 87 88 89 90 91 93 93 94 95 96 97 98 99 100 101 102 103 104 105 106 107 108 109 "
    "110 111 112 113 114 115 116 117 118 119 120 121 122 123 124 125 126 127 128 129 145 158 159 160 161 162 163 "
    "164 165 166 167 168 169 170 171 172 173 174 177 179 180 181 182 183 184 185 186 187 188 189 190 191 192 193 "
    "194 195 196 197 198 199 200 201 202 203 204 205 206 207 208 209 210 211 212 213 214 215 216 217 218 219 220 "
    "221 222 448 449 450 451 ",
    " 146 150 154 237 238 239 130 135 140 ",
    " 147 151 155 175 176 130 135 140 131 136 141 223 ",
    " 148 152 156 37 38 130 135 140 131 136 141 132 137 142 224 ",
    " 149 153 157 130 135 140 131 136 141 132 137 142 133 138 143 225 ",
};

// Level L from 4 to 10 and material k from 0 to 2 use column (L - 4) * 3 + k, so level 5 is
// columns 3 to 5. For character 0 those hold 5, 13 and 4 in row 1, against ids 306, 307 and 251 in
// row 0. Columns from 21 up stay 0.
void fillLevelUpMaterials(std::array<std::array<int, 60>, kRosterRecords>& table) {
  static constexpr int kMaterials[7][3] = {{304, 305, 250}, {306, 307, 251}, {308, 309, 252}, {310, 311, 253},
                                           {312, 313, 296}, {314, 315, 297}, {314, 315, 297}};
  static constexpr int kAmounts[kRosterCount][3] = {
      {5, 13, 4},  {19, 5, 7},  {9, 10, 3},  {3, 7, 2},   {8, 5, 3},  {9, 9, 3},  {5, 6, 2},  {6, 9, 2},
      {8, 7, 4},   {5, 11, 5},  {6, 9, 2},   {10, 10, 6}, {7, 8, 2},  {8, 10, 4}, {10, 9, 4}, {13, 13, 5},
      {13, 14, 7}, {11, 10, 5}, {4, 5, 2},   {12, 10, 3}, {3, 13, 4}, {7, 8, 4},  {13, 2, 5}, {8, 4, 4},
      {7, 9, 3},   {10, 9, 4},  {5, 5, 5},   {12, 9, 4},  {7, 5, 5},  {5, 14, 2}, {5, 4, 2},  {5, 5, 5},
      {10, 8, 4},  {5, 4, 3},   {12, 13, 4}, {2, 17, 4},  {4, 12, 3}, {4, 15, 4}, {11, 12, 5}};
  for (auto& row : table) row.fill(0);
  for (int level = 0; level < 7; ++level) {
    for (int k = 0; k < 3; ++k) table[0][level * 3 + k] = kMaterials[level][k];
  }
  for (int c = 0; c < kRosterCount; ++c) {
    for (int level = 0; level < 7; ++level) {
      // The same three amounts repeat for all seven levels; the last character, 38, fills row 39,
      // the final one of the table.
      for (int k = 0; k < 3; ++k) table[c + 1][level * 3 + k] = kAmounts[c][k];
    }
  }
}

namespace {

using Ranges = std::array<int, 12>;
// Six pairs of first and last numbers, with the pairs counted from 0; -1 marks a pair with no
// range.
constexpr Ranges kResident = {30, 58, 170, 224, 60, 168, 0, 28, -1, -1, -1, -1};
constexpr Ranges kCharacter8 = {419, 447, 0, 53, 55, 184, 388, 417, 186, 255, 257, 386};
constexpr Ranges kShared = {30, 58, 170, 224, 60, 168, 0, 28, 226, 254, 256, 300};
constexpr Ranges kMerchant = {-1, -1, -1, -1, -1, -1, 0, 28, 30, 86, 88, 200};
// Ranges 3 to 5 are the second merchant's walk, talk and stand; the residents who share the
// model work past them.
constexpr Ranges kOldMan = {30, 58, 603, 657, 60, 168, 526, 602, 186, 239, 241, 524};

// Characters 26 and 38 and the second merchant share the old man's model.
constexpr const char* kSharedFile = "renwudongzuo/laotou.csb";

}  // namespace

RW_ActionDATA characterModel(int c) {
  if (c == 26 || c == 38) return {kSharedFile, kOldMan};
  char file[40];
  // 40 bytes are enough for any int: the path text takes 22, the number at most 11 and the
  // terminator 1.
  std::snprintf(file, sizeof file, "renwudongzuo/renwu%d.csb", c);
  return {file, c == 8 ? kCharacter8 : kResident};
}

RW_ActionDATA visitorModel(int v) {
  switch (v) {
    case 1:
      return {"renwudongzuo/huangbaopangzi.csb", kMerchant};
    case 2:
      return {kSharedFile, kOldMan};
    case 3:
      return {"renwudongzuo/lansejunren.csb", kMerchant};
    // Takes 4 to 6 and any other number unchecked, so a wrong v still yields a path.
    default: {
      char file[40];
      std::snprintf(file, sizeof file, "renwudongzuo/juqing%d.csb", v);
      return {file, kShared};
    }
  }
}

// A key's place decides which value it stands for, and the order is not alphabetical: ar comes
// between ai and aj. Sorting the list would shift the fields after it.
const std::array<const char*, 15> kBaseKeys = {"ad", "ae", "af", "ag", "ah", "ai", "ar", "aj",
                                               "ak", "al", "am", "an", "ao", "ap", "aq"};
const std::array<const char*, 12> kMaterialKeys = {"bb", "bc", "bd", "be", "bf", "bg",
                                                   "bi", "bj", "bk", "bl", "bm", "bn"};
const std::array<const char*, 6> kFactorKeys = {"bp", "bq", "br", "bs", "bt", "bu"};
const std::array<const char*, 18> kValueKeys = {"cb", "cc", "cd", "ce", "cf", "cg", "ci", "cj", "ck",
                                                "cl", "cm", "cn", "cp", "cq", "cr", "cs", "ct", "cu"};
const std::array<const char*, 12> kExtraKeys = {"da", "db", "dc", "dd", "de", "df", "dg", "dh", "di", "dj", "dk", "dl"};
const std::array<const char*, 2> kExtraFactorKeys = {"dm", "dn"};

CatchTable fishingCatches() {
  CatchTable table{};
  const auto fill = [&table](int tier, std::initializer_list<CatchRow> rows) {
    // At most kFishingRowsPerTier rows may be passed, as the index is not checked.
    int k = 0;
    for (const CatchRow& row : rows) table[tier][k++] = row;
  };
  fill(0, {{5, 200, 2, 5}, {8, 30, 2, 3}, {12, 30, 2, 3}, {84, 2, 1, 1}, {206, 1, 1, 1}, {61, 1, 18, 38}});
  // Tiers 1 to 3 share their items and weights; their amounts grow with the bait.
  static constexpr int kIds[11] = {5, 7, 8, 10, 11, 12, 13, 108, 125, 126, 128};
  static constexpr int kWeights[11] = {100, 40, 100, 50, 50, 50, 50, 50, 50, 50, 50};
  static constexpr int kAmounts[3][11][2] = {
      {{34, 58}, {11, 19}, {17, 29}, {9, 15}, {17, 29}, {34, 58}, {9, 15}, {1, 2}, {2, 3}, {2, 4}, {1, 1}},
      {{85, 145}, {28, 48}, {43, 73}, {21, 36}, {43, 73}, {85, 145}, {21, 36}, {3, 6}, {4, 7}, {6, 10}, {2, 4}},
      {{153, 261}, {51, 87}, {77, 131}, {38, 65}, {77, 131}, {153, 261}, {38, 65}, {6, 10}, {8, 13}, {10, 17}, {4, 7}},
  };
  // Weights total 640 in tier 1 and 840 in tiers 2 and 3, so the share of item 5 rises from about
  // 16 to about 36 percent.
  for (int tier = 1; tier < kFishingTiers; ++tier) {
    for (int k = 0; k < 11; ++k) {
      // The richest baits draw the first row three times as often.
      const int weight = k == 0 && tier > 1 ? 300 : kWeights[k];
      // For tier 2 and k = 1 this gives item 7, weight 40, 28 to 48 pieces; rows from 11 on keep
      // id -1.
      table[tier][k] = {kIds[k], weight, kAmounts[tier - 1][k][0], kAmounts[tier - 1][k][1]};
    }
  }
  return table;
}

const char* soundFile(int id) {
  static constexpr const char* kFiles[34] = {
      nullptr,
      "yx/jiali/jiali.mp3",
      "yx/anniu/kai.mp3",
      "yx/anniu/guan.mp3",
      "yx/anniu/anniu.mp3",
      "yx/anniu/anniu.mp3",
      "yx/anniu/anniu.mp3",
      "yx/anniu/anniu.mp3",
      "yx/anniu/anniu.mp3",
      "yx/anniu/anniu.mp3",
      "yx/anniu/wancheng.mp3",
      "yx/anniu/wancheng.mp3",
      "yx/anniu/wancheng.mp3",
      "yx/jiali/men.mp3",
      "yx/jiali/fang.mp3",
      "yx/anniu/anniu.mp3",
      "yx/jiali/jiaoyi.mp3",
      "yx/jiali/shuaigan.mp3",
      "yx/jiali/yu.mp3",
      "yx/jiali/mutou.mp3",
      "yx/jiali/mei.mp3",
      "yx/jiali/shangren.mp3",
      "yx/jiali/qiaoji.mp3",
      "yx/jiali/yaoshui.mp3",
      "yx/jiali/huo.mp3",
      "yx/anniu/anniu.mp3",
      "yx/jiali/shengji.mp3",
      "yx/jiali/cangku.mp3",
      "yx/jiali/cangku.mp3",
      "yx/jiali/jiaru.mp3",
      "yx/anniu/wancheng.mp3",
      "yx/anniu/wancheng.mp3",
      "yx/anniu/wancheng.mp3",
      "yx/donghua/zitiao/zitiao.mp3",
  };
  // Entry 0 is null so that sound numbers index directly; growing the list means raising 33 here
  // and the size of 34 together.
  return id >= 1 && id <= 33 ? kFiles[id] : nullptr;
}

}  // namespace home_tables
