/*
 * Moves a node's scale, rotation, opacity, colour or visibility over time. startWithTarget records
 * the node's state and must run before update, which works out the value for t from that record,
 * so a restarted action goes on from wherever the node then is. ScaleBy and TintBy only work out
 * an end value at the start and leave the rest to their To forms, while RotateBy follows the node
 * as it runs. Clones take the settings, not the recorded state.
 */
#include "engine/actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ChannelRounding.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// Exactly `to` on the last step, whatever the rounding on the way.
float mix(float from, float to, float t) {
  return t >= 1 ? to : from + (to - from) * t;
}

// Halves round up in both directions: 0 to 255 and 255 to 0 both give 127.5 at t = 0.5, stored as
// 128.
uint8_t mixChannel(uint8_t from, uint8_t to, float t) {
  return roundedChannel(mix(from, to, t));
}

}  // namespace

ScaleTo* ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
  end_ = {scaleX, scaleY};
  return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
  return create(duration_, end_.x, end_.y);
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::update(float t) {
  if (target_) target_->setScale(mix(start_.x, end_.x, t), mix(start_.y, end_.y, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  return createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::init(float duration, float scaleX, float scaleY) {
  factor_ = {scaleX, scaleY};
  return initWithDuration(duration);
}

// Copies the factor, not end_, which depends on the node and is only known once started.
ScaleBy* ScaleBy::clone() const {
  return create(duration_, factor_.x, factor_.y);
}

ScaleBy* ScaleBy::reverse() const {
  // A factor of 0 has no reciprocal, so such a scaling cannot be undone and has no reverse.
  if (factor_.x == 0 || factor_.y == 0) return nullptr;
  return create(duration_, 1 / factor_.x, 1 / factor_.y);
}

void ScaleBy::startWithTarget(Node* target) {
  // Must come first, as it fills start_. A node at 1.5 with factor 2 then ends at 3.
  ScaleTo::startWithTarget(target);
  end_ = {start_.x * factor_.x, start_.y * factor_.y};
}

RotateTo* RotateTo::create(float duration, float degrees) {
  return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
  destination_ = degrees;
  return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
  return create(duration_, destination_);
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Takes the short way round: from 350 to 10 the difference of -340 becomes 20, so the node ends
  // at 370, the same direction as 10. fmod keeps the sign, so start_ lies between -360 and 360,
  // and for a destination within 180 either way one correction of a full turn is enough.
  start_ = std::fmod(target->getRotation(), 360.0f);
  difference_ = destination_ - start_;
  if (difference_ > 180) difference_ -= 360;
  if (difference_ < -180) difference_ += 360;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(mix(start_, start_ + difference_, t));
}

RotateBy* RotateBy::create(float duration, float degrees) {
  return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
  angle_ = degrees;
  return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
  return create(duration_, angle_);
}
RotateBy* RotateBy::reverse() const {
  return create(duration_, -angle_);
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (!target_) return;
  // Takes in whatever else has turned the node since the last step, so several rotations add up.
  // From 10 with an angle of 90, t = 0.5 sets 55; if something moves the node to 60, start_
  // becomes 15 and the last step sets 105.
  start_ += target_->getRotation() - previous_;
  previous_ = start_ + angle_ * t;
  target_->setRotation(previous_);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
  end_ = opacity;
  return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
  return create(duration_, end_);
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(mixChannel(start_, end_, t));
}

FadeIn* FadeIn::create(float duration) {
  return createAutoreleased<FadeIn>(duration);
}
FadeIn* FadeIn::clone() const {
  return create(duration_);
}
// FadeOut is not a FadeIn, so the return type is the base they share.
FadeTo* FadeIn::reverse() const {
  return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
  return createAutoreleased<FadeOut>(duration);
}
FadeOut* FadeOut::clone() const {
  return create(duration_);
}
FadeTo* FadeOut::reverse() const {
  return FadeIn::create(duration_);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
  return create(duration, Color3B{red, green, blue});
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
  end_ = color;
  return initWithDuration(duration);
}

TintTo* TintTo::clone() const {
  return create(duration_, end_);
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

void TintTo::update(float t) {
  if (target_)
    target_->setColor(
        {mixChannel(start_.r, end_.r, t), mixChannel(start_.g, end_.g, t), mixChannel(start_.b, end_.b, t)});
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
  delta_[0] = deltaRed;
  delta_[1] = deltaGreen;
  delta_[2] = deltaBlue;
  return initWithDuration(duration);
}

TintBy* TintBy::clone() const {
  return create(duration_, delta_[0], delta_[1], delta_[2]);
}

// Undoes the tint only where no channel was clamped: 200 + 100 stops at 255, and the reverse then
// leads to 155. Negating an int16_t gives an int, hence the casts.
TintBy* TintBy::reverse() const {
  return create(duration_, static_cast<int16_t>(-delta_[0]), static_cast<int16_t>(-delta_[1]),
                static_cast<int16_t>(-delta_[2]));
}

void TintBy::startWithTarget(Node* target) {
  TintTo::startWithTarget(target);
  // The sum is an int, so it cannot wrap before it is clamped.
  auto add = [](uint8_t channel, int16_t delta) { return static_cast<uint8_t>(std::clamp(channel + delta, 0, 255)); };
  end_ = {add(start_.r, delta_[0]), add(start_.g, delta_[1]), add(start_.b, delta_[2])};
}

Blink* Blink::create(float duration, int times) {
  return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, int times) {
  // A negative count becomes 0, for which update leaves the visibility alone and does not divide
  // by it.
  times_ = std::max(0, times);
  return initWithDuration(duration);
}

Blink* Blink::clone() const {
  return create(duration_, times_);
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::stop() {
  // A blink cut short in a hidden half would otherwise leave the node hidden. It comes before the
  // base stop, while target_ is still there to use.
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

void Blink::update(float t) {
  if (!target_ || times_ == 0) return;
  if (t >= 1) {
    target_->setVisible(originalVisible_);
    return;
  }
  // Each blink is hidden for its first half and shown for its second.
  float slice = 1.0f / static_cast<float>(times_);
  // With 2 blinks a slice is 0.5: t = 0.6 is 0.1 into the second slice, so hidden, and t = 0.8 is
  // 0.3 into it, so shown. A node that began hidden is shown in these halves too, until the last
  // step restores it.
  target_->setVisible(std::fmod(t, slice) > slice / 2);
}

}  // namespace engine
