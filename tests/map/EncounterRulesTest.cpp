/*
 * Checks the rules that lead from a step on the map to a battle: how the chance grows, when a roll
 * and a cell allow an encounter, which monsters an entry yields and what loot they bring. Most
 * cases start from a fresh corridor() state, change a few fields and call one MapState method, so
 * rows can't affect each other. The closing tests cover the map's random numbers, the fifth map's
 * drug buffs and finding a script's home tile from its key.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalog/MonsterList.h"
#include "catalog/PeopleList.h"
#include "catalog/PropRoll.h"
#include "engine/base/Random.h"
#include "map/MapItems.h"
#include "map/MapScene.h"
#include "map/MapState.h"
#include "model/BuffList.h"
#include "tests/map/FloorFixture.h"

namespace {

using engine::Vec2;

// A 3 x 3 floor whose middle cell, the lead's, carries monster index 0 of two entries.
MapState corridor() {
  MapState state;
  state.mapName = "map1";
  state.mapTiles = map_test::floorGrid(3, 3);
  // The tile holds an index into monsterGroups, not a monster: 0 means "1_2", 1 means "3", and -1
  // or 2 has no entry.
  state.mapTiles[1][1].monsterGroup = 0;
  state.monsterGroups = {"1_2", "3"};
  state.leadPoint = Vec2(1, 1);
  state.peoples.push_back(PeopleList::getPeopleByName(1));
  return state;
}

// The defaults describe a plain step, so each row names just what differs. Designated initialisers
// must follow the order of declaration, so a new field's place here decides where rows may name
// it.
struct GrowthCase {
  const char* what;
  const char* map = "map1";
  float steps = 1;
  bool torch = false;
  int divination = 0;
  int artefact = 0;
  bool kind4 = false;
  std::vector<int> buffs = {};
  int chance = 0;  // after one step from 0
};

TEST(EncounterChance, OneStepGrowsByTheBaseAndItsModifiers) {
  // The plain 10 is the base for the sums: a reading of -50 gives -40, and charm 190 gives 10 -
  // 10000 = -9990, or 10 - 100 = -90 on the fifth map. Results may go below zero and are not
  // clamped. The forbidding drug ends at -1 and the forcing one adds 1000, so both together give
  // 999.
  const GrowthCase cases[] = {
      {.what = "plain step", .chance = 10},
      {.what = "burning torch", .torch = true, .chance = 4},
      {.what = "long walk outgrows the torch", .steps = 26, .torch = true, .chance = 150},
      {.what = "25 steps are no long walk", .steps = 25, .chance = 10},
      {.what = "good reading", .divination = 20, .chance = 30},
      {.what = "bad reading", .divination = -50, .chance = -40},
      {.what = "lucky charm", .artefact = 189, .chance = 12},
      {.what = "warding charm", .artefact = 190, .chance = -9990},
      {.what = "warding charm on the fifth map", .map = "map5", .artefact = 190, .chance = -90},
      {.what = "kind 4 in the party", .kind4 = true, .chance = 20},
      {.what = "forbidding drug", .map = "map5", .buffs = {4018}, .chance = -1},
      {.what = "forcing drug", .map = "map5", .buffs = {4019}, .chance = 1010},
      {.what = "both drugs", .map = "map5", .buffs = {4017, 4020}, .chance = 999},
      {.what = "drugs act only on the fifth map", .buffs = {4017}, .chance = 10},
  };
  for (const GrowthCase& c : cases) {
    MapState state = corridor();
    state.mapName = c.map;
    state.stepsSinceBattle = c.steps;
    state.currentLighting = makeLighting(c.torch ? kTorchLight : kNoLight);
    state.divinationBonus = c.divination;
    if (c.artefact) state.shenQiList.push_back(ShenQiEntry{c.artefact, 1, 1});
    state.hasKind4 = c.kind4;
    for (int buff : c.buffs) state.addBuff(*state.peoples[0], buff);
    state.growBattleProbability();
    EXPECT_EQ(state.battleProbability, c.chance) << c.what;
  }
}

TEST(EncounterChance, TheRollMustFallBelowTheChanceAndAGuideStepTakesOnePassingRoll) {
  struct Case {
    int chance, roll;
    bool passes;
  };
  // The comparison is strict: chance 0 fails even against roll 0, and chance 999 fails against
  // 999. A negative chance therefore can't pass with a roll of 0 or more.
  for (Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}, Case{999, 999, false}, Case{1000, 999, true},
                 Case{-30, 0, false}}) {
    MapState state = corridor();
    state.battleProbability = c.chance;
    EXPECT_EQ(state.encounterRollPasses(c.roll), c.passes) << c.chance << " against " << c.roll;
  }
  // One state is kept through all the calls, because the skip is spent by the first roll that
  // would have passed. Against chance 5, roll 500 fails by itself, the first 0 uses up the skip,
  // and the second 0 starts the encounter.
  MapState state = corridor();
  state.skipNextBattle = true;
  state.battleProbability = 5;
  EXPECT_FALSE(state.encounterRollPasses(500));
  EXPECT_TRUE(state.skipNextBattle) << "a failing roll leaves the guide's skip";
  EXPECT_FALSE(state.encounterRollPasses(0));
  EXPECT_FALSE(state.skipNextBattle);
  EXPECT_TRUE(state.encounterRollPasses(0));
}

TEST(EncounterChance, OnlyACellWithAListedEntryAndNoDecorationHoldsAnEncounter) {
  struct Case {
    const char* what;
    int index;
    bool decorated, randomLevel, allowed;
  };
  // With two entries, index 2 is the first one past the end. The random level row has neither an
  // entry nor a bare cell and still passes, so that flag overrides both conditions.
  const Case cases[] = {
      {"listed entry", 1, false, false, true},          {"no entry", -1, false, false, false},
      {"past the list", 2, false, false, false},        {"decorated cell", 0, true, false, false},
      {"random level: anywhere", -1, true, true, true},
  };
  for (const Case& c : cases) {
    MapState state = corridor();
    state.mapTiles[1][1].monsterGroup = c.index;
    EXPECT_EQ(state.encounterAllowedHere(c.randomLevel, c.decorated), c.allowed) << c.what;
    // The index is stored even when the encounter is refused, so currentMonsterIndex may be -1 or
    // past the list. Code that reads it has to check the range, as randomEncounterEntry does
    // below.
    EXPECT_EQ(state.currentMonsterIndex, c.index) << c.what;
  }
  MapState state = corridor();
  state.battleProbability = 700;
  state.stepsSinceBattle = 12;
  state.encounterStarted();
  // The chance restarts below zero, not at it. Roll 0 against -30 fails, as tested above, so a
  // battle is followed by a stretch without encounters.
  EXPECT_EQ(state.battleProbability, -30);
  EXPECT_EQ(state.stepsSinceBattle, 0);
}

// Reduces the monsters to their ids, keeping their order, so a whole line-up can be compared at
// once.
std::vector<MonsterName> fought(const MapState& state) {
  std::vector<MonsterName> ids;
  for (const auto& m : state.battleMonsters) ids.push_back(m->id);
  return ids;
}

// The first catalogue monster of type 2 and one of another type, so the cases do not hang on ids.
MonsterName firstMonster(bool typeTwo) {
  for (MonsterName id = 1; id < 300; ++id) {
    // An id may have no monster, so the pointer is tested before its type is read. A result of 0
    // means none was found, and the caller asserts against it.
    auto m = MonsterList::getMonsterByName(id);
    if (m && (m->type == 2) == typeTwo) return id;
  }
  return 0;
}

TEST(BattleHandOver, EntriesGiveTheirMonstersAndTheLootBonusFollowsWhoFights) {
  const MonsterName two = firstMonster(true), other = firstMonster(false);
  ASSERT_GT(two, 0);
  ASSERT_GT(other, 0);
  const std::string t = std::to_string(two), o = std::to_string(other);
  struct Case {
    std::string entry;
    int pick;
    int leadId;  // the party's one member
    std::vector<MonsterName> monsters;
    bool bonus;
  };
  // A comma chains monsters that fight together, and pick plays no part. An underscore separates
  // alternatives, of which pick chooses one: "8_10" gives 8 for pick 0 and 10 for pick 1. The
  // bonus needs both a type 2 monster among those fought and member 108 in the party, so the same
  // monster with member 1 earns none.
  const Case cases[] = {
      {"29", 0, 1, {29}, false},
      {"8_10", 0, 1, {8}, false},
      {"8_10", 1, 1, {10}, false},
      {"1,39", 0, 1, {1, 39}, false},
      {"1,2_3", 1, 1, {3}, false},  // "_" wins; "1,2" reads as nothing and is dropped
      {t, 0, 108, {two}, true},
      {o, 0, 108, {other}, false},
      {t, 0, 1, {two}, false},
      {o + "," + t, 0, 108, {other, two}, true},  // a chain counts every monster fought
      {o + "_" + t, 0, 108, {other}, false},      // only the pick counts
  };
  for (const Case& c : cases) {
    MapState state = corridor();
    state.peoples.clear();
    state.peoples.push_back(PeopleList::getPeopleByName(c.leadId));
    ASSERT_TRUE(state.peoples[0]) << c.leadId;
    // Starts from the opposite of the expected value, so the case fails unless prepareBattle
    // writes the flag, whether it has to set it or clear it.
    state.isLootBonus = !c.bonus;
    ASSERT_TRUE(state.prepareBattle(parseMonsterString(c.entry), c.pick, nullptr)) << c.entry;
    EXPECT_EQ(fought(state), c.monsters) << c.entry;
    EXPECT_EQ(state.isLootBonus, c.bonus) << c.entry;
    EXPECT_EQ(state.battleMonsterList().size(), c.monsters.size());
  }
}

TEST(BattleHandOver, AnEntryWithoutAMonsterStartsNoBattleAndDropsTheLastOnes) {
  for (const char* entry : {"", "_", "3_", "abc", "0"}) {
    MapState state = corridor();
    // A battle is prepared first so that there is something to drop. The extra Prop makes sure of
    // leftover loot whatever the first call rolled; without it the emptiness checks below could
    // pass for nothing.
    ASSERT_TRUE(state.prepareBattle(parseMonsterString("1"), 0, nullptr));
    state.battleProps.push_back(Prop());
    if (std::string(entry) == "3_") {
      // A trailing separator still leaves monster 3.
      EXPECT_TRUE(state.prepareBattle(parseMonsterString(entry), 0, nullptr));
      continue;
    }
    EXPECT_FALSE(state.prepareBattle(parseMonsterString(entry), 0, nullptr)) << entry;
    EXPECT_TRUE(state.battleMonsters.empty()) << entry;
    EXPECT_TRUE(state.battleProps.empty()) << entry;
  }
}

std::vector<Prop> itemList() {
  std::vector<Prop> items(400);
  // Each item's id equals its index, so a list position and an item id mean the same thing.
  for (size_t i = 0; i < items.size(); ++i) items[i].id = static_cast<int>(i);
  return items;
}

// Totals are compared instead of list sizes, because an item dropped by both monsters may end up
// as one entry with a larger count.
int totalCount(const std::vector<Prop>& loot) {
  int total = 0;
  for (const Prop& p : loot) total += p.count;
  return total;
}

TEST(BattleHandOver, AChainRollsEachMonstersOwnLootAndAddsTheCounts) {
  const auto first = MonsterList::getMonsterByName(1), second = MonsterList::getMonsterByName(2);
  ASSERT_GE(first->lootGroup, 0);
  ASSERT_GE(second->lootGroup, 0);
  int rolledBoth = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    // The expected loot is drawn from the same seed as the battle's, first monster 1, then monster
    // 2. prepareBattle must therefore draw in that order and use no other random number before or
    // between the two rolls, or the sequences drift apart and the totals differ.
    engine::seedRandom(seed);
    const std::vector<Prop> a = rollBattleLoot(first->lootGroup, itemList(), false);
    const std::vector<Prop> b = rollBattleLoot(second->lootGroup, itemList(), false);
    MapState state = corridor();
    state.emptyPropList = itemList();
    engine::seedRandom(seed);
    ASSERT_TRUE(state.prepareBattle(parseMonsterString("1,2"), 0, nullptr));
    EXPECT_EQ(totalCount(state.battleProps), totalCount(a) + totalCount(b)) << seed;
    // Seeds where one monster drops nothing can't show that both were rolled, so at least one seed
    // must give loot from each.
    if (!a.empty() && !b.empty()) ++rolledBoth;
  }
  EXPECT_GT(rolledBoth, 0) << "no seed rolled loot from both monsters";
  // A scripted chain takes its group's loot instead, and a group without loot gives none.
  MapState state = corridor();
  state.emptyPropList = itemList();
  // The last argument is a pointer so that a null can mean "roll each monster's own group". A
  // pointer to a group replaces those rolls, and group -1 yields nothing.
  const int none = -1;
  ASSERT_TRUE(state.prepareBattle(parseMonsterString("1,2"), 0, &none));
  EXPECT_TRUE(state.battleProps.empty());
}

TEST(BattleHandOver, TheFifthMapsBossLevelsEachFightTheirOwnAlternative) {
  struct Case {
    int level, pick;
  };
  // The expected picks fit two runs. Multiples of five give level / 5 - 1, so 30 gives 5; levels
  // ending in 2 or 7 give level / 5 + 6, so 27 gives 5 + 6 = 11. The other levels tried, 1 and 3,
  // fall back to 0.
  for (Case c : {Case{5, 0}, Case{10, 1}, Case{30, 5}, Case{2, 6}, Case{27, 11}, Case{3, 0}, Case{1, 0}}) {
    EXPECT_EQ(MapState::bossPickForLevel(c.level), c.pick) << c.level;
  }
}

TEST(BattleHandOver, TheFifthMapTakesItsLevelListAndOtherMapsTheCellsEntry) {
  MapState state = corridor();
  state.currentMonsterIndex = 1;
  EXPECT_EQ(state.randomEncounterEntry("_409_410"), "3");
  // Index 5 is past the two entries and gives an empty text, which prepareBattle turns down as an
  // entry without a monster. The fifth map ignores the index, so the same 5 does no harm there.
  state.currentMonsterIndex = 5;
  EXPECT_EQ(state.randomEncounterEntry("_409_410"), "");
  state.mapName = "map5";
  EXPECT_EQ(state.randomEncounterEntry("_409_410"), "_409_410");
  // The leading underscore doesn't count as an alternative: 409 is pick 0 and 410 is pick 1.
  EXPECT_EQ(monstersToFight(parseMonsterString("_409_410"), 1), std::vector<MonsterName>{410});
}

TEST(MapRandomNumber, GivesAToBMinusOneAndZeroForEqualBounds) {
  engine::seedRandom(3);
  // Equal bounds give 0, not the bound itself, so (5, 5) doesn't return 5.
  EXPECT_EQ(MapScene::getARandomNumber(5, 5), 0);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(MapScene::getARandomNumber(0, 1), 0);
    // The bounds are unsigned, so -25 is passed wrapped round, and casting the result back to int
    // restores the sign. Comparing the raw result with -25 would go wrong.
    const int n = static_cast<int>(MapScene::getARandomNumber(static_cast<unsigned>(-25), 25));
    ASSERT_GE(n, -25);
    ASSERT_LE(n, 24);
    seen.insert(n);
  }
  // The upper bound is left out, so -25 to 24 makes 50 values. With 2000 draws each comes up about
  // 40 times on average, and the fixed seed makes the outcome repeatable.
  EXPECT_EQ(seen.size(), 50u) << "every value from -25 to 24 comes up";
}

TEST(FiveDrugBuffs, TheThreeQueriesAskAMemberOrTheParty) {
  MapState state;
  EXPECT_FALSE(state.initFiveDrugBuff(4016)) << "an empty party holds nothing";
  state.peoples.push_back(PeopleList::getPeopleByName(1));
  state.peoples.push_back(PeopleList::getPeopleByName(2));
  state.addBuff(*state.peoples[1], 4003);
  state.addBuff(*state.peoples[0], 4016);
  // The overload taking a person asks whether that member holds 4002 or 4003, while the one taking
  // an id searches the whole party for exactly that buff. That is why 4002 is still not found at
  // the end, although 4003 is held.
  EXPECT_TRUE(MapState::initFiveDrugBuff(*state.peoples[1]));
  EXPECT_FALSE(MapState::initFiveDrugBuff(*state.peoples[0])) << "another fifth-map buff is not 4002 or 4003";
  EXPECT_TRUE(state.initFiveDrugBuff(4003));
  EXPECT_TRUE(state.initFiveDrugBuff(4016));
  EXPECT_FALSE(state.initFiveDrugBuff(4002));
}

TEST(EscapeReset, TheScriptsHomeTileIsReadFromItsKey) {
  MapState state = corridor();
  // The tile is row 1, column 2, the same one that foundAt gives as (2, 1). A key reads column,
  // row, id, so "4_5_12" sends script 12 home to (4, 5), while the bare "33" names no tile.
  state.mapTiles[1][2].scriptIds = {"7_9_31", "4_5_12", "33"};
  struct Case {
    int id;
    Vec2 foundAt;
    Vec2 home;
  };
  // Without a key naming a tile the answer is (-1, -1), which no map has: nothing is found there.
  for (const Case& c :
       {Case{12, Vec2(2, 1), Vec2(4, 5)}, Case{31, Vec2(2, 1), Vec2(7, 9)}, Case{99, Vec2(2, 1), Vec2(-1, -1)},
        Case{33, Vec2(2, 1), Vec2(-1, -1)}, Case{12, Vec2(40, 40), Vec2(-1, -1)}}) {
    Script script;
    script.id = c.id;
    script.foundAt = c.foundAt;
    EXPECT_EQ(state.getScriptPointByScriptId(script), c.home) << c.id;
  }
}

}  // namespace
