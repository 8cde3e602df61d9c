/*
 * Checks how map decorations are placed, named, clipped and animated, by calling free functions
 * with inputs small enough to work out by hand. The first suite covers the geometry of the 66-unit
 * grid: anchor cells, the window round the view, extra cells and wall cracks. The second covers
 * the rules that pick frame ranges, switches, figures and completion keys from a map name, a file
 * or a position. Switch values are passed in through a callback or a struct, so no test needs a
 * save. Grids are indexed row first, as grid[row][column], while a Vec2 cell holds column, then
 * row.
 */
#include <gtest/gtest.h>

#include <map>

#include "map/DecorationAnimationSets.h"
#include "map/Decorations.h"
#include "map/MapLevel.h"
#include "tests/map/FloorFixture.h"

namespace {

using engine::Vec2;
using map_test::floorGrid;

TEST(DecorationsTest, RotationIsWholeDegreesFromZeroTo360) {
  // The fractions fix the order of work: 359.7 gives 359, so the fraction is dropped and not
  // rounded, and -359.5 gives 0, so the turn is wrapped to 0.5 before the drop. Dropping first
  // would leave -359, which wraps to 1.
  const std::pair<float, int> cases[] = {{0, 0}, {90, 90}, {-90, 270}, {450, 90}, {359.7f, 359}, {-359.5f, 0}};
  for (const auto& [rotation, expected] : cases) EXPECT_EQ(normalisedRotation(rotation), expected) << rotation;
}

// Cells are centred on (66c, 66r): a decoration drawn over cell (c, r) with any quarter turn is
// anchored on that cell, and is found under that cell's name.
TEST(DecorationsTest, ADecorationCoveringACentredCellIsAnchoredOnIt) {
  const int c = 18, r = 37;
  // The cell's centre is (1188, 2442), and each position is the corner where the picture's origin
  // lands after a clockwise turn: lower left at 0, upper left at 90, upper right at 180, lower
  // right at 270. An anchor worked out without the rotation would name a different cell for some
  // of them.
  const std::pair<float, Vec2> drawn[] = {
      {0, Vec2(66 * c - 33, 66 * r - 33)},
      {90, Vec2(66 * c - 33, 66 * r + 33)},
      {180, Vec2(66 * c + 33, 66 * r + 33)},
      {270, Vec2(66 * c + 33, 66 * r - 33)},
  };
  for (const auto& [rotation, position] : drawn) {
    EXPECT_EQ(decorationAnchorCell(position, rotation), Vec2(c, r)) << rotation;
  }
  // The name carries the centre in map units, not the cell: 66 * 18 = 1188 and 66 * 37 = 2442. The
  // prefix keeps two sprites on one cell apart.
  EXPECT_EQ(decorationNodeName("d_sprite", Vec2(c, r)), "d_sprite_1188_2442");
  EXPECT_EQ(decorationNodeName("d_sprite2", Vec2(c, r)), "d_sprite2_1188_2442");
}

TEST(DecorationsTest, WindowIsClippedToTheGridColumnByColumn) {
  // Unclipped, the window would run from -1 to 3 on both axes. Clipping leaves four rows in each
  // column, so index 4 is the first cell of column 1.
  const std::vector<Vec2> cells = decorationWindow(Vec2(1, 1), 2, 5, 4);
  ASSERT_EQ(cells.size(), 16u);  // columns 0..3, rows 0..3
  EXPECT_EQ(cells[0], Vec2(0, 0));
  EXPECT_EQ(cells[1], Vec2(0, 1));
  EXPECT_EQ(cells[4], Vec2(1, 0));
  EXPECT_EQ(cells.back(), Vec2(3, 3));
  // A view centre between cells: from the truncated low bound up to the centre plus the radius.
  const std::vector<Vec2> between = decorationWindow(Vec2(2.5f, 2.5f), 1, 10, 10);
  // The low bound 2.5 - 1 = 1.5 is cut to 1, and the high bound 3.5 admits 3, which makes nine
  // cells. The parentheses round the vector keep the macro from splitting it at its commas.
  EXPECT_EQ(between, (std::vector<Vec2>{Vec2(1, 1), Vec2(1, 2), Vec2(1, 3), Vec2(2, 1), Vec2(2, 2), Vec2(2, 3),
                                        Vec2(3, 1), Vec2(3, 2), Vec2(3, 3)}));
  // The window ends at -20 + 8 = -12, short of column 0, so clipping leaves nothing.
  EXPECT_TRUE(decorationWindow(Vec2(-20, -20), 8, 5, 5).empty());
}

TEST(DecorationsTest, ViewCentreIsTheLeadCell) {
  // The argument is the map's offset against a view centre of (360, 640). Across it is 360 - 1254
  // = -894, and (360 + 894) / 66 gives back column 19.
  EXPECT_EQ(viewCentreCell(Vec2(360 - 66 * 19, 640 - 66 * 11)), Vec2(19, 11));
}

TEST(DecorationsTest, ExtraCellsFollowTheirSwitchesAndTheGrid) {
  std::map<std::string, std::string> switches;
  // The reader looks into the map by reference, so a switch written later in the test is seen
  // without building a new reader. A key not yet written reads as an empty string.
  auto read = [&](const char* key) { return switches[key]; };
  const MapGrid big = floorGrid(140, 99);
  std::vector<Vec2> cells = extraDecorationCells("map2", big, read);
  ASSERT_EQ(cells.size(), 32u);
  EXPECT_EQ(cells[0], Vec2(64, 76));
  EXPECT_EQ(cells[20], Vec2(100, 64));
  // Completing this script drops its own cell (100, 64) from the list, and the later cells move up
  // one place, so index 20 now holds (97, 67).
  switches["map2_script_100_64_8025_complete"] = "a";
  cells = extraDecorationCells("map2", big, read);
  EXPECT_EQ(cells.size(), 31u);
  EXPECT_EQ(cells[20], Vec2(97, 67));
  EXPECT_EQ(extraDecorationCells("map1", big, read), (std::vector<Vec2>{Vec2(98, 12)}));
  // A level smaller than the map it stands for: its fixed cells are off the grid and left out.
  EXPECT_TRUE(extraDecorationCells("map1", floorGrid(20, 20), read).empty());
  EXPECT_TRUE(extraDecorationCells("map3", big, read).empty());
}

// Taken together, the masks here and in the border test give the bits: 1 for above, 2 for right, 4
// for below and 8 for left. Row numbers grow upwards, so grid[3][2] lies above cell (2, 2).
TEST(DecorationsTest, WallCrackPictureFollowsTheOpenSides) {
  MapGrid grid = floorGrid(5, 5, 1);
  grid[2][2].collision = 3;
  grid[3][2].collision = 0;  // above
  grid[2][1].collision = 0;  // left
  EXPECT_EQ(wallCrackMask(grid, Vec2(2, 2)), 1 | 8);
  grid[1][2].collision = 2;  // below: rubble is open too
  grid[2][3].collision = 3;  // right: another crackable wall is not
  EXPECT_EQ(wallCrackMask(grid, Vec2(2, 2)), 1 | 4 | 8);
  // A mask is given just for a cell that is itself a crackable wall, collision 3. A plain wall, or
  // a cell off the grid such as column 7 of five, answers -1, which can't be mistaken for mask 0.
  grid[2][2].collision = 1;
  EXPECT_EQ(wallCrackMask(grid, Vec2(2, 2)), -1);
  EXPECT_EQ(wallCrackMask(grid, Vec2(7, 2)), -1);
}

TEST(DecorationsTest, WallCrackOnTheBorderTakesOutsideCellsAsWall) {
  MapGrid grid = floorGrid(3, 3);
  grid[0][0].collision = 3;
  EXPECT_EQ(wallCrackMask(grid, Vec2(0, 0)), 1 | 2);  // below and left lie outside
  grid[2][2].collision = 3;
  EXPECT_EQ(wallCrackMask(grid, Vec2(2, 2)), 4 | 8);  // above and right lie outside
}

TEST(DecorationsTest, OnlyTwoNumbersMakeAState) {
  int start = -1, end = -1;
  EXPECT_TRUE(readDecorationState("10_20", &start, &end));
  EXPECT_EQ(start, 10);
  EXPECT_EQ(end, 20);
  // Each text breaks the form in its own way: nothing at all, a missing half, letters, a third
  // number or another separator.
  for (const char* bad : {"", "10", "10_", "_20", "a_b", "1_2_3", "10-20"}) {
    EXPECT_FALSE(readDecorationState(bad, &start, &end)) << bad;
  }
}

TEST(DecorationAnimationSetsTest, FramesWithoutStateByKindAndCell) {
  struct Case {
    const char* map;
    const char* file;
    Vec2 cell;
    FrameRange frames;
  };
  // Later rules win. File 061 runs 0..130 by its kind, but at (129, 16) it runs 0..3, while 124
  // keeps 0..180 there because its kind rule comes after the cell's. Reordering the rules would
  // change these rows.
  const Case cases[] = {
      {"map1", "donghua/061.csb", Vec2(5, 5), {0, 130, true}},
      {"map1", "donghua/033.csb", Vec2(5, 5), {0, 3, false}},
      {"map1", "donghua/104.csb", Vec2(5, 5), {10, 80, true}},
      {"map1", "donghua/124.csb", Vec2(5, 5), {0, 180, true}},
      {"map1", "donghua/200.csb", Vec2(5, 5), {0, 3, true}},
      // (129, 16) loops 0..3 whatever the kind, unless a later kind rule replaces it.
      {"map2", "donghua/061.csb", Vec2(129, 16), {0, 3, true}},
      {"map2", "donghua/033.csb", Vec2(129, 16), {0, 3, true}},
      {"map2", "donghua/124.csb", Vec2(129, 16), {0, 180, true}},
      // The mechanism cells of maps 3 and 4 come last and hold only on their own map.
      {"map3", "donghua/104.csb", Vec2(174, 9), {6, 8, true}},
      {"map3", "donghua/061.csb", Vec2(165, 17), {6, 8, true}},
      {"map4", "donghua/061.csb", Vec2(174, 9), {0, 130, true}},
      {"map4", "donghua/200.csb", Vec2(150, 65), {6, 8, true}},
      {"map3", "donghua/200.csb", Vec2(150, 65), {0, 3, true}},
  };
  for (const Case& c : cases) {
    const FrameRange frames = framesWithoutState(c.map, c.file, c.cell);
    EXPECT_EQ(frames, c.frames) << c.map << " " << c.file << " " << c.cell.x << "," << c.cell.y << ": " << frames.first
                                << ".." << frames.last;
  }
}

TEST(DecorationAnimationSetsTest, PlacementSwitches) {
  using List = std::vector<std::string>;
  // This cell sets the switch of another one, row 13 instead of its own row 9, and (174, 13)
  // itself sets none. The map4 cells name themselves.
  EXPECT_EQ(switchesSetOnPlacement("map3", Vec2(174, 9)), List{"map3_174_13_switch"});
  EXPECT_EQ(switchesSetOnPlacement("map3", Vec2(174, 13)), List{});
  EXPECT_EQ(switchesSetOnPlacement("map4", Vec2(150, 65)), List{"map4_150_65_switch"});
  EXPECT_EQ(switchesSetOnPlacement("map4", Vec2(131, 61)), List{"map4_131_61_switch"});
  EXPECT_EQ(switchesSetOnPlacement("map1", Vec2(131, 61)), List{});
  EXPECT_EQ(switchesSetOnPlacement("map4", Vec2(129, 16)), List{});
}

TEST(DecorationAnimationSetsTest, Map2FiguresFollowTheCompanionSwitches) {
  Map2Switches none;
  // The figures depend on both cell and switches. The one at (59, 26) changes its frames for boss
  // and goes on finish, while (60, 24) goes on boss and is still there on finish.
  std::optional<FigurePlan> plan = map2FigurePlan(Vec2(59, 26), none);
  // Reading through an empty optional is undefined, so the test has to stop here if no plan came
  // back.
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->rotation, 90);
  EXPECT_EQ(plan->soldierFrames, (FrameRange{9800, 9850, false}));
  EXPECT_EQ(plan->companionFrames, (FrameRange{10000, 10280, false}));

