// The roster's skill page, the map's skill panel and the market's hire card say what a
// character's main skill does, and a member's battle card names it: every roster character's skill
// has its own words, and they fit the boxes those screens give them (on the battle card, the room
// left of the member's portrait).
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "catalog/PeopleList.h"
#include "tests/assets/PackTexts.h"

#ifdef GRAVELIGHT_HAVE_SDL
#include "common/GameFonts.h"
#include "engine/io/ImageHeader.h"
#endif

namespace {

using pack_texts::Box;
using pack_texts::kAssets;
using pack_texts::layoutNode;
using pack_texts::strings;
using pack_texts::textOf;

constexpr int kRosterCharacters = 39;
constexpr int kNoSuchCharacter = 27;  // the roster has no character 27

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

// A box and the texts of a skill it shows: its name, its line or its line more.
struct SkillBox {
  Box box;
  const char* suffix;
};

// A text of the roster's skill page, wrapped in its own area.
SkillBox rosterBox(const char* name, const char* suffix) {
  const std::optional<engine::LayoutNodeData> text = layoutNode("res/renwu.csb", name);
  EXPECT_TRUE(text) << name;
  if (!text) return {{name, "", 0, 0, 0}, suffix};
  const engine::Size area = text->getSize("areaSize");
  return {{name, "", text->getFloat("fontSize", 20), area.width, area.height}, suffix};
}

// The hire card's line stands on one row, clear of the card's edges.
SkillBox hireCardBox() {
  constexpr float kMargin = 40;
  const std::optional<engine::LayoutNodeData> text = layoutNode("res/jishi.csb", "Text_n_0");
  const std::optional<engine::LayoutNodeData> card = layoutNode("res/jishi.csb", "Panel_1_bg");
  EXPECT_TRUE(text && card);
  if (!text || !card) return {{"Text_n_0", "", 0, 0, 0}, "_xms"};
  return {{"Text_n_0", "", text->getFloat("fontSize", 20), card->getSize("size").width - 2 * kMargin, 0}, "_xms"};
}

// A member's battle card names its skill from 48 points left of the card's middle; the member's
// portrait stands 59.5 points right of the middle at three quarters of its size, and the name ends
// before it, so the portrait shows whole.
SkillBox battleCardBox() {
  constexpr float kNameLeftOfMiddle = 48, kPortraitRightOfMiddle = 59.5f, kPortraitScale = 0.75f;
  const std::optional<engine::ImageSize> portrait =
      engine::readImageSize((kAssets / "battle/people_img/people_img_1.png").string());
  EXPECT_TRUE(portrait);
  const float half = portrait ? static_cast<float>(portrait->width) * kPortraitScale / 2 : 0;
  return {{"the battle card's name", (kAssets / kPlainFont).string(), 22,
           kNameLeftOfMiddle + kPortraitRightOfMiddle - half, 0},
          ""};
}

using SkillTextsFitTest = pack_texts::TextFitTest;

TEST_F(SkillTextsFitTest, EveryMainSkillsWordsFitTheBoxesTheyAreShownIn) {
  const std::string plain = (kAssets / kPlainFont).string();
  // The map's skill panel: its line from (45, 355) down to its line more at 245, which runs down
  // to the confirm button's top at 125, both wrapped at 550.
  const SkillBox boxes[] = {
      rosterBox("Text_jianjie", "_ms"),
      rosterBox("Text_xiangqing", "_xms"),
      {{"the map's ttf1", plain, 24, 550, 355 - 245}, "_ms"},
      {{"the map's ttf2", plain, 20, 550, 245 - 125}, "_xms"},
      hireCardBox(),
      battleCardBox(),
  };
  const engine::Value::Map texts = strings();
  for (const SkillBox& shown : boxes) {
    ASSERT_GT(shown.box.size, 0) << shown.box.where;
    forEachRosterCharacter([&](int base) {
      expectFits(shown.box, textOf(texts, skillKey(base, shown.suffix)), "character " + std::to_string(base));
    });
  }
}

#endif

}  // namespace
