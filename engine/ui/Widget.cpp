/*
 * Turns touches on a node's rectangle into press states and callbacks, and draws helper nodes
 * beneath its children. A touch is accepted only if the widget is visible, enabled along with its
 * widget ancestors, and hit inside every clipping ancestor. Began and moved touches set the
 * highlight, pass up to the ancestors and then reach the widget's own callback; on release the
 * highlight decides between a tap and a cancel. Enabled, bright and highlighted combine into one
 * press state. The listener is dropped on cleanup and made again on entering.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"

namespace engine {

Widget* Widget::create() {
  return createAutoreleased<Widget>();
}

bool Widget::init() {
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

Widget::~Widget() {
  // The listener's callbacks capture a bare this, so it has to leave the dispatcher before the
  // widget's memory goes.
  unregisterTouchListener();
  for (Node* node : protected_) node->release();
}

// ---- state

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  refreshPressState();
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  refreshPressState();
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  refreshPressState();
}

Widget::PressState Widget::getPressState() const {
  // Disabled outranks the highlight: a highlighted widget that is disabled reports Disabled, and
  // shows Pressed again if re-enabled while still highlighted.
  if (!enabled_ || !bright_) return PressState::Disabled;
  return highlighted_ ? PressState::Pressed : PressState::Normal;
}

void Widget::refreshPressState() {
  PressState state = getPressState();
  // Setters call this freely; the hook runs only when the combined state differs. Highlighting a
  // widget that is not bright, for example, leaves it Disabled and swaps nothing.
  if (state == pressState_) return;
  pressState_ = state;
  onPressStateChanged(state);
}

void Widget::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (enabled)
    registerTouchListener();
  else
    unregisterTouchListener();
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  if (listener_) listener_->setSwallowTouches(swallow);
}

// ---- size

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  ignoreSize_ = ignore;
  // Calls the base setter directly, because this class's override would overwrite customSize_ with
  // the measured size.
  Node::setContentSize(ignore ? getAutoRenderSize() : customSize_);
  onSizeChanged();
}

void Widget::setContentSize(const Size& size) {
  // The requested size is remembered even while the widget adapts to its content, so that turning
  // adapting off later can apply it.
  customSize_ = size;
  Node::setContentSize(ignoreSize_ ? getAutoRenderSize() : size);
  onSizeChanged();
}

void Widget::updateSizeFromContent() {
  if (ignoreSize_) Node::setContentSize(getAutoRenderSize());
  // Runs even when the size stays fixed, since new content still has to be laid out in the old
  // rectangle.
  onSizeChanged();
}

// ---- hit testing

bool Widget::hitTest(const Vec2& worldPoint) const {
  Vec2 p = convertToNodeSpace(worldPoint);
  const Size& size = getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(p);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
  return isInsideClippingWidgets(this, worldPoint);
}

bool isInsideClippingWidgets(const Node* node, const Vec2& worldPoint) {
  // Starts at the parent, so the node's own clipping does not count, and plain nodes in between
  // are stepped over.
  for (Node* parent = node->getParent(); parent; parent = parent->getParent()) {
    auto* widget = dynamic_cast<Widget*>(parent);
    if (widget && widget->isClippingChildren() && !widget->hitTest(worldPoint)) return false;
  }
  return true;
}

Widget* Widget::getWidgetParent() const {
  for (Node* node = getParent(); node; node = node->getParent())
    if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
  return nullptr;
}

bool Widget::isAncestorsEnabled() const {
  for (Widget* parent = getWidgetParent(); parent; parent = parent->getWidgetParent())
    if (!parent->isEnabled()) return false;
  return true;
}

// ---- touches

void Widget::registerTouchListener() {
  // Both setTouchEnabled and onEnter come here; without this check a second listener would replace
  // the pointer and the first could no longer be removed.
  if (listener_) return;
  listener_ = EventListenerTouchOneByOne::create();
  // The widget holds its own reference, so listener_ stays valid until unregisterTouchListener
  // releases it.
  listener_->retain();
  listener_->setSwallowTouches(swallowTouches_);
  listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
}

void Widget::unregisterTouchListener() {
  if (!listener_) return;
  // When the director is already gone there is no dispatcher to ask, and only the widget's own
  // reference is given up.
  if (Director* director = Director::getInstanceIfAlive())
    director->getEventDispatcher().removeEventListener(listener_);
  listener_->release();
  listener_ = nullptr;
}

void Widget::onEnter() {
  // A clean-up dropped the listener; a widget put back on stage takes touches again.
  if (touchEnabled_) registerTouchListener();
  Node::onEnter();
}

void Widget::cleanup() {
  Node::cleanup();
  // touchEnabled_ is left as it was, which is how onEnter knows to register again.
  unregisterTouchListener();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  Vec2 p = touch->getLocation();
  if (!isVisibleInTree() || !enabled_ || !isAncestorsEnabled()) return false;
  if (!hitTest(p) || !isClippingParentContainsPoint(p)) return false;
  // Callbacks and ancestors may drop the last outside reference to this widget; this one keeps it
  // alive until the method returns.
  RefPtr<Widget> keep(this);
  touchBeganPosition_ = touchMovePosition_ = p;
  setHighlighted(true);
  propagate(TouchEventType::Began, touch);
  fireTouchEvent(TouchEventType::Began);
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  RefPtr<Widget> keep(this);
  touchMovePosition_ = touch->getLocation();
  // Must come before propagate: an ancestor that clears the highlight to take over the drag would
  // otherwise have it set again by this same move.
  setHighlighted(hitTest(touchMovePosition_) && isClippingParentContainsPoint(touchMovePosition_));
  propagate(TouchEventType::Moved, touch);
  fireTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  RefPtr<Widget> keep(this);
  touchEndPosition_ = touch->getLocation();
  propagate(TouchEventType::Ended, touch);
  // Released off the widget (or after a scroll view took the drag over) is a cancel, not a tap.
  bool wasHighlighted = highlighted_;
  // The flag is copied first because clearing it would turn every release into a cancel. The
  // release point is not hit-tested again; the highlight left by the earlier steps decides.
  setHighlighted(false);
  if (wasHighlighted) {
    fireTouchEvent(TouchEventType::Ended);
    fireClickEvent();
    onTapped();
  } else {
    fireTouchEvent(TouchEventType::Canceled);
  }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  RefPtr<Widget> keep(this);
  propagate(TouchEventType::Canceled, touch);
  setHighlighted(false);
  fireTouchEvent(TouchEventType::Canceled);
}

void Widget::propagate(TouchEventType type, Touch* touch) {
  if (!propagateTouchEvents_) return;
  if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  // The sender stays the widget first touched, however far up the call goes. An ancestor with
  // propagation off still gets the call but passes it no further.
  if (!propagateTouchEvents_) return;
  if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::fireTouchEvent(TouchEventType type) {
  if (!touchCallback_) return;
  // The handler may replace itself or remove this widget; both stay alive for the call.
  RefPtr<Widget> keep(this);
  TouchCallback callback = touchCallback_;
  callback(this, type);
}

void Widget::fireClickEvent() {
  if (!clickCallback_) return;
  RefPtr<Widget> keep(this);
  ClickCallback callback = clickCallback_;
  callback(this);
}

void Widget::fireEvent(int eventType) {
  if (!eventCallback_) return;
  RefPtr<Widget> keep(this);
  EventCallback callback = eventCallback_;
  callback(this, eventType);
}

// ---- drawing

void Widget::addProtectedChild(Node* node) {
  if (!node) return;
  // This reference is given back by removeProtectedChild or, for nodes still held, by the
  // destructor.
  node->retain();
  protected_.push_back(node);
}

void Widget::removeProtectedChild(Node* node) {
  auto it = std::find(protected_.begin(), protected_.end(), node);
  if (it == protected_.end()) return;
  protected_.erase(it);
  node->release();
}

void Widget::visit(DrawList& list, const VisitState& parent) {
  if (!isVisible()) return;
  VisitState state = visitStateFor(parent);
  list.setDrawer(this);
  drawBackground(list, state);
  list.holdDrawer();
  // Protected nodes take this widget's state as their parent state, and go before Node::visit so
  // that ordinary children draw over them.
  for (Node* node : protected_) node->visit(list, state);
  list.releaseDrawer();
  // Gets the parent's state, as this method did, not the one worked out above for the widget's
  // contents.
  Node::visit(list, parent);
}

}  // namespace engine
