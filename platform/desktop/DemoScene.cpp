#include "platform/desktop/DemoScene.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace host {

using namespace engine;

Scene* DemoScene::createScene() {
  Scene* scene = Scene::create();
  scene->addChild(DemoScene::create());
  return scene;
}

DemoScene* DemoScene::create() {
  return createAutoreleased<DemoScene>();
}

bool DemoScene::init() {
  if (!Layer::init()) return false;
  Size size = getContentSize();
  addFloor();

  LayerColor* band = LayerColor::create({40, 28, 22, 220}, size.width, 160);
  band->setPosition(0, size.height - 200);
  addChild(band);
  Label* title = Label::createWithSystemFont("Gravelight", "", 64);
  title->setTextColor({240, 210, 150, 255});
  title->enableShadow();
  title->setPosition(size.width / 2, size.height - 120);
  addChild(title, 1);

  // A gem that turns for ever and bobs up and down under a flickering light.
  Sprite* gem = Sprite::create("demo/gem.png");
  gem->setPosition(size.width / 2, size.height / 2 + 100);
  gem->setScale(2.5f);
  gem->runAction(RepeatForever::create(RotateBy::create(4, 360)));
  gem->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1, {0, 40}), MoveBy::create(1, {0, -40}))));
  addChild(gem);
  Sprite* glow = Sprite::create("demo/glow.png");
  glow->setPosition(gem->getPosition());
  glow->setScale(5);
  glow->setBlendFunc(BlendFunc::ADDITIVE);
  glow->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.7f, 150), FadeTo::create(0.9f, 255))));
  addChild(glow, 1);

  addMenu();

  marker_ = LayerColor::create({120, 200, 255, 255}, 60, 60);
  marker_->setAnchorPoint({0.5f, 0.5f});
  marker_->setPosition(size.width / 2, 200);
  addChild(marker_, 3);
  auto* touches = EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [this](Touch* touch, Event*) {
    marker_->setPosition(touch->getLocation());
    return true;
  };
  touches->onTouchMoved = [this](Touch* touch, Event*) { marker_->setPosition(touch->getLocation()); };
  Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);

  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [](KeyCode key, Event*) {
    if (key == KeyCode::Back) Director::getInstance()->end();
  };
  Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
  return true;
}

void DemoScene::addFloor() {
  Size size = getContentSize();
  for (float y = 0; y < size.height; y += 128)
    for (float x = 0; x < size.width; x += 128) {
      Sprite* slab = Sprite::create("demo/stone.png");
      slab->setAnchorPoint({0, 0});
      slab->setPosition(x, y);
      addChild(slab);
    }
}

void DemoScene::addMenu() {
  Size size = getContentSize();
  counter_ = Label::createWithSystemFont("Pressed 0 times", "", 36);
  counter_->setPosition(size.width / 2, 520);
  counter_->enableOutline({20, 12, 8, 255}, 2);
  addChild(counter_, 2);

  MenuItemImage* press = MenuItemImage::create("demo/button.png", "demo/button_selected.png", [this](Ref*) {
    ++presses_;
    counter_->setString(format("Pressed %d times", presses_));
    counter_->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1)));
  });
  press->setPosition(size.width / 2, 420);
  MenuItemImage* locked =
      MenuItemImage::create("demo/button.png", "demo/button_selected.png", "demo/button_disabled.png", nullptr);
  locked->setEnabled(false);
  locked->setPosition(size.width / 2, 310);
  for (MenuItemImage* item : {press, locked}) {
    Label* text = Label::createWithSystemFont(item == press ? "Press" : "Locked", "", 36);
    text->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(text);
  }
  Menu* menu = Menu::create(press, locked);
  menu->setPosition(0, 0);
  addChild(menu, 2);
}

}  // namespace host
