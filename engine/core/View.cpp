/*
 * Keeps the scales from design points to pixels, worked out again after each accepted change of
 * size or policy; the viewport and both conversions derive from them.
 */
#include "engine/core/View.h"

#include <algorithm>

namespace engine {

void View::setFrameSize(const Size& pixels) {
  frameSize_ = pixels;
  recompute();
}

void View::setDesignResolutionSize(float width, float height, Policy policy) {
  if (width <= 0 || height <= 0) return;
  designSize_ = {width, height};
  policy_ = policy;
  recompute();
}

void View::recompute() {
  scaleX_ = frameSize_.width / designSize_.width;
  scaleY_ = frameSize_.height / designSize_.height;
  // A 1440x1280 frame with a 720x1280 design gives 2 and 1; taking 1 for both leaves bars 360
  // pixels wide at the left and right.
  if (policy_ == Policy::ShowAll) scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
}

Rect View::getViewport() const {
  float w = designSize_.width * scaleX_, h = designSize_.height * scaleY_;
  return {(frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h};
}

// Pixels in the bars give points outside the design area.
Vec2 View::windowToDesign(const Vec2& pixel) const {
  Rect vp = getViewport();
  return {(pixel.x - vp.origin.x) / scaleX_, designSize_.height - (pixel.y - vp.origin.y) / scaleY_};
}

Vec2 View::designToWindow(const Vec2& point) const {
  Rect vp = getViewport();
  return {vp.origin.x + point.x * scaleX_, vp.origin.y + (designSize_.height - point.y) * scaleY_};
}

}  // namespace engine
