#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/DrawList.h"
#include "map/Cell.h"
#include "map/Decorations.h"
#include "map/LightGlow.h"
#include "map/MapFixedCells.h"
#include "map/MapFog.h"
#include "map/MapLevel.h"
#include "map/MapLight.h"
#include "map/MapLightNode.h"
#include "map/MapPad.h"
#include "map/MapRooms.h"
#include "map/MapSounds.h"
#include "map/MapStoreState.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Vec2;

// A grid from rows of text, the top row first: '.' floor, '#' wall, '%' half-seen (collision 2);
// rooms from a second picture of the same shape ('a'..'z' = 1.., 'D' doorway 100, 'F' 120, ' ' none).
struct Grid {
  MapGrid tiles;
  RoomCells rooms;
};

Grid makeGrid(const std::vector<std::string>& cells, const std::vector<std::string>& roomPicture) {
  Grid g;
  const int height = static_cast<int>(cells.size());
  g.tiles.assign(height, std::vector<MapTile>(cells[0].size()));
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < static_cast<int>(cells[0].size()); ++c) {
      MapTile& t = g.tiles[r][c];
      const char ch = cells[height - 1 - r][c], room = roomPicture[height - 1 - r][c];
      t.x = c, t.y = r;
      t.picture = "p.png";
      t.collision = ch == '.' ? 0 : ch == '%' ? 2 : 1;
      t.room = room == 'D' ? 100 : room == 'F' ? 120 : room == ' ' ? -1 : room - 'a' + 1;
      if (t.room >= 0) g.rooms[t.room].emplace_back(static_cast<float>(c), static_cast<float>(r));
    }
  }
  return g;
}

bool visible(const Grid& g, int c, int r) {
  return g.tiles[r][c].isVisible;
}

// Room 3 (c) and room 5 (e) with a doorway between them.
const std::vector<std::string> kTwoRoomCells{
    "#######", "#..#..#", "#.....#", "#..#..#", "#######",
};
const std::vector<std::string> kTwoRoomRooms{
    "ccccddd", "cccceee", "cccDeee", "cccceee", "ccccddd",
};

TEST(MapRooms, DoorwayRevealsTheNextRoomAndStepingInHidesTheLast) {
  Grid g = makeGrid(kTwoRoomCells, {"ccceeee", "ccceeee", "cccDeee", "ccceeee", "ccceeee"});
  std::vector<int> shown;
  ASSERT_TRUE(updateShownRooms(g.tiles, g.rooms, shown, Vec2(1, 2)));
  EXPECT_EQ(shown, (std::vector<int>{3}));
  EXPECT_TRUE(visible(g, 2, 2));
  EXPECT_FALSE(visible(g, 0, 2));  // walls stay unrevealed
  EXPECT_FALSE(visible(g, 4, 2));
  EXPECT_FALSE(updateShownRooms(g.tiles, g.rooms, shown, Vec2(2, 2)));  // still inside the one room
  updateShownRooms(g.tiles, g.rooms, shown, Vec2(3, 2));
  EXPECT_EQ(shown, (std::vector<int>{5, 3}));  // up, down, right, left: right is room 5 first
  EXPECT_TRUE(visible(g, 4, 2));
  EXPECT_TRUE(visible(g, 2, 2));
  updateShownRooms(g.tiles, g.rooms, shown, Vec2(4, 2));
  EXPECT_EQ(shown, (std::vector<int>{5}));
  EXPECT_FALSE(visible(g, 2, 2));
  EXPECT_TRUE(visible(g, 5, 3));
}

