#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "map/MapState.h"
#include "scripts/Map5BossRooms.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/ScriptListForTQ.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

// A demo level and the table whose ids it lists: the first map the first table's, the second map
// the second table's own and the third table's.
struct DemoMap {
  std::string name;
  Script (*table)(int, int);
  int first, last;
  size_t fewestKeys, backgrounds;
  std::set<std::string> walked;           // shut cells that the walks from the start take open
  std::set<std::string> opensWhatItShut;  // shut by another script first
  int storyFirst;                         // the ids from which on scripts open what starts shut
  int fewestOpened, fewestFrameRanges;
  int fewestActions;                        // on decorations; the first map lists a few actions on tiles it leaves bare
  std::set<int> listedOnAnotherLevel = {};  // ids of the table whose keys name another map's tiles
  int fewestTargets = 5;                    // teleport targets its scripts offer
  std::set<std::string> framedBare = {};    // cells frames are played on that the level leaves bare
};

std::set<int> idsBut(int first, int last, std::set<int> but) {
  std::set<int> ids;
  for (int id = first; id <= last; ++id) {
    if (!but.contains(id)) ids.insert(id);
  }
  return ids;
}

const std::set<int> kOffMap3 = idsBut(6214, 6404, {6396, 6399, 6400, 6401, 6402});
const std::set<int> kOffMap4 = idsBut(6306, 6404, {6394, 6395, 6403, 6404});
const std::set<int> kOffMap5 = idsBut(6394, 6404, {6397, 6398});

const DemoMap kDemoMaps[] = {
    {"map1",
     ScriptList::getScriptById,
     0,
     1107,
     30,
     6,
     {"34_14", "51_14", "98_12"},
     {"21_79", "98_25"},
     300,
     20,
     100,
     0},
    {"map2", ScriptListForKW::getScriptById, 5000, 5069, 100, 8, {}, {}, 5000, 7, 20, 10},
    // The turning sets' first plates start open; the route back to them opens them after another shut them.
    {"map2",
     ScriptListForTQ::getScriptById,
     8000,
     8535,
     15,
     4,
     {},
     {"100_64", "114_64", "131_64"},
     8000,
     20,
     10,
     10,
     {8490, 8491, 8492, 8493, 8530},
     -1},
    // The later additions 6394 to 6404 stand on the third, fourth and fifth maps.
    {"map3", ScriptListForKW::getScriptById, 6000, 6404, 280, 17, {}, {}, 6000, 60, 60, 0, kOffMap3, -1},
    {"map3", ScriptListForTQ::getScriptById, 9001, 9610, 200, 8, {}, {}, 9001, 60, 150, 0, {}, -1},
    {"map4", ScriptListForKW::getScriptById, 6214, 6404, 150, 6, {}, {}, 6214, 20, 40, 1, kOffMap4, 10},
    {"map5", ScriptListForKW::getScriptById, 6306, 6404, 30, 1, {}, {}, 6306, 20, 40, 1, kOffMap5, -1},
    // The boards' gates that start clear are blocked by their board first, the lords' tiles by their door; a
    // board's first press plays the frames of no previous centre on (0, 0).
    {"map4",
     ScriptListForTQ::getScriptById,
     10001,
     10353,
     110,
     3,
     {},
     {"107_56", "107_64", "108_57", "108_58", "108_65", "109_60", "109_62", "125_62", "125_64", "126_59",
      "126_60", "127_58", "127_60", "128_58", "128_59", "129_57", "129_63", "130_59", "130_60", "131_59",
      "131_62", "131_64", "139_64", "140_61", "141_62", "142_67", "143_62", "144_60", "144_62", "145_59",
      "129_16", "129_17", "130_16", "130_17", "131_16", "131_17", "132_16", "132_17"},
     10001,
     140,
     650,
     90,
     {},
     -1,
     {"0_0"}},
};

engine::Value::Map levelFile(const DemoMap& map, const std::string& suffix) {
  std::ifstream file(std::string(GRAVELIGHT_ASSETS) + "/map/" + map.name + "/" + map.name + suffix);
  std::stringstream text;
  text << file.rdbuf();
  return engine::readPropertyList(text.str());
}

