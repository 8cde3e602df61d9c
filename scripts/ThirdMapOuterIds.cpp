/*
 * Builds, at compile time, one sorted table of rows for the map script ids 9001 to 9610 and hands
 * it out with that id range. A row pairs an id with an adapter and the data it reads; the adapter,
 * given a step, an id and the row, unpacks the fields and calls one script template. The rows come
 * from small tables shaped by template, which buildRows expands one after another. The row count
 * in kLiveIds is kept by hand and static assertions check the result, so an edit to a small table
 * may need a matching edit elsewhere.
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

// Wraps the row's page keys, in their order, as tip items for the templates that take items in
// place of plain strings. Each page gets the same two numbers, 1 and 1, so a row has no way to
// vary them.
std::vector<MyEventSpecialTipsItem> tips(const OuterRow& r) {
  std::vector<MyEventSpecialTipsItem> items;
  for (const std::string& key : pages(r)) items.push_back(MyEventSpecialTipsItem::create(key, 1, 1));
  return items;
}

// The script template is a compile-time argument, so each instantiation is an ordinary function
// with the same three parameters as t9005 and its neighbours. That is what lets a table hold paged
// adapters and handwritten ones in the same templet field.
template <Script (*templet)(int, int, std::vector<MyEventSpecialTipsItem>)>
Script paged(int s, int id, const OuterRow& r) {
  return templet(s, id, tips(r));
}

// Serves templates that take plain page keys followed by the switch key, which is why it uses
// pages(r) and not tips(r). Its rows fill pages and switchKey: 9022 passes script_5035_text_3 and
// map3_switch_dongxiang_one.
template <Script (*templet)(int, int, std::vector<std::string>, std::string)>
Script keyedCoffin(int s, int id, const OuterRow& r) {
  return templet(s, id, pages(r), r.switchKey);
}

// A coffin whose first tip is one key and whose pages follow once it is open.
template <Script (*templet)(int, int, std::vector<std::string>, std::string, std::vector<MyEventSpecialTipsItem>)>
Script openedCoffin(int s, int id, const OuterRow& r) {
  // The braces make a one-element list of text, since the template takes a list for the first tip
  // too. The later pages travel apart from it as tip items: for 9096 the first list holds
  // script_5123_text_1 and the second is made from the 5128 and 5129 keys.
  return templet(s, id, {r.text}, r.switchKey, tips(r));
}

// Reads three page slots by index, so a row must fill all three. The number goes last in the call
// although it stands before the pages in the row: the call for 9011 ends with map3_bianzhongok and
// 278.
Script t9005(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet9005(s, id, r.pages[0], r.pages[1], r.pages[2], r.switchKey, r.n[0]);
}

Script t9023(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet9023(s, id, r.n[0]);
}

// The order of the two tiles matters, and the switch key of each such row spells the coordinates
// of the first one. 9508 pairs {168, 3} with {165, 3} under map3_168_3_switch, so a row copied for
// another tile needs its key changed as well.
Script t9041(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet9041(s, id, r.tile, r.secondTile, r.switchKey);
}

// The call order differs from the field order: the key, then the number, then the two texts. In
// the seven rows that use this, pages[0] is kGuardBeaten and pages[1] is kGuardFled; swapping them
// in a row swaps the two messages.
Script t9042(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet9042(s, id, r.switchKey, r.n[0], r.pages[0], r.pages[1]);
}

Script t9044(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet9044(s, id, r.tile, r.n[0]);
}

// Goes through tips(r) and not through fixed slots, so the page count may differ: 9586 lists two
// pages, the other six rows three.
Script t9048(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet9048(s, id, tips(r), r.switchKey);
}

// Slots 0 to 6 pass straight through, zeros included, so 9366 calls its template with 2, 0, 0,
// 2058, 100, 0, 0.
Script t881(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet881(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

// 9390 and 9392 differ in their second number, 2181 against 2183, but name the same switch key, so
// the two share one switch.
Script t10053(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet10053(s, id, r.n[0], r.n[1], r.switchKey);
}

// --- The table, in the shapes the map's own lists give it.

// Template 88's containers: broken open between 9358 and 9393, searched elsewhere.
constexpr IdRun kChests[] = {{9098, 9125}, {9130, 9154}, {9157, 9157}, {9159, 9160}, {9162, 9162}, {9164, 9164},
                             {9166, 9167}, {9170, 9267}, {9358, 9358}, {9360, 9360}, {9362, 9362}, {9364, 9365},
                             {9368, 9370}, {9372, 9373}, {9375, 9378}, {9380, 9389}, {9391, 9391}, {9393, 9451},
                             {9532, 9532}, {9565, 9574}, {9589, 9590}, {9595, 9596}, {9608, 9608}};
// These bounds are tested against single ids, not whole runs. The run 9393 to 9451 straddles the
// upper one, so 9393 gets kind 2 and 9394 gets kind 0. Ids inside the bounds but absent from
// kChests, such as 9359, are not touched by this and carry their kind in their own row.
constexpr IdRun kBrokenOpen{9358, 9393};

// Kept apart from kChests because these runs break where the loot group changes: 9568 takes 2619
// and its neighbour 9569 takes 2244. Each id in kChests needs a run here, and the last static
// assertion is there to catch one that has none. A run for an id outside kChests has no effect, as
// buildRows looks up chest ids only.
constexpr GroupRun kLootGroups[] = {
    {9098, 9105, 2127}, {9106, 9115, 2040}, {9116, 9118, 2071}, {9119, 9125, 2144}, {9130, 9133, 2113},
    {9134, 9134, 2111}, {9135, 9136, 2142}, {9137, 9137, 2166}, {9138, 9139, 2140}, {9140, 9143, 2078},
    {9144, 9150, 2091}, {9151, 9151, 2524}, {9152, 9153, 2099}, {9154, 9154, 2525}, {9157, 9157, 2028},
    {9159, 9160, 2030}, {9162, 9162, 2033}, {9164, 9164, 2083}, {9166, 9167, 2085}, {9170, 9171, 2089},
    {9172, 9179, 2160}, {9180, 9186, 2120}, {9187, 9194, 2014}, {9195, 9195, 2000}, {9196, 9196, 2002},
    {9197, 9205, 2002}, {9206, 9211, 2022}, {9212, 9217, 2050}, {9218, 9221, 2059}, {9222, 9225, 2067},
    {9226, 9227, 2074}, {9228, 9236, 2151}, {9237, 9237, 2102}, {9238, 9267, 2267}, {9358, 9358, 2136},
    {9360, 9360, 2138}, {9362, 9362, 2298}, {9364, 9365, 2056}, {9368, 9369, 2264}, {9370, 9370, 2135},
    {9372, 9372, 2139}, {9373, 9373, 2076}, {9375, 9377, 2103}, {9378, 9378, 2169}, {9380, 9389, 2171},
    {9391, 9391, 2182}, {9393, 9393, 2184}, {9394, 9396, 2117}, {9397, 9403, 2106}, {9404, 9449, 2221},
    {9450, 9451, 2538}, {9532, 9532, 2293}, {9565, 9566, 2541}, {9567, 9567, 2244}, {9568, 9568, 2619},
    {9569, 9569, 2244}, {9570, 9571, 2619}, {9572, 9572, 2244}, {9573, 9573, 2620}, {9574, 9574, 2244},
    {9589, 9590, 2543}, {9595, 9596, 2054}, {9608, 9608, 2536},
};

// Every container but the plain one (no battle, loot at 100, no trap) takes one of these.
struct ChestForm {
  // In the forms below the three chances add up to 100, such as 20 for battle and 80 for loot, or
  // 60 for loot and 40 for the trap. The one exception is the form of 9226, where all three are 0.
  // A battle group or trap buff of 0 goes with a chance of 0.
  int battleGroup, battleChance, lootChance, trapBuff, trapChance;
  // Seventeen is the length of the longest list, that of battle group 304, so one more id there
  // needs a larger array. The zeros that pad shorter lists would match an id of 0, which lies
  // outside this map's range.
  std::array<int, 17> ids;  // 0 past the last
};

// The fallback of formOf when no list names the id. A new plain container therefore needs a place
// in kChests and kLootGroups but none in kChestForms.
constexpr ChestForm kPlain{0, 0, 100, 0, 0, {}};
// An id belongs in one form at most, since formOf stops at the first match and would ignore a
// second entry silently. Ids from 9130 to 9154 would have no effect here, because formOf settles
// that run before it searches.
constexpr ChestForm kChestForms[] = {
    {0, 0, 60, 171, 40, {9099}},
    {0, 0, 60, 173, 40, {9103}},
    {0, 0, 70, 166, 30, {9108, 9111, 9115}},
    {0, 0, 50, 134, 50, {9120, 9123}},
    {0, 0, 50, 126, 50, {9181, 9182}},
    {0, 0, 50, 170, 50, {9188}},
    {0, 0, 50, 160, 50, {9190}},
    {0, 0, 50, 128, 50, {9193}},
    {0, 0, 80, 171, 20, {9196}},
    {0, 0, 50, 124, 50, {9198}},
    {0, 0, 50, 143, 50, {9202}},
    {0, 0, 60, 125, 40, {9206, 9208}},
    {0, 0, 80, 130, 20, {9211}},
    {0, 0, 50, 169, 50, {9213, 9216, 9589, 9595}},
    {0, 0, 70, 151, 30, {9222, 9223, 9224, 9225}},
    {0, 0, 0, 0, 0, {9226}},
    {0, 0, 0, 126, 100, {9228, 9231, 9234}},
    {0, 0, 0, 125, 100, {9229, 9232, 9235}},
    {0, 0, 0, 124, 100, {9230, 9233, 9236, 9238, 9242}},
    {0, 0, 0, 134, 100, {9246}},
    {0, 0, 0, 169, 100, {9248, 9257}},
    {0, 0, 0, 172, 100, {9251, 9254}},
    {0, 0, 0, 143, 100, {9260}},
    {0, 0, 0, 162, 100, {9264, 9532}},
    {0, 0, 0, 171, 100, {9267}},
    {303, 20, 80, 0, 0, {9397, 9400, 9403}},
    {304,
     100,
     0,
     0,
     0,
     {9406, 9409, 9411, 9415, 9419, 9422, 9425, 9427, 9430, 9432, 9435, 9437, 9440, 9443, 9445, 9447, 9449}},
    {381, 100, 0, 0, 0, {9567, 9569, 9572, 9574}},
};
// The corridor of 9130 to 9154 names a trap that never hits.
constexpr ChestForm kNeverHit{0, 0, 100, 120, 0, {}};
constexpr IdRun kNeverHitRun{9130, 9154};

// Tries the corridor run, then the listed forms, then falls back to the plain one. 9131 gives
// kNeverHit, 9099 gives loot at 60 with trap 171 at 40, and 9100 is in no list and gives kPlain.
// The reference is to a namespace-level constant, so it stays valid after the call.
constexpr const ChestForm& formOf(int id) {
  if (id >= kNeverHitRun.first && id <= kNeverHitRun.last) return kNeverHit;
  for (const ChestForm& form : kChestForms) {
    if (std::ranges::find(form.ids, id) != form.ids.end()) return form;
  }
  return kPlain;
}

// Containers with a second loot: the seven numbers (no loot of their own), then the second group.
struct TwoPressRow {
  // The kind is written in each row because kBrokenOpen is applied to kChests only. Rows from 9359
  // on hold 2, in step with the containers around them.
  int id, kind, battleGroup, battleChance, trapBuff, trapChance, secondGroup;
};

// These ids fill gaps between the runs of kChests; an id put in both would appear twice in the
// finished table. 9367 is the one row with a trap and no battle.
constexpr TwoPressRow kTwoPress[] = {
    {9155, 0, 301, 100, 0, 0, 2012}, {9156, 0, 301, 100, 0, 0, 2013}, {9158, 0, 301, 100, 0, 0, 2029},
    {9161, 0, 301, 100, 0, 0, 2032}, {9163, 0, 303, 100, 0, 0, 2082}, {9165, 0, 303, 100, 0, 0, 2084},
    {9168, 0, 303, 100, 0, 0, 2087}, {9169, 0, 303, 100, 0, 0, 2088}, {9359, 2, 301, 100, 0, 0, 2137},
    {9361, 2, 301, 100, 0, 0, 2297}, {9363, 2, 301, 100, 0, 0, 2299}, {9367, 2, 0, 0, 173, 100, 2263},
    {9371, 2, 302, 100, 0, 0, 2138}, {9374, 2, 302, 100, 0, 0, 2077},
};

// Pit traps of template 9025, and template 9024's two blocks, which run column by column.
constexpr TileRow kPits9025[] = {
    {9268, {285, 11}}, {9269, {288, 11}}, {9270, {285, 24}}, {9271, {286, 24}}, {9272, {288, 23}}, {9273, {288, 22}},
    {9274, {285, 57}}, {9275, {285, 56}}, {9276, {287, 58}}, {9277, {288, 58}}, {9278, {285, 39}}, {9279, {285, 38}},
    {9280, {287, 38}}, {9281, {285, 76}}, {9282, {285, 75}}, {9283, {285, 74}}, {9284, {287, 71}}, {9285, {284, 90}},
    {9286, {285, 88}}, {9287, {287, 90}}, {9288, {288, 93}}, {9289, {288, 92}}, {9607, {287, 72}}};

struct PitBlock {
  // The id of x 300 at topY. Ids rise by one for each row down and by four for the second column.
  int firstId;
  int topY;      // four rows down from it, x 300 then x 301
  int missingY;  // the row that is no landing: its ids have no entry
};

// The first block gives 9326, 9327 and 9329 at x 300 with y 95, 94 and 92, then 9330, 9331 and
// 9333 at x 301. The second block leaves out y 85, its second row, and so has no 9335 and no 9339.
constexpr PitBlock kPits9024[] = {{9326, 95, 93}, {9334, 86, 85}};

// buildRows puts facing into n[0] and adds map3 as the text of each of these rows, so neither
// needs a column for the map.
struct TransferRow {
  int id;
  Vec2 tile;
  int facing;
};

// Two ids may share a tile and a facing: 9322 and 9592 both hold {24, 2} with 2, and 9324 and 9593
// both hold {24, 22} with 2. It is the ids that must not repeat.
constexpr TransferRow kTransfers[] = {
    {9001, {141, 48}, 2}, {9002, {99, 50}, 4},  {9041, {73, 30}, 3},  {9042, {90, 44}, 1},  {9066, {60, 62}, 1},
    {9067, {90, 52}, 3},  {9082, {142, 17}, 2}, {9083, {99, 46}, 4},  {9290, {229, 13}, 1}, {9291, {116, 55}, 3},
    {9292, {281, 13}, 2}, {9293, {221, 38}, 4}, {9294, {292, 26}, 4}, {9295, {237, 38}, 2}, {9296, {287, 32}, 4},
    {9297, {204, 47}, 2}, {9298, {287, 49}, 4}, {9299, {218, 47}, 2}, {9300, {287, 83}, 4}, {9301, {238, 47}, 2},
    {9302, {287, 66}, 4}, {9303, {252, 47}, 2}, {9322, {24, 2}, 2},   {9323, {303, 83}, 4}, {9324, {24, 22}, 2},
    {9325, {303, 95}, 4}, {9592, {24, 2}, 2},   {9593, {24, 22}, 2}};

// The templates here need nothing but the step and the id, so one adapter can cover a long run:
// 9452 to 9494 yields 43 rows. A single id is a run whose ends are equal. The order of entries is
// free, because the finished table is sorted.
constexpr BareRun kBare[] = {
    {{9452, 9494}, bare<&TQ::getScriptTemplet9026>}, {{9575, 9575}, bare<&TQ::getScriptTemplet9026>},
    {{9342, 9357}, bare<&SL::getScriptTemplet9>},    {{9591, 9591}, bare<&SL::getScriptTemplet9>},
    {{9533, 9549}, bare<&SL::getScriptTemplet32>},   {{9576, 9576}, bare<&SL::getScriptTemplet32>},
    {{9551, 9564}, bare<&SL::getScriptTemplet38>},   {{9507, 9507}, bare<&TQ::getScriptTemplet9040>},
    {{9005, 9005}, bare<&TQ::getScriptTemplet9001>}, {{9006, 9006}, bare<&TQ::getScriptTemplet9002>},
    {{9010, 9010}, bare<&TQ::getScriptTemplet9004>}, {{9017, 9017}, bare<&TQ::getScriptTemplet9006>},
    {{9019, 9019}, bare<&TQ::getScriptTemplet9007>}, {{9062, 9062}, bare<&TQ::getScriptTemplet9012>},
    {{9063, 9063}, bare<&TQ::getScriptTemplet9013>}, {{9064, 9064}, bare<&TQ::getScriptTemplet9014>},
    {{9079, 9079}, bare<&TQ::getScriptTemplet9018>}, {{9080, 9080}, bare<&TQ::getScriptTemplet9019>},
    {{9495, 9495}, bare<&TQ::getScriptTemplet9028>}, {{9496, 9496}, bare<&TQ::getScriptTemplet9029>},
    {{9497, 9497}, bare<&TQ::getScriptTemplet9030>}, {{9498, 9498}, bare<&TQ::getScriptTemplet9031>},
    {{9499, 9499}, bare<&TQ::getScriptTemplet9032>}, {{9500, 9500}, bare<&TQ::getScriptTemplet9033>},
    {{9501, 9501}, bare<&TQ::getScriptTemplet9034>}, {{9502, 9502}, bare<&TQ::getScriptTemplet9035>},
    {{9503, 9503}, bare<&TQ::getScriptTemplet9036>}, {{9504, 9504}, bare<&TQ::getScriptTemplet9037>},
    {{9505, 9505}, bare<&TQ::getScriptTemplet9038>}, {{9506, 9506}, bare<&TQ::getScriptTemplet9039>},
    {{9577, 9577}, bare<&TQ::getScriptTemplet9043>}, {{9594, 9594}, bare<&TQ::getScriptTemplet9047>},
};

// Inspect tips: one list of keys, or of pages, and the template that shows them.
struct TipRow {
  int id;
  OuterTemplet templet;
  // Slots that a row does not fill are null pointers. The whole array becomes the row's pages, so
  // four keys is the limit for a tip.
  std::array<const char*, 4> keys;
};

// A template given a key goes through keyed, one given a list of tip items through paged. In kTips
// each row with a keyed adapter lists exactly one key, and the rows with two to four keys use a
// paged one.
constexpr OuterTemplet k106 = keyed<&SL::getScriptTemplet106>;
constexpr OuterTemplet k89 = keyed<&SL::getScriptTemplet89>;
constexpr OuterTemplet k9000 = keyed<&TQ::getScriptTemplet9000>;
constexpr OuterTemplet k9003 = paged<&TQ::getScriptTemplet9003>;
constexpr OuterTemplet k9008 = keyed<&TQ::getScriptTemplet9008>;
constexpr OuterTemplet k9009 = keyed<&TQ::getScriptTemplet9009>;
constexpr OuterTemplet k9011 = keyed<&TQ::getScriptTemplet9011>;
constexpr OuterTemplet k9046 = paged<&TQ::getScriptTemplet9046>;

// The keys are written out because their numbers do not follow the ids: 9021 shows 5034 while 9024
// shows 5036. A key may also serve several ids; script_5033_text_1 belongs to 9020, 9088 and 9091.
constexpr TipRow kTips[] = {
    {9003, k106, {"script_5001_text_1"}},
    {9004, k9000, {"script_5002_text_1"}},
    {9007, k9003, {"script_5005_text_1"}},
    {9008, k9003, {"script_5006_text_1"}},
    {9009, k9003, {"script_5007_text_1"}},
    {9016, k9000, {"script_5025_text_1"}},
    {9018, k9000, {"script_5027_text_1"}},
    {9020, k9008, {"script_5033_text_1"}},
    {9021, k9009, {"script_5034_text_1"}},
    {9024, k9008, {"script_5036_text_1"}},
    {9025, k9009, {"script_5037_text_1"}},
    {9028, k9008, {"script_5038_text_1"}},
    {9029, k9008, {"script_5039_text_1"}},
    {9030, k9008, {"script_5040_text_1"}},
    {9031, k9008, {"script_5041_text_1"}},
    {9032, k9008, {"script_5042_text_1"}},
    {9033, k9003, {"script_5043_text_1", "script_5043_text_2"}},
    {9034, k9008, {"script_5044_text_1"}},
    {9035, k89, {"script_5045_text_1"}},
    {9036, k9008, {"script_5046_text_1"}},
    {9037, k9003, {"script_5047_text_1", "script_5047_text_2"}},
    {9038, k9008, {"script_5048_text_1"}},
    {9039, k9008, {"script_5049_text_1"}},
    {9040, k9008, {"script_5050_text_1"}},
    {9043, k106, {"script_5051_text_1"}},
    {9044, k9000, {"script_5052_text_1"}},
    {9045, k9003, {"script_5053_text_1", "script_5053_text_2"}},
    {9046, k9003, {"script_5054_text_1", "script_5054_text_2", "script_5054_text_3", "script_5054_text_4"}},
    {9047, k9003, {"script_5055_text_1", "script_5055_text_2", "script_5055_text_3"}},
    {9048, k9003, {"script_5056_text_1", "script_5056_text_2"}},
    {9049, k9003, {"script_5057_text_1", "script_5057_text_2", "script_5057_text_3", "script_5057_text_4"}},
    {9050, k9003, {"script_5058_text_1", "script_5058_text_2", "script_5058_text_3"}},
    {9051, k9003, {"script_5059_text_1"}},
    {9052, k9003, {"script_5060_text_1"}},
    {9053, k9000, {"script_5061_text_1"}},
    {9054, k9011, {"script_5062_text_1"}},
    {9055, k9003, {"script_5063_text_1"}},
    {9056, k9003, {"script_5064_text_1"}},
    {9057, k9003, {"script_5065_text_1"}},
    {9058, k9003, {"script_5066_text_1"}},
    {9059, k9003, {"script_5067_text_1"}},
    {9060, k9000, {"script_5068_text_1"}},
    {9061, k9011, {"script_5069_text_1"}},
    {9065, k106, {"script_5093_text_1"}},
    {9068, k9000, {"script_5094_text_1"}},
    {9069, paged<&TQ::getScriptTemplet9015>, {"script_5095_text_1", "script_5095_text_2"}},
    {9070, k9003, {"script_5096_text_1", "script_5096_text_2", "script_5096_text_3"}},
    {9071, k9003, {"script_5097_text_1", "script_5097_text_2", "script_5097_text_3"}},
    {9072,
     paged<&TQ::getScriptTemplet9016>,
     {"script_5098_text_1", "script_5098_1_text_1", "script_5098_2_text_1", "script_5098_3_text_1"}},
    {9073, k9003, {"script_5099_text_1", "script_5099_text_2", "script_5099_text_3"}},
    {9074, paged<&TQ::getScriptTemplet9017>, {"script_5100_text_1", "script_5100_text_2"}},
    {9081, k106, {"script_5110_text_1"}},
    {9084, k9003, {"script_5111_text_1", "script_5111_text_2"}},
    {9085, k9003, {"script_5112_text_1", "script_5112_text_2"}},
    {9086, k9000, {"script_5113_text_1"}},
    {9088, k9003, {"script_5033_text_1"}},
    {9089, k9000, {"script_5118_text_1"}},
    {9091, k9003, {"script_5033_text_1"}},
    {9092, k9000, {"script_5120_text_1"}},
    {9093, keyed<&TQ::getScriptTemplet9021>, {"script_5121_text_1"}},
    {9094, k9000, {"script_5122_text_1"}},
    {9097, keyed<&TQ::getScriptTemplet9022>, {"script_5130_text_1"}},
    {9379, k9000, {"script_5186_text_1"}},
    {9550, k9000, {"script_5135_text_1"}},
    {9581, k106, {"script_5137_text_1"}},
    {9585, k9046, {"script_5141_text_1"}},
    {9587, k9046, {"script_5143_text_1", "script_5143_text_2"}},
    {9610, k9008, {"script_5189_text_1"}},
};

constexpr const char* kGuardBeaten = "script_5133_text_1";
constexpr const char* kGuardFled = "script_5134_text_1";
// First tip of both 9095 and 9096, whose later pages differ, so a change here shows in both.
constexpr const char* kHallPagesKey = "script_5123_text_1";
// The adapter decides which fields a row must hold. keyedCoffin reads pages and switchKey, while
// openedCoffin reads text too, so a row moved from k9010 to k9020 needs a text added.
constexpr OuterTemplet k9010 = keyedCoffin<&TQ::getScriptTemplet9010>;
constexpr OuterTemplet k9045 = keyedCoffin<&TQ::getScriptTemplet9045>;
constexpr OuterTemplet k9020 = openedCoffin<&TQ::getScriptTemplet9020>;
constexpr OuterTemplet k9049 = openedCoffin<&TQ::getScriptTemplet9049>;
// Three keys in four slots, so the last slot is a null pointer. 9087 and 9090 share these pages
// but keep their own first tip and switch key.
constexpr std::array<const char*, 4> kSideHallPages{"script_5115_text_1", "script_5116_text_1", "script_5117_text_1"};

// The rows that stand alone: coffins, instruments, plates, guards, talismans and the odd container.
constexpr OuterRow kSingles[] = {
    {.id = 9022, .templet = k9010, .pages = {"script_5035_text_3"}, .switchKey = "map3_switch_dongxiang_one"},
    {.id = 9023, .templet = k9010, .pages = {"script_5035_text_4"}, .switchKey = "map3_switch_dongxiang_two"},
    {.id = 9026, .templet = k9010, .pages = {"script_5035_text_1"}, .switchKey = "map3_switch_xixiang_one"},
    {.id = 9027, .templet = k9010, .pages = {"script_5035_text_2"}, .switchKey = "map3_switch_xixiang_two"},
    {.id = 9582, .templet = k9045, .pages = {"script_5138_text_1"}, .switchKey = "map3_switch_226_76_guancai"},
    {.id = 9583, .templet = k9045, .pages = {"script_5138_text_1"}, .switchKey = "map3_switch_232_76_guancai"},
    {.id = 9087,
     .templet = k9020,
     .text = "script_5114_text_1",
     .pages = kSideHallPages,
     .switchKey = "map3_switch_153_26_guancai"},
    {.id = 9090,
     .templet = k9020,
     .text = "script_5119_text_1",
     .pages = kSideHallPages,
     .switchKey = "map3_switch_153_8_guancai"},
    {.id = 9095,
     .templet = k9049,
     .text = kHallPagesKey,
     .pages = {"script_5124_text_1", "script_5125_text_1", "script_5126_text_1", "script_5127_text_1"},
     .switchKey = "map3_switch_158_19_guancai"},
    {.id = 9096,
     .templet = k9049,
     .text = kHallPagesKey,
     .pages = {"script_5128_text_1", "script_5129_text_1"},
     .switchKey = "map3_switch_159_17_guancai"},
    {.id = 9011,
     .templet = t9005,
     .n = {278},
     .pages = {"script_5009_text_1", "script_5010_text_1", "script_5011_text_1"},
     .switchKey = "map3_bianzhongok"},
    {.id = 9012,
     .templet = t9005,
     .n = {275},
     .pages = {"script_5012_text_1", "script_5013_text_1", "script_5014_text_1"},
     .switchKey = "map3_taozhuok"},
    {.id = 9013,
     .templet = t9005,
     .n = {279},
     .pages = {"script_5015_text_1", "script_5016_text_1", "script_5017_text_1"},
     .switchKey = "map3_qingok"},
    {.id = 9014,
     .templet = t9005,
     .n = {276},
     .pages = {"script_5018_text_1", "script_5019_text_1", "script_5020_text_1"},
     .switchKey = "map3_taoxunok"},
    {.id = 9015,
     .templet = t9005,
     .n = {277},
     .pages = {"script_5021_text_1", "script_5022_text_1", "script_5023_text_1"},
     .switchKey = "map3_taoshengok"},
    {.id = 9508, .templet = t9041, .tile = {168, 3}, .secondTile = {165, 3}, .switchKey = "map3_168_3_switch"},
    {.id = 9509, .templet = t9041, .tile = {169, 3}, .secondTile = {166, 3}, .switchKey = "map3_169_3_switch"},
    {.id = 9510, .templet = t9041, .tile = {170, 3}, .secondTile = {167, 3}, .switchKey = "map3_170_3_switch"},
    {.id = 9527, .templet = t9041, .tile = {165, 17}, .secondTile = {169, 17}, .switchKey = "map3_165_17_switch"},
    {.id = 9528, .templet = t9041, .tile = {166, 17}, .secondTile = {170, 17}, .switchKey = "map3_166_17_switch"},
    {.id = 9529, .templet = t9041, .tile = {174, 13}, .secondTile = {174, 9}, .switchKey = "map3_174_13_switch"},
    {.id = 9530, .templet = t9041, .tile = {174, 12}, .secondTile = {174, 8}, .switchKey = "map3_174_12_switch"},
    {.id = 9531, .templet = t9041, .tile = {174, 11}, .secondTile = {174, 7}, .switchKey = "map3_174_11_switch"},
    {.id = 9520, .templet = t9042, .n = {354}, .pages = {kGuardBeaten, kGuardFled}, .switchKey = "map3_147_46_switch"},
    {.id = 9521, .templet = t9042, .n = {380}, .pages = {kGuardBeaten, kGuardFled}, .switchKey = "map3_149_51_switch"},
    {.id = 9522, .templet = t9042, .n = {354}, .pages = {kGuardBeaten, kGuardFled}, .switchKey = "map3_149_48_switch"},
    {.id = 9523, .templet = t9042, .n = {354}, .pages = {kGuardBeaten, kGuardFled}, .switchKey = "map3_151_55_switch"},
    {.id = 9524, .templet = t9042, .n = {355}, .pages = {kGuardBeaten, kGuardFled}, .switchKey = "map3_151_41_switch"},
    {.id = 9525, .templet = t9042, .n = {360}, .pages = {kGuardBeaten, kGuardFled}, .switchKey = "map3_155_55_switch"},
    {.id = 9526, .templet = t9042, .n = {361}, .pages = {kGuardBeaten, kGuardFled}, .switchKey = "map3_155_41_switch"},
    {.id = 9075,
     .templet = t9048,
     .pages = {"script_5102_text_1", "script_5102_text_2", "script_5102_text_3"},
     .switchKey = "map3_switch_yaopai_4"},
    {.id = 9076,
     .templet = t9048,
     .pages = {"script_5103_text_1", "script_5103_text_2", "script_5103_text_3"},
     .switchKey = "map3_switch_yaopai_5"},
    {.id = 9077,
     .templet = t9048,
     .pages = {"script_5104_text_1", "script_5104_text_2", "script_5104_text_3"},
     .switchKey = "map3_switch_yaopai_6"},
    {.id = 9078,
     .templet = t9048,
     .pages = {"script_5105_text_1", "script_5105_text_2", "script_5105_text_3"},
     .switchKey = "map3_switch_yaopai_7"},
    {.id = 9584,
     .templet = t9048,
     .pages = {"script_5140_text_1", "script_5140_text_2", "script_5140_text_3"},
     .switchKey = "map3_switch_yaopai_1"},
    {.id = 9586,
     .templet = t9048,
     .pages = {"script_5142_text_1", "script_5142_text_2"},
     .switchKey = "map3_switch_yaopai_2"},
    {.id = 9588,
     .templet = t9048,
     .pages = {"script_5144_text_1", "script_5144_text_2", "script_5144_text_3"},
     .switchKey = "map3_switch_yaopai_3"},
    {.id = 9126, .templet = t9023, .n = {134}},
    {.id = 9127, .templet = t9023, .n = {135}},
    {.id = 9128, .templet = t9023, .n = {138}},
    {.id = 9129, .templet = t9023, .n = {140}},
    {.id = 9578, .templet = t9044, .n = {138}, .tile = {285, 21}},
    {.id = 9579, .templet = t9044, .n = {140}, .tile = {286, 21}},
    {.id = 9580, .templet = t9044, .n = {140}, .tile = {288, 56}},
    {.id = 9366, .templet = t881, .n = {2, 0, 0, 2058, 100, 0, 0}},
    {.id = 9390, .templet = t10053, .n = {2, 2181}, .switchKey = "map3_switch_guyin_bwl_1"},
    {.id = 9392, .templet = t10053, .n = {2, 2183}, .switchKey = "map3_switch_guyin_bwl_1"},
    {.id = 9609,
     .templet = t10052,
     .text = "map/event/special_tips_bg/special_tips_bg_di.jpg",
     .pages = {"script_3006_text_1"},
     .memorandum = "bwl_str_136",
     .switchKey = "bwl_136_switch"},
};

// The palace doors, each shut while its stage of the palace is unplayed.
constexpr int kFirstPalaceDoor = 9597;
// The position in this list fixes both the id and the key, so an entry put in the middle would
// shift the ids of those after it. The tenth entry lands on 9606, and 9607 is already a pit, which
// leaves no room to append.
constexpr std::array<const char*, 10> kPalaceDoorKeys = {
    "map3_switch_jiuyin_0", "map3_switch_jiuyin_1", "map3_switch_jiuyin_2", "map3_switch_jiuyin_3",
    "map3_switch_jiuyin_4", "map3_switch_jiuyin_5", "map3_switch_jiuyin_6", "map3_switch_jiuyin_7",
    "map3_switch_jiuyin_8", "map3_switch_jiuyin_9"};

constexpr int kFirstId = 9001;
constexpr int kLastId = 9610;
// The range holds 610 ids and 31 of them have no row: 9304 to 9321, 9511 to 9519, and the four
// skipped pit ids 9328, 9332, 9335 and 9339. Adding or removing a row in one of the tables means
// changing this number too.
constexpr size_t kLiveIds = 579;

// Walks each table once and turns its entries into full rows, leaving unnamed fields at their
// defaults. Since the result initialises a constexpr array, the compiler does the work, and a step
// such as an access past an array's end is a build error and not a fault in play.
constexpr std::array<OuterRow, kLiveIds> buildRows() {
  RowList<kLiveIds> rows;
  auto add = [&](const OuterRow& row) { rows.add(row); };
  for (const IdRun& run : kChests) {
    // Both ends belong to the run, so {9157, 9157} still makes one row.
    for (int id = run.first; id <= run.last; ++id) {
      const ChestForm& f = formOf(id);
      const int kind = id >= kBrokenOpen.first && id <= kBrokenOpen.last ? 2 : 0;
      // The loot group is slipped in between battle chance and loot chance, which are neighbours
      // in ChestForm. For 9099 the seven numbers come out as 0, 0, 0, 2127, 60, 171, 40. The named
      // fields must keep the order in which OuterRow declares them, or the initialiser does not
      // compile.
      add({.id = id,
           .templet = t88,
           .n = {kind, f.battleGroup, f.battleChance, groupOf(kLootGroups, id), f.lootChance, f.trapBuff,
                 f.trapChance}});
    }
  }
  for (const TwoPressRow& r : kTwoPress) {
    // Slots 3 and 4, which hold loot group and loot chance in a template 88 row, are 0 here, and
    // the second group takes an eighth slot. 9367 becomes 2, 0, 0, 0, 0, 173, 100, 2263.
    add({.id = r.id,
         .templet = twoPress<&TQ::getScriptTemplet9027>,
         .n = {r.kind, r.battleGroup, r.battleChance, 0, 0, r.trapBuff, r.trapChance, r.secondGroup}});
  }
  for (const TileRow& r : kPits9025) add({.id = r.id, .templet = onTile<&TQ::getScriptTemplet9025>, .tile = r.tile});
  for (const PitBlock& block : kPits9024) {
    for (int column = 0; column < 2; ++column) {
      for (int row = 0; row < 4; ++row) {
        const int y = block.topY - row;
        // Skipping a row does not close the gap in the ids. They are worked out from column and
        // row and not counted, so the ids after it keep their tiles.
        if (y == block.missingY) continue;
        // Column 1, row 3 of the first block gives 9326 + 4 + 3 = 9333 at {301, 92}. The casts are
        // needed because braces refuse to narrow a computed int to float.
        add({.id = block.firstId + column * 4 + row,
             .templet = onTile<&TQ::getScriptTemplet9024>,
             .tile = {static_cast<float>(300 + column), static_cast<float>(y)}});
      }
    }
  }
  for (const TransferRow& r : kTransfers)
    add({.id = r.id, .templet = t156, .n = {r.facing}, .tile = r.tile, .text = "map3"});
  for (const BareRun& run : kBare) {
    for (int id = run.ids.first; id <= run.ids.last; ++id) add({.id = id, .templet = run.templet});
  }
  for (const TipRow& r : kTips) add({.id = r.id, .templet = r.templet, .pages = r.keys});
  for (const OuterRow& row : kSingles) add(row);
  // Entry 3 becomes 9600 with map3_switch_jiuyin_3. The cast keeps the sum an int, as a size_t
  // would not be accepted for the id inside braces.
  for (size_t n = 0; n < kPalaceDoorKeys.size(); ++n)
    add({.id = kFirstPalaceDoor + static_cast<int>(n), .templet = t10007, .switchKey = kPalaceDoorKeys[n]});
  // The tables are grouped by template and their id ranges interleave: 9001 is added long after
  // 9098. The assertion that ids rise depends on this sort.
  return rows.sorted();
}

constexpr std::array<OuterRow, kLiveIds> kRows = buildRows();

static_assert(idsRise(kRows));
// With the ids in rising order, testing the first and last row bounds all those between them.
static_assert(kRows.front().id >= kFirstId && kRows.back().id <= kLastId);
// Looks at t88 rows alone, where n[3] holds what groupOf returned and a negative number means no
// group. The two-press rows have 0 in that slot and 9366 goes through t881, so this check does not
// cover them.
static_assert(std::ranges::none_of(kRows, [](const OuterRow& r) { return r.templet == t88 && r.n[3] < 0; }),
              "every container has its loot group");

}  // namespace

// The range is wider than the set of rows. An id such as 9304 lies inside it and has no row, so
// whoever searches the block must allow for a miss.
OuterBlock thirdMapOuterRows() {
  return {kFirstId, kLastId, kRows};
}
