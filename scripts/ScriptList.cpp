/*
 * Turns a script id into a Script by way of a sorted constant table and a layer of small adapters.
 * ScriptList::getScriptById finds the row for the id by binary search and calls the row's function
 * pointer with the step, the id and the row itself. The adapter behind that pointer takes the
 * values its template needs out of the row and passes them on in that template's own parameter
 * order. The lookup depends on the table being in strictly rising id order, which is checked at
 * compile time. Nothing here keeps mutable state, so a result depends on the two arguments, the
 * table and the templates called.
 */
#include "scripts/ScriptList.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Row and Templet refer to each other: the function type takes a Row, and Row stores a pointer of
// that type. Declaring Row first breaks the circle, since a reference to an incomplete type is
// enough to name the function type.
struct Row;
using Templet = Script (*)(int step, int id, const Row& row);

// One id of the table: its template and the values of the template's own arguments; each
// template reads only the members it takes.
struct Row {
  // The search key of the table. It is unrelated to the template's number: id 4 uses t5, while t4
  // serves ids 10, 13 and 16. It is also passed to the template, so ids that share a template and
  // all their values, such as 1070 and 1071, can still be told apart.
  int id = 0;
  // Called without a null check once the id has been found, so every row has to set it. The order
  // check below the table looks at ids alone and would not notice a row that left this out.
  Templet templet = nullptr;
  // The meaning of each position belongs to the template that reads it; the same index can mean
  // different things in two rows. Positions a row doesn't list are 0, so {2, 95} is stored as 2,
  // 95 and six zeros. The size is set by t136, which reads all eight.
  std::array<int, 8> n{};
  // Rows that need the tile (-1, -1), namely 0, 303 and 999, write it out, because leaving the
  // member out gives a default Vec2 and not that value.
  engine::Vec2 tile{};
  // Written out by hand and not computed from the tile, even where the two are related: in row 1
  // tile (20, 14) goes with 1320 and 924, which are 20 * 66 and 14 * 66. Editing the tile of a row
  // therefore leaves its key unchanged, and the two have to be kept in step by hand.
  const char* sprite = "";  // decoration sprite key
  // One slot with several uses, chosen by the template in the same row. Being a plain pointer to a
  // literal, like the other text members, it lets the whole table be a compile-time constant,
  // which strings that allocate memory would prevent.
  const char* text = "";    // prompt key, picture, completion key or map name
  // Null marks an unused slot. Four is the most any row needs (id 312 fills them all); a fifth key
  // in a row would not compile until the array is widened. The rows use designated initializers,
  // so a new member must be named in them at the place where it is declared here.
  std::array<const char*, 4> pages{};
};

// Gathers the filled page slots of a row, in order, into the vector that the page templates take.
// Id 1027 gives three keys, id 331 gives one, and a row without pages gives an empty vector. The
// vector is built anew at each call, so the table itself is never handed out for changing.
std::vector<std::string> pages(const Row& r) {
  std::vector<std::string> keys;
  for (const char* key : r.pages) {
    // Testing for null comes first because building a std::string from a null pointer is
    // undefined. An empty slot is skipped and doesn't end the loop, so a key after a gap would
    // still be taken and would move up one place.
    if (key) keys.emplace_back(key);
  }
  return keys;
}

// A template that takes nothing but the step and the id.
template <Script (*templet)(int, int)>
Script bare(int s, int id, const Row&) {
  // The template function is a compile-time argument, so each one used yields its own function
  // with the Templet signature, ready to be stored in a row. It has to be a static member taking
  // exactly (int, int), as a pointer to a non-static member would not match. Ids 191 and 332 both
  // name getScriptTemplet81 and so share one instance, differing only in the id passed on.
  return templet(s, id);
}

// Passes on the tile alone. Its one row, id 0, gives (-1, -1), so the template is called with that
// pair and not with a position taken from the map.
Script t0(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet0(s, id, r.tile);
}

Script t1(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet1(s, id, r.tile, r.sprite, r.n[0]);
}

Script t4(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet4(s, id, r.tile, r.sprite, r.n[0]);
}

// Needs two numbers, in row order: id 4 has {2, 95}, so the call ends with 2 and then 95. A row
// that listed only one would pass 0 as the second, without any warning.
Script t5(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet5(s, id, r.tile, r.sprite, r.n[0], r.n[1]);
}

// As t5, with a text key at the end. The rows of t6, t7 and t8 all use the key script_28_text_1,
// so a change to the text behind it reaches ids 28, 31, 34, 37, 40, 43, 46 and 49 together.
Script t6(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet6(s, id, r.tile, r.sprite, r.n[0], r.n[1], r.text);
}

// Reads one number where t6 reads two. Moving a row from t6 to t7 would silently drop its second
// number, because an adapter ignores whatever members it doesn't read.
Script t7(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet7(s, id, r.tile, r.sprite, r.n[0], r.text);
}

// Reads the same members as t7, so only the template called tells the two apart: id 34 goes
// through t7, ids 46 and 49 through this one.
Script t8(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet8(s, id, r.tile, r.sprite, r.n[0], r.text);
}

// Leaves the row unread, as bare does, so values added to its row would have no effect. The
// unnamed parameter stays because every function stored in the table must have the same signature.
Script t9(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet9(s, id);
}

// Serves id 53 and the run from 1070 to 1078. Ids 1070 and 1071 both pass 20, which makes the id
// the sole difference between their calls.
Script t10(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet10(s, id, r.n[0]);
}

Script t11(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet11(s, id);
}

// One number from the row makes three ids out of one template: 55 passes 1, 56 passes 2 and 57
// passes 5.
Script t12(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet12(s, id, r.n[0]);
}

// The rows of a template need not be neighbours: ids 58 to 66 use this one and so does id 73, with
// 99. Search by template and not by id range before changing what its argument means.
Script t13(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet13(s, id, r.n[0]);
}

Script t14(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet14(s, id);
}

Script t15(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet15(s, id, r.n[0]);
}

Script t16(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet16(s, id, r.n[0]);
}

// A row that wants -1 has to say so, as ids 80 and 151 do; leaving .n out would pass 0. The same
// holds for the -1 rows of t19, t22, t28 and t29.
Script t17(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet17(s, id, r.n[0]);
}

// The two numbers go on in the order of the row: id 81 has {1, 93} and calls the template with 1,
// then 93. Both are plain ints, so swapping them in a row would compile without complaint.
Script t18(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet18(s, id, r.n[0], r.n[1]);
}

Script t19(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet19(s, id, r.n[0]);
}

Script t21(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet21(s, id, r.n[0]);
}

Script t22(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet22(s, id, r.tile, r.sprite, r.n[0]);
}

// Takes a tile but no sprite key. A sprite written into one of its rows would be stored and never
// passed on.
Script t25(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet25(s, id, r.tile, r.n[0]);
}