// Each tile's script list, "x_y" to its keys.
std::map<std::string, std::vector<std::string>> tileLists(const DemoMap& map) {
  std::map<std::string, std::vector<std::string>> lists;
  engine::Value::Map level = levelFile(map, "_scripts.xml");
  for (const auto& [cell, ids] : level.at(map.name).asMap()) {
    if (!cell.ends_with("_s")) continue;
    std::stringstream list(ids.asString());
    for (std::string key; std::getline(list, key, ',');) lists[cell.substr(0, cell.size() - 2)].push_back(key);
  }
  return lists;
}

std::vector<std::string> listedKeys(const DemoMap& map) {
  std::vector<std::string> keys;
  for (const auto& [tile, list] : tileLists(map)) keys.insert(keys.end(), list.begin(), list.end());
  return keys;
}

int idOf(const std::string& key) {
  return std::stoi(key.substr(key.rfind('_') + 1));
}

// The interpreter keeps a script's progress under its x_y_id key, so each script of the map's
// table is listed under one, and every listed id of the table's range has a row.
TEST(DemoLevelListingTest, EachDemoLevelListsEveryIdOfItsTableAsAKeyAndOnlyIdsWithARow) {
  for (const DemoMap& map : kDemoMaps) {
    SCOPED_TRACE(map.name);
    std::vector<std::string> keys = listedKeys(map);
    ASSERT_FALSE(keys.empty());
    std::set<int> listed;
    for (const std::string& key : keys) {
      EXPECT_EQ(std::ranges::count(key, '_'), 2) << key << " is no x_y_id key";
      int id = idOf(key);
      listed.insert(id);
      if (id >= map.first && id <= map.last) {
        EXPECT_FALSE(map.table(-1, id).notFound) << key;
      }
    }
    for (int id = map.first; id <= map.last; ++id) {
      if (!map.table(-1, id).notFound) {
        EXPECT_NE(listed.contains(id), map.listedOnAnotherLevel.contains(id)) << id;
      }
    }
  }
}

// The mechanisms the passages wait for on the tiles their completion keys name, the statue script
// on its six statues, the third table's fixed scripts on theirs and each grid floor on every cell
// of its floor under its home tile's key.
TEST(DemoLevelListingTest, TheThirdMapListsItsKeyedIdsOnTheirHomeTiles) {
  const DemoMap& thirdMap = kDemoMaps[3];
  const std::map<int, std::pair<std::string, size_t>> gridFloors = {{9495, {"203_57", 27}}, {9497, {"219_57", 25}},
                                                                    {9499, {"239_57", 25}}, {9501, {"253_57", 25}},
                                                                    {9503, {"213_37", 28}}, {9505, {"240_37", 24}}};
  std::map<int, std::set<std::string>> tilesOf;
  for (const auto& [tile, keys] : tileLists(thirdMap)) {
    for (const std::string& key : keys) {
      const int id = idOf(key);
      const std::string home = key.substr(0, key.rfind('_'));
      EXPECT_EQ(home, gridFloors.contains(id) ? gridFloors.at(id).first : tile) << key;
      tilesOf[id].insert(tile);
    }
  }
  for (const auto& [id, floor] : gridFloors) {
    EXPECT_EQ(tilesOf[id].size(), floor.second) << id;
    EXPECT_TRUE(tilesOf[id].contains(floor.first)) << id;
  }
  const std::map<int, std::string> thirdTableHomes = {
      {9005, "157_58"}, {9019, "167_48"}, {9063, "71_8"},   {9097, "158_15"}, {9496, "205_61"},
      {9498, "219_61"}, {9500, "239_61"}, {9502, "253_61"}, {9392, "189_58"}, {9390, "269_58"}};
  for (const auto& [id, tile] : thirdTableHomes) EXPECT_EQ(tilesOf[id], std::set<std::string>{tile}) << id;
  EXPECT_EQ(tilesOf[6013], (std::set<std::string>{"105_21", "105_25", "106_20", "110_20", "111_21", "111_25"}));
  const std::map<int, std::string> homes = {{6014, "108_16"}, {6035, "94_72"},  {6064, "41_47"}, {6105, "39_12"},
                                            {6111, "129_61"}, {6119, "125_78"}, {6168, "27_18"}, {6170, "27_6"},
                                            {6206, "229_18"}, {6211, "60_73"},  {6086, "33_66"}, {6150, "142_84"}};
  for (const auto& [id, tile] : homes) EXPECT_EQ(tilesOf[id], std::set<std::string>{tile}) << id;
}

