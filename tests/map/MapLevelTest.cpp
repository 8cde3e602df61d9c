/*
 * Checks how level files, item tables and stored strings become grids, decorations and counts,
 * with damaged input as well as good. Fixture tests load small levels from a folder, others hand
 * engine::Value maps or strings straight to the readers, and the demo tests read the real assets.
 * Grids are indexed row first, mapTiles[y][x], while Vec2 cells hold x first, so the cell Vec2(2,
 * 1) is mapTiles[1][2].
 */
#include <gtest/gtest.h>

#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "map/ItemTable.h"
#include "map/MapLevel.h"
#include "map/MapStoreState.h"
#include "map/MapText.h"
#include "model/ItemCount.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Vec2;

// The search paths are one shared instance, so the root has to be reset after each test or later
// ones would look in this folder.
class MapLevelTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES "/map"); }
  void TearDown() override { engine::SearchPaths::instance().reset(); }
};

// Here a cell that the file doesn't describe is a wall with no room and no monsters: collision 1,
// room -1, group -1.
TEST_F(MapLevelTest, PerCellFormDefaultsToWallsAndReadsEveryKey) {
  MapLevel level = loadMapLevel("percell");
  ASSERT_EQ(level.mapWidth, 4);
  ASSERT_EQ(level.mapHeight, 3);
  ASSERT_EQ(level.mapTiles.size(), 3u);
  EXPECT_EQ(level.leadInitialPoint, Vec2(1, 1));
  const MapTile& open = level.mapTiles[1][1];
  EXPECT_EQ(open.picture, "f.png");
  EXPECT_EQ(open.collision, 0);
  EXPECT_EQ(open.r, 5);
  EXPECT_EQ(open.t, 6);
  EXPECT_EQ(open.room, 0);  // a room key of 0 is a room in this form
  // The empty last entry is kept, so code that walks scriptIds must cope with an empty key.
  EXPECT_EQ(open.scriptIds, (std::vector<std::string>{"7", "8", ""}));
  // An index into level.monsterGroups, so 1 means "3" here; -1 means no group.
  EXPECT_EQ(level.mapTiles[1][2].monsterGroup, 1);
  const MapTile& blank = level.mapTiles[0][0];
  EXPECT_EQ(blank.collision, 1);
  EXPECT_EQ(blank.picture, "");
  EXPECT_EQ(blank.monsterGroup, -1);
  EXPECT_EQ(blank.room, -1);
  EXPECT_EQ(level.roomCells[0], (std::vector<Vec2>{Vec2(1, 1)}));
  EXPECT_EQ(level.roomCells[3], (std::vector<Vec2>{Vec2(2, 1)}));
  // Room 250 lies outside the 200 rooms: the cell keeps no room rather than indexing past them.
  EXPECT_EQ(level.mapTiles[1][3].room, -1);
  EXPECT_EQ(level.monsterGroups, (std::vector<std::string>{"1_2", "3"}));
  EXPECT_FALSE(level.hasBgImage);
}

// The defaults are the reverse of the per-cell form: a cell without a record can be walked on, and
// a room number of 0 leaves the cell at -1.
TEST_F(MapLevelTest, CompactFormAppliesRecordsFromTheLeft) {
  MapLevel level = loadMapLevel("compact");
  ASSERT_EQ(level.mapWidth, 5);  // the scripts file's size of 0 leaves the map's size
  ASSERT_EQ(level.mapHeight, 4);
  EXPECT_EQ(level.mapTiles[0][0].collision, 0);  // no record: walkable
  EXPECT_EQ(level.mapTiles[1][1].room, -1);      // room 0 is not stored in this form
  EXPECT_EQ(level.mapTiles[1][2].monsterGroup, 2);
  EXPECT_EQ(level.mapTiles[1][3].picture, "w.png");
  EXPECT_EQ(level.mapTiles[1][3].collision, 0);  // the collision field had no separator after it
  EXPECT_EQ(level.mapTiles[2][4].collision, 2);
  EXPECT_EQ(level.mapTiles[3][0].room, -1);  // room 250 skipped
  // roomCells must agree with the room stored in each tile; the cells are listed row by row.
  EXPECT_EQ(level.roomCells[5], (std::vector<Vec2>{Vec2(2, 1), Vec2(4, 2)}));
  EXPECT_EQ(level.mapTiles[1][1].scriptIds, (std::vector<std::string>{"11"}));
  EXPECT_EQ(level.mapTiles[1][2].scriptIds, (std::vector<std::string>{"12", "13"}));
  EXPECT_EQ(level.leadInitialPoint, Vec2(2, 1));  // the scripts file's start cell wins
}

