// The memo book's frame: top bar, close button, the three tabs and the picture tip.
#include "screens/Memorandum.h"

#include "common/GameFonts.h"
#include "common/UiSounds.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

const engine::Color3B kSelectedTab{214, 207, 202};
const engine::Color3B kOtherTab{131, 125, 121};
// Height of a tab that is not selected; the selected one stands at 0. toggleTag reads this
// position to tell whether a tab is already open, so it has to stay below zero.
constexpr float kLowered = -40;

// `page` is what init compares with its `tab` argument, while `name`, `title` and `subtitle` are
// keys for text(). The order in the table fixes each tab's tag: index 0 has tag 1.
struct Tab {
  const char* page;
  const char* name;
  const char* title;
  const char* subtitle;
  float x;
};
constexpr Tab kTabs[] = {
    {"bwl", "memorandum_label_1", "beiwanglu", "beiwanglu1", 145},
    {"note", "memorandum_label_2", "wodebiji", "wodebiji1", 360},
    {"xunyao", "memorandum_label_3", "xunyaotongben", "xunyaotongben1", 575},
};

void clickSound() {
  engine::AudioEngine::instance().playEffect(kButtonSound, false, 1, 0, 1);
}

engine::Action* blinking() {
  return engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(0.5f, 125), engine::FadeTo::create(0.5f, 255)));
}

void colourTab(engine::Node* tab, bool selected) {
  if (auto* name = dynamic_cast<engine::Label*>(tab->getChildByName("label"))) {
    name->setColor(selected ? kSelectedTab : kOtherTab);
  }
}

}  // namespace

// The file is read on the first call and kept for the rest of the run, shared by every book. The
// key must exist, as there is no fallback text.
std::string Memorandum::text(const std::string& key) const {
  static const engine::Value::Map texts = engine::readPropertyListFile("fonts/string.xml");
  return texts.at(key).asString();
}

// Clears the page pointers first, because they belong to the tree of an earlier screen. `tab` must
// be one of the page names in kTabs: for another value no page is built and all three tabs stay
// raised, which makes toggleTag ignore them.
engine::Node* Memorandum::init(const std::string& tab) {
  bwlNode = noteNode = xunyaoNode = nullptr;
  rootNode = engine::Node::create();
  rootNode->setContentSize(engine::Size(720, 1280));
  rootNode->setAnchorPoint(engine::Vec2(0, 0));
  rootNode->setName("memorandum_" + tab);
  auto* top = engine::Sprite::create("memorandum/memorandum_top_bg.png");
  top->setAnchorPoint(engine::Vec2(0, 1));
  top->setPosition(0, 1280);
  rootNode->addChild(top, 2, "top_bg");
  titleLabel = engine::Label::createWithTTF(text("beiwanglu"), kPlainFont, 36);
  titleLabel->setAnchorPoint(engine::Vec2(0, 0));
  titleLabel->setPosition(130, 1192);
  rootNode->addChild(titleLabel, 3);
  subtitleLabel = engine::Label::createWithTTF(text("beiwanglu1"), kPlainFont, 20);
  subtitleLabel->setAnchorPoint(engine::Vec2(0, 0));
  subtitleLabel->setPosition(130, 1170);
  subtitleLabel->setOpacity(204);
  rootNode->addChild(subtitleLabel, 3);
  auto* bottom = engine::Sprite::create("memorandum/memorandum_bottom_bg.png");
  bottom->setAnchorPoint(engine::Vec2(0, 0));
  rootNode->addChild(bottom, 2, "bottom_bg");
  // Takes every touch the book's own controls leave.
  auto* catcher = engine::MenuItemImage::create("yixiangsu_touming.png", "yixiangsu_touming.png", [](engine::Ref*) {});
  catcher->setScale(720, 1280);
  catcher->setAnchorPoint(engine::Vec2(0, 0));
  auto* catcherMenu = engine::Menu::create(catcher);
  catcherMenu->setPosition(0, 0);
  // At z -1 it lies beneath the notes and herb pages at 0 and the bars and buttons at 2 and 3.
  rootNode->addChild(catcherMenu, -1);

  // The button callbacks hold a bare `this`, so the book must outlive every screen it has built.
  auto* close = engine::MenuItemImage::create("memorandum/memorandum_close.png", "memorandum/memorandum_close.png",
                                              [this](engine::Ref* sender) { menuClose(sender); });
  close->setName("memorandum_close");
  close->setPosition(620, 1210);
  engine::MenuItemImage* tabs[3];
  for (int i = 0; i < 3; ++i) {
    tabs[i] = engine::MenuItemImage::create("memorandum/memorandum_bottom_title.png",
                                            "memorandum/memorandum_bottom_title.png",
                                            [this](engine::Ref* sender) { toggleTag(sender); });
    tabs[i]->setAnchorPoint(engine::Vec2(0.5f, 0));
    tabs[i]->setTag(i + 1);
    tabs[i]->setName(std::string("tab_") + kTabs[i].page);
    tabs[i]->setPosition(kTabs[i].x, 0);
    auto* name = engine::Label::createWithTTF(text(kTabs[i].name), kPlainFont, 22);
    name->setPosition(86.5f, 70);
    tabs[i]->addChild(name, 1, "label");
    auto* opened = engine::Label::createWithTTF(text("yidakai"), kPlainFont, 22);
    opened->setColor({142, 127, 121});
    opened->setPosition(86.5f, 27);
    tabs[i]->addChild(opened, 1);
    // Has to follow the addChild of the name, since colourTab looks the label up by its node name.
    colourTab(tabs[i], tab == kTabs[i].page);
  }
  bwlTab = tabs[0];
  noteTab = tabs[1];
  xunyaoTab = tabs[2];
  // createNoteNode sets this flag back to false, so a screen built after the notes were shown has
  // no dot until the flag is set again.
  if (engine::Store::named().getBool("note_lvdian", false)) {
    auto* dot = engine::Sprite::create("res/img/hongdian.png");
    dot->setAnchorPoint(engine::Vec2(0, 1));
    dot->setPosition(10, noteTab->getContentSize().height - 10);
    noteTab->addChild(dot, 0, "hongdian");
    dot->runAction(blinking());
  }
  auto* menu = engine::Menu::create(close, bwlTab, noteTab, xunyaoTab);
  menu->setPosition(0, 0);
  rootNode->addChild(menu, 3);
  // The page is built only now because the create methods hang it into rootNode. The other two
  // tabs are lowered at once, without the movement toggleTag uses.
  for (int i = 0; i < 3; ++i) {
    if (tab != kTabs[i].page) continue;
    showPage(i + 1);
    for (int other = 0; other < 3; ++other) {
      if (other != i) tabs[other]->setPositionY(kLowered);
    }
  }
  return rootNode;
}

