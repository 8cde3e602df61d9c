// What the item table says to a player: no item shows a stand-in for what it does, and what the bag
// uses has words of its own; every artefact says what it does while carried, a bonus where
// its readers take one, the kind of monster it is aimed at by the battle's own word; and the words
// fit the item page, the member panel and the artefact list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/ItemCells.h"
#include "catalog/ShenQiTable.h"
#include "engine/io/SearchPaths.h"
#include "map/ItemTable.h"
#include "screens/WuPinRules.h"
#include "tests/assets/PackTexts.h"
#include "tests/support/EngineTest.h"

#ifdef GRAVELIGHT_HAVE_SDL
#include "common/GameFonts.h"
#endif

namespace {

using pack_texts::strings;
using pack_texts::textOf;

constexpr int kMonsterTypes = 4;
constexpr int kHomeItems = 452;  // the home reads the map's rows and the charts after them
constexpr int kEffectCell = 23;

// Words that once stood in every row of a kind, whatever the item.
const char* const kStandIns[] = {"No special effect.", "the way down is marked", "Grants a lasting boon"};

// The monster type each typed artefact is aimed at.
const std::map<int, int> kArtefactMonsterTypes = {{193, 4}, {194, 1}, {195, 2}, {196, 3},
                                                  {197, 4}, {198, 1}, {199, 2}, {200, 3}};

std::string lowered(std::string words) {
  for (char& c : words) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return words;
}

bool isArtefact(const Prop& item) {
  return item.kindLetter == "S";
}

// An item whose effect text a screen shows: the view of a writing, an artefact's effect, and the
// line of an item the bag uses.
bool effectTextIsShown(const Prop& item) {
  return item.kindLetter == "L" || isArtefact(item) || wupin::usableInBag(item.id);
}

// A fixed artefact's bonus is only a mark (its table has no value below the top levels).
bool bonusIsAMark(int artefact) {
  return shenQiBonus(artefact, 0) == 0;
}

class ItemTextsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    items = loadItemTable("qzr/wp_new.xml");
  }
  void TearDown() override {
    engine::SearchPaths::instance().reset();
    EngineTest::TearDown();
  }

  std::vector<const Prop*> usedInTheBag() const {
    std::vector<const Prop*> used;
    for (const Prop& item : items)
      if (wupin::usableInBag(item.id)) used.push_back(&item);
    return used;
  }

  std::vector<const Prop*> artefacts() const {
    std::vector<const Prop*> found;
    for (const Prop& item : items)
      if (isArtefact(item)) found.push_back(&item);
    return found;
  }

  std::vector<Prop> items;
};

TEST_F(ItemTextsTest, NoItemShowsAStandInForWhatItDoes) {
  int shown = 0;
  for (const Prop& item : items) {
    if (!effectTextIsShown(item)) continue;
    ++shown;
    EXPECT_FALSE(item.effectText.empty()) << item.id << " " << item.name;
    for (const char* standIn : kStandIns) {
      EXPECT_EQ(item.effectText.find(standIn), std::string::npos)
          << item.id << " " << item.name << ": \"" << item.effectText << "\"";
    }
  }
  EXPECT_GT(shown, 0);
  // The home's rows past the map's are the charts, whose effect text shows as a chart opens its site.
  const ItemCells table = ItemCells::load("qzr/wp_new.xml", kHomeItems);
  for (int row = kItemCount; row < kHomeItems; ++row) {
    const std::string& effect = table.text(row, kEffectCell);
    for (const char* standIn : kStandIns) {
      EXPECT_EQ(effect.find(standIn), std::string::npos) << row << ": \"" << effect << "\"";
    }
  }
  // Two things the bag uses cannot share a name or a line either.
  std::map<std::string, int> names, lines;
  for (const Prop* item : usedInTheBag()) {
    EXPECT_FALSE(item->description.empty()) << item->id;
    const auto [name, newName] = names.try_emplace(item->name, item->id);
    EXPECT_TRUE(newName) << "items " << name->second << " and " << item->id << " are both " << item->name;
    const auto [line, newLine] = lines.try_emplace(item->description, item->id);
    EXPECT_TRUE(newLine) << "items " << line->second << " and " << item->id << " both say " << item->description;
  }
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : lowered(text) + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// "A worn lamp worn smooth by the hand": a line that says a word of the item's name a second time.
TEST_F(ItemTextsTest, NoItemsLineSaysAWordOfItsNameTwice) {
  for (const Prop& item : items) {
    const std::vector<std::string> line = wordsOf(item.description);
    for (const std::string& word : wordsOf(item.name)) {
      EXPECT_LE(std::ranges::count(line, word), 1) << item.id << " " << item.name << ": \"" << item.description << "\"";
    }
  }
}

// The details line of an item shows its note; an item with no note shows nothing there, not a label
// with a stand-in ("Note: -").
TEST_F(ItemTextsTest, AnItemWithNoNoteShowsAnEmptyNoteLine) {
  const engine::Value::Map texts =
      engine::readPropertyList(pack_texts::readFile(pack_texts::kAssets / "text.xml"), "text.xml");
  const std::string pattern = textOf(texts, "CangKu_bq");
  int withNote = 0;
  for (const Prop& item : items) {
    if (!item.extraText.empty() && item.extraText != "-") {
      ++withNote;
      continue;
    }
    const std::string line = wupin::infoLine(pattern, item.extraText);
    EXPECT_EQ(line.find_first_not_of(' '), std::string::npos) << item.id << " " << item.name << ": \"" << line << "\"";
  }
  EXPECT_GT(withNote, 0);
}

// The writings the altars' guardians (202) and the last boss (118) leave tell of the deep the story
// ends in: no other writing says the same, whatever its name.
TEST_F(ItemTextsTest, TheLateFindsWritingsAreTheirOwn) {
  auto withoutName = [](const Prop& item) {
    std::string text = lowered(item.effectText);
    const std::string name = lowered(item.name);
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name)) text.replace(at, name.size(), "#");
    return text;
  };
  for (int find : {118, 202}) {
    const Prop& late = items.at(find);
    ASSERT_EQ(late.kindLetter, "L") << find;
    for (const Prop& other : items) {
      if (other.id == find || other.kindLetter != "L") continue;
      EXPECT_NE(withoutName(other), withoutName(late)) << find << " " << late.name << " says what " << other.id << " "
                                                       << other.name << " says: \"" << late.effectText << "\"";
    }
  }
}

