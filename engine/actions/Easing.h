#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Easing curves over the normalised time t in [0, 1]; each gives 0 at 0 and 1 at 1.
enum class EaseCurve {
  RateIn,  // t to the power of the rate
  RateOut,
  RateInOut,
  QuadraticIn,
  QuadraticOut,
  QuadraticInOut,
  SineIn,
  SineOut,
  SineInOut,
  ExponentialIn,
  ExponentialOut,
  ExponentialInOut,
  BackIn,
  BackOut,
  BackInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
  ElasticIn,  // the parameter is the period
  ElasticOut,
  ElasticInOut,
};

// The curve's value at t; `parameter` is the rate or the period where the curve has one.
float easeValue(EaseCurve curve, float t, float parameter);

// Plays an action with its time bent by an easing curve. The inner action still reaches its end
// state exactly on the last step.
class ActionEase : public ActionInterval {
 public:
  static ActionEase* create(EaseCurve curve, ActionInterval* action, float parameter = 0);
  bool init(EaseCurve curve, ActionInterval* action, float parameter);
  ActionEase* clone() const override;
  // The inner action reversed, under the mirrored curve (an ease-in becomes an ease-out).
  ActionEase* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  RefPtr<ActionInterval> inner_;
  EaseCurve curve_ = EaseCurve::RateIn;
  float parameter_ = 0;
  bool mirrored_ = false;  // plays 1 - curve(1 - t)
};

// The named wrappers: `EaseBounceOut::create(action)`, `EaseInOut::create(action, rate)`,
// `EaseElasticOut::create(action, period)`.
template <EaseCurve Curve>
struct EaseWrapper {
  static ActionEase* create(ActionInterval* action) { return ActionEase::create(Curve, action); }
};

template <EaseCurve Curve>
struct EaseRateWrapper {
  static ActionEase* create(ActionInterval* action, float rate) { return ActionEase::create(Curve, action, rate); }
};

template <EaseCurve Curve>
struct EaseElasticWrapper {
  static constexpr float kDefaultPeriod = 0.3f;
  static ActionEase* create(ActionInterval* action, float period = kDefaultPeriod) {
    return ActionEase::create(Curve, action, period);
  }
};

using EaseIn = EaseRateWrapper<EaseCurve::RateIn>;
using EaseOut = EaseRateWrapper<EaseCurve::RateOut>;
using EaseInOut = EaseRateWrapper<EaseCurve::RateInOut>;
using EaseQuadraticIn = EaseWrapper<EaseCurve::QuadraticIn>;
using EaseQuadraticOut = EaseWrapper<EaseCurve::QuadraticOut>;
using EaseQuadraticInOut = EaseWrapper<EaseCurve::QuadraticInOut>;
using EaseSineIn = EaseWrapper<EaseCurve::SineIn>;
using EaseSineOut = EaseWrapper<EaseCurve::SineOut>;
using EaseSineInOut = EaseWrapper<EaseCurve::SineInOut>;
using EaseExponentialIn = EaseWrapper<EaseCurve::ExponentialIn>;
using EaseExponentialOut = EaseWrapper<EaseCurve::ExponentialOut>;
using EaseExponentialInOut = EaseWrapper<EaseCurve::ExponentialInOut>;
using EaseBackIn = EaseWrapper<EaseCurve::BackIn>;
using EaseBackOut = EaseWrapper<EaseCurve::BackOut>;
using EaseBackInOut = EaseWrapper<EaseCurve::BackInOut>;
using EaseBounceIn = EaseWrapper<EaseCurve::BounceIn>;
using EaseBounceOut = EaseWrapper<EaseCurve::BounceOut>;
using EaseBounceInOut = EaseWrapper<EaseCurve::BounceInOut>;
using EaseElasticIn = EaseElasticWrapper<EaseCurve::ElasticIn>;
using EaseElasticOut = EaseElasticWrapper<EaseCurve::ElasticOut>;
using EaseElasticInOut = EaseElasticWrapper<EaseCurve::ElasticInOut>;

}  // namespace engine
