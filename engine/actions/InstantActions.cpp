/*
 * Actions that do their whole work in one update, whatever t is, and a plain delay. Each further
 * update repeats the effect, so the caller must update them once per run. The callback actions
 * turn their member-function forms into a stored std::function, so update has a single path; the
 * node actions do nothing without a target.
 */
#include "engine/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace engine {
namespace {

template <typename T>
T* autoreleased(T* action) {
  action->autorelease();
  return action;
}

// The slot must be empty, since an old value is overwritten without a release. The destructor
// gives back the reference taken here.
void retainTarget(Ref*& slot, Ref* target) {
  slot = target;
  if (slot) slot->retain();
}

}  // namespace

DelayTime* DelayTime::create(float seconds) {
  auto* action = new DelayTime();
  action->initWithDuration(seconds);
  return autoreleased(action);
}

DelayTime* DelayTime::clone() const {
  return create(duration_);
}

CallFunc* CallFunc::create(std::function<void()> function) {
  auto* action = new CallFunc();
  action->function_ = std::move(function);
  return autoreleased(action);
}

CallFunc* CallFunc::create(Ref* target, SelCallFunc selector) {
  auto* action = new CallFunc();
  retainTarget(action->selectorTarget_, target);
  // The lambda holds a bare pointer; the reference taken above keeps it valid. The target must not
  // be null, as the call goes through it.
  action->function_ = [target, selector] { (target->*selector)(); };
  return autoreleased(action);
}

CallFunc::~CallFunc() {
  if (selectorTarget_) selectorTarget_->release();
}

CallFunc* CallFunc::clone() const {
  auto* copy = new CallFunc();
  // The copied function carries the same bare pointer, so the copy needs its own reference to
  // outlive the original.
  retainTarget(copy->selectorTarget_, selectorTarget_);
  copy->function_ = function_;
  return autoreleased(copy);
}

void CallFunc::update(float) {
  // Calling an empty std::function would throw.
  if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  auto* action = new CallFuncN();
  action->function_ = std::move(function);
  return autoreleased(action);
}

CallFuncN* CallFuncN::create(Ref* target, SelCallFuncN selector) {
  auto* action = new CallFuncN();
  retainTarget(action->selectorTarget_, target);
  action->function_ = [target, selector](Node* node) { (target->*selector)(node); };
  return autoreleased(action);
}

// Only the target is retained. The data pointer is passed on as it is, so it must stay valid for
// this action and its clones.
CallFuncN* CallFuncN::create(Ref* target, SelCallFuncND selector, void* data) {
  auto* action = new CallFuncN();
  retainTarget(action->selectorTarget_, target);
  action->function_ = [target, selector, data](Node* node) { (target->*selector)(node, data); };
  return autoreleased(action);
}

CallFuncN::~CallFuncN() {
  if (selectorTarget_) selectorTarget_->release();
}

CallFuncN* CallFuncN::clone() const {
  auto* copy = new CallFuncN();
  retainTarget(copy->selectorTarget_, selectorTarget_);
  copy->function_ = function_;
  return autoreleased(copy);
}

void CallFuncN::update(float) {
  if (function_) function_(target_);
}

Place* Place::create(const Vec2& position) {
  return createAutoreleased<Place>(position);
}

bool Place::init(const Vec2& position) {
  position_ = position;
  return true;
}

Place* Place::clone() const {
  return create(position_);
}

void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

Show* Show::create() {
  return createAutoreleased<Show>();
}
// Hides the node even if it was already hidden before Show ran; the earlier state is not kept.
ActionInstant* Show::reverse() const {
  return Hide::create();
}

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
  return createAutoreleased<Hide>();
}
ActionInstant* Hide::reverse() const {
  return Show::create();
}

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
  return createAutoreleased<ToggleVisibility>();
}

// Flips the state found at that moment, so a second run undoes the first and the action is its own
// reverse.
void ToggleVisibility::update(float) {
  if (target_) target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}

RemoveSelf* RemoveSelf::clone() const {
  return create(cleanup_);
}

// Clean-up can stop this very action, so nothing is read from it after the call.
void RemoveSelf::update(float) {
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
