// What the episodes show besides their figures: speech, banners, popups, buttons and red dots.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "home/HelloWorld.h"
#include "screens/Memorandum.h"

namespace {

constexpr int kSparkleZ = 999;

}  // namespace

void HelloWorld::speak(const std::string& key, int figure, int index, int mode, float seconds) {
  // A figure that is not on the map reaches ShuoHua as a null node.
  ShuoHua(Loadtext(key), figureNode(figure), index, mode, seconds);
}

void HelloWorld::banner(const std::string& key) {
  msgbox(Loadtext(key));
}

// With grant set, OpenHuoDe takes over the whole list. Otherwise the popup is opened here and
// booked as Shown; title kind 1 picks one heading and any other value the second.
void HelloWorld::openItemsGained(const std::array<JiaoYiDATA, 5>& list, int titleKind, bool grant) {
  if (grant) {
    OpenHuoDe(list, titleKind);
    return;
  }
  OpenUI_Edit(11, true);
  Callsound(2);
  showItemPopup(list, Loadtext(titleKind == 1 ? "HuoDeWP1" : "HuoDeWP2"), PopupBooking::Shown);
}

void HelloWorld::itemsChanged() {
  ZhiZao_LvDian();
}

void HelloWorld::walkResident(int character, int code) {
  RenWu_Run(character, code);
}

void HelloWorld::openChoice(const std::string& prefix, int items) {
  eventSelectBox(prefix, items);
}

void HelloWorld::showMenu(bool shown) {
  // Showing fades the menu in, while hiding takes effect at once.
  if (shown) {
    fadeMenuIn();
  } else if (engine::Node* menu = homeNode("an_Node")) {
    menu->setVisible(false);
  }
}

void HelloWorld::fadeTradeButton(bool shown) {
  laifang_an_ac(0, shown);
}

void HelloWorld::addSparkle(const std::string& name) {
  engine::Node* node = homeNode(name.c_str());
  if (!node) return;
  if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create("du_img/guangquan.plist")) {
    // The position counts from the node's own corner, so the sparkle moves with the node.
    sparkle->setPosition(50, 50);
    node->addChild(sparkle, kSparkleZ);
  }
}

void HelloWorld::removeChildren(const std::string& name) {
  // Takes away every child, sparkles from addSparkle as well as anything else hung there.
  if (engine::Node* node = homeNode(name.c_str())) node->removeAllChildren();
}

void HelloWorld::showNode(const std::string& name, int opacity) {
  engine::Node* node = homeNode(name.c_str());
  if (!node) return;
  node->setVisible(true);
  // A negative opacity keeps the node's present one; others must fit 0 to 255.
  if (opacity >= 0) node->setOpacity(static_cast<uint8_t>(opacity));
}

void HelloWorld::revealButton(const std::string& word, bool sparkle) {
  // The word "cangku" gives "Button_cangku", and the sparkle is looked up under the same full
  // name.
  const std::string name = "Button_" + word;
  engine::Node* button = menuButton(name.c_str());
  if (!button) return;
  button->setVisible(true);
  button->setOpacity(255);
  if (sparkle) addSparkle(name);
}

void HelloWorld::showRedDot(const std::string& name, bool blinking) {
  engine::Node* dot = menuButton(name.c_str());
  if (!dot) return;
  dot->setVisible(true);
  if (!blinking) return;
  // One blink lasts 0.8 s, down to 50 and back to 255, so the dot dims without vanishing. It
  // repeats until the node's actions are stopped.
  dot->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(0.5f, 50), engine::FadeTo::create(0.3f, 255))));
}

void HelloWorld::memo(const std::string& key, bool done, bool create) {
  // Without a memo layer the change is dropped.
  if (bwlLayer) bwlLayer->updateBwlState(key, {}, done, create);
}

void HelloWorld::achievementToast(float delay) {
  ChengJiuMsgbox(delay);
}
