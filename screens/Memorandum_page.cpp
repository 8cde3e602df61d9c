// The memo book's entries page: the current and the earlier list, with their marks.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/GameFonts.h"
#include "common/UiSounds.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "screens/Memorandum.h"
#include "screens/MemorandumLists.h"

namespace {

engine::NamedStore defaults() {
  return engine::Store::named();
}

// Where a mark of picture n sits against its place in the text.
engine::Vec2 markCorrection(int n) {
  // Pictures 0 and 1 need no shift, and a number outside 0 to 7 gets none either, so an unlisted
  // picture is still drawn at its plain text place.
  static const engine::Vec2 kCorrections[] = {{0, 0},   {0, 0},   {-10, 7}, {-14, 18},
                                              {-2, 23}, {-2, 13}, {-8, 8},  {-10, 10}};
  return n >= 0 && n < 8 ? kCorrections[n] : engine::Vec2(0, 0);
}

// A point of the text after `bytes` bytes: the texts are of three-byte characters, 15 to a line of
// 32-point characters, 45 points high.
engine::Vec2 textPlace(size_t bytes, float height) {
  // Bytes divided by three give the character index, and its remainder by 15 the column. A line is
  // 45 bytes long and also 45 points high, so bytes / 45 * 45 is already the drop in points. With
  // 51 bytes the index is 17: column 2, x = 64, one line down, y = height - 45.
  return {static_cast<float>((bytes / 3) % 15 * 32), height - static_cast<float>(bytes / 45 * 45)};
}

// Looks at every third byte for a UTF-8 lead byte of 0xE0 to 0xEF and requires the last character
// to be complete. One ASCII letter or digit anywhere makes it false; an empty text gives true.
bool ofThreeByteCharacters(const std::string& text) {
  for (size_t i = 0; i < text.size(); i += 3) {
    if ((static_cast<unsigned char>(text[i]) & 0xF0) != 0xE0 || i + 3 > text.size()) return false;
  }
  return true;
}

// Where a completed entry's check mark is drawn. Cells fit only texts of three-byte characters;
// any other text wraps where its words fall, so the mark stands clear of it, beside its first line.
engine::Vec2 checkPlace(const std::string& shown, engine::Size label) {
  constexpr float kHalfLine = 22.5f;
  constexpr float kGap = 8;
  // The size of the text is the offset just past its last character, so the mark follows the final
  // word. 16 characters are 48 bytes: x = 32, y = height - 45 - 22.5, the middle of the second
  // line.
  if (ofThreeByteCharacters(shown)) return textPlace(shown.size(), label.height) - engine::Vec2(0, kHalfLine);
  return {label.width + kGap, label.height - kHalfLine};
}

}  // namespace

// Returns an empty view 1030 points high. Its anchor is the middle of its top edge, so y = 1150 is
// where the top lies. The name matters: switchLabel finds the two views by it.
engine::ScrollView* Memorandum::pageView(const char* name) {
  auto* view = engine::ScrollView::create();
  view->setName(name);
  view->setDirection(engine::ScrollView::Direction::Vertical);
  view->setBounceEnabled(true);
  view->setInertiaScrollEnabled(true);
  view->setContentSize(engine::Size(720, 1030));
  view->setAnchorPoint(engine::Vec2(0.5f, 1));
  view->setPosition(360, 1150);
  return view;
}

// The tiles are anchored at their tops, so tile 0 hangs below the content and the last ones rise
// above it, which keeps a background in sight when the view bounces. A height of 1500 gives 1500 /
// 1030 + 3 = 4 tiles, with tops at 0, 1030, 2060 and 3090.
void Memorandum::fillPage(engine::ScrollView* view, engine::Node* content, int scrollHeight) {
  for (int tile = 0; tile < scrollHeight / 1030 + 3; ++tile) {
    auto* background = engine::Sprite::create("memorandum/memorandum_bg.jpg");
    background->setAnchorPoint(engine::Vec2(0, 1));
    background->setPosition(0, 1030.0f * tile);
    view->addChild(background);
  }
  view->setInnerContainerSize(engine::Size(720, static_cast<float>(scrollHeight)));
  // The content is anchored at its top and starts 100 points below the upper edge: that edge is at
  // 1030 for a list shorter than the view, at scrollHeight for a longer one.
  content->setPosition(360, scrollHeight < 1030 ? 930 : static_cast<float>(scrollHeight - 100));
  view->addChild(content, 10);
}

