/*
 * Bends the time of an interval action along a curve. ActionEase lasts as long as its inner
 * action; each update turns the plain share t into an eased one through easeValue and hands it to
 * the inner update. Reversing an ease reverses the inner action and flips a mirror flag, keeping
 * the curve itself.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kDefaultElasticPeriod = 0.3f;

// Four parabolas that meet at 1. As k is 2.75 squared, the first reaches 1 at t = 1 / 2.75; the
// second dips to 0.75 and is back at 1 by 2 / 2.75, since k * (0.5 / 2.75)^2 = 0.25.
float bounceOut(float t) {
  constexpr float k = 7.5625f;
  if (t < 1 / 2.75f) return k * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}

// The quarter-period shift makes the sine -1 at t = 0, so the curve starts at 0 for any positive
// period. At t = 1 a swing of up to 2^-10 is left, which easeValue cuts off.
float elasticOut(float t, float period) {
  return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

// Builds an in-out curve from an ease-in: the first half eases in, the second mirrors it.
template <typename In>
float inOut(float t, In in) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float backIn(float t, float s) {
  return t * t * ((s + 1) * t - s);
}
float elasticIn(float t, float period) {
  return 1 - elasticOut(1 - t, period);
}
float exponentialIn(float t) {
  return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
float bounceIn(float t) {
  return 1 - bounceOut(1 - t);
}

}  // namespace

float easeValue(EaseCurve curve, float t, float parameter) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Zero, negative and NaN give the default, so the elastic curves do not divide by 0.
  float period = parameter > 0 ? parameter : kDefaultElasticPeriod;
  switch (curve) {
    case EaseCurve::RateIn:
      return std::pow(t, parameter);
    case EaseCurve::RateOut:
      return std::pow(t, 1 / parameter);
    case EaseCurve::RateInOut:
      return inOut(t, [&](float u) { return std::pow(u, parameter); });
    case EaseCurve::QuadraticIn:
      return t * t;
    case EaseCurve::QuadraticOut:
      return t * (2 - t);
    case EaseCurve::QuadraticInOut:
      return inOut(t, [](float u) { return u * u; });
    case EaseCurve::SineIn:
      return 1 - std::cos(t * kPi / 2);
    case EaseCurve::SineOut:
      return std::sin(t * kPi / 2);
    case EaseCurve::SineInOut:
      return (1 - std::cos(t * kPi)) / 2;
    case EaseCurve::ExponentialIn:
      return exponentialIn(t);
    case EaseCurve::ExponentialOut:
      return 1 - std::pow(2.0f, -10 * t);
    case EaseCurve::ExponentialInOut:
      return inOut(t, exponentialIn);
    case EaseCurve::BackIn:
      return backIn(t, kBackOvershoot);
    case EaseCurve::BackOut:
      return 1 - backIn(1 - t, kBackOvershoot);
    case EaseCurve::BackInOut:
      // inOut halves the curve, so the overshoot is raised to keep the dip: s = 2.595 dips to
      // about -0.2, halved to the -0.1 that BackIn reaches.
      return inOut(t, [](float u) { return backIn(u, kBackOvershoot * 1.525f); });
    case EaseCurve::BounceIn:
      return bounceIn(t);
    case EaseCurve::BounceOut:
      return bounceOut(t);
    case EaseCurve::BounceInOut:
      return inOut(t, bounceIn);
    case EaseCurve::ElasticIn:
      return elasticIn(t, period);
    case EaseCurve::ElasticOut:
      return elasticOut(t, period);
    case EaseCurve::ElasticInOut:
      return inOut(t, [&](float u) { return elasticIn(u, period); });
  }
  return t;
}

ActionEase* ActionEase::create(EaseCurve curve, ActionInterval* action, float parameter) {
  return createAutoreleased<ActionEase>(curve, action, parameter);
}

bool ActionEase::init(EaseCurve curve, ActionInterval* action, float parameter) {
  if (!action) return false;
  inner_ = action;
  curve_ = curve;
  parameter_ = parameter;
  return initWithDuration(action->getDuration());
}

ActionEase* ActionEase::clone() const {
  ActionEase* copy = create(curve_, inner_->clone(), parameter_);
  // Without this the copy of a reversed ease would play the unmirrored curve.
  copy->mirrored_ = mirrored_;
  return copy;
}

ActionEase* ActionEase::reverse() const {
  auto* back = dynamic_cast<ActionInterval*>(inner_->reverse());
  if (!back) return nullptr;
  ActionEase* reversed = create(curve_, back, parameter_);
  reversed->mirrored_ = !mirrored_;
  return reversed;
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  // A mirrored RateIn is not RateOut: with rate 2 at t = 0.25 it gives 1 - 0.75^2 = 0.4375,
  // RateOut 0.5.
  float eased = mirrored_ ? 1 - easeValue(curve_, 1 - t, parameter_) : easeValue(curve_, t, parameter_);
  inner_->update(t >= 1 ? 1 : eased);
}

}  // namespace engine
