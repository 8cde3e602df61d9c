#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/map/DemoLevelFixture.h"

namespace {

using engine::Vec2;

class FirstMapObjectsTest : public map_test::DemoLevelTest {};

// Where several scripts share a tile, their buttons lie on one another and only the top one takes
// the tap: the object opens first and the story script of its tile follows once it is done.
TEST_F(FirstMapObjectsTest, OnASharedTileTheObjectOpensFirstAndTheStoryFollows) {
  struct Case {
    int object;
    int follower;
  };
  const Case cases[] = {{1, 0}, {22, 1041}, {28, 1003}, {31, 327}, {16, 316}, {19, 317}, {43, 315}, {13, 314}};
  carry(17, 3);
  for (const Case& c : cases) {
    std::string objectKey, followerKey;
    const Vec2 tile = listedOn(c.object, &objectKey);
    listedOn(c.follower, &followerKey);
    std::vector<int> tapped;
    for (int visit = 0; visit < 6 && completionsOf(objectKey) == 0; ++visit) {
      tapped.push_back(visitAndTap(c.object));
      ASSERT_TRUE(playOn()) << c.object;
      // A button the step end shows at once is tapped at once.
      while (completionsOf(objectKey) == 0 && !waitingOn(static_cast<int>(tile.x), static_cast<int>(tile.y)).empty()) {
        tapped.push_back(tapAgain(c.object));
        ASSERT_TRUE(playOn()) << c.object;
      }
    }
    EXPECT_EQ(completionsOf(objectKey), 1) << c.object;
    EXPECT_EQ(std::count(tapped.begin(), tapped.end(), c.object), static_cast<long>(tapped.size())) << c.object;
    EXPECT_EQ(visitAndTap(c.object), c.follower) << c.object;
    playOn();
  }
}

// The coffins of the seven-coffin hall keep keys that name first-room chests' tiles, but are listed
// where they stand, each alone on its tile.
TEST_F(FirstMapObjectsTest, TheCoffinsStandOnTilesOfTheirOwn) {
  const std::pair<int, const char*> coffins[] = {{309, "26_17_309"}, {307, "20_14_307"}, {304, "20_23_304"},
                                                 {308, "26_23_308"}, {306, "20_17_306"}, {305, "20_20_305"}};
  for (const auto& [id, key] : coffins) {
    std::string listed;
    const Vec2 tile = listedOn(id, &listed);
    EXPECT_EQ(listed, key);
    EXPECT_EQ(state.mapTiles[static_cast<size_t>(tile.y)][static_cast<size_t>(tile.x)].scriptIds.size(), 1u) << id;
  }
  // The chest whose tile the second coffin's key names opens on the first tap.
  EXPECT_EQ(visitAndTap(1), 1);
}

// A first-room chest (battle, then the left-over step behind the search button): the button shows
// at once after the battle, and the second tap empties the chest and completes it.
TEST_F(FirstMapObjectsTest, AChestShowsItsLeftOverButtonAtOnceAfterItsBattle) {
  std::string key;
  const Vec2 tile = listedOn(1, &key);
  ASSERT_EQ(visitAndTap(1), 1);
  ASSERT_TRUE(playOn());
  EXPECT_EQ(stepOf(key), 3);
  EXPECT_EQ(waitingOn(static_cast<int>(tile.x), static_cast<int>(tile.y)), std::vector<int>{1});
  presenter.lines.clear();
  ASSERT_EQ(tapAgain(1), 1);
  EXPECT_NE(std::find(presenter.lines.begin(), presenter.lines.end(), "settlement container"), presenter.lines.end());
  ASSERT_TRUE(playOn());
  EXPECT_EQ(completionsOf(key), 1);
  // Walking away before the second tap leaves the chest at its left-over step.
  std::string other;
  listedOn(7, &other);
  ASSERT_EQ(visitAndTap(7), 7);
  ASSERT_TRUE(playOn());
  arriveAt(19, 11);
  EXPECT_EQ(visitAndTap(7), 7);
  EXPECT_EQ(stepOf(other), 3);
}

// The chest broken open with the tool offers what it still holds on every later visit and never
// completes; without the tool it only shows its tip.
TEST_F(FirstMapObjectsTest, TheBrokenChestOffersItsLeftOversOnEveryVisit) {
  std::string key;
  listedOn(46, &key);
  ASSERT_EQ(visitAndTap(46), 46);
  ASSERT_TRUE(playOn());
  EXPECT_NE(std::find(presenter.lines.begin(), presenter.lines.end(), "prompt script_28_text_1 stay"),
            presenter.lines.end());

  carry(17, 1);
  ASSERT_EQ(visitAndTap(46), 46);
  ASSERT_TRUE(playOn());
  EXPECT_EQ(state.props[17].count, 0);
  for (int visit = 0; visit < 3; ++visit) {
    arriveAt(19, 11);
    presenter.lines.clear();
    ASSERT_EQ(visitAndTap(46), 46) << visit;
    EXPECT_EQ(presenter.lines.back(), "settlement container") << visit;
    ASSERT_TRUE(playOn());
    // The search after the step rolls it back to the left-over step, where it rests.
    EXPECT_EQ(stepOf(key), 3) << visit;
  }
  EXPECT_EQ(completionsOf(key), 0);
}

// The guarded gate: an escape shuts it again and the party may come back and try once more; a won
// fight opens it for good.
TEST_F(FirstMapObjectsTest, TheGuardedGateOpensAfterAWinAndStaysShutAfterAnEscape) {
  std::string key;
  const Vec2 gate = listedOn(53, &key);
  ASSERT_NE(collisionAt(gate), 0);
  escapeBattles = true;
  ASSERT_EQ(visitAndTap(53), 53);
  ASSERT_TRUE(playOn());
  EXPECT_NE(collisionAt(gate), 0);
  EXPECT_EQ(completionsOf(key), 0);

  escapeBattles = false;
  arriveAt(19, 11);
  ASSERT_EQ(visitAndTap(53), 53);
  ASSERT_TRUE(playOn());
  EXPECT_EQ(collisionAt(gate), 0);
  EXPECT_EQ(completionsOf(key), 1);
  arriveAt(19, 11);
  EXPECT_EQ(visitAndTap(53), -1);
}

// The sealed door: without the companion the breaking tool opens it and is used up; without both
// the tip shows and the door is tested afresh next time; with the companion no tool is needed.
TEST_F(FirstMapObjectsTest, TheSealedDoorOpensWithTheCompanionOrTheTool) {
  std::string key;
  const Vec2 door = listedOn(54, &key);
  ASSERT_NE(collisionAt(door), 0);
  setParty({1});
  ASSERT_EQ(visitAndTap(54), 54);
  ASSERT_TRUE(playOn());
  EXPECT_NE(std::find(presenter.lines.begin(), presenter.lines.end(), "prompt script_28_text_1 stay"),
            presenter.lines.end());
  EXPECT_NE(collisionAt(door), 0);

  carry(17, 2);
  arriveAt(19, 11);
  ASSERT_EQ(visitAndTap(54), 54);
  ASSERT_TRUE(playOn());
  EXPECT_EQ(collisionAt(door), 0);
  EXPECT_EQ(state.props[17].count, 1);
  EXPECT_EQ(completionsOf(key), 1);
}

TEST_F(FirstMapObjectsTest, TheSealedDoorNeedsNoToolWithTheCompanion) {
  std::string key;
  const Vec2 door = listedOn(54, &key);
  carry(17, 1);
  ASSERT_EQ(visitAndTap(54), 54);
  ASSERT_TRUE(playOn());
  EXPECT_EQ(collisionAt(door), 0);
  EXPECT_EQ(state.props[17].count, 1);
  EXPECT_EQ(completionsOf(key), 1);
}

}  // namespace
