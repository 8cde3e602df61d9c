#include <gtest/gtest.h>

#include "engine/io/SearchPaths.h"
#include "map/ItemTable.h"
#include "map/MapFilesAhead.h"
#include "tests/support/TestPaths.h"

namespace {

class MapFilesAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forgetMapFilesAhead();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  }
  void TearDown() override {
    forgetMapFilesAhead();
    engine::SearchPaths::instance().reset();
  }
};

// What identifies a level in these cases.
struct Shape {
  int width, height;
  size_t decorations, groups;
  bool operator==(const Shape&) const = default;
};
Shape shapeOf(const MapLevel& level) {
  return {level.mapWidth, level.mapHeight, level.decorations.size(), level.monsterGroups.size()};
}

TEST_F(MapFilesAheadTest, TheFilesReadAheadAreTakenOnceByTheirOwnMap) {
  const Shape map3 = shapeOf(loadMapLevel("map3"));
  const Shape map2 = shapeOf(loadMapLevel("map2"));
  ASSERT_NE(map3, map2);
  ASSERT_GT(map3.decorations, 0u);
  struct Case {
    const char* taken;
    Shape expected;
    bool keptFor;  // whether the files read for map3 are the ones handed over
  };
  const Case cases[] = {{"map3", map3, true}, {"map2", map2, false}, {"", Shape{}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taken);
    readMapFilesAhead("map3");
    EXPECT_EQ(hasMapFilesAhead(c.taken), c.keptFor);
    const MapFiles files = takeMapFiles(c.taken);
    EXPECT_EQ(shapeOf(files.level), c.expected);
    EXPECT_EQ(files.items.size(), static_cast<size_t>(kItemCount));
    // Handed over once, or dropped by a build of another map.
    EXPECT_FALSE(hasMapFilesAhead("map3"));
  }
  // Once taken, the next build reads the files itself.
  readMapFilesAhead("map3");
  takeMapFiles("map3");
  EXPECT_EQ(shapeOf(takeMapFiles("map3").level), map3);
}

TEST_F(MapFilesAheadTest, FilesReadUnderOtherSearchPathsAreReadAgain) {
  readMapFilesAhead("map3");
  // A pack without that level: what was read under the last one must not be built.
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES "/map");
  EXPECT_FALSE(hasMapFilesAhead("map3"));
  EXPECT_TRUE(takeMapFiles("map3").level.mapTiles.empty());
}

TEST_F(MapFilesAheadTest, WhatIsForgottenIsNotTaken) {
  readMapFilesAhead("map3");
  forgetMapFilesAhead();
  EXPECT_FALSE(hasMapFilesAhead("map3"));
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES "/map");
  EXPECT_TRUE(takeMapFiles("map3").level.mapTiles.empty());
}

}  // namespace