// Builds the page once: while rootNode has a child "bwl", a further call only shows it and neither
// reads the entries nor touches the store. The steps depend on each other: entries are sorted into
// lists, the lists become labels, the labels go into two views, and switchLabel needs both views
// in place.
void Memorandum::createBwlNode() {
  if (engine::Node* page = rootNode->getChildByName("bwl")) {
    page->setVisible(true);
    return;
  }
  // Counts the marks animated so far. getLabelByStr raises it for each one, so it must start at 0
  // before the first label is made.
  animationDelay = 0;
  currentList.clear();
  currentFirstList.clear();
  beforeList.clear();
  beforeFirstList.clear();
  defaults().setString("bwl_weidu", "1");
  if (remindingNode) remindingNode->removeChildByName("lvdian", true);
  bwlNode = engine::Node::create();
  bwlNode->setContentSize(engine::Size(720, 1280));
  bwlNode->setAnchorPoint(engine::Vec2(0, 0));
  labelIndex = 0;
  auto toggle = [this](const char* selected, const char* plain, int tag) {
    auto* first = engine::MenuItemImage::create(selected, selected);
    auto* second = engine::MenuItemImage::create(plain, plain);
    auto* item = engine::MenuItemToggle::createWithCallback([this](engine::Ref* sender) { menuToggleCallback(sender); },
                                                            {first, second});
    item->setTag(tag);
    return item;
  };
  currentToggle = toggle("memorandum/memorandum_current_selected.png", "memorandum/memorandum_current.png", 0);
  currentToggle->setAnchorPoint(engine::Vec2(0, 0.5f));
  currentToggle->setPosition(0, 230);
  beforeToggle = toggle("memorandum/memorandum_before_selected.png", "memorandum/memorandum_before.png", 1);
  beforeToggle->setAnchorPoint(engine::Vec2(1, 0.5f));
  beforeToggle->setPosition(720, 230);
  // Index 0 of a toggle is its selected picture and 1 its plain one. This one starts plain because
  // the page opens on the current list.
  beforeToggle->setSelectedIndex(1);
  auto* menu = engine::Menu::create(currentToggle, beforeToggle);
  menu->setPosition(0, 0);
  bwlNode->addChild(menu, 3, "menu");

  // Shown with the kinds they had, then turned over in reading order.
  const MemoEntries entries = readMemoEntries();
  std::vector<MemoEntry> current;
  std::vector<MemoEntry> before;
  // Entries marked first go straight into their own lists in the order read; the others wait to be
  // ordered by byWeight. The kinds come from the entries read above, so what updateBwlState does
  // to an entry does not alter how it is drawn this time.
  for (const MemoEntry& entry : entries.all) {
    if (entry.first && entry.current) currentFirstList.push_back(bwl::create(entry.key, entry.kind));
    if (entry.first && !entry.current) beforeFirstList.push_back(entry.key);
    if (!entry.first) (entry.current ? current : before).push_back(entry);
    // A copy, since updateBwlState takes a pointer it may write through and the entries are const.
    std::vector<std::string> parts = entry.parts;
    updateBwlState(entry.key, &parts);
  }
  for (const MemoEntry& entry : byWeight(current)) currentList.push_back(bwl::create(entry.key, entry.kind));
  for (const MemoEntry& entry : byWeight(before)) beforeList.push_back(entry.key);

  // Laid out from the bottom up: the oldest first, "bwl_str_1" on top.
  std::vector<engine::Node*> currentNodes;
  // Creating a label also takes its turn in the animation. Marks therefore appear from the bottom
  // of the current list upwards, and those of the before list follow on the same count although
  // that view is hidden at first.
  for (auto entry = currentList.rbegin(); entry != currentList.rend(); ++entry) {
    currentNodes.push_back(getLabelByStr(entry->key, entry->kind));
  }
  for (const bwl& entry : currentFirstList) currentNodes.push_back(getLabelByStr(entry.key, entry.kind));
  std::vector<engine::Node*> beforeNodes;
  for (auto key = beforeList.rbegin(); key != beforeList.rend(); ++key) beforeNodes.push_back(getLabelByStr(*key));
  for (const std::string& key : beforeFirstList) beforeNodes.push_back(getLabelByStr(key));
  auto* currentView = pageView("current");
  layOutList(currentView, currentNodes);
  bwlNode->addChild(currentView, 1);
  auto* beforeView = pageView("before");
  layOutList(beforeView, beforeNodes);
  beforeView->setVisible(false);
  bwlNode->addChild(beforeView, 1);
  // Looks the views up as children of bwlNode, so it has to come after both were added.
  switchLabel(0);
  rootNode->addChild(bwlNode, 0, "bwl");
}

// Stacks the entries upwards from y = 0, each anchored at its bottom edge, with a line midway in a
// 40-point gap. Entries 45 and 90 high lie at 0 and 85 with the line at 65; the list is 175 high
// and the scroll height 375. An empty list gives height 0 and a scroll height of 200.
void Memorandum::layOutList(engine::ScrollView* view, const std::vector<engine::Node*>& entries) {
  auto* list = engine::Node::create();
  list->setAnchorPoint(engine::Vec2(0.5f, 1));
  float y = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i]->setPosition(360, y);
    list->addChild(entries[i], 10);
    y += entries[i]->getContentSize().height;
    if (i + 1 == entries.size()) break;
    y += 20;
    auto* line = engine::Sprite::create("memorandum/memorandum_xian.png");
    line->setPosition(360, y);
    list->addChild(line, 10);
    y += 20;
  }
  list->setContentSize(engine::Size(720, y));
  // The extra 200 leaves 100 points above the list, where fillPage puts its top, and 100 below it
  // once the list is longer than the view.
  fillPage(view, list, static_cast<int>(y + 200));
}

