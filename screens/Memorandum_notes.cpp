// The memo book's notes tab and herb handbook tab.
#include <algorithm>
#include <cstdlib>

#include "catalog/ItemCells.h"
#include "catalog/WuPinTable.h"
#include "common/GameFonts.h"
#include "common/SharedKeys.h"
#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "screens/Memorandum.h"
#include "screens/WuPinRules.h"

namespace {

// Item ids in the order they are laid out, two to a row. The number of entries must stay even,
// because createNoteNode closes a row only after its second place, and each id must be below
// kNoteRows to have its table row read.
constexpr int kNotes[] = {90,  233, 234, 85,  102, 104, 81,  235, 236, 97,  178, 232, 228, 281, 284, 285,
                          286, 399, 400, 288, 289, 290, 401, 372, 373, 374, 375, 376, 429, 430, 431, 432,
                          433, 434, 435, 436, 437, 438, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411};
constexpr int kFoundSlots = 9;
// Serves both as the default for a slot missing from the store and as the value that is skipped,
// so a herb of type 100 could not be shown.
constexpr int kNotFound = 100;
const engine::Color3B kInk{50, 8, 8};

engine::NamedStore defaults() {
  return engine::Store::named();
}

// Notes of a picture kind outside 1 to 10 have no picture.
const char* notePicture(int kind) {
  return kind >= 1 && kind <= 10 ? wupin::viewBackground(kind) : "";
}

// A tab's page over the whole screen.
engine::Node* newPage() {
  auto* page = engine::Node::create();
  page->setContentSize(engine::Size(720, 1280));
  page->setAnchorPoint(engine::Vec2(0, 0));
  return page;
}

}  // namespace

// Fills wupinList in three steps whose order matters: the table rows are copied, the counts are
// set from the stock string, and the carried items are added on top. A stock of 2.0 for item 90
// and a carried piece "90,3" make 5.
void Memorandum::getNoteData() {
  wupinCount = kNoteRows;
  const ItemCells cells = ItemCells::load("qzr/wp_new.xml", kNoteRows);
  if (cells.filledRows() < kNoteRows) {
    engine::log(engine::LogLevel::Warning, "memo book: the item table holds %d of its %d rows; the rest read empty",
                cells.filledRows(), kNoteRows);
  }
  const std::vector<WuPinDATA> table = readWuPinTable(cells);
  for (int item = 0; item < kNoteRows; ++item) wupinList[item] = table[item];
  std::string stock = defaults().getString("WP_Sum", "no");
  // A store without stock gets a full row of zeros written back, one "0.0," for each table row.
  if (stock == "no") {
    stock.clear();
    for (int item = 0; item < kNoteRows; ++item) stock += "0.0,";
    defaults().setString("WP_Sum", stock);
  }
  const std::vector<std::string> counts = splitText(stock, ",");
  // The count is set rather than added to, so a second reading starts from the stock again. Items
  // past the end of a short stock string count as 0.
  for (int item = 0; item < kNoteRows; ++item) {
    wupinList[item].count =
        item < static_cast<int>(counts.size()) ? static_cast<float>(std::atof(counts[item].c_str())) : 0;
  }
  const std::string carried = defaults().getString(shared_keys::kWPList, "");
  if (carried.empty()) return;
  for (const std::string& piece : splitText(carried, "_")) {
    const std::vector<std::string> numbers = splitText(piece, ",");
    // The id is read only when the piece has exactly two fields; otherwise -1 stands in and the
    // check below rejects the piece.
    const int item = numbers.size() == 2 ? std::atoi(numbers[0].c_str()) : -1;
    if (numbers.size() != 2 || numbers[0].empty() || numbers[1].empty() || item < 0 ||
        item >= static_cast<int>(wupinList.size())) {
      engine::log(engine::LogLevel::Warning, "memo book: carried item \"%s\" is no id and count; left out",
                  piece.c_str());
      continue;
    }
    wupinList[item].count += static_cast<float>(std::atoi(numbers[1].c_str()));
  }
}

