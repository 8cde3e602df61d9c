/*
 * Turns an action's progress into the sprite frame to show. Initialising works out when each frame
 * starts within one loop; update looks progress up in those times and hands an index to show.
 * Starting binds the sprite and stopping releases it, so an update outside that span does nothing.
 */
#include "engine/render/Animate.h"

#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
  auto* action = new Animate();
  if (action->initWithAnimation(animation)) return static_cast<Animate*>(action->autorelease());
  action->release();
  return nullptr;
}

bool Animate::initWithAnimation(Animation* animation) {
  if (!animation) return false;
  animation_ = animation;
  initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
  startTimes_.clear();
  float units = 0;
  for (const Animation::Frame& frame : animation->getFrames()) {
    startTimes_.push_back(units * animation->getDelayPerUnit());
    units += frame.delayUnits;
  }
  return true;
}

Animate* Animate::clone() const {
  return create(animation_.get());
}

Animate* Animate::reverse() const {
  Animation* reversed = Animation::create();
  const auto& frames = animation_->getFrames();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) reversed->addSpriteFrame(it->spriteFrame.get());
  reversed->setDelayPerUnit(animation_->getDelayPerUnit());
  reversed->setLoops(animation_->getLoops());
  reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return create(reversed);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  // No frame has this index, so the first show sets the sprite even for frame 0.
  shown_ = SIZE_MAX;
  originalFrame_ = nullptr;
  if (sprite_ && animation_->getRestoreOriginalFrame()) originalFrame_ = sprite_->getSpriteFrame();
}

void Animate::stop() {
  if (sprite_ && originalFrame_) sprite_->setSpriteFrame(originalFrame_.get());
  originalFrame_ = nullptr;
  sprite_ = nullptr;
  ActionInterval::stop();
}

void Animate::update(float t) {
  if (!sprite_ || startTimes_.empty()) return;
  // Handled apart because the modulo below would wrap the finished last loop back to frame 0.
  if (t >= 1.0f) {
    show(startTimes_.size() - 1);
    return;
  }
  float loop = animation_->getDuration();
  float time = t * duration_;
  // The epsilon counts a time just short of a boundary as past it. Three 0.1 s frames, two loops,
  // t = 0.75: 0.45 s becomes 0.15 s, so frame 1.
  if (loop > 0) time = std::fmod(time + kTimeEpsilon, loop) - kTimeEpsilon;
  size_t index = 0;
  while (index + 1 < startTimes_.size() && startTimes_[index + 1] <= time + kTimeEpsilon) ++index;
  show(index);
}

void Animate::show(size_t index) {
  if (index == shown_) return;
  shown_ = index;
  sprite_->setSpriteFrame(animation_->getFrames()[index].spriteFrame.get());
}

}  // namespace engine
