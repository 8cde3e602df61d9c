#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

class Sequence;

// Runs actions side by side; it lasts as long as the longest, and the shorter ones simply end
// early (each reaches its own end state in the frame its time is up).
class Spawn : public ActionInterval {
 public:
  // Null entries are skipped.
  template <typename... Actions>
  static Spawn* create(Actions*... actions) {
    return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
  }
  static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);

  bool init(const std::vector<FiniteTimeAction*>& actions);
  Spawn* clone() const override;
  // Each part reversed; the shorter ones wait first, so that all end together.
  Spawn* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  struct Part {
    RefPtr<FiniteTimeAction> action;
    bool running = false;
  };
  std::vector<Part> parts_;
};

// Runs an action `times` times in a row. A cycle that ends within a frame hands the rest of the
// frame's time to the next cycle, so repeats keep their beat: a repeated 0.2 s step ends every
// 6th frame, however many times it runs.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  bool init(FiniteTimeAction* action, unsigned times);
  Repeat* clone() const override;
  Repeat* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return completed_ >= times_; }
  void step(float dt) override;
  void update(float t) override;

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned completed_ = 0;
  float cycleTime_ = 0;  // time into the current cycle
};

// Runs an action again and again, with the same beat-keeping as Repeat. An action of no
// duration runs once a frame.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  bool init(FiniteTimeAction* action);
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const final { return false; }
  void step(float dt) override;

 private:
  RefPtr<FiniteTimeAction> inner_;
  Sequence* sequence_ = nullptr;  // the inner action when it is a plain sequence, stepped directly
  float cycleTime_ = 0;
};

// Plays an action faster (speed above 1) or slower; the speed may change while it runs.
class Speed : public Action {
 public:
  static Speed* create(ActionInterval* action, float speed);
  bool init(ActionInterval* action, float speed);
  Speed* clone() const override;
  Speed* reverse() const;
  void startWithTarget(Node* target) override;
  void stop() override;
  bool isDone() const override { return inner_->isDone(); }
  void step(float dt) override;
  float getSpeed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }

 private:
  RefPtr<ActionInterval> inner_;
  float speed_ = 1;
};

}  // namespace engine