// A trigger that waits for another script of the same map names it by the key the interpreter
// keeps its completions under: its "x_y_id" key is listed on that tile.
TEST(DemoLevelListingTest, EveryCompletionKeyATriggerWaitsForNamesAListedScript) {
  int named = 0;
  for (const DemoMap& map : kDemoMaps) {
    SCOPED_TRACE(map.name);
    std::set<std::string> listed;
    for (const std::string& key : listedKeys(map)) listed.insert(key);
    const std::string prefix = map.name + "_script_", suffix = "_complete";
    for (const std::string& key : listed) {
      if (idOf(key) < map.first || idOf(key) > map.last) continue;
      for (const EventConditionGroup& group : map.table(-1, idOf(key)).triggerGroups) {
        for (const EventCondition& condition : group) {
          for (const std::vector<std::string>& keys : condition.finishedGroups) {
            for (const std::string& completion : keys) {
              if (!completion.starts_with(prefix) || !completion.ends_with(suffix)) continue;
              const std::string scriptKey =
                  completion.substr(prefix.size(), completion.size() - prefix.size() - suffix.size());
              // Marks with words in them name no tile's script.
              if (std::ranges::count(scriptKey, '_') != 2 ||
                  !std::ranges::all_of(scriptKey, [](char c) { return c == '_' || (c >= '0' && c <= '9'); })) {
                continue;
              }
              ++named;
              EXPECT_TRUE(listed.contains(scriptKey)) << key << " waits for " << completion;
            }
          }
        }
      }
    }
  }
  EXPECT_GE(named, 4);
}

// The texts, tip backgrounds, portraits and animation files that a table's scripts name, over the
// ids first to last.
struct NamedAssets {
  std::set<std::string> keys, backgrounds, pictures, memoEntries;
  std::set<std::string> memberLines;  // spoken under a code that picks a party member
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
          if (line.speaker >= 100) named.memberLines.insert(line.text);
        }
        if (!event.selectBox.title.empty()) named.keys.insert(event.selectBox.title);
        for (const MyEventSelectBoxItem& answer : event.selectBox.items) {
          if (!answer.text.empty()) named.keys.insert(answer.text);
        }
        if (event.eventType == EventType::UpdateBwl) {
          named.keys.insert(event.updateBwl.key);
          named.memoEntries.insert(event.updateBwl.key);
        }
        // A member who joins or leaves is named by the whole number, grade and all.
        if (event.eventType == EventType::JoinTeam || event.eventType == EventType::TempJoinTeam) {
          for (PeopleName member : event.joinTeam.people) named.keys.insert("people_name_" + std::to_string(member));
        }
        if (event.eventType == EventType::LeaveTeam) {
          for (PeopleName member : event.leaveTeam.people) named.keys.insert("people_name_" + std::to_string(member));
        }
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

engine::Value::Map textsOf(const char* name) {
  std::ifstream file(std::string(GRAVELIGHT_ASSETS) + name);
  std::stringstream text;
  text << file.rdbuf();
  return engine::readPropertyList(text.str());
}

// The map's texts: the game's words with the script texts over them, as the map scene reads them.
engine::Value::Map mapTexts() {
  engine::Value::Map texts;
  for (const char* name : {"/fonts/string.xml", "/fonts/script_string.xml"}) {
    for (const auto& [key, value] : textsOf(name)) texts.set(key, value);
  }
  return texts;
}

