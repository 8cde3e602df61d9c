/*
 * Builds a tap menu that starts transparent and disabled, and turns itself on through the last
 * action of its own sequence.
 */
#include "map/TapMenus.h"

#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"

engine::CallFuncN* enableMenu() {
  // The cast is unchecked, so this action may run only on a Menu.
  return engine::CallFuncN::create([](engine::Node* node) { static_cast<engine::Menu*>(node)->setEnabled(true); });
}

engine::Menu* fadingTapMenu(engine::MenuItem* tap, const std::string& name, uint8_t opacity, float delay) {
  tap->setTag(0);
  tap->setPosition(360, 640);
  auto* menu = engine::Menu::createWithItem(tap);
  menu->setPosition(0, 0);
  menu->setEnabled(false);
  menu->setOpacity(0);
  menu->setName(name);
  menu->runAction(
      engine::Sequence::create(engine::FadeTo::create(0.2f, opacity), engine::DelayTime::create(delay), enableMenu()));
  return menu;
}