Script t28(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet28(s, id, r.n[0]);
}

Script t29(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet29(s, id, r.n[0]);
}

Script t30(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet30(s, id);
}

Script t32(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet32(s, id);
}

// The tiles and ids of its rows, 173, 177 and 181, come back inside the completion keys used by
// t34, t35 and t37. Moving or renumbering one of these rows means editing those keys too, since
// nothing here derives them.
Script t33(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet33(s, id, r.tile);
}

// Each row repeats the tile of a t33 row and adds a key spelling out the same place: id 185 has
// tile (91, 46) and map1_script_91_46_173_complete, where 173 is the id of the t33 row at that
// tile.
Script t34(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet34(s, id, r.tile, r.text);
}

// Passes the key without a tile. Ids 188, 189 and 190 use the same three keys as ids 185, 186 and
// 187, in the same order.
Script t35(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet35(s, id, r.text);
}

// Here the text comes before the tile, unlike in t34, because each adapter follows the parameter
// order of its template. Id 196 becomes a call with "map1", then the tile (52, 8), then 1.
Script t36(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet36(s, id, r.text, r.tile, r.n[0]);
}

// The third group to use the completion keys, with ids 192 to 194. One key is thus written in
// three rows, for example 185, 188 and 192, and a change to it has to be made in all of them.
Script t37(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet37(s, id, r.text);
}

Script t38(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet38(s, id);
}

Script t39(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet39(s, id);
}

Script t40(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet40(s, id);
}

Script t41(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet41(s, id);
}

Script t42(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet42(s, id);
}

// Ids 205 and 206 pass 2 and 4 through here; the rows of t44 use these two numbers as well, next
// to 1 and 5, but reach another template.
Script t43(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet43(s, id, r.n[0]);
}

Script t44(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet44(s, id, r.n[0]);
}

Script t45(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet45(s, id);
}

Script t46(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet46(s, id);
}

Script t47(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet47(s, id);
}

Script t48(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet48(s, id);
}