TEST(DemoLevelListingTest, EveryTextKeyTipBackgroundAndPortraitOfTheTablesIsAnAsset) {
  const engine::Value::Map texts = mapTexts();
  for (const DemoMap& c : kDemoMaps) {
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

// A line under a member's portrait is that member's own: words in quotes are someone else's, which
// a member can only tell the others, in words of the member's own.
TEST(DemoLevelListingTest, APartyMemberSpeaksInTheirOwnWordsNotInAnothersQuotedOnes) {
  const engine::Value::Map texts = mapTexts();
  size_t lines = 0;
  for (const DemoMap& c : kDemoMaps) {
    for (const std::string& key : assetsNamedBy(c.table, c.first, c.last).memberLines) {
      ++lines;
      const std::string line = texts.contains(key) ? texts.at(key).asString() : "";
      EXPECT_FALSE(line.starts_with('"')) << key << ": " << line;
    }
  }
  EXPECT_GE(lines, 15u);
}

std::string wordsOf(const std::string& text) {
  std::stringstream in(text);
  std::string words;
  for (std::string word; in >> word;) words += (words.empty() ? "" : " ") + word;
  return words;
}

// The map writes an entry's page from the script texts, the memo book reads the game's words alone:
// the book must say what the page said, and hold no entry that nothing records.
TEST(DemoLevelListingTest, TheMemoBookReadsEveryEntryAsItsPageWroteIt) {
  const engine::Value::Map book = textsOf("/fonts/string.xml");
  const engine::Value::Map pages = textsOf("/fonts/script_string.xml");
  std::set<std::string> recorded = {"bwl_str_1", "bwl_str_101"};  // by the home's episodes
  for (const DemoMap& c : kDemoMaps) recorded.merge(assetsNamedBy(c.table, c.first, c.last).memoEntries);
  EXPECT_GE(recorded.size(), 24u);
  std::set<std::string> bookTexts;
  for (const std::string& key : recorded) {
    ASSERT_TRUE(book.contains(key)) << key;
    const std::string text = book.at(key).asString();
    EXPECT_FALSE(text.empty()) << key;
    EXPECT_TRUE(bookTexts.insert(text).second) << key << " repeats another entry: " << text;
    if (pages.contains(key)) {
      EXPECT_EQ(text, wordsOf(pages.at(key).asString())) << key;
    }
  }
  for (const auto& [key, text] : book) {
    if (key.starts_with("bwl_str_")) {
      EXPECT_TRUE(recorded.contains(key)) << key << " is recorded by nothing";
    }
  }
}

std::string cellText(engine::Vec2 tile) {
  return std::to_string(static_cast<int>(tile.x)) + "_" + std::to_string(static_cast<int>(tile.y));
}

// Each cell's movement state as the level starts, "x_y" to it.
std::map<std::string, int> startingStates(const DemoMap& map) {
  std::map<std::string, int> states;
  std::stringstream records(levelFile(map, ".xml").at(map.name).asMap().at("MAP").asString());
  for (std::string record; std::getline(records, record, '#');) {
    std::vector<std::string> f;
    std::stringstream fields(record);
    for (std::string field; std::getline(fields, field, '$');) f.push_back(field);
    states[f[0]] = std::stoi(f[3]);
  }
  return states;
}

// Every event of every step a listed script of ids `from` to the map's last builds, with the
// tile it is listed on and its key.
void forEachListedEvent(const DemoMap& map, int from,
                        const std::function<void(const std::string&, const std::string&, const MyEvent&)>& visit) {
  for (const auto& [tile, keys] : tileLists(map)) {
    for (const std::string& key : keys) {
      const int id = idOf(key);
      if (id < from || id > map.last) continue;
      for (int step = 0; step <= 150; ++step) {
        Script script = map.table(step, id);
        if (script.steps.empty()) continue;
        for (const MyEvent& event : script.steps[0]) visit(tile, key, event);
      }
    }
  }
}

// What a script makes passable is shut when the level starts, and what it makes a teleport
// point's target is open floor; the cells the walks from the start take stay open.
TEST(DemoLevelListingTest, ScriptsOpenOnlyWhatStartsShutAndTeleportOntoFloor) {
  for (const DemoMap& map : kDemoMaps) {
    SCOPED_TRACE(map.name);
    std::map<std::string, int> states = startingStates(map);
    int opened = 0, targets = 0;
    forEachListedEvent(map, map.storyFirst, [&](const std::string& tile, const std::string& key, const MyEvent& event) {
      if (event.eventType == EventType::ListTransfer) {
        for (const MyEventListTransferItem& item : event.listTransfer.items) {
          ++targets;
          EXPECT_EQ(states[cellText(item.tile)], 0) << key << " sends the party into " << cellText(item.tile);
        }
      }
      if (event.eventType != EventType::UpdateTilesCanMove || event.updateTilesCanMove.value != 0) return;
      std::vector<engine::Vec2> cells = event.updateTilesCanMove.tiles;
      if (cells.empty()) cells.push_back({-1, -1});
      for (engine::Vec2 cell : cells) {
        std::string at = cell == engine::Vec2(-1, -1) ? tile : cellText(cell);
        if (map.walked.contains(at) || map.opensWhatItShut.contains(at)) continue;
        ++opened;
        EXPECT_NE(states[at], 0) << key << " opens " << at << ", which is open already";
      }
    });
    EXPECT_GT(opened, map.fewestOpened);
    EXPECT_GT(targets, map.fewestTargets);
  }
}

// What the scripts move the party onto within their own map is floor.
TEST(DemoLevelListingTest, ScriptsMoveThePartyOntoFloor) {
  for (const DemoMap& map : kDemoMaps) {
    SCOPED_TRACE(map.name);
    std::map<std::string, int> states = startingStates(map);
    int moves = 0;
    forEachListedEvent(map, map.first, [&](const std::string&, const std::string& key, const MyEvent& event) {
      if (event.eventType != EventType::Transfer || event.transfer.mapName != map.name) return;
      ++moves;
      EXPECT_EQ(states[cellText(event.transfer.tile)], 0) << key << " moves the party into a wall";
    });
    EXPECT_GT(moves, 0);
  }
}

// The decoration kind on each tile of the first layer, "x_y" to its animation file.
std::map<std::string, std::string> decorationKinds(const DemoMap& map, int mapHeight) {
  std::map<std::string, std::string> kinds;
  std::stringstream records(levelFile(map, "_mapskin.xml").at("skin").asString());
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
    for (engine::Vec2 tile : change.tiles) cells.push_back(cellText(tile));
    return cells;
  }
  if (change.tile == engine::Vec2(-100, -100)) return {};  // wherever the lead stands
  return {change.tile == engine::Vec2(-1, -1) ? scriptCell : cellText(change.tile)};
}

// The cell whose decoration an action animates: a named decoration sprite's, or for an empty
// name the script's own; none for the lead and the map's other nodes.
std::optional<std::string> animatedCell(const std::string& target, const std::string& scriptCell) {
  if (target.empty()) return scriptCell;
  int x = 0, y = 0;
  if (std::sscanf(target.c_str(), "d_sprite_%d_%d", &x, &y) != 2) return std::nullopt;
  return std::to_string(x / 66) + "_" + std::to_string(y / 66);
}

// Every decoration a script plays frames on stands on its tile, with a kind whose timeline
// reaches the last frame played, and every decoration an action animates is there.
TEST_F(DemoLevelDecorationTest, EveryFrameRangeAScriptPlaysIsInItsDecorationsTimeline) {
  for (const DemoMap& map : kDemoMaps) {
    SCOPED_TRACE(map.name);
    engine::Value::Map level = levelFile(map, "_scripts.xml");
    const int mapHeight = level.at(map.name).asMap().at("MAPheight").asInt();
    std::map<std::string, std::string> kinds = decorationKinds(map, mapHeight);
    int ranges = 0, actions = 0;
    for (const auto& [tile, keys] : tileLists(map)) {
      for (const std::string& key : keys) {
        int id = idOf(key);
        if (id < map.first || id > map.last) continue;
        Script header = map.table(-1, id);
        if (header.notFound) continue;
        // Frames without a tile of their own play on the header tile's decoration, or the own tile's.
        std::string at = header.tile == engine::Vec2(-1, -1) ? tile : cellText(header.tile);
        for (int step = 0; step <= 150; ++step) {
          Script script = map.table(step, id);
          if (script.steps.empty()) continue;
          for (const MyEvent& event : script.steps[0]) {
            if (event.eventType == EventType::Action) {
              for (const MyEventAction& action : event.actions) {
                const std::optional<std::string> cell = animatedCell(action.spriteName, at);
                if (!cell || map.fewestActions == 0) continue;
                ++actions;
                EXPECT_TRUE(kinds.contains(*cell))
                    << key << " at " << step << " animates " << *cell << ", which has no decoration";
              }
            }
            if (event.eventType != EventType::ReplaceImg || event.replaceImg.tileSprite) continue;
            for (const std::string& cell : framedCells(event.replaceImg, at)) {
              if (map.framedBare.contains(cell)) continue;
              ++ranges;
              if (!kinds.contains(cell)) {
                ADD_FAILURE() << key << " plays frames on " << cell << ", which has no decoration";
                continue;
              }
              ASSERT_TRUE(std::filesystem::exists(std::string(GRAVELIGHT_ASSETS) + "/" + kinds[cell])) << kinds[cell];
              engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(kinds[cell]);
              EXPECT_GE(timeline->getDuration(), std::max(event.replaceImg.toImage, event.replaceImg.secondTo))
                  << key << " at " << step << " on " << cell << " in " << kinds[cell];
            }
          }
        }
      }
    }
    EXPECT_GT(ranges, map.fewestFrameRanges);
    EXPECT_GE(actions, map.fewestActions);
  }
}

std::string cellName(std::pair<int, int> cell) {
  return cellText({static_cast<float>(cell.first), static_cast<float>(cell.second)});
}

bool isOpen(const std::map<std::string, int>& states, std::pair<int, int> cell) {
  const auto state = states.find(cellName(cell));
  return state != states.end() && state->second == 0;
}

// The cells reached from `from` over open floor.
std::set<std::string> reachable(const std::map<std::string, int>& states, std::pair<int, int> from) {
  std::set<std::string> seen;
  std::vector<std::pair<int, int>> queue = {from};
  while (!queue.empty()) {
    const auto [x, y] = queue.back();
    queue.pop_back();
    if (seen.contains(cellName({x, y})) || !isOpen(states, {x, y})) continue;
    seen.insert(cellName({x, y}));
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) queue.push_back({x + dx, y + dy});
  }
  return seen;
}

