/*
 * Decides when walking leads to a battle and what that battle holds. The chance in
 * battleProbability grows with each growBattleProbability call, is compared with a roll, and drops
 * to a negative value in encounterStarted. encounterAllowedHere stores the monster group of the
 * lead's tile, which randomEncounterEntry reads, so it has to run first. prepareBattle fills
 * battleMonsters and battleProps, and the list getters hand out plain pointers to monsters and
 * members.
 */
#include <algorithm>
#include <cstdlib>

#include "catalog/MonsterList.h"
#include "catalog/PropRoll.h"
#include "map/MapItems.h"
#include "map/MapRooms.h"
#include "map/MapState.h"
#include "map/interpreter/MapInterpreter.h"

namespace {

constexpr int kLuckyCharm = 189;
constexpr int kWardingCharm = 190;
constexpr int kLongWalkSteps = 25;
constexpr int kLongWalkGrowth = 150;
constexpr int kTorchGrowth = 4;
constexpr int kPlainGrowth = 10;
constexpr int kChanceAfterEncounter = -30;
constexpr int kLootBonusKind = 8;
constexpr int kLootBonusMonsterType = 2;
constexpr int kForbidBuffs[] = {4017, 4018};
constexpr int kForceBuffs[] = {4019, 4020};

// The alternative of group 502 each boss level of the fifth map fights.
struct BossLevel {
  int level;
  int pick;
};
// The levels match kBossLevels in map/MapState_map5.cpp; a level added only there would fall back
// to pick 0.
constexpr BossLevel kBossLevels[] = {{5, 0}, {10, 1}, {15, 2}, {20, 3}, {25, 4},  {30, 5},
                                     {2, 6}, {7, 7},  {12, 8}, {17, 9}, {22, 10}, {27, 11}};

// Adds each item's count of `more` to `into`; either may be empty (no loot).
void addLoot(std::vector<Prop>& into, const std::vector<Prop>& more) {
  // Counts are matched by position, not by item id, so both lists must hold the same items in the
  // same order.
  if (into.empty()) {
    into = more;
    return;
  }
  for (size_t i = 0; i < std::min(into.size(), more.size()); ++i) into[i].count += more[i].count;
}

}  // namespace

void MapState::growBattleProbability() {
  const bool map5 = mapName == "map5";
  int bonus = divinationBonus;
  if (getShenQiData(kLuckyCharm) > 0) bonus += 2;
  // On the fifth map a long walk still outweighs this charm: 150 - 100 adds 50.
  if (getShenQiData(kWardingCharm) > 0) bonus -= map5 ? 100 : 10000;
  if (hasKind4) bonus += 10;
  int growth = kPlainGrowth;
  // The long walk is tested first, so past 25 steps a torch no longer slows the growth.
  if (stepsSinceBattle > kLongWalkSteps) {
    growth = kLongWalkGrowth;
  } else if (currentLighting && currentLighting->picture == kTorchPicture) {
    growth = kTorchGrowth;
  }
  battleProbability += bonus + growth;
  if (!map5) return;
  if (std::any_of(std::begin(kForbidBuffs), std::end(kForbidBuffs), [this](int b) { return initFiveDrugBuff(b); })) {
    // Drops whatever had built up. The force buffs are tested afterwards, so with both kinds
    // active the result is -1 + 1000 = 999.
    battleProbability = -1;
  }
  if (std::any_of(std::begin(kForceBuffs), std::end(kForceBuffs), [this](int b) { return initFiveDrugBuff(b); })) {
    battleProbability += 1000;
  }
}

bool MapState::encounterRollPasses(int roll) {
  if (battleProbability <= roll) return false;
  // The skip is spent only by a roll that would have passed; failed rolls leave it waiting.
  if (skipNextBattle) {
    skipNextBattle = false;
    return false;
  }
  return true;
}

