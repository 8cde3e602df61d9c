#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/SmallObjectPool.h"

namespace engine {

// Runs actions one after another. Steps that end at the same moment (instants following each
// other, or an instant right after a wait) all run in the same frame, in list order.
class Sequence : public ActionInterval {
 public:
  // Null entries are skipped.
  template <typename... Actions>
  static Sequence* create(Actions*... actions) {
    return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
  }
  static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);

  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
  Sequence* clone() const override;
  Sequence* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  void update(float t) override { advanceTo(t * duration_); }

 protected:
  Sequence() = default;
  ~Sequence() override;

 private:
  // Inline for the usual frame, in which the running step goes on: a repeat that drives this
  // sequence then reaches that step without another call.
  void advanceTo(float time) {
    if (currentStarted_ && target_) {
      FiniteTimeAction* action = actions_[current_];
      const float duration = action->getDuration();
      if (time + kTimeEpsilon < currentStart_ + duration) {
        action->update(duration > 0 ? std::clamp((time - currentStart_) / duration, 0.0f, 1.0f) : 1.0f);
        return;
      }
    }
    advanceThrough(time);
  }
  // Starts, ends and steps the steps up to `time`, in order.
  void advanceThrough(float time);

  // Retained; kept by the small-object pool beside the other sequences' steps.
  std::vector<FiniteTimeAction*, small_object_pool::Allocator<FiniteTimeAction*>> actions_;
  size_t current_ = 0;
  bool currentStarted_ = false;
  float currentStart_ = 0;
};

}  // namespace engine
