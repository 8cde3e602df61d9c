#include "platform/desktop/DemoScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"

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

  // A floor of stone slabs, one sprite per slab.
  for (float y = 0; y < size.height; y += 128)
    for (float x = 0; x < size.width; x += 128) {
      Sprite* slab = Sprite::create("demo/stone.png");
      slab->setAnchorPoint({0, 0});
      slab->setPosition(x, y);
      addChild(slab);
    }

  LayerColor* band = LayerColor::create({40, 28, 22, 220}, size.width, 160);
  band->setPosition(0, size.height - 200);
  addChild(band);

  spinner_ = Sprite::create("demo/gem.png");
  spinner_->setPosition(size.width / 2, size.height / 2);
  spinner_->setScale(3);
  addChild(spinner_);

  Sprite* glow = Sprite::create("demo/glow.png");
  glow->setPosition(size.width / 2, size.height / 2);
  glow->setScale(5);
  glow->setBlendFunc(BlendFunc::ADDITIVE);
  addChild(glow, 1);

  marker_ = LayerColor::create({120, 200, 255, 255}, 60, 60);
  marker_->setAnchorPoint({0.5f, 0.5f});
  marker_->setPosition(size.width / 2, 300);
  addChild(marker_, 2);

  schedule(static_cast<SelSchedule>(&DemoScene::turn));

  auto* touches = EventListenerTouchOneByOne::create();
  touches->setSwallowTouches(true);
  touches->onTouchBegan = [this](Touch* touch, Event*) {
    marker_->setPosition(touch->getLocation());
    return true;
  };
  touches->onTouchMoved = [this](Touch* touch, Event*) { marker_->setPosition(touch->getLocation()); };
  Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);
  return true;
}

void DemoScene::turn(float dt) {
  spinner_->setRotation(spinner_->getRotation() + 90 * dt);
}

}  // namespace host