// A screen builds this page once. Later visits to the tab only make it visible, so counts that
// change meanwhile show up when the book is opened anew.
void Memorandum::createNoteNode() {
  // Stands before the early return so that the flag is cleared on each visit, not just when the
  // page is built.
  defaults().setBool("note_lvdian", false);
  if (engine::Node* page = rootNode->getChildByName("note")) {
    page->setVisible(true);
    return;
  }
  getNoteData();
  auto* content = engine::Node::create();
  content->setAnchorPoint(engine::Vec2(0.5f, 1));
  auto* lines = engine::Node::create();
  std::vector<engine::MenuItem*> names;
  engine::Vec2 at(194, 0);
  for (int place = 0; place < static_cast<int>(std::size(kNotes)); ++place) {
    const int item = kNotes[place];
    // An item the player lacks leaves its place blank instead of moving the others up, because the
    // position depends on `place` and not on how many names were added.
    if (wupinList[item].count > 0) {
      auto* label = engine::Label::createWithTTF(wupinList[item].name, kPlainFont, 30);
      label->setColor(kInk);
      auto* name = engine::MenuItemLabel::create(label, [this](engine::Ref* sender) { menuNoteOpenCallBack(sender); });
      name->setTag(item);
      name->setAnchorPoint(engine::Vec2(0.5f, 0));
      name->setPosition(at + engine::Vec2(332.0f * static_cast<float>(place % 2), 0));
      names.push_back(name);
    }
    if (place % 2 == 0) continue;
    at.y -= 21;
    auto* line = engine::Sprite::create("memorandum/memorandum_xian.png");
    line->setAnchorPoint(engine::Vec2(0.5f, 0));
    line->setPosition(360, at.y);
    lines->addChild(line, 10);
    at.y -= 69;
  }
  // The rows ran downwards from 0, so the height is the negated end: 24 rows of 90 give 2160. Menu
  // and lines are then placed at that height, which brings their negative positions inside the
  // content.
  const float height = -at.y;
  auto* menu = engine::Menu::createWithArray(names);
  menu->setAnchorPoint(engine::Vec2(0, 1));
  menu->setPosition(0, height);
  content->addChild(menu, 10);
  lines->setAnchorPoint(engine::Vec2(0, 1));
  lines->setPosition(0, height);
  content->addChild(lines, 10);
  content->setContentSize(engine::Size(720, height));
  noteNode = newPage();
  engine::ScrollView* view = pageView("note_list");
  noteNode->addChild(view, 1);
  fillPage(view, content, static_cast<int>(height + 200));
  rootNode->addChild(noteNode, 0, "note");
}

void Memorandum::menuNoteOpenCallBack(engine::Ref* sender) {
  auto* name = dynamic_cast<engine::Node*>(sender);
  if (!name) return;
  const engine::Size size = name->getContentSize();
  const engine::Vec2 anchor = name->getAnchorPoint();
  const float y = name->convertToWorldSpace({size.width * anchor.x, size.height * anchor.y}).y;
  // A name scrolled outside this strip of the screen ignores the press. The height is that of the
  // name's anchor point in world coordinates, so it follows the scrolling.
  if (!(y > 130 && y < 1085)) return;
  const int item = name->getTag();
  if (item < 0 || item >= static_cast<int>(wupinList.size())) return;
  eventSpecialTipsBG(wupinList[item].longText,
                     std::string("map/event/special_tips_bg/") + notePicture(wupinList[item].viewKind()));
}

