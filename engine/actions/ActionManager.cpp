/*
 * Keeps a list of targets, each with its running actions, and steps them from update(). Stopping
 * an action only empties its entry through releaseEntry(); compact() later closes the gaps and
 * lets go of targets with nothing left to run. During update() compaction is held back, so a
 * callback may add or stop actions while the walk goes on. The manager holds one reference for
 * each listed action and one for each listed target.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"

namespace engine {

ActionManager::~ActionManager() {
  removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) {
  for (Element& element : elements_)
    if (element.target == target) return &element;
  return nullptr;
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
  return const_cast<ActionManager*>(this)->find(target);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  target->ranAction_ = true;
  action->retain();
  // A target already listed keeps its own paused state; the argument counts only for a new
  // element.
  if (Element* element = find(target)) {
    element->rest.push_back({action, currentFrame_});
  } else {
    target->retain();
    elements_.push_back({target, paused, {action, currentFrame_}, {}});
  }
  // The action is listed first, and the element pointer is not used again, so starting it may
  // itself add actions and move the list.
  action->startWithTarget(target);
}

void ActionManager::releaseEntry(Running& entry) {
  if (!entry.action) return;
  Action* action = entry.action;
  // The entry is emptied before stop() runs, so a removal made from inside it finds nothing here
  // to release a second time.
  entry.action = nullptr;
  released_ = true;
  // Stopping clears the action's target, so a sequence stopped from its own callback runs no
  // further steps.
  action->stop();
  action->release();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (Element& element : elements_)
    for (size_t a = 0; a < element.count(); ++a)
      if (element.at(a).action == action) {
        releaseEntry(element.at(a));
        compact();
        return;
      }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  if (Element* element = find(target))
    for (size_t a = 0; a < element->count(); ++a)
      if (Running& entry = element->at(a); entry.action && entry.action->getTag() == tag) {
        releaseEntry(entry);
        break;
      }
  compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
  if (Element* element = find(target))
    for (size_t a = 0; a < element->count(); ++a)
      if (Running& entry = element->at(a); entry.action && entry.action->getTag() == tag) releaseEntry(entry);
  compact();
}

// When called from a step, this leaves the target listed, and so retained, until update() ends.
void ActionManager::removeAllActionsFromTarget(const Node* target) {
  if (Element* element = find(target))
    for (size_t a = 0; a < element->count(); ++a) releaseEntry(element->at(a));
  compact();
}

void ActionManager::removeAllActions() {
  for (Element& element : elements_)
    for (size_t a = 0; a < element.count(); ++a) releaseEntry(element.at(a));
  compact();
}

// The pointer is lent, not retained for the caller; with several actions of one tag, the one run
// first is found.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (const Element* element = find(target))
    for (size_t a = 0; a < element->count(); ++a)
      if (const Running& entry = element->at(a); entry.action && entry.action->getTag() == tag) return entry.action;
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = find(target);
  if (!element) return 0;
  // Emptied places still count in count(), so the entries that hold an action are counted one by
  // one.
  size_t running = element->first.action ? 1 : 0;
  for (const Running& entry : element->rest) running += entry.action ? 1 : 0;
  return running;
}

// Nothing is remembered for a target without a listed action; the flag passed to addAction()
// decides when it gets one.
void ActionManager::pauseTarget(const Node* target) {
  if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  if (Element* element = find(target)) element->paused = false;
}

void ActionManager::compact() {
  // Closing gaps during a walk would shift entries under its indices. released_ stays set, so
  // update() compacts at its end.
  if (iterating_ || !released_) return;
  // Cleared before any target is released, so a removal set off by that release starts a pass of
  // its own.
  released_ = false;
  std::vector<Node*> freedTargets;
  for (Element& element : elements_) {
    std::erase_if(element.rest, [](const Running& r) { return !r.action; });
    // With first empty and rest holding B and C, B moves into first and C stays in rest, which
    // keeps the run order.
    if (!element.first.action && !element.rest.empty()) {
      element.first = element.rest.front();
      element.rest.erase(element.rest.begin());
    }
    if (!element.first.action) freedTargets.push_back(element.target);
  }
  std::erase_if(elements_, [](const Element& e) { return !e.first.action; });
  // Released last: a target freed here may release nodes whose actions this manager holds.
  for (Node* target : freedTargets) target->release();
}

template <typename Where>
void ActionManager::stepEntry(Where where, float dt, uint64_t frame) {
  Action* action = where().action;
  // An action added in frame 7 carries startFrame 7: it is passed over while frame is 7 and first
  // steps in frame 8.
  if (!action || where().startFrame >= frame) return;
  action->retain();  // a callback step may stop this very action
  action->step(dt);
  // An endless action is never done, and asking would cost a call per action per frame.
  if (!action->endless_ && where().action == action && action->isDone()) releaseEntry(where());
  action->release();
}

void ActionManager::update(float dt, uint64_t frame) {
  currentFrame_ = frame;
  // While this is above zero entries are only emptied or appended, so e and a keep meaning the
  // same places.
  ++iterating_;
  // Indices, not iterators: callbacks may run or stop actions on any node. The first action
  // apart: most targets have no other.
  for (size_t e = 0; e < elements_.size(); ++e) {
    if (elements_[e].paused) continue;
    stepEntry([&]() -> Running& { return elements_[e].first; }, dt, frame);
    // The size and the paused flag are read anew each turn: a step that pauses its own target
    // holds back that target's remaining actions in the same frame.
    for (size_t a = 0; a < elements_[e].rest.size() && !elements_[e].paused; ++a)
      stepEntry([&]() -> Running& { return elements_[e].rest[a]; }, dt, frame);
  }
  --iterating_;
  if (released_) compact();  // most frames release nothing
}

}  // namespace engine
