/*
 * Shows one picture through a protected child sprite: loading a picture asks the widget to take
 * its size from it, and a size change places the sprite again.
 */
#include "engine/ui/ImageView.h"

namespace engine {

ImageView* ImageView::create() {
  return createAutoreleased<ImageView>();
}

ImageView* ImageView::create(const std::string& name, TextureResType type) {
  return createAutoreleased<ImageView>(name, type);
}

bool ImageView::init() {
  if (!Widget::init()) return false;
  picture_.create([this](Node* node) { addProtectedChild(node); });
  ignoreContentAdaptWithSize(true);
  return true;
}

bool ImageView::init(const std::string& name, TextureResType type) {
  if (!init()) return false;
  loadTexture(name, type);
  return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
  picture_.load(name, type);
  updateSizeFromContent();
}

void ImageView::onSizeChanged() {
  // A size change that arrives before init has created the sprite has nothing to place.
  if (picture_.sprite) picture_.place(getContentSize(), !isIgnoreContentAdaptWithSize());
}

}  // namespace engine
