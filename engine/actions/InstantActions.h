#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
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

// Puts the node at a position.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  bool init(const Vec2& position);
  Place* clone() const override;
  void update(float t) override;

 private:
  Vec2 position_;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  bool init() { return true; }
  Show* clone() const override { return create(); }
  ActionInstant* reverse() const override;
  void update(float t) override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  bool init() { return true; }
  Hide* clone() const override { return create(); }
  ActionInstant* reverse() const override;
  void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  bool init() { return true; }
  ToggleVisibility* clone() const override { return create(); }
  ToggleVisibility* reverse() const override { return create(); }
  void update(float t) override;
};

// Takes the node out of its parent. With clean-up (the default) its actions and timers stop too,
// so the steps after this one in a sequence do not run; the node stays valid until the frame ends.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  bool init(bool cleanup);
  RemoveSelf* clone() const override;
  void update(float t) override;

 private:
  bool cleanup_ = true;
};

}  // namespace engine
