/*
 * Builds at compile time the sorted table that ties the ids from 8000 to 8535 to their script
 * templates and arguments, and hands it out through secondMapOuterRows(). The data stands in
 * compact tables grouped by template, with runs of ids where neighbours share values. buildRows()
 * unrolls them into OuterRow entries, whose templet is an adapter that picks its arguments out of
 * the same row. A new id therefore needs an entry in one table, a new kLiveIds and, for a chest, a
 * block in the loot groups; the static_asserts check the finished table.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "scripts/OuterRowAdapters.h"

namespace {

using SL = ScriptList;
using TQ = ScriptListForTQ;
using engine::Vec2;
using namespace outer_rows;

// The template function is a template argument rather than a row value, so each instantiation is a
// plain function with the one signature the templet field takes. Id 8374 ends up as
// getScriptTemplet8007(s, 8374, 0, "64_76"): n[0] is the third argument and the text the last.
template <Script (*templet)(int, int, int, std::string)>
Script boardTile(int s, int id, const OuterRow& r) {
  return templet(s, id, r.n[0], r.text);
}

// Its ids 8113, 8119 and 8131 are gaps in kBare's runs of template 9, so those runs must stay
// split around them.
Script t10(int s, int id, const OuterRow& r) {
  return SL::getScriptTemplet10(s, id, r.n[0]);
}

Script t135(int s, int id, const OuterRow& r) {
  return SL::getScriptTemplet135(s, id, pages(r), r.n[0]);
}

Script t8023(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet8023(s, id, r.n[0]);
}

// --- The table, in the shapes the map's own lists give it.

// Template 88's chests: every id with its six fixed numbers by pattern, the loot group by block.
struct ChestPattern {
  // The order matters, because kChestPatterns fills these by position. It isn't the order of n:
  // buildRows() puts the loot group between battleChance and lootChance, so trapBuff ends up in
  // n[5] and trapChance in n[6].
  int kind, battleGroup, battleChance, lootChance, trapBuff, trapChance;
  std::span<const IdRun> ids;
};

// Runs include both ends, so {8001, 8003} gives three ids. Many breaks mark ids that another table
// owns: 8041 is in kTwoPress, 8042 in kBrokenChests. Widening a run over such an id would give it
// two rows.
constexpr IdRun kPlainChests[] = {
    {8001, 8003}, {8008, 8011}, {8024, 8024}, {8031, 8031}, {8035, 8035}, {8039, 8040}, {8045, 8045}, {8047, 8047},
    {8049, 8049}, {8051, 8052}, {8054, 8055}, {8057, 8057}, {8060, 8061}, {8063, 8063}, {8065, 8072}, {8075, 8076},
    {8078, 8078}, {8082, 8085}, {8088, 8088}, {8090, 8093}, {8096, 8099}, {8352, 8353}, {8355, 8358}, {8360, 8362},
    {8364, 8364}, {8366, 8366}, {8402, 8402}, {8423, 8425}, {8429, 8429}, {8459, 8459}, {8466, 8466}, {8469, 8469}};
// These differ from the plain chests in carrying buff 120 with a chance of 0. They need a list of
// their own because the buff number is still passed to the template.
constexpr IdRun kNeverHitChests[] = {{8028, 8028}, {8381, 8381}, {8384, 8386}, {8393, 8393}, {8396, 8401}, {8403, 8403},
                                     {8418, 8419}, {8427, 8427}, {8460, 8460}, {8476, 8477}, {8479, 8481}, {8483, 8483},
                                     {8487, 8487}, {8495, 8498}, {8500, 8502}, {8509, 8510}, {8512, 8515}, {8517, 8517},
                                     {8519, 8523}, {8525, 8526}, {8531, 8534}};
// Lists named with a number carry the first id they hold. Another id can join when all six numbers
// agree, as 8363 does in k8079.
constexpr IdRun k8027[] = {{8027, 8027}};
constexpr IdRun k8029[] = {{8029, 8030}, {8032, 8033}};
constexpr IdRun k8034[] = {{8034, 8034}};
constexpr IdRun kBrokenChests[] = {{8042, 8042}, {8044, 8044}};
constexpr IdRun k8046[] = {{8046, 8046}};
constexpr IdRun k8050[] = {{8050, 8050}};
constexpr IdRun k8053[] = {{8053, 8053}, {8056, 8056}};
constexpr IdRun k8062[] = {{8062, 8062}};
constexpr IdRun k8064[] = {{8064, 8064}};
// Loot chance 0 and trap chance 100. Both ids still have an entry in the loot groups, with group
// 0, which the check on the finished rows accepts.
constexpr IdRun kPureTraps[] = {{8077, 8077}, {8081, 8081}};
// One pattern can serve several loot groups: 8079 gets 1060, 8080 gets 1059 and 8363 gets 1118,
// each from its own block.
constexpr IdRun k8079[] = {{8079, 8080}, {8363, 8363}};
constexpr IdRun k8087[] = {{8087, 8087}, {8089, 8089}};
constexpr IdRun k8094[] = {{8094, 8094}};
constexpr IdRun k8095[] = {{8095, 8095}, {8485, 8485}};
constexpr IdRun k8345[] = {{8345, 8345}, {8348, 8348}};
// 8348 splits these runs because it belongs to k8345, with loot chance 60 and trap chance 40
// against 100 and 20 here.
constexpr IdRun k8346[] = {{8346, 8347}, {8349, 8351}};
constexpr IdRun k8354[] = {{8354, 8354}, {8359, 8359}};
constexpr IdRun k8365[] = {{8365, 8365}};
constexpr IdRun k8367[] = {{8367, 8367}};
constexpr IdRun k8484[] = {{8484, 8484}};
constexpr IdRun k8499[] = {{8499, 8499}};
constexpr IdRun k8503[] = {{8503, 8503}};
constexpr IdRun k8518[] = {{8518, 8518}};
constexpr IdRun k8524[] = {{8524, 8524}};

constexpr ChestPattern kChestPatterns[] = {
    {0, 0, 0, 100, 0, 0, kPlainChests}, {0, 0, 0, 100, 120, 0, kNeverHitChests},
    {0, 0, 0, 100, 141, 20, k8027},     {0, 0, 0, 80, 169, 20, k8029},
    {0, 0, 0, 90, 0, 0, k8034},         {2, 0, 0, 100, 0, 0, kBrokenChests},
    {0, 101, 50, 100, 0, 0, k8046},     {0, 0, 0, 50, 159, 50, k8050},
    {0, 0, 0, 100, 148, 50, k8053},     {0, 0, 0, 50, 142, 50, k8062},
    {0, 0, 0, 50, 170, 50, k8064},      {0, 0, 0, 0, 142, 100, kPureTraps},
    {0, 0, 0, 50, 163, 50, k8079},      {0, 0, 0, 40, 175, 60, k8087},
    {0, 102, 50, 50, 0, 0, k8094},      {0, 103, 50, 50, 0, 0, k8095},
    {0, 0, 0, 60, 148, 40, k8345},      {0, 0, 0, 100, 169, 20, k8346},
    {0, 0, 0, 50, 125, 50, k8354},      {0, 0, 0, 50, 0, 0, k8365},
    {0, 0, 0, 100, 163, 50, k8367},     {0, 103, 15, 60, 175, 100, k8484},
    {0, 0, 0, 60, 147, 100, k8499},     {0, 0, 0, 60, 128, 100, k8503},
    {0, 0, 0, 85, 129, 100, k8518},     {0, 0, 0, 85, 170, 100, k8524},
};

// The containers' loot groups, by blocks.
constexpr GroupRun kLootGroups[] = {
    {8001, 8001, 1024}, {8002, 8003, 1020}, {8008, 8011, 1001}, {8024, 8024, 1027}, {8027, 8027, 1025},
    {8028, 8028, 1028}, {8029, 8033, 1005}, {8034, 8034, 1019}, {8035, 8035, 1026}, {8039, 8040, 1022},
    {8041, 8047, 1029}, {8049, 8057, 1010}, {8060, 8061, 1057}, {8062, 8065, 1049}, {8066, 8070, 1070},
    {8071, 8072, 1111}, {8075, 8076, 1046}, {8077, 8077, 0},    {8078, 8078, 1113}, {8079, 8079, 1060},
    {8080, 8080, 1059}, {8081, 8081, 0},    {8082, 8085, 1080}, {8087, 8089, 1088}, {8090, 8093, 1096},
    {8094, 8094, 1053}, {8095, 8095, 1075}, {8096, 8096, 1114}, {8097, 8099, 1040}, {8345, 8367, 1118},
    {8380, 8381, 1038}, {8382, 8382, 1066}, {8383, 8383, 1065}, {8384, 8386, 1067}, {8393, 8396, 1076},
    {8397, 8400, 1107}, {8401, 8402, 1105}, {8403, 8404, 1043}, {8418, 8418, 1045}, {8419, 8419, 1054},
    {8420, 8420, 1048}, {8421, 8421, 1055}, {8422, 8425, 1061}, {8426, 8426, 1095}, {8427, 8429, 1101},
    {8459, 8459, 1142}, {8460, 8460, 1117}, {8461, 8461, 1116}, {8466, 8466, 1141}, {8469, 8469, 1037},
    {8476, 8476, 1100}, {8477, 8477, 1104}, {8478, 8479, 1143}, {8480, 8480, 1150}, {8481, 8481, 1146},
    {8483, 8484, 1148}, {8485, 8485, 1147}, {8487, 8487, 1056}, {8488, 8488, 97},   {8489, 8489, 30},
    {8494, 8503, 1151}, {8509, 8526, 1161}, {8531, 8534, 229},
};

// Two-press containers: the seven numbers, then the loot of the second search.
struct TwoPressRow {
  int id;
  bool extraRewardForm;  // built by the extra-reward container's template
  // secondGroup is written out for each row and isn't looked up in the loot groups: 8043 lies in
  // the 1029 block there but has 1031 here.
  int kind, battleGroup, battleChance, trapBuff, trapChance, secondGroup;
};

// A row can hold both a battle and a trap: 8494 has battle group 104 at chance 50 and buff 174 at
// chance 100.
constexpr TwoPressRow kTwoPress[] = {
    {8041, false, 2, 0, 0, 166, 100, 1029},   {8043, false, 2, 101, 100, 0, 0, 1031},
    {8380, false, 0, 0, 0, 171, 100, 1038},   {8382, false, 0, 0, 0, 164, 100, 1066},
    {8383, false, 0, 0, 0, 174, 100, 1065},   {8394, true, 0, 103, 100, 0, 0, 1077},
    {8395, false, 0, 0, 0, 174, 100, 1078},   {8404, false, 0, 0, 0, 143, 100, 1044},
    {8420, false, 0, 102, 100, 0, 0, 1048},   {8421, false, 0, 102, 100, 0, 0, 1055},
    {8422, false, 0, 102, 100, 0, 0, 1061},   {8426, false, 0, 103, 100, 0, 0, 1095},
    {8428, false, 0, 103, 100, 0, 0, 1102},   {8461, false, 0, 104, 100, 0, 0, 1116},
    {8478, true, 0, 103, 100, 0, 0, 1143},    {8488, false, 2, 31, 100, 0, 0, 97},
    {8489, false, 2, 1, 100, 0, 0, 30},       {8494, false, 0, 104, 50, 174, 100, 1151},
    {8511, false, 0, 104, 0, 148, 100, 1163}, {8516, false, 0, 104, 100, 120, 0, 1168},
};

// Pit traps whose ids run down one column: ids first to last land on (x, firstY), (x, firstY - 1)...
struct ColumnRun {
  int first;
  int last;
  int x;
  int firstY;
};

// Column 117 starts at 8173, since 8172 at (117, 17) uses template 155 and stands in kPits155.
constexpr ColumnRun kFirstAreaPits[] = {
    {8151, 8153, 95, 17},  {8154, 8155, 97, 18},  {8156, 8156, 98, 17},  {8157, 8157, 108, 14},
    {8158, 8161, 109, 14}, {8162, 8166, 112, 18}, {8167, 8170, 113, 16}, {8171, 8171, 114, 18},
    {8173, 8177, 117, 16}, {8178, 8178, 118, 17}, {8179, 8185, 119, 17}, {8186, 8191, 121, 17},
};

// Listed tile by tile because template 8008 holds tiles in between: 8194 at (106, 46) and 8196 at
// (106, 44) are here, while 8195 at (106, 45) is in kPits8008. Moving a pit from one table to
// another changes the template that builds it.
constexpr TileRow kSecondAreaPits[] = {{8194, {106, 46}}, {8196, {106, 44}}, {8204, {108, 50}}, {8205, {108, 54}},
                                       {8206, {108, 55}}, {8209, {106, 55}}, {8210, {106, 54}}, {8275, {105, 60}},
                                       {8276, {109, 60}}, {8279, {106, 53}}, {8282, {106, 52}}, {8287, {106, 47}}};
constexpr TileRow kPits155[] = {{8136, {98, 18}},  {8137, {108, 11}}, {8138, {112, 13}},
                                {8139, {114, 17}}, {8140, {117, 11}}, {8141, {121, 18}},
                                {8172, {117, 17}}, {8301, {135, 46}}, {8302, {134, 44}}};
constexpr TileRow kPits8008[] = {
    {8192, {106, 51}}, {8193, {106, 50}}, {8195, {106, 45}}, {8197, {106, 43}}, {8198, {108, 43}},
    {8199, {108, 45}}, {8200, {108, 46}}, {8201, {108, 47}}, {8202, {108, 48}}, {8203, {108, 49}},
    {8207, {108, 57}}, {8208, {106, 56}}, {8277, {106, 57}}, {8278, {108, 56}}, {8280, {108, 53}},
    {8281, {109, 53}}, {8283, {108, 52}}, {8284, {108, 51}}, {8285, {106, 49}}, {8286, {106, 48}},
    {8288, {109, 47}}, {8289, {110, 47}}, {8290, {109, 46}}, {8291, {109, 45}}, {8292, {110, 45}}};
// The first eight fall by three within a column (45, 42, 39, 36), not by one, so a ColumnRun can't
// express them.
constexpr TileRow kPits8009[] = {{8293, {131, 45}}, {8294, {131, 42}}, {8295, {131, 39}}, {8296, {131, 36}},
                                 {8297, {139, 45}}, {8298, {139, 42}}, {8299, {139, 39}}, {8300, {139, 36}},
                                 {8303, {134, 40}}, {8304, {135, 37}}, {8305, {136, 37}}};

// Step-on transfers within the map: id runs, the target and the facing after it.
struct TransferRow {
  int first;
  int last;
  Vec2 tile;
  int facing;
};

// Different ids may share a target: 8311 to 8315 and 8326 lead to (45, 70) with facing 4. A run
// fits only where target and facing are the same for all its ids.
constexpr TransferRow kTransfers[] = {
    {8148, 8148, {93, 18}, 3},  {8149, 8149, {108, 18}, 3}, {8150, 8150, {32, 40}, 3},  {8306, 8306, {93, 29}, 2},
    {8307, 8307, {46, 22}, 4},  {8308, 8308, {109, 40}, 2}, {8309, 8309, {75, 20}, 4},  {8310, 8310, {152, 36}, 2},
    {8311, 8315, {45, 70}, 4},  {8316, 8316, {158, 36}, 2}, {8317, 8317, {164, 36}, 2}, {8318, 8318, {152, 36}, 2},
    {8319, 8319, {164, 36}, 2}, {8320, 8320, {158, 36}, 2}, {8321, 8322, {176, 36}, 2}, {8323, 8323, {167, 56}, 4},
    {8324, 8324, {170, 36}, 2}, {8325, 8325, {152, 36}, 2}, {8326, 8326, {45, 70}, 4},  {8327, 8327, {131, 33}, 4},
    {8328, 8328, {34, 65}, 2},  {8329, 8329, {10, 61}, 3},  {8330, 8330, {112, 67}, 2}, {8331, 8331, {131, 65}, 1},
    {8332, 8332, {116, 67}, 4}, {8333, 8333, {114, 69}, 3}, {8334, 8334, {114, 65}, 1}, {8335, 8335, {102, 67}, 4},
    {8336, 8336, {129, 67}, 2}, {8337, 8337, {10, 73}, 1},  {8338, 8338, {133, 67}, 4}, {8339, 8339, {100, 65}, 1},
    {8340, 8340, {131, 69}, 3}, {8341, 8341, {98, 67}, 2},  {8342, 8342, {116, 67}, 4}, {8343, 8343, {100, 69}, 3},
    {8344, 8344, {131, 65}, 1}, {8473, 8473, {128, 20}, 4}, {8474, 8474, {29, 37}, 1},
};

// Grouped by template, not by id: 8504 to 8508 stand before 8467. The order has no effect on the
// result, since buildRows() sorts the rows at the end.
constexpr BareRun kBare[] = {
    {{8142, 8147}, bare<&SL::getScriptTemplet157>},  {{8211, 8233}, bare<&SL::getScriptTemplet157>},
    {{8235, 8274}, bare<&SL::getScriptTemplet157>},  {{8434, 8458}, bare<&SL::getScriptTemplet157>},
    {{8007, 8007}, bare<&SL::getScriptTemplet9>},    {{8036, 8036}, bare<&SL::getScriptTemplet9>},
    {{8048, 8048}, bare<&SL::getScriptTemplet9>},    {{8109, 8112}, bare<&SL::getScriptTemplet9>},
    {{8114, 8118}, bare<&SL::getScriptTemplet9>},    {{8120, 8130}, bare<&SL::getScriptTemplet9>},
    {{8132, 8135}, bare<&SL::getScriptTemplet9>},    {{8471, 8472}, bare<&SL::getScriptTemplet9>},
    {{8475, 8475}, bare<&SL::getScriptTemplet9>},    {{8486, 8486}, bare<&SL::getScriptTemplet9>},
    {{8504, 8508}, bare<&SL::getScriptTemplet9>},    {{8467, 8468}, bare<&SL::getScriptTemplet32>},
    {{8530, 8530}, bare<&SL::getScriptTemplet32>},   {{8004, 8005}, bare<&SL::getScriptTemplet38>},
    {{8025, 8026}, bare<&SL::getScriptTemplet38>},   {{8037, 8038}, bare<&SL::getScriptTemplet38>},
    {{8102, 8107}, bare<&SL::getScriptTemplet38>},   {{8528, 8528}, bare<&SL::getScriptTemplet38>},
    {{8462, 8464}, bare<&TQ::getScriptTemplet8028>}, {{8482, 8482}, bare<&TQ::getScriptTemplet8028>},
    {{8000, 8000}, bare<&TQ::getScriptTempletTest>}, {{8368, 8368}, bare<&TQ::getScriptTemplet8001>},
    {{8369, 8369}, bare<&TQ::getScriptTemplet8002>}, {{8370, 8370}, bare<&TQ::getScriptTemplet8003>},
    {{8371, 8371}, bare<&TQ::getScriptTemplet8004>}, {{8372, 8372}, bare<&TQ::getScriptTemplet8005>},
    {{8373, 8373}, bare<&TQ::getScriptTemplet8006>}, {{8430, 8430}, bare<&TQ::getScriptTemplet8024>},
    {{8465, 8465}, bare<&TQ::getScriptTemplet8029>},
};

constexpr const char* kNotePage = "script_4003_text_1";

// The rows that stand alone: board tiles, the tombs, the plate sets, guarded gates and notes.
constexpr OuterRow kSingles[] = {
    {.id = 8113, .templet = t10, .n = {202}},
    {.id = 8119, .templet = t10, .n = {203}},
    {.id = 8131, .templet = t10, .n = {204}},
    {.id = 8374, .templet = boardTile<&TQ::getScriptTemplet8007>, .n = {0}, .text = "64_76"},
    {.id = 8375, .templet = boardTile<&TQ::getScriptTemplet8010>, .n = {1}, .text = "64_75"},
    {.id = 8376, .templet = boardTile<&TQ::getScriptTemplet8011>, .n = {2}, .text = "64_74"},
    {.id = 8377, .templet = boardTile<&TQ::getScriptTemplet8012>, .n = {3}, .text = "63_74"},
    {.id = 8378, .templet = boardTile<&TQ::getScriptTemplet8013>, .n = {4}, .text = "63_75"},
    {.id = 8379, .templet = boardTile<&TQ::getScriptTemplet8014>, .n = {5}, .text = "63_76"},
    {.id = 8405, .templet = boardTile<&TQ::getScriptTemplet8015>, .n = {0}, .text = "56_76"},
    {.id = 8406, .templet = boardTile<&TQ::getScriptTemplet8016>, .n = {1}, .text = "56_75"},
    {.id = 8407, .templet = boardTile<&TQ::getScriptTemplet8017>, .n = {2}, .text = "56_74"},
    {.id = 8408, .templet = boardTile<&TQ::getScriptTemplet8018>, .n = {3}, .text = "55_74"},
    {.id = 8409, .templet = boardTile<&TQ::getScriptTemplet8019>, .n = {4}, .text = "54_74"},
    {.id = 8410, .templet = boardTile<&TQ::getScriptTemplet8020>, .n = {5}, .text = "54_75"},
    {.id = 8411, .templet = boardTile<&TQ::getScriptTemplet8021>, .n = {6}, .text = "54_76"},
    {.id = 8412, .templet = boardTile<&TQ::getScriptTemplet8022>, .n = {7}, .text = "55_76"},
    {.id = 8413, .templet = t8023, .n = {0}},
    {.id = 8414, .templet = t8023, .n = {1}},
    {.id = 8415, .templet = t8023, .n = {2}},
    {.id = 8416, .templet = t8023, .n = {3}},
    {.id = 8417, .templet = t8023, .n = {4}},
    {.id = 8431, .templet = onTile<&TQ::getScriptTemplet8025>, .tile = {-1, -1}},
    {.id = 8432, .templet = onTile<&TQ::getScriptTemplet8026>, .tile = {-1, -1}},
    {.id = 8433, .templet = onTile<&TQ::getScriptTemplet8027>, .tile = {-1, -1}},
    {.id = 8470, .templet = keyed<&SL::getScriptTemplet89>, .pages = {"script_4001_text_1"}},
    {.id = 8490, .templet = t135, .n = {234}, .pages = {kNotePage, "script_4006_text_1"}},
    {.id = 8491, .templet = t135, .n = {235}, .pages = {kNotePage, "script_4007_text_1"}},
    {.id = 8492, .templet = t135, .n = {236}, .pages = {kNotePage, "script_4008_text_1"}},
    {.id = 8493, .templet = t135, .n = {97}, .pages = {kNotePage, "script_4009_text_1"}},
    {.id = 8527, .templet = t135, .n = {233}, .pages = {kNotePage, "script_4005_text_1"}},
    {.id = 8529, .templet = keyed<&SL::getScriptTemplet89>, .pages = {"script_4010_text_1"}},
    {.id = 8535,
     .templet = t10052,
     .text = "map/event/special_tips_bg/special_tips_bg_chuang.jpg",
     .pages = {"script_2121_text_1"},
     .memorandum = "bwl_str_132",
     .switchKey = "bwl_132_switch"},
};

constexpr int kFirstId = 8000;
constexpr int kLastId = 8535;
// The number of rows, not the width of the id range: 8000 to 8535 spans 536 ids, of which 28, such
// as 8006 and 8012 to 8023, have no row. It fixes the size of the array, so adding or removing an
// id must change it.
constexpr size_t kLiveIds = 508;

// The tables can be read in any order because sorting comes last. What they must keep to is that
// no id is produced twice, within a table or across two.
constexpr std::array<OuterRow, kLiveIds> buildRows() {
  RowList<kLiveIds> rows;
  auto add = [&](const OuterRow& row) { rows.add(row); };
  // The pattern gives six of the numbers and the id alone picks the loot group, so a loot block
  // may span several patterns.
  for (const ChestPattern& p : kChestPatterns) {
    for (const IdRun& run : p.ids) {
      for (int id = run.first; id <= run.last; ++id)
        add({.id = id,
             .templet = t88,
             .n = {p.kind, p.battleGroup, p.battleChance, groupOf(kLootGroups, id), p.lootChance, p.trapBuff,
                   p.trapChance}});
    }
  }
  // Fills the same first seven slots as a chest but leaves n[3] and n[4], a chest's loot group and
  // loot chance, at 0; the group of the second search goes to n[7]. For 8494 that gives {0, 104,
  // 50, 0, 0, 174, 100, 1151}.
  for (const TwoPressRow& r : kTwoPress) {
    add({.id = r.id,
         .templet = r.extraRewardForm ? twoPress<&TQ::getScriptTemplet9027> : twoPress<&TQ::getScriptTemplet8030>,
         .n = {r.kind, r.battleGroup, r.battleChance, 0, 0, r.trapBuff, r.trapChance, r.secondGroup}});
  }
  for (const ColumnRun& run : kFirstAreaPits) {
    // Run {8162, 8166, 112, 18} puts 8162 on (112, 18) and 8166 on (112, 18 - 4), that is (112,
    // 14). The casts are needed because braces refuse to narrow an int variable to float.
    for (int id = run.first; id <= run.last; ++id)
      add({.id = id,
           .templet = onTile<&SL::getScriptTemplet158>,
           .tile = {static_cast<float>(run.x), static_cast<float>(run.firstY - (id - run.first))}});
  }
  for (const TileRow& r : kSecondAreaPits)
    add({.id = r.id, .templet = onTile<&SL::getScriptTemplet158>, .tile = r.tile});
  for (const TileRow& r : kPits155) add({.id = r.id, .templet = onTile<&SL::getScriptTemplet155>, .tile = r.tile});
  for (const TileRow& r : kPits8008) add({.id = r.id, .templet = onTile<&TQ::getScriptTemplet8008>, .tile = r.tile});
  for (const TileRow& r : kPits8009) add({.id = r.id, .templet = onTile<&TQ::getScriptTemplet8009>, .tile = r.tile});
  // The map's name isn't part of TransferRow: "map2" is fixed here, so a transfer to another map
  // would need a new field.
  for (const TransferRow& r : kTransfers) {
    for (int id = r.first; id <= r.last; ++id)
      add({.id = id, .templet = t156, .n = {r.facing}, .tile = r.tile, .text = "map2"});
  }
  // These rows leave n, tile, text and pages at the defaults of OuterRow, so a template that needs
  // one of them can't go through kBare.
  for (const BareRun& run : kBare) {
    for (int id = run.ids.first; id <= run.ids.last; ++id) add({.id = id, .templet = run.templet});
  }
  for (const OuterRow& row : kSingles) add(row);
  return rows.sorted();
}

// Being constexpr, this forces buildRows() to run in the compiler, so no table is built at
// start-up.
constexpr std::array<OuterRow, kLiveIds> kRows = buildRows();

static_assert(idsRise(kRows));
// With the ids rising, the first and last rows bound all the others, so two comparisons cover the
// whole table.
static_assert(kRows.front().id >= kFirstId && kRows.back().id <= kLastId);
// Looks at t88 rows alone, because n[3] is a loot group in those. Zero passes, which the pure
// traps 8077 and 8081 need; a negative value stops the build.
static_assert(std::ranges::none_of(kRows, [](const OuterRow& r) { return r.templet == t88 && r.n[3] < 0; }),
              "every chest has its loot group");

}  // namespace

// The limits enclose ids without a row, such as 8006, so a caller can't take every id between them
// for a live one.
OuterBlock secondMapOuterRows() {
  return {kFirstId, kLastId, kRows};
}
