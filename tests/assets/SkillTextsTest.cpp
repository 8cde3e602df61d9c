// The roster's skill page, the map's skill panel and the market's hire card say what a
// character's main skill does, and a member's battle card names it: every roster character's skill
// has its own words, and they fit the boxes those screens give them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "catalog/PeopleList.h"
#include "engine/io/PropertyList.h"
#include "tests/support/TestPaths.h"

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL_ttf.h>

#include <optional>

#include "common/GameFonts.h"
#include "engine/backends/sdl/SdlText.h"
#include "engine/io/ImageHeader.h"
#include "engine/layout/LayoutParser.h"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = GRAVELIGHT_ASSETS;
constexpr int kRosterCharacters = 39;
constexpr int kNoSuchCharacter = 27;  // the roster has no character 27

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

engine::Value::Map strings() {
  return engine::readPropertyList(readFile(kAssets / "fonts/string.xml"), "fonts/string.xml");
}

std::string textOf(const engine::Value::Map& texts, const std::string& key) {
  const engine::Value* value = texts.find(key);
  return value ? value->asString() : std::string();
}

// The texts a main skill is shown by: its name, its line and its line more.
const char* const kSuffixes[] = {"", "_ms", "_xms"};

std::string skillKey(int base, const char* suffix) {
  return "skill_id_" + std::to_string(PeopleList::getPeopleByName3(base).mainSkill.id) + suffix;
}

template <typename Visit>
void forEachRosterCharacter(Visit visit) {
  for (int base = 1; base <= kRosterCharacters; ++base)
    if (base != kNoSuchCharacter) visit(base);
}

// A line that two skills share says nothing of either: it is a stand-in.
TEST(SkillTextsTest, EveryRosterCharactersMainSkillHasWordsOfItsOwn) {
  const engine::Value::Map texts = strings();
  for (const char* suffix : kSuffixes) {
    std::map<std::string, int> owner;
    forEachRosterCharacter([&](int base) {
      const std::string key = skillKey(base, suffix);
      const std::string text = textOf(texts, key);
      EXPECT_FALSE(text.empty()) << "character " << base << " lacks " << key;
      if (text.empty()) return;
      const auto [it, added] = owner.try_emplace(text, base);
      EXPECT_TRUE(added) << "characters " << it->second << " and " << base << " share \"" << text << "\"";
    });
  }
  forEachRosterCharacter([&](int base) {
    EXPECT_NE(textOf(texts, skillKey(base, "_ms")), textOf(texts, skillKey(base, "_xms"))) << "character " << base;
  });
}

#ifdef GRAVELIGHT_HAVE_SDL

// A box a screen shows one skill text in: the text's face and size, and the room it has.
struct Box {
  const char* where;
  const char* suffix;
  std::string font;  // empty: the default face
  float size;
  float width;
  float height;  // 0: one line, unwrapped
};

std::optional<engine::LayoutNodeData> layoutNode(const std::string& file, const std::string& name) {
  const std::optional<engine::LayoutDocument> layout = engine::parseLayout(readFile(kAssets / file), file);
  if (!layout) return std::nullopt;
  std::optional<engine::LayoutNodeData> found;
  auto walk = [&](const engine::LayoutNodeData& node, auto& self) -> void {
    if (node.getString("name") == name) found = node;
    for (const engine::LayoutNodeData& child : node.children) self(child, self);
  };
  walk(layout->root, walk);
  return found;
}

// A text of the roster's skill page, wrapped in its own area.
Box rosterBox(const char* name, const char* suffix) {
  const std::optional<engine::LayoutNodeData> text = layoutNode("res/renwu.csb", name);
  EXPECT_TRUE(text) << name;
  if (!text) return {name, suffix, "", 0, 0, 0};
  const engine::Size area = text->getSize("areaSize");
  return {name, suffix, "", text->getFloat("fontSize", 20), area.width, area.height};
}

// The hire card's line stands on one row, clear of the card's edges.
Box hireCardBox() {
  constexpr float kMargin = 40;
  const std::optional<engine::LayoutNodeData> text = layoutNode("res/jishi.csb", "Text_n_0");
  const std::optional<engine::LayoutNodeData> card = layoutNode("res/jishi.csb", "Panel_1_bg");
  EXPECT_TRUE(text && card);
  if (!text || !card) return {"Text_n_0", "_xms", "", 0, 0, 0};
  return {"Text_n_0", "_xms", "", text->getFloat("fontSize", 20), card->getSize("size").width - 2 * kMargin, 0};
}

// A member's battle card names its skill from 48 points left of the card's middle to the card's
// rim on the right.
Box battleCardBox() {
  constexpr float kNameLeftOfMiddle = 48, kRim = 8;
  const std::optional<engine::ImageSize> card = engine::readImageSize((kAssets / "battle/renwubj.png").string());
  EXPECT_TRUE(card);
  const float width = card ? static_cast<float>(card->width) : 0;
  return {"the battle card's name", "", (kAssets / kPlainFont).string(), 22, width / 2 + kNameLeftOfMiddle - kRim, 0};
}

class SkillTextsFitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override {
    fonts.reset();
    TTF_Quit();
  }

  engine::Size inkOf(const Box& box, const std::string& text) {
    engine::TextStyle style;
    style.fontFile = box.font;
    style.fontSize = box.size;
    if (box.height > 0) style.maxLineWidth = box.width;
    return engine::textSurfaceSize(*fonts, style, text);
  }

  std::unique_ptr<engine::SdlFontCache> fonts = std::make_unique<engine::SdlFontCache>();
};

TEST_F(SkillTextsFitTest, EveryMainSkillsWordsFitTheBoxesTheyAreShownIn) {
  const std::string plain = (kAssets / kPlainFont).string();
  // The map's skill panel: its line from (45, 355) down to its line more at 245, which runs down
  // to the confirm button's top at 125, both wrapped at 550.
  const Box boxes[] = {
      rosterBox("Text_jianjie", "_ms"),
      rosterBox("Text_xiangqing", "_xms"),
      {"the map's ttf1", "_ms", plain, 24, 550, 355 - 245},
      {"the map's ttf2", "_xms", plain, 20, 550, 245 - 125},
      hireCardBox(),
      battleCardBox(),
  };
  const engine::Value::Map texts = strings();
  for (const Box& box : boxes) {
    ASSERT_GT(box.size, 0) << box.where;
    forEachRosterCharacter([&](int base) {
      const std::string text = textOf(texts, skillKey(base, box.suffix));
      const engine::Size ink = inkOf(box, text);
      EXPECT_LE(ink.width, box.width) << box.where << ", character " << base << ": \"" << text << "\"";
      if (box.height > 0) {
        EXPECT_LE(ink.height, box.height) << box.where << ", character " << base << ": \"" << text << "\"";
      }
    });
  }
}

#endif

}  // namespace
