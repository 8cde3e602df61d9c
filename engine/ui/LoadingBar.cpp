/*
 * Shows a picture cropped to a percentage. Changes of percentage, direction or size lead to
 * refresh, which crops the sprite again from the stored values.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine {

LoadingBar* LoadingBar::create() {
  return createAutoreleased<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& name, float percent) {
  return createAutoreleased<LoadingBar>(name, percent);
}

bool LoadingBar::init() {
  if (!Widget::init()) return false;
  bar_.create([this](Node* node) { addProtectedChild(node); });
  ignoreContentAdaptWithSize(true);
  return true;
}

bool LoadingBar::init(const std::string& name, float percent) {
  if (!init()) return false;
  // Stored before the texture loads, so a refresh set off by the load already uses the right
  // share.
  percent_ = std::clamp(percent, 0.0f, 100.0f);
  loadTexture(name);
  return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
  bar_.load(name, type);
  updateSizeFromContent();
}

void LoadingBar::setPercent(float percent) {
  // Out-of-range values are pulled in: 130 becomes 100 and -5 becomes 0.
  percent_ = std::clamp(percent, 0.0f, 100.0f);
  refresh();
}

void LoadingBar::setDirection(Direction direction) {
  direction_ = direction;
  refresh();
}

void LoadingBar::refresh() {
  if (!bar_.sprite) return;
  // The crop takes a fraction, so 25 percent is passed as 0.25.
  bar_.crop(getContentSize(), !isIgnoreContentAdaptWithSize(), percent_ / 100, direction_ == Direction::Right);
}

}  // namespace engine
