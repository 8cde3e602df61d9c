#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/Animation.h"

namespace engine {

class Sprite;

// Plays an animation on a sprite: frame k shows from the moment the delays of the frames before
// it have passed, every loop over. At the end the last frame stays, or the frame from before the
// animation comes back when the animation asks for it (also when the action is stopped early).
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  bool initWithAnimation(Animation* animation);

  Animation* getAnimation() const { return animation_.get(); }
  Animate* clone() const override;
  Animate* reverse() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  void show(size_t index);

  RefPtr<Animation> animation_;
  std::vector<float> startTimes_;  // of each frame within one loop, in seconds
  RefPtr<SpriteFrame> originalFrame_;
  Sprite* sprite_ = nullptr;
  size_t shown_ = SIZE_MAX;
};

}  // namespace engine