TEST(MapRooms, FloodFillStopsAtWallsAndGoesOneCellIntoHalfSeenCells) {
  Grid g = makeGrid(
      {
          "#######",
          "#..%%.#",
          "#.###.#",
          "#.#...#",
          "#######",
      },
      {
          "FFFFFFF",
          "FFFFFFF",
          "FFFFFFF",
          "FFFFFFF",
          "FFFFFFF",
      });
  std::vector<Vec2> cells = floodRoom(g.tiles, Vec2(1, 1), 120);
  auto has = [&](int c, int r) { return std::find(cells.begin(), cells.end(), Vec2(c, r)) != cells.end(); };
  EXPECT_TRUE(has(1, 3));
  EXPECT_TRUE(has(3, 3));   // the first half-seen cell, entered from floor
  EXPECT_FALSE(has(4, 3));  // not entered from another half-seen cell
  EXPECT_FALSE(has(5, 3));  // floor beyond them is not reached this way
  EXPECT_FALSE(has(2, 1));  // behind a wall
  EXPECT_FALSE(has(0, 0));
  // A doorway beside a cell of room 120 starts the fill there.
  Grid d = makeGrid({"#####", "#.D.#", "#####"}, {"     ", " FDa ", "     "});
  std::vector<int> shown;
  updateShownRooms(d.tiles, d.rooms, shown, Vec2(2, 1));
  EXPECT_TRUE(visible(d, 1, 1));
  EXPECT_TRUE(visible(d, 3, 1));
}

TEST(MapRooms, RoomFormsIgnoreNumbersTheyDoNotCover) {
  Grid g = makeGrid({"...", "..."}, {"DFF", "   "});
  revealRoom(g.tiles, g.rooms, 100);
  revealRoom(g.tiles, g.rooms, 120);
  revealRoom(g.tiles, g.rooms, -1);
  revealRoom(g.tiles, g.rooms, 250);
  for (const auto& row : g.tiles) {
    for (const MapTile& t : row) EXPECT_FALSE(t.isVisible);
  }
  g.tiles[1][1].isVisible = true;
  hideRoom(g.tiles, g.rooms, 120);
  EXPECT_FALSE(g.tiles[1][1].isVisible);
  hideRoom(g.tiles, g.rooms, 7000);  // out of range: nothing
}

TEST(MapFog, QuartersLightFromRevealedNeighbours) {
  Grid g = makeGrid(
      {
          "#####",
          "#...#",
          "#...#",
          "#####",
      },
      {
          "ccccc",
          "ccccc",
          "ccccc",
          "ccccc",
      });
  std::vector<int> shown;
  updateShownRooms(g.tiles, g.rooms, shown, Vec2(2, 1));
  const Vec2 lead(2, 1);
  const auto rooms = fogReferenceRooms(g.tiles, lead);
  struct Case {
    int c, r, fog;
  };
  for (Case k : {Case{0, 1, 5}, Case{4, 1, 10}, Case{2, 3, 12}, Case{2, 0, 3}, Case{0, 0, 1}, Case{0, 3, 4},
                 Case{2, 1, 15}, Case{1, 2, 15}}) {
    EXPECT_EQ(fogNumber(computeFog(g.tiles, k.c, k.r, lead, rooms)), k.fog) << k.c << "," << k.r;
  }
  // A corner wall with revealed floor only up-left of it keeps quarter 2.
  Grid corner = makeGrid({".#", "##"}, {"cc", "cc"});
  corner.tiles[1][0].isVisible = true;
  EXPECT_EQ(fogNumber(computeFog(corner.tiles, 1, 0, Vec2(0, 1), fogReferenceRooms(corner.tiles, Vec2(0, 1)))), 2);
}

TEST(MapFog, OtherRoomsStayDarkButSharedHallsKeepTheirLight) {
  Grid g = makeGrid({"#..", "#.."}, {"cgb", "cgz"});
  g.tiles[0][1].isVisible = true;
  g.tiles[1][1].isVisible = true;
  const Vec2 lead(1, 1);
  const auto rooms = fogReferenceRooms(g.tiles, lead);              // rooms 7, 3 and 2, none beyond the grid
  EXPECT_EQ(fogNumber(computeFog(g.tiles, 2, 0, lead, rooms)), 0);  // room 26, not around the lead
  g.tiles[0][2].room = 99;
  EXPECT_EQ(fogNumber(computeFog(g.tiles, 2, 0, lead, rooms)), 10);  // the shared hall keeps its light
  // On the border the missing neighbours are walls, never read past the grid.
  EXPECT_EQ(fogReferenceRooms(g.tiles, Vec2(0, 0)), (std::array<int, 4>{3, -1, -1, 7}));
}

