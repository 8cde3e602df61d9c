#include "engine/actions/CompositeActions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"

namespace engine {
namespace {

// A step within a cycle. A plain sequence, the usual thing repeated, is called directly.
void updateWithin(FiniteTimeAction& inner, float t) {
  inner.update(t);
}
void updateWithin(Sequence& inner, float t) {
  inner.Sequence::update(t);
}

// Plays `inner` at `cycleTime` into its current cycle: each cycle the clock has passed is
// finished (its last step, then stop) and, while `cyclesLeft` allows, the action restarts for the
// next cycle with the time left over. Returns how many cycles finished. Stops as soon as a
// callback stops `owner`.
template <typename Inner>
unsigned runCycles(const Action& owner, Inner& inner, float& cycleTime, unsigned cyclesLeft) {
  unsigned finished = 0;
  float duration = inner.getDuration();
  while (owner.getTarget() && finished < cyclesLeft) {
    if (cycleTime + Action::kTimeEpsilon < duration) {
      updateWithin(inner, std::clamp(cycleTime / duration, 0.0f, 1.0f));
      break;
    }
    inner.update(1);
    inner.stop();
    ++finished;
    cycleTime -= duration;
    // A cycle met within the tolerance leaves nothing over, so rounding never piles up.
    if (std::fabs(cycleTime) < Action::kTimeEpsilon) cycleTime = 0;
    if (finished < cyclesLeft && owner.getTarget()) inner.startWithTarget(owner.getTarget());
  }
  return finished;
}

}  // namespace

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
  return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
  float longest = 0;
  for (FiniteTimeAction* action : actions) {
    if (!action) continue;
    parts_.push_back({action});
    longest = std::max(longest, action->getDuration());
  }
  return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  for (const Part& part : parts_) copies.push_back(part.action->clone());
  return createWithVector(copies);
}

Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  for (const Part& part : parts_) {
    FiniteTimeAction* back = part.action->reverse();
    if (!back) return nullptr;
    float wait = duration_ - back->getDuration();
    reversed.push_back(wait > kTimeEpsilon ? Sequence::create(DelayTime::create(wait), back) : back);
  }
  return createWithVector(reversed);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  for (Part& part : parts_) {
    part.running = true;
    part.action->startWithTarget(target);
  }
}

void Spawn::stop() {
  for (Part& part : parts_)
    if (part.running) {
      part.running = false;
      part.action->stop();
    }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  float time = t * duration_;
  for (Part& part : parts_) {
    if (!target_) return;  // a callback stopped the spawn
    if (!part.running) continue;
    float duration = part.action->getDuration();
    if (t >= 1 || time + kTimeEpsilon >= duration) {
      part.running = false;
      part.action->update(1);
      part.action->stop();
    } else {
      part.action->update(time / duration);
    }
  }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
  if (!action) return false;
  inner_ = action;
  times_ = times;
  return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
  return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
  FiniteTimeAction* back = inner_->reverse();
  return back ? create(back, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  cycleTime_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// Run on its own (or under Speed), the repeat keeps its own clock per cycle.
void Repeat::step(float dt) {
  elapsed_ += dt;
  cycleTime_ += dt;
  if (completed_ < times_) completed_ += runCycles(*this, *inner_, cycleTime_, times_ - completed_);
}

// Inside a sequence, spawn or ease, the parent gives the time as a share of the whole.
void Repeat::update(float t) {
  if (completed_ >= times_) return;
  cycleTime_ = t >= 1 ? std::numeric_limits<float>::infinity()
                      : t * duration_ - static_cast<float>(completed_) * inner_->getDuration();
  completed_ += runCycles(*this, *inner_, cycleTime_, times_ - completed_);
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
  if (!action) return false;
  inner_ = action;
  endless_ = true;
  sequence_ = typeid(*action) == typeid(Sequence) ? static_cast<Sequence*>(action) : nullptr;
  return initWithDuration(action->getDuration());
}

RepeatForever* RepeatForever::clone() const {
  return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
  FiniteTimeAction* back = inner_->reverse();
  return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  cycleTime_ = 0;
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  elapsed_ += dt;
  cycleTime_ += dt;
  if (inner_->getDuration() > kTimeEpsilon) {
    if (sequence_)
      runCycles(*this, *sequence_, cycleTime_, UINT_MAX);
    else
      runCycles(*this, *inner_, cycleTime_, UINT_MAX);
    return;
  }
  // Without a duration every frame is one whole cycle.
  cycleTime_ = 0;
  if (runCycles(*this, *inner_, cycleTime_, 1) && target_) inner_->startWithTarget(target_);
}

Speed* Speed::create(ActionInterval* action, float speed) {
  return createAutoreleased<Speed>(action, speed);
}

bool Speed::init(ActionInterval* action, float speed) {
  if (!action) return false;
  inner_ = action;
  speed_ = speed;
  return true;
}

Speed* Speed::clone() const {
  return create(inner_->clone(), speed_);
}

Speed* Speed::reverse() const {
  ActionInterval* back = dynamic_cast<ActionInterval*>(inner_->reverse());
  return back ? create(back, speed_) : nullptr;
}

void Speed::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void Speed::stop() {
  inner_->stop();
  Action::stop();
}

void Speed::step(float dt) {
  inner_->step(dt * speed_);
}

}  // namespace engine
