#pragma once

#include <cstddef>

#include "engine/base/Ref.h"
#include "engine/base/SmallObjectPool.h"

namespace engine {

class ActionManager;
class Node;

// Base of every action. The action manager steps each running action once a frame, starting in
// the frame after it was run.
class Action : public Ref {
 public:
  // A frame steps thousands of actions: they come from the small-object pool, side by side.
  static void* operator new(std::size_t size) { return small_object_pool::allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { small_object_pool::deallocate(block, size); }

  static constexpr int kInvalidTag = -1;
  // Durations met within this much count as met, so that 6 frames of 1/30 s finish 0.2 s.
  static constexpr float kTimeEpsilon = 1e-4f;

  virtual Action* clone() const = 0;
  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual bool isDone() const { return true; }
  virtual void step(float dt) = 0;
  // t runs from 0 to 1 over the action's duration.
  virtual void update(float t) { (void)t; }

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  void setTarget(Node* target) { target_ = target; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
  // Set by actions whose isDone() is always false, so the manager need not ask each frame.
  bool endless_ = false;

 private:
  friend class ActionManager;
};

// An action with a duration (which may be 0).
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;
  // The reverse of an action, where one makes sense; nullptr otherwise.
  virtual FiniteTimeAction* reverse() const { return nullptr; }

 protected:
  float duration_ = 0;
};

// An action spread over its duration: update(t) with t = elapsed / duration.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);
  void startWithTarget(Node* target) override;
  bool isDone() const override;
  void step(float dt) override;
  float getElapsed() const { return elapsed_; }
  ActionInterval* clone() const override = 0;

 protected:
  float elapsed_ = 0;
};

// An action that takes effect at once, on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  bool isDone() const override { return done_; }
  void step(float dt) override;
  ActionInstant* clone() const override = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