void Memorandum::getXunYaoData() {
  const engine::Value::Map herbs = engine::readPropertyListFile("xytb.xml");
  size_t n = 0;
  // Accepted herbs are packed from the front of xunyaoList without gaps, as `n` grows only for a
  // sound entry. createXunYaoNode depends on this when it stops at the first empty name.
  for (const auto& [name, entry] : herbs) {
    if (n >= kHerbs) {
      engine::log(engine::LogLevel::Warning, "memo book: xytb.xml holds more than %zu herbs; the rest left out",
                  kHerbs);
      break;
    }
    static constexpr const char* kFields[] = {"names", "contents", "imgstr", "type"};
    // The type is tested first because the fields are looked up only in a dictionary.
    const bool sound = entry.type() == engine::Value::Type::Dictionary &&
                       std::all_of(std::begin(kFields), std::end(kFields),
                                   [&](const char* key) { return entry[key].type() == engine::Value::Type::String; });
    if (!sound) {
      engine::log(engine::LogLevel::Warning, "memo book: herb \"%s\" is not four texts; left out", name.c_str());
      continue;
    }
    xunyaoList[n++] = {entry["names"].asString(), entry["contents"].asString(), entry["imgstr"].asString(),
                       entry["type"].asString()};
  }
}

void Memorandum::createXunYaoNode() {
  // Slot 0 is not read from the store and stays 0, so herbs whose type reads as 0 are shown
  // whatever has been found.
  int found[kFoundSlots] = {0};
  for (int slot = 1; slot < kFoundSlots; ++slot)
    found[slot] = defaults().getInt(engine::format("xytb_%d", slot), kNotFound);
  // As with the notes, an existing page is shown again as it was built; the slots just read affect
  // only a new page.
  if (engine::Node* page = rootNode->getChildByName("xunyao")) {
    page->setVisible(true);
    if (engine::Node* notes = rootNode->getChildByName("note")) notes->setVisible(false);
    return;
  }
  getXunYaoData();
  auto* content = engine::Node::create();
  content->setAnchorPoint(engine::Vec2(0.5f, 1));
  float y = -50;
  int shown = 0;
  // Herbs appear in the order of the slots, not of the file. One slot value may match several
  // herbs, and each of them takes a place of its own.
  for (int slot = 0; slot < kFoundSlots; ++slot) {
    if (found[slot] == kNotFound) continue;
    for (const XunYaoDATA& herb : xunyaoList) {
      // An empty name marks the end of the filled part of the list, so a herb without a name would
      // hide those behind it.
      if (herb.names.empty()) break;
      if (std::atoi(herb.type.c_str()) != found[slot]) continue;
      const float down = 234.0f * static_cast<float>(shown);
      auto* picture = engine::Sprite::create(herb.imgstr);
      picture->setPosition(170, -50 - down);
      content->addChild(picture);
      auto* overlay = engine::Sprite::create("memorandum/zz.png");
      overlay->setAnchorPoint(engine::Vec2(0, 1));
      overlay->setPosition(70, 70 - down);
      content->addChild(overlay, 5);
      auto* name = engine::Label::createWithTTF(herb.names, kBrushFont, 30);
      name->setColor(kInk);
      name->setAnchorPoint(engine::Vec2(0, 1));
      name->setMaxLineWidth(300);
      name->setPosition(260, 50 - down);
      content->addChild(name);
      auto* words = engine::Label::createWithTTF(herb.contents, kBrushFont, 24, {}, engine::TextHAlignment::Left,
                                                 engine::TextVAlignment::Top);
      words->setColor(kInk);
      words->setAnchorPoint(engine::Vec2(0, 1));
      words->setMaxLineWidth(390);
      words->setPosition(260, -5 - down);
      content->addChild(words);
      // Herbs are drawn 234 apart but each adds 243 to the scrolled height. Three herbs end at
      // -779, which gives a scroll height of 979.
      y -= 243;
      ++shown;
    }
  }
  // The size stays at 50 however many herbs there are, since the pictures and texts hang below the
  // content at falling y; the scroll height alone carries the real length.
  content->setContentSize(engine::Size(720, 50));
  xunyaoNode = newPage();
  engine::ScrollView* view = pageView("herb_list");
  xunyaoNode->addChild(view, 1);
  fillPage(view, content, static_cast<int>(-y + 200));
  rootNode->addChild(xunyaoNode, 0, "xunyao");
}
