/*
 * Builds sprite frames from a texture name or a texture, with the shorter overloads filling in
 * defaults for the fullest one, which leads to init.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect) {
  return createWithTexture(TextureCache::getInstance()->addImage(textureName), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
  // Untrimmed and upright: no offset, and the original size is the rectangle's own.
  return createWithTexture(texture, rect, false, {}, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
  return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize) {
  // A frame that initialises therefore has a texture.
  if (!texture) return false;
  texture_ = texture;
  rect_ = rect;
  rotated_ = rotated;
  offset_ = offset;
  originalSize_ = originalSize;
  return true;
}

Rect SpriteFrame::getTextureRegion() const {
  if (!rotated_) return rect_;
  // The origin stays while the sides swap: 30 by 50 upright lies 50 by 30.
  return {rect_.origin, {rect_.size.height, rect_.size.width}};
}

}  // namespace engine