// Each region of the fifth map's random levels: its start and its second passage.
constexpr std::pair<int, int> kFifthMapRegions[][2] = {
    {{8, 195}, {58, 182}},    {{12, 151}, {83, 114}},   {{71, 100}, {18, 90}},    {{80, 34}, {80, 21}},
    {{77, 195}, {111, 179}},  {{149, 196}, {167, 191}}, {{129, 152}, {142, 130}}, {{93, 114}, {134, 115}},
    {{150, 122}, {141, 81}},  {{106, 67}, {131, 39}},   {{86, 26}, {91, 4}},      {{197, 165}, {192, 192}},
    {{205, 148}, {213, 126}}, {{206, 117}, {187, 101}}, {{153, 60}, {203, 14}},   {{222, 170}, {269, 194}},
    {{253, 139}, {282, 124}}, {{289, 112}, {247, 75}},  {{212, 55}, {276, 16}},   {{247, 16}, {234, 7}},
};

// The tiles of the fifth map's transfers down to the next level.
std::set<std::string> nextLevelTransfers(const DemoMap& fifthMap) {
  std::set<std::string> transfers;
  forEachListedEvent(fifthMap, fifthMap.first, [&](const std::string& tile, const std::string&, const MyEvent& event) {
    if (event.eventType == EventType::Transfer && event.transfer.mapName == "map5" && event.transfer.direction == 99 &&
        event.transfer.tile == engine::Vec2(0, 0)) {
      transfers.insert(tile);
    }
  });
  return transfers;
}

