/*
 * Answers script ids for the second to fifth maps: it finds an id's row in a sorted constant
 * table, and the row's adapter unpacks the row's values into the argument list of one script
 * template. Templates have differing signatures, so the adapters give them one common function
 * type that a row can hold as a pointer. A lookup tries the inner ScriptList table first, then
 * these rows, then the boss-room table, and hands back the inner table's notFound script when none
 * of them has the id. The rows are constants whose order is checked at compile time, and the
 * lookup writes no shared state.
 */
#include "scripts/ScriptListForKW.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scripts/Map5BossRooms.h"
#include "scripts/ScriptList.h"

namespace {

// Declared ahead because the two types refer to each other: Templet takes a Row by reference, and
// Row stores a Templet. A reference to an incomplete type is enough for the alias.
struct Row;
using Templet = Script (*)(int step, int id, const Row& row);

// One id of the table: its template and the values of the template's own arguments; each
// template reads only the members it takes.
struct Row {
  // The search key of the table. Rows are written with designated initializers, which C++ accepts
  // only in declaration order, so moving a member of this struct breaks the rows that name it
  // together with a neighbour.
  int id = 0;
  // Has to be set in each row: getScriptById calls through it without testing for null, and the
  // compile-time check on the table looks at ids alone.
  Templet templet = nullptr;
  // Numeric arguments, whose meaning depends on the adapter: a battle group for t10, a direction
  // for t156, text numbers for textKeysOf. Seven places are needed because trigger1036 passes
  // seven numbers. Places a row leaves out are zero, so {3} is stored as 3 followed by six zeros.
  std::array<int, 7> n{};
  // A destination for the transfer templates and a plain tile argument for others. Adapters that
  // don't read it ignore whatever it holds, so a row may leave it out.
  engine::Vec2 tile{};
  // A pointer to a literal, not a std::string, which keeps the row usable in a constexpr table;
  // the strings are built when an adapter makes its call. The default is a valid pointer because
  // constructing a std::string from null is undefined.
  const char* text = "";  // key, map name or tip page
  // The background path for t110, the one adapter that reads it. As with text, it must point to
  // storage that lives as long as the table, which string literals do.
  const char* picture = "";
};

using KW = ScriptListForKW;
using SL = ScriptList;

// A template that takes nothing but the step and the id.
template <Script (*templet)(int, int)>
Script bare(int s, int id, const Row&) {
  // The wrapped function is a compile-time parameter, so each instantiation is an ordinary
  // function of type Templet and the row needs no extra data. The signature has to be exactly
  // (int, int): a template that also has a defaulted third parameter doesn't fit and needs an
  // adapter of its own.
  return templet(s, id);
}

// Passes the row's text as a key. In the rows that use this adapter the key carries the id of
// another row: 5012 passes "map2_script_5_34_5017_complete", with 5017 inside it. The compiler
// can't check that, so renumbering a row means searching these strings as well.
Script byKey1001(int s, int id, const Row& r) {
  return KW::getScriptTemplet1001(s, id, r.text);
}

// Serves 5018 to 5021, four rows that differ only in the coordinates inside their keys: 63 or 84
// first, 54 or 62 second. The key is therefore all that tells these scripts apart besides the id.
Script byKey1007(int s, int id, const Row& r) {
  return KW::getScriptTemplet1007(s, id, r.text);
}

// Serves 5049 to 5053, each with its own "map2_transfer_" key. The coordinates exist only inside
// the string; the row's tile is not read here, so setting it would have no effect.
Script byKey1031(int s, int id, const Row& r) {
  return KW::getScriptTemplet1031(s, id, r.text);
}

// Takes its one extra argument from tile. It is shared between maps: 5055 uses it with (61, 8) on
// the second map, and 6221 to 6224 use it on the fourth, so a change to the template reaches both.
Script door1033(int s, int id, const Row& r) {
  return KW::getScriptTemplet1033(s, id, r.tile);
}

// Hands over all seven numbers by position, zeros included. Row 5059 passes 0, 0, 0, 1037, 100, 0,
// 0 and row 5060 differs only in the fourth, 1075. A value left out in the middle of a row would
// shift the later ones, so leading zeros must be written out.
Script trigger1036(int s, int id, const Row& r) {
  return KW::getScriptTemplet1036(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

// The first number is the battle group: row 5045 starts template 10 with group 201.
Script t10(int s, int id, const Row& r) {
  return SL::getScriptTemplet10(s, id, r.n[0]);
}

// Ignores the row, just as bare would for the same function; the id is the only thing that
// separates one use from another.
Script t32(int s, int id, const Row&) {
  return SL::getScriptTemplet32(s, id);
}

// The braces build a list with a single text key, so a row can give this template one page only.
// Row 5005 becomes the list {"script_2001_text_1"} with the kXiangyaxi picture. Several pages
// would need the numbers of textKeysOf in place of text, since this adapter reads no numbers.
Script t110(int s, int id, const Row& r) {
  return SL::getScriptTemplet110(s, id, {r.text}, r.picture);
}

// The tile is the destination, with no map name: row 5001 passes (94, 16). A transfer that names a
// map goes through t156 instead.
Script t155(int s, int id, const Row& r) {
  return SL::getScriptTemplet155(s, id, r.tile);
}

// Reads three members: text as the map name, tile as the destination and the first number as the
// direction. Row 5003 gives "map2", (17, 40) and 3. The rows use directions 1 to 4; a row that
// forgets the number would pass 0 without any compile error.
Script t156(int s, int id, const Row& r) {
  return SL::getScriptTemplet156(s, id, r.text, r.tile, r.n[0]);
}

// Needs nothing from the row, so row 5002 is complete with an id and an adapter.
Script t157(int s, int id, const Row&) {
  return SL::getScriptTemplet157(s, id);
}

// Has the same argument shape as t155 but calls a different template, so the two can be swapped in
// a row without a compile error. Row 5004 passes (94, 15), one tile away from the destination of
// 5001.
Script t158(int s, int id, const Row& r) {
  return SL::getScriptTemplet158(s, id, r.tile);
}

// --- The third map's adapters.
// Text numbers n, zero-ended, as "script_<n>_text_1".
std::vector<std::string> textKeysOf(const Row& r) {
  // Starts empty and stays so if the first number is zero; the template then receives an empty
  // list, not a list holding one blank key.
  std::vector<std::string> keys;
  // Keeps the order of the row, which becomes the order of the list given to the template. With
  // all seven places filled the loop ends by itself, so no closing zero is needed then.
  for (int n : r.n) {
    // Zero ends the list, so it can't serve as a text number, and anything written after a zero is
    // dropped. Row 6155 has five numbers: the loop takes 3151, 3282, 3283, 3284 and 3285 and stops
    // at the sixth place, which is zero by default.
    if (n == 0) break;
    // The number becomes part of the key: 3005 gives "script_3005_text_1". The ending is fixed, so
    // a key with another ending can't be written as a number and has to go through a row's text
    // member.
    keys.push_back("script_" + std::to_string(n) + "_text_1");
  }
  return keys;
}

// Wraps a template that takes a list of text keys and nothing else. Template 110 doesn't fit
// because it also wants a background, hence its separate adapter. Row 6004 passes
// {"script_3005_text_1"} to template 106; the text number differs from the row's id and has to be
// looked up in the row, not worked out.
template <Script (*templet)(int, int, std::vector<std::string>)>
Script byTexts(int s, int id, const Row& r) {
  return templet(s, id, textKeysOf(r));
}

// Wraps a template whose single extra argument is a std::string taken by value. Rows may share a
// key while calling different templates: 6193 and 6194 both pass
// "map3_script_209_35_shixiang_complete", one to template 3052 and the other to 3053, so a changed
// key has to be changed in both.
template <Script (*templet)(int, int, std::string)>
Script byKey(int s, int id, const Row& r) {
  return templet(s, id, r.text);
}

// Used by row 6013, which writes its tile out as (-1, -1). Leaving the tile out would pass a
// value-initialised Vec2 in its place.
Script byTile3003(int s, int id, const Row& r) {
  return KW::getScriptTemplet3003(s, id, r.tile);
}

// Passes the first number unchanged, even when it is zero: row 6082 gives 0 while 6072 gives 918.
// The rule that zero ends a list belongs to textKeysOf and has no effect here.
Script buff3015(int s, int id, const Row& r) {
  return KW::getScriptTemplet3015(s, id, r.n[0]);
}

// Combines a key, a tile and a number. Row 6086 passes "map3_switch_33_66_jinren", (27, 47) and
// 366. Rows 6399 to 6402 pass the same four keys as 6086 to 6089 to template 3142, so renaming one
// here means renaming it there too.
Script guard3016(int s, int id, const Row& r) {
  return KW::getScriptTemplet3016(s, id, r.text, r.tile, r.n[0]);
}

// Pairs a key with the first number: row 6091 passes "map3_switch_20_47_jinren" and 2300. The key
// goes first in the call although the row's initializer lists the number before the text.
Script loot3018(int s, int id, const Row& r) {
  return KW::getScriptTemplet3018(s, id, r.text, r.n[0]);
}

// Serves the five rows 6114 to 6118, whose keys differ only in the first coordinate, running from
// 125 to 133 in steps of two. A wrong digit would still compile and would simply name another key.
Script tray3029(int s, int id, const Row& r) {
  return KW::getScriptTemplet3029(s, id, r.text);
}

// The number may repeat between rows, so it doesn't identify one: 6125, 6126 and 6133 all pass
// 350. Their keys differ, which keeps the three apart.
Script soldier3033(int s, int id, const Row& r) {
  return KW::getScriptTemplet3033(s, id, r.text, r.n[0]);
}

// Uses text and numbers together: the text stays a key, while the numbers become text keys. Row
// 6156 passes "map3_switch_114_94_sprite" with the list {"script_3152_text_1",
// "script_3153_text_1"}.
Script mark3037(int s, int id, const Row& r) {
  return KW::getScriptTemplet3037(s, id, r.text, textKeysOf(r));
}

// Rows come in pairs that share a key and differ in the tile: 6171 and 6172 both pass
// "map3_switch_27_3_sprite", with (300, 93) and (300, 85). The same holds for 6173 and 6174, so
// both rows of a pair must keep the same string.
Script pit3042(int s, int id, const Row& r) {
  return KW::getScriptTemplet3042(s, id, r.text, r.tile);
}

// The number can't be derived from the id: 6177 to 6181 pass 268, 267, 265, 269 and 266 in that
// order. Sorting these values to match the ids would give the scripts each other's argument.
Script plate3045(int s, int id, const Row& r) {
  return KW::getScriptTemplet3045(s, id, r.n[0]);
}

// Takes the same two members as mark3037 but calls another template. Row 6197 passes
// "map3_script_shixiang_zhuque_complete" and {"script_3218_text_1"}; rows 6203 to 6205 continue
// with texts 3219 to 3221.
Script hallDoor3059(int s, int id, const Row& r) {
  return KW::getScriptTemplet3059(s, id, r.text, textKeysOf(r));
}

// Paths for the picture member of t110 rows, named once so that many rows can share one. They have
// to be declared before kRows, which stores the pointers. The part after the k matches the end of
// the file name, so kDi leads to special_tips_bg_di.jpg.
constexpr const char* kDi = "map/event/special_tips_bg/special_tips_bg_di.jpg";
constexpr const char* kGuirenyong = "map/event/special_tips_bg/special_tips_bg_guirenyong.jpg";
constexpr const char* kTougu = "map/event/special_tips_bg/special_tips_bg_tougu.jpg";
// Used by rows of both the third and the fourth map, so changing this path changes tips on both.
constexpr const char* kMubei = "map/event/special_tips_bg/special_tips_bg_mubei.jpg";
constexpr const char* kChema = "map/event/special_tips_bg/special_tips_bg_chema.jpg";
// --- End of the third map's adapters.

// --- The fourth and fifth maps' adapters.
Script pedestal3094(int s, int id, const Row& r) {
  return KW::getScriptTemplet3094(s, id, r.text, r.tile);
}

// The three rows 6285 to 6287 differ only in their tile: (88, 88), (87, 87) and (88, 86).
Script zitherFloor3110(int s, int id, const Row& r) {
  return KW::getScriptTemplet3110(s, id, r.tile);
}

// Covers the five bet rooms that have rows of their own: 6307 and 6313 to 6316. The later ones
// reach the same template through bossRoomGroupScript, so a new argument to template 3127 has to
// be supplied in both places.
Script betRoom3127(int s, int id, const Row& r) {
  return KW::getScriptTemplet3127(s, id, r.tile);
}

// The ids of a boss room's group: its boss, gate, exit and, from the sixth room on, bet room.
std::optional<Script> bossRoomGroupScript(int s, int id) {
  // A plain scan is enough, as it runs only for ids in range that have neither an inner script nor
  // a row. The first match wins, so an id must not occur twice among the rooms' ids or the later
  // use would be hidden.
  for (const Map5BossRoom& room : kMap5BossRooms) {
    // Each kind of id takes different data from the same room record: the boss its room number,
    // the gate its two gate values, the exit the boss's key and the bet room its tile. Changing a
    // record therefore affects up to four scripts at once.
    if (id == room.bossId) return KW::getScriptTemplet3129(s, id, room.room);
    if (id == room.gateId) return KW::getScriptTemplet3133(s, id, room.gateA, room.gateB);
    // The exit is given the room's bossKey, so it works with the key of its own room's boss,
    // without this function having to search for the boss again.
    if (id == room.exitId) return KW::getScriptTemplet3134(s, id, room.bossKey);
    // Ids arriving here lie between 5000 and 6404, because getScriptById has already turned the
    // others away. A room without a bet room can thus hold any betId outside that range and never
    // match.
    if (id == room.betId) return KW::getScriptTemplet3127(s, id, room.betTile);
  }
  // Tells the caller that no room owns the id. An empty optional keeps this apart from a script
  // that was built, and leaves the choice of the fallback answer to getScriptById.
  return std::nullopt;
}
// --- End of the fourth and fifth maps' adapters.

constexpr const char* kXiangyaxi = "map/event/special_tips_bg/special_tips_bg_xiangyaxi.jpg";
// This picture is shared by second-map rows such as 5006 and third-map rows such as 6019, although
// it is declared apart from the third map's own pictures.
constexpr const char* kShizhuo = "map/event/special_tips_bg/special_tips_bg_shizhuo.jpg";
constexpr const char* kShixiang = "map/event/special_tips_bg/special_tips_bg_shixiang.jpg";
constexpr const char* kYizi = "map/event/special_tips_bg/special_tips_bg_yizi.jpg";
constexpr const char* kZhuozi = "map/event/special_tips_bg/special_tips_bg_zhuozi.jpg";
constexpr const char* kChuang = "map/event/special_tips_bg/special_tips_bg_chuang.jpg";

// Sorted by id, one row per id; 5056 and 5070 to 5999 have none, and the fifth map's boss rooms'
// groups answer from the boss-room table.
constexpr Row kRows[] = {
    {.id = 5000, .templet = bare<&KW::getScriptTempletTest>},
    {.id = 5001, .templet = t155, .tile = {94, 16}},
    {.id = 5002, .templet = t157},
    {.id = 5003, .templet = t156, .n = {3}, .tile = {17, 40}, .text = "map2"},
    {.id = 5004, .templet = t158, .tile = {94, 15}},
    {.id = 5005, .templet = t110, .text = "script_2001_text_1", .picture = kXiangyaxi},
    {.id = 5006, .templet = t110, .text = "script_2002_text_1", .picture = kShizhuo},
    {.id = 5007, .templet = t110, .text = "script_2003_text_1", .picture = kShizhuo},
    {.id = 5008, .templet = t110, .text = "script_2004_text_1", .picture = kShixiang},
    {.id = 5009, .templet = t110, .text = "script_2005_text_1", .picture = kShixiang},
    {.id = 5010, .templet = t110, .text = "script_2006_text_1", .picture = kShixiang},
    {.id = 5011, .templet = t110, .text = "script_2007_text_1", .picture = kShixiang},
    {.id = 5012, .templet = byKey1001, .text = "map2_script_5_34_5017_complete"},
    {.id = 5013, .templet = bare<&KW::getScriptTemplet1002>},
    {.id = 5014, .templet = bare<&KW::getScriptTemplet1003>},
    {.id = 5015, .templet = bare<&KW::getScriptTemplet1004>},
    {.id = 5016, .templet = bare<&KW::getScriptTemplet1005>},
    {.id = 5017, .templet = bare<&KW::getScriptTemplet1006>},
    {.id = 5018, .templet = byKey1007, .text = "map2_switch_63_54_gongpin"},
    {.id = 5019, .templet = byKey1007, .text = "map2_switch_84_54_gongpin"},
    {.id = 5020, .templet = byKey1007, .text = "map2_switch_63_62_gongpin"},
    {.id = 5021, .templet = byKey1007, .text = "map2_switch_84_62_gongpin"},
    {.id = 5022, .templet = bare<&KW::getScriptTemplet1008>},
    {.id = 5023, .templet = byKey1001, .text = "map2_script_63_54_5022_complete"},
    {.id = 5024, .templet = bare<&KW::getScriptTemplet1011>},
    {.id = 5025, .templet = bare<&KW::getScriptTemplet1009>},
    {.id = 5026, .templet = bare<&KW::getScriptTemplet1010>},
    {.id = 5027, .templet = bare<&KW::getScriptTemplet1012>},
    {.id = 5028, .templet = bare<&KW::getScriptTemplet1013>},
    {.id = 5029, .templet = bare<&KW::getScriptTemplet1014>},
    {.id = 5030, .templet = bare<&KW::getScriptTemplet1015>},
    {.id = 5031, .templet = bare<&KW::getScriptTemplet1016>},
    {.id = 5032, .templet = bare<&KW::getScriptTemplet1016>},
    {.id = 5033, .templet = bare<&KW::getScriptTemplet1016>},
    {.id = 5034, .templet = bare<&KW::getScriptTemplet1016>},
    {.id = 5035, .templet = bare<&KW::getScriptTemplet1017>},
    {.id = 5036, .templet = bare<&KW::getScriptTemplet1018>},
    {.id = 5037, .templet = bare<&KW::getScriptTemplet1019>},
    {.id = 5038, .templet = bare<&KW::getScriptTemplet1020>},
    {.id = 5039, .templet = bare<&KW::getScriptTemplet1021>},
    {.id = 5040, .templet = bare<&KW::getScriptTemplet1022>},
    {.id = 5041, .templet = bare<&KW::getScriptTemplet1023>},
    {.id = 5042, .templet = t32},
    {.id = 5043, .templet = bare<&KW::getScriptTemplet1025>},
    {.id = 5044, .templet = bare<&KW::getScriptTemplet1026>},
    {.id = 5045, .templet = t10, .n = {201}},
    {.id = 5046, .templet = bare<&KW::getScriptTemplet1027>},
    {.id = 5047, .templet = bare<&KW::getScriptTemplet1029>},
    {.id = 5048, .templet = bare<&KW::getScriptTemplet1030>},
    {.id = 5049, .templet = byKey1031, .text = "map2_transfer_11_15"},
    {.id = 5050, .templet = byKey1031, .text = "map2_transfer_50_33"},
    {.id = 5051, .templet = byKey1031, .text = "map2_transfer_41_70"},
    {.id = 5052, .templet = byKey1031, .text = "map2_transfer_8_73"},
    {.id = 5053, .templet = byKey1031, .text = "map2_transfer_75_45"},
    {.id = 5054, .templet = bare<&KW::getScriptTemplet1032>},
    {.id = 5055, .templet = door1033, .tile = {61, 8}},
    {.id = 5057, .templet = bare<&KW::getScriptTemplet1034>},
    {.id = 5058, .templet = bare<&KW::getScriptTemplet1035>},
    {.id = 5059, .templet = trigger1036, .n = {0, 0, 0, 1037, 100, 0, 0}},
    {.id = 5060, .templet = trigger1036, .n = {0, 0, 0, 1075, 100, 0, 0}},
    {.id = 5061, .templet = t110, .text = "script_2118_text_1", .picture = kYizi},
    {.id = 5062, .templet = t110, .text = "script_2119_text_1", .picture = kZhuozi},
    {.id = 5063, .templet = t110, .text = "script_2120_text_1", .picture = kZhuozi},
    {.id = 5064, .templet = t110, .text = "script_2121_text_1", .picture = kChuang},
    {.id = 5065, .templet = t110, .text = "script_2122_text_1", .picture = kShixiang},
    {.id = 5066, .templet = bare<&KW::getScriptTemplet1037>},
    {.id = 5067, .templet = bare<&KW::getScriptTemplet1038>},
    {.id = 5068, .templet = bare<&KW::getScriptTemplet1039>},
    {.id = 5069, .templet = bare<&KW::getScriptTemplet1040>},
    // --- The third map: every id 6000 to 6213.
    {.id = 6000, .templet = bare<&KW::getScriptTemplet3001>},
    {.id = 6001, .templet = bare<&KW::getScriptTemplet3002>},
    {.id = 6002, .templet = t156, .n = {1}, .tile = {94, 66}, .text = "map3"},
    {.id = 6003, .templet = t156, .n = {1}, .tile = {98, 44}, .text = "map3"},
    {.id = 6004, .templet = byTexts<&SL::getScriptTemplet106>, .n = {3005}},
    {.id = 6005, .templet = byTexts<&SL::getScriptTemplet89>, .n = {3006}},
    {.id = 6006, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6007, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6008, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6009, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6010, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6011, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6012, .templet = byKey1001, .text = "map3_script_105_25_6013_complete"},
    {.id = 6013, .templet = byTile3003, .tile = {-1, -1}},
    {.id = 6014, .templet = bare<&KW::getScriptTemplet3004>},
    {.id = 6015, .templet = byKey1001, .text = "map3_script_108_16_6014_complete"},
    {.id = 6016, .templet = bare<&KW::getScriptTemplet3005>},
    {.id = 6017, .templet = t110, .text = "script_3014_text_1", .picture = kDi},
    {.id = 6018, .templet = t110, .text = "script_3015_text_1", .picture = kGuirenyong},
    {.id = 6019, .templet = t110, .text = "script_3016_text_1", .picture = kShizhuo},
    {.id = 6020, .templet = t110, .text = "script_3017_text_1", .picture = kDi},
    {.id = 6021, .templet = t110, .text = "script_3018_text_1", .picture = kGuirenyong},
    {.id = 6022, .templet = t110, .text = "script_3019_text_1", .picture = kShizhuo},
    {.id = 6023, .templet = t110, .text = "script_3020_text_1", .picture = kTougu},
    {.id = 6024, .templet = t110, .text = "script_3021_text_1", .picture = kGuirenyong},
    {.id = 6025, .templet = t110, .text = "script_3022_text_1", .picture = kShizhuo},
    {.id = 6026, .templet = t110, .text = "script_3023_text_1", .picture = kDi},
    {.id = 6027, .templet = t110, .text = "script_3024_text_1", .picture = kGuirenyong},
    {.id = 6028, .templet = t110, .text = "script_3025_text_1", .picture = kShizhuo},
    {.id = 6029, .templet = t110, .text = "script_3026_text_1", .picture = kDi},
    {.id = 6030, .templet = t110, .text = "script_3027_text_1", .picture = kGuirenyong},
    {.id = 6031, .templet = t110, .text = "script_3028_text_1", .picture = kShizhuo},
    {.id = 6032, .templet = t156, .n = {4}, .tile = {46, 47}, .text = "map3"},
    {.id = 6033, .templet = t156, .n = {3}, .tile = {94, 52}, .text = "map3"},
    {.id = 6034, .templet = byTexts<&SL::getScriptTemplet106>, .n = {3029}},
    {.id = 6035, .templet = bare<&KW::getScriptTemplet3006>},
    {.id = 6036, .templet = byKey1001, .text = "map3_script_94_72_6035_complete"},
    {.id = 6037, .templet = t110, .text = "script_3033_text_1", .picture = kMubei},
    {.id = 6038, .templet = t110, .text = "script_3034_text_1", .picture = kChema},
    {.id = 6039, .templet = t110, .text = "script_3035_text_1", .picture = kMubei},
    {.id = 6040, .templet = t110, .text = "script_3036_text_1", .picture = kShizhuo},
    {.id = 6041, .templet = t110, .text = "script_3037_text_1", .picture = kShizhuo},
    {.id = 6042, .templet = t110, .text = "script_3038_text_1", .picture = kShizhuo},
    {.id = 6043, .templet = t110, .text = "script_3039_text_1", .picture = kShizhuo},
    {.id = 6044, .templet = t110, .text = "script_3040_text_1", .picture = kMubei},
    {.id = 6045, .templet = t110, .text = "script_3041_text_1", .picture = kShizhuo},
    {.id = 6046, .templet = t110, .text = "script_3042_text_1", .picture = kShizhuo},
    {.id = 6047, .templet = t110, .text = "script_3043_text_1", .picture = kShizhuo},
    {.id = 6048, .templet = t110, .text = "script_3044_text_1", .picture = kMubei},
    {.id = 6049, .templet = t110, .text = "script_3045_text_1", .picture = kShizhuo},
    {.id = 6050, .templet = bare<&KW::getScriptTemplet3008>},
    {.id = 6051, .templet = t110, .text = "script_3047_text_1", .picture = kMubei},
    {.id = 6052, .templet = bare<&KW::getScriptTemplet3009>},
    {.id = 6053, .templet = bare<&KW::getScriptTemplet3010>},
    {.id = 6054, .templet = bare<&KW::getScriptTemplet3011>},
    {.id = 6055, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6056, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6057, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6058, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6059, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6060, .templet = t156, .n = {4}, .tile = {45, 12}, .text = "map3"},
    {.id = 6061, .templet = t156, .n = {2}, .tile = {89, 50}, .text = "map3"},
    {.id = 6062, .templet = byTexts<&SL::getScriptTemplet106>, .n = {3062}},
    {.id = 6063, .templet = bare<&KW::getScriptTemplet3012>},
    {.id = 6064, .templet = bare<&KW::getScriptTemplet3013>},
    {.id = 6065, .templet = byKey1001, .text = "map3_script_41_47_6064_complete"},
    {.id = 6066, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6067, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6068, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6069, .templet = bare<&SL::getScriptTemplet9>},
    {.id = 6070, .templet = bare<&KW::getScriptTemplet3014>},
    {.id = 6071, .templet = t110, .text = "script_3067_text_1", .picture = kMubei},
    {.id = 6072, .templet = buff3015, .n = {918}},
    {.id = 6073, .templet = t110, .text = "script_3068_text_1", .picture = kMubei},
    {.id = 6074, .templet = buff3015, .n = {908}},
    {.id = 6075, .templet = t110, .text = "script_3069_text_1", .picture = kMubei},
    {.id = 6076, .templet = buff3015, .n = {909}},
    {.id = 6077, .templet = t110, .text = "script_3070_text_1", .picture = kMubei},
    {.id = 6078, .templet = buff3015, .n = {910}},
    {.id = 6079, .templet = t110, .text = "script_3071_text_1", .picture = kMubei},
    {.id = 6080, .templet = buff3015, .n = {911}},
    {.id = 6081, .templet = t110, .text = "script_3072_text_1", .picture = kMubei},
    {.id = 6082, .templet = buff3015, .n = {0}},
    {.id = 6083, .templet = t110, .text = "script_3073_text_1", .picture = kMubei},
    {.id = 6084, .templet = t110, .text = "script_3074_text_1", .picture = kMubei},
    {.id = 6085, .templet = t110, .text = "script_3075_text_1", .picture = kMubei},
    {.id = 6086, .templet = guard3016, .n = {366}, .tile = {27, 47}, .text = "map3_switch_33_66_jinren"},
    {.id = 6087, .templet = guard3016, .n = {367}, .tile = {26, 47}, .text = "map3_switch_42_66_jinren"},
    {.id = 6088, .templet = guard3016, .n = {368}, .tile = {25, 47}, .text = "map3_switch_33_28_jinren"},
    {.id = 6089, .templet = guard3016, .n = {369}, .tile = {24, 47}, .text = "map3_switch_42_28_jinren"},
    {.id = 6090, .templet = bare<&KW::getScriptTemplet3017>},
    {.id = 6091, .templet = loot3018, .n = {2300}, .text = "map3_switch_20_47_jinren"},
    {.id = 6092, .templet = loot3018, .n = {2301}, .text = "map3_switch_12_38_jinren"},
    {.id = 6093, .templet = loot3018, .n = {2302}, .text = "map3_switch_4_47_jinren"},
    {.id = 6094, .templet = loot3018, .n = {2303}, .text = "map3_switch_12_56_jinren"},
    {.id = 6095, .templet = bare<&KW::getScriptTemplet3019>},
    {.id = 6096, .templet = bare<&KW::getScriptTemplet3020>},
    {.id = 6097, .templet = bare<&KW::getScriptTemplet3021>},
    {.id = 6098, .templet = bare<&KW::getScriptTemplet3022>},
    {.id = 6099, .templet = bare<&KW::getScriptTemplet3023>},
    {.id = 6100, .templet = bare<&KW::getScriptTemplet3024>},
    {.id = 6101, .templet = t156, .n = {3}, .tile = {108, 33}, .text = "map3"},
    {.id = 6102, .templet = t156, .n = {2}, .tile = {89, 46}, .text = "map3"},
    {.id = 6103, .templet = byTexts<&SL::getScriptTemplet106>, .n = {3098}},
    {.id = 6104, .templet = byKey1001, .text = "map3_script_39_12_6105_complete"},
    {.id = 6105, .templet = bare<&KW::getScriptTemplet3025>},
    {.id = 6106, .templet = bare<&KW::getScriptTemplet3026>},
    {.id = 6107, .templet = t156, .n = {1}, .tile = {129, 56}, .text = "map3"},
    {.id = 6108, .templet = t156, .n = {3}, .tile = {98, 52}, .text = "map3"},
    {.id = 6109, .templet = byTexts<&SL::getScriptTemplet106>, .n = {3103}},
    {.id = 6110, .templet = byKey1001, .text = "map3_script_129_61_6111_complete"},
    {.id = 6111, .templet = bare<&KW::getScriptTemplet3027>},
    {.id = 6112, .templet = bare<&KW::getScriptTemplet3028>},
    {.id = 6113, .templet = byKey1001, .text = "map3_script_125_78_6119_complete"},
    {.id = 6114, .templet = tray3029, .text = "map3_switch_125_78_chachao"},
    {.id = 6115, .templet = tray3029, .text = "map3_switch_127_78_chachao"},
    {.id = 6116, .templet = tray3029, .text = "map3_switch_129_78_chachao"},
    {.id = 6117, .templet = tray3029, .text = "map3_switch_131_78_chachao"},
    {.id = 6118, .templet = tray3029, .text = "map3_switch_133_78_chachao"},
    {.id = 6119, .templet = bare<&KW::getScriptTemplet3030>},
    {.id = 6120, .templet = t110, .text = "script_3123_text_1", .picture = kMubei},
    {.id = 6121, .templet = t110, .text = "script_3124_text_1", .picture = kMubei},
    {.id = 6122, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3125}},
    {.id = 6123, .templet = bare<&KW::getScriptTemplet3031>},
    {.id = 6124, .templet = bare<&KW::getScriptTemplet3032>},
    {.id = 6125, .templet = soldier3033, .n = {350}, .text = "map3_switch_134_59_bingmayong"},
    {.id = 6126, .templet = soldier3033, .n = {350}, .text = "map3_switch_126_72_bingmayong"},
    {.id = 6127, .templet = soldier3033, .n = {358}, .text = "map3_switch_135_72_bingmayong"},
    {.id = 6128, .templet = soldier3033, .n = {352}, .text = "map3_switch_129_75_bingmayong"},
    {.id = 6129, .templet = soldier3033, .n = {356}, .text = "map3_switch_124_63_bingmayong"},
    {.id = 6130, .templet = soldier3033, .n = {353}, .text = "map3_switch_123_76_bingmayong"},
    {.id = 6131, .templet = soldier3033, .n = {359}, .text = "map3_switch_135_76_bingmayong"},
    {.id = 6132, .templet = soldier3033, .n = {352}, .text = "map3_switch_123_72_bingmayong"},
    {.id = 6133, .templet = soldier3033, .n = {350}, .text = "map3_switch_132_72_bingmayong"},
    {.id = 6134, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3130}},
    {.id = 6135, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3131}},
    {.id = 6136, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3132}},
    {.id = 6137, .templet = bare<&KW::getScriptTemplet3065>},
    {.id = 6138, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3136}},
    {.id = 6139, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3137}},
    {.id = 6140, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3138}},
    {.id = 6141, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3139}},
    {.id = 6142, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3140}},
    {.id = 6143, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3141}},
    {.id = 6144, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3142}},
    {.id = 6145, .templet = t110, .text = "script_3143_text_1", .picture = kMubei},
    {.id = 6146, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3144}},
    {.id = 6147, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3145}},
    {.id = 6148, .templet = byKey<&KW::getScriptTemplet3034>, .text = "map3_switch_142_84_bingmayong"},
    {.id = 6149, .templet = byKey<&KW::getScriptTemplet3034>, .text = "map3_switch_116_84_bingmayong"},
    {.id = 6150, .templet = bare<&KW::getScriptTemplet3035>},
    {.id = 6151, .templet = bare<&KW::getScriptTemplet3036>},
    {.id = 6152, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3148}},
    {.id = 6153, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3149}},
    {.id = 6154, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3150}},
    {.id = 6155, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3151, 3282, 3283, 3284, 3285}},
    {.id = 6156, .templet = mark3037, .n = {3152, 3153}, .text = "map3_switch_114_94_sprite"},
    {.id = 6157, .templet = mark3037, .n = {3154}, .text = "map3_switch_113_93_sprite"},
    {.id = 6158, .templet = mark3037, .n = {3155}, .text = "map3_switch_109_94_sprite"},
    {.id = 6159, .templet = mark3037, .n = {3156}, .text = "map3_switch_111_95_sprite"},
    {.id = 6160, .templet = mark3037, .n = {3157}, .text = "map3_switch_113_94_sprite"},
    {.id = 6161, .templet = mark3037, .n = {3158}, .text = "map3_switch_113_96_sprite"},
    {.id = 6162, .templet = bare<&KW::getScriptTemplet3038>},
    {.id = 6163, .templet = mark3037, .n = {3159}, .text = "map3_switch_153_95_sprite"},
    {.id = 6164, .templet = mark3037, .n = {3160}, .text = "map3_switch_153_94_sprite"},
    {.id = 6165, .templet = mark3037, .n = {3161}, .text = "map3_switch_153_94_sprite"},
    {.id = 6166, .templet = bare<&KW::getScriptTemplet3039>},
    {.id = 6167, .templet = byKey1001, .text = "map3_script_27_18_6168_complete"},
    {.id = 6168, .templet = bare<&KW::getScriptTemplet3040>},
    {.id = 6169, .templet = byKey1001, .text = "map3_script_27_6_6170_complete"},
    {.id = 6170, .templet = bare<&KW::getScriptTemplet3041>},
    {.id = 6171, .templet = pit3042, .tile = {300, 93}, .text = "map3_switch_27_3_sprite"},
    {.id = 6172, .templet = pit3042, .tile = {300, 85}, .text = "map3_switch_27_3_sprite"},
    {.id = 6173, .templet = pit3042, .tile = {301, 93}, .text = "map3_switch_27_21_sprite"},
    {.id = 6174, .templet = pit3042, .tile = {301, 85}, .text = "map3_switch_27_21_sprite"},
    {.id = 6175, .templet = bare<&KW::getScriptTemplet3043>},
    {.id = 6176, .templet = bare<&KW::getScriptTemplet3044>},
    {.id = 6177, .templet = plate3045, .n = {268}},
    {.id = 6178, .templet = plate3045, .n = {267}},
    {.id = 6179, .templet = plate3045, .n = {265}},
    {.id = 6180, .templet = plate3045, .n = {269}},
    {.id = 6181, .templet = plate3045, .n = {266}},
    {.id = 6182, .templet = bare<&KW::getScriptTemplet3046>},
    {.id = 6183, .templet = bare<&KW::getScriptTemplet3047>},
    {.id = 6184, .templet = bare<&KW::getScriptTemplet3048>},
    {.id = 6185, .templet = bare<&KW::getScriptTemplet3049>},
    {.id = 6186, .templet = bare<&KW::getScriptTemplet3007>},
    {.id = 6187, .templet = t110, .text = "script_3186_text_1", .picture = kDi},
    {.id = 6188, .templet = t110, .text = "script_3187_text_1", .picture = kGuirenyong},
    {.id = 6189, .templet = t110, .text = "script_3188_text_1", .picture = kShizhuo},
    {.id = 6190, .templet = bare<&KW::getScriptTemplet3050>},
    {.id = 6191, .templet = byTexts<&SL::getScriptTemplet106>, .n = {3206}},
    {.id = 6192, .templet = bare<&KW::getScriptTemplet3051>},
    {.id = 6193, .templet = byKey<&KW::getScriptTemplet3052>, .text = "map3_script_209_35_shixiang_complete"},
    {.id = 6194, .templet = byKey<&KW::getScriptTemplet3053>, .text = "map3_script_209_35_shixiang_complete"},
    {.id = 6195, .templet = byKey<&KW::getScriptTemplet3052>, .text = "map3_script_249_35_shixiang_complete"},
    {.id = 6196, .templet = byKey<&KW::getScriptTemplet3053>, .text = "map3_script_249_35_shixiang_complete"},
    {.id = 6197, .templet = hallDoor3059, .n = {3218}, .text = "map3_script_shixiang_zhuque_complete"},
    {.id = 6198, .templet = bare<&KW::getScriptTemplet3055>},
    {.id = 6199, .templet = bare<&KW::getScriptTemplet3056>},
    {.id = 6200, .templet = bare<&KW::getScriptTemplet3057>},
    {.id = 6201, .templet = bare<&KW::getScriptTemplet3058>},
    {.id = 6202, .templet = bare<&KW::getScriptTemplet3054>},
    {.id = 6203, .templet = hallDoor3059, .n = {3219}, .text = "map3_script_shixiang_qinglong_complete"},
    {.id = 6204, .templet = hallDoor3059, .n = {3220}, .text = "map3_script_shixiang_xuanwu_complete"},
    {.id = 6205, .templet = hallDoor3059, .n = {3221}, .text = "map3_script_shixiang_baihu_complete"},
    {.id = 6206, .templet = bare<&KW::getScriptTemplet3060>},
    {.id = 6207, .templet = bare<&KW::getScriptTemplet3061>},
    {.id = 6208, .templet = bare<&KW::getScriptTemplet3062>},
    {.id = 6209, .templet = t156, .n = {3}, .tile = {94, 47}, .text = "map3"},
    {.id = 6210, .templet = byKey1001, .text = "map3_script_60_73_6211_complete"},
    {.id = 6211, .templet = bare<&KW::getScriptTemplet3063>},
    {.id = 6212, .templet = bare<&KW::getScriptTemplet3064>},
    {.id = 6213, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3297}},
    // --- End of the third map.
    // --- The fourth map: every id 6214 to 6305.
    {.id = 6214, .templet = byKey1001, .text = "map4_script_83_8_6215_complete"},
    {.id = 6215, .templet = bare<&KW::getScriptTemplet3066>},
    {.id = 6216, .templet = t110, .text = "script_3304_text_1", .picture = kMubei},
    {.id = 6217, .templet = bare<&KW::getScriptTemplet3067>},
    {.id = 6218, .templet = bare<&KW::getScriptTemplet3068>},
    {.id = 6219, .templet = bare<&KW::getScriptTemplet3069>},
    {.id = 6220, .templet = bare<&KW::getScriptTemplet3070>},
    {.id = 6221, .templet = door1033, .tile = {52, 38}},
    {.id = 6222, .templet = door1033, .tile = {52, 26}},
    {.id = 6223, .templet = door1033, .tile = {45, 20}},
    {.id = 6224, .templet = door1033, .tile = {37, 29}},
    {.id = 6225, .templet = bare<&KW::getScriptTemplet3071>},
    {.id = 6226, .templet = bare<&KW::getScriptTemplet3072>},
    {.id = 6227, .templet = bare<&KW::getScriptTemplet3073>},
    {.id = 6228, .templet = bare<&KW::getScriptTemplet3074>},
    {.id = 6229, .templet = bare<&KW::getScriptTemplet3075>},
    {.id = 6230, .templet = bare<&KW::getScriptTemplet3076>},
    {.id = 6231, .templet = byKey1001, .text = "map4_script_108_24_6232_complete"},
    {.id = 6232, .templet = bare<&KW::getScriptTemplet3077>},
    {.id = 6233, .templet = bare<&KW::getScriptTemplet3078>},
    {.id = 6234, .templet = t110, .text = "script_3356_text_1", .picture = kMubei},
    {.id = 6235, .templet = t110, .text = "script_3357_text_1", .picture = kMubei},
    {.id = 6236, .templet = t110, .text = "script_3358_text_1", .picture = kMubei},
    {.id = 6237, .templet = bare<&KW::getScriptTemplet3079>},
    {.id = 6238, .templet = bare<&KW::getScriptTemplet3080>},
    {.id = 6239, .templet = bare<&KW::getScriptTemplet3081>},
    {.id = 6240, .templet = bare<&KW::getScriptTemplet3082>},
    {.id = 6241, .templet = byKey1001, .text = "map4_script_49_54_6242_complete"},
    {.id = 6242, .templet = bare<&KW::getScriptTemplet3083>},
    {.id = 6243, .templet = t110, .text = "script_3397_text_1", .picture = kDi},
    {.id = 6244, .templet = byTexts<&SL::getScriptTemplet106>, .n = {3398}},
    {.id = 6245, .templet = bare<&KW::getScriptTemplet3084>},
    {.id = 6246, .templet = bare<&KW::getScriptTemplet3085>},
    {.id = 6247, .templet = byTexts<&SL::getScriptTemplet106>, .n = {3401}},
    {.id = 6248, .templet = t110, .text = "script_3402_text_1", .picture = kMubei},
    {.id = 6249, .templet = bare<&KW::getScriptTemplet3086>},
    {.id = 6250, .templet = bare<&KW::getScriptTemplet3087>},
    {.id = 6251, .templet = byKey1001, .text = "map4_script_18_56_6268_complete"},
    {.id = 6252, .templet = bare<&KW::getScriptTemplet3088>},
    {.id = 6253, .templet = bare<&KW::getScriptTemplet3089>},
    {.id = 6254, .templet = bare<&KW::getScriptTemplet3090>},
    {.id = 6255, .templet = bare<&KW::getScriptTemplet3091>},
    {.id = 6256, .templet = bare<&KW::getScriptTemplet3092>},
    {.id = 6257, .templet = t156, .n = {4}, .tile = {168, 54}, .text = "map4"},
    {.id = 6258, .templet = t156, .n = {2}, .tile = {123, 37}, .text = "map4"},
    {.id = 6259, .templet = t156, .n = {2}, .tile = {82, 8}, .text = "map4"},
    {.id = 6260, .templet = bare<&KW::getScriptTemplet3093>},
    {.id = 6261, .templet = byTexts<&SL::getScriptTemplet160>, .n = {3413}},
    {.id = 6262, .templet = pedestal3094, .tile = {13, 52}, .text = "map4_switch_jing_13_52"},
    {.id = 6263, .templet = pedestal3094, .tile = {13, 51}, .text = "map4_switch_jing_13_51"},
    {.id = 6264, .templet = pedestal3094, .tile = {13, 50}, .text = "map4_switch_jing_13_50"},
    {.id = 6265, .templet = pedestal3094, .tile = {13, 49}, .text = "map4_switch_jing_13_49"},
    {.id = 6266, .templet = pedestal3094, .tile = {35, 52}, .text = "map4_switch_jing_35_52"},
    {.id = 6267, .templet = pedestal3094, .tile = {35, 51}, .text = "map4_switch_jing_35_51"},
    {.id = 6268, .templet = bare<&KW::getScriptTemplet3095>},
    {.id = 6269, .templet = bare<&KW::getScriptTemplet3096>},
    {.id = 6270, .templet = bare<&KW::getScriptTemplet3097>},
    {.id = 6271, .templet = bare<&KW::getScriptTemplet3098>},
    {.id = 6272, .templet = byKey<&KW::getScriptTemplet3099>, .text = "map4_switch_jing_25_42"},
    {.id = 6273, .templet = byKey<&KW::getScriptTemplet3099>, .text = "map4_switch_jing_26_42"},
    {.id = 6274, .templet = bare<&KW::getScriptTemplet3136>},
    {.id = 6275, .templet = bare<&KW::getScriptTemplet3100>},
    {.id = 6276, .templet = bare<&KW::getScriptTemplet3101>},
    {.id = 6277, .templet = bare<&KW::getScriptTemplet3102>},
    {.id = 6278, .templet = bare<&KW::getScriptTemplet3103>},
    {.id = 6279, .templet = bare<&KW::getScriptTemplet3104>},
    {.id = 6280, .templet = bare<&KW::getScriptTemplet3105>},
    {.id = 6281, .templet = bare<&KW::getScriptTemplet3106>},
    {.id = 6282, .templet = bare<&KW::getScriptTemplet3107>},
    {.id = 6283, .templet = bare<&KW::getScriptTemplet3108>},
    {.id = 6284, .templet = bare<&KW::getScriptTemplet3109>},
    {.id = 6285, .templet = zitherFloor3110, .tile = {88, 88}},
    {.id = 6286, .templet = zitherFloor3110, .tile = {87, 87}},
    {.id = 6287, .templet = zitherFloor3110, .tile = {88, 86}},
    {.id = 6288, .templet = bare<&KW::getScriptTemplet3111>},
    {.id = 6289, .templet = bare<&KW::getScriptTemplet3112>},
    {.id = 6290, .templet = bare<&KW::getScriptTemplet3113>},
    {.id = 6291, .templet = bare<&KW::getScriptTemplet3114>},
    {.id = 6292, .templet = bare<&KW::getScriptTemplet3115>},
    {.id = 6293, .templet = bare<&KW::getScriptTemplet3116>},
    {.id = 6294, .templet = bare<&KW::getScriptTemplet3117>},
    {.id = 6295, .templet = bare<&KW::getScriptTemplet3118>},
    {.id = 6296, .templet = bare<&KW::getScriptTemplet3119>},
    {.id = 6297, .templet = bare<&KW::getScriptTemplet3120>},
    {.id = 6298, .templet = byKey<&KW::getScriptTemplet3121>, .text = "map4_transfer_88_8"},
    {.id = 6299, .templet = byKey<&KW::getScriptTemplet3121>, .text = "map4_transfer_14_29"},
    {.id = 6300, .templet = byKey<&KW::getScriptTemplet3121>, .text = "map4_transfer_70_66"},
    {.id = 6301, .templet = byKey<&KW::getScriptTemplet3121>, .text = "map4_transfer_166_45"},
    {.id = 6302, .templet = bare<&KW::getScriptTemplet3122>},
    {.id = 6303, .templet = bare<&KW::getScriptTemplet3123>},
    {.id = 6304, .templet = bare<&KW::getScriptTemplet3124>},
    {.id = 6305, .templet = bare<&KW::getScriptTemplet3125>},
    // --- The fifth map: the rescue, the first five bet rooms and the single scripts; the boss rooms'
    // groups of ids answer from the boss-room table.
    {.id = 6306, .templet = bare<&KW::getScriptTemplet3126>},
    {.id = 6307, .templet = betRoom3127, .tile = {8, 189}},
    {.id = 6308, .templet = bare<&KW::getScriptTemplet3128>},
    {.id = 6310, .templet = bare<&KW::getScriptTemplet3130>},
    {.id = 6311, .templet = bare<&KW::getScriptTemplet3131>},
    {.id = 6312, .templet = bare<&KW::getScriptTemplet3132>},
    {.id = 6313, .templet = betRoom3127, .tile = {12, 143}},
    {.id = 6314, .templet = betRoom3127, .tile = {71, 96}},
    {.id = 6315, .templet = betRoom3127, .tile = {57, 39}},
    {.id = 6316, .templet = betRoom3127, .tile = {78, 191}},
    {.id = 6319, .templet = bare<&KW::getScriptTemplet3135>},
    {.id = 6332, .templet = bare<&KW::getScriptTemplet3137>},
    {.id = 6333, .templet = bare<&KW::getScriptTemplet3138>},
    // --- Later additions on the third, fourth and fifth maps.
    {.id = 6394, .templet = bare<&KW::getScriptTemplet3139>},
    {.id = 6395, .templet = bare<&KW::getScriptTemplet3140>},
    {.id = 6396, .templet = bare<&KW::getScriptTemplet3141>},
    {.id = 6397, .templet = t156, .n = {3}, .tile = {184, 194}, .text = "map5"},
    {.id = 6398, .templet = t156, .n = {2}, .tile = {191, 196}, .text = "map5"},
    {.id = 6399, .templet = byKey<&KW::getScriptTemplet3142>, .text = "map3_switch_33_66_jinren"},
    {.id = 6400, .templet = byKey<&KW::getScriptTemplet3142>, .text = "map3_switch_42_66_jinren"},
    {.id = 6401, .templet = byKey<&KW::getScriptTemplet3142>, .text = "map3_switch_33_28_jinren"},
    {.id = 6402, .templet = byKey<&KW::getScriptTemplet3142>, .text = "map3_switch_42_28_jinren"},
    {.id = 6403, .templet = byKey<&KW::getScriptTemplet3142>, .text = "map4_switch_85_40_open"},
    {.id = 6404, .templet = byKey<&KW::getScriptTemplet3142>, .text = "map4_switch_85_39_open"},
};