TEST(MapFog, HalfSeenCellBesideRevealedFloorOpensItself) {
  Grid g = makeGrid({".%#"}, {"ccc"});
  g.tiles[0][0].isVisible = true;
  const Vec2 lead(0, 0);
  EXPECT_EQ(fogNumber(computeFog(g.tiles, 1, 0, lead, fogReferenceRooms(g.tiles, lead))), 15);
  EXPECT_TRUE(g.tiles[0][1].isVisible);
}

TEST(MapFog, ExploredTextRunsFromTheTopRow) {
  std::string data(6, '0');
  EXPECT_TRUE(markExplored(data, 3, 2, 0, 1));
  EXPECT_FALSE(markExplored(data, 3, 2, 0, 1));
  EXPECT_TRUE(markExplored(data, 3, 2, 2, 0));
  EXPECT_EQ(data, "100001");
  std::string shortText = "1";
  EXPECT_TRUE(markExplored(shortText, 3, 2, 1, 0));
  EXPECT_EQ(shortText, "100010");
  EXPECT_FALSE(markExplored(shortText, 3, 2, 3, 0));  // off the grid
  EXPECT_EQ(countExplored(shortText, 3, 2), 2);
  const ExplorationRule* map1 = explorationRuleFor("map1");
  ASSERT_NE(map1, nullptr);
  EXPECT_EQ(explorationPercent(*map1, 44), 1);
  EXPECT_EQ(explorationPercent(*map1, 88), 2);
  EXPECT_EQ(explorationRuleFor("map5"), nullptr);
}

TEST(MapFog, AStoredExploredTextWithOtherCharactersReadsThemAsUnexplored) {
  const struct {
    std::string stored, read;
  } cases[] = {
      {"100110", "100110"},
      {"1x0\xe4\xb8\xad"
       "1",
       "1000001"},  // a character of three bytes is three unexplored cells
      {"\xff\xfe", "00"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string read = readExploredText(c.stored);
    EXPECT_EQ(read, c.read) << c.stored;
    markExplored(read, 3, 2, 1, 0);
    EXPECT_EQ(read.find_first_not_of("01"), std::string::npos) << "marking writes only 0 and 1";
  }
}

class MapLightTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES "/map"); }
  void TearDown() override { engine::SearchPaths::instance().reset(); }
};

// The torch on the open 9 x 9 fixture with a pillar two cells above the lead on (4, 4).
TEST_F(MapLightTest, TorchLightsItsReachAndThePillarCastsAShadow) {
  MapLevel level = loadMapLevel("lit");
  ASSERT_EQ(level.mapTiles[6][4].collision, 1);
  LightPass pass;
  auto torch = makeLighting(kTorchLight);
  const Vec2 mapPosition(360 - 66 * 4, 640 - 66 * 4);
  castLight(level.mapTiles, mapPosition, 0, *torch, pass);
  ASSERT_GT(pass.hits.size(), 4u);
  auto lit = [&](int c, int r) { return fanCovers(pass.eye, pass.hits, Vec2(66.0f * c, 66.0f * r)); };
  // Columns 1 to 7 and rows 1 to 7 are within the torch's 220 points, except behind the pillar.
  const char* expected[9] = {
      // row 8 first
      ".........", ".###..##.", ".###.###.", ".#######.", ".#######.",
      ".#######.", ".#######.", ".#######.", ".........",
  };
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      EXPECT_EQ(lit(c, r), expected[8 - r][c] == '#') << c << "," << r;
    }
  }
}

TEST_F(MapLightTest, TurningTheLeadTurnsTheReach) {
  MapLevel level = loadMapLevel("lit");
  LightPass pass;
  castLight(level.mapTiles, Vec2(360 - 66 * 4, 640 - 66 * 4), 90, *makeLighting(kTorchLight), pass);
  // Facing right, the eye ahead of the lead turns with it: (-10, 21) becomes (21, 10).
  EXPECT_NEAR(pass.eye.x, 66 * 4 + 21, 1e-3);
  EXPECT_NEAR(pass.eye.y, 66 * 4 + 10, 1e-3);
  EXPECT_TRUE(fanCovers(pass.eye, pass.hits, Vec2(66 * 4, 66 * 4)));
  EXPECT_FALSE(fanCovers(pass.eye, pass.hits, Vec2(66 * 4, 66 * 7)));  // still behind the pillar
  EXPECT_EQ(pass.angles.size(), 2 * pass.vertices.size());
}

