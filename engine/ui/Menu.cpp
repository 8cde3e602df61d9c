/*
 * Turns touches into presses and taps on menu items. A touch that begins on an item selects it,
 * moving changes the selection to whatever lies under the finger, and lifting fires the item
 * selected at that moment. The selected item is held by reference between these calls. Listening
 * starts on enter and lasts until clean-up, while leaving the stage only drops the current press.
 */
#include "engine/ui/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/ui/Widget.h"

namespace engine {

Menu* Menu::create() {
  return createWithArray({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
  return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithItem(MenuItem* item) {
  return createWithArray({item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  auto* menu = new Menu();
  // A successful menu goes to the autorelease pool; a failed one gives up its only reference
  // below.
  if (menu->initWithArray(items)) return static_cast<Menu*>(menu->autorelease());
  menu->release();
  return nullptr;
}

bool Menu::init() {
  return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  // Like the platform's menus: the origin at the middle of the screen until placed.
  Size visible = Director::getInstance()->getVisibleSize();
  Vec2 origin = Director::getInstance()->getVisibleOrigin();
  setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  for (MenuItem* item : items)
    if (item) addChild(item);

  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  // The handlers hold a plain pointer to the menu: the menu owns the listener, so a retained
  // pointer would form a cycle.
  listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
  return true;
}

void Menu::setAnchorPoint(const Vec2&) {}

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Disabling in mid-press returns the item to its normal look without firing it.
  if (!enabled) touchCancelled();
}

void Menu::onEnter() {
  Layer::onEnter();
  // onExit leaves the flag set, so entering again without a clean-up in between does not register
  // the listener twice.
  if (!listening_) {
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
    listening_ = true;
  }
}

void Menu::onExit() {
  // Without this, an item pressed at the moment of leaving would still be selected on the next
  // enter.
  touchCancelled();
  Layer::onExit();
}

void Menu::cleanup() {
  // The node's clean-up drops its listeners; a menu added again registers anew.
  Layer::cleanup();
  listening_ = false;
}

bool Menu::takesTouches() const {
  return enabled_ && isVisibleInTree();
}

bool Menu::isOnScreen(Node* item) {
  Director* director = Director::getInstance();
  Rect screen(director->getVisibleOrigin(), director->getVisibleSize());
  const Size& size = item->getContentSize();
  // Any overlap with the screen is enough, so a partly visible item still takes taps.
  return screen.intersectsRect(item->getNodeToWorldTransform().applyToRect({{0, 0}, size}));
}

MenuItem* Menu::getItemForTouch(const Vec2& worldPoint) {
  // The backward walk finds the top-most item first only if the children are in drawing order.
  sortChildrenIfNeeded();
  const std::vector<Node*>& children = getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    if (item->containsWorldPoint(worldPoint) && isOnScreen(item) && isInsideClippingWidgets(item, worldPoint))
      return item;
  }
  return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
  // While an item is selected, another touch is refused.
  if (!takesTouches() || selectedItem_) return false;
  MenuItem* item = getItemForTouch(touch->getLocation());
  if (!item) return false;
  selectedItem_ = item;
  item->selected();
  return true;
}

void Menu::touchMoved(Touch* touch) {
  // Null when the finger is off the items or the menu no longer takes touches, which unselects the
  // held item below.
  MenuItem* item = takesTouches() ? getItemForTouch(touch->getLocation()) : nullptr;
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (item) item->selected();
}

void Menu::touchEnded(Touch* touch) {
  // The lifting point decides: a finger that lifts outside the items leaves nothing to fire.
  touchMoved(touch);
  // The local reference keeps the item alive through its callback. The member is emptied first, so
  // a callback that disables or removes the menu finds no press to cancel.
  RefPtr<MenuItem> item = std::move(selectedItem_);
  selectedItem_ = nullptr;
  if (!item) return;
  item->unselected();
  // An item taken out of the menu while pressed does not fire.
  if (item->getParent() == this) item->activate();
}

void Menu::touchCancelled() {
  RefPtr<MenuItem> item = std::move(selectedItem_);
  selectedItem_ = nullptr;
  if (item) item->unselected();
}

}  // namespace engine
