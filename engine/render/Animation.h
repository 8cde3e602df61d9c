#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// A list of sprite frames shown one after another, each for `delayUnits` times the delay per unit.
class Animation : public Ref {
 public:
  struct Frame {
    RefPtr<SpriteFrame> spriteFrame;
    float delayUnits = 1;
  };

  static Animation* create();
  // Null entries are skipped.
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0,
                                           unsigned loops = 1);
  bool init() { return true; }

  void addSpriteFrame(SpriteFrame* frame);
  // The whole picture of a file, through the texture cache.
  void addSpriteFrameWithFile(const std::string& fileName);
  const std::vector<Frame>& getFrames() const { return frames_; }

  void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
  float getDelayPerUnit() const { return delayPerUnit_; }
  void setLoops(unsigned loops) { loops_ = loops; }
  unsigned getLoops() const { return loops_; }
  // Puts the sprite's frame from before the animation back when the animation ends.
  void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
  bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

  float getTotalDelayUnits() const { return totalDelayUnits_; }
  // One loop, in seconds.
  float getDuration() const { return totalDelayUnits_ * delayPerUnit_; }

 private:
  std::vector<Frame> frames_;
  float totalDelayUnits_ = 0;
  float delayPerUnit_ = 0;
  unsigned loops_ = 1;
  bool restoreOriginalFrame_ = false;
};

}  // namespace engine
