#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <span>
#include <string>

#include "catalog/MonsterList.h"
#include "catalog/PropList.h"
#include "catalog/PropTable.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "home/HomeTables.h"
#include "home/economy/MarketTables.h"
#include "home/economy/WorkshopTables.h"
#include "map/MapLevel.h"
#include "model/MonsterGroupList.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kFirstBeast = 301;
constexpr int kLastBeast = 319;
constexpr const char* kMapsBeforeTheFifth[] = {"map1", "map2", "map3", "map4"};

class FourthMapEncountersTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS); }
  void TearDown() override { engine::SearchPaths::instance().reset(); }
};

std::set<int> itemsOf(std::initializer_list<std::span<const catalog::PropRow> (*)()> tables) {
  std::set<int> items;
  for (auto rows : tables) {
    for (const catalog::PropRow& row : rows()) items.insert(row.drop.itemId);
  }
  return items;
}

// The items a level-up asks for: each character's own ones and the shared table of the higher levels.
std::set<int> levelUpItems() {
  std::set<int> items;
  const engine::Value::Map roster = engine::readPropertyListFile("qzr/rw.xml");
  for (int c = 0; c < kRosterCount; ++c) {
    for (const char* key : home_tables::kMaterialKeys) {
      const int item = roster.at(key + std::to_string(c)).asInt();
      if (item >= 0) items.insert(item);
    }
  }
  std::array<std::array<int, 60>, kRosterRecords> table{};
  home_tables::fillLevelUpMaterials(table);
  for (int item : table[0]) {
    if (item > 0) items.insert(item);
  }
  return items;
}

// What a player can hold before the fifth map opens: the home's market, exchanges, workshop and
// trips, the first maps' story and monster loot, and the loot of the beasts the first four maps
// place in their encounter groups. The later maps' beasts give nothing unless a map places them.
std::set<int> itemsHadBeforeTheFifthMap() {
  std::set<int> items =
      itemsOf({catalog::propRows_1, catalog::propRows_2, catalog::propRows_3, catalog::propRows_4_story});
  for (const auto& good : market_tables::kGoods) items.insert(good.item);
  for (int list = market_tables::kFirstList; list < market_tables::kFirstList + market_tables::kLists; ++list) {
    for (const auto& entry : market_tables::targetList(list)) items.insert(entry.item);
  }
  for (const auto& recipe : workshop_tables::kRecipeTable) items.insert(recipe.product);
  for (const auto& [key, entry] : engine::readPropertyListFile("qzr/tansuo.xml")) items.insert(entry["id"].asInt());
  for (const char* map : kMapsBeforeTheFifth) {
    for (const std::string& group : loadMapLevel(map).monsterGroups) {
      for (MonsterName id : parseMonsterString(group).ids) {
        for (const PropDrop& drop : PropList::getPropByGroupId(MonsterList::getMonsterByName(id)->lootGroup).drops) {
          items.insert(drop.itemId);
        }
      }
    }
  }
  return items;
}

// A level-up item that only an unmet beast carries can never be had: the party stays below that level
// and cannot grow strong enough for the fourth map's guards.
TEST_F(FourthMapEncountersTest, EveryLevelUpItemTheFirstFourMapsLootHoldsCanBeHadBeforeTheFifth) {
  const std::set<int> loot = itemsOf({catalog::propRows_1, catalog::propRows_2, catalog::propRows_3,
                                      catalog::propRows_4_story, catalog::propRows_4_monsters});
  const std::set<int> had = itemsHadBeforeTheFifthMap();
  int checked = 0;
  for (int item : levelUpItems()) {
    if (!loot.contains(item)) continue;
    ++checked;
    EXPECT_TRUE(had.contains(item)) << "level-up item " << item;
  }
  EXPECT_GE(checked, 5);  // 246, 247, 250, 304 and 305 at least
}

TEST_F(FourthMapEncountersTest, TheFourthMapsGroupsNameEachOfItsBeastsAndNoOther) {
  const MapLevel level = loadMapLevel("map4");
  ASSERT_FALSE(level.monsterGroups.empty());
  std::set<int> named;
  for (const std::string& group : level.monsterGroups) {
    const MonsterChoice choice = parseMonsterString(group);
    ASSERT_FALSE(choice.ids.empty()) << group;
    EXPECT_TRUE(choice.oneOf || choice.ids.size() == 1) << group << ": a random encounter meets one beast";
    for (MonsterName id : choice.ids) {
      EXPECT_GE(id, kFirstBeast) << group;
      EXPECT_LE(id, kLastBeast) << group;
      named.insert(id);
    }
  }
  EXPECT_EQ(named.size(), static_cast<size_t>(kLastBeast - kFirstBeast + 1));
  // Every group lies on some floor, and no floor names a group the map lacks.
  std::set<int> onFloor;
  for (const auto& row : level.mapTiles) {
    for (const MapTile& tile : row) {
      if (tile.monsterGroup < 0) continue;
      EXPECT_LT(tile.monsterGroup, static_cast<int>(level.monsterGroups.size()));
      if (tile.collision == 0) onFloor.insert(tile.monsterGroup);
    }
  }
  EXPECT_EQ(onFloor.size(), level.monsterGroups.size());
}

// The entrance's stretch is where a young party begins: its beasts are the map's weakest.
TEST_F(FourthMapEncountersTest, TheBeastsNearestTheEntranceAreTheWeakest) {
  const MapLevel level = loadMapLevel("map4");
  const auto strength = [](MonsterName id) {
    const auto monster = MonsterList::getMonsterByName(id);
    const MonsterCurrent current = MonsterList::initMonsterCurrent(monster.get());
    return static_cast<long long>(current.maxBlood) * current.attack;
  };
  const auto start = level.leadInitialPoint;
  int nearest = -1, nearestDistance = 1 << 30;
  long long strongestOverall = 0;
  for (int y = 0; y < level.mapHeight; ++y) {
    for (int x = 0; x < level.mapWidth; ++x) {
      const int group = level.mapTiles[y][x].monsterGroup;
      if (group < 0) continue;
      const int distance = std::abs(x - static_cast<int>(start.x)) + std::abs(y - static_cast<int>(start.y));
      if (distance < nearestDistance) nearest = group, nearestDistance = distance;
      for (MonsterName id : parseMonsterString(level.monsterGroups[group]).ids) {
        strongestOverall = std::max(strongestOverall, strength(id));
      }
    }
  }
  ASSERT_GE(nearest, 0);
  for (MonsterName id : parseMonsterString(level.monsterGroups[nearest]).ids) {
    EXPECT_LT(strength(id) * 4, strongestOverall) << "beast " << id << " by the entrance";
  }
}

}  // namespace
