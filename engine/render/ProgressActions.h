#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Moves a progress timer's percentage from one value to another over the duration.
class ProgressFromTo : public ActionInterval {
 public:
  static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  bool init(float duration, float fromPercentage, float toPercentage);
  ProgressFromTo* clone() const override;
  ProgressFromTo* reverse() const override;
  void update(float t) override;

 protected:
  float from_ = 0;
  float to_ = 0;
};

// The same, from the percentage the timer shows when the action starts.
class ProgressTo : public ProgressFromTo {
 public:
  static ProgressTo* create(float duration, float toPercentage);
  bool init(float duration, float toPercentage);
  ProgressTo* clone() const override;
  ProgressTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
};

}  // namespace engine
