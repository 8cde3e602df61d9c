#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Label.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "map/MapState.h"
#include "tests/support/MapFixtureTest.h"

namespace {

std::tuple<int, int, int> key(const DirectAndPoint& p) {
  return {p.x, p.y, p.direction};
}

TEST(FifthMapRun, EveryRegionStartServesOneLevelAndTwoDealsDiffer) {
  engine::seedRandom(11);
  const std::vector<DirectAndPoint> first = MapState::dealLevelStarts();
  const std::vector<DirectAndPoint> second = MapState::dealLevelStarts();
  ASSERT_EQ(first.size(), 20u);
  std::set<std::tuple<int, int, int>> seen;
  for (const DirectAndPoint& p : first) seen.insert(key(p));
  EXPECT_EQ(seen.size(), 20u) << "no start point is dealt twice";
  EXPECT_TRUE(seen.count({8, 195, 3}) && seen.count({247, 16, 1}) && seen.count({289, 112, 4}));
  EXPECT_NE(first, second);
}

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

class FifthMapRunSceneTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  }
  engine::Store& map5() { return engine::Store::select("map5_UserDefault.xml"); }
};

TEST_F(FifthMapRunSceneTest, ARunDealsTheTwentyLevelsAfterItsBeginAndEachTransferTakesTheNext) {
  MapScene* map = openMap();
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
  const DirectAndPoint start = MapState::readDirectAndPoint(map5().getString("level_16_begin_point"));
  EXPECT_EQ(map->state.transferPoint, engine::Vec2(static_cast<float>(start.x), static_cast<float>(start.y)));
  EXPECT_EQ(map->state.transferDirection, start.direction);
  auto* label = dynamic_cast<engine::Label*>(map->rootNode->getChildByName("cur_map_name"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), map->text("map5_lvl_name") + "16" + map->text("map5_lvl_name_1"));
}

TEST_F(FifthMapRunSceneTest, ALevelWithoutAStartLeadsNowhereButStillCounts) {
  MapScene* map = openMap();
  map5().setInt("current_level", 20);
  engine::Store::select().setInt("map5_max_level", 25);
  map->state.transferPoint = engine::Vec2(5, 5);
  map->initNextLevel();
  EXPECT_EQ(map->state.transferPoint, engine::Vec2(0, 0));
  EXPECT_EQ(map5().getInt("current_level"), 21);
  EXPECT_EQ(engine::Store::select().getInt("map5_max_level"), 25);
}

}  // namespace
