/*
 * Plays child actions back to back on one timeline. Both step and update turn their input into a
 * time since the start; a running child is updated directly, and the loop below handles starts,
 * endings and handovers. The position in the list only moves forward, and starting again is what
 * rewinds it.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
  auto* sequence = new Sequence();
  if (sequence->initWithActions(actions)) {
    sequence->autorelease();
    return sequence;
  }
  sequence->release();
  return nullptr;
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  float total = 0;
  actions_.reserve(actions.size());
  for (FiniteTimeAction* action : actions) {
    if (!action) continue;
    // Each child is held until the destructor releases it.
    action->retain();
    actions_.push_back(action);
    total += action->getDuration();
  }
  return initWithDuration(total);
}

Sequence::~Sequence() {
  for (FiniteTimeAction* action : actions_) action->release();
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* action : actions_) copies.push_back(action->clone());
  Sequence* copy = createWithVector(copies);
  copy->setTag(getTag());
  return copy;
}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    FiniteTimeAction* r = (*it)->reverse();
    // One child that cannot be reversed makes the whole sequence irreversible.
    if (!r) return nullptr;
    reversed.push_back(r);
  }
  return createWithVector(reversed);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
  currentStart_ = 0;
}

void Sequence::stop() {
  // Only a started child needs stopping; finished ones were stopped when they ended.
  if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
  ActionInterval::stop();
}

void Sequence::step(float dt) {
  elapsed_ += dt;
  advanceTo(elapsed_);
}

void Sequence::advanceThrough(float time) {
  // A step's callback may stop this sequence (the manager keeps it alive meanwhile).
  while (current_ < actions_.size() && target_) {
    FiniteTimeAction* action = actions_[current_];
    if (!currentStarted_) {
      action->startWithTarget(target_);
      currentStarted_ = true;
    }
    float duration = action->getDuration();
    float end = currentStart_ + duration;
    if (time + kTimeEpsilon >= end) {
      action->update(1.0f);
      action->stop();
      // The next child starts at the planned end, not at `time`, so a late frame loses nothing.
      // With children of 1 and 2 at time 1.5, the first gets update(1) and the second
      // update(0.25).
      currentStart_ = end;
      currentStarted_ = false;
      ++current_;
      continue;
    }
    action->update(duration > 0 ? std::clamp((time - currentStart_) / duration, 0.0f, 1.0f) : 1.0f);
    break;
  }
}

}  // namespace engine
