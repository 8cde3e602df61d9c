/*
 * Shows one picture of a widget through a sprite, loading it by file or frame name and then
 * scaling it to fill or cropping it to a fraction; create must come before load, place or crop.
 */
#include "engine/ui/WidgetPicture.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {

void WidgetPicture::create(const std::function<void(Node*)>& addToWidget) {
  sprite = Sprite::create();
  addToWidget(sprite);
}

void WidgetPicture::load(const std::string& pictureName, TextureResType pictureType) {
  name = pictureName;
  type = pictureType;
  loaded = !pictureName.empty();
  if (!loaded) {
    sprite->setTexture(static_cast<Texture*>(nullptr));
    sprite->setContentSize({});
  } else if (pictureType == TextureResType::Plist) {
    sprite->setSpriteFrame(pictureName);
  } else {
    sprite->setTexture(pictureName);
  }
  sprite->setVisible(loaded);
}

Size WidgetPicture::size() const {
  return loaded ? sprite->getContentSize() : Size();
}

void WidgetPicture::place(const Size& widgetSize, bool stretch, float zoom) {
  sprite->setAnchorPoint({0.5f, 0.5f});
  sprite->setPosition(widgetSize.width / 2, widgetSize.height / 2);
  Size own = size();
  // A picture 50 wide in a widget 200 wide gets a scale of 4; a zero width keeps 1, which avoids
  // dividing by zero.
  float sx = stretch && own.width > 0 ? widgetSize.width / own.width : 1;
  float sy = stretch && own.height > 0 ? widgetSize.height / own.height : 1;
  sprite->setScale(sx * zoom, sy * zoom);
}

void WidgetPicture::crop(const Size& widgetSize, bool stretch, float fraction, bool fromRight) {
  if (!loaded) return;
  // Crop from the picture's full region each time, so that the fraction never compounds.
  load(name, type);
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  // Measured before the cut, so that with stretch on, 0.3 of the picture covers 0.3 of the widget.
  Size full = size();
  float sx = stretch && full.width > 0 ? widgetSize.width / full.width : 1;
  float sy = stretch && full.height > 0 ? widgetSize.height / full.height : 1;
  Rect rect = sprite->getTextureRect();
  if (sprite->isTextureRectRotated()) {
    sx *= fraction;  // a turned sheet frame is squeezed instead
  } else {
    float kept = rect.size.width * fraction;
    // For a region at x 10 that is 100 wide, a fraction of 0.3 keeps 30 and moves the start to 80.
    if (fromRight) rect.origin.x += rect.size.width - kept;
    rect.size.width = kept;
    sprite->setTextureRect(rect);
  }
  sprite->setAnchorPoint({fromRight ? 1.0f : 0.0f, 0.5f});
  sprite->setPosition(fromRight ? widgetSize.width : 0, widgetSize.height / 2);
  sprite->setScale(sx, sy);
}

}  // namespace engine
