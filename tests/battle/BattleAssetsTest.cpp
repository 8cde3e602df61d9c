// The pack holds every picture, font and text a battle of the roster against the demo maps'
// monsters asks for, so none of them shows as a placeholder or as its key.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleTables.h"
#include "catalog/MonsterList.h"
#include "catalog/PeopleList.h"
#include "catalog/PeopleTable.h"
#include "engine/base/Log.h"
#include "engine/figure/FigureDataManager.h"
#include "engine/io/ImageHeader.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/BitmapFont.h"
#include "map/FifthMapLevels.h"
#include "model/BuffList.h"
#include "model/MonsterGroupList.h"
#include "model/tables/BuffTable.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::format;

// Each demo map's battle groups (its chests, traps, doors and story fights) and its level, whose
// walks meet the groups of its encounter file.
struct MapBattles {
  const char* map;
  std::vector<int> groups;
  size_t fewestMonsters = 7;
};
const MapBattles kMapBattles[] = {
    {"map1", {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
              17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
    {"map2",
     {4, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 201,
      // the third table's: containers, the tomb, the guarded gates
      101, 102, 103, 104, 163, 202, 203, 204}},
    // the golden men, soldiers, coffin and the four-beast guardians
    {"map3",
     {350, 352, 353, 356, 358, 359, 366, 367, 368, 369, 370, 372, 374, 375, 376, 377, 378, 379,
      // the third table's: containers, the guarded coffins, the guards
      301, 302, 303, 304, 354, 355, 360, 361, 371, 373, 380, 381}},
    // the stele guardian and the zither ghost; the guarded chests and coffins, the censers, the elders, the
    // altars and the final battle's four forms; the deep levels' bosses (the corridors' beasts come from
    // the map's own groups)
    {"map4", {400, 403, 401, 402, 405, 406, 407, 408, 409, 451, 452, 454, 515, 516, 517, 518, 519, 520}},
    // the deep levels' bosses, and the random levels' encounters and battle tiles
    {"map5", {502}, 116},
};

// The battle's own words, whatever the party and the monster.
constexpr const char* kBattleWords[] = {
    "zhandoubuneng", "continuous_0", "gongji_err_1", "gongji_err_2", "cannot_skill_1", "cannot_skill_2", "jinengshibai",
    "jinengshibai_1", "skill_id_cifu", "skill_id_fuhuo", "skill_id_30_tfm", "skill_id_21_tfm", "skill_id_zibao",
    "script_1260_text_1", "script_1310_text_1", "lost_text_0", "lost_text_1", "lost_text_2", "lost_yujue_0",
    "lost_yujue_1", "lost_yujue_2",
    // what a passive skill calls out when it fires
    "skill_id_9", "skill_id_14_tfm", "skill_id_17", "skill_id_56", "skill_id_23_tfm", "skill_id_55_tfm",
    "skill_id_20021", "skill_id_20022", "skill_id_20023", "skill_id_58", "skill_id_50043", "skill_id_59",
    "skill_id_57"};

struct BitmapFontCase {
  const char* file;
  const char* glyphs;  // every character the battle draws in it
};
constexpr BitmapFontCase kBitmapFonts[] = {
    {"fonts/lv.fnt", "+0123456789"}, {"fonts/hong.fnt", "-0123456789"}, {"zzz.fnt", "+-0123456789"}};

class BattleAssetsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    texts = engine::readPropertyListFile("fonts/string.xml");
  }
  void TearDown() override {
    engine::FigureDataManager::destroyInstance();
    engine::BitmapFont::clearLoaded();
    engine::SearchPaths::instance().reset();
    EngineTest::TearDown();
  }

  static bool inPack(const std::string& name) { return engine::SearchPaths::instance().exists(name); }

  void expectText(const std::string& key, const std::string& who) const {
    const engine::Value* text = texts.find(key);
    ASSERT_NE(text, nullptr) << key << " (" << who << ")";
    EXPECT_FALSE(text->asString().empty()) << key;
  }

  // A skill's name: a real one, not the stand-in "Skill <id>".
  void expectSkillName(int skill, const std::string& who) const {
    const std::string key = format("skill_id_%d", skill);
    expectText(key, who);
    if (const engine::Value* text = texts.find(key)) {
      EXPECT_NE(text->asString(), format("Skill %d", skill)) << who;
    }
  }

  static void expectBuffPictures(const Buff& buff, const std::string& who) {
    EXPECT_TRUE(inPack(format("qzr_donghua/new_combat/buff_id/buff_id_%d.png", buffPictureNumber(buff.id))))
        << "buff " << buff.id << " (" << who << ")";
    if (!buff.iconPath.empty()) {
      EXPECT_TRUE(inPack(buff.iconPath)) << buff.iconPath << " (" << who << ")";
    }
  }

  static std::set<MonsterName> monstersOf(const MapBattles& battles) {
    std::vector<std::string> strings;
    for (int group : battles.groups) strings.push_back(MonsterGroupList::getPropByGroupId(group).monsters);
    const engine::ValueMap walks = engine::readPropertyListFile(format("map/%s/%s_guai.xml", battles.map, battles.map));
    if (const engine::Value* map = walks.find(battles.map)) {
      for (const auto& [key, monsters] : map->asMap()) strings.push_back(monsters.asString());
    }
    std::set<MonsterName> ids;
    // The fifth map's random levels draw their encounters and battle tiles from its level groups.
    if (std::string(battles.map) == "map5") {
      for (const FifthMapLevelGroup& level : fifthMapLevelGroups()) {
        ids.insert(level.encounters.begin(), level.encounters.end());
        for (int group : level.visibleGroups) strings.push_back(MonsterGroupList::getPropByGroupId(group).monsters);
      }
    }
    for (const std::string& monsters : strings) {
      for (MonsterName id : parseMonsterString(monsters).ids) ids.insert(id);
    }
    return ids;
  }

  engine::ValueMap texts;
};