// Looks for a neighbouring pair that is not strictly rising and requires that there is none. Using
// >= rejects duplicates as well as wrong order: 5012 followed by 5012 stops the build, as does
// 5013 followed by 5012. The binary search in getScriptById depends on this, since a misplaced row
// could otherwise be missed without any error at run time.
static_assert(std::ranges::adjacent_find(kRows, [](const Row& a, const Row& b) { return a.id >= b.id; }) ==
              std::end(kRows));

// The ids this table answers lie in 5000 to 6404.
constexpr unsigned kFirstId = 5000;
// The last id minus the first: 6404 - 5000 = 1404. It has to grow when a row or a boss-room id
// beyond 6404 is added, because getScriptById turns larger ids away before it searches either
// table, and no compile-time check compares this value with the last row.
constexpr unsigned kLastOffset = 1404;

}  // namespace

// Tries three sources in a fixed order and returns the first script found. The step isn't examined
// here; it goes unchanged to whichever template answers, so -1 still asks for the header alone. An
// id that no source knows yields a script with notFound set, which lets a caller test the result
// the same way this function tests the inner table's.
Script ScriptListForKW::getScriptById(int step, int id) {
  // The inner table goes first and so takes precedence: a row here with an id that ScriptList
  // already answers would never be reached. The result is kept because it also serves as the
  // notFound answer further down.
  Script answer = ScriptList::getScriptById(step, id);
  if (!answer.notFound) return answer;
  // One unsigned comparison covers both ends of the range. For 4999 the subtraction wraps round to
  // a huge value, and a negative id becomes huge too, so both exceed 1404; 5000 gives 0 and 6404
  // gives 1404, and both pass. Doing the subtraction in signed arithmetic would let ids below 5000
  // through.
  if (static_cast<unsigned>(id) - kFirstId > kLastOffset) return answer;
  // Finds the first row whose id is not less than the one asked for, comparing through the id
  // member. That need not be an exact hit: 6155 lands on its own row, but 6309 has none and lands
  // on 6310, and 5070 lands on 6000.
  const Row* row = std::ranges::lower_bound(kRows, id, {}, &Row::id);
  // The equality test separates a real hit from the next higher row. The end test must come first,
  // as the end pointer can't be read; with the last row at 6404 the range check already keeps the
  // search inside the table, but the test is needed if the range is ever widened past the last
  // row. The row is passed along so that the adapter can read its arguments.
  if (row != std::end(kRows) && row->id == id) return row->templet(step, id, *row);
  // Reached for ids in range without a row, such as 6309 or 5056. If no boss room owns the id
  // either, value_or returns the inner table's answer, which still has notFound set. Since rows
  // are searched first, giving a boss-room id a row in kRows would hide that room's script.
  return bossRoomGroupScript(step, id).value_or(answer);
}
