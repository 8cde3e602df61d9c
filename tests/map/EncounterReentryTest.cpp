#include <gtest/gtest.h>

#include "common/SceneRouter.h"
#include "engine/core/Scene.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/MapFixtureTest.h"

namespace {

// The three-cell level "deadly" (tests/fixtures/map), whose start lies under the deadly entry
// picture, with a battle stand-in and a loading scene that count their starts.
class EncounterReentryTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES "/map");
    engine::SearchPaths::instance().addSearchPath(GRAVELIGHT_ASSETS "/");
    engine::Store::select().setString("current_map_name", "deadly");
    SceneRouter::registerBattle([this](const SceneRouter::BattleHandOver&) -> engine::Scene* {
      ++battles;
      return nullptr;
    });
    SceneRouter::registerScene(SceneRouter::Destination::Loading, [this] {
      ++loads;
      return engine::Scene::create();
    });
  }

  void TearDown() override {
    // The registered handlers capture this fixture, so they must be gone before it is destroyed.
    SceneRouter::clear();
    MapFixtureTest::TearDown();
  }

  int battles = 0;
  int loads = 0;
};

TEST_F(EncounterReentryTest, EnteringOnTheDeadlyPictureGoesHomeAsDeadOneSecondLaterEvenMidBattle) {
  // Leaves the save as an interrupted battle would, the state that could otherwise start a fight
  // on entry.
  engine::Store::select().setInt("battle_current_monster", 1);
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(engine::Store::select().getBool("battle_dead"));
  EXPECT_EQ(engine::Store::select().getString("current_map_name"), "home");
  EXPECT_FALSE(map->isBlocked) << "the interrupted battle is not started again";
  // Frame 25 falls inside the one-second wait and frame 31 past it; the 60 after that would reveal
  // a second load.
  runFrames(25);
  EXPECT_EQ(loads, 0) << "the party stays on the map for a second";
  runFrames(6);
  EXPECT_EQ(loads, 1);
  runFrames(60);
  EXPECT_EQ(loads, 1) << "home is loaded once";
  EXPECT_EQ(battles, 0);
}

}  // namespace