// A level that is no boss level opens only its second passage: it parts the way in from a transfer
// that takes the party down to the next level.
TEST(DemoLevelListingTest, EveryRegionsSecondPassageLeadsToANextLevelTransfer) {
  const DemoMap& fifthMap = kDemoMaps[6];
  ASSERT_EQ(fifthMap.name, "map5");
  const std::map<std::string, int> states = startingStates(fifthMap);
  const std::set<std::string> transfers = nextLevelTransfers(fifthMap);
  auto leadsDown = [&](std::pair<int, int> from) {
    return std::ranges::any_of(reachable(states, from),
                               [&](const std::string& cell) { return transfers.contains(cell); });
  };
  for (const auto& [start, passage] : kFifthMapRegions) {
    const auto [x, y] = passage;
    SCOPED_TRACE(cellName(passage));
    ASSERT_FALSE(isOpen(states, passage)) << "the second passage starts shut";
    EXPECT_FALSE(leadsDown(start)) << "a transfer down is reached with the passage shut";
    int sidesDown = 0, sides = 0;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const std::pair<int, int> side{x + dx, y + dy};
      if (!isOpen(states, side)) continue;
      ++sides;
      sidesDown += leadsDown(side) ? 1 : 0;
    }
    EXPECT_EQ(sides, 2) << "the passage joins two ways";
    EXPECT_EQ(sidesDown, 1) << "one side of the passage, and only one, leads down";
  }
}

