/*
 * Keeps the clock of timed and instant actions: starting resets it, and each step advances it and
 * passes the progress to update().
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
  originalTarget_ = target_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

bool ActionInterval::initWithDuration(float duration) {
  duration_ = std::max(0.0f, duration);
  elapsed_ = 0;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
}

bool ActionInterval::isDone() const {
  return elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  // With duration 2 and elapsed 0.5, t is 0.25. Once isDone() holds, t is exactly 1, so the last
  // update lands on the end; a zero duration never reaches the division.
  float t = duration_ <= 0 || isDone() ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
  update(t);
}

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  done_ = true;
  update(1);
}

}  // namespace engine