  Map2Switches boss;
  boss.boss = true;
  plan = map2FigurePlan(Vec2(59, 26), boss);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->soldierFrames, (FrameRange{98, 385, true}));
  EXPECT_EQ(plan->companionFrames, (FrameRange{684, 1028, true}));
  EXPECT_FALSE(map2FigurePlan(Vec2(60, 24), boss));  // gone once the boss switch is set

  Map2Switches finished;
  finished.finish = true;
  EXPECT_FALSE(map2FigurePlan(Vec2(59, 26), finished));
  EXPECT_FALSE(map2FigurePlan(Vec2(73, 18), finished));
  ASSERT_TRUE(map2FigurePlan(Vec2(60, 24), finished));
  EXPECT_EQ(map2FigurePlan(Vec2(73, 18), none)->rotation, 180);
  EXPECT_FALSE(map2FigurePlan(Vec2(10, 10), none));
}

TEST(DecorationAnimationSetsTest, WhiteSoulsAreFoundByWholePosition) {
  // EXPECT_STREQ compares the text, where EXPECT_EQ on C strings would compare addresses.
  EXPECT_STREQ(whiteSoulCompletionKey(Vec2(1287, 962)), "map1_script_20_14_307_complete");
  // This point is 0.6 and 0.8 away from the one above and still matches, whereas (1287, 963), a
  // whole unit off, does not.
  EXPECT_STREQ(whiteSoulCompletionKey(Vec2(1287.6f, 961.2f)), "map1_script_20_14_307_complete");
  EXPECT_EQ(whiteSoulCompletionKey(Vec2(1287, 963)), nullptr);
  EXPECT_EQ(whiteSoulCompletionKey(Vec2(0, 0)), nullptr);
}

TEST(DecorationAnimationSetsTest, CellCentredFilesAreNamedByTheCornerCell) {
  EXPECT_TRUE(isCellCentredFile("donghua/006.csb"));
  EXPECT_FALSE(isCellCentredFile("donghua/031.csb"));
  // The lower left corner, half a cell out at 17.5 and 36.5 cells, still belongs to (18, 37).
  // Moving 21 units further out, to about 17.2 and 36.2, gives the neighbour (17, 36).
  EXPECT_EQ(cellCentredNameCell(Vec2(66 * 18 - 33, 66 * 37 - 33)), Vec2(18, 37));
  EXPECT_EQ(cellCentredNameCell(Vec2(66 * 18 - 54, 66 * 37 - 54)), Vec2(17, 36));
}

}  // namespace
