/*
 * Keeps the scene tree: who owns whom, where each node sits, and when it runs and draws. Entering
 * and leaving the stage pass down the tree, and they resume or pause a node's timers and actions,
 * which live in the director's scheduler and action manager rather than here. Setters only mark
 * the transform or the child order as stale; both are worked out again when next needed. Drawing
 * walks the tree from the root, handing down transform, opacity and colour.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"

namespace engine {
namespace {

// Shared by all nodes and only ever counts up, so a later number means added or reordered later,
// whichever parent it was.
uint64_t nextOrderOfArrival = 1;

}  // namespace

Node* Node::create() {
  return createAutoreleased<Node>();
}

bool Node::init() {
  return true;
}

Node::~Node() {
  // Timers and actions may still name this node if it was released without cleanup.
  Director* director = Director::getInstanceIfAlive();
  if (director) {
    director->getScheduler().unscheduleAllForTarget(this);
    if (ranAction_) director->getActionManager().removeAllActionsFromTarget(this);
    director->getEventDispatcher().removeEventListenersForTarget(this);
  }
  // Held until the destructor ends, so it spans the release of the children, whose own destructors
  // may remove listeners from the same dispatcher.
  EventDispatcher::CompactionHold hold(director ? &director->getEventDispatcher() : nullptr);
  for (Node* child : children_) {
    // A child that someone else still retains lives on, and must not point at a freed parent.
    child->parent_ = nullptr;
    child->release();
  }
  if (userObject_) userObject_->release();
}

// This creates the director if there is none, which is why the destructor asks getInstanceIfAlive
// instead.
Scheduler& Node::scheduler() const {
  return Director::getInstance()->getScheduler();
}
ActionManager& Node::actionManager() const {
  return Director::getInstance()->getActionManager();
}

// ---- tree

void Node::addChild(Node* child) {
  addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
  if (child) insertChild(child, localZOrder, child->tag_, child->name_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (child) insertChild(child, localZOrder, tag, child->name_);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child) insertChild(child, localZOrder, child->tag_, name);
}

// The shared end of the addChild overloads. The child's fields are all set before onEnter, so its
// handler can already use its parent, tag and name. Under a parent that is off stage, the child
// enters later, with the parent.
void Node::insertChild(Node* child, int localZOrder, int tag, const std::string& name) {
  if (child->parent_) {
    log(LogLevel::Warning, "node '%s' already has a parent; not added again", child->name_.c_str());
    return;
  }
  child->retain();
  child->parent_ = this;
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextOrderOfArrival++;
  child->tag_ = tag;
  child->name_ = name;
  children_.push_back(child);
  childrenNeedSort_ = true;
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::removeChild(Node* child, bool cleanup) {
  // A null pointer or another node's child is not found, and nothing happens.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

// The exit and cleanup calls come while the child is still attached, so its handlers can reach the
// parent.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  // The parent's reference moves to the pool: the child lives until the frame ends.
  child->autorelease();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Works from the back, so erasing a child moves no others.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// Searches children_ as it stands: sorted up to the last sort, with children added since at the
// end.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

Node* Node::findDescendantByName(std::string_view name) const {
  for (Node* child : children_) {
    // A child is tested before its own subtree, and that subtree before the next sibling.
    if (child->name_ == name) return child;
    if (Node* found = child->findDescendantByName(name)) return found;
  }
  return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  // A fresh number puts the child last among those of equal z, even when its z did not change.
  child->orderOfArrival_ = nextOrderOfArrival++;
  childrenNeedSort_ = true;
}

void Node::setLocalZOrder(int z) {
  // Goes through the parent so that its children are sorted again. Without a parent the value is
  // just kept, and addChild(child) uses it later.
  if (parent_)
    parent_->reorderChild(this, z);
  else
    localZOrder_ = z;
}

void Node::sortChildren() {
  // Children given as (z, arrival) (0, 5), (-1, 9), (0, 3) end up as (-1, 9), (0, 3), (0, 5).
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                              : a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenNeedSort_ = false;
}

void Node::setUserObject(Ref* object) {
  // Retained before the old one is released: if both are the same object, the release could
  // otherwise free it.
  if (object) object->retain();
  if (userObject_) userObject_->release();
  userObject_ = object;
}

// ---- geometry

void Node::setPosition(const Vec2& position) {
  position_ = position;
  geometryChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchorPoint_ = anchor;
  geometryChanged();
  // Size and anchor call this hook as they can change what a subclass draws; position, scale and
  // rotation only change the matrix.
  onTransformChanged();
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
  geometryChanged();
  onTransformChanged();
}

void Node::setScale(float scale) {
  scaleX_ = scaleY_ = scale;
  geometryChanged();
}
void Node::setScale(float scaleX, float scaleY) {
  // Calls the virtual setters, so a subclass that overrides those sees both values. The
  // one-argument form writes the fields directly.
  setScaleX(scaleX);
  setScaleY(scaleY);
}
void Node::setScaleX(float scaleX) {
  scaleX_ = scaleX;
  geometryChanged();
}
void Node::setScaleY(float scaleY) {
  scaleY_ = scaleY;
  geometryChanged();
}
void Node::setRotation(float degrees) {
  rotation_ = degrees;
  geometryChanged();
}

bool Node::isVisibleInTree() const {
  for (const Node* node = this; node; node = node->parent_)
    if (!node->visible_) return false;
  return true;
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

uint8_t Node::getDisplayedOpacity() const {
  // The climb stops at the first parent that does not cascade. With a cascading parent showing
  // 128, an opacity of 128 gives 128 * 128 / 255 = 64, rounded down.
  if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
  return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
  if (!parent_ || !parent_->cascadeColor_) return color_;
  Color3B p = parent_->getDisplayedColor();
  return {static_cast<uint8_t>(color_.r * p.r / 255), static_cast<uint8_t>(color_.g * p.g / 255),
          static_cast<uint8_t>(color_.b * p.b / 255)};
}

const AffineTransform& Node::makeNodeToParentTransform() const {
  toParentDirty_ = false;
  // Most nodes are not turned, and need no sine or cosine.
  float c = 1, s = 0;
  if (rotation_ != 0) {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    c = std::cos(radians);
    s = std::sin(radians);
  }
  // Clockwise rotation in a y-up space.
  AffineTransform t{c * scaleX_, -s * scaleX_, s * scaleY_, c * scaleY_, 0, 0};
  Vec2 anchor = getAnchorPointInPoints();
  // Shifts the result so that the anchor lands on the position. For size 100 x 40, anchor (0.5,
  // 0.5), scale 2 and position (200, 100), the anchor is (50, 20) in points, so tx = 200 - 100 =
  // 100 and ty = 100 - 40 = 60.
  t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
  toParent_ = t;
  return toParent_;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // The ancestor goes on the left, so the node's own transform applies first and the root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// ---- life cycle

void Node::onEnter() {
  // Set before the children enter: a child that a handler adds now is entered by insertChild,
  // since the copy below does not hold it.
  running_ = true;
  sortChildrenIfNeeded();
  // Copy: a child's onEnter may add or remove siblings.
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children)
    if (child->parent_ == this && !child->running_) {
      child->onEnter();
      child->onEnterTransitionDidFinish();
    }
  resume();
}

void Node::onExit() {
  // The copy keeps each child alive while handlers run; one removed meanwhile has already been
  // taken off stage by detachChild and is skipped. running_ stays true until the loop ends so that
  // detachChild does this.
  std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (auto& child : children)
    if (child->parent_ == this && child->running_) {
      child->onExitTransitionDidStart();
      child->onExit();
    }
  running_ = false;
  // Off-stage nodes (a scene under a pushed one, a node taken out of the tree) keep their timers
  // and actions, but they do not run until the node enters again.
  pause();
}

void Node::cleanup() {
  EventDispatcher& events = Director::getInstance()->getEventDispatcher();
  // One hold covers the listener removals of the whole subtree below.
  EventDispatcher::CompactionHold hold(&events);
  stopAllActions();
  unscheduleAllCallbacks();
  events.removeEventListenersForTarget(this);
  for (Node* child : children_) child->cleanup();
}

// ---- actions

Action* Node::runAction(Action* action) {
  // Off stage the action is added paused, and onEnter starts it through resume.
  if (action) actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  if (ranAction_) actionManager().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
  // Not guarded by ranAction_, because the action is looked up by itself and may belong to another
  // node.
  actionManager().removeAction(action);
}
void Node::stopActionByTag(int tag) {
  if (ranAction_) actionManager().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
  if (ranAction_) actionManager().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
  return ranAction_ ? actionManager().getActionByTag(tag, this) : nullptr;
}
size_t Node::getNumberOfRunningActions() const {
  return ranAction_ ? actionManager().getNumberOfRunningActionsInTarget(this) : 0;
}

// ---- scheduling

void Node::pauseTimersIfOffStage() {
  // Pauses all the node's timers, not just the new one. Without it, a timer set before the node
  // enters would run off stage.
  if (!running_) scheduler().pauseTarget(this);
}

void Node::scheduleUpdateWithPriority(int priority) {
  // The callback holds a bare `this`; it cannot outlast the node because the destructor
  // unschedules it.
  scheduler().scheduleUpdate(this, priority, [this](float dt) { update(dt); });
  pauseTimersIfOffStage();
}

void Node::unscheduleUpdate() {
  scheduler().unscheduleUpdate(this);
}
void Node::update(float) {}

void Node::schedule(SelSchedule selector) {
  schedule(selector, 0);
}
void Node::schedule(SelSchedule selector, float interval) {
  scheduler().schedule(selector, this, interval, Scheduler::kRepeatForever, 0);
  pauseTimersIfOffStage();
}
void Node::schedule(SelSchedule selector, float interval, unsigned repeat, float delay) {
  scheduler().schedule(selector, this, interval, repeat, delay);
  pauseTimersIfOffStage();
}
void Node::scheduleOnce(SelSchedule selector, float delay) {
  // Interval 0 and repeat 0: it fires once, after the delay.
  scheduler().schedule(selector, this, 0, 0, delay);
  pauseTimersIfOffStage();
}
void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  scheduler().schedule(std::move(callback), this, key, interval, Scheduler::kRepeatForever, 0);
  pauseTimersIfOffStage();
}
void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  scheduler().schedule(std::move(callback), this, key, interval, repeat, delay);
  pauseTimersIfOffStage();
}
void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
  scheduler().schedule(std::move(callback), this, key, 0, 0, delay);
  pauseTimersIfOffStage();
}
void Node::unschedule(SelSchedule selector) {
  scheduler().unschedule(selector, this);
}
void Node::unschedule(const std::string& key) {
  scheduler().unschedule(key, this);
}
bool Node::isScheduled(SelSchedule selector) const {
  return scheduler().isScheduled(selector, const_cast<Node*>(this));
}
bool Node::isScheduled(const std::string& key) const {
  return scheduler().isScheduled(key, this);
}
void Node::unscheduleAllCallbacks() {
  scheduler().unscheduleAllForTarget(this);
}

// Acts on this node alone; onExit reaches the children by its own recursion.
void Node::pause() {
  scheduler().pauseTarget(this);
  if (ranAction_) actionManager().pauseTarget(this);
}

void Node::resume() {
  scheduler().resumeTarget(this);
  if (ranAction_) actionManager().resumeTarget(this);
}

// ---- drawing

void Node::visit(DrawList& list, const VisitState& parent) {
  // A hidden node hides its whole subtree, and a pending sort waits until it is shown.
  if (!visible_) return;
  const VisitState state = visitStateFor(parent);
  // Most nodes of a busy scene are leaves: they hand nothing down.
  if (children_.empty()) {
    list.setDrawer(this);
    draw(list, state);
    return;
  }
  sortChildrenIfNeeded();
  // Without cascade the children start again from full opacity or white, so what this node
  // inherited stops here too.
  const VisitState forChildren{state.transform, cascadeOpacity_ ? state.opacity : uint8_t{255},
                               cascadeColor_ ? state.color : Color3B::WHITE};
  size_t i = 0;
  // Children with negative z draw first, behind this node; this relies on the sort above. With z
  // of -1, 0 and 2, the order is -1, the node, 0, 2.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) children_[i]->visit(list, forChildren);
  // Set only now, because the children just visited named themselves as drawer.
  list.setDrawer(this);
  draw(list, state);
  for (; i < children_.size(); ++i) children_[i]->visit(list, forChildren);
}

void Node::draw(DrawList&, const VisitState&) {}

}  // namespace engine
