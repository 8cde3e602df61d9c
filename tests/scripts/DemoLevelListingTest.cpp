#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForKW.h"
#include "tests/support/EngineTest.h"

namespace {

engine::Value::Map levelFile(const char* name, const std::string& map = "map1") {
  std::ifstream file(std::string(GRAVELIGHT_ASSETS) + "/map/" + map + "/" + map + name);
  std::stringstream text;
  text << file.rdbuf();
  return engine::readPropertyList(text.str());
}

// Each tile's script list, "x_y" to its keys.
std::map<std::string, std::vector<std::string>> tileLists(const std::string& map = "map1") {
  std::map<std::string, std::vector<std::string>> lists;
  engine::Value::Map level = levelFile("_scripts.xml", map);
  for (const auto& [cell, ids] : level.at(map).asMap()) {
    if (!cell.ends_with("_s")) continue;
    std::stringstream list(ids.asString());
    for (std::string key; std::getline(list, key, ',');) lists[cell.substr(0, cell.size() - 2)].push_back(key);
  }
  return lists;
}

std::vector<std::string> listedKeys(const std::string& map = "map1") {
  std::vector<std::string> keys;
  for (const auto& [tile, list] : tileLists(map)) keys.insert(keys.end(), list.begin(), list.end());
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
      EXPECT_FALSE(ScriptList::getScriptById(-1, id).notFound) << key;
    }
  }
  for (int id = 0; id <= 1107; ++id) {
    if (!ScriptList::getScriptById(-1, id).notFound) {
      EXPECT_TRUE(listed.contains(id)) << id;
    }
  }
}

// The texts, tip backgrounds, portraits and animation files that a table's scripts name, over the
// ids first to last.
struct NamedAssets {
  std::set<std::string> keys, backgrounds, pictures;
};

NamedAssets assetsNamedBy(Script (*table)(int, int), int first, int last) {
  NamedAssets named;
  for (int id = first; id <= last; ++id) {
    for (int step = 0; step <= 150; ++step) {
      Script script = table(step, id);
      if (script.steps.empty()) continue;
      for (const MyEvent& event : script.steps[0]) {
        if (event.eventType == EventType::Prompt) named.keys.insert(event.prompt.secondText);
        // The illusion's tip pages carry a number in place of a key.
        if (event.eventType != EventType::HuanJingSpecialTips) {
          for (const MyEventSpecialTipsItem& item : event.specialTips.items) named.keys.insert(item.text);
        }
        for (const MyEventSpecialTipsItem& item : event.specialTipsBG.items) named.keys.insert(item.text);
        for (const MyEventSpecialTipsItem& item : event.story.pages) named.keys.insert(item.text);
        for (const MyEventSpeakItem& line : event.speak.items) {
          named.keys.insert(line.text);
          if (!line.portrait.empty()) named.pictures.insert(line.portrait);
        }
        if (!event.selectBox.title.empty()) named.keys.insert(event.selectBox.title);
        for (const MyEventSelectBoxItem& answer : event.selectBox.items) {
          if (!answer.text.empty()) named.keys.insert(answer.text);
        }
        if (event.eventType == EventType::UpdateBwl) named.keys.insert(event.updateBwl.key);
        if (event.eventType == EventType::SpecialTipsBG) {
          named.backgrounds.insert(event.specialTipsBG.background);
          named.pictures.insert(event.specialTipsBG.background);
        }
        if (event.eventType == EventType::SpecialTipsCSB) named.pictures.insert(event.specialTipsCSB.file);
      }
    }
  }
  return named;
}

TEST(DemoLevelListingTest, EveryTextKeyTipBackgroundAndPortraitOfTheTablesIsAnAsset) {
  std::ifstream file(std::string(GRAVELIGHT_ASSETS) + "/fonts/script_string.xml");
  std::stringstream text;
  text << file.rdbuf();
  engine::Value::Map texts = engine::readPropertyList(text.str());
  struct Case {
    Script (*table)(int, int);
    int first, last;
    size_t fewestKeys, backgrounds;
  };
  for (const Case& c :
       {Case{ScriptList::getScriptById, 0, 1107, 30, 6}, Case{ScriptListForKW::getScriptById, 5000, 5069, 100, 8},
        Case{ScriptListForKW::getScriptById, 6000, 6213, 280, 17}}) {
    SCOPED_TRACE(c.first);
    const NamedAssets named = assetsNamedBy(c.table, c.first, c.last);
    EXPECT_GT(named.keys.size(), c.fewestKeys);
    for (const std::string& key : named.keys) {
      EXPECT_TRUE(texts.contains(key) && !texts.at(key).asString().empty()) << key;
    }
    EXPECT_EQ(named.backgrounds.size(), c.backgrounds);
    for (const std::string& picture : named.pictures) {
      EXPECT_TRUE(std::filesystem::exists(std::string(GRAVELIGHT_ASSETS) + "/" + picture)) << picture;
    }
  }
}