TEST_F(BattleAssetsTest, TheFigureFontsHoldEveryCharacterTheBattleDraws) {
  for (const BitmapFontCase& c : kBitmapFonts) {
    const engine::BitmapFont* font = engine::BitmapFont::load(c.file);
    ASSERT_NE(font, nullptr) << c.file;
    for (const std::string& page : font->pages) EXPECT_TRUE(inPack(page)) << page;
    for (uint32_t code : engine::decodeUtf8(c.glyphs)) {
      const engine::BitmapFont::Glyph* glyph = font->glyph(code);
      ASSERT_NE(glyph, nullptr) << c.file << " " << static_cast<char>(code);
      EXPECT_GT(glyph->rect.size.width * glyph->rect.size.height, 0) << c.file;
      EXPECT_GT(glyph->xAdvance, 0) << c.file;
    }
  }
}

TEST_F(BattleAssetsTest, EveryBuffOfTheTableHasItsIconAndTheEffectPictureItShowsOnAMember) {
  for (const BuffRow& row : buffRows()) expectBuffPictures(BuffList::getBuffById(row.id), "buff table");
}

TEST_F(BattleAssetsTest, EveryRosterMemberHasItsPortraitSkillNamesNameArtAndToasts) {
  for (const catalog::PeopleRow& row : catalog::peopleRows()) {
    EXPECT_TRUE(inPack(format("battle/people_img/people_img_%d.png", row.base))) << row.base;
    for (int grade = 0; grade < catalog::kGradeCount; ++grade) {
      const std::unique_ptr<People> p = PeopleList::getPeopleByName(grade * 100 + row.base);
      const std::string who = format("member %d", p->id);
      expectSkillName(p->mainSkill.id, who);
      EXPECT_TRUE(inPack(format("qzr_donghua/new_combat/skill_id_all/skill_id_%d.png", p->mainSkill.id))) << who;
      std::vector<Skill> casts = p->skills;
      casts.push_back(p->mainSkill);
      for (const Skill& skill : casts) {
        EXPECT_TRUE(inPack(format("qzr_donghua/new_combat/skill_id_toast/skill_name_toast_%d.png", skill.id)))
            << "skill " << skill.id << " (" << who << ")";
        for (const Buff& buff : skill.buffs) expectBuffPictures(buff, who);
      }
      for (const Buff& buff : p->hitBuffs) expectBuffPictures(buff, who);
    }
  }
}

