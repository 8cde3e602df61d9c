/*
 * Tests that bad level files, a bad stored map name and counters at their limit leave the stores
 * as they should be. The fixture seeds the default store and the first map's store, points the
 * search path at a folder the test fills, and collects log lines. A test then opens the map,
 * presses the pad and compares values or whole store files on disk. Store writes finish later than
 * the calls that cause them, so waitForWrites has to run before any file is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/MapFixtureTest.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Vec2;

const Vec2 kUpKey(357, 200);

// A map whose level files come from a folder the test writes, with progress already stored.
class MapStoreSafetyTest : public testing_support::MapFixtureTest {
 protected:
  // The seeded values must reach the disk before a test takes its first snapshot. Messages that
  // are logged once are reset, or a line already logged by an earlier test would be missing from
  // logLines.
  void SetUp() override {
    MapFixtureTest::SetUp();
    engine::SearchPaths::instance().setRoot(assets.path());
    engine::Store::select().setInt("map1_exploration", 37);
    engine::Store::select("map1_UserDefault.xml").setString("map1_point", "4,4");
    engine::Store::waitForWrites();
    engine::resetLogOnce();
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }

  void TearDown() override {
    // The sink captures this fixture, so it is removed before the base class tears down and the
    // object goes away.
    engine::setLogSink({});
    MapFixtureTest::TearDown();
  }

  // Holds the touch for 12 frames, then gives the map 30 more to react, and flushes the stores so
  // that storedFile sees any write the press caused.
  void pressUp() {
    auto& touches = director->getEventDispatcher();
    touches.touchBegan(director->getRunningScene(), kUpKey);
    runFrames(12);
    touches.touchEnded(director->getRunningScene(), kUpKey);
    runFrames(30);
    engine::Store::waitForWrites();
  }

  std::string storedFile(const std::string& name) { return testing_support::readFile((folder / name).string()); }

  int linesWith(const std::string& part) const {
    int n = 0;
    for (const std::string& line : logLines) n += line.find(part) != std::string::npos;
    return n;
  }

  testing_support::TempFolder assets;
  std::vector<std::string> logLines;
};

// The first fixture level with its start moved, so that its grid is whole and only the start is bad.
std::string levelWithStart(const std::string& start) {
  std::string level = testing_support::readFile(GRAVELIGHT_FIXTURES "/map/map/lit/lit.xml");
  const std::string from = "<key>lit</key>", startKey = "<string>4,4</string>";
  // Both searched texts must be in the fixture file: a failed find gives npos, and replace then
  // throws std::out_of_range.
  level.replace(level.find(from), from.size(), "<key>map1</key>");
  level.replace(level.find(startKey), startKey.size(), "<string>" + start + "</string>");
  return level;
}

TEST_F(MapStoreSafetyTest, AnUnusableLevelChangesNoStoreWhenThePadIsPressed) {
  struct Case {
    const char* what;
    std::string level;  // the content of map1.xml; "missing" writes no file
  };
  const std::string header = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>map1</key><dict>";
  std::string nested = header;
  // The 5000 dicts are never closed, so this level is both very deep and cut short.
  for (int i = 0; i < 5000; ++i) nested += "<dict><key>a</key>";
  const Case cases[] = {
      {"empty", ""},
      {"cut short", header + "<key>MAPwidth</key><string>9</stri"},
      {"garbage", "\x7f\x45\x4c\x46 not a level at all"},
      {"missing", "missing"},
      {"deeply nested", nested},
      {"start off the grid", levelWithStart("40,40")},
  };
  engine::Store::select("map1_UserDefault.xml").removeKey("map1_point");
  engine::Store::waitForWrites();
  for (const Case& c : cases) {
    if (c.level != "missing") assets.write("map/map1/map1.xml", c.level);
    // Taken before the map opens, so a write during loading counts as a change just like one from
    // the press.
    const std::string mapStoreBefore = storedFile("map1_UserDefault.xml.xml");
    openMap();
    pressUp();
    EXPECT_EQ(storedFile("map1_UserDefault.xml.xml"), mapStoreBefore) << c.what;
    EXPECT_EQ(engine::Store::select().getInt("map1_exploration"), 37) << c.what;
    // Without this the "missing" case would load the file of the case before it. Removing a file
    // that isn't there only returns false.
    std::filesystem::remove(assets / "map/map1/map1.xml");
  }
}

TEST_F(MapStoreSafetyTest, AStoredMapNameThatLeavesTheFolderIsAFailedLoad) {
  engine::Store::select().setString("current_map_name", "../escape");
  for (int start = 1; start <= 2; ++start) {
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->state.mapTiles.empty());
    pressUp();
  }
  // Joined to the store folder, "../escape" would put its store file one level up, which is where
  // this looks.
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape_UserDefault.xml.xml"));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.rfind("UserDefault.xml", 0) == 0 || name.rfind("map1_UserDefault.xml.xml", 0) == 0) << name;
  }
  // Failed loads count toward the title's way home.
  EXPECT_EQ(engine::Store::select().getInt("map_loading_failed"), 2);
  // Two loads failed but the message appears once, as it is logged only the first time.
  EXPECT_EQ(linesWith("../escape"), 1);
}

TEST_F(MapStoreSafetyTest, StoredCountersAtTheirLimitsCountWithoutOverflow) {
  engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  engine::Store::select().setInt("map_loading_failed", 2147483647);
  engine::Store::select().setInt("continuity_script_id", 5);
  engine::Store::select().setInt("continuity_script_info", 2147483647);
  MapScene* map = openMap();
  map->updateMoveState(Vec2(0, -66));
  // Adding one to 2147483647 would overflow an int, typically to a negative number, which this
  // comparison would catch.
  EXPECT_GT(engine::Store::select().getInt("map_loading_failed"), 2);
  EXPECT_EQ(map->state.continuityScriptInfo, -1);
  EXPECT_EQ(engine::Store::select().getInt("continuity_script_info"), -1);
}

}  // namespace