TEST_F(ItemTextsTest, EveryArtefactSaysWhatItDoesInWordsOfItsOwn) {
  const engine::Value::Map texts = strings();
  const std::vector<const Prop*> found = artefacts();
  ASSERT_EQ(found.size(), static_cast<size_t>(kLastShenQi - kFirstShenQi + 1));
  std::map<std::string, int> owner;
  for (const Prop* artefact : found) {
    const std::string& effect = artefact->effectText;
    const auto [it, added] = owner.try_emplace(effect, artefact->id);
    EXPECT_TRUE(added) << "artefacts " << it->second << " and " << artefact->id << " share \"" << effect << "\"";
    const size_t marks = static_cast<size_t>(std::count(effect.begin(), effect.end(), '#'));
    EXPECT_LE(marks, 1u) << artefact->id << ": \"" << effect << "\"";
    if (bonusIsAMark(artefact->id)) {
      EXPECT_EQ(marks, 0u) << artefact->id << " shows its mark as a bonus";
    }
    const auto typed = kArtefactMonsterTypes.find(artefact->id);
    for (int type = 1; type <= kMonsterTypes; ++type) {
      const std::string word = lowered(textOf(texts, "monster_type_" + std::to_string(type)));
      ASSERT_FALSE(word.empty()) << "monster type " << type;
      const bool aimed = typed != kArtefactMonsterTypes.end() && typed->second == type;
      EXPECT_EQ(lowered(effect).find(word) != std::string::npos, aimed) << artefact->id << ": \"" << effect << "\"";
    }
  }
}

#ifdef GRAVELIGHT_HAVE_SDL

class ItemTextsFitTest : public pack_texts::TextFitTest {
 protected:
  void SetUp() override {
    TextFitTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    items = loadItemTable("qzr/wp_new.xml");
  }
  void TearDown() override {
    engine::SearchPaths::instance().reset();
    TextFitTest::TearDown();
  }

  std::vector<Prop> items;
};

// The item page's details panel shows a description on one row, from where it starts to the
// panel's edge.
pack_texts::Box itemPageBox() {
  const std::optional<engine::LayoutNodeData> panel = pack_texts::layoutNode("res/cangku_new.csb", "xiangqing1");
  const std::optional<engine::LayoutNodeData> text =
      pack_texts::layoutNode("res/cangku_new.csb", "Text_t2", "xiangqing1");
  EXPECT_TRUE(panel && text);
  if (!panel || !text) return {"Text_t2", "", 0, 0, 0};
  return {"the item page's Text_t2", "", text->getFloat("fontSize", 20),
          panel->getSize("size").width - text->getVec2("position").x, 0};
}

// The quantity dialog shows a description in its own area.
pack_texts::Box quantityDialogBox() {
  const std::optional<engine::LayoutNodeData> text =
      pack_texts::layoutNode("res/cangku_new.csb", "Text_t2", "Panel_tanchuang");
  EXPECT_TRUE(text);
  if (!text) return {"Text_t2", "", 0, 0, 0};
  const engine::Size area = text->getSize("areaSize");
  return {"the quantity dialog's Text_t2", "", text->getFloat("fontSize", 20), area.width, area.height};
}

