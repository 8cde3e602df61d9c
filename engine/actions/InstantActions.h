#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"

namespace engine {

// Waits; does nothing else.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float seconds);
  DelayTime* clone() const override;
  DelayTime* reverse() const override { return clone(); }
};

// Calls a function once. Member-function forms keep their target alive until the action goes.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  static CallFunc* create(Ref* target, SelCallFunc selector);
  CallFunc* clone() const override;
  CallFunc* reverse() const override { return clone(); }
  void update(float t) override;

 protected:
  CallFunc() = default;
  ~CallFunc() override;
  std::function<void()> function_;
  Ref* selectorTarget_ = nullptr;
};

// Calls a function with the node running the action.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> function);
  static CallFuncN* create(Ref* target, SelCallFuncN selector);
  // With a data pointer handed back to the member.
  static CallFuncN* create(Ref* target, SelCallFuncND selector, void* data);
  CallFuncN* clone() const override;
  CallFuncN* reverse() const override { return clone(); }
  void update(float t) override;

 protected:
  CallFuncN() = default;
  ~CallFuncN() override;
  std::function<void(Node*)> function_;
  Ref* selectorTarget_ = nullptr;
};

}  // namespace engine