TEST_F(BattleAssetsTest, EveryDemoMapMonsterHasItsFigureMovesTextsAndSkillPictures) {
  std::set<MonsterName> ids;
  for (const MapBattles& battles : kMapBattles) {
    const std::set<MonsterName> met = monstersOf(battles);
    EXPECT_GE(met.size(), battles.fewestMonsters) << battles.map;
    ids.insert(met.begin(), met.end());
  }
  auto* figures = engine::FigureDataManager::getInstance();
  for (MonsterName id : ids) {
    const std::unique_ptr<Monster> m = MonsterList::getMonsterByName(id);
    const std::string who = format("monster %d", id);
    const std::string folder = "battle/monster_action/" + m->animKey + "/" + m->animKey;
    if (!figures->addFigureFileInfo(folder + "0.png", folder + "0.plist", folder + ".ExportJson")) {
      ADD_FAILURE() << who << " has no figure " << m->animKey;
      continue;
    }
    const auto figure = figures->getFigureData(m->animKey);
    ASSERT_NE(figure, nullptr) << who;
    for (int move : {m->idleAnim, m->attackAnim, m->hitAnim, deathAnimation(id)}) {
      EXPECT_GE(figure->animationIndex(std::to_string(move)), 0) << who << " move " << move;
    }
    expectText(format("monster_name_%d", id), who);
    expectText(format("monster_miaoshu_%d", id), who);
    expectText(format("monster_type_%d", m->type), who);
    for (const Skill& skill : m->skills) {
      expectSkillName(skill.id, who);
      for (const Buff& buff : skill.buffs) expectBuffPictures(buff, who);
    }
    for (const Buff& buff : m->hitBuffs) expectBuffPictures(buff, who);
  }
}

// The battle shows the line under the monster's name: one line said of several kinds is a stand-in.
TEST_F(BattleAssetsTest, EachMonsterKindIsDescribedInWordsOfItsOwn) {
  std::map<std::string, std::set<std::string>> kindsOfLine;
  for (const MapBattles& battles : kMapBattles) {
    for (MonsterName id : monstersOf(battles)) {
      const engine::Value* name = texts.find(format("monster_name_%d", id));
      const engine::Value* line = texts.find(format("monster_miaoshu_%d", id));
      if (name != nullptr && line != nullptr) kindsOfLine[line->asString()].insert(name->asString());
    }
  }
  for (const auto& [line, kinds] : kindsOfLine) {
    EXPECT_EQ(kinds.size(), 1u) << "\"" << line << "\" describes " << testing::PrintToString(kinds);
  }
}

// The caption in brackets after a monster's name says its class, the one the five-drug rules
// give its type (types 2, 3 and 4); the unused type 1 keeps a word of its own. Type 3 holds clay and
// bronze guards, haunted trees and a spider besides the dead and their shades: all are cursed.
TEST_F(BattleAssetsTest, EachMonsterTypesCaptionNamesItsClass) {
  struct TypeCaption {
    int type;
    const char* caption;
  };
  constexpr TypeCaption kClasses[] = {{2, "Beast"}, {3, "Cursed"}, {4, "Crawler"}};
  for (const TypeCaption& c : kClasses) {
    const engine::Value* text = texts.find(format("monster_type_%d", c.type));
    ASSERT_NE(text, nullptr) << c.type;
    EXPECT_EQ(text->asString(), c.caption) << "type " << c.type;
  }
  std::set<std::string> captions;
  for (int type = 1; type <= 4; ++type) {
    if (const engine::Value* text = texts.find(format("monster_type_%d", type))) captions.insert(text->asString());
  }
  EXPECT_EQ(captions.size(), 4u) << testing::PrintToString(captions);
}