TEST_F(MapLevelTest, DecorationsOfBothLayersAnchorOnTheirCells) {
  MapLevel level = loadMapLevel("compact");
  ASSERT_EQ(level.decorations.size(), 3u);
  const Decoration& urn = level.decorations[0];
  EXPECT_EQ(urn.position, Vec2(99, 33));
  EXPECT_EQ(urn.picture, "urn.png");
  EXPECT_TRUE(urn.alwaysShown);
  EXPECT_EQ((std::vector<int>{urn.colorR, urn.colorG, urn.colorB}), (std::vector<int>{255, 0, 10}));
  // Tiles refer to decorations by position in the list. The second layer has its own list and
  // numbering, so the 0 in decoration2Ids below is a different decoration.
  EXPECT_EQ(level.mapTiles[1][2].decorationIds, (std::vector<int32_t>{0}));
  EXPECT_EQ(level.decorations[1].animFile, "donghua/031.csb");
  EXPECT_EQ(level.decorations[1].picture, "");
  EXPECT_EQ(level.mapTiles[0][3].decorationIds, (std::vector<int32_t>{1}));  // turned by 90
  ASSERT_EQ(level.decorations2.size(), 1u);                                  // the entry without "y" is left out
  EXPECT_EQ(level.decorations2[0].nText, "text");
  EXPECT_EQ(level.decorations2[0].colorR, 0);
  EXPECT_TRUE(level.decorations2[0].alwaysShown);
  EXPECT_EQ(level.mapTiles[2][2].decoration2Ids, (std::vector<int32_t>{0}));
}

// Cells are 66 wide, and the file's y runs the other way from the grid position: 99 - 33 = 66
// across, and 10 * 66 - 99 - 33 = 528 down. Dividing by 66 gives cell (1, 8).
TEST(MapLevelGeometry, DecorationPositionAndAnchor) {
  Vec2 p = decorationPosition(99, 99, 10);
  EXPECT_EQ(p, Vec2(66, 528));
  EXPECT_EQ(decorationAnchorCell(p, 0), Vec2(1, 8));
  // Turned by 90, a decoration drawn from (66*18, 66*38) covers cell (18, 37).
  EXPECT_EQ(decorationAnchorCell(Vec2(66 * 18, 66 * 38), 90), Vec2(18, 37));
}

TEST(MapLevelGeometry, DamagedDecorationPositionsAnchorNowhere) {
  // Positions that are no number or lie beyond any grid: the decoration is kept but sits on no cell.
  MapLevel level;
  // The map file comes first because it sizes the grid that decorations are then anchored on.
  readMapFile(level, engine::Value::Map{{"level", engine::Value::Map{{"MAPwidth", "3"}, {"MAPheight", "3"}}}}, "x");
  // Entries are split by # and fields by $, so this is two decorations.
  readDecorationFile(level, engine::Value::Map{{"skin", "1e30$nan$0$0$inf$a.png$66$66$1#nan$9$0$0$0$b.png$66$66$0"}},
                     false);
  EXPECT_EQ(level.decorations.size(), 2u);
  for (const auto& row : level.mapTiles) {
    for (const MapTile& tile : row) EXPECT_TRUE(tile.decorationIds.empty());
  }
  // (-1, -1) stands for no cell. The range has to be checked while the value is still a float,
  // since converting 1e30 to int is undefined.
  EXPECT_EQ(decorationAnchorCell(Vec2(1e30f, 0), 0), Vec2(-1, -1));
}

// The default size is chosen by map name; a name without one, such as outdoor_map1, stays at 0 by
// 0.
TEST(MapLevelDefaults, SizeZeroTakesTheMapsDefault) {
  struct Case {
    const char* map;
    int width, height;
  };
  for (Case c : {Case{"map1", 120, 99}, Case{"map3", 310, 99}, Case{"map5", 298, 200}, Case{"outdoor_map1", 0, 0}}) {
    MapLevel level;
    readMapFile(level, engine::Value::Map{{"level", engine::Value::Map{{"MAPwidth", "0"}, {"MAPheight", "0"}}}}, c.map);
    EXPECT_EQ(level.mapWidth, c.width) << c.map;
    EXPECT_EQ(level.mapHeight, c.height) << c.map;
  }
}

