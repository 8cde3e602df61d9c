/*
 * Animates a progress timer's percentage in a straight line between two values. The base class
 * supplies the timing, and update turns its fraction into a percentage for the target.
 */
#include "engine/render/ProgressActions.h"

#include "engine/render/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
  from_ = fromPercentage;
  to_ = toPercentage;
  return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
  return create(duration_, from_, to_);
}

ProgressFromTo* ProgressFromTo::reverse() const {
  return create(duration_, to_, from_);
}

// A quarter of the way from 20 to 60, t is 0.25 and the timer shows 30.
void ProgressFromTo::update(float t) {
  // Only a progress timer has a percentage; on other nodes the action just takes its time.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
  return createAutoreleased<ProgressTo>(duration, toPercentage);
}

bool ProgressTo::init(float duration, float toPercentage) {
  // The 0 only fills the place until startWithTarget reads the real start value.
  return ProgressFromTo::init(duration, 0, toPercentage);
}

ProgressTo* ProgressTo::clone() const {
  return create(duration_, to_);
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  // Read at start and not at creation, so changes made to the timer in between count.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

}  // namespace engine