std::string cellOf(engine::Vec2 tile) {
  return std::to_string(static_cast<int>(tile.x)) + "_" + std::to_string(static_cast<int>(tile.y));
}

// Each cell's movement state as the level starts, "x_y" to it.
std::map<std::string, int> startingStates(const std::string& map = "map1") {
  std::map<std::string, int> states;
  std::stringstream records(levelFile(".xml", map).at(map).asMap().at("MAP").asString());
  for (std::string record; std::getline(records, record, '#');) {
    std::vector<std::string> f;
    std::stringstream fields(record);
    for (std::string field; std::getline(fields, field, '$');) f.push_back(field);
    states[f[0]] = std::stoi(f[3]);
  }
  return states;
}

// What a script makes passable is shut when the level starts, and what it makes a teleport
// point's target is open floor; the cells the walks from the start take stay open.
TEST(DemoLevelListingTest, ScriptsOpenOnlyWhatStartsShutAndTeleportOntoFloor) {
  std::map<std::string, int> states = startingStates();
  const std::set<std::string> walked = {"34_14", "51_14", "98_12"};
  const std::set<std::string> opensWhatItShut = {"21_79", "98_25"};  // shut by another script first
  int opened = 0;
  for (const auto& [tile, keys] : tileLists()) {
    for (const std::string& key : keys) {
      int id = idOf(key);
      if (id < 300 || id > 1107) continue;  // the story scripts
      for (int step = 0; step < 100; ++step) {
        Script script = ScriptList::getScriptById(step, id);
        if (script.steps.empty()) continue;
        for (const MyEvent& event : script.steps[0]) {
          if (event.eventType == EventType::ListTransfer) {
            for (const MyEventListTransferItem& item : event.listTransfer.items)
              EXPECT_EQ(states[cellOf(item.tile)], 0) << key << " sends the party into " << cellOf(item.tile);
          }
          if (event.eventType != EventType::UpdateTilesCanMove || event.updateTilesCanMove.value != 0) continue;
          std::vector<engine::Vec2> cells = event.updateTilesCanMove.tiles;
          if (cells.empty()) cells.push_back({-1, -1});
          for (engine::Vec2 cell : cells) {
            std::string at = cell == engine::Vec2(-1, -1) ? tile : cellOf(cell);
            if (walked.contains(at) || opensWhatItShut.contains(at)) continue;
            ++opened;
            EXPECT_NE(states[at], 0) << key << " opens " << at << ", which is open already";
          }
        }
      }
    }
  }
  EXPECT_GT(opened, 20);
}

