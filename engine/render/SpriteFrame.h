#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture that a sprite shows. `rect` is the picture's area in the texture, in
// pixels with a top-left origin, as the picture stands upright: when `rotated`, the region in the
// texture is `rect` turned 90 degrees clockwise (width and height swapped). Sheets trim
// transparent borders: `originalSize` is the untrimmed picture and `offset` how far the trimmed
// area's centre lies from the untrimmed centre (y up).
class SpriteFrame : public Ref {
 public:
  // The texture by asset name, through the texture cache.
  static SpriteFrame* create(const std::string& textureName, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                        const Size& originalSize);
  bool init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }
  // The rectangle as it lies in the texture (rotated frames swap width and height).
  Rect getTextureRegion() const;

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
