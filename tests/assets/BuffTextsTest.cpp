// The map's member panel lists every buff a member keeps, each with its name and a line on what it
// does: both are there for every such buff, two buffs that act differently never share a line, a
// buff aimed at one kind of monster names that kind, and the words fit the panel's row.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "map/panels/PeopleInfoValues.h"
#include "model/BuffList.h"
#include "tests/assets/PackTexts.h"

#ifdef GRAVELIGHT_HAVE_SDL
#include "common/GameFonts.h"
#endif

namespace {

using pack_texts::strings;
using pack_texts::textOf;

constexpr BuffId kHighestBuff = 5000;
constexpr int kMonsterTypes = 4;

// Every artefact carried at its top level, so that an artefact buff's line shows its largest bonus.
const std::string kEveryArtefactAtTheTop =
    "181,10_182,10_183,10_184,10_185,10_186,10_187,10_188,10_189,10_190,10_191,10_192,10_193,10_194,10_195,10_"
    "196,10_197,10_198,10_199,10_200,10";

std::vector<Buff> buffsThePanelLists() {
  std::vector<Buff> listed;
  for (BuffId id = 1; id <= kHighestBuff; ++id) {
    const Buff buff = BuffList::getBuffById(id);
    if (listedOnPanel(buff)) listed.push_back(buff);
  }
  return listed;
}

BuffRow panelRowOf(const Buff& buff, const engine::Value::Map& texts) {
  return buffRowFor(buff, kEveryArtefactAtTheTop, [&](const std::string& key) { return textOf(texts, key); });
}

// Two buffs act alike when they differ in nothing but their number and icon.
bool actAlike(Buff a, Buff b) {
  a.id = b.id;
  a.iconPath = b.iconPath;
  return a == b;
}

std::string lowered(std::string words) {
  for (char& c : words) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return words;
}

// The kind of monster a buff is aimed at, 0 for none: the per-type values follow the order 1, 2, 4, 3.
int monsterTypeOf(const BuffExplain& e) {
  const int32_t byType[kMonsterTypes][2] = {{e.attackVsType1, e.reductionVsType1},
                                            {e.attackVsType2, e.reductionVsType2},
                                            {e.attackVsType3, e.reductionVsType3},
                                            {e.attackVsType4, e.reductionVsType4}};
  for (int type = 1; type <= kMonsterTypes; ++type)
    if (byType[type - 1][0] != 0 || byType[type - 1][1] != 0) return type;
  return 0;
}

TEST(BuffTextsTest, EveryBuffTheMemberPanelListsHasANameAndALineOfItsOwn) {
  const engine::Value::Map texts = strings();
  const std::vector<Buff> listed = buffsThePanelLists();
  ASSERT_FALSE(listed.empty());
  std::map<std::string, Buff> owner;
  for (const Buff& buff : listed) {
    const BuffRow row = panelRowOf(buff, texts);
    EXPECT_FALSE(textOf(texts, row.nameKey).empty()) << "buff " << buff.id << " lacks " << row.nameKey;
    EXPECT_FALSE(row.text.empty()) << "buff " << buff.id << " has no line";
    if (row.text.empty()) continue;
    const auto [it, added] = owner.try_emplace(row.text, buff);
    EXPECT_TRUE(added || actAlike(it->second, buff))
        << "buffs " << it->second.id << " and " << buff.id << " act differently but share \"" << row.text << "\"";
  }
}

// A ward against crawlers must not say it softens traps: the line names the kind it is aimed at,
// in the words the battle shows by a monster's name, and no other kind.
TEST(BuffTextsTest, ABuffAimedAtOneKindOfMonsterNamesThatKind) {
  const engine::Value::Map texts = strings();
  int aimed = 0;
  for (const Buff& buff : buffsThePanelLists()) {
    const int type = monsterTypeOf(buff.explain);
    if (type == 0) continue;
    ++aimed;
    const std::string line = lowered(panelRowOf(buff, texts).text);
    for (int other = 1; other <= kMonsterTypes; ++other) {
      const std::string word = lowered(textOf(texts, "monster_type_" + std::to_string(other)));
      ASSERT_FALSE(word.empty()) << "monster type " << other;
      EXPECT_EQ(line.find(word) != std::string::npos, other == type)
          << "buff " << buff.id << " is aimed at type " << type << ": \"" << line << "\"";
    }
  }
  EXPECT_GT(aimed, 0);
}

#ifdef GRAVELIGHT_HAVE_SDL

using BuffTextsFitTest = pack_texts::TextFitTest;

// A row names its buff at (40, 115) in size 30, clear of the icon at 130; its line starts at
// (40, 70) in size 22, wrapped at 530, and keeps above the row's foot.
TEST_F(BuffTextsFitTest, EveryBuffsWordsFitItsRowOnTheMemberPanel) {
  constexpr float kNameLeft = 40, kIconLeft = 130, kGap = 6;
  const std::string plain = (pack_texts::kAssets / kPlainFont).string();
  const pack_texts::Box name{"the row's name", plain, 30, kIconLeft - kNameLeft - kGap, 0};
  const pack_texts::Box line{"the row's line", plain, 22, 530, 70};
  const engine::Value::Map texts = strings();
  for (const Buff& buff : buffsThePanelLists()) {
    const BuffRow row = panelRowOf(buff, texts);
    expectFits(name, textOf(texts, row.nameKey), "buff " + std::to_string(buff.id));
    expectFits(line, row.text, "buff " + std::to_string(buff.id));
  }
}

#endif

}  // namespace
