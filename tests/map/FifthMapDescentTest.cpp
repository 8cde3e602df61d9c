/*
 * Descends through the fifth map by sending transfer events to the interpreter, then compares the
 * stores and the scene with the level plan. Entering the map deals start points to levels; a
 * transfer raises the level counter, moves the lead to the dealt start, stores the level's lists
 * and opens its doors, or leads home when there is no usable start. Opening a container afterwards
 * draws from the lists stored for that level. Log lines gathered on the way let two of the tests
 * also require a run without complaints.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/PropList.h"
#include "common/SceneRouter.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/Decorations.h"
#include "map/MapScene.h"
#include "map/MapState.h"
#include "map/MapText.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "screens/SettlementScene.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using engine::Vec2;

// The fifth map's full-size level (tests/fixtures/map/map5): floor on the region starts and the
// entrance, a closed door on every tile a level opens. The map's warnings and every error are
// collected; fonts and sounds the fixture leaves out.
class FifthMapDescentTest : public testing_support::MapFixtureTest {
 protected:
  // The log sink goes in last, so it hears the test itself and not the preparation above. It keeps
  // errors of any origin, but warnings only when their line starts with "map".
  void SetUp() override {
    MapFixtureTest::SetUp();
    useFixtureLevels("map/map5");
    engine::Store::select().setString("current_map_name", "map5");
    countLoads();
    engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error || (level == engine::LogLevel::Warning && line.starts_with("map")))
        problems.emplace_back(line);
    });
  }

  // The sink holds a pointer to this fixture, so it is taken out first; otherwise a line logged
  // during or after the base clean-up would still be written into the fixture.
  void TearDown() override {
    engine::setLogSink({});
    MapFixtureTest::TearDown();
  }

  engine::Store& map5() { return engine::Store::select("map5_UserDefault.xml"); }

  // The story's and the stairs' transfer to the next random level.
  void takeTheStairs(MapScene* map) {
    MyEvent stairs = MyEvent::creatWithInit(EventType::Transfer);
    stairs.transfer.mapName = "map5";
    stairs.transfer.direction = 99;
    // The handler is called directly with the scene's interpreter, so no walking or script step is
    // needed to set off the transfer.
    handlerFor(EventType::Transfer)(map->interpreter, stairs);
  }

  std::vector<std::string> problems;
};

TEST_F(FifthMapDescentTest, TenTransfersGoTenLevelsDeepEachOnItsDealtStartWithItsContentStored) {
  // The seed is set before the map opens because entering it already deals the start points.
  engine::seedRandom(3);
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->state.leadPoint, Vec2(49, 149)) << "the run is not open yet: the fixed entrance";
  std::set<std::string> dealt;
  // A set drops duplicates, so a size of twenty proves that the twenty stored texts all differ.
  // The default "none" then shows that level 21 was given nothing.
  for (int level = 1; level <= 20; ++level)
    dealt.insert(map5().getString(engine::format("level_%d_begin_point", level)));
  EXPECT_EQ(dealt.size(), 20u) << "entering deals every region to one of the first twenty levels";
  EXPECT_EQ(map5().getString("level_21_begin_point", "none"), "none");

  for (int level = 1; level <= 10; ++level) {
    // The start is read before the stairs are taken and serves as the expected position. The first
    // transfer leads to level 1, so the entrance itself is not counted as a level.
    const DirectAndPoint start =
        MapState::readDirectAndPoint(map5().getString(engine::format("level_%d_begin_point", level)));
    // The level's lists as its group gives them, and the passage it opens.
    const LevelContent wanted = MapState::planLevelContent(level, start.x, start.y);
    // The passage is the last opening in the plan. Openings before it can depend on a random draw,
    // and this plan is drawn separately from the scene's, so only the passage is compared.
    const TileOpening& passage = wanted.openings.back();
    const Vec2 door(static_cast<float>(passage.x), static_cast<float>(passage.y));
    EXPECT_EQ(map->state.mapTiles[passage.y][passage.x].collision, 1) << level;
    takeTheStairs(map);
    runFrames(2);
    ASSERT_EQ(engine::Store::select().getString("current_map_name"), "map5") << level;
    EXPECT_EQ(map5().getInt("current_level"), level);
    EXPECT_EQ(engine::Store::select().getInt("map5_max_level"), level);
    EXPECT_EQ(map->state.leadPoint, Vec2(static_cast<float>(start.x), static_cast<float>(start.y))) << level;
    EXPECT_EQ(map->state.leadDirection, start.direction) << level;
    EXPECT_EQ(map->mapSave.leadPoint(), engine::format("%d,%d", start.x, start.y)) << level;

    // The stored text starts with its separator, so two ids split into three pieces, the first one
    // empty. The ids are drawn at random, which is why only their number is checked here, while
    // the loot lists are compared in full.
    EXPECT_EQ(splitText(map5().getString("anlei_list"), "_").size(), 3u) << level;
    EXPECT_EQ(splitText(map5().getString("minglei_list"), "_").size(), 3u) << level;
    for (const auto& [key, list] : wanted.lootLists) EXPECT_EQ(map5().getString(key), list) << key;
    const std::string changes = map5().getString("map5_update_tiles_can_move");
    // Each change is stored as _x,y,collision. The leading underscore keeps a door at 19,167 from
    // being found inside an entry for 119,167.
    EXPECT_NE(changes.find(engine::format("_%d,%d,0", passage.x, passage.y)), std::string::npos)
        << level << ": " << changes;
    // The same tile read 1 before the transfer, so the 0 shows that this level's opening cleared
    // it.
    EXPECT_EQ(map->state.mapTiles[passage.y][passage.x].collision, 0) << level;
    const engine::Node* sprite = map->mapNode->getChildByName(decorationNodeName("d_sprite", door));
    ASSERT_NE(sprite, nullptr) << level;
    ASSERT_LT(sprite->getTag(), static_cast<int>(map->state.decorations.size()));
    EXPECT_EQ(map->state.decorations[sprite->getTag()].state, "999_1000") << level;
  }
  EXPECT_EQ(loads, 0) << "every level lies on the same map";
  // The text after the check is evaluated only on failure, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// From level 20 the counter moves to 21, which was dealt no start. From 30 it stays at 30. From 4
// it moves to 5, whose start (2, 2) is overwritten to lie in no region. The party goes home in
// each case.
TEST_F(FifthMapDescentTest, ALevelWithoutAStartOrInNoRegionAndTheTransferOutOfTheLastLevelLeadHome) {
  struct Case {
    int current, level;
    const char* nextStart;  // the next level's dealt start, when the case deals one
  };
  for (Case c : {Case{20, 21, nullptr}, Case{30, 30, nullptr}, Case{4, 5, "2_2_1"}}) {
    loads = 0;
    MapScene* map = openMap();
    // Written after the map is open, so that the deal made on entering cannot replace the case's
    // level or start.
    map5().setInt("current_level", c.current);
    if (c.nextStart) map5().setString(engine::format("level_%d_begin_point", c.level), c.nextStart);
    const std::string leadPoint = map->mapSave.leadPoint();
    takeTheStairs(map);
    EXPECT_EQ(engine::Store::select().getString("current_map_name"), "home") << c.current;
    EXPECT_EQ(map->mapSave.leadPoint(), leadPoint) << "the map keeps the lead where it was";
    EXPECT_EQ(map5().getInt("current_level"), c.level) << "the counter advances only below the last level";
    runFrames(2);
    EXPECT_EQ(loads, 1) << c.current;
    // The trip home changed the current map's name; the next case needs it back before it opens
    // the map.
    engine::Store::select().setString("current_map_name", "map5");
  }
}

// The items that the groups of a stored pool ("_4000_4001...") can give.
std::set<int> poolItems(const std::string& pool) {
  std::set<int> items;
  for (const std::string& id : splitText(pool, "_")) {
    // The leading separator yields an empty piece, which is no group id and must not be looked up.
    if (id.empty()) continue;
    for (const PropDrop& drop : PropList::getPropByGroupId(textToInt(id)).drops) items.insert(drop.itemId);
  }
  return items;
}

// Item 323 serves as the marker of the first level's set, and items 306 to 309 belong to deeper
// tiers. The pool's possible items are worked out from the stored list, then each opening must
// stay within them.
TEST_F(FifthMapDescentTest, ARandomLootContainerOfTheFirstLevelGivesItsLevelSetsItemsOnly) {
  engine::seedRandom(3);
  MapScene* map = openMap();
  takeTheStairs(map);
  runFrames(2);
  ASSERT_EQ(map5().getInt("current_level"), 1);
  // Pairs the number an event carries in param2 with the store key of the pool that this kind of
  // container draws from.
  struct Kind {
    int kind;
    const char* pool;
  };
  for (Kind k : {Kind{4, "prop_list_shiti"}, Kind{8, "prop_list_baowu"}, Kind{2, "prop_list_guancai"},
                 Kind{1, "prop_list_baoxiang"}, Kind{7, "prop_list_guanzi"}, Kind{3, "prop_list_gongpin"}}) {
    const std::set<int> allowed = poolItems(map5().getString(k.pool));
    ASSERT_TRUE(allowed.count(323)) << k.pool << " holds no group of the first level's set";
    for (int item : {306, 307, 308, 309}) EXPECT_FALSE(allowed.count(item)) << k.pool << " reaches a deeper tier";
    // Reseeding before each opening gives four repeatable draws per pool, so a failure can be
    // reproduced from its seed.
    for (unsigned seed = 1; seed <= 4; ++seed) {
      engine::seedRandom(seed);
      MyEvent open = MyEvent::creatWithInit(EventType::GetRandomItems);
      open.param2 = k.kind;
      handlerFor(EventType::GetRandomItems)(map->interpreter, open);
      // The handler adds a settlement screen to the map's root. The search keeps the last one
      // found, and removing it at the end of the pass stops the next pass from reading old loot.
      SettlementScene* screen = nullptr;
      for (engine::Node* child : map->rootNode->getChildren()) {
        if (auto* s = dynamic_cast<SettlementScene*>(child)) screen = s;
      }
      ASSERT_NE(screen, nullptr) << k.pool;
      std::set<int> given;
      for (const Prop& p : screen->rules.lootProps) {
        // Entries with a count of zero give the player nothing and are left out.
        if (p.count > 0) given.insert(p.id);
      }
      EXPECT_TRUE(given.count(323)) << k.pool << ": every group of the set gives its marker";
      for (int item : given) EXPECT_TRUE(allowed.count(item)) << k.pool << " gave item " << item;
      screen->removeFromParent();
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