// 5000 by 5 is just 25,000 cells, fewer than map3's default 310 by 99, so a long side is refused
// as well as a large area such as 1000 by 1000. A refused or absent level has an empty mapTiles,
// which callers must check before indexing.
TEST(MapLevelDefaults, MissingOrHugeLevelGivesNoGrid) {
  MapLevel level;
  readMapFile(level, engine::Value::Map{{"level", engine::Value::Map{{"MAPwidth", "5000"}, {"MAPheight", "5"}}}},
              "other");
  EXPECT_TRUE(level.mapTiles.empty());
  MapLevel square;
  readMapFile(square, engine::Value::Map{{"level", engine::Value::Map{{"MAPwidth", "1000"}, {"MAPheight", "1000"}}}},
              "other");
  EXPECT_TRUE(square.mapTiles.empty());
  MapLevel none = loadMapLevel("no_such_map");
  EXPECT_TRUE(none.mapTiles.empty());
}

TEST(MapStoreState, PassabilityEntriesAreCheckedAndTheLaterWins) {
  MapGrid grid(3, std::vector<MapTile>(3));
  // Of these entries two are usable: the others lie off the 3 by 3 grid, have two fields, or start
  // with letters. The closing underscore adds nothing.
  applyTilesCanMove(grid, "1,1,1_2,2,3_9,9,1_-1,0,1_1,2_ab,1,1_");
  EXPECT_EQ(grid[1][1].collision, 1);
  EXPECT_EQ(grid[2][2].collision, 3);
  applyTilesCanMove(grid, "1,1,0");
  EXPECT_EQ(grid[1][1].collision, 0);
}

TEST(MapStoreState, ShortOrBadStoredListsAreSkipped) {
  std::vector<Decoration> decorations(3);
  // Two states and four rotations for three decorations: a short list leaves the rest as they
  // were, and the surplus 45 is dropped.
  applyDecorationStates(decorations, "0_3,5_9", "90,180,270,45");
  EXPECT_EQ(decorations[0].state, "0_3");
  EXPECT_EQ(decorations[1].state, "5_9");
  EXPECT_EQ(decorations[2].state, "");  // the stored list was shorter than the decorations
  EXPECT_EQ(decorations[2].rotation, 270);
  std::vector<Prop> props(5);
  applyCarriedItems(props, "1,3_7,2_-1,4_x,1_4,9");
  EXPECT_EQ(props[1].count, 3);
  EXPECT_EQ(props[4].count, 9);
  // Stored counts replace the present ones and are limited to 0 through kMaxItemCount, so item 4
  // goes from 9 to the limit instead of adding up.
  applyCarriedItems(props, "1,2147483647_2,-3_3,999999_4,1000000");
  EXPECT_EQ(props[1].count, kMaxItemCount);
  EXPECT_EQ(props[2].count, 0) << "a negative count reads as none";
  EXPECT_EQ(props[3].count, 999999);
  EXPECT_EQ(props[4].count, kMaxItemCount);
  MapGrid grid(2, std::vector<MapTile>(2));
  Vec2 cell;
  EXPECT_TRUE(readStoredCell("1,0", grid, &cell));
  EXPECT_EQ(cell, Vec2(1, 0));
  // A cell is accepted if it has exactly two numbers inside the grid, which lets the caller index
  // with it once true is returned.
  for (const char* bad : {"", "2,0", "0,-1", "1", "a,b", "1,1,1"})
    EXPECT_FALSE(readStoredCell(bad, grid, &cell)) << bad;
}

// What a loot screen moved is added to the stored items; the step's other changes stay unstored.
TEST(MapStoreState, LootIsAddedToTheStoredCarriedItems) {
  const struct {
    const char* stored;
    std::vector<int> before, after;  // counts of items 0 to 3
    const char* written;
  } cases[] = {
      {"1,5_2,1", {0, 4, 1, 0}, {0, 4, 1, 3}, "1,5_2,1_3,3"},  // item 1 used since the commit stays stored as 5
      {"1,5", {0, 5, 0, 2}, {0, 5, 0, 0}, "1,5"},              // put back into the container
      {"", {0, 0, 0, 0}, {2, 0, 0, 0}, "0,2"},
      {"3,999999", {0, 0, 0, 999999}, {0, 0, 0, 1999998}, "3,999999"},
  };
  // What is added is the gain from before to after: item 3 going from 0 to 3 appends "3,3". A
  // loss, as in the second case, leaves the stored text alone, and 999999 plus a gain of 999999
  // stays at the limit.
  for (const auto& c : cases) {
    std::vector<Prop> table(4), before(4), after(4);
    for (size_t id = 0; id < 4; ++id) {
      table[id].id = static_cast<int>(id);
      before[id].count = c.before[id];
      after[id].count = c.after[id];
    }
    EXPECT_EQ(carriedItemsWithLoot(table, c.stored, before, after), c.written) << c.stored;
  }
}