// The decoration kind on each tile of the first layer, "x_y" to its animation file.
std::map<std::string, std::string> decorationKinds(int mapHeight, const std::string& map = "map1") {
  std::map<std::string, std::string> kinds;
  std::stringstream records(levelFile("_mapskin.xml", map).at("skin").asString());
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

// The decorations a frame change plays on: its tiles, its own tile, or the script's tile.
std::vector<std::string> framedCells(const MyEventReplaceImg& change, const std::string& scriptCell) {
  if (!change.tiles.empty()) {
    std::vector<std::string> cells;
    for (engine::Vec2 tile : change.tiles) cells.push_back(cellOf(tile));
    return cells;
  }
  if (change.tile == engine::Vec2(-100, -100)) return {};  // wherever the lead stands
  return {change.tile == engine::Vec2(-1, -1) ? scriptCell : cellOf(change.tile)};
}

// Every decoration a script of the table's ids first to last plays frames on stands on its tile,
// with a kind whose timeline reaches the last frame played; the number of ranges checked.
int expectFramesInTimelines(const std::string& map, Script (*table)(int, int), int first, int last) {
  const int mapHeight = levelFile("_scripts.xml", map).at(map).asMap().at("MAPheight").asInt();
  std::map<std::string, std::string> kinds = decorationKinds(mapHeight, map);
  int ranges = 0;
  for (const auto& [tile, keys] : tileLists(map)) {
    for (const std::string& key : keys) {
      int id = idOf(key);
      if (id < first || id > last) continue;
      Script header = table(-1, id);
      if (header.notFound) continue;
      // Frames without a tile of their own play on the header tile's decoration, or the own tile's.
      std::string at = header.tile == engine::Vec2(-1, -1) ? tile : cellOf(header.tile);
      for (int step = 0; step <= 150; ++step) {
        Script script = table(step, id);
        if (script.steps.empty()) continue;
        for (const MyEvent& event : script.steps[0]) {
          if (event.eventType != EventType::ReplaceImg || event.replaceImg.tileSprite) continue;
          for (const std::string& cell : framedCells(event.replaceImg, at)) {
            ++ranges;
            if (!kinds.contains(cell)) {
              ADD_FAILURE() << key << " plays frames on " << cell << ", which has no decoration";
              continue;
            }
            EXPECT_TRUE(std::filesystem::exists(std::string(GRAVELIGHT_ASSETS) + "/" + kinds[cell])) << kinds[cell];
            engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(kinds[cell]);
            EXPECT_GE(timeline->getDuration(), std::max(event.replaceImg.toImage, event.replaceImg.secondTo))
                << key << " at " << step << " on " << cell << " in " << kinds[cell];
          }
        }
      }
    }
  }
  return ranges;
}

TEST_F(DemoLevelDecorationTest, EveryFrameRangeAScriptPlaysIsInItsDecorationsTimeline) {
  EXPECT_GT(expectFramesInTimelines("map1", ScriptList::getScriptById, 0, 1107), 100);
}

// --- The third map's demo level.

// Every id 6000 to 6213 is listed under an x_y_id key, the mechanisms the passages wait for on the
// tiles their completion keys name, the statue script on its six statues.
TEST(DemoLevelListingTest, TheThirdMapListsEveryIdOfItsRangeOnItsHomeTiles) {
  std::map<int, std::set<std::string>> tilesOf;
  for (const auto& [tile, keys] : tileLists("map3")) {
    for (const std::string& key : keys) {
      ASSERT_EQ(std::ranges::count(key, '_'), 2) << key << " is no x_y_id key";
      EXPECT_EQ(key.substr(0, key.rfind('_')), tile) << key;
      tilesOf[idOf(key)].insert(tile);
    }
  }
  for (int id = 6000; id <= 6213; ++id) {
    EXPECT_TRUE(tilesOf.contains(id)) << id;
    EXPECT_FALSE(ScriptListForKW::getScriptById(-1, id).notFound) << id;
  }
  EXPECT_EQ(tilesOf[6013], (std::set<std::string>{"105_21", "105_25", "106_20", "110_20", "111_21", "111_25"}));
  const std::map<int, std::string> homes = {{6014, "108_16"}, {6035, "94_72"},  {6064, "41_47"}, {6105, "39_12"},
                                            {6111, "129_61"}, {6119, "125_78"}, {6168, "27_18"}, {6170, "27_6"},
                                            {6206, "229_18"}, {6211, "60_73"},  {6086, "33_66"}, {6150, "142_84"}};
  for (const auto& [id, tile] : homes) EXPECT_EQ(tilesOf[id], std::set<std::string>{tile}) << id;
}

// What the third map's scripts make passable starts shut; what they move the party onto is floor.
TEST(DemoLevelListingTest, TheThirdMapsScriptsOpenOnlyWhatStartsShutAndMoveOntoFloor) {
  std::map<std::string, int> states = startingStates("map3");
  int opened = 0;
  for (const auto& [tile, keys] : tileLists("map3")) {
    for (const std::string& key : keys) {
      const int id = idOf(key);
      for (int step = 0; step <= 150; ++step) {
        Script script = ScriptListForKW::getScriptById(step, id);
        if (script.steps.empty()) continue;
        for (const MyEvent& event : script.steps[0]) {
          if (event.eventType == EventType::Transfer && event.transfer.mapName == "map3") {
            EXPECT_EQ(states[cellOf(event.transfer.tile)], 0) << key << " moves the party into a wall";
          }
          if (event.eventType != EventType::UpdateTilesCanMove || event.updateTilesCanMove.value != 0) continue;
          std::vector<engine::Vec2> cells = event.updateTilesCanMove.tiles;
          if (cells.empty()) cells.push_back({-1, -1});
          for (engine::Vec2 cell : cells) {
            const std::string at = cell == engine::Vec2(-1, -1) ? tile : cellOf(cell);
            ++opened;
            EXPECT_NE(states[at], 0) << key << " opens " << at << ", which is open already";
          }
        }
      }
    }
  }
  EXPECT_GT(opened, 60);
}

TEST_F(DemoLevelDecorationTest, EveryFrameRangeAThirdMapScriptPlaysIsInItsDecorationsTimeline) {
  EXPECT_GT(expectFramesInTimelines("map3", ScriptListForKW::getScriptById, 6000, 6213), 60);
}

}  // namespace