// The descent's item popup: its "Text_t2", wrapped in its own area.
pack_texts::Box descentPopupBox() {
  const std::optional<engine::LayoutNodeData> text =
      pack_texts::layoutNode("res/xiamu_wupin.csb", "Text_t2", "Panel_tanchuang");
  EXPECT_TRUE(text);
  if (!text) return {"Text_t2", "", 0, 0, 0};
  const engine::Size area = text->getSize("areaSize");
  return {"the descent popup's Text_t2", "", text->getFloat("fontSize", 20), area.width, area.height};
}

// The map's artefact list writes an effect from (190, 628) down to the next row's name at 485,
// wrapped at 450, in size 24; its panel must reach past the wrap.
pack_texts::Box artefactListBox() {
  constexpr float kLeft = 190, kTop = 628, kNextName = 485, kWrap = 450;
  const std::optional<engine::LayoutNodeData> panel = pack_texts::layoutNode("SQtxt/sq_txt.csb", "Panel_2");
  EXPECT_TRUE(panel);
  if (!panel) return {"Panel_2", "", 0, 0, 0};
  EXPECT_GE(panel->getSize("size").width - kLeft, kWrap) << "an effect wraps past the artefact list's edge";
  return {"the map's artefact list",
          (pack_texts::kAssets / kPlainFont).string(),
          24,
          panel->getSize("size").width - kLeft,
          kTop - kNextName,
          kWrap};
}

// The artefact details: "Text_t13" in the bag's area of 450 by 100.
pack_texts::Box artefactPageBox() {
  const std::optional<engine::LayoutNodeData> text = pack_texts::layoutNode("res/cangku_new.csb", "Text_t13");
  EXPECT_TRUE(text);
  return {"the artefact page's Text_t13", "", text ? text->getFloat("fontSize", 20) : 0, 450, 100};
}

// An artefact's effect as a screen shows it at a level.
std::string effectAsShown(const Prop& artefact, int level, const std::string& nextWords) {
  WuPinDATA data;
  data.longText = artefact.effectText;
  data.level = level;
  return wupin::artefactEffect(data, artefact.id, nextWords);
}

TEST_F(ItemTextsFitTest, EveryUsedItemsAndArtefactsWordsFitTheBoxesTheyAreShownIn) {
  const std::string plain = (pack_texts::kAssets / kPlainFont).string();
  // The member panel's description starts at (260, 433) in size 22, wrapped at 310, above the
  // frame's foot at 290.
  const pack_texts::Box memberPanel{"the member panel's description", plain, 22, 310, 433 - 290};
  const pack_texts::Box itemPage = itemPageBox();
  const pack_texts::Box quantityDialog = quantityDialogBox();
  const pack_texts::Box descentPopup = descentPopupBox();
  const pack_texts::Box artefactPage = artefactPageBox();
  const pack_texts::Box artefactList = artefactListBox();
  for (const pack_texts::Box& box : {itemPage, quantityDialog, descentPopup, artefactPage, artefactList}) {
    ASSERT_GT(box.size, 0) << box.where;
  }
  const std::string nextWords = textOf(strings(), "CangKu_shenqi");
  for (const Prop& item : items) {
    const std::string who = std::to_string(item.id) + " " + item.name;
    if (wupin::usableInBag(item.id)) {
      expectFits(itemPage, item.description, who);
      expectFits(quantityDialog, item.description, who);
      expectFits(descentPopup, item.description, who);
      expectFits(memberPanel, item.description, who);
    }
    if (!isArtefact(item)) continue;
    for (int level = 0; level <= kShenQiTopLevel; ++level) {
      const std::string effect = effectAsShown(item, level, nextWords);
      const std::string at = who + " at level " + std::to_string(level);
      expectFits(artefactPage, effect, at);
      expectFits(descentPopup, effect, at);
      expectFits(artefactList, effect, at);
    }
  }
}

// The descent's slots write a name in size 18 and squeeze it into 104 points; squeezed below three
// quarters of its size a name no longer reads beside its neighbours.
TEST_F(ItemTextsFitTest, EveryItemsNameReadsUnderItsDescentSlot) {
  constexpr float kSlotNameSize = 18, kSlotNameWidth = 104, kLeastScale = 0.7f;
  const pack_texts::Box slot{"a descent slot's name", "", kSlotNameSize, kSlotNameWidth / kLeastScale, 0};
  for (const Prop& item : items) expectFits(slot, item.name, std::to_string(item.id));
}

#endif

}  // namespace