TEST(ItemTable, TheDemoTableHolds447Items) {
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  std::vector<Prop> items = loadItemTable("qzr/wp_new.xml");
  // Reset before the assertions, because a failed ASSERT leaves the test at once and no TearDown
  // follows here.
  engine::SearchPaths::instance().reset();
  ASSERT_EQ(items.size(), 447u);
  for (size_t i = 0; i < items.size(); ++i) {
    ASSERT_EQ(items[i].id, static_cast<int>(i));
    ASSERT_EQ(items[i].count, 0);
    ASSERT_FALSE(items[i].name.empty()) << i;
    ASSERT_EQ(items[i].iconFile, items[i].code + ".png");
  }
  EXPECT_EQ(items[16].stackSize, 100);  // the torch
  EXPECT_EQ(items[185].kindLetter, "S");
}

TEST(ItemTable, ShortTableIsPaddedWithBlankItems) {
  std::string fields;
  // One entry of 37 fields joined by @, with none after the last. Field 1 is the name and field 5
  // the weight.
  for (int i = 0; i < 37; ++i) fields += (i == 1 ? "Lamp" : i == 5 ? "4" : "C1") + std::string(i < 36 ? "@" : "");
  std::vector<Prop> items = readItemTable(engine::Value::Map{{"a0", fields}});
  ASSERT_EQ(items.size(), 447u);
  EXPECT_EQ(items[0].name, "Lamp");
  EXPECT_EQ(items[0].weight, 4);
  // Padding items still get their position as id, so an item number can index the table even when
  // the file is short.
  EXPECT_EQ(items[446].id, 446);
  EXPECT_EQ(items[446].name, "");
}

TEST(DemoLevel, TheFirstMapIsFullSizeAndPlayable) {
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  MapLevel level = loadMapLevel("map1");
  engine::SearchPaths::instance().reset();
  ASSERT_EQ(level.mapWidth, 120);
  ASSERT_EQ(level.mapHeight, 99);
  // Row first: y picks the row, x the column.
  const MapTile& start =
      level.mapTiles[static_cast<int>(level.leadInitialPoint.y)][static_cast<int>(level.leadInitialPoint.x)];
  EXPECT_EQ(start.collision, 0);
  EXPECT_GT(start.room, 0);
  // The grid puzzle's cells and the cell whose decorations show from afar are open floor.
  for (Vec2 c : {Vec2(9, 82), Vec2(12, 76), Vec2(98, 12)}) {
    EXPECT_EQ(level.mapTiles[static_cast<int>(c.y)][static_cast<int>(c.x)].collision, 0);
  }
  // The key carries column 34 and row 14 ahead of the script id 1044.
  EXPECT_EQ(level.mapTiles[14][34].scriptIds, (std::vector<std::string>{"34_14_1044"}));
  EXPECT_FALSE(level.decorations.empty());
  EXPECT_FALSE(level.decorations2.empty());
  // "1,2" is a single group; a comma doesn't split the list, or the indexes stored in the tiles
  // would shift.
  EXPECT_EQ(level.monsterGroups, (std::vector<std::string>{"1_2", "3", "2_4", "5_6", "1,2", "38_39"}));
  // The two corridors out of the start hall meet only the weakest beasts, the fights a first
  // descent's one companion can win.
  const int weakest = static_cast<int>(level.monsterGroups.size()) - 1;
  for (int x = 30; x <= 40; ++x) EXPECT_EQ(level.mapTiles[14][x].monsterGroup, weakest) << x << ",14";
  for (int y = 24; y <= 40; ++y) EXPECT_EQ(level.mapTiles[y][22].monsterGroup, weakest) << "22," << y;
  int doorways = 0, floodCells = 0;
  for (const auto& row : level.mapTiles) {
    for (const MapTile& t : row) {
      // The comparison adds 1 for each tile in the room and 0 otherwise.
      doorways += t.room == 100;
      floodCells += t.room == 120;
    }
  }
  EXPECT_GT(doorways, 10);
  EXPECT_GT(floodCells, 100);
}

}  // namespace
