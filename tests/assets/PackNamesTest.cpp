// A character, an item or a tomb is called by one name on every screen: the pack's texts that
// name one agree with the table the screens take its name from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/PeopleList.h"
#include "engine/io/PropertyList.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRosterCharacters = 39;
constexpr int kNoSuchCharacter = 27;  // the roster has no character 27
constexpr int kItemFields = 37;

engine::Value::Map readPack(const std::string& name) {
  std::ifstream in(fs::path(GRAVELIGHT_ASSETS) / name);
  std::stringstream text;
  text << in.rdbuf();
  return engine::readPropertyList(text.str(), name);
}

std::string textOf(const engine::Value::Map& texts, const std::string& key) {
  const engine::Value* value = texts.find(key);
  return value ? value->asString() : "(missing " + key + ")";
}

// The item table's display names, row by row.
std::vector<std::string> itemNames() {
  std::stringstream rows(textOf(readPack("qzr/wp_new.xml"), "a0"));
  std::vector<std::string> names;
  std::string field;
  for (int n = 0; std::getline(rows, field, '@'); ++n)
    if (n % kItemFields == 1) names.push_back(field);
  return names;
}

TEST(PackNamesTest, TheTombScreensCallEachRosterCharacterAsTheHomeDoes) {
  const engine::Value::Map roster = readPack("qzr/rw.xml");
  const engine::Value::Map strings = readPack("fonts/string.xml");
  for (int c = 0; c < kRosterCharacters; ++c) {
    const std::string name = textOf(roster, "aa" + std::to_string(c));
    EXPECT_EQ(textOf(strings, "people_name_" + std::to_string(c + 1)), name) << "character " << c;
    // The members that join at a grade are looked up by the whole number.
    for (int grade : {2, 3}) {
      if (const engine::Value* graded = strings.find("people_name_" + std::to_string(grade * 100 + c + 1))) {
        EXPECT_EQ(graded->asString(), name) << "character " << c << " at grade " << grade;
      }
    }
  }
}

TEST(PackNamesTest, TheTombsLinesNameTheCharacterTheirScriptsShow) {
  const engine::Value::Map roster = readPack("qzr/rw.xml");
  const engine::Value::Map lines = readPack("fonts/script_string.xml");
  struct Line {
    const char* key;
    int character;  // the scripts' number, the roster's c + 1
  };
  // The chained man of the first tomb is character 1, who speaks and joins; the carvings by the
  // withered king are read out while character 2 is in the party.
  for (const Line& line : {Line{"script_1101_text_1", 1}, Line{"bwl_str_102", 1}, Line{"script_324_text_1", 2},
                           Line{"script_324_text_2", 2}, Line{"script_324_text_3", 2}}) {
    const std::string name = textOf(roster, "aa" + std::to_string(line.character - 1));
    EXPECT_NE(textOf(lines, line.key).find(name), std::string::npos)
        << line.key << " reads \"" << textOf(lines, line.key) << "\", character " << line.character << " is \"" << name
        << "\"";
  }
}

// Episode 11 sends roster entry 20 away and says so as the menu comes back: the line names who
// left, not the entry's number.
TEST(PackNamesTest, TheFarewellAtHomeNamesTheCharacterWhoLeaves) {
  const std::string name = textOf(readPack("qzr/rw.xml"), "aa20");
  const std::string line = textOf(readPack("text.xml"), "JuQing_11_s_18");
  EXPECT_EQ(line.rfind(name + " ", 0), 0u)
      << "JuQing_11_s_18 reads \"" << line << "\", character 20 is \"" << name << "\"";
}

TEST(PackNamesTest, AChoiceThatTakesAnItemNamesIt) {
  struct Choice {
    const char* pack;
    const char* key;
    int item;
  };
  // The chained man's choice uses up one of item 22 and its tip without it says what is missing;
  // the wanderer of the home asks twenty of the same.
  const std::vector<std::string> items = itemNames();
  const auto lower = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  for (const Choice& choice :
       {Choice{"fonts/script_string.xml", "script_1263_text_1", 22},
        Choice{"fonts/script_string.xml", "script_1288_text_1", 22}, Choice{"text.xml", "juqing8_xz_wen", 22}}) {
    const std::string text = textOf(readPack(choice.pack), choice.key);
    const std::string& item = items.at(choice.item);
    EXPECT_NE(lower(text).find(lower(item)), std::string::npos)
        << choice.key << " reads \"" << text << "\", item " << choice.item << " is \"" << item << "\"";
  }
}

TEST(PackNamesTest, TheShopNamesTheGoodsAsTheItemTableDoes) {
  const std::vector<std::string> items = itemNames();
  ASSERT_GT(items.size(), 22u);
  const engine::Value::Map texts = readPack("text.xml");
  struct Good {
    const char* key;
    int item;
  };
  for (const Good& good : {Good{"shop_huoba", 16}, Good{"shop_qiaogun", 17}, Good{"shop_zao", 22}})
    EXPECT_EQ(textOf(texts, good.key).rfind(items[good.item], 0), 0u)
        << good.key << " reads \"" << textOf(texts, good.key) << "\", item " << good.item << " is \""
        << items[good.item] << "\"";
}

TEST(PackNamesTest, TheShopsMapsNameTheirTombs) {
  const engine::Value::Map strings = readPack("fonts/string.xml");
  const engine::Value::Map texts = readPack("text.xml");
  for (int map = 3; map <= 5; ++map) {
    const std::string tomb = textOf(strings, "map" + std::to_string(map) + "_name");
    EXPECT_NE(textOf(texts, "shop_map" + std::to_string(map)).find(tomb), std::string::npos) << "map " << map;
  }
}

}  // namespace

// The roster, the party panel on the map and the market's hire card show the talent of a
// character's main skill: its name and its two lines.
TEST(PackNamesTest, EveryRosterCharacterHasItsOwnTalentWithBothLines) {
  const engine::Value::Map strings = readPack("fonts/string.xml");
  std::set<std::string> names;
  for (int base = 1; base <= kRosterCharacters; ++base) {
    if (base == kNoSuchCharacter) continue;
    const std::string talent = "skill_id_" + std::to_string(PeopleList::getPeopleByName3(base).mainSkill.id) + "_tf";
    for (const char* suffix : {"m", "x", "x_1"}) {
      const engine::Value* text = strings.find(talent + suffix);
      EXPECT_TRUE(text && !text->asString().empty()) << "character " << base << " lacks " << talent << suffix;
    }
    EXPECT_TRUE(names.insert(textOf(strings, talent + "m")).second)
        << "character " << base << " shares the talent " << textOf(strings, talent + "m");
  }
}
