/*
 * Moves an inner container behind a clipping view, through drags, timed scrolls or direct
 * placement. The container's position runs from minPosition(), which is zero or negative and shows
 * the top and right edges, up to 0, which shows the bottom and left edges. Touches on the view and
 * those passed on from child widgets share handlePress, handleMove and handleRelease. A release
 * may start an automatic scroll, which update() advances and a new press stops. The moves made
 * here go through setContainerPosition, so listeners get ContainerMoved before any Scrolling or
 * edge event.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"

namespace engine {
ScrollView* ScrollView::create() {
  return createAutoreleased<ScrollView>();
}

ScrollView::~ScrollView() {
  // Null when init() failed before making the container.
  if (container_) container_->release();
}

bool ScrollView::init() {
  if (!Layout::init()) return false;
  container_ = Layout::create();
  // The view holds its own reference until the destructor, so container_ stays valid even if the
  // container is taken out of the tree.
  container_->retain();
  // The call names Layout because the override in this class would try to add the container to
  // itself.
  Layout::addChild(container_, 1);
  setClippingEnabled(true);
  setTouchEnabled(true);
  return true;
}

// ---- children go into the container

void ScrollView::addChild(Node* child) {
  // This and the other forwarding calls use container_ unchecked, so they need a successful init()
  // first.
  container_->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder) {
  container_->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
  container_->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  container_->addChild(child, localZOrder, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
  container_->removeChild(child, cleanup);
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
  container_->removeAllChildrenWithCleanup(cleanup);
}
Node* ScrollView::getChildByTag(int tag) const {
  return container_->getChildByTag(tag);
}
Node* ScrollView::getChildByName(std::string_view name) const {
  return container_->getChildByName(name);
}
const std::vector<Node*>& ScrollView::getChildren() const {
  return container_->getChildren();
}
size_t ScrollView::getChildrenCount() const {
  return container_->getChildrenCount();
}

// ---- geometry

void ScrollView::setContentSize(const Size& size) {
  Layout::setContentSize(size);
  // Runs the container's present size through the minimum again: a container 200 high grows to 300
  // when the view does. It also brings the view back to the top. The size may be set before init()
  // has made the container, hence the check.
  if (container_) setInnerContainerSize(container_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  // The new size is complete before the call, so `size` may refer to the container's own size, as
  // it does when setContentSize calls.
  container_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
  // Keep the left edge and the top edge where the view shows them.
  Vec2 pos = container_->getPosition();
  pos.x = std::clamp(pos.x, minPosition().x, 0.0f);
  // With a view 300 high and a container 1000 high this gives -700, which puts both top edges
  // together. Any earlier vertical scrolling is lost, while x above is kept as far as the new
  // width allows.
  pos.y = view.height - container_->getContentSize().height;
  setContainerPosition(pos);
}

const Size& ScrollView::getInnerContainerSize() const {
  return container_->getContentSize();
}

// The position is taken as given, without clamping. Listeners get ContainerMoved and the edge
// events but no Scrolling.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
  Vec2 before = container_->getPosition();
  setContainerPosition(position);
  fireBoundaryEvents(before, position);
}

const Vec2& ScrollView::getInnerContainerPosition() const {
  return container_->getPosition();
}

// A view of 300 over a container of 1000 gives -700. The cap at 0 covers a container no larger
// than the view and keeps the lower bound at or below the upper one, which std::clamp requires.
Vec2 ScrollView::minPosition() const {
  const Size& view = getContentSize();
  const Size& inner = container_->getContentSize();
  return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToBounds(Vec2 p) const {
  Vec2 lo = minPosition();
  return {std::clamp(p.x, lo.x, 0.0f), std::clamp(p.y, lo.y, 0.0f)};
}

// Applies to drags only; the scrollTo and jumpTo calls do not look at the direction.
Vec2 ScrollView::restrictToDirection(Vec2 delta) const {
  switch (direction_) {
    case Direction::None:
      return {};
    case Direction::Vertical:
      return {0, delta.y};
    case Direction::Horizontal:
      return {delta.x, 0};
    case Direction::Both:
      return delta;
  }
  return delta;
}

void ScrollView::setContainerPosition(Vec2 position) {
  // Setting the same position again reports nothing.
  if (position == container_->getPosition()) return;
  container_->setPosition(position);
  fireScrollEvent(EventType::ContainerMoved);
}

// ---- percentages

float ScrollView::getScrolledPercentVertical() const {
  float range = -minPosition().y;
  if (range <= 0) return 0;
  // With a minimum of -700, y = -700 gives 0, -350 gives 50 and 0 gives 100. During a bounce the
  // result can leave 0..100: -735 gives -5.
  return (container_->getPositionY() - minPosition().y) / range * 100;
}

float ScrollView::getScrolledPercentHorizontal() const {
  float range = -minPosition().x;
  if (range <= 0) return 0;
  return -container_->getPositionX() / range * 100;
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
  startAutoScroll({container_->getPositionX(), minPosition().y}, seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
  startAutoScroll({container_->getPositionX(), 0}, seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
  startAutoScroll({0, container_->getPositionY()}, seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
  startAutoScroll({minPosition().x, container_->getPositionY()}, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
  float p = std::clamp(percent, 0.0f, 100.0f) / 100;
  // The inverse of getScrolledPercentVertical: 25 percent of a -700 minimum gives -525, which
  // reads back as 25.
  float y = minPosition().y * (1 - p);
  startAutoScroll({container_->getPositionX(), y}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
  float p = std::clamp(percent, 0.0f, 100.0f) / 100;
  startAutoScroll({minPosition().x * p, container_->getPositionY()}, seconds, attenuated);
}

// ---- automatic scrolling

void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated) {
  stopAutoScroll();
  // A jump is made at once, which also keeps a zero duration out of the division in update(). It
  // sends neither Scrolling nor AutoscrollEnded.
  if (seconds <= 0) {
    setInnerContainerPosition(target);
    return;
  }
  autoScrolling_ = true;
  autoAttenuated_ = attenuated;
  autoStart_ = container_->getPosition();
  autoTarget_ = target;
  autoDuration_ = seconds;
  autoElapsed_ = 0;
  scheduleUpdate();
}

// Sends no AutoscrollEnded; that event means the target was reached, and update() sends it.
void ScrollView::stopAutoScroll() {
  if (!autoScrolling_) return;
  autoScrolling_ = false;
  unscheduleUpdate();
}

void ScrollView::update(float dt) {
  if (!autoScrolling_) return;
  // A listener may drop the last outside reference to the view while this frame still needs its
  // members.
  RefPtr<ScrollView> keep(this);
  autoElapsed_ += dt;
  float t = std::min(1.0f, autoElapsed_ / autoDuration_);
  // Finishes now when the time left is negligible, so rounding in the summed frame times does not
  // cost an extra frame.
  if (autoDuration_ - autoElapsed_ < Action::kTimeEpsilon) t = 1;
  // The cubic ease-out is quick at first: halfway through the time, 1 - 0.5^3 = 0.875 of the way
  // is done.
  float eased = autoAttenuated_ ? 1 - std::pow(1 - t, 3.0f) : t;
  Vec2 before = container_->getPosition();
  // The last step uses the target itself, so no interpolation error remains and the edge
  // comparisons can match exactly.
  Vec2 next = t >= 1 ? autoTarget_ : Vec2::lerp(autoStart_, autoTarget_, eased);
  setContainerPosition(next);
  fireScrollEvent(EventType::Scrolling);
  fireBoundaryEvents(before, next);
  if (t >= 1) {
    // Stopping comes before the event, so a listener can start the next scroll from
    // AutoscrollEnded without having it cancelled here.
    stopAutoScroll();
    fireScrollEvent(EventType::AutoscrollEnded);
  }
}

// ---- events

void ScrollView::fireScrollEvent(EventType type) {
  if (scrollCallback_) {
    RefPtr<ScrollView> keep(this);
    // Calling a copy lets the listener replace scrollCallback_ while it is running.
    ScrollCallback callback = scrollCallback_;
    callback(this, type);
  }
  fireEvent(static_cast<int>(type));
}

// Reports each edge the container has just reached.
void ScrollView::fireBoundaryEvents(Vec2 before, Vec2 after) {
  Vec2 lo = minPosition();
  // An edge counts only when the move crosses onto it from inside. With the edge at -700, going
  // from -650 to -700 reports it; going on to -710 or back to -700 does not.
  auto reached = [](float was, float now, float edge, bool below) {
    return below ? (now <= edge && was > edge) : (now >= edge && was < edge);
  };
  if (reached(before.y, after.y, lo.y, true)) fireScrollEvent(EventType::ScrollToTop);
  if (reached(before.y, after.y, 0, false)) fireScrollEvent(EventType::ScrollToBottom);
  if (reached(before.x, after.x, 0, false)) fireScrollEvent(EventType::ScrollToLeft);
  if (reached(before.x, after.x, lo.x, true)) fireScrollEvent(EventType::ScrollToRight);
}

// ---- dragging

void ScrollView::handlePress(Vec2 point) {
  // A press catches a gliding or bouncing container where it is.
  stopAutoScroll();
  dragging_ = true;
  lastTouch_ = point;
  recentDelta_ = {};
  recentSince_ = Director::getInstance()->getGameTime();
}

void ScrollView::handleMove(Vec2 point) {
  if (!dragging_) return;
  Vec2 delta = restrictToDirection(point - lastTouch_);
  lastTouch_ = point;
  moveContainer(delta);
  // Only the last tenth of a second of movement counts towards the glide.
  double now = Director::getInstance()->getGameTime();
  if (now - recentSince_ > 0.1) {
    recentDelta_ = {};
    // The window restarts one frame back, because the delta added below took about a frame to
    // build up. It also keeps the elapsed time above zero for a release in this same frame.
    recentSince_ = now - Director::getInstance()->getAnimationInterval();
  }
  recentDelta_ += delta;
}

void ScrollView::moveContainer(Vec2 delta) {
  if (delta == Vec2{}) return;
  Vec2 before = container_->getPosition();
  Vec2 next = clampToBounds(before + delta);
  if (bounce_) {
    // Beyond an edge the container follows the finger at half speed: map back to where the finger
    // would have taken it, move, and halve the part beyond the edge again.
    Vec2 edge = clampToBounds(before);
    // Example with the edge at 0: from y = 10 the finger stands at 20, a delta of 10 takes it to
    // 30, and the container goes to 15.
    Vec2 finger = edge + (before - edge) * 2 + delta;
    Vec2 inside = clampToBounds(finger);
    next = inside + (finger - inside) / 2;
  }
  // Pushing on against an edge without bounce ends here, with no events.
  if (next == before) return;
  setContainerPosition(next);
  fireScrollEvent(EventType::Scrolling);
  fireBoundaryEvents(before, next);
}

void ScrollView::handleRelease() {
  // A release without a press, or a second one for the same drag, does nothing.
  if (!dragging_) return;
  dragging_ = false;
  Vec2 pos = container_->getPosition();
  Vec2 inside = clampToBounds(pos);
  // Beyond an edge the container settles back instead of gliding. The axes are tested separately,
  // so a drag past a corner sends two bounce events.
  if (inside != pos) {
    if (pos.y < inside.y) fireScrollEvent(EventType::BounceTop);
    if (pos.y > inside.y) fireScrollEvent(EventType::BounceBottom);
    if (pos.x > inside.x) fireScrollEvent(EventType::BounceLeft);
    if (pos.x < inside.x) fireScrollEvent(EventType::BounceRight);
    startAutoScroll(inside, kBounceBackTime, true);
    return;
  }
  if (!inertia_) return;
  // Time spent holding still before the release counts too, so the speed drops: 30 units over 0.1
  // s give 300 per second, but over 1 s just 30.
  double elapsed = Director::getInstance()->getGameTime() - recentSince_;
  if (elapsed <= 0 || recentDelta_ == Vec2{}) return;
  Vec2 velocity = recentDelta_ / static_cast<float>(elapsed);
  // An ease-out cubic glide starts at three times its mean speed.
  Vec2 target = clampToBounds(pos + velocity * (kInertiaTime / 3));
  if (target != pos) startAutoScroll(target, kInertiaTime, true);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  if (!Layout::onTouchBegan(touch, event)) return false;
  handlePress(touch->getLocation());
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Layout::onTouchMoved(touch, event);
  handleMove(touch->getLocation());
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  Layout::onTouchEnded(touch, event);
  handleRelease();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  Layout::onTouchCancelled(touch, event);
  handleRelease();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
  Vec2 point = touch->getLocation();
  switch (type) {
    case TouchEventType::Began:
      handlePress(point);
      break;
    case TouchEventType::Moved:
      // A small wobble still counts as a tap on the child; a longer drag scrolls instead.
      if (sender->getTouchBeganPosition().distance(point) > kChildFocusCancelOffset) {
        sender->setHighlighted(false);
        handleMove(point);
      } else {
        // Following the finger inside the tolerance means that the first real move covers just the
        // latest step, not the whole 20 units at once.
        lastTouch_ = point;
      }
      break;
    case TouchEventType::Ended:
    case TouchEventType::Canceled:
      // After a tap recentDelta_ is still zero, so no glide follows.
      handleRelease();
      break;
  }
  Layout::interceptTouchEvent(type, sender, touch);
}

}  // namespace engine