// Passes the first seven numbers in row order and leaves the eighth unread. Id 345 has {0, 1, 10,
// 148, 80, 133, 10} and hands on exactly those values. The numbers go by position only, so one
// left out in the middle of a row would shift all that follow it and leave a 0 at the end.
Script t88(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet88(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

// The call pages(r) means the free function above, which yields only the filled slots; r.pages is
// the raw array with its nulls. Ids 1002, 1021 and 1022 each give two keys.
Script t89(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet89(s, id, pages(r));
}

// Accepts any number of keys the row can hold: id 1025 gives one and id 1027 gives three, starting
// with the same one. The length of the vector tells the template how many there are.
Script t106(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet106(s, id, pages(r));
}

// The text slot holds a picture path here and the pages hold the text keys; id 1086 gives one of
// each. t152 reads its row in the same way for another template.
Script t110(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet110(s, id, pages(r), r.text);
}

// Takes the same seven numbers as t88, as do t116, t117, t118 and t143. A row can therefore be
// moved between these adapters by changing .templet alone, with its numbers left as they are.
Script t115(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet115(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

Script t116(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet116(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

// Ids 442 and 443 show the choice of template at work: both hold {0, 0, 0, 36, 100, 120, 0}, but
// 442 comes through here and 443 through t88.
Script t117(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet117(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

// Stands to id 444 as t117 does to id 442: id 445 carries the same numbers, with 37 in the fourth
// place, and goes through t88.
Script t118(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet118(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

// Shared by ids 469 and 1045, which lie far apart in the table. With no values read from the row,
// the id is all that separates the two calls.
Script t133(int s, int id, const Row&) {
  return ScriptList::getScriptTemplet133(s, id);
}

// The number comes last, after the page keys. Ids 1046 to 1057 share their first key, and the
// second key and the number vary: id 1046 pairs script_1268_text_1 with 90, id 1047 pairs
// script_1269_text_1 with 91.
Script t135(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet135(s, id, pages(r), r.n[0]);
}

// The one adapter that reads n[7]. Its rows must list all eight numbers, as id 1058 does with {2,
// 0, 0, 0, 0, 171, 100, 20}; a row copied from t88 with seven would compile and pass 0 as the
// last.
Script t136(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet136(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6], r.n[7]);
}

// Ids 478 and 479 hold the same seven numbers, {0, 1, 50, 110, 50, 122, 0}; 479 uses this adapter
// and 478 uses t88, so a change to one row doesn't carry over to the other.
Script t143(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet143(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

// Four numbers, used by ids 1100 to 1105. Id 1100 passes 8, 0, 70 and 30; a zero in the middle has
// to be written, since only trailing ones may be left out.
Script t161(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet161(s, id, r.n[0], r.n[1], r.n[2], r.n[3]);
}

Script t61(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet61(s, id, r.tile);
}

Script t62(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet62(s, id, r.tile);
}

// Id 312 is the single row here, and it fills all four page slots, so the template receives four
// keys in the order of the row.
Script t66(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet66(s, id, pages(r));
}

Script t68(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet68(s, id, r.tile, r.text);
}

Script t69(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet69(s, id, r.text, r.n[0]);
}

// Reads the two slots directly instead of going through pages(), because the template takes two
// separate parameters. Both must be filled in the row: an unused slot would be passed on as a null
// pointer and not skipped.
Script t70(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet70(s, id, r.pages[0], r.pages[1]);
}

// Like t70, it needs both page slots filled, and their order counts. Id 324 passes
// script_324_text_2 and then script_324_text_5, while id 325 passes the keys ending in 1 and 4.
Script t76(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet76(s, id, r.tile, r.pages[0], r.pages[1]);
}

Script t77(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet77(s, id, r.tile);
}

// Tile, pages, number: the same three members as in t92, where the pages come before the tile. The
// rows look alike in the table, as the difference in order is settled here.
Script t90(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet90(s, id, r.tile, pages(r), r.n[0]);
}

Script t92(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet92(s, id, pages(r), r.tile, r.n[0]);
}

Script t82(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet82(s, id, pages(r));
}

// The text slot carries a transfer key such as map1_transfer_92_25. Ids 334 to 336 use it, and so
// do 1016, 1066 and 1084 further down the table.
Script t84(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet84(s, id, r.text);
}

// Its row, id 1024, passes 10004 together with the tile (64, 54). The number goes through
// unchanged and unchecked, as in the other adapters.
Script t104(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet104(s, id, r.tile, r.n[0]);
}

Script t152(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet152(s, id, pages(r), r.text);
}

// Used by id 999 with the tile (-1, -1). That id is an ordinary row found by exact match; ids
// missing from the table don't end up here but get the result of scriptNotFound().
Script t999(int s, int id, const Row& r) {
  return ScriptList::getScriptTemplet999(s, id, r.tile);
}

// Sorted by id, one row per id.
constexpr Row kRows[] = {
    {.id = 0, .templet = t0, .tile = {-1, -1}},
    {.id = 1, .templet = t1, .n = {2}, .tile = {20, 14}, .sprite = "d_sprite_1320_924"},
    {.id = 4, .templet = t5, .n = {2, 95}, .tile = {20, 17}, .sprite = "d_sprite_1320_1122"},
    {.id = 7, .templet = t1, .n = {2}, .tile = {20, 20}, .sprite = "d_sprite_1320_1320"},
    {.id = 10, .templet = t4, .n = {48}, .tile = {20, 23}, .sprite = "d_sprite_1320_1518"},
    {.id = 13, .templet = t4, .n = {46}, .tile = {115, 15}, .sprite = "d_sprite_7590_990"},
    {.id = 16, .templet = t4, .n = {45}, .tile = {108, 11}, .sprite = "d_sprite_7128_726"},
    {.id = 19, .templet = t1, .n = {1}, .tile = {108, 15}, .sprite = "d_sprite_7128_990"},
    {.id = 22, .templet = t5, .n = {7, 49}, .tile = {4, 92}, .sprite = "d_sprite_264_6072"},
    {.id = 25, .templet = t5, .n = {7, 49}, .tile = {16, 92}, .sprite = "d_sprite_1056_6072"},
    {.id = 28, .templet = t6, .n = {2, 50}, .tile = {8, 22}, .sprite = "d_sprite_528_1452", .text = "script_28_text_1"},
    {.id = 31,
     .templet = t6,
     .n = {6, 52},
     .tile = {106, 92},
     .sprite = "d_sprite_6996_6072",
     .text = "script_28_text_1"},
    {.id = 34, .templet = t7, .n = {2}, .tile = {26, 23}, .sprite = "d_sprite_1716_1518", .text = "script_28_text_1"},
    {.id = 37,
     .templet = t6,
     .n = {2, 97},
     .tile = {54, 56},
     .sprite = "d_sprite_3564_3696",
     .text = "script_28_text_1"},
    {.id = 40,
     .templet = t6,
     .n = {2, 98},
     .tile = {75, 56},
     .sprite = "d_sprite_4950_3696",
     .text = "script_28_text_1"},
    {.id = 43,
     .templet = t6,
     .n = {1, 100},
     .tile = {115, 11},
     .sprite = "d_sprite_7590_726",
     .text = "script_28_text_1"},
    {.id = 46, .templet = t8, .n = {51}, .tile = {26, 17}, .sprite = "d_sprite_1716_1122", .text = "script_28_text_1"},
    {.id = 49, .templet = t8, .n = {53}, .tile = {76, 39}, .sprite = "d_sprite_5016_2574", .text = "script_28_text_1"},
    {.id = 52, .templet = t9},
    {.id = 53, .templet = t10, .n = {1}},
    {.id = 54, .templet = t11},
    {.id = 55, .templet = t12, .n = {1}},
    {.id = 56, .templet = t12, .n = {2}},
    {.id = 57, .templet = t12, .n = {5}},
    {.id = 58, .templet = t13, .n = {4}},
    {.id = 59, .templet = t13, .n = {5}},
    {.id = 60, .templet = t13, .n = {6}},
    {.id = 61, .templet = t13, .n = {28}},
    {.id = 62, .templet = t13, .n = {29}},
    {.id = 63, .templet = t13, .n = {30}},
    {.id = 64, .templet = t13, .n = {31}},
    {.id = 65, .templet = t13, .n = {32}},
    {.id = 66, .templet = t13, .n = {33}},
    {.id = 67, .templet = t14},
    {.id = 68, .templet = t15, .n = {2}},
    {.id = 69, .templet = t16, .n = {1}},
    {.id = 70, .templet = t16, .n = {2}},
    {.id = 71, .templet = t16, .n = {4}},
    {.id = 72, .templet = t16, .n = {5}},
    {.id = 73, .templet = t13, .n = {99}},
    {.id = 74, .templet = t21, .n = {23}},
    {.id = 75, .templet = t21, .n = {24}},
    {.id = 76, .templet = t21, .n = {25}},
    {.id = 77, .templet = t17, .n = {55}},
    {.id = 78, .templet = t17, .n = {56}},
    {.id = 79, .templet = t17, .n = {57}},
    {.id = 80, .templet = t17, .n = {-1}},
    {.id = 81, .templet = t18, .n = {1, 93}},
    {.id = 82, .templet = t18, .n = {1, 94}},
    {.id = 83, .templet = t18, .n = {1, 101}},
    {.id = 84, .templet = t18, .n = {2, 103}},
    {.id = 85, .templet = t18, .n = {4, 104}},
    {.id = 86, .templet = t18, .n = {4, 105}},
    {.id = 87, .templet = t19, .n = {-1}},
    {.id = 88, .templet = t19, .n = {10}},
    {.id = 89, .templet = t19, .n = {11}},
    {.id = 90, .templet = t19, .n = {12}},
    {.id = 91, .templet = t19, .n = {102}},
    {.id = 92, .templet = t19, .n = {13}},
    {.id = 93, .templet = t19, .n = {14}},
    {.id = 94, .templet = t19, .n = {15}},
    {.id = 95, .templet = t19, .n = {16}},
    {.id = 96, .templet = t19, .n = {17}},
    {.id = 97, .templet = t19, .n = {18}},
    {.id = 98, .templet = t22, .n = {-1}, .tile = {76, 42}, .sprite = "d_sprite_5082_2772"},
    {.id = 100, .templet = t22, .n = {36}, .tile = {77, 56}, .sprite = "d_sprite_5082_3696"},
    {.id = 102, .templet = t22, .n = {37}, .tile = {52, 55}, .sprite = "d_sprite_3432_3696"},
    {.id = 104, .templet = t22, .n = {-1}, .tile = {4, 95}, .sprite = "d_sprite_264_6270"},
    {.id = 106, .templet = t22, .n = {38}, .tile = {16, 95}, .sprite = "d_sprite_1056_6270"},
    {.id = 108, .templet = t22, .n = {-1}, .tile = {1, 91}, .sprite = "d_sprite_66_6006"},
    {.id = 110, .templet = t22, .n = {-1}, .tile = {8, 92}, .sprite = "d_sprite_528_6072"},
    {.id = 112, .templet = t22, .n = {39}, .tile = {13, 91}, .sprite = "d_sprite_858_6006"},
    {.id = 114, .templet = t22, .n = {40}, .tile = {20, 92}, .sprite = "d_sprite_1320_6072"},
    {.id = 125, .templet = t25, .n = {41}, .tile = {106, 86}},
    {.id = 130, .templet = t25, .n = {42}, .tile = {97, 94}},
    {.id = 135, .templet = t25, .n = {43}, .tile = {115, 94}},
    {.id = 140, .templet = t25, .n = {44}, .tile = {40, 28}},
    {.id = 145, .templet = t28, .n = {21}},
    {.id = 146, .templet = t28, .n = {-1}},
    {.id = 147, .templet = t28, .n = {22}},
    {.id = 148, .templet = t17, .n = {8}},
    {.id = 149, .templet = t17, .n = {6}},
    {.id = 150, .templet = t17, .n = {9}},
    {.id = 151, .templet = t17, .n = {-1}},
    {.id = 152, .templet = t30},
    {.id = 153, .templet = t29, .n = {58}},
    {.id = 154, .templet = t29, .n = {59}},
    {.id = 155, .templet = t29, .n = {60}},
    {.id = 156, .templet = t29, .n = {61}},
    {.id = 157, .templet = t29, .n = {62}},
    {.id = 158, .templet = t29, .n = {-1}},
    {.id = 159, .templet = t29, .n = {6}},
    {.id = 160, .templet = t28, .n = {105}},
    {.id = 161, .templet = t28, .n = {104}},
    {.id = 162, .templet = t28, .n = {1}},
    {.id = 163, .templet = t21, .n = {2}},
    {.id = 164, .templet = t21, .n = {3}},
    {.id = 165, .templet = t21, .n = {103}},
    {.id = 166, .templet = t25, .n = {7}, .tile = {2, 84}},
    {.id = 172, .templet = t32},
    {.id = 173, .templet = t33, .tile = {91, 46}},
    {.id = 177, .templet = t33, .tile = {64, 55}},
    {.id = 181, .templet = t33, .tile = {67, 81}},
    {.id = 185, .templet = t34, .tile = {91, 46}, .text = "map1_script_91_46_173_complete"},
    {.id = 186, .templet = t34, .tile = {64, 55}, .text = "map1_script_64_55_177_complete"},
    {.id = 187, .templet = t34, .tile = {67, 81}, .text = "map1_script_67_81_181_complete"},
    {.id = 188, .templet = t35, .text = "map1_script_91_46_173_complete"},
    {.id = 189, .templet = t35, .text = "map1_script_64_55_177_complete"},
    {.id = 190, .templet = t35, .text = "map1_script_67_81_181_complete"},
    {.id = 191, .templet = bare<&ScriptList::getScriptTemplet81>},
    {.id = 192, .templet = t37, .text = "map1_script_91_46_173_complete"},
    {.id = 193, .templet = t37, .text = "map1_script_64_55_177_complete"},
    {.id = 194, .templet = t37, .text = "map1_script_67_81_181_complete"},
    {.id = 195, .templet = t38},
    {.id = 196, .templet = t36, .n = {1}, .tile = {52, 8}, .text = "map1"},
    {.id = 201, .templet = t39},
    {.id = 202, .templet = t40},
    {.id = 203, .templet = t41},
    {.id = 204, .templet = t42},
    {.id = 205, .templet = t43, .n = {2}},
    {.id = 206, .templet = t43, .n = {4}},
    {.id = 207, .templet = t45},
    {.id = 208, .templet = t46},
    {.id = 209, .templet = t47},
    {.id = 210, .templet = t48},
    {.id = 211, .templet = t44, .n = {1}},
    {.id = 212, .templet = t44, .n = {2}},
    {.id = 213, .templet = t44, .n = {4}},
    {.id = 214, .templet = t44, .n = {5}},
    {.id = 301, .templet = bare<&ScriptList::getScriptTemplet60>},
    {.id = 302, .templet = t61, .tile = {8, 22}},
    {.id = 303, .templet = t62, .tile = {-1, -1}},
    {.id = 304, .templet = bare<&ScriptList::getScriptTemplet145>},
    {.id = 305, .templet = bare<&ScriptList::getScriptTemplet146>},
    {.id = 306, .templet = bare<&ScriptList::getScriptTemplet147>},
    {.id = 307, .templet = bare<&ScriptList::getScriptTemplet148>},
    {.id = 308, .templet = bare<&ScriptList::getScriptTemplet149>},
    {.id = 309, .templet = bare<&ScriptList::getScriptTemplet150>},
    {.id = 310, .templet = bare<&ScriptList::getScriptTemplet151>},
    {.id = 311, .templet = bare<&ScriptList::getScriptTemplet65>},
    {.id = 312,
     .templet = t66,
     .pages = {"script_1054_text_1", "script_1055_text_1", "script_1056_text_1", "script_1057_text_1"}},
    {.id = 313, .templet = bare<&ScriptList::getScriptTemplet67>},
    {.id = 314, .templet = t68, .tile = {115, 15}, .text = "script_314_text_1"},
    {.id = 315, .templet = t68, .tile = {115, 11}, .text = "script_314_text_2"},
    {.id = 316, .templet = t68, .tile = {108, 11}, .text = "script_314_text_3"},
    {.id = 317, .templet = t68, .tile = {108, 15}, .text = "script_314_text_4"},
    {.id = 318, .templet = bare<&ScriptList::getScriptTemplet130>},
    {.id = 319, .templet = t70, .pages = {"script_319_text_1", "script_319_text_2"}},
    {.id = 320, .templet = bare<&ScriptList::getScriptTemplet73>},
    {.id = 321, .templet = bare<&ScriptList::getScriptTemplet74>},
    {.id = 322, .templet = bare<&ScriptList::getScriptTemplet72>},
    {.id = 323, .templet = bare<&ScriptList::getScriptTemplet129>},
    {.id = 324, .templet = t76, .tile = {97, 3}, .pages = {"script_324_text_2", "script_324_text_5"}},
    {.id = 325, .templet = t76, .tile = {106, 11}, .pages = {"script_324_text_1", "script_324_text_4"}},
    {.id = 326, .templet = t76, .tile = {115, 3}, .pages = {"script_324_text_3", "script_324_text_6"}},
    {.id = 327, .templet = t77, .tile = {107, 91}},
    {.id = 329, .templet = bare<&ScriptList::getScriptTemplet79>},
    {.id = 330, .templet = bare<&ScriptList::getScriptTemplet80>},
    {.id = 331, .templet = t82, .pages = {"script_5101_text_1"}},
    {.id = 332, .templet = bare<&ScriptList::getScriptTemplet81>},
    {.id = 333, .templet = bare<&ScriptList::getScriptTemplet83>},
    {.id = 334, .templet = t84, .text = "map1_transfer_92_25"},
    {.id = 335, .templet = t84, .text = "map1_transfer_21_49"},
    {.id = 336, .templet = t84, .text = "map1_transfer_53_77"},
    {.id = 337, .templet = bare<&ScriptList::getScriptTemplet75>},
    {.id = 338, .templet = bare<&ScriptList::getScriptTemplet86>},
    {.id = 339, .templet = t88, .n = {0, 0, 0, 120, 100, 120, 0}},
    {.id = 340, .templet = t88, .n = {0, 0, 0, 121, 100, 120, 0}},
    {.id = 341, .templet = t88, .n = {0, 0, 0, 122, 100, 120, 0}},
    {.id = 342, .templet = t88, .n = {0, 0, 0, 123, 100, 120, 0}},
    {.id = 343, .templet = t88, .n = {0, 0, 0, 140, 100, 120, 0}},
    {.id = 344, .templet = t88, .n = {0, 0, 0, 143, 100, 120, 0}},
    {.id = 345, .templet = t88, .n = {0, 1, 10, 148, 80, 133, 10}},
    {.id = 346, .templet = t88, .n = {0, 0, 0, 151, 60, 152, 40}},
    {.id = 347, .templet = t88, .n = {0, 0, 0, 160, 100, 120, 0}},
    {.id = 348, .templet = t88, .n = {0, 2, 40, 161, 60, 120, 0}},
    {.id = 349, .templet = t88, .n = {0, 31, 10, 170, 70, 170, 20}},
    {.id = 350, .templet = t88, .n = {0, 31, 10, 171, 70, 170, 20}},
    {.id = 351, .templet = t88, .n = {0, 3, 10, 176, 70, 170, 20}},
    {.id = 352, .templet = t88, .n = {0, 0, 0, 160, 100, 120, 0}},
    {.id = 353, .templet = t88, .n = {0, 3, 5, 180, 70, 126, 25}},
    {.id = 354, .templet = t88, .n = {0, 0, 0, 179, 100, 120, 0}},
    {.id = 355, .templet = t88, .n = {0, 3, 5, 178, 70, 126, 25}},
    {.id = 356, .templet = t88, .n = {0, 4, 15, 196, 70, 172, 15}},
    {.id = 357, .templet = t88, .n = {0, 4, 15, 195, 70, 172, 15}},
    {.id = 358, .templet = t88, .n = {0, 3, 25, 183, 50, 154, 25}},
    {.id = 359, .templet = t88, .n = {0, 0, 0, 184, 100, 120, 0}},
    {.id = 360, .templet = t88, .n = {0, 3, 5, 187, 80, 153, 15}},
    {.id = 361, .templet = t88, .n = {0, 3, 5, 188, 80, 153, 15}},
    {.id = 362, .templet = t88, .n = {0, 4, 5, 190, 90, 172, 5}},
    {.id = 363, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 364, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 365, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 366, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 367, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 368, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 369, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 370, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 371, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 372, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 373, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 374, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 375, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 376, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 377, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 378, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 379, .templet = t88, .n = {0, 1, 10, 143, 80, 123, 10}},
    {.id = 380, .templet = t88, .n = {0, 0, 0, 141, 100, 120, 0}},
    {.id = 381, .templet = t88, .n = {0, 0, 0, 142, 100, 120, 0}},
    {.id = 382, .templet = t88, .n = {0, 0, 0, 139, 40, 133, 60}},
    {.id = 383, .templet = t88, .n = {0, 0, 0, 127, 80, 169, 20}},
    {.id = 384, .templet = t88, .n = {0, 1, 10, 149, 70, 169, 20}},
    {.id = 385, .templet = t88, .n = {0, 1, 20, 155, 70, 171, 10}},
    {.id = 386, .templet = t88, .n = {0, 1, 20, 154, 70, 171, 10}},
    {.id = 387, .templet = t88, .n = {0, 1, 10, 153, 70, 133, 20}},
    {.id = 388, .templet = t88, .n = {0, 0, 0, 156, 100, 120, 0}},
    {.id = 389, .templet = t88, .n = {0, 2, 15, 164, 70, 125, 15}},
    {.id = 390, .templet = t88, .n = {0, 0, 0, 165, 100, 120, 0}},
    {.id = 391, .templet = t88, .n = {0, 2, 15, 166, 70, 125, 15}},
    {.id = 392, .templet = t88, .n = {0, 2, 15, 167, 70, 125, 15}},
    {.id = 393, .templet = t88, .n = {0, 3, 15, 178, 70, 158, 15}},
    {.id = 394, .templet = t88, .n = {0, 3, 15, 179, 70, 158, 15}},
    {.id = 395, .templet = t88, .n = {0, 4, 10, 199, 70, 162, 20}},
    {.id = 396, .templet = t88, .n = {0, 4, 10, 200, 70, 162, 20}},
    {.id = 397, .templet = t88, .n = {0, 3, 25, 185, 50, 154, 25}},
    {.id = 398, .templet = t88, .n = {0, 3, 25, 186, 50, 154, 25}},
    {.id = 399, .templet = t88, .n = {0, 4, 5, 193, 90, 154, 5}},
    {.id = 400, .templet = t88, .n = {0, 4, 5, 194, 90, 154, 5}},
    {.id = 401, .templet = t88, .n = {0, 4, 5, 191, 90, 172, 5}},
    {.id = 402, .templet = t88, .n = {0, 4, 5, 189, 90, 172, 5}},
    {.id = 403, .templet = t88, .n = {0, 0, 0, 144, 80, 123, 20}},
    {.id = 404, .templet = t88, .n = {0, 0, 0, 145, 50, 123, 50}},
    {.id = 405, .templet = t88, .n = {0, 0, 0, 147, 85, 151, 15}},
    {.id = 406, .templet = t88, .n = {0, 1, 20, 152, 60, 152, 20}},
    {.id = 407, .templet = t88, .n = {0, 1, 20, 150, 60, 152, 20}},
    {.id = 408, .templet = t88, .n = {0, 0, 0, 157, 80, 123, 20}},
    {.id = 409, .templet = t88, .n = {0, 0, 0, 158, 80, 123, 20}},
    {.id = 410, .templet = t88, .n = {0, 1, 5, 159, 80, 123, 15}},
    {.id = 411, .templet = t88, .n = {0, 2, 15, 162, 70, 123, 15}},
    {.id = 412, .templet = t88, .n = {0, 2, 15, 163, 70, 123, 15}},
    {.id = 413, .templet = t88, .n = {0, 2, 10, 172, 70, 142, 20}},
    {.id = 414, .templet = t88, .n = {0, 2, 10, 173, 70, 142, 20}},
    {.id = 415, .templet = t88, .n = {0, 0, 0, 168, 100, 120, 0}},
    {.id = 416, .templet = t88, .n = {0, 2, 10, 169, 70, 142, 20}},
    {.id = 417, .templet = t88, .n = {0, 3, 10, 174, 70, 155, 20}},
    {.id = 418, .templet = t88, .n = {0, 3, 10, 175, 70, 155, 20}},
    {.id = 419, .templet = t88, .n = {0, 0, 0, 198, 100, 120, 0}},
    {.id = 420, .templet = t88, .n = {0, 4, 15, 197, 70, 159, 15}},
    {.id = 421, .templet = t88, .n = {0, 0, 0, 192, 100, 120, 0}},
    {.id = 423, .templet = t88, .n = {0, 2, 10, 10, 70, 140, 20}},
    {.id = 424, .templet = t88, .n = {0, 0, 0, 10, 100, 120, 0}},
    {.id = 425, .templet = t88, .n = {0, 2, 10, 10, 70, 140, 20}},
    {.id = 426, .templet = t88, .n = {0, 0, 0, 10, 100, 120, 0}},
    {.id = 427, .templet = t88, .n = {0, 2, 40, 10, 40, 140, 20}},
    {.id = 428, .templet = t88, .n = {0, 2, 40, 13, 40, 140, 20}},
    {.id = 429, .templet = t88, .n = {0, 0, 0, 13, 100, 120, 0}},
    {.id = 430, .templet = t88, .n = {0, 0, 0, 13, 100, 120, 0}},
    {.id = 431, .templet = t88, .n = {0, 2, 10, 13, 70, 140, 20}},
    {.id = 432, .templet = t88, .n = {0, 0, 0, 14, 100, 120, 0}},
    {.id = 433, .templet = t88, .n = {0, 0, 0, 15, 100, 120, 0}},
    {.id = 434, .templet = t88, .n = {0, 0, 0, 16, 100, 120, 0}},
    {.id = 435, .templet = t88, .n = {0, 1, 5, 16, 80, 123, 15}},
    {.id = 436, .templet = t88, .n = {0, 0, 0, 17, 100, 120, 0}},
    {.id = 437, .templet = t88, .n = {0, 1, 5, 18, 80, 123, 15}},
    {.id = 438, .templet = t88, .n = {0, 1, 5, 18, 80, 123, 15}},
    {.id = 439, .templet = t88, .n = {0, 0, 0, 18, 100, 120, 0}},
    {.id = 440, .templet = t88, .n = {0, 0, 0, 220, 100, 120, 0}},
    {.id = 441, .templet = t88, .n = {0, 0, 0, 0, 0, 120, 0}},
    {.id = 442, .templet = t117, .n = {0, 0, 0, 36, 100, 120, 0}},
    {.id = 443, .templet = t88, .n = {0, 0, 0, 36, 100, 120, 0}},
    {.id = 444, .templet = t118, .n = {0, 0, 0, 37, 100, 120, 0}},
    {.id = 445, .templet = t88, .n = {0, 0, 0, 37, 100, 120, 0}},
    {.id = 446, .templet = t88, .n = {0, 0, 0, 220, 100, 120, 0}},
    {.id = 447, .templet = t88, .n = {0, 0, 0, 0, 0, 120, 0}},
    {.id = 448, .templet = t88, .n = {0, 0, 0, 38, 100, 120, 0}},
    {.id = 449, .templet = t88, .n = {0, 0, 0, 38, 100, 120, 0}},
    {.id = 450, .templet = t88, .n = {0, 0, 0, 220, 100, 120, 0}},
    {.id = 451, .templet = t88, .n = {0, 0, 0, 0, 0, 120, 0}},
    {.id = 452, .templet = t88, .n = {0, 0, 0, 220, 100, 120, 0}},
    {.id = 453, .templet = t88, .n = {0, 0, 0, 0, 0, 120, 0}},
    {.id = 454, .templet = t88, .n = {0, 0, 0, 39, 100, 120, 0}},
    {.id = 455, .templet = t88, .n = {0, 0, 0, 39, 100, 120, 0}},
    {.id = 456, .templet = t88, .n = {0, 0, 0, 40, 100, 120, 0}},
    {.id = 457, .templet = t88, .n = {0, 0, 0, -1, 0, 120, 0}},
    {.id = 458, .templet = t88, .n = {0, 0, 0, 93, 100, 120, 0}},
    {.id = 459, .templet = t88, .n = {0, 0, 0, 94, 100, 120, 0}},
    {.id = 460, .templet = t88, .n = {0, 23, 100, 0, 0, 120, 0}},
    {.id = 461, .templet = t88, .n = {0, 0, 0, 55, 100, 120, 0}},
    {.id = 462, .templet = t88, .n = {0, 0, 0, 104, 100, 120, 0}},
    {.id = 463, .templet = t88, .n = {0, 19, 30, 56, 70, 120, 0}},
    {.id = 464, .templet = t88, .n = {0, 5, 100, 0, 0, 120, 0}},
    {.id = 465, .templet = t88, .n = {0, 19, 30, 95, 70, 120, 0}},
    {.id = 466, .templet = t88, .n = {0, 19, 30, 105, 70, 120, 0}},
    {.id = 467, .templet = t88, .n = {0, 19, 30, 57, 70, 120, 0}},
    {.id = 468, .templet = t88, .n = {0, 0, 0, 59, 80, 123, 20}},
    {.id = 469, .templet = t133},
    {.id = 470, .templet = t88, .n = {0, 3, 10, 61, 80, 138, 10}},
    {.id = 471, .templet = t88, .n = {0, 0, 0, 62, 100, 120, 0}},
    {.id = 472, .templet = t88, .n = {0, 0, 0, 114, 10, 122, 90}},
    {.id = 473, .templet = t88, .n = {0, 0, 0, 113, 100, 120, 0}},
    {.id = 474, .templet = t88, .n = {0, 0, 0, 112, 100, 122, 10}},
    {.id = 475, .templet = t88, .n = {0, 2, 0, 0, 0, 135, 100}},
    {.id = 476, .templet = t88, .n = {0, 0, 0, 119, 100, 120, 0}},
    {.id = 477, .templet = t88, .n = {0, 0, 0, 117, 100, 120, 0}},
    {.id = 478, .templet = t88, .n = {0, 1, 50, 110, 50, 122, 0}},
    {.id = 479, .templet = t143, .n = {0, 1, 50, 110, 50, 122, 0}},
    {.id = 480, .templet = t88, .n = {0, 22, 30, 116, 70, 120, 0}},
    {.id = 481, .templet = t88, .n = {0, 22, 30, 115, 70, 120, 0}},
    {.id = 482, .templet = t88, .n = {0, 0, 0, 124, 100, 120, 0}},
    {.id = 483, .templet = t88, .n = {0, 3, 5, 125, 60, 126, 35}},
    {.id = 484, .templet = t88, .n = {0, 3, 10, 126, 90, 120, 0}},
    {.id = 485, .templet = t88, .n = {0, 3, 50, 21, 50, 120, 0}},
    {.id = 486, .templet = bare<&ScriptList::getScriptTemplet134>},
    {.id = 487, .templet = t88, .n = {0, 0, 0, 22, 100, 120, 0}},
    {.id = 489, .templet = t88, .n = {0, 0, 0, 25, 100, 120, 0}},
    {.id = 490, .templet = t88, .n = {2, 0, 0, 29, 100, 120, 0}},
    {.id = 491, .templet = t88, .n = {2, 0, 0, 31, 100, 120, 0}},
    {.id = 492, .templet = t88, .n = {2, 0, 0, 32, 100, 120, 0}},
    {.id = 493, .templet = t88, .n = {2, 0, 0, 33, 100, 120, 0}},
    {.id = 494, .templet = t88, .n = {2, 0, 0, 99, 100, 120, 0}},
    {.id = 495, .templet = t88, .n = {0, 0, 0, 34, 50, 161, 50}},
    {.id = 496, .templet = t88, .n = {0, 0, 0, 35, 100, 120, 0}},
    {.id = 497, .templet = t88, .n = {0, 0, 0, 126, 100, 120, 0}},
    {.id = 498, .templet = t88, .n = {0, 0, 0, 127, 100, 120, 0}},
    {.id = 499, .templet = t115, .n = {0, 0, 0, 51, 100, 120, 0}},
    {.id = 500, .templet = t88, .n = {0, 0, 0, 130, 100, 120, 0}},
    {.id = 501, .templet = t5, .n = {4, 221}, .tile = {67, 82}, .sprite = "d_sprite_4422_5412"},
    {.id = 502, .templet = t88, .n = {0, 4, 100, 0, 0, 120, 0}},
    {.id = 503, .templet = t88, .n = {0, 5, 30, 133, 35, 163, 35}},
    {.id = 504, .templet = t88, .n = {0, 5, 30, 134, 35, 163, 35}},
    {.id = 505, .templet = t88, .n = {0, 0, 0, 135, 100, 120, 0}},
    {.id = 506, .templet = t88, .n = {0, 0, 0, 136, 100, 120, 0}},
    {.id = 507, .templet = t88, .n = {0, 0, 0, 137, 100, 120, 0}},
    {.id = 508, .templet = t88, .n = {0, 0, 0, 138, 100, 120, 0}},
    {.id = 509, .templet = t88, .n = {0, 0, 0, 128, 100, 120, 0}},
    {.id = 510, .templet = t88, .n = {0, 0, 0, 131, 100, 120, 0}},
    {.id = 511, .templet = t88, .n = {0, 0, 0, 222, 100, 120, 0}},
    {.id = 999, .templet = t999, .tile = {-1, -1}},
    {.id = 1001, .templet = t69, .n = {104}, .text = "script_1000_text_1"},
    {.id = 1002, .templet = t89, .pages = {"script_1023_text_1", "script_1024_text_1"}},
    {.id = 1003, .templet = t90, .n = {50}, .tile = {8, 22}, .pages = {"script_1050_text_1"}},
    {.id = 1004, .templet = bare<&ScriptList::getScriptTemplet91>},
    {.id = 1005, .templet = t92, .n = {225}, .tile = {102, 20}, .pages = {"script_1058_text_1"}},
    {.id = 1006, .templet = t92, .n = {226}, .tile = {102, 16}, .pages = {"script_1061_text_1"}},
    {.id = 1007, .templet = t92, .n = {227}, .tile = {95, 16}, .pages = {"script_1062_text_1"}},
    {.id = 1008, .templet = t92, .n = {228}, .tile = {95, 20}, .pages = {"script_1063_text_1"}},
    {.id = 1009, .templet = bare<&ScriptList::getScriptTemplet131>},
    {.id = 1010, .templet = bare<&ScriptList::getScriptTemplet93>},
    {.id = 1011, .templet = bare<&ScriptList::getScriptTemplet94>},
    {.id = 1012, .templet = bare<&ScriptList::getScriptTemplet95>},
    {.id = 1013, .templet = bare<&ScriptList::getScriptTemplet96>},
    {.id = 1014, .templet = bare<&ScriptList::getScriptTemplet97>},
    {.id = 1015, .templet = bare<&ScriptList::getScriptTemplet98>},
    {.id = 1016, .templet = t84, .text = "map1_transfer_113_84"},
    {.id = 1017, .templet = bare<&ScriptList::getScriptTemplet99>},
    {.id = 1018, .templet = bare<&ScriptList::getScriptTemplet100>},
    {.id = 1019, .templet = bare<&ScriptList::getScriptTemplet101>},
    {.id = 1020, .templet = bare<&ScriptList::getScriptTemplet102>},
    {.id = 1021, .templet = t89, .pages = {"script_1109_text_1", "script_1110_text_1"}},
    {.id = 1022, .templet = t89, .pages = {"script_1113_text_1", "script_1114_text_1"}},
    {.id = 1023, .templet = bare<&ScriptList::getScriptTemplet103>},
    {.id = 1024, .templet = t104, .n = {10004}, .tile = {64, 54}},
    {.id = 1025, .templet = t106, .pages = {"script_1144_text_1"}},
    {.id = 1026, .templet = bare<&ScriptList::getScriptTemplet107>},
    {.id = 1027, .templet = t106, .pages = {"script_1144_text_1", "script_1145_text_1", "script_1146_text_1"}},
    {.id = 1028, .templet = bare<&ScriptList::getScriptTemplet108>},
    {.id = 1029, .templet = bare<&ScriptList::getScriptTemplet154>},
    {.id = 1030, .templet = t69, .n = {104}, .text = "script_1155_text_1"},
    {.id = 1031, .templet = bare<&ScriptList::getScriptTemplet111>},
    {.id = 1032, .templet = bare<&ScriptList::getScriptTemplet112>},
    {.id = 1033, .templet = bare<&ScriptList::getScriptTemplet113>},
    {.id = 1034, .templet = t116, .n = {2, 0, 0, 53, 100, 120, 0}},
    {.id = 1035, .templet = bare<&ScriptList::getScriptTemplet120>},
    {.id = 1036, .templet = bare<&ScriptList::getScriptTemplet121>},
    {.id = 1037, .templet = bare<&ScriptList::getScriptTemplet122>},
    {.id = 1038, .templet = t106, .pages = {"script_1232_text_2"}},
    {.id = 1039, .templet = bare<&ScriptList::getScriptTemplet124>},
    {.id = 1040, .templet = bare<&ScriptList::getScriptTemplet125>},
    {.id = 1041, .templet = bare<&ScriptList::getScriptTemplet126>},
    {.id = 1042, .templet = bare<&ScriptList::getScriptTemplet127>},
    {.id = 1043, .templet = bare<&ScriptList::getScriptTemplet128>},
    {.id = 1044, .templet = bare<&ScriptList::getScriptTemplet132>},
    {.id = 1045, .templet = t133},
    {.id = 1046, .templet = t135, .n = {90}, .pages = {"script_1267_text_1", "script_1268_text_1"}},
    {.id = 1047, .templet = t135, .n = {91}, .pages = {"script_1267_text_1", "script_1269_text_1"}},
    {.id = 1048, .templet = t135, .n = {92}, .pages = {"script_1267_text_1", "script_1270_text_1"}},
    {.id = 1049, .templet = t135, .n = {93}, .pages = {"script_1267_text_1", "script_1271_text_1"}},
    {.id = 1050, .templet = t135, .n = {94}, .pages = {"script_1267_text_1", "script_1272_text_1"}},
    {.id = 1051, .templet = t135, .n = {95}, .pages = {"script_1267_text_1", "script_1273_text_1"}},
    {.id = 1052, .templet = t135, .n = {96}, .pages = {"script_1267_text_1", "script_1274_text_1"}},
    {.id = 1053, .templet = t135, .n = {97}, .pages = {"script_1267_text_1", "script_1275_text_1"}},
    {.id = 1054, .templet = t135, .n = {100}, .pages = {"script_1267_text_1", "script_1276_text_1"}},
    {.id = 1055, .templet = t135, .n = {101}, .pages = {"script_1267_text_1", "script_1277_text_1"}},
    {.id = 1056, .templet = t135, .n = {105}, .pages = {"script_1267_text_1", "script_1278_text_1"}},
    {.id = 1057, .templet = t135, .n = {106}, .pages = {"script_1267_text_1", "script_1279_text_1"}},
    {.id = 1058, .templet = t136, .n = {2, 0, 0, 0, 0, 171, 100, 20}},
    {.id = 1059, .templet = t88, .n = {2, 0, 0, 33, 100, 120, 0}},
    {.id = 1060, .templet = t136, .n = {2, 0, 0, 0, 0, 169, 100, 25}},
    {.id = 1061, .templet = t136, .n = {2, 1, 100, 0, 0, 120, 0, 28}},
    {.id = 1062, .templet = t136, .n = {2, 1, 100, 0, 0, 120, 0, 30}},
    {.id = 1063, .templet = t136, .n = {2, 2, 100, 0, 0, 120, 0, 97}},
    {.id = 1064, .templet = t136, .n = {2, 31, 100, 0, 0, 120, 0, 98}},
    {.id = 1065, .templet = t88, .n = {0, 0, 0, 49, 100, 120, 0}},
    {.id = 1066, .templet = t84, .text = "map1_transfer_20_97"},
    {.id = 1067, .templet = t136, .n = {2, 2, 100, 0, 0, 120, 0, 27}},
    {.id = 1068, .templet = bare<&ScriptList::getScriptTemplet105>},
    {.id = 1069, .templet = bare<&ScriptList::getScriptTemplet137>},
    {.id = 1070, .templet = t10, .n = {20}},
    {.id = 1071, .templet = t10, .n = {20}},
    {.id = 1072, .templet = t10, .n = {27}},
    {.id = 1073, .templet = t10, .n = {24}},
    {.id = 1074, .templet = t10, .n = {26}},
    {.id = 1075, .templet = t10, .n = {29}},
    {.id = 1076, .templet = t10, .n = {28}},
    {.id = 1077, .templet = t10, .n = {21}},
    {.id = 1078, .templet = t10, .n = {15}},
    {.id = 1079, .templet = bare<&ScriptList::getScriptTemplet139>},
    {.id = 1080, .templet = bare<&ScriptList::getScriptTemplet140>},
    {.id = 1081, .templet = bare<&ScriptList::getScriptTemplet141>},
    {.id = 1082, .templet = t136, .n = {0, 0, 0, 0, 0, 169, 100, 24}},
    {.id = 1083, .templet = t136, .n = {0, 0, 0, 0, 0, 169, 100, 25}},
    {.id = 1084, .templet = t84, .text = "map1_transfer_54_11"},
    {.id = 1085, .templet = t143, .n = {0, 0, 0, 10, 100, 120, 0}},
    {.id = 1086,
     .templet = t110,
     .text = "map/event/special_tips_bg/special_tips_bg_shizhuo.jpg",
     .pages = {"script_1311_text_1"}},
    {.id = 1087, .templet = t106, .pages = {"script_1317_text_1"}},
    {.id = 1088, .templet = t106, .pages = {"script_1318_text_1"}},
    {.id = 1089, .templet = bare<&ScriptList::getScriptTemplet142>},
    {.id = 1090, .templet = t106, .pages = {"script_1295_text_1"}},
    {.id = 1091, .templet = bare<&ScriptList::getScriptTemplet144>},
    {.id = 1092,
     .templet = t152,
     .text = "map/event/special_tips_bg/special_tips_bg_guancai.jpg",
     .pages = {"script_1316_text_1"}},
    {.id = 1093, .templet = bare<&ScriptList::getScriptTemplet153>},
    {.id = 1094, .templet = t106, .pages = {"script_1323_text_1"}},
    {.id = 1100, .templet = t161, .n = {8, 0, 70, 30}},
    {.id = 1101, .templet = t161, .n = {4, 30, 70, 0}},
    {.id = 1102, .templet = t161, .n = {3, 0, 100, 0}},
    {.id = 1103, .templet = t161, .n = {2, 30, 0, 0}},
    {.id = 1104, .templet = t161, .n = {1, 0, 70, 30}},
    {.id = 1105, .templet = t161, .n = {7, 70, 0, 30}},
    {.id = 1106, .templet = bare<&ScriptList::getScriptTemplet162>},
    {.id = 1107, .templet = bare<&ScriptList::getScriptTemplet163>},
};

// Looks for the first neighbouring pair where the left id is not smaller than the right one;
// finding none returns the end and the check passes. Using >= rejects equal ids as well as
// misplaced ones: a second row with id 7, or id 4 put after id 7, stops the build. Without this
// order the binary search in getScriptById could miss rows that exist.
static_assert(std::ranges::adjacent_find(kRows, [](const Row& a, const Row& b) { return a.id >= b.id; }) ==
              std::end(kRows));

}  // namespace

// Returns the script for this id at this step, or the result of scriptNotFound() when the table
// has no such id. The step is passed through untouched, so its valid range is a matter for the
// template.
Script ScriptList::getScriptById(int step, int id) {
  // Finds the first row whose id is not less than the one asked for. The empty braces select the
  // default less-than comparison, and &Row::id makes it compare ids, so no dummy Row has to be
  // built for the search.
  const Row* row = std::ranges::lower_bound(kRows, id, {}, &Row::id);
  // The search gives a position and not a match, so both tests are needed. Id 99 lands on row 100
  // and fails the comparison, as does a negative id, which lands on row 0. Id 1108 lies past the
  // last row, 1107, and gives the end; that test must come first, because the end may not be
  // dereferenced.
  if (row == std::end(kRows) || row->id != id) return scriptNotFound();
  // The row is handed to its own adapter. For id 4 this calls t5, which in turn calls
  // getScriptTemplet5 with the step, 4, the tile (20, 17), the sprite key, 2 and 95.
  return row->templet(step, id, *row);
}