// Every level has a container: the first table's containers stand in each region's start room, on
// floor reached from the start.
TEST(DemoLevelListingTest, EveryRegionsStartRoomHoldsAContainer) {
  const DemoMap& fifthMap = kDemoMaps[6];
  const std::map<std::string, int> states = startingStates(fifthMap);
  const std::map<std::string, std::vector<std::string>> lists = tileLists(fifthMap);
  for (const auto& [start, passage] : kFifthMapRegions) {
    SCOPED_TRACE(cellName(start));
    const std::set<std::string> walked = reachable(states, start);
    int containers = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const std::string cell = cellName({start.first + dx, start.second + dy});
        if (!lists.contains(cell) || !walked.contains(cell)) continue;
        containers += static_cast<int>(std::ranges::count_if(lists.at(cell), [](const std::string& key) {
          return idOf(key) >= 1100 && idOf(key) <= 1105 && !ScriptList::getScriptById(-1, idOf(key)).notFound;
        }));
      }
    }
    EXPECT_EQ(containers, 1);
  }
}

// The fifth map's cells as a level opens them: the level builder's openings over the level's
// starting states.
std::map<std::string, int> openedFor(std::map<std::string, int> states, const LevelContent& content) {
  for (const TileOpening& opening : content.openings) {
    if (opening.closesNeighbour) {
      states[cellName({MapState::kClosedByRegion12[0], MapState::kClosedByRegion12[1]})] = 1;
    }
    states[cellName({opening.x, opening.y})] = 0;
  }
  return states;
}

// The cell itself or one beside it was walked: a shut tile is searched and opened from its side.
bool metBy(const std::set<std::string>& walked, engine::Vec2 tile) {
  const int x = static_cast<int>(tile.x), y = static_cast<int>(tile.y);
  for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    if (walked.contains(cellName({x + dx, y + dy}))) return true;
  }
  return false;
}

