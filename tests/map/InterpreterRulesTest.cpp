#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/BwlPage.h"
#include "map/CrumblingWalls.h"
#include "map/DiscussionScroll.h"

namespace {

// A grid of floor, with plain walls where the picture says "W", other walls at "X" and
// half-seen ground at "h"; the top text line is the top row.
MapGrid gridOf(const std::vector<std::string>& rows) {
  MapGrid grid(rows.size(), std::vector<MapTile>(rows.front().size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    const size_t row = rows.size() - 1 - r;
    for (size_t column = 0; column < rows[r].size(); ++column) {
      MapTile& tile = grid[row][column];
      tile.x = static_cast<int>(column);
      tile.y = static_cast<int>(row);
      const char c = rows[r][column];
      tile.picture = c == 'W' ? "362.png" : c == 'X' ? "361.png" : "1.png";
      tile.collision = c == 'W' || c == 'X' ? 1 : c == 'h' ? 2 : 0;
    }
  }
  return grid;
}

TEST(CrumblingWallsTest, PlainWallsAroundTheBlastOpenTowardsFloorAndTheBlast) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    Cell blasted;
    std::vector<CrumblingWall> walls;
  };
  const Case cases[] = {
      // A straight wall above a corridor: each piece opens down onto the floor, the middle one
      // onto the blasted cell as well; the plain wall two rows up does not crumble.
      {"straight wall",
       {".....", ".WWW.", ".WWW.", ".....", "....."},
       {2, 2},
       {{{1, 3}, 1 + 8}, {{2, 3}, 1 + 4}, {{3, 3}, 1 + 2}, {{1, 2}, 2 + 4 + 8}, {{3, 2}, 2 + 4 + 8}}},
      // Only the plain wall picture crumbles, and half-seen ground counts as open.
      {"other walls stay", {".....", ".XWX.", ".XWh.", ".XXX.", "....."}, {2, 2}, {{{2, 3}, 1 + 4}}},
      // A blast at the map's corner: the cells off the map neither crumble nor open.
      {"corner",
       {".....", ".....", ".....", "WW...", ".W..."},
       {0, 0},
       {{{0, 1}, 1 + 4}, {{1, 1}, 1 + 2}, {{1, 0}, 2 + 8}}},
  };
  for (const Case& c : cases) {
    const MapGrid grid = gridOf(c.rows);
    EXPECT_EQ(crumblingWalls(grid, c.blasted), c.walls) << c.name;
  }
}

TEST(CrumblingWallsTest, TheMaskCountsEachOpenSide) {
  // The plain wall at (1, 1) with floor above, the blasted cell to its right, a wall below and
  // half-seen ground to its left.
  const MapGrid grid = gridOf({"...", "hW.", ".X."});
  const std::vector<CrumblingWall> walls = crumblingWalls(grid, {2, 1});
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0], (CrumblingWall{{1, 1}, 1 + 2 + 8}));
}

TEST(BwlPageTest, TapsFinishTheWritingOnceThenCloseThePageWhenReady) {
  using Tap = BwlPage::Tap;
  struct Step {
    const char* what;
    bool tap;  // a tap, or the page's own readiness
    Tap expected;
    int stage;
  };
  const std::vector<Step> steps = {
      {"a tap while writing finishes it", true, Tap::Finish, 0},
      {"a second tap before it is ready", true, Tap::Ignored, 0},
      {"the writing is done", false, Tap::Ignored, 1},
      {"a tap closes the page", true, Tap::Close, 2},
      {"a tap while it closes", true, Tap::Ignored, 2},
  };
  BwlPage page;
  page.open();
  for (const Step& step : steps) {
    if (step.tap) {
      EXPECT_EQ(page.PopupBwl(), step.expected) << step.what;
    } else {
      page.eventUpdateBwlBgAnimation1();
    }
    EXPECT_EQ(page.bwlTapStage, step.stage) << step.what;
  }
}

TEST(BwlPageTest, APageLeftToFinishWritingClosesOnTheFirstTap) {
  BwlPage page;
  page.open();
  page.eventUpdateBwlBgAnimation1();
  EXPECT_EQ(page.PopupBwl(), BwlPage::Tap::Close);
  // Opening again starts over.
  page.open();
  EXPECT_EQ(page.PopupBwl(), BwlPage::Tap::Finish);
}

TEST(DiscussionScrollTest, ListsTallerThanTheViewScrollAtTwentyFivePointsASecond) {
  struct Case {
    float height;
    DiscussionScroll scroll;
  };
  const Case cases[] = {
      {200, {225, 250, 0}},
      {225, {250, 250, 0}},
      {400, {425, 425, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(discussionScroll(c.height), c.scroll) << c.height;
}

}  // namespace