void Memorandum::showPage(int tag) {
  if (tag == 1) createBwlNode();
  if (tag == 2) createNoteNode();
  if (tag == 3) createXunYaoNode();
}

void Memorandum::toggleTag(engine::Ref* sender) {
  clickSound();
  auto* pressed = dynamic_cast<engine::Node*>(sender);
  // A tab at 0 is the open one, and pressing it does nothing beyond the click sound. A tab still
  // on its way up is below zero and passes, which merely selects it again.
  if (!pressed || pressed->getPositionY() >= 0) return;
  engine::Node* pages[] = {bwlNode, noteNode, xunyaoNode};
  engine::MenuItemImage* tabs[] = {bwlTab, noteTab, xunyaoTab};
  for (int i = 0; i < 3; ++i) {
    engine::MenuItemImage* tab = tabs[i];
    // Ends a move left over from a quick earlier press, which would otherwise pull the tab towards
    // its old height while the new move runs.
    tab->stopAllActions();
    const bool chosen = tab == pressed;
    tab->runAction(engine::MoveTo::create(chosen ? 0.2f : 0.05f, {tab->getPositionX(), chosen ? 0 : kLowered}));
    colourTab(tab, chosen);
    // A page pointer is null until its tab has been opened once. Hiding comes before showPage,
    // which builds the chosen page or makes the existing one visible again.
    if (!chosen && pages[i]) pages[i]->setVisible(false);
  }
  const int tag = pressed->getTag();
  // The tag minus one indexes kTabs below, so anything outside 1 to 3 has to stop here.
  if (tag < 1 || tag > 3) return;
  showPage(tag);
  titleLabel->setString(text(kTabs[tag - 1].title));
  subtitleLabel->setString(text(kTabs[tag - 1].subtitle));
}

void Memorandum::setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN callback) {
  ownerNode = owner;
  closeCallback = callback;
}

// The pointers are cleared before the owner is called, so an owner that opens the book again from
// its callback does not have the new screen's pointers wiped afterwards. The call needs both the
// owner and the function; with either one unset the screen is just removed.
void Memorandum::menuClose(engine::Ref* sender) {
  clickSound();
  if (rootNode) rootNode->removeFromParentAndCleanup(true);
  rootNode = bwlNode = noteNode = xunyaoNode = nullptr;
  if (ownerNode && closeCallback) (ownerNode->*closeCallback)(dynamic_cast<engine::Node*>(sender));
}

// Needs an open screen, as it adds straight to rootNode. The picture is itself the button that
// closes the tip, and z 114 and 115 put both parts above the pages, bars and tabs.
void Memorandum::eventSpecialTipsBG(const std::string& words, const std::string& picture) {
  auto* item = engine::MenuItemImage::create(picture, picture,
                                             [this](engine::Ref* sender) { eventSpecialTipsBgCallBack(sender); });
  item->setPosition(360, 640);
  item->setColor({150, 150, 150});
  auto* menu = engine::Menu::create(item);
  menu->setAnchorPoint(engine::Vec2(0, 0));
  menu->setPosition(0, 0);
  menu->setOpacity(0);
  menu->runAction(engine::FadeTo::create(0.3f, 222));
  rootNode->addChild(menu, 114, "event_special_tips_bg");
  auto* label = engine::Label::createWithTTF(words, kBrushFont, 32);
  label->setMaxLineWidth(500);
  label->setPosition(360, 700);
  label->setOpacity(0);
  // The delay equals the picture's fade of 0.3 seconds, so the words start once the picture
  // stands. They then rise from 700 to 715 while fading in.
  label->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.3f),
      engine::Spawn::create(engine::MoveBy::create(0.6f, {0, 15}), engine::FadeTo::create(0.6f, 255))));
  rootNode->addChild(label, 115, "event_special_tips_label");
}

// Finds both parts by the names eventSpecialTipsBG gave them, so the names must be changed in both
// places together.
void Memorandum::eventSpecialTipsBgCallBack(engine::Ref*) {
  rootNode->removeChildByName("event_special_tips_bg", true);
  rootNode->removeChildByName("event_special_tips_label", true);
}