engine::Vec2 tileOf(const std::string& cell) {
  int x = 0, y = 0;
  std::sscanf(cell.c_str(), "%d_%d", &x, &y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Each level is played in one region: from its start, as the level builder opens it, the party
// reaches the region's bet room, furnace and both passages; on a boss level behind the boss
// passage its own boss room's gates and room, and on any other level behind the second passage a
// transfer down; and never another region's start, door or boss room.
TEST(DemoLevelListingTest, EachRegionsLevelIsWalkedInItsOwnRegion) {
  const DemoMap& fifthMap = kDemoMaps[6];
  const std::map<std::string, int> states = startingStates(fifthMap);
  const std::set<std::string> transfers = nextLevelTransfers(fifthMap);
  struct Kind {
    const char* what;
    int level;
    bool boss;
  };
  // Level 1 opens the furnace and the second passage, level 2 the boss passage only; either opens
  // the bet room on about half the draws.
  const Kind kinds[] = {{"a first level", 1, false}, {"a boss level", 2, true}};
  constexpr unsigned kDraws = 8;
  for (const auto& [start, passage] : kFifthMapRegions) {
    SCOPED_TRACE(cellName(start));
    std::vector<std::pair<const Kind*, LevelContent>> levels;
    std::set<std::string> bossLevelTiles, firstLevelTiles;
    for (const Kind& kind : kinds) {
      for (unsigned seed = 1; seed <= kDraws; ++seed) {
        engine::seedRandom(seed);
        levels.emplace_back(&kind, MapState::planLevelContent(kind.level, start.first, start.second));
        for (const TileOpening& opening : levels.back().second.openings) {
          (kind.boss ? bossLevelTiles : firstLevelTiles).insert(cellName({opening.x, opening.y}));
        }
      }
    }
    std::set<std::string> regionTiles = bossLevelTiles;
    regionTiles.insert(firstLevelTiles.begin(), firstLevelTiles.end());
    ASSERT_EQ(regionTiles.size(), 4u) << "the bet room, the furnace and the two passages";
    std::vector<std::string> bossPassage;
    std::ranges::set_difference(bossLevelTiles, firstLevelTiles, std::back_inserter(bossPassage));
    ASSERT_EQ(bossPassage.size(), 1u);
    // Region 12's boss passage is a teleport's landing and stays open: its boss room is reached on
    // every level.
    const bool bossRoomAlwaysOpen = states.contains(bossPassage.front()) && states.at(bossPassage.front()) == 0;
    std::map<int, std::set<size_t>> openingCounts;  // by level
    for (const auto& [kind, content] : levels) {
      SCOPED_TRACE(kind->what + std::string(", ") + std::to_string(content.openings.size()) + " tiles opened");
      openingCounts[kind->level].insert(content.openings.size());
      const std::map<std::string, int> opened = openedFor(states, content);
      const std::set<std::string> walked = reachable(opened, start);
      for (const std::string& tile : regionTiles) EXPECT_TRUE(metBy(walked, tileOf(tile))) << "reaches " << tile;
      std::vector<const Map5BossRoom*> roomsMet;
      for (const Map5BossRoom& room : kMap5BossRooms) {
        if (std::ranges::any_of(
                std::initializer_list<engine::Vec2>{room.room, room.gateA, room.gateB, room.image, room.gap},
                [&](engine::Vec2 tile) { return metBy(walked, tile); })) {
          roomsMet.push_back(&room);
        }
      }
      std::set<std::string> doorsMet;
      for (const std::string& cell : walked) {
        const auto x = static_cast<int>(tileOf(cell).x), y = static_cast<int>(tileOf(cell).y);
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const std::string side = cellName({x + dx, y + dy});
          const auto state = opened.find(side);
          if (state != opened.end() && state->second != 0 && state->second != 1) doorsMet.insert(side);
        }
      }
      if (kind->boss || bossRoomAlwaysOpen) {
        if (roomsMet.size() != 1) {
          ADD_FAILURE() << "a boss level leads to one boss room, not " << roomsMet.size();
          continue;
        }
        const Map5BossRoom& room = *roomsMet.front();
        SCOPED_TRACE(room.bossId);
        for (engine::Vec2 tile : {room.room, room.gateA, room.gateB})
          EXPECT_TRUE(metBy(walked, tile)) << cellText(tile);
        if (room.betId != 0) {
          EXPECT_TRUE(regionTiles.contains(cellText(room.betTile))) << "the room of its bet room";
        }
        doorsMet.erase(cellText(room.room));
      } else {
        EXPECT_TRUE(roomsMet.empty()) << "only the boss passage leads to a boss room";
      }
      EXPECT_EQ(std::ranges::any_of(walked, [&](const std::string& cell) { return transfers.contains(cell); }),
                !kind->boss)
          << "a transfer down stands behind the second passage only";
      for (const std::string& door : doorsMet) EXPECT_TRUE(regionTiles.contains(door)) << "meets the door " << door;
      for (const auto& [otherStart, otherPassage] : kFifthMapRegions) {
        if (otherStart == start) continue;
        EXPECT_FALSE(walked.contains(cellName(otherStart))) << "reaches " << cellName(otherStart);
      }
    }
    for (const auto& [level, counts] : openingCounts)
      EXPECT_EQ(counts.size(), 2u) << level << ": the bet room open and shut";
  }
}

}  // namespace
