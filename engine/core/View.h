#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Maps the design resolution onto the drawable's pixels.
class View {
 public:
  enum class Policy { ShowAll, ExactFit };

  void setFrameSize(const Size& pixels);
  const Size& getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, Policy policy);
  const Size& getDesignResolutionSize() const { return designSize_; }
  Policy getPolicy() const { return policy_; }

  // The pixel rectangle (top-left origin) the design area fills; bars lie outside it.
  Rect getViewport() const;
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  Size getVisibleSize() const { return designSize_; }
  Vec2 getVisibleOrigin() const { return {}; }

  // Window pixels (top-left origin) to design points (bottom-left origin), and back.
  Vec2 windowToDesign(const Vec2& pixel) const;
  Vec2 designToWindow(const Vec2& point) const;

 private:
  void recompute();

  Size frameSize_{720, 1280};
  Size designSize_{720, 1280};
  Policy policy_ = Policy::ShowAll;
  float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine
