/*
 * Runs the furnace screen: the player taps owned ingredients into slots, takes them back or brews
 * them, and the new quantities are stored. Filling a slot leaves wupinList alone; only
 * lianzhidanyao changes quantities, so what a button shows is the owned quantity less the units in
 * the slots. wupinList has to be filled before OpenDanLu, which lists its items and remembers
 * their quantities for the later save. The layout root reports its buttons to DanLuAn, while the
 * item buttons go straight to DanLutouchButton. The owner closes the screen and may forbid saving.
 */
#include "screens/DanLu.h"

#include <cmath>

#include "common/GameFonts.h"
#include "common/MyClass.h"
#include "common/RandomNumber.h"
#include "common/SharedKeys.h"
#include "common/UiSounds.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/DanLuOwner.h"
#include "screens/HelpBox.h"

namespace {

constexpr const char* kLayout = "danlu.csb";
constexpr int kButtonTag = 1000;
constexpr int kRemainingTag = 10000;
constexpr int kHelpHeight = 400;
constexpr int kTouchEnded = 8;

void setText(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

std::string units(float count) {
  return engine::format("%.0f", count);
}

}  // namespace

DanLu* DanLu::create() {
  return engine::createAutoreleased<DanLu>();
}

bool DanLu::init() {
  return Layer::init();
}

float DanLu::getARandomNumber(unsigned lo, unsigned hi) {
  return randomNumberBetween(lo, hi);
}

// The owner may be left out: "X" then does nothing, and a brew is still saved.
void DanLu::setCallBackFunc(DanLuOwner* furnaceOwner) {
  owner = furnaceOwner;
}

void DanLu::OpenDanLu(float mode) {
  registerMyClassReader();
  slots = {};
  // Only a negative mode opens the screen; other values just empty the slots.
  if (mode >= 0) return;
  openedQuantities.clear();
  // updatePropUserDefault measures the change in stacked items against these, so they are taken
  // before a brew can alter them.
  for (const DanLuDATA& record : wupinList) openedQuantities.push_back(record.quantity);
  rootNode = loadMyClassRoot(kLayout, "furnace");
  if (!rootNode) {
    // Without its layout the furnace has no close button: hand it back at once.
    scheduleOnce(
        [this](float) {
          // The owner is read when the timer fires, after OpenDanLu has returned.
          if (owner) owner->closeDanLu(this);
        },
        0, "DanLu_close");
    return;
  }
  addChild(rootNode, 101);
  rootNode->setCallBackFunc(this, engine::callfuncNSelector(&DanLu::DanLuAn));
  int listed = 0;
  for (int item = 0; item < static_cast<int>(kRecords); ++item) {
    // `listed` counts the buttons made, so the grid has no gaps, while `item` stays the index into
    // wupinList.
    if (wupinList[item].quantity > 0 && furnace::isIngredient(item)) addItemButton(item, listed++);
  }
}

void DanLu::addItemButton(int item, int n) {
  const DanLuDATA& record = wupinList[item];
  auto* button = engine::Button::create("an.png", "an.png");
  button->setOpacity(0);
  // Keeps the icon and labels visible although the button itself has opacity 0.
  button->setCascadeOpacityEnabled(false);
  button->setAnchorPoint(engine::Vec2(0, 0));
  button->setPosition(static_cast<float>(85 + 117 * (n % 5)), static_cast<float>(505 - 130 * (n / 5)));
  // The tag carries the item's index to DanLutouchButton and lets showRemaining find the button.
  button->setTag(item + kButtonTag);
  button->addTouchEventListener(
      [this](engine::Ref* sender, engine::Widget::TouchEventType type) { DanLutouchButton(sender, type); });
  auto* icon = engine::Sprite::create("prop/" + record.icon + ".png");
  icon->setAnchorPoint(engine::Vec2(0, 0));
  button->addChild(icon, 10);
  // The invisible button takes the taps over the whole icon.
  button->ignoreContentAdaptWithSize(false);
  button->setContentSize(icon->getContentSize());
  auto* name = engine::Label::createWithTTF(record.name1, kPlainFont, 18);
  name->setPosition(43, 5);
  button->addChild(name, 1100);
  auto* remaining = engine::Label::createWithTTF(units(record.quantity), kPlainFont, 22);
  remaining->setAnchorPoint(engine::Vec2(0, 0));
  remaining->setPosition(3, 56);
  remaining->setTag(kRemainingTag);
  button->addChild(remaining, 1100);
  rootNode->addChild(button, n);
}

// The first match is enough, since DanLutouchButton puts an item into one slot at most.
float DanLu::unitsInSlots(int item) const {
  for (const furnace::Slot& slot : slots) {
    if (slot.used && slot.item == item) return slot.count;
  }
  return 0;
}

void DanLu::showRemaining(int item) {
  engine::Node* button = rootNode ? rootNode->getChildByTag(item + kButtonTag) : nullptr;
  // An item that was not listed has no button, and there is nothing to update.
  if (!button) return;
  if (auto* remaining = dynamic_cast<engine::Label*>(button->getChildByTag(kRemainingTag))) {
    remaining->setString(units(wupinList[item].quantity - unitsInSlots(item)));
  }
}

void DanLu::DanLutouchButton(engine::Ref* sender, engine::Widget::TouchEventType type) {
  if (type != engine::Widget::TouchEventType::Ended) return;
  auto* button = dynamic_cast<engine::Node*>(sender);
  const int item = button ? button->getTag() - kButtonTag : -1;
  // The index comes from a tag, so it is checked before it reaches wupinList.
  if (item < 0 || item >= static_cast<int>(kRecords)) return;
  int chosen = -1;
  // A slot that already holds the item comes first, then the first empty one. With item 5 in slot
  // 0 and slot 1 empty, a tap on 5 adds to slot 0 and a tap on 9 takes slot 1. When other items
  // hold all the slots, the tap does nothing.
  for (int slot = 0; slot < furnace::kSlots && chosen < 0; ++slot) {
    if (slots[slot].used && slots[slot].item == item) chosen = slot;
  }
  for (int slot = 0; slot < furnace::kSlots && chosen < 0; ++slot) {
    if (!slots[slot].used) chosen = slot;
  }
  if (chosen < 0) return;
  furnace::Slot& slot = slots[chosen];
  // The slot's units are still part of the owned quantity: with 3 owned and 3 in the slot, 3 - 3 <
  // 1 refuses another.
  if (wupinList[item].quantity - slot.count < 1) return;
  if (slot.used) {
    slot.count += 1;
  } else {
    slot = {item, 1, 1};
    auto* icon = engine::Sprite::create("prop/" + wupinList[item].icon + ".png");
    icon->setAnchorPoint(engine::Vec2(0, 0));
    if (engine::Node* holder = rootNode->getChildByName(engine::format("img_%d", chosen))) holder->addChild(icon, 10);
  }
  showSlot(chosen);
  showRemaining(item);
}

void DanLu::showSlot(int slot) {
  const bool held = slots[slot].used != 0;
  setText(rootNode->getChildByName(engine::format("num_%d", slot)), held ? units(slots[slot].count) : "");
  setText(rootNode->getChildByName(engine::format("name_%d", slot)), held ? wupinList[slots[slot].item].name1 : "");
}

void DanLu::clearSlot(int slot) {
  // Emptied before showSlot, which reads the slot to decide between its texts and blanks.
  slots[slot] = {};
  showSlot(slot);
  if (engine::Node* holder = rootNode->getChildByName(engine::format("img_%d", slot))) holder->removeAllChildren();
}

void DanLu::DanLuAn(engine::Node*) {
  // The root reports every phase of a touch; a tap acts once, on its click or its touch's end.
  const int phase = rootNode->eventCode;
  // Cleared so that this touch's phase is not read again with the next report.
  rootNode->eventCode = 0;
  if (phase != 0 && phase != kTouchEnded) return;
  const std::string name = rootNode->callbackName;
  if (name == "X") {
    if (owner) owner->closeDanLu(this);
  } else if (name == "lianzhi") {
    bool empty = true;
    for (const furnace::Slot& slot : slots) empty = empty && !slot.used;
    if (empty) {
      showToastRoll(scriptText("script_5185_text_1").c_str());
    } else {
      lianzhidanyao();
    }
  } else if (name.size() == 3 && name.compare(0, 2, "bt") == 0 && name[2] >= '0' && name[2] <= '3') {
    // The digit is the slot: "bt2" gives '2' - '0' = 2.
    takeOneBack(name[2] - '0');
  } else if (name == "wen") {
    Clickwenhao(rootNode);
  }
}

void DanLu::takeOneBack(int slot) {
  furnace::Slot& held = slots[slot];
  // Kept aside because clearSlot wipes the slot before showRemaining needs the item.
  const int item = held.item;
  if (held.count > 1) {
    held.count -= 1;
    showSlot(slot);
  } else if (held.count == 1) {
    clearSlot(slot);
  } else {
    return;
  }
  showRemaining(item);
}

// Brews on copies of the quantities and slots, then writes the quantities back. The slots are
// emptied before the buttons are refreshed, as showRemaining would otherwise take the spent units
// off a second time. Saving comes last, from the new quantities.
void DanLu::lianzhidanyao() {
  std::vector<float> quantities;
  quantities.reserve(kRecords);
  for (const DanLuDATA& record : wupinList) quantities.push_back(record.quantity);
  const furnace::Slots used = slots;
  const int product =
      furnace::brew(used, quantities, [](unsigned lo, unsigned hi) { return getARandomNumber(lo, hi); });
  for (size_t item = 0; item < kRecords; ++item) wupinList[item].quantity = quantities[item];
  for (int slot = 0; slot < furnace::kSlots; ++slot) clearSlot(slot);
  for (const furnace::Slot& slot : used) {
    if (slot.item != 0) showRemaining(slot.item);
  }
  showToastRoll(product);
  updatePropUserDefault();
}

std::string DanLu::scriptText(const char* key) {
  return engine::readPropertyListFile("fonts/script_string.xml").at(key).asString();
}

void DanLu::showToastRoll(int itemId) {
  // An id outside the table leaves the name blank, and the toast shows just the leading text.
  const std::string name = itemId >= 0 && itemId < static_cast<int>(kRecords) ? wupinList[itemId].name1 : "";
  showToastRoll((scriptText("script_5183_text_1") + name).c_str());
}

void DanLu::showToastRoll(const char* text) {
  // Only one toast is up at a time; a new one replaces the old at once.
  removeChildByName("roll_toast");
  engine::TTFConfig config;
  config.fontFilePath = kPlainFont;
  config.fontSize = 32;
  config.distanceFieldEnabled = true;
  config.outlineSize = 2;
  auto* toast = engine::Label::createWithTTF(config, text, engine::TextHAlignment::Center, 720);
  toast->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
  toast->setPosition(360, 900);
  addChild(toast, 99999999, "roll_toast");
  // The rise lasts 1 second and the fades 0.3 + 0.7, so the toast is removed as both end.
  toast->runAction(engine::Spawn::create(
      engine::MoveBy::create(1, {0, 80}),
      engine::Sequence::create(engine::FadeIn::create(0.3f), engine::FadeOut::create(0.7f),
                               engine::CallFuncN::create([this](engine::Node* node) { removeToast4(node); }))));
}

void DanLu::removeToast4(engine::Node*) {
  removeChildByName("roll_toast");
}

// Writes the items as "index,count" pairs joined by "_", such as "3,12_7,4". An item is left out
// when both its count and its quantity are zero or less, so one just used up can still be written
// with 0.
void DanLu::updatePropUserDefault() {
  if (owner && !owner->keepsFurnaceChanges()) return;
  std::string list;
  for (size_t item = 0; item < kRecords; ++item) {
    const DanLuDATA& record = wupinList[item];
    if (record.count <= 0 && record.quantity <= 0) continue;
    int count = static_cast<int>(record.quantity);
    if (record.stackSize > 1) {
      // Stacked items change by whole stacks, as the owner takes them back.
      const float given = item < openedQuantities.size() ? openedQuantities[item] : record.quantity;
      // With a count of 23 in stacks of 5, going from 4 units to 2 gives 23 - 2 * 5 = 13.
      // record.count is not changed here, so a second brew is again measured from the opening and
      // nothing is taken off twice.
      count = std::max(0, record.count + static_cast<int>(record.quantity - given) * record.stackSize);
    }
    if (!list.empty()) list += "_";
    list += engine::format("%d,%d", static_cast<int>(item), count);
  }
  engine::Store::named().setString(shared_keys::kWPList, list);
}

void DanLu::Clickwenhao(engine::Ref*) {
  engine::AudioEngine::instance().playEffect(kButtonSound, false, 1, 0, 1);
  const engine::Value::Map texts = engine::readPropertyListFile("fonts/string.xml");
  helpNode = buildHelpBox(this, 999999, kHelpHeight, texts.at("help_danlu_name").asString(),
                          texts.at("help_danlu_text").asString(), "furnace");
  if (helpNode) helpNode->setCallBackFunc(this, engine::callfuncNSelector(&DanLu::CallBack_help));
}

void DanLu::CallBack_help(engine::Node*) {
  if (!helpNode) return;
  helpNode->removeFromParent();
  // Cleared so that a further report from the help box finds nothing to remove.
  helpNode = nullptr;
}
