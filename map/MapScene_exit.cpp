/*
 * Opens an exit prompt over the map when the Back key is released, and closes it again. The dialog
 * pointer and its state number change together: opening sets both, closing clears both. A second
 * Back release takes the same close path as the button. Confirming stores a mark through MapSave
 * and then asks WeiXinShare to leave the game.
 */
#include "common/WeiXinShare.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

namespace {

constexpr int kExitShown = 80;
constexpr int kExitZ = 9999999;

}  // namespace

void MapScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key != engine::KeyCode::Back) return;
  // Without this branch a second Back release would add another dialog and lose the pointer to the
  // first.
  if (exitDialogState == kExitShown) {
    menuCallbackclose(nullptr);
    return;
  }
  exitDialogState = kExitShown;
  exitDialog = engine::Sprite::create();
  exitDialog->setAnchorPoint(engine::Vec2(0, 0));
  addChild(exitDialog, kExitZ);
  auto* cover = engine::Sprite::create("hei.png");
  cover->setAnchorPoint(engine::Vec2(0, 0));
  cover->setScale(100);
  cover->setOpacity(210);
  exitDialog->addChild(cover);
  // The cover takes every tap that misses the two buttons, so the map below stays still.
  auto* taps = engine::EventListenerTouchOneByOne::create();
  taps->setSwallowTouches(true);
  taps->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  // The listener ranks by the cover's place in the drawing order, so the menu, added later and
  // drawn above it, gets a tap first.
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(taps, cover);
  auto* background = engine::Sprite::create("du_img/exit_bg.png");
  background->setPosition(360, 720);
  exitDialog->addChild(background);
  auto* close = engine::MenuItemImage::create("du_img/exit_an2.jpg", "du_img/exit_an2.jpg",
                                              [this](engine::Ref* sender) { menuCallbackclose(sender); });
  close->setName("exit_close");
  close->setPosition(172, 80);
  auto* ok = engine::MenuItemImage::create("du_img/exit_an1.jpg", "du_img/exit_an1.jpg",
                                           [this](engine::Ref* sender) { menuCallbackok(sender); });
  ok->setName("exit_ok");
  ok->setPosition(430, 80);
  auto* menu = engine::Menu::create(close, ok);
  menu->setPosition(0, 0);
  background->addChild(menu);
}

void MapScene::menuCallbackclose(engine::Ref*) {
  exitDialogState = 0;
  // Both the Back key and the button arrive here, so the pointer is tested before use and cleared
  // afterwards.
  if (exitDialog) exitDialog->removeFromParent();
  exitDialog = nullptr;
}

void MapScene::menuCallbackok(engine::Ref*) {
  // The mark is written first, so it does not depend on what happens after the exit call.
  uploaddenglu();
  WeiXinShare::GoExitGame();
}

void MapScene::uploaddenglu() {
  MapSave::setDenglu("ok");
}
