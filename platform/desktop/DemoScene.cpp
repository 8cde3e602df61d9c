#include "platform/desktop/DemoScene.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureDataManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

namespace host {

using namespace engine;

namespace {

// Sparks, a walking figure that waves now and then, a gem seen through a round window, and two
// progress timers that fill over and over.
void addEffects(Layer* layer) {
  Size size = layer->getContentSize();

  ParticleSystem* sparks = ParticleSystem::create("demo/demo_sparks.plist");
  sparks->setPosition(size.width * 0.75f, 520);
  layer->addChild(sparks, 3);

  FigureDataManager::getInstance()->addFigureFileInfo("demo/demo_walker/demo_walker.ExportJson");
  Figure* walker = Figure::create("demo_walker");
  walker->setPosition(size.width * 0.25f, 560);
  walker->setScale(1.5f);
  walker->getAnimation()->play("1");
  walker->getAnimation()->setMovementEventCallFunc([](Figure* figure, MovementEventType type, const std::string& id) {
    if (type == MovementEventType::Complete && id == "2") figure->getAnimation()->play("1");
  });
  walker->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(4), CallFunc::create([walker] { walker->getAnimation()->play("2"); }))));
  layer->addChild(walker, 3);

  DrawNode* window = DrawNode::create();
  window->drawSolidCircle({0, 0}, 110, 0, 48, {1, 1, 1, 1});
  ClippingNode* clip = ClippingNode::create(window);
  clip->setPosition(size.width / 2, 820);
  LayerColor* backdrop = LayerColor::create({20, 40, 70, 255}, 240, 240);
  backdrop->setPosition(-120, -120);
  clip->addChild(backdrop);
  Sprite* gem = Sprite::create("demo/gem.png");
  gem->setScale(2);
  gem->setPosition(-160, 0);
  gem->runAction(RepeatForever::create(Sequence::create(MoveBy::create(2, {320, 0}), MoveBy::create(2, {-320, 0}))));
  clip->addChild(gem);
  layer->addChild(clip, 3);

  ProgressTimer* ring = ProgressTimer::create(Sprite::create("demo/glow.png"));
  ring->setPosition(size.width * 0.75f, 820);
  ring->setScale(2);
  ring->runAction(RepeatForever::create(ProgressFromTo::create(3, 0, 100)));
  layer->addChild(ring, 3);

  ProgressTimer* bar = ProgressTimer::create(Sprite::create("demo/stone.png"));
  bar->setType(ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({1, 0});
  bar->setScale(4, 0.25f);
  bar->setPosition(size.width / 2, 380);
  bar->runAction(RepeatForever::create(ProgressFromTo::create(5, 0, 100)));
  layer->addChild(bar, 3);
}

}  // namespace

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

  addEffects(this);
  return true;
}

void DemoScene::turn(float dt) {
  spinner_->setRotation(spinner_->getRotation() + 90 * dt);
}

}  // namespace host
