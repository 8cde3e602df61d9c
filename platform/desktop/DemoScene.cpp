/*
 * Builds a layer that runs by itself once init() has returned. createScene() wraps the layer in a
 * scene, and init() adds the floor, title, gem, menu, touch marker and effects in turn. After that
 * there is no per-frame code here: repeating actions move the nodes, and callbacks answer touches,
 * keys and the menu. Those callbacks share counter_, marker_ and presses_ with the layer, so the
 * nodes must exist before the callbacks can run.
 */
#include "platform/desktop/DemoScene.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureDataManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressActions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace host {

using namespace engine;

namespace {

// Sparks, a walking figure that waves now and then, a gem seen through a round window, and two
// progress timers that fill over and over.
void addEffects(Layer* layer) {
  Size size = layer->getContentSize();

  ParticleSystem* sparks = ParticleSystem::create("demo/demo_sparks.plist");
  sparks->setPosition(size.width * 0.8f, 900);
  layer->addChild(sparks, 3);

  FigureDataManager::getInstance()->addFigureFileInfo("demo/demo_walker/demo_walker.ExportJson");
  Figure* walker = Figure::create("demo_walker");
  walker->setPosition(size.width * 0.2f, 860);
  walker->setScale(1.5f);
  walker->getAnimation()->play("1");
  // Only the end of movement "2" is acted on: it puts the figure back to "1", which would
  // otherwise not resume after the timed action below has started "2".
  walker->getAnimation()->setMovementEventCallFunc([](Figure* figure, MovementEventType type, const std::string& id) {
    if (type == MovementEventType::Complete && id == "2") figure->getAnimation()->play("1");
  });
  // The action runs on the walker itself, so the callback can hold a plain pointer to it.
  walker->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(4), CallFunc::create([walker] { walker->getAnimation()->play("2"); }))));
  layer->addChild(walker, 3);

  DrawNode* window = DrawNode::create();
  // The circle is the clip's stencil: it shapes what shows through, and its own white is not meant
  // as a picture.
  window->drawSolidCircle({0, 0}, 110, 0, 48, {1, 1, 1, 1});
  ClippingNode* clip = ClippingNode::create(window);
  clip->setPosition(size.width * 0.4f, 670);
  LayerColor* backdrop = LayerColor::create({20, 40, 70, 255}, 240, 240);
  // Half of 240 each way centres the backdrop on the clip's origin, so it covers the circle of
  // radius 110 with 10 to spare on each side.
  backdrop->setPosition(-120, -120);
  clip->addChild(backdrop);
  Sprite* gem = Sprite::create("demo/gem.png");
  gem->setScale(2);
  gem->setPosition(-160, 0);
  // The gem starts at x -160, goes to 160 and comes back. The two moves cancel out, so repeating
  // them does not make it drift.
  gem->runAction(RepeatForever::create(Sequence::create(MoveBy::create(2, {320, 0}), MoveBy::create(2, {-320, 0}))));
  clip->addChild(gem);
  layer->addChild(clip, 3);

  ProgressTimer* ring = ProgressTimer::create(Sprite::create("demo/glow.png"));
  ring->setPosition(size.width * 0.78f, 670);
  ring->setScale(2);
  ring->runAction(RepeatForever::create(ProgressFromTo::create(3, 0, 100)));
  layer->addChild(ring, 3);

  ProgressTimer* bar = ProgressTimer::create(Sprite::create("demo/stone.png"));
  bar->setType(ProgressTimer::Type::Bar);
  bar->setMidpoint({0, 0});
  // A change rate of 1 in x and 0 in y lets the percentage alter only the bar's width, not its
  // height.
  bar->setBarChangeRate({1, 0});
  bar->setScale(4, 0.25f);
  bar->setPosition(size.width / 2, 190);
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
  // The floor goes in first so that the band and the gem, added later with the same default order,
  // are drawn over it.
  addFloor();

  LayerColor* band = LayerColor::create({40, 28, 22, 220}, size.width, 160);
  // The band reaches from 200 to 40 below the top edge, so the title placed at 120 below it sits
  // on the band's middle line.
  band->setPosition(0, size.height - 200);
  addChild(band);
  Label* title = Label::createWithSystemFont("Gravelight", "", 64);
  title->setTextColor({240, 210, 150, 255});
  title->enableShadow();
  title->setPosition(size.width / 2, size.height - 120);
  addChild(title, 1);

  // A gem that turns for ever and bobs up and down under a flickering light.
  Sprite* gem = Sprite::create("demo/gem.png");
  gem->setPosition(size.width / 2, 900);
  gem->setScale(2.5f);
  gem->runAction(RepeatForever::create(RotateBy::create(4, 360)));
  // This is a second action beside the rotation because steps within one sequence would run one
  // after the other, not together.
  gem->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1, {0, 40}), MoveBy::create(1, {0, -40}))));
  addChild(gem);
  Sprite* glow = Sprite::create("demo/glow.png");
  // The position is copied once, so the glow stays in place while the gem bobs.
  glow->setPosition(gem->getPosition());
  glow->setScale(4);
  glow->setBlendFunc(BlendFunc::ADDITIVE);
  glow->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.7f, 150), FadeTo::create(0.9f, 255))));
  addChild(glow, 1);

  addMenu();

  // The touch handlers below use marker_ unchecked, so it is set before they are registered.
  marker_ = LayerColor::create({120, 200, 255, 255}, 60, 60);
  marker_->setAnchorPoint({0.5f, 0.5f});
  marker_->setPosition(size.width / 2, 90);
  addChild(marker_, 3);
  auto* touches = EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [this](Touch* touch, Event*) {
    marker_->setPosition(touch->getLocation());
    // Returning true claims the touch; otherwise its later moves would not reach onTouchMoved.
    return true;
  };
  touches->onTouchMoved = [this](Touch* touch, Event*) { marker_->setPosition(touch->getLocation()); };
  Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);

  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [](KeyCode key, Event*) {
    if (key == KeyCode::Back) Director::getInstance()->end();
  };
  Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);

  addEffects(this);
  return true;
}

void DemoScene::addFloor() {
  Size size = getContentSize();
  // Slabs are anchored at their corner and laid every 128 units until the edge is passed, so a
  // size that is no multiple of 128 is still covered: a width of 720 gives columns at 0 to 640,
  // six in all.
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
  counter_->setPosition(size.width / 2, 480);
  counter_->enableOutline({20, 12, 8, 255}, 2);
  addChild(counter_, 2);

  MenuItemImage* press = MenuItemImage::create("demo/button.png", "demo/button_selected.png", [this](Ref*) {
    ++presses_;
    counter_->setString(format("Pressed %d times", presses_));
    // The label swells to 1.2 and returns to exactly 1, an absolute scale, so repeated presses do
    // not make it grow.
    counter_->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1)));
  });
  press->setPosition(size.width / 2, 385);
  // This item has no callback and is disabled, which is what the third picture is for.
  MenuItemImage* locked =
      MenuItemImage::create("demo/button.png", "demo/button_selected.png", "demo/button_disabled.png", nullptr);
  locked->setEnabled(false);
  locked->setPosition(size.width / 2, 280);
  for (MenuItemImage* item : {press, locked}) {
    Label* text = Label::createWithSystemFont(item == press ? "Press" : "Locked", "", 36);
    // The label is the item's child, so half the item's own size centres it whatever the item's
    // position.
    text->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(text);
  }
  Menu* menu = Menu::create(press, locked);
  // With the menu at the origin, the items' positions can be given in the layer's coordinates.
  menu->setPosition(0, 0);
  addChild(menu, 2);
}

}  // namespace host