// Makes one entry as a node the size of its text, with the marks laid over it. It also writes to
// the store and advances animationDelay, so calling it twice for a key does not give the same
// result.
engine::Node* Memorandum::getLabelByStr(const std::string& key, const std::string& kind) {
  const MemoText words = parseMemoText(text(key));
  auto* label = engine::Label::createWithTTF(words.shown, kPlainFont, 32);
  // 480 is 15 characters of 32 points, the line that textPlace reckons with. Changing the width or
  // the font size alone would move the marks off their words.
  label->setMaxLineWidth(480);
  label->setColor({50, 8, 8});
  label->setAnchorPoint(engine::Vec2(0, 0));
  auto* entry = engine::Node::create();
  const engine::Size size = label->getContentSize();
  entry->setContentSize(size);
  entry->setAnchorPoint(engine::Vec2(0.5f, 0));
  entry->addChild(label);
  for (const MemoMark& mark : words.marks) {
    const std::string value = defaults().getString(mark.key, "0");
    // A mark's stored value is "0" or absent while it is not to be shown, "1" when it is to be
    // drawn in for the first time, and "2" when it has been. Any other value leaves it at 0
    // percent.
    if (value == "0") continue;
    auto* red = engine::ProgressTimer::create(
        engine::Sprite::create(engine::format("memorandum/memorandum_red_%d.png", mark.picture)));
    red->setAnchorPoint(engine::Vec2(0, 1));
    red->setPosition(textPlace(mark.offset, size.height) + markCorrection(mark.picture));
    red->setPercentage(0);
    entry->addChild(red, 1);
    if (value == "1") {
      // Each mark waits for the one before: the first starts at 0.5 seconds and runs for one, the
      // second starts at 1.5.
      red->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(animationDelay) + 0.5f),
                                              engine::ProgressFromTo::create(1, 0, 100)));
      // Stored as soon as the animation is set up, not when it ends, so the next build shows the
      // mark whole even if the page is left early.
      defaults().setString(mark.key, "2");
      ++animationDelay;
    } else if (value == "2") {
      red->setPercentage(100);
    }
  }
  if (kind == "0") {
    auto* dot = engine::Sprite::create("memorandum/memorandum_reminding.png");
    dot->setAnchorPoint(engine::Vec2(0.5f, 1));
    dot->setPosition(-30, size.height - 7);
    entry->addChild(dot, 0);
  } else if (kind == "2") {
    auto* check = engine::ProgressTimer::create(engine::Sprite::create("memorandum/memorandum_duihao.png"));
    check->setType(engine::ProgressTimer::Type::Bar);
    check->setMidpoint(engine::Vec2(0, 0));
    // A bar that changes only in x from a midpoint at the left: the check mark is uncovered from
    // left to right.
    check->setBarChangeRate(engine::Vec2(1, 0));
    check->setAnchorPoint(engine::Vec2(0, 0.5f));
    check->setPosition(checkPlace(words.shown, size));
    check->setPercentage(0);
    entry->addChild(check, 1);
    // Nothing is stored for the check mark, so it is drawn in anew whenever the label is built.
    check->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(animationDelay) + 0.5f),
                                              engine::ProgressTo::create(0.5f, 100)));
    ++animationDelay;
  }
  return entry;
}

void Memorandum::menuToggleCallback(engine::Ref* sender) {
  engine::AudioEngine::instance().playEffect(kButtonSound, false, 1, 0, 1);
  auto* pressed = dynamic_cast<engine::MenuItemToggle*>(sender);
  if (!pressed) return;
  // Index 0 here means the press has just turned this toggle to its selected picture, so the other
  // one is set to plain and the views change over.
  if (pressed->getTag() == 0 && currentToggle->getSelectedIndex() == 0) {
    beforeToggle->setSelectedIndex(1);
    switchLabel(0);
  } else if (pressed->getTag() == 1 && beforeToggle->getSelectedIndex() == 0) {
    currentToggle->setSelectedIndex(1);
    switchLabel(1);
  }
  // Pressing the toggle already chosen turns it to plain and matches neither branch; this puts its
  // selected picture back.
  pressed->setSelectedIndex(0);
}

void Memorandum::switchLabel(int index) {
  labelIndex = index;
  if (engine::Node* current = bwlNode->getChildByName("current")) current->setVisible(index == 0);
  if (engine::Node* before = bwlNode->getChildByName("before")) before->setVisible(index != 0);
}