// The glow's boxes hold exactly the points whose centres the fan covers, none twice: on the torch's
// fan round a pillar (slanted shadow edges) facing up and right, and on a hand-made fan of five
// slanted sides.
TEST_F(MapLightTest, TheGlowsBoxesHoldTheFansPointsOnceEach) {
  MapLevel level = loadMapLevel("lit");
  struct Fan {
    const char* name;
    Vec2 eye;
    std::vector<Vec2> hits;
  };
  std::vector<Fan> fans;
  for (float rotation : {0.0f, 90.0f}) {
    LightPass pass;
    castLight(level.mapTiles, Vec2(360 - 66 * 4, 640 - 66 * 4), rotation, *makeLighting(kTorchLight), pass);
    fans.push_back({rotation == 0 ? "the torch facing up" : "the torch facing right", pass.eye, pass.hits});
  }
  fans.push_back({"five slanted sides",
                  Vec2(50.3f, 40.7f),
                  {Vec2(90.2f, 10.1f), Vec2(95.4f, 70.6f), Vec2(40.3f, 96.2f), Vec2(5.7f, 60.9f), Vec2(20.6f, 5.4f)}});
  GlowScratch kept;  // as the light node keeps it from frame to frame, one fan after another
  for (const Fan& fan : fans) {
    SCOPED_TRACE(fan.name);
    std::vector<GlowBox> boxes, fresh;
    fanBoxes(fan.hits, boxes, kept);
    fanBoxes(fan.hits, fresh);
    EXPECT_EQ(boxes, fresh);
    ASSERT_FALSE(boxes.empty());
    float minX = fan.eye.x, maxX = fan.eye.x, minY = fan.eye.y, maxY = fan.eye.y;
    for (Vec2 h : fan.hits) {
      minX = std::min(minX, h.x), maxX = std::max(maxX, h.x), minY = std::min(minY, h.y), maxY = std::max(maxY, h.y);
    }
    int covered = 0, wrong = 0;
    for (int y = static_cast<int>(minY) - 2; y <= static_cast<int>(maxY) + 2; ++y)
      for (int x = static_cast<int>(minX) - 2; x <= static_cast<int>(maxX) + 2; ++x) {
        int holding = 0;
        for (const GlowBox& b : boxes) holding += x >= b.left && x < b.right && y >= b.bottom && y < b.top;
        const bool lit = fanCovers(fan.eye, fan.hits, Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        covered += lit;
        wrong += holding != (lit ? 1 : 0);
      }
    EXPECT_GT(covered, 0);
    EXPECT_EQ(wrong, 0);
    int area = 0;
    for (const GlowBox& b : boxes) area += (b.right - b.left) * (b.top - b.bottom);
    EXPECT_EQ(area, covered);
  }
  // Rows that repeat make one box: the torch's fan takes far fewer boxes than it has rows.
  std::vector<GlowBox> boxes;
  fanBoxes(fans[0].hits, boxes);
  EXPECT_LT(boxes.size(), 200u);
}

// The dark cells are kept from frame to frame, and found again whenever the light or the place of
// the map changes.
TEST(MapLight, TheDarknessFollowsEachNewLightAndTheMapsPlace) {
  engine::RefPtr<MapLightNode> node(MapLightNode::create());
  engine::AutoreleasePool::instance().drain();  // no director drains it here; the pointer owns the node
  // The lower-left corners of the dark cells drawn (each run of cells a rectangle).
  auto darkCells = [&] {
    engine::DrawList list;
    node->draw(list, {});
    std::vector<Vec2> dark;
    for (const engine::DrawList::Command& command : list.commands())
      if (!command.quad.texture && command.quad.color.a == 255)
        for (float x = command.quad.corners[0].x; x < command.quad.corners[1].x; x += 66)
          dark.push_back(Vec2(x, command.quad.corners[0].y));
    return dark;
  };
  auto square = [](float half) {
    return std::vector<Vec2>{Vec2(360 - half, 640 - half), Vec2(360 + half, 640 - half), Vec2(360 + half, 640 + half),
                             Vec2(360 - half, 640 + half)};
  };
  node->setMapPosition(Vec2(0, 0));
  const std::vector<Vec2> all = darkCells();
  EXPECT_EQ(darkCells(), all);
  node->setFan(Vec2(360, 640), square(100));
  const std::vector<Vec2> small = darkCells();
  EXPECT_LT(small.size(), all.size());
  EXPECT_EQ(darkCells(), small);
  node->setFan(Vec2(360, 640), square(300));
  EXPECT_LT(darkCells().size(), small.size());
  node->clear();
  EXPECT_EQ(darkCells(), all);
  node->setFan(Vec2(360, 640), square(100));
  node->setMapPosition(Vec2(33, 33));
  const std::vector<Vec2> moved = darkCells();
  ASSERT_FALSE(moved.empty());
  EXPECT_EQ(std::fmod(moved[0].x - small[0].x, 66.0f), 33.0f);  // the cells moved with the map
}

// The darkness is laid as one rectangle for each run of dark cells side by side in a row, with
// the outer edges of the run's first and last cells: together the cells' very area, no cell twice.
// The map at (0, 0) puts cell centres at multiples of 66; the view spans columns 0 to 11 and rows
// 0 to 20. A square light of half side 100 lights the cells whose centre, or side facing the eye
// (36 nearer), lies in it.
TEST(MapLight, TheDarkCellsOfARowAreOneRectangleARun) {
  struct Case {
    const char* name;
    Vec2 eye;
    float half;                                // of the square light; 0 for none
    int litFrom, litTo, litRowFrom, litRowTo;  // the lit cells' columns and rows
  };
  const Case cases[] = {
      {"no light", Vec2(360, 640), 0, 1, 0, 1, 0},
      {"a hole in the middle splits its rows in two", Vec2(360, 640), 100, 4, 7, 8, 11},
      {"a hole at the left edge shortens its rows", Vec2(0, 640), 100, 0, 2, 8, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RefPtr<MapLightNode> node(MapLightNode::create());
    engine::AutoreleasePool::instance().drain();
    node->setMapPosition(Vec2(0, 0));
    if (c.half > 0)
      node->setFan(c.eye, {c.eye + Vec2(-c.half, -c.half), c.eye + Vec2(c.half, -c.half), c.eye + Vec2(c.half, c.half),
                           c.eye + Vec2(-c.half, c.half)});
    // Each run as its columns and row: the corners of the rectangle it must be.
    struct Run {
      int from, to, row;
    };
    std::vector<Run> expected;
    for (int row = 0; row <= 20; ++row) {
      const bool holed = row >= c.litRowFrom && row <= c.litRowTo;
      if (!holed || c.litFrom > 0) expected.push_back({0, holed ? c.litFrom - 1 : 11, row});
      if (holed && c.litTo < 11) expected.push_back({c.litTo + 1, 11, row});
    }
    engine::DrawList list;
    node->draw(list, {});
    std::vector<engine::DrawQuad> dark;
    for (const engine::DrawList::Command& command : list.commands())
      if (command.quad.color == engine::Color4B(0, 0, 0, 255)) dark.push_back(command.quad);
    ASSERT_EQ(dark.size(), expected.size());
    float area = 0;
    for (size_t k = 0; k < dark.size(); ++k) {
      const Run& run = expected[k];
      const float left = 66.0f * run.from - 33, right = 66.0f * run.to + 33;
      const float bottom = 66.0f * run.row - 33, top = 66.0f * run.row + 33;
      EXPECT_EQ(dark[k].corners[0], Vec2(left, bottom)) << k;
      EXPECT_EQ(dark[k].corners[1], Vec2(right, bottom)) << k;
      EXPECT_EQ(dark[k].corners[2], Vec2(left, top)) << k;
      EXPECT_EQ(dark[k].corners[3], Vec2(right, top)) << k;
      area += (dark[k].corners[1].x - dark[k].corners[0].x) * (dark[k].corners[2].y - dark[k].corners[0].y);
    }
    const int lit = (c.litTo - c.litFrom + 1) * (c.litRowTo - c.litRowFrom + 1) * (c.half > 0);
    EXPECT_EQ(area, 66.0f * 66.0f * static_cast<float>(12 * 21 - lit));
  }
}

// Without light the darkness covers every point of the 720 by 1280 view, however far the map stands
// from a whole cell.
TEST(MapLight, WithoutLightTheDarknessCoversTheWholeViewWhereverTheMapStands) {
  for (Vec2 mapPosition : {Vec2(0, 0), Vec2(-33, -33), Vec2(-6091.5f, -812), Vec2(-32.5f, -65.5f), Vec2(20.25f, 7)}) {
    SCOPED_TRACE(testing::Message() << mapPosition.x << ", " << mapPosition.y);
    engine::RefPtr<MapLightNode> node(MapLightNode::create());
    engine::AutoreleasePool::instance().drain();
    node->setMapPosition(mapPosition);
    engine::DrawList list;
    node->draw(list, {});
    int uncovered = 0;
    for (float y = 0.5f; y < 1280; y += 3)
      for (float x = 0.5f; x < 720; x += 3)
        uncovered += std::none_of(list.commands().begin(), list.commands().end(), [&](const auto& command) {
          const engine::DrawQuad& q = command.quad;
          return x >= q.corners[0].x && x <= q.corners[1].x && y >= q.corners[0].y && y <= q.corners[2].y;
        });
    EXPECT_EQ(uncovered, 0);
  }
}

TEST(MapLight, NoLightCastsNothing) {
  MapGrid grid(3, std::vector<MapTile>(3));
  LightPass pass;
  castLight(grid, Vec2(), 0, *makeLighting(kNoLight), pass);
  EXPECT_TRUE(pass.hits.empty());
  EXPECT_EQ(makeLighting(3), nullptr);
}

TEST(MapLight, SharedEdgesMergeAndStraightRunsJoin) {
  // Two blocking cells side by side: eight edges, of which the shared pair goes and the rest
  // join into the outline of one 2 x 1 block.
  std::vector<Line> segs;
  for (float x : {0.0f, 66.0f}) {
    Vec2 v[4] = {Vec2(x - 33, -33), Vec2(x - 33, 33), Vec2(x + 33, 33), Vec2(x + 33, -33)};
    for (int k = 0; k < 4; ++k) segs.emplace_back(v[k], v[(k + 1) % 4]);
  }
  mergeWallSegments(segs);
  EXPECT_EQ(segs.size(), 4u);
  for (const Line& s : segs) EXPECT_TRUE(s.start.x == s.end.x || s.start.y == s.end.y);
}

TEST(MapLight, RayMeetsSegmentOnlyAheadAndWithin) {
  Vec2 p;
  float t = 0;
  EXPECT_TRUE(getIntersection(Line(Vec2(0, 0), Vec2(1, 0)), Line(Vec2(5, -1), Vec2(5, 1)), &p, &t));
  EXPECT_EQ(p, Vec2(5, 0));
  EXPECT_EQ(t, 5);
  EXPECT_FALSE(getIntersection(Line(Vec2(0, 0), Vec2(-1, 0)), Line(Vec2(5, -1), Vec2(5, 1)), &p, &t));
  EXPECT_FALSE(getIntersection(Line(Vec2(0, 0), Vec2(1, 0)), Line(Vec2(5, 1), Vec2(5, 2)), &p, &t));
  EXPECT_FALSE(getIntersection(Line(Vec2(0, 0), Vec2(1, 0)), Line(Vec2(0, 1), Vec2(5, 1)), &p, &t));
}

TEST(MapPad, KeysAndDirections) {
  EXPECT_EQ(padKeyAt(Vec2(300, 200), false), PadKey::Up);
  EXPECT_EQ(padKeyAt(Vec2(300, 100), false), PadKey::Down);
  EXPECT_EQ(padKeyAt(Vec2(200, 100), false), PadKey::Left);
  EXPECT_EQ(padKeyAt(Vec2(500, 100), false), PadKey::Right);
  EXPECT_EQ(padKeyAt(Vec2(300, 139), false), PadKey::None);  // on a border
  EXPECT_EQ(padKeyAt(Vec2(320, 150), true), PadKey::Up);
  EXPECT_EQ(stepDirectionFor(padKeyPoint(PadKey::Up)).facing, 1);
  EXPECT_EQ(stepDirectionFor(padKeyPoint(PadKey::Right)).facing, 2);
  EXPECT_EQ(stepDirectionFor(padKeyPoint(PadKey::Down)).facing, 3);
  EXPECT_EQ(stepDirectionFor(padKeyPoint(PadKey::Left)).facing, 4);
  EXPECT_EQ(stepDirectionFor(Vec2(600, 640)).layerMove, Vec2(-66, 0));
  EXPECT_FALSE(stepStaysInGrid(stepDirectionFor(Vec2(360, 800)), Vec2(3, 9), 10, 10));
  EXPECT_TRUE(stepStaysInGrid(stepDirectionFor(Vec2(360, 800)), Vec2(3, 8), 10, 10));
}

TEST(GridGames, StatuePuzzlesKeepTheLeadOnTheirExitsOnlyOnceSolved) {
  struct Case {
    Vec2 first, lead;
    bool onPuzzle;
    const char* switchValue;
    bool keeps;
  };
  const Case cases[] = {
      {{203, 57}, {205, 51}, false, "a", true},  // zhuque exit, solved
      {{203, 57}, {205, 51}, false, "", false},  // zhuque exit, unsolved: the puzzle resets
      {{203, 57}, {190, 20}, false, "", true},   // elsewhere it stays
      {{251, 57}, {253, 51}, false, "", false},  // xuanwu exit while unsolved
      {{251, 57}, {250, 50}, false, "", true},
      {{251, 57}, {250, 50}, false, "a", false},  // solved: only standing on it keeps it
      {{251, 57}, {252, 57}, true, "a", true},
      {{9, 82}, {9, 81}, true, "", true},  // the map1 puzzle keeps only a lead on its cells
      {{9, 82}, {13, 76}, false, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gridGameKeepsLead(c.first, c.lead, c.onPuzzle, c.switchValue), c.keeps)
        << c.first.x << " " << c.lead.x << "," << c.lead.y;
  }
  EXPECT_STREQ(gridGameSwitch(Vec2(217, 57)), "map3_script_shixiang_qinglong_complete");
  EXPECT_EQ(gridGameSwitch(Vec2(9, 82)), nullptr);
}

TEST(MapSounds, NumbersSelectTheirKind) {
  EXPECT_EQ(mapSoundFor(11).kind, SoundKind::Effect);
  EXPECT_STREQ(mapSoundFor(11).file, "yx/donghua/zou/zou.mp3");
  EXPECT_EQ(mapSoundFor(38).kind, SoundKind::Music);
  EXPECT_EQ(mapSoundFor(42).kind, SoundKind::MusicCycle);
  EXPECT_TRUE(mapSoundFor(23).keepsId);
  EXPECT_EQ(mapSoundFor(24).kind, SoundKind::StopWriting);
  for (int none : {0, -3, 43}) EXPECT_EQ(mapSoundFor(none).kind, SoundKind::None) << none;
}

}  // namespace

namespace {

TEST(MapCells, CellsAndTheMapLayerConvertBothWays) {
  EXPECT_EQ(cellToPixels(Cell{2, 3}), engine::Vec2(132, 198));
  EXPECT_EQ(mapLayerPositionFor(engine::Vec2(19, 11)), engine::Vec2(360 - 66 * 19, 640 - 66 * 11));
  for (engine::Vec2 cell : {engine::Vec2(0, 0), engine::Vec2(19, 11), engine::Vec2(119, 98)}) {
    EXPECT_EQ(viewCentreCell(mapLayerPositionFor(cell)), cell);
  }
  // Half-way through a step the view's centre is between two cells; the cell is the one cut to.
  EXPECT_EQ(cellOf(viewCentreCell(mapLayerPositionFor(engine::Vec2(4.5f, 7)))), (Cell{4, 7}));
  EXPECT_EQ(decorationNodeName("d_sprite", engine::Vec2(22, 16)), "d_sprite_1452_1056");
}

}  // namespace