bool MapState::encounterAllowedHere(bool randomLevel, bool decorationOnTile) {
  const MapTile* tile = tileAt(mapTiles, static_cast<int>(leadPoint.x), static_cast<int>(leadPoint.y));
  // Stored even when randomLevel lets the encounter through, so an index outside the groups can
  // remain; randomEncounterEntry therefore checks the range again.
  currentMonsterIndex = tile ? tile->monsterGroup : -1;
  if (randomLevel) return true;
  return currentMonsterIndex >= 0 && currentMonsterIndex < static_cast<int>(monsterGroups.size()) && !decorationOnTile;
}

void MapState::encounterStarted() {
  stepsSinceBattle = 0;
  battleProbability = kChanceAfterEncounter;
}

std::string MapState::randomEncounterEntry(const std::string& anleiList) const {
  if (mapName == "map5") return anleiList;
  if (currentMonsterIndex < 0 || currentMonsterIndex >= static_cast<int>(monsterGroups.size())) return std::string();
  return monsterGroups[currentMonsterIndex];
}

bool MapState::prepareBattle(const MonsterChoice& choice, int pick, const int* chainLootGroup) {
  battleMonsters.clear();
  battleProps.clear();
  for (MonsterName id : monstersToFight(choice, pick)) {
    if (auto monster = MonsterList::getMonsterByName(id)) battleMonsters.push_back(std::move(monster));
  }
  if (battleMonsters.empty()) return false;
  const bool bonusMember =
      std::any_of(peoples.begin(), peoples.end(), [](const auto& m) { return m->id % 100 == kLootBonusKind; });
  isLootBonus = bonusMember && std::any_of(battleMonsters.begin(), battleMonsters.end(),
                                           [](const auto& m) { return m->type == kLootBonusMonsterType; });
  // A chain with its own loot group is rolled once for the whole fight; otherwise each monster's
  // loot is rolled and summed.
  const bool chain = !choice.oneOf && choice.ids.size() > 1;
  if (chain && chainLootGroup) {
    battleProps = rollBattleLoot(*chainLootGroup, emptyPropList, isLootBonus);
  } else {
    for (const auto& monster : battleMonsters) {
      addLoot(battleProps, rollBattleLoot(monster->lootGroup, emptyPropList, isLootBonus));
    }
  }
  for (auto& monster : battleMonsters) monster->current = MonsterList::initMonsterCurrent(monster.get());
  return true;
}

int MapState::bossPickForLevel(int level) {
  for (const BossLevel& boss : kBossLevels) {
    if (boss.level == level) return boss.pick;
  }
  return 0;
}

std::vector<Monster*> MapState::battleMonsterList() const {
  std::vector<Monster*> list;
  for (const auto& monster : battleMonsters) list.push_back(monster.get());
  return list;
}

std::vector<People*> MapState::battlePeopleList() const {
  std::vector<People*> list;
  for (const auto& member : peoples) list.push_back(member.get());
  return list;
}

engine::Vec2 MapState::getScriptPointByScriptId(const Script& script) const {
  const engine::Vec2 none(-1, -1);
  const MapTile* home = tileAt(mapTiles, static_cast<int>(script.foundAt.x), static_cast<int>(script.foundAt.y));
  if (!home) return none;
  // The key is cut at its last underscore and the rest read as x and y: 12_30_6307 gives 12_30,
  // then (12, 30). atof stops at the underscore, so x needs no cut of its own. Fewer than two
  // underscores give (-1, -1).
  const std::string key = MapInterpreter::getScriptStringByVectorString(home->scriptIds, script.id);
  const size_t last = key.rfind('_');
  if (last == std::string::npos) return none;
  const std::string tile = key.substr(0, last);
  const size_t middle = tile.find('_');
  if (middle == std::string::npos) return none;
  return engine::Vec2(static_cast<float>(std::atof(tile.c_str())),
                      static_cast<float>(std::atof(tile.c_str() + middle + 1)));
}
