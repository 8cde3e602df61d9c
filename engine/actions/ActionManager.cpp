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
  Element* element = find(target);
  if (!element) {
    target->retain();
    elements_.push_back({target, {}, paused});
    element = &elements_.back();
  }
  action->retain();
  element->actions.push_back({action, currentFrame_});
  action->startWithTarget(target);
}

void ActionManager::releaseEntry(Running& entry) {
  if (!entry.action) return;
  Action* action = entry.action;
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
    for (Running& entry : element.actions)
      if (entry.action == action) {
        releaseEntry(entry);
        compact();
        return;
      }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  if (Element* element = find(target))
    for (Running& entry : element->actions)
      if (entry.action && entry.action->getTag() == tag) {
        releaseEntry(entry);
        break;
      }
  compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
  if (Element* element = find(target))
    for (Running& entry : element->actions)
      if (entry.action && entry.action->getTag() == tag) releaseEntry(entry);
  compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  if (Element* element = find(target))
    for (Running& entry : element->actions) releaseEntry(entry);
  compact();
}

void ActionManager::removeAllActions() {
  for (Element& element : elements_)
    for (Running& entry : element.actions) releaseEntry(entry);
  compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (const Element* element = find(target))
    for (const Running& entry : element->actions)
      if (entry.action && entry.action->getTag() == tag) return entry.action;
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Element* element = find(target);
  if (!element) return 0;
  return static_cast<size_t>(
      std::count_if(element->actions.begin(), element->actions.end(), [](const Running& r) { return r.action; }));
}

void ActionManager::pauseTarget(const Node* target) {
  if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  if (Element* element = find(target)) element->paused = false;
}

void ActionManager::compact() {
  if (iterating_ || !released_) return;
  released_ = false;
  std::vector<Node*> freedTargets;
  for (Element& element : elements_) {
    std::erase_if(element.actions, [](const Running& r) { return !r.action; });
    if (element.actions.empty()) freedTargets.push_back(element.target);
  }
  std::erase_if(elements_, [](const Element& e) { return e.actions.empty(); });
  // Released last: a target freed here may release nodes whose actions this manager holds.
  for (Node* target : freedTargets) target->release();
}

void ActionManager::update(float dt, uint64_t frame) {
  currentFrame_ = frame;
  ++iterating_;
  // Indices, not iterators: callbacks may run or stop actions on any node.
  for (size_t e = 0; e < elements_.size(); ++e) {
    for (size_t a = 0; a < elements_[e].actions.size() && !elements_[e].paused; ++a) {
      Running& entry = elements_[e].actions[a];
      if (!entry.action || entry.startFrame >= frame) continue;
      Action* action = entry.action;
      action->retain();  // a callback step may stop this very action
      action->step(dt);
      Running& after = elements_[e].actions[a];
      if (after.action == action && action->isDone()) releaseEntry(after);
      action->release();
    }
  }
  --iterating_;
  compact();
}

}  // namespace engine
