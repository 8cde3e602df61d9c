#include "platform/desktop/DemoScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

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

  LayerColor* band = LayerColor::create({70, 52, 40, 255}, size.width, 160);
  band->setPosition(0, size.height - 200);
  addChild(band);

  spinner_ = LayerColor::create({200, 140, 60, 255}, 200, 200);
  spinner_->setAnchorPoint({0.5f, 0.5f});
  spinner_->setPosition(size.width / 2, size.height / 2);
  addChild(spinner_);

  LayerColor* glow = LayerColor::create({90, 60, 30, 255}, 300, 300);
  glow->setAnchorPoint({0.5f, 0.5f});
  glow->setPosition(size.width / 2, size.height / 2);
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
