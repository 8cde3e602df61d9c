/*
 * Covers how a run through the fifth map is dealt and counted and how its levels are filled, from
 * the plain planning functions up to the scene that stores their results. Starts are dealt as
 * x_y_direction texts; the next level's number picks one, and level and start together decide the
 * loot, the monsters and the doors. Random parts are seeded, left out of exact comparisons or
 * counted over many seeds. The scene tests call the level functions directly, and the last one
 * opens and closes the furnace.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "catalog/PropList.h"
#include "common/MyClass.h"
#include "common/SceneRouter.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Label.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "map/MapState.h"
#include "map/MapText.h"
#include "screens/DanLu.h"
#include "tests/support/MapFixtureTest.h"

namespace {

// A tuple brings its own ordering, which std::set needs in order to hold start points.
std::tuple<int, int, int> key(const DirectAndPoint& p) {
  return {p.x, p.y, p.direction};
}

// Both deals draw on one seeded sequence, so their difference is repeatable. The second goes on
// where the first stopped instead of starting over.
TEST(FifthMapRun, EveryRegionStartServesOneLevelAndTwoDealsDiffer) {
  engine::seedRandom(11);
  const std::vector<DirectAndPoint> first = MapState::dealLevelStarts();
  const std::vector<DirectAndPoint> second = MapState::dealLevelStarts();
  ASSERT_EQ(first.size(), 20u);
  std::set<std::tuple<int, int, int>> seen;
  for (const DirectAndPoint& p : first) seen.insert(key(p));
  EXPECT_EQ(seen.size(), 20u) << "no start point is dealt twice";
  // Three known region starts are looked up whole, so a wrong direction would fail as well as a
  // wrong cell.
  EXPECT_TRUE(seen.count({8, 195, 3}) && seen.count({247, 16, 1}) && seen.count({289, 112, 4}));
  EXPECT_NE(first, second);
}

// The level goes up by one but stops at 30. The deepest level, passed by pointer, only rises: from
// 4 with a deepest of 12 the party reaches 5 and 12 stays, while from 12 both become 13.
TEST(FifthMapRun, TheNextLevelKeepsTheDeepestUpToThirty) {
  struct Case {
    int current, maxBefore, level, maxAfter;
  };
  for (Case c :
       {Case{0, 0, 1, 1}, Case{4, 12, 5, 12}, Case{12, 12, 13, 13}, Case{29, 29, 30, 30}, Case{30, 30, 30, 30}}) {
    int maxLevel = c.maxBefore;
    EXPECT_EQ(MapState::nextLevel(c.current, &maxLevel), c.level) << c.current;
    EXPECT_EQ(maxLevel, c.maxAfter) << c.current;
  }
}

// A missing or unreadable field becomes 0 and a fourth field is ignored, so "x_7_2_9" reads as (0,
// 7) with direction 2. An absent store entry therefore reads as all zeros.
TEST(FifthMapRun, AStoredStartPointReadsItsThreeFieldsAndDamageReadsAsZero) {
  struct Case {
    const char* text;
    DirectAndPoint point;
  };
  for (Case c : {Case{"71_100_3", {71, 100, 3}}, Case{"0_0_0", {0, 0, 0}}, Case{"", {0, 0, 0}},
                 Case{"12_151", {12, 151, 0}}, Case{"x_7_2_9", {0, 7, 2}}}) {
    EXPECT_EQ(MapState::readDirectAndPoint(c.text), c.point) << c.text;
  }
  EXPECT_EQ(MapState::directAndPointText({86, 26, 2}), "86_26_2");
}

// Turns a stored list into numbers. Lists begin with their separator, so "_4053_4054" first yields
// an empty piece, which is skipped.
std::vector<int> ids(const std::string& list) {
  std::vector<int> out;
  for (const std::string& piece : splitText(list, "_")) {
    if (!piece.empty()) out.push_back(textToInt(piece));
  }
  return out;
}

// The start is a fixed region start, so only the level changes from pass to pass. The group's own
// id is compared with the one asked for, so an answer for some other group cannot pass.
TEST(FifthMapLevel, EveryGroupTheFirstFifteenLevelsListAnswersWithDrops) {
  for (int level = 1; level <= 15; ++level) {
    const LevelContent content = MapState::planLevelContent(level, 197, 165);
    ASSERT_EQ(content.lootLists.size(), 6u) << level;
    for (const auto& [key, list] : content.lootLists) {
      const std::vector<int> groups = ids(list);
      EXPECT_FALSE(groups.empty()) << level << " " << key;
      for (int id : groups) {
        const PropGroup group = PropList::getPropByGroupId(id);
        EXPECT_EQ(group.groupId, id) << "level " << level << ", " << key;
        EXPECT_FALSE(group.drops.empty()) << "level " << level << ", " << key << ", group " << id;
      }
    }
  }
}

// The two monster groups and two visible groups are drawn without repeats from the sets listed for
// the level. The loot ids follow from a base number: level 1 has base 4000, so its coffins start
// at 4020 and its last list runs from 4053 to 4058.
TEST(FifthMapLevel, TheLevelsGroupGivesTwoMonstersTwoVisibleGroupsAndItsSixLootRuns) {
  struct Case {
    int level;
    std::set<int> encounters, visible;
    int lootBase;
  };
  const Case cases[] = {
      {1, {401, 402, 403, 405, 406, 407}, {503, 504, 505}, 4000},
      {11, {601, 602, 603, 604, 605}, {606, 607}, 5800},
      {13, {608, 609, 610, 611, 612}, {613, 614}, 5901},
      {30, {910, 911, 912, 913, 914, 915}, {916, 917, 918}, 6500},
  };
  for (const Case& c : cases) {
    // Seeding with the level keeps each case's draw the same, whatever cases run before it.
    engine::seedRandom(static_cast<unsigned>(c.level));
    const LevelContent content = MapState::planLevelContent(c.level, 197, 165);
    const std::vector<int> encounters = ids(content.anleiList), visible = ids(content.mingleiList);
    ASSERT_EQ(encounters.size(), 2u);
    EXPECT_NE(encounters[0], encounters[1]);
    for (int id : encounters) EXPECT_TRUE(c.encounters.count(id)) << c.level << ": " << id;
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_NE(visible[0], visible[1]);
    for (int id : visible) EXPECT_TRUE(c.visible.count(id)) << c.level << ": " << id;
    ASSERT_EQ(content.lootLists.size(), 6u);
    EXPECT_EQ(content.lootLists[0].first, "prop_list_shiti");
    EXPECT_EQ(ids(content.lootLists[0].second).front(), c.lootBase);
    EXPECT_EQ(ids(content.lootLists[2].second).front(), c.lootBase + 20) << "coffins";
    EXPECT_EQ(content.lootLists[5].first, "prop_list_gongpin");
    EXPECT_EQ(content.lootLists[5].second,
              engine::format("_%d_%d_%d_%d_%d_%d", c.lootBase + 53, c.lootBase + 54, c.lootBase + 55, c.lootBase + 56,
                             c.lootBase + 57, c.lootBase + 58));
  }
}

// The part of a tile opening that can be compared exactly. The completion key is reduced to
// whether there is one, and the defaulted comparison lets whole lists be checked at once, order
// included.
struct Opened {
  int x, y, last;
  bool marked, closes;
  bool operator==(const Opened&) const = default;
};

// The bet room opens only on some draws, so it is taken out by its cell; what remains follows from
// the level and the region.
std::vector<Opened> openedWithoutBetRoom(const LevelContent& content, int betX, int betY) {
  std::vector<Opened> out;
  for (const TileOpening& o : content.openings) {
    if (o.x == betX && o.y == betY) continue;
    out.push_back({o.x, o.y, o.last, !o.completionKey.empty(), o.closesNeighbour});
  }
  return out;
}

// The last three cases share the start (8, 195), so their different openings come from the level
// alone: 12 opens only (19, 167), 5 also opens (26, 167) with a completion mark, and 4 opens (58,
// 182) instead.
TEST(FifthMapLevel, FurnaceAndPassagesOpenByTheLevelsKind) {
  struct Case {
    const char* what;
    int level, x, y, betX, betY;
    std::vector<Opened> opened;
  };
  const Case cases[] = {
      {"level 1 in region 12", 1, 197, 165, 199, 167, {{197, 197, 1000, true, false}, {192, 192, 1000, false, true}}},
      {"furnace and boss level", 12, 8, 195, 8, 189, {{19, 167, 1000, false, false}}},
      {"boss level only", 5, 8, 195, 8, 189, {{26, 167, 1000, true, false}, {19, 167, 1000, false, false}}},
      {"furnace level only", 4, 8, 195, 8, 189, {{58, 182, 1000, false, false}}},
  };
  for (const Case& c : cases) {
    engine::seedRandom(5);
    EXPECT_EQ(openedWithoutBetRoom(MapState::planLevelContent(c.level, c.x, c.y), c.betX, c.betY), c.opened) << c.what;
  }
}

TEST(FifthMapLevel, AboutHalfTheLevelsOpenTheirBetRoomAsTheRegionsScript) {
  int opened = 0;
  // One plan per seed gives 200 trials. The limits of 60 and 140 are 30 and 70 percent of them,
  // wide enough not to demand an exact half.
  for (unsigned seed = 1; seed <= 200; ++seed) {
    engine::seedRandom(seed);
    const LevelContent content = MapState::planLevelContent(30, 247, 16);
    // An opened bet room comes first in the list, and x 249 identifies it; with another opening in
    // front, this seed left the room shut.
    if (content.openings.front().x != 249) continue;
    ++opened;
    EXPECT_EQ(content.openings.front().completionKey, "map5_script_249_18_6390_complete");
    EXPECT_EQ(content.openings.front().last, 100);
  }
  EXPECT_GT(opened, 60);
  EXPECT_LT(opened, 140);
}

// The lists depend on the level, so they are still drawn without a region. The openings belong to
// a region, so there are none.
TEST(FifthMapLevel, AStartOutsideTheRegionsStillGetsItsListsButOpensNothing) {
  const LevelContent content = MapState::planLevelContent(3, 50, 50);
  EXPECT_FALSE(content.hasRegion);
  EXPECT_TRUE(content.openings.empty());
  EXPECT_EQ(ids(content.anleiList).size(), 2u);
  EXPECT_EQ(content.lootLists.size(), 6u);
}

// These tests need a live scene but call its level functions themselves, without sending a
// transfer event.
class FifthMapRunSceneTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
  }
  engine::Store& map5() { return engine::Store::select("map5_UserDefault.xml"); }
};

TEST_F(FifthMapRunSceneTest, ARunDealsTheTwentyLevelsAfterItsBeginAndEachTransferTakesTheNext) {
  MapScene* map = openMap();
  // Has to be stored before initMapFive, which copies it into current_level and deals the twenty
  // levels after it: 15 gives 16 to 35, with nothing stored for 15 or 36.
  map5().setInt("begin_level", 15);
  map->initMapFive();
  EXPECT_EQ(map5().getInt("current_level", -1), 15);
  EXPECT_EQ(map5().getString("level_15_begin_point", "none"), "none");
  EXPECT_EQ(map5().getString("level_36_begin_point", "none"), "none");
  std::set<std::string> starts;
  for (int level = 16; level <= 35; ++level)
    starts.insert(map5().getString(engine::format("level_%d_begin_point", level)));
  EXPECT_EQ(starts.size(), 20u);
  map->initNextLevel();
  EXPECT_EQ(map5().getInt("current_level"), 16);
  EXPECT_EQ(engine::Store::select().getInt("map5_max_level"), 16);
  // The deal is random, so the expected target is read back from what was stored for level 16 and
  // not written out as numbers.
  const DirectAndPoint start = MapState::readDirectAndPoint(map5().getString("level_16_begin_point"));
  EXPECT_EQ(map->state.transferPoint, engine::Vec2(static_cast<float>(start.x), static_cast<float>(start.y)));
  EXPECT_EQ(map->state.transferDirection, start.direction);
  auto* label = dynamic_cast<engine::Label*>(map->rootNode->getChildByName("cur_map_name"));
  ASSERT_NE(label, nullptr);
  // The label is built from the level number between two map texts, so it must show 16 as soon as
  // the level is taken.
  EXPECT_EQ(label->getString(), map->text("map5_lvl_name") + "16" + map->text("map5_lvl_name_1"));
}

TEST_F(FifthMapRunSceneTest, ALevelWithoutAStartLeadsNowhereButStillCounts) {
  MapScene* map = openMap();
  map5().setInt("current_level", 20);
  engine::Store::select().setInt("map5_max_level", 25);
  // A value other than zero, so the (0, 0) checked below proves that the missing start was read
  // and written over it.
  map->state.transferPoint = engine::Vec2(5, 5);
  map->initNextLevel();
  EXPECT_EQ(map->state.transferPoint, engine::Vec2(0, 0));
  EXPECT_EQ(map5().getInt("current_level"), 21);
  // Level 21 is below the recorded 25, so the deepest level stays.
  EXPECT_EQ(engine::Store::select().getInt("map5_max_level"), 25);
}

}  // namespace

namespace {

TEST_F(FifthMapRunSceneTest, FillingALevelStoresItsListsAndTileChangesInOrder) {
  MapScene* map = openMap();
  // Emptied so that the stored text holds only the changes this level makes.
  map->state.updateTilesCanMove.clear();
  engine::seedRandom(5);
  map->fillLevel(1, DirectAndPoint(197, 165, 1));
  const std::string changes = map5().getString("map5_update_tiles_can_move");
  // The order matters: the two planned openings come first, then 190,196 is closed with a 1
  // because the opening at (192, 192) closes its neighbour.
  const std::string tail = "_197,197,0_192,192,0_190,196,1";
  ASSERT_GE(changes.size(), tail.size());
  EXPECT_EQ(changes.substr(changes.size() - tail.size()), tail);
  // The bet room at (199, 167) may or may not have been drawn. When it was, its change stands
  // before the tail, and its completion mark checked below must agree.
  EXPECT_TRUE(changes == tail || changes == "_199,167,0" + tail) << changes;
  EXPECT_EQ(map5().getInt("map5_script_197_197_11018_complete"), 1);
  EXPECT_EQ(map5().getInt("map5_script_199_167_6358_complete"), changes == tail ? 0 : 1);
  EXPECT_EQ(map5().getString("prop_list_gongpin"), "_4053_4054_4055_4056_4057_4058");
  EXPECT_EQ(map5().getString("anlei_list").front(), '_');
}

// The lists are stored even though the start lies in no region, but no tile changes are. The map's
// name turns to home at once, while the loading scene follows between 25 and 35 frames later.
TEST_F(FifthMapRunSceneTest, AStartInNoRegionSendsThePartyHomeASecondLater) {
  int loads = 0;
  SceneRouter::registerScene(SceneRouter::Destination::Loading, [&loads] {
    ++loads;
    return engine::Scene::create();
  });
  MapScene* map = openMap();
  map->fillLevel(3, DirectAndPoint(50, 50, 1));
  EXPECT_EQ(engine::Store::select().getString("current_map_name"), "home");
  EXPECT_FALSE(map5().getString("anlei_list").empty());
  EXPECT_EQ(map5().getString("map5_update_tiles_can_move"), "");
  runFrames(25);
  EXPECT_EQ(loads, 0);
  runFrames(10);
  EXPECT_EQ(loads, 1);
}

}  // namespace

namespace {

TEST_F(FifthMapRunSceneTest, TheFurnaceHoldsTouchWhileOpenAndItsCloseSavesTheCarriedItems) {
  useDemoAssets({"res"});  // the furnace's layout
  for (bool illusion : {false, true}) {
    // The stored list says 100 of item 16 while the map holds 40, so the text after closing shows
    // whether the carried items were saved. In the illusion they are not, and 100 stays.
    engine::Store::select().setString("WP_List", "16,100");
    MapScene* map = openMap();
    map->state.isHuanjing = illusion;
    map->state.props[16].count = 40;
    map->eventDanLu();
    ASSERT_NE(map->rootNode->getChildByName("backpack_node"), nullptr);
    EXPECT_TRUE(map->isTouchPaused);
    auto* furnace = dynamic_cast<DanLu*>(map->rootNode->getChildByName("backpack_node"));
    ASSERT_NE(furnace, nullptr);
    runFrames(2);
    EXPECT_TRUE(map->isTouchPaused) << "open until its close button";
    furnace->rootNode->onClick(nullptr, "X");  // its close button reports
    // The close button takes the furnace off the map, so from here on the checks go through the
    // map and leave the furnace pointer alone.
    EXPECT_EQ(map->rootNode->getChildByName("backpack_node"), nullptr);
    EXPECT_FALSE(map->isTouchPaused);
    EXPECT_EQ(map->state.props[16].count, 40);
    EXPECT_EQ(engine::Store::select().getString("WP_List"), illusion ? "16,100" : "16,40") << illusion;
  }
}

}  // namespace
