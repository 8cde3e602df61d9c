#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture: one quad of a texture region. Its content size is the frame's untrimmed size and its
// anchor the centre. A picture that cannot be loaded shows as a placeholder, never as a null node.
class Sprite : public Node {
 public:
  // An empty sprite: draws nothing until it gets a texture.
  static Sprite* create();
  static Sprite* create(const std::string& fileName);
  static Sprite* create(const std::string& fileName, const Rect& rect);
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // A name missing from the frame cache gives a placeholder sprite (the cache logs the name).
  static Sprite* createWithSpriteFrameName(const std::string& frameName);

  bool init() override;
  bool initWithFile(const std::string& fileName);
  bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
  bool initWithSpriteFrame(SpriteFrame* frame);

  // The whole texture.
  virtual void setTexture(Texture* texture);
  void setTexture(const std::string& fileName);
  Texture* getTexture() const { return texture_.get(); }
  // Shows a region of the current texture; the content size becomes the region's size.
  void setTextureRect(const Rect& rect);
  void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }

  virtual void setSpriteFrame(SpriteFrame* frame);
  // Logs once and keeps the current frame when the cache lacks the name.
  void setSpriteFrame(const std::string& frameName);
  // The frame shown now (made up from the texture and rect when none was set).
  SpriteFrame* getSpriteFrame();
  bool isFrameDisplayed(SpriteFrame* frame) const;

  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // Where the trimmed region's bottom-left corner sits inside the content, in points.
  Vec2 getOffsetPosition() const {
    const Size& full = getContentSize();
    const Vec2 offset{flippedX_ ? -frameOffset_.x : frameOffset_.x, flippedY_ ? -frameOffset_.y : frameOffset_.y};
    return {offset.x + (full.width - rect_.size.width) / 2, offset.y + (full.height - rect_.size.height) / 2};
  }

  void draw(DrawList& list, const VisitState& state) override;

 private:
  void applyFrame(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

  RefPtr<Texture> texture_;
  RefPtr<SpriteFrame> frame_;  // the frame last set, if the sprite still shows it
  Rect rect_;
  bool rotated_ = false;
  Vec2 frameOffset_;  // the trimmed centre's distance from the untrimmed centre, y up
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
