/*
 * Builds, at compile time, the sorted table that gives 372 script ids of the fourth map their
 * template and arguments. Small tables describe chests, boards, rings, pits and single objects,
 * and buildRows expands them into rows with their numbers packed into n. When a script is wanted,
 * the row's adapter unpacks those numbers and calls the template, so the adapter and the code that
 * fills n must agree on every slot. Static assertions check the board and ring coordinates, the
 * loot numbering and the id range, so a slip there stops the build.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "scripts/OuterRowAdapters.h"
#include "scripts/OuterTableRows.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForTQ.h"

namespace {

using SL = ScriptList;
using TQ = ScriptListForTQ;
using engine::Vec2;
using namespace outer_rows;
using Tiles = ScriptListBuilders::Tiles;
using Keys = std::vector<std::string>;

constexpr Vec2 kFiller{0, 0};  // the arrays' unused entries, never read by the templates

// Tile {107, 58} gives "map4_107_58_switch". The casts are needed because the coordinates are
// floats while %d reads an int.
std::string tileKey(Vec2 tile) {
  return engine::format("map4_%d_%d_switch", static_cast<int>(tile.x), static_cast<int>(tile.y));
}

// Reads two neighbouring slots of n as x and y, so first + 1 must still lie inside n. With first =
// 3, the numbers {515, 158, 20, 162, 20, 150, 29} give {162, 20}.
Vec2 tileAt(const OuterRow& r, size_t first) {
  return {static_cast<float>(r.n[first]), static_cast<float>(r.n[first + 1])};
}

// Takes the keys by value so that each string can be moved into its tip.
std::vector<MyEventSpecialTipsItem> tipPages(std::vector<std::string> keys) {
  std::vector<MyEventSpecialTipsItem> tips;
  for (std::string& key : keys) tips.push_back(MyEventSpecialTipsItem::create(std::move(key), 1, 1));
  return tips;
}

// Pages that run along one script number: `text` ends in "_text_", n[0] and n[1] the first and
// last page.
std::vector<std::string> pageRun(const OuterRow& r) {
  // With n = {5, 7} and text "script_5168_text_" this gives the three keys ending in 5, 6 and 7. A
  // last page below the first gives an empty list.
  std::vector<std::string> keys;
  for (int page = r.n[0]; page <= r.n[1]; ++page) keys.push_back(r.text + std::to_string(page));
  return keys;
}

// --- One adapter per argument form.

template <Script (*templet)(int, int, int, int, int, int, int, int, int)>
Script sevenNumbers(int s, int id, const OuterRow& r) {
  // The slots are kind, battle group, battle chance, loot group, loot chance, trap buff and trap
  // chance, the same order as buildRows uses for t88. As the template is a template argument, each
  // instance is a plain function whose address fits in a row.
  return templet(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

constexpr OuterTemplet t9027 = twoPress<&TQ::getScriptTemplet9027>;
constexpr OuterTemplet t9000 = keyed<&TQ::getScriptTemplet9000>;

Script t9010(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet9010(s, id, pages(r), r.switchKey);
}

Script t9023(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet9023(s, id, r.n[0]);
}

Script t10009(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet10009(s, id, r.switchKey, r.tile);
}

Script t10013(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet10013(s, id, tipPages(pageRun(r)));
}

Script t10016(int s, int id, const OuterRow& r) {
  // The first two slots are used up by the page range, so the number for the template sits in the
  // third.
  return TQ::getScriptTemplet10016(s, id, tipPages(pageRun(r)), r.switchKey, r.n[2]);
}

template <Script (*templet)(int, int, std::string, int)>
Script elder(int s, int id, const OuterRow& r) {
  // Templates 10014 and 10017 take the same arguments, so ids 10027 to 10030 and 10035 share this
  // adapter.
  return templet(s, id, r.switchKey, r.n[0]);
}

// The altar stairs: tile A, then B and the action number in n.
Script t10042(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet10042(s, id, tipPages(pages(r)), r.tile, tileAt(r, 0), r.n[2]);
}

// The altar fights: the battle, then tiles A, B and C in n.
Script t10047(int s, int id, const OuterRow& r) {
  // Row 10339 holds {515, 158, 20, 162, 20, 150, 29}: battle 515, then A {158, 20}, B {162, 20}
  // and C {150, 29}.
  return TQ::getScriptTemplet10047(s, id, r.switchKey, r.n[0], tileAt(r, 1), tileAt(r, 3), tileAt(r, 5));
}

Script t10045(int s, int id, const OuterRow& r) {
  return TQ::getScriptTemplet10045(s, id, r.tile, r.n[0]);
}

// A line-link node: pair number and node number.
Script t10044(int s, int id, const OuterRow& r) {
  // Both keys are built from the numbers. Node 3 belongs to pair 2 and gets "map4_lianxian_3" as
  // its own key and "map4_lianxian_zu_2" as the key it shares with node 4.
  return TQ::getScriptTemplet10044(s, id, r.n[0], engine::format("map4_lianxian_%d", r.n[1]),
                                   engine::format("map4_lianxian_zu_%d", r.n[0]));
}

// A ring tile: its own tile and its two ring neighbours in n, each with its tile's key.
template <Script (*templet)(int, int, Tiles, Keys)>
Script ring(int s, int id, const OuterRow& r) {
  // The template takes lists of four, but a ring tile has just itself and two neighbours, so the
  // last place holds the filler and an empty key.
  Tiles tiles{tileAt(r, 0), tileAt(r, 2), tileAt(r, 4), kFiller};
  Keys keys{tileKey(tiles[0]), tileKey(tiles[1]), tileKey(tiles[2]), ""};
  // The keys are built from the tiles above, so the tiles may be moved away no earlier than here.
  return templet(s, id, std::move(tiles), std::move(keys));
}

// --- The stepping-tile boards.

using BoardTemplet = Script (*)(int, int, Tiles, Keys, std::string, int);

// What a board template is made for: its board and how many neighbours it reads. The cases name
// their template by number: function addresses do not compare in a constant expression everywhere.
struct BoardShape {
  // Used to look the shape up; it must match the number in the function's name, which the compiler
  // does not check.
  int number;
  BoardTemplet templet;
  int board;
  size_t neighbours;
};

// Several templates serve more than one case: 10031, for instance, stands behind four tiles of
// board 2. The last column must equal the count of each case that names the template.
constexpr BoardShape kBoardShapes[] = {
    {10023, &TQ::getScriptTemplet10023, 1, 4}, {10024, &TQ::getScriptTemplet10024, 1, 3},
    {10025, &TQ::getScriptTemplet10025, 1, 2}, {10027, &TQ::getScriptTemplet10027, 1, 3},
    {10030, &TQ::getScriptTemplet10030, 2, 3}, {10031, &TQ::getScriptTemplet10031, 2, 3},
    {10032, &TQ::getScriptTemplet10032, 2, 4}, {10036, &TQ::getScriptTemplet10036, 3, 4},
    {10037, &TQ::getScriptTemplet10037, 3, 3}, {10038, &TQ::getScriptTemplet10038, 3, 3},
    {10039, &TQ::getScriptTemplet10039, 3, 2},
};

// The boards' centres in index order.
constexpr std::array<Vec2, 8> kBoard1{
    {{107, 57}, {108, 59}, {108, 60}, {106, 60}, {109, 61}, {108, 62}, {107, 63}, {107, 65}}};
// A centre's position in its list is the index handed to the template, so reordering or inserting
// entries changes what the cases mean. {128, 60} is index 4 here.
constexpr std::array<Vec2, 9> kBoard2{
    {{128, 57}, {126, 58}, {130, 58}, {125, 60}, {128, 60}, {131, 60}, {125, 63}, {128, 63}, {131, 63}}};
constexpr std::array<Vec2, 8> kBoard3{
    {{146, 58}, {145, 60}, {143, 60}, {145, 62}, {142, 62}, {140, 62}, {140, 64}, {141, 67}}};

// Any number other than 1 or 2 gives the third board. The spans point at constants with static
// storage, so they stay valid after the return.
constexpr std::span<const Vec2> centresOf(int board) {
  if (board == 1) return kBoard1;
  if (board == 2) return kBoard2;
  return kBoard3;
}

// Board, centre and index say partly the same thing on purpose: the assertion below compares them
// with the shape and with the centre lists.
struct BoardCase {
  int id;
  int shape;  // the template's number
  int board;
  Vec2 centre;
  int index;
  std::array<Vec2, 4> neighbours;  // the leading ones are those the map sets on placing them
  size_t count;
};

// A row is found by its position here, which buildRows stores in n[0]. The ids skip 10046, 10054,
// 10059 and 10060, whose templates need no arguments; these 21 cases and those four cover the 25
// centres.
constexpr BoardCase kBoards[] = {
    {10043, 10023, 1, {107, 57}, 0, {{{106, 57}, {107, 58}, {108, 57}, {107, 56}}}, 4},
    {10044, 10024, 1, {108, 59}, 1, {{{107, 59}, {109, 59}, {108, 58}}}, 3},
    {10045, 10025, 1, {108, 60}, 2, {{{107, 60}, {109, 60}}}, 2},
    {10047, 10027, 1, {109, 61}, 4, {{{110, 61}, {109, 62}, {109, 60}}}, 3},
    {10048, 10025, 1, {108, 62}, 5, {{{107, 62}, {109, 62}}}, 2},
    {10049, 10025, 1, {107, 63}, 6, {{{107, 62}, {107, 64}}}, 2},
    {10050, 10027, 1, {107, 65}, 7, {{{107, 66}, {108, 65}, {107, 64}}}, 3},
    {10051, 10031, 2, {128, 57}, 0, {{{127, 57}, {128, 58}, {129, 57}}}, 3},
    {10052, 10032, 2, {126, 58}, 1, {{{125, 58}, {126, 57}, {126, 59}, {127, 58}}}, 4},
    {10053, 10030, 2, {125, 60}, 3, {{{124, 60}, {125, 61}, {126, 60}}}, 3},
    {10055, 10031, 2, {128, 60}, 4, {{{128, 61}, {127, 60}, {128, 59}}}, 3},
    {10056, 10032, 2, {131, 60}, 5, {{{131, 61}, {132, 60}, {130, 60}, {131, 59}}}, 4},
    {10057, 10031, 2, {125, 63}, 6, {{{124, 63}, {125, 64}, {125, 62}}}, 3},
    {10058, 10031, 2, {131, 63}, 8, {{{132, 63}, {131, 64}, {131, 62}}}, 3},
    {10061, 10036, 3, {145, 60}, 1, {{{145, 61}, {146, 60}, {144, 60}, {145, 59}}}, 4},
    {10062, 10039, 3, {143, 60}, 2, {{{142, 60}, {144, 60}}}, 2},
    {10063, 10037, 3, {145, 62}, 3, {{{145, 63}, {145, 61}, {144, 62}}}, 3},
    {10064, 10038, 3, {142, 62}, 4, {{{142, 61}, {141, 62}, {143, 62}}}, 3},
    {10065, 10038, 3, {140, 62}, 5, {{{139, 62}, {141, 62}, {140, 61}}}, 3},
    {10066, 10039, 3, {140, 64}, 6, {{{141, 64}, {139, 64}}}, 2},
    {10067, 10039, 3, {141, 67}, 7, {{{141, 68}, {142, 67}}}, 2},
};

// The board members with their values built in, and the centres they stand on.
constexpr std::pair<int, Vec2> kBuiltInBoards[] = {
    {10046, {106, 60}}, {10054, {130, 58}}, {10059, {128, 63}}, {10060, {146, 58}}};

constexpr const BoardShape& shapeOf(int number) {
  // The result is dereferenced without a test for a missing number. That holds because the
  // assertion on kBoards proves at compile time that each shape named there is in the table.
  return *std::ranges::find(kBoardShapes, number, &BoardShape::number);
}

Script board(int s, int id, const OuterRow& r) {
  // n[0] is a position in kBoards, not a script id.
  const BoardCase& c = kBoards[r.n[0]];
  Tiles tiles(c.neighbours.begin(), c.neighbours.end());
  Keys keys;
  // All four tiles are passed on, but a key is made for the first count of them alone. Id 10045
  // has count 2 and gets "map4_107_60_switch", "map4_109_60_switch" and two empty keys.
  for (size_t i = 0; i < tiles.size(); ++i) keys.push_back(i < c.count ? tileKey(tiles[i]) : "");
  // The tile's own switch has another form than its neighbours' keys: for id 10045 it is
  // "map4_switch_108_60_dian", passed with index 2.
  return shapeOf(c.shape).templet(
      s, id, std::move(tiles), std::move(keys),
      engine::format("map4_switch_%d_%d_dian", static_cast<int>(c.centre.x), static_cast<int>(c.centre.y)), c.index);
}

constexpr bool boardsMatchTheirShapesAndLists() {
  for (const BoardCase& c : kBoards) {
    const auto shape = std::ranges::find(kBoardShapes, c.shape, &BoardShape::number);
    // The test against the end comes first, since the two that follow dereference the iterator.
    if (shape == std::end(kBoardShapes) || shape->board != c.board || shape->neighbours != c.count) return false;
    const std::span<const Vec2> centres = centresOf(c.board);
    // A negative index has to be ruled out before the cast, which would turn it into a huge
    // number. The comparison of centres is exact, as the coordinates are whole numbers.
    if (c.index < 0 || static_cast<size_t>(c.index) >= centres.size() || centres[c.index] != c.centre) return false;
    // Places beyond count must hold the filler, so a neighbour that was entered but not counted
    // stops the build.
    for (size_t i = c.count; i < c.neighbours.size(); ++i) {
      if (c.neighbours[i] != kFiller) return false;
    }
  }
  return true;
}
static_assert(boardsMatchTheirShapesAndLists(), "each board case has its template's board, neighbours and index");

// Every centre of the three lists stands under exactly one case.
constexpr bool everyCentreHasOneCase() {
  for (int board = 1; board <= 3; ++board) {
    for (Vec2 centre : centresOf(board)) {
      // Both tables are counted together, so a centre entered in each of them fails just as one
      // entered in neither does.
      const auto count = std::ranges::count(kBoards, centre, &BoardCase::centre) +
                         std::ranges::count(kBuiltInBoards, centre, &std::pair<int, Vec2>::second);
      if (count != 1) return false;
    }
  }
  return true;
}
static_assert(everyCentreHasOneCase());

// --- Containers.

constexpr bool inRuns(std::span<const IdRun> runs, int id) {
  // Both ends of a run belong to it.
  return std::ranges::any_of(runs, [id](IdRun r) { return id >= r.first && id <= r.last; });
}

// The containers whose loot groups run 3000 to 3131 along the ids, 3011 and 3092 left out.
constexpr IdRun kLootRun[] = {{10117, 10236}, {10286, 10287}, {10295, 10302}};
// Containers in these runs get kind 2 and the others kind 0, whichever template they use.
constexpr IdRun kBrokenOpen[] = {{10117, 10139}, {10179, 10196}, {10297, 10302}};

constexpr int lootGroupOf(int id) {
  // Counts the ids in the runs already passed, so numbering continues across the gaps between
  // runs. For 10286 it is 120, the length of the first run.
  int place = 0;
  for (IdRun run : kLootRun) {
    if (id >= run.first && id <= run.last) {
      int group = 3000 + place + (id - run.first);
      // The order of the two steps matters, because the second test looks at the number already
      // raised by the first. Id 10208 gives 3091, then 3092, then 3093; id 10207 gives 3090, then
      // 3091, and stops there.
      if (group >= 3011) ++group;
      if (group >= 3092) ++group;
      return group;
    }
    place += run.last - run.first + 1;
  }
  // Reached for ids outside the runs. Chests that lie there need their group from elsewhere, as
  // chestGroupOf does for the last three.
  return -1;
}
static_assert(lootGroupOf(10117) == 3000 && lootGroupOf(10127) == 3010 && lootGroupOf(10128) == 3012);
static_assert(lootGroupOf(10207) == 3091 && lootGroupOf(10208) == 3093 && lootGroupOf(10236) == 3121);
static_assert(lootGroupOf(10286) == 3122 && lootGroupOf(10295) == 3124 && lootGroupOf(10302) == 3131);

constexpr int kindOf(int id) {
  return inRuns(kBrokenOpen, id) ? 2 : 0;
}

// The gaps inside the loot runs are ids that kTwoPress or kMessageChests provide, such as 10118
// and 10131. They still count in the loot numbering, so moving an id between these tables leaves
// the other groups unchanged.
constexpr IdRun kChests[] = {{10117, 10117}, {10119, 10121}, {10123, 10125}, {10127, 10130},
                             {10132, 10168}, {10170, 10180}, {10182, 10183}, {10185, 10236},
                             {10286, 10287}, {10295, 10298}, {10300, 10301}, {10350, 10352}};

// Chests other than the plain one (no battle, loot at 100, no trap).
struct ChestVariant {
  // A span does not own its ids, so the lists are named constants and not braces written in the
  // table.
  std::span<const int> ids;
  int battleGroup, battleChance, lootChance, trapBuff, trapChance;
};

constexpr int kGuarded451[] = {10146, 10147, 10149, 10150, 10152, 10154, 10155,
                               10157, 10158, 10159, 10161, 10162, 10164, 10165};
constexpr int kGuarded452[] = {10167};
constexpr int kTrap72[] = {10197};
constexpr int kTrap162[] = {10200};
constexpr int kTrap171[] = {10201};
constexpr int kTrap125[] = {10205, 10236};
constexpr int kTrap169[] = {10208, 10211, 10225, 10233};
constexpr int kTrap151[] = {10209};
constexpr int kTrap124[] = {10215, 10221};
constexpr int kTrap126[] = {10218};
constexpr int kTrap134[] = {10224};
constexpr int kTrap143[] = {10229};
constexpr int kSureTrap169[] = {10352};

// A guarded chest has loot chance 0 but its row still carries a loot group: 10146 becomes {0, 451,
// 100, 3030, 0, 0, 0}. The trapped ones split 50 to 50 between loot and trap, except 10352, whose
// trap has chance 100.
constexpr ChestVariant kChestVariants[] = {
    {kGuarded451, 451, 100, 0, 0, 0},  {kGuarded452, 452, 100, 0, 0, 0}, {kTrap72, 0, 0, 50, 72, 50},
    {kTrap162, 0, 0, 50, 162, 50},     {kTrap171, 0, 0, 50, 171, 50},    {kTrap125, 0, 0, 50, 125, 50},
    {kTrap169, 0, 0, 50, 169, 50},     {kTrap151, 0, 0, 50, 151, 50},    {kTrap124, 0, 0, 50, 124, 50},
    {kTrap126, 0, 0, 50, 126, 50},     {kTrap134, 0, 0, 50, 134, 50},    {kTrap143, 0, 0, 50, 143, 50},
    {kSureTrap169, 0, 0, 0, 169, 100},
};

constexpr ChestVariant kPlainChest{{}, 0, 0, 100, 0, 0};

constexpr const ChestVariant& variantOf(int id) {
  // The first list that holds the id wins, so an id should stand in one list alone. An id in none
  // of them is a plain chest.
  for (const ChestVariant& v : kChestVariants) {
    if (std::ranges::find(v.ids, id) != v.ids.end()) return v;
  }
  return kPlainChest;
}

// The three last chests stand outside the run of groups.
constexpr int chestGroupOf(int id) {
  // These ids must be caught before the general call, which would return -1 for them. 10351 and
  // 10352 share group 3104 with chest 10219.
  if (id == 10350) return 3627;
  if (id == 10351 || id == 10352) return lootGroupOf(10219);
  return lootGroupOf(id);
}
static_assert(chestGroupOf(10351) == 3104);

// Containers that give a second loot on a further search: guarded or trapped first.
struct TwoPressRow {
  int id;
  int battleGroup, battleChance, trapBuff, trapChance;
};

// The second loot is not listed, because buildRows works it out from the id. That is why these ids
// must lie inside kLootRun: 10118 becomes {2, 0, 0, 0, 0, 172, 100, 3001}.
constexpr TwoPressRow kTwoPress[] = {{10118, 0, 0, 172, 100}, {10122, 0, 0, 173, 100}, {10126, 0, 0, 174, 100},
                                     {10181, 452, 100, 0, 0}, {10184, 452, 100, 0, 0}, {10299, 0, 0, 174, 100},
                                     {10302, 0, 0, 175, 100}};

// Guarded coffins of the elders' hall, with the shared second loot, and the block's guarded chest.
constexpr OuterRow kGuardedTwoPress[] = {
    {.id = 10016, .templet = t9027, .n = {0, 401, 100, 0, 0, 0, 0, 2012}},
    {.id = 10017, .templet = t9027, .n = {0, 402, 100, 0, 0, 0, 0, 2012}},
    {.id = 11000, .templet = t9027, .n = {0, 501, 100, 0, 0, 0, 0, 4021}},
};

// These carry the numbers of a plain chest but go through template 881 instead of t88. Id 10131
// becomes {2, 0, 0, 3015, 100, 0, 0}.
constexpr int kMessageChests[] = {10131, 10169};

// The block's searched chests and their groups, in id order from 11001.
constexpr int kBlockChestGroups[] = {4023, 4053, 4055, 4011, 4012, 4013, 4014, 4015, 4016, 4017, 4018, 4019, 4016};

// --- Doors, dig spots and pits.

constexpr BareRun kBare[] = {
    {{10001, 10001}, bare<&TQ::getScriptTemplet10001>}, {{10002, 10002}, bare<&TQ::getScriptTemplet10002>},
    {{10003, 10003}, bare<&TQ::getScriptTemplet10003>}, {{10004, 10004}, bare<&TQ::getScriptTemplet10004>},
    {{10005, 10005}, bare<&TQ::getScriptTemplet10005>}, {{10006, 10006}, bare<&TQ::getScriptTemplet10006>},
    {{10008, 10008}, bare<&TQ::getScriptTemplet10008>}, {{10010, 10010}, bare<&TQ::getScriptTemplet10010>},
    {{10012, 10012}, bare<&TQ::getScriptTemplet10011>}, {{10013, 10013}, bare<&TQ::getScriptTemplet10012>},
    {{10015, 10015}, bare<&TQ::getScriptTemplet10040>}, {{10031, 10031}, bare<&TQ::getScriptTemplet10015>},
    {{10036, 10036}, bare<&TQ::getScriptTemplet10018>}, {{10037, 10037}, bare<&TQ::getScriptTemplet10019>},
    {{10038, 10038}, bare<&TQ::getScriptTemplet10020>}, {{10039, 10039}, bare<&TQ::getScriptTemplet10021>},
    {{10040, 10040}, bare<&TQ::getScriptTemplet10022>}, {{10046, 10046}, bare<&TQ::getScriptTemplet10026>},
    {{10054, 10054}, bare<&TQ::getScriptTemplet10033>}, {{10059, 10059}, bare<&TQ::getScriptTemplet10034>},
    {{10060, 10060}, bare<&TQ::getScriptTemplet10035>}, {{10068, 10068}, bare<&TQ::getScriptTemplet10041>},
    {{10072, 10072}, bare<&TQ::getScriptTemplet10043>}, {{10341, 10341}, bare<&TQ::getScriptTemplet10048>},
    {{10353, 10353}, bare<&TQ::getScriptTemplet10051>}, {{10085, 10086}, bare<&SL::getScriptTemplet9>},
    {{10088, 10098}, bare<&SL::getScriptTemplet9>},     {{10288, 10294}, bare<&SL::getScriptTemplet9>},
    {{10303, 10303}, bare<&SL::getScriptTemplet9>},     {{10108, 10116}, bare<&SL::getScriptTemplet32>},
    {{10237, 10250}, bare<&SL::getScriptTemplet38>},    {{10283, 10285}, bare<&SL::getScriptTemplet38>},
    {{11017, 11017}, bare<&SL::getScriptTemplet38>},    {{10304, 10307}, bare<&TQ::getScriptTemplet8028>},
    {{11018, 11018}, bare<&TQ::getScriptTemplet10050>}, {{10083, 10084}, bare<&TQ::getScriptTemplet9026>},
    {{10087, 10087}, bare<&TQ::getScriptTemplet9026>},  {{10099, 10107}, bare<&TQ::getScriptTemplet9026>},
};

struct PitRun {
  IdRun ids;
  Vec2 landing;
  int facing;
};

// The landing travels in the row's tile and the facing in n[0], where t10045 reads them.
constexpr PitRun kPits[] = {{{10251, 10267}, {54, 58}, 2}, {{10268, 10282}, {69, 60}, 3}};

// --- Rings and the line-link nodes.

struct RingRow {
  int id;
  Vec2 own, first, second;
};

// Sixteen tiles around the edge of a square, x 5 to 9 and y 44 to 48. Each names the tiles before
// and after it, so a corner such as {5, 48} has one neighbour along x and one along y.
constexpr RingRow kBigRing[] = {
    {10308, {5, 48}, {5, 47}, {6, 48}}, {10309, {5, 47}, {5, 48}, {5, 46}}, {10310, {5, 46}, {5, 47}, {5, 45}},
    {10311, {5, 45}, {5, 46}, {5, 44}}, {10312, {5, 44}, {5, 45}, {6, 44}}, {10313, {6, 48}, {5, 48}, {7, 48}},
    {10314, {6, 44}, {5, 44}, {7, 44}}, {10315, {7, 48}, {6, 48}, {8, 48}}, {10316, {7, 44}, {6, 44}, {8, 44}},
    {10317, {8, 48}, {7, 48}, {9, 48}}, {10318, {8, 44}, {7, 44}, {9, 44}}, {10319, {9, 48}, {8, 48}, {9, 47}},
    {10320, {9, 47}, {9, 48}, {9, 46}}, {10321, {9, 46}, {9, 47}, {9, 45}}, {10322, {9, 45}, {9, 46}, {9, 44}},
    {10323, {9, 44}, {9, 45}, {8, 44}},
};

// Eight tiles around {149, 64}, linked in the same way as the big ring.
constexpr RingRow kSmallRing[] = {
    {10342, {148, 65}, {149, 65}, {148, 64}}, {10343, {148, 64}, {148, 65}, {148, 63}},
    {10344, {148, 63}, {148, 64}, {149, 63}}, {10345, {149, 65}, {148, 65}, {150, 65}},
    {10346, {149, 63}, {148, 63}, {150, 63}}, {10347, {150, 65}, {149, 65}, {150, 64}},
    {10348, {150, 64}, {150, 65}, {150, 63}}, {10349, {150, 63}, {150, 64}, {149, 63}},
};

// Each tile's two neighbours name it as one of theirs: the ring closes.
constexpr bool closes(std::span<const RingRow> ring) {
  // The neighbour must have a row of its own, and that row must name this tile in either place.
  // {5, 48} names {5, 47}, whose row names {5, 48} in return. Testing for the end first keeps a
  // tile outside the ring from being dereferenced.
  auto namesBack = [&](Vec2 neighbour, Vec2 own) {
    const auto row = std::ranges::find(ring, neighbour, &RingRow::own);
    return row != ring.end() && (row->first == own || row->second == own);
  };
  return std::ranges::all_of(ring,
                             [&](const RingRow& r) { return namesBack(r.first, r.own) && namesBack(r.second, r.own); });
}
static_assert(closes(kBigRing) && closes(kSmallRing));

// --- Single rows: tips, coffins, elders, altars and censers.

// The coffins that open once: eight of the servants' hall, two of the last gallery, and nine there
// named after the tiles x 156 to 164 of row 26 that share one page.
struct CoffinRow {
  int id;
  // Plain pointers to literals keep the table usable in constant expressions.
  const char* page;
  const char* switchKey;
};

constexpr CoffinRow kCoffins[] = {
    {10019, "script_5164_text_1", "map4_switch_guancai_1"}, {10020, "script_5164_text_2", "map4_switch_guancai_2"},
    {10021, "script_5164_text_3", "map4_switch_guancai_3"}, {10022, "script_5164_text_4", "map4_switch_guancai_4"},
    {10023, "script_5164_text_5", "map4_switch_guancai_5"}, {10024, "script_5164_text_6", "map4_switch_guancai_6"},
    {10025, "script_5164_text_7", "map4_switch_guancai_7"}, {10026, "script_5164_text_8", "map4_switch_guancai_8"},
    {10328, "script_5180_text_1", "map4_167_28_switch"},    {10329, "script_5180_text_2", "map4_157_28_switch"},
    {10330, "script_5180_text_3", "map4_156_26_switch"},    {10331, "script_5180_text_3", "map4_157_26_switch"},
    {10332, "script_5180_text_3", "map4_158_26_switch"},    {10333, "script_5180_text_3", "map4_159_26_switch"},
    {10334, "script_5180_text_3", "map4_160_26_switch"},    {10335, "script_5180_text_3", "map4_161_26_switch"},
    {10336, "script_5180_text_3", "map4_162_26_switch"},    {10337, "script_5180_text_3", "map4_163_26_switch"},
    {10338, "script_5180_text_3", "map4_164_26_switch"},
};

// What a slot of n means depends on the row's adapter: {1, 17} is a page range for t10013, while
// {161, 32, 55} is tile B and an action number for t10042. The numbers inside the switch keys do
// not always follow the ids, as with 10324 to 10327.
constexpr OuterRow kSingles[] = {
    {.id = 11019, .templet = t9023, .n = {134}},
    {.id = 10007, .templet = t9000, .pages = {"script_5148_text_1"}},
    {.id = 10011, .templet = t9000, .pages = {"script_5155_text_1"}},
    {.id = 10014, .templet = t10007, .switchKey = "map4_switch_bagong"},
    {.id = 10041, .templet = t10007, .switchKey = "map4_switch_126_37_men"},
    {.id = 10042, .templet = t10007, .switchKey = "map4_switch_138_37_men"},
    {.id = 10018, .templet = t10013, .n = {1, 17}, .text = "script_5163_text_"},
    {.id = 10027, .templet = elder<&TQ::getScriptTemplet10014>, .n = {405}, .switchKey = "map4_switch_guigushushi_1"},
    {.id = 10028, .templet = elder<&TQ::getScriptTemplet10014>, .n = {406}, .switchKey = "map4_switch_guigushushi_2"},
    {.id = 10029, .templet = elder<&TQ::getScriptTemplet10014>, .n = {407}, .switchKey = "map4_switch_guigushushi_3"},
    {.id = 10030, .templet = elder<&TQ::getScriptTemplet10014>, .n = {408}, .switchKey = "map4_switch_guigushushi_4"},
    {.id = 10035, .templet = elder<&TQ::getScriptTemplet10017>, .n = {409}, .switchKey = "map4_switch_guigushushi_5"},
    {.id = 10032,
     .templet = t10016,
     .n = {1, 2, 3517},
     .text = "script_5168_text_",
     .switchKey = "map4_switch_shufangguancai_1"},
    {.id = 10033,
     .templet = t10016,
     .n = {3, 4, 3518},
     .text = "script_5168_text_",
     .switchKey = "map4_switch_shufangguancai_2"},
    {.id = 10034,
     .templet = t10016,
     .n = {5, 7, 3519},
     .text = "script_5168_text_",
     .switchKey = "map4_switch_shufangguancai_3"},
    {.id = 10069,
     .templet = t10042,
     .n = {161, 32, 55},
     .tile = {159, 32},
     .pages = {"script_5172_text_1", "script_5172_text_2"}},
    {.id = 10070,
     .templet = t10042,
     .n = {161, 31, 56},
     .tile = {159, 31},
     .pages = {"script_5173_text_1", "script_5173_text_2"}},
    {.id = 10071,
     .templet = t10042,
     .n = {161, 30, 57},
     .tile = {159, 30},
     .pages = {"script_5174_text_1", "script_5174_text_2"}},
    {.id = 10339, .templet = t10047, .n = {515, 158, 20, 162, 20, 150, 29}, .switchKey = "map4_jitan_1_switch"},
    {.id = 10340, .templet = t10047, .n = {516, 158, 21, 162, 21, 150, 29}, .switchKey = "map4_jitan_2_switch"},
    {.id = 10324, .templet = t10009, .tile = {134, 17}, .switchKey = "mp4_xianglu_2_switch"},
    {.id = 10325, .templet = t10009, .tile = {127, 11}, .switchKey = "mp4_xianglu_3_switch"},
    {.id = 10326, .templet = t10009, .tile = {134, 11}, .switchKey = "mp4_xianglu_4_switch"},
    {.id = 10327, .templet = t10009, .tile = {127, 17}, .switchKey = "mp4_xianglu_1_switch"},
};

// The range is wider than the rows: 10009 and 10354 to 10999 lie inside it without one.
constexpr int kFirstId = 10001;
constexpr int kLastId = 11019;
// 352 live ids of the map and the block's 20.
constexpr size_t kLiveIds = 352 + 20;

// Runs in the compiler, where the small tables are unrolled one after another. The order of the
// blocks does not matter, because the rows are sorted on the way out, but an id may come from one
// block alone.
constexpr std::array<OuterRow, kLiveIds> buildRows() {
  RowList<kLiveIds> rows;
  auto add = [&](const OuterRow& row) { rows.add(row); };
  for (IdRun run : kChests) {
    for (int id = run.first; id <= run.last; ++id) {
      const ChestVariant& v = variantOf(id);
      add({.id = id,
           .templet = t88,
           .n = {kindOf(id), v.battleGroup, v.battleChance, chestGroupOf(id), v.lootChance, v.trapBuff, v.trapChance}});
    }
  }
  for (size_t i = 0; i < std::size(kBlockChestGroups); ++i)
    add({.id = 11001 + static_cast<int>(i), .templet = t88, .n = {0, 0, 0, kBlockChestGroups[i], 100, 0, 0}});
  // A sure battle with group 501 and no loot group or loot chance of their own.
  for (int id = 11014; id <= 11016; ++id) add({.id = id, .templet = t88, .n = {0, 501, 100, 0, 0, 0, 0}});
  // The fourth and fifth slots, a plain chest's loot group and chance, stay 0, and the group from
  // lootGroupOf goes into the eighth as the second loot.
  for (const TwoPressRow& r : kTwoPress)
    add({.id = r.id,
         .templet = t9027,
         .n = {kindOf(r.id), r.battleGroup, r.battleChance, 0, 0, r.trapBuff, r.trapChance, lootGroupOf(r.id)}});
  // Added as they stand, because their second loots, 2012 and 4021, do not come from the run of
  // groups.
  for (const OuterRow& row : kGuardedTwoPress) add(row);
  for (int id : kMessageChests)
    add({.id = id,
         .templet = sevenNumbers<&TQ::getScriptTemplet881>,
         .n = {kindOf(id), 0, 0, lootGroupOf(id), 100, 0, 0}});
  for (const BareRun& run : kBare) {
    for (int id = run.ids.first; id <= run.ids.last; ++id) add({.id = id, .templet = run.templet});
  }
  for (const PitRun& run : kPits) {
    for (int id = run.ids.first; id <= run.ids.last; ++id)
      add({.id = id, .templet = t10045, .n = {run.facing}, .tile = run.landing});
  }
  // The position is stored instead of the values, so the adapter can read the whole case from
  // kBoards.
  for (size_t i = 0; i < std::size(kBoards); ++i)
    add({.id = kBoards[i].id, .templet = board, .n = {static_cast<int>(i)}});
  auto addRing = [&](std::span<const RingRow> ringRows, OuterTemplet templet) {
    for (const RingRow& r : ringRows) {
      // n holds ints, and braces do not allow a float to narrow into one. The coordinates are
      // whole, so nothing is lost and tileAt gets the same tile back.
      const auto at = [](float v) { return static_cast<int>(v); };
      add({.id = r.id,
           .templet = templet,
           .n = {at(r.own.x), at(r.own.y), at(r.first.x), at(r.first.y), at(r.second.x), at(r.second.y)}});
    }
  };
  addRing(kBigRing, ring<&TQ::getScriptTemplet10046>);
  addRing(kSmallRing, ring<&TQ::getScriptTemplet10049>);
  // Ten nodes take ids 10073 to 10082. Integer division puts two nodes in a pair: 1 and 2 give
  // pair 1, 9 and 10 give pair 5.
  for (int node = 1; node <= 10; ++node) add({.id = 10072 + node, .templet = t10044, .n = {(node + 1) / 2, node}});
  for (const CoffinRow& c : kCoffins) add({.id = c.id, .templet = t9010, .pages = {c.page}, .switchKey = c.switchKey});
  for (const OuterRow& row : kSingles) add(row);
  return rows.sorted();
}

// Being constexpr, this forces the build to happen at compile time, and its static storage keeps
// the rows alive for whoever holds the block.
constexpr std::array<OuterRow, kLiveIds> kRows = buildRows();

static_assert(idsRise(kRows));
// The first and last rows are the lowest and highest ids just because the rows are in order, so
// this check leans on the one before it.
static_assert(kRows.front().id >= kFirstId && kRows.back().id <= kLastId);
static_assert(std::ranges::none_of(kRows, [](const OuterRow& r) { return r.id == 10009; }), "10009 is a gap");
static_assert(std::ranges::count_if(kRows, [](const OuterRow& r) { return r.id >= 11000; }) == 20);

}  // namespace

OuterBlock fourthMapOuterRows() {
  return {kFirstId, kLastId, kRows};
}
