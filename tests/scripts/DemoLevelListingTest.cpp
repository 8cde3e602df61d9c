#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "scripts/PendingScriptIds.h"
#include "scripts/ScriptList.h"
#include "tests/support/EngineTest.h"

namespace {

bool pending(int id) {
  return std::ranges::find(kPendingScriptIds, id) != std::end(kPendingScriptIds);
}

engine::Value::Map levelFile(const char* name) {
  std::ifstream file(std::string(GRAVELIGHT_ASSETS) + "/map/map1/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return engine::readPropertyList(text.str());
}

// Each tile's script list, "x_y" to its keys.
std::map<std::string, std::vector<std::string>> tileLists() {
  std::map<std::string, std::vector<std::string>> lists;
  engine::Value::Map level = levelFile("map1_scripts.xml");
  for (const auto& [cell, ids] : level.at("map1").asMap()) {
    if (!cell.ends_with("_s")) continue;
    std::stringstream list(ids.asString());
    for (std::string key; std::getline(list, key, ',');) lists[cell.substr(0, cell.size() - 2)].push_back(key);
  }
  return lists;
}

std::vector<std::string> listedKeys() {
  std::vector<std::string> keys;
  for (const auto& [tile, list] : tileLists()) keys.insert(keys.end(), list.begin(), list.end());
  return keys;
}

int idOf(const std::string& key) {
  return std::stoi(key.substr(key.rfind('_') + 1));
}

// The interpreter keeps a script's progress under its x_y_id key, so each first-table script is
// listed under one, and every listed id of the first table's range has a row.
TEST(DemoLevelListingTest, TheDemoLevelListsEveryFirstTableIdAsAKeyAndOnlyIdsWithARow) {
  std::vector<std::string> keys = listedKeys();
  ASSERT_FALSE(keys.empty());
  std::set<int> listed;
  for (const std::string& key : keys) {
    EXPECT_EQ(std::ranges::count(key, '_'), 2) << key << " is no x_y_id key";
    int id = idOf(key);
    listed.insert(id);
    if (id >= 0 && id <= 1107) {
      EXPECT_TRUE(pending(id) || !ScriptList::getScriptById(-1, id).notFound) << key;
    }
  }
  for (int id = 0; id <= 1107; ++id) {
    if (!ScriptList::getScriptById(-1, id).notFound) {
      EXPECT_TRUE(listed.contains(id)) << id;
    }
  }
  for (int id : kPendingScriptIds) EXPECT_TRUE(listed.contains(id)) << id;
}

// The texts and tip backgrounds the scripts name are in the asset pack.
TEST(DemoLevelListingTest, EveryTextKeyAndTipBackgroundOfTheTableIsAnAsset) {
  std::ifstream file(std::string(GRAVELIGHT_ASSETS) + "/fonts/script_string.xml");
  std::stringstream text;
  text << file.rdbuf();
  engine::Value::Map texts = engine::readPropertyList(text.str());
  std::set<std::string> keys, backgrounds;
  for (int id = 0; id <= 1107; ++id) {
    for (int step = 0; step < 100; ++step) {
      Script script = ScriptList::getScriptById(step, id);
      if (script.steps.empty()) continue;
      for (const MyEvent& event : script.steps[0]) {
        if (event.eventType == EventType::Prompt) keys.insert(event.prompt.secondText);
        for (const MyEventSpecialTipsItem& item : event.specialTips.items) keys.insert(item.text);
        for (const MyEventSpecialTipsItem& item : event.specialTipsBG.items) keys.insert(item.text);
        if (event.eventType == EventType::SpecialTipsBG) backgrounds.insert(event.specialTipsBG.background);
      }
    }
  }
  EXPECT_GT(keys.size(), 30u);
  for (const std::string& key : keys) EXPECT_FALSE(texts.at(key).asString().empty()) << key;
  EXPECT_EQ(backgrounds.size(), 4u);
  for (const std::string& picture : backgrounds) {
    EXPECT_TRUE(std::filesystem::exists(std::string(GRAVELIGHT_ASSETS) + "/" + picture)) << picture;
  }
}

// The decoration kind on each tile of the first layer, "x_y" to its animation file.
std::map<std::string, std::string> decorationKinds(int mapHeight) {
  std::map<std::string, std::string> kinds;
  std::stringstream records(levelFile("map1_mapskin.xml").at("skin").asString());
  for (std::string record; std::getline(records, record, '#');) {
    std::vector<std::string> f;
    std::stringstream fields(record);
    for (std::string field; std::getline(fields, field, '$');) f.push_back(field);
    if (f.size() < 9 || f[3] == "0") continue;
    int x = std::stoi(f[0]) / 66, y = mapHeight - std::stoi(f[1]) / 66;
    kinds[std::to_string(x) + "_" + std::to_string(y)] = f[3];
  }
  return kinds;
}

class DemoLevelDecorationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  }
  void TearDown() override {
    engine::SearchPaths::instance().reset();
    EngineTest::TearDown();
  }
};

// A script that plays frames on the decoration of its own tile finds a decoration there whose
// timeline reaches the last frame it plays.
TEST_F(DemoLevelDecorationTest, EveryFrameRangeAScriptPlaysOnItsTileIsInItsDecorationsTimeline) {
  engine::Value::Map level = levelFile("map1_scripts.xml");
  const int mapHeight = level.at("map1").asMap().at("MAPheight").asInt();
  std::map<std::string, std::string> kinds = decorationKinds(mapHeight);
  int ranges = 0;
  for (const auto& [tile, keys] : tileLists()) {
    for (const std::string& key : keys) {
      int id = std::stoi(key.substr(key.rfind('_') + 1));
      if (id < 0 || id > 1107) continue;
      Script header = ScriptList::getScriptById(-1, id);
      if (header.notFound) continue;
      // Frames without a tile of their own play on the header tile's decoration, or the own tile's.
      std::string at = header.tile == engine::Vec2(-1, -1) ? tile
                                                           : std::to_string(static_cast<int>(header.tile.x)) + "_" +
                                                                 std::to_string(static_cast<int>(header.tile.y));
      for (int step = 0; step < 100; ++step) {
        Script script = ScriptList::getScriptById(step, id);
        if (script.steps.empty()) continue;
        for (const MyEvent& event : script.steps[0]) {
          if (event.eventType != EventType::ReplaceImg || event.replaceImg.tile != engine::Vec2(-1, -1)) continue;
          ++ranges;
          ASSERT_TRUE(kinds.contains(at)) << key << " plays frames on " << at << ", which has no decoration";
          ASSERT_TRUE(std::filesystem::exists(std::string(GRAVELIGHT_ASSETS) + "/" + kinds[at])) << kinds[at];
          engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(kinds[at]);
          EXPECT_GE(timeline->getDuration(), std::max(event.replaceImg.toImage, event.replaceImg.secondTo))
              << key << " at " << step << " in " << kinds[at];
        }
      }
    }
  }
  EXPECT_GT(ranges, 100);
}

}  // namespace