// The chain tip follows its words with the bracketed count at once ("%s(%d/%d)"): the words end in
// the space that keeps them apart.
TEST_F(BattleAssetsTest, TheChainTipsWordsStandApartFromItsCount) {
  const engine::Value* words = texts.find("continuous_0");
  ASSERT_NE(words, nullptr);
  const std::string tip = format("%s(%d/%d)", words->asString().c_str(), 1, 2);
  EXPECT_NE(tip.find(" (1/2)"), std::string::npos) << tip;
  EXPECT_EQ(tip.find("  "), std::string::npos) << tip;
}

// A caption that is the kind some monsters of its type are named for ("Ghost" of "Weeping Ghost")
// calls every other monster of the type that kind too, a bronze keeper or a spider alike.
TEST_F(BattleAssetsTest, NoTypesCaptionIsTheKindOfOnlySomeOfItsMonsters) {
  std::map<int, std::set<std::string>> namesOfType;
  for (const MapBattles& battles : kMapBattles) {
    for (MonsterName id : monstersOf(battles)) {
      const engine::Value* name = texts.find(format("monster_name_%d", id));
      if (name != nullptr) namesOfType[MonsterList::getMonsterByName(id)->type].insert(name->asString());
    }
  }
  for (const auto& [type, names] : namesOfType) {
    const engine::Value* caption = texts.find(format("monster_type_%d", type));
    ASSERT_NE(caption, nullptr) << type;
    const std::string word = caption->asString();
    std::set<std::string> namedForIt;
    for (const std::string& name : names) {
      std::stringstream words(name);
      for (std::string w; words >> w;) {
        if (w == word) namedForIt.insert(name);
      }
    }
    EXPECT_TRUE(namedForIt.empty() || namedForIt.size() == names.size())
        << "[" << word << "] stands over " << names.size() << " kinds of type " << type << " but names only "
        << testing::PrintToString(namedForIt);
  }
}

// The victory banners start 600 points either side of the centre and move 490 towards it: halves
// 220 wide meet there, neither drawn over the other nor leaving a gap.
TEST_F(BattleAssetsTest, TheVictoryBannersHalvesMeetAtTheCentre) {
  constexpr int kStopFromCentre = 600 - 490;
  for (const char* half : {"qzr_donghua/win/w1z.png", "qzr_donghua/win/w1d.png"}) {
    const auto size = engine::readImageSize(std::string(GRAVELIGHT_ASSETS) + "/" + half);
    ASSERT_TRUE(size) << half;
    EXPECT_EQ(size->width, 2 * kStopFromCentre) << half;
  }
}

// Whichever monster places it, a map's hall fills the screen between the bottom and the top
// panels: a smaller picture shows its edges as a box round the monster.
TEST_F(BattleAssetsTest, EachMapsBattleBackgroundFillsTheScreenBetweenThePanelsWhereverAMonsterPlacesIt) {
  const auto picture = [](const std::string& name) {
    return engine::readImageSize(std::string(GRAVELIGHT_ASSETS) + "/" + name);
  };
  const auto bottomPanel = picture("battle/bg.png"), topPanel = picture("battle/dingbu.png");
  ASSERT_TRUE(bottomPanel && topPanel);
  const float bottom = bottomPanel->height, top = 1280 - topPanel->height;
  constexpr int kHighestMonster = 999;
  for (const MapBattles& battles : kMapBattles) {
    const std::string file = format("battle/%s.jpg", battles.map);
    const auto size = picture(file);
    ASSERT_TRUE(size) << file;
    std::vector<int> uncovered;
    for (int id = 1; id <= kHighestMonster; ++id) {
      const BackgroundPlacement at = backgroundPlacement(id);
      if (!at.found) continue;
      const float halfWidth = at.scale * size->width / 2, halfHeight = at.scale * size->height / 2;
      if (360 - halfWidth > 0 || 360 + halfWidth < 720 || at.y - halfHeight > bottom || at.y + halfHeight < top)
        uncovered.push_back(id);
    }
    EXPECT_TRUE(uncovered.empty()) << file << " leaves the screen bare round " << uncovered.size()
                                   << " monsters, the first " << uncovered.front();
  }
}

TEST_F(BattleAssetsTest, TheBattlesOwnWordsAreInTheTexts) {
  for (const char* key : kBattleWords) expectText(key, "battle");
}

}  // namespace
