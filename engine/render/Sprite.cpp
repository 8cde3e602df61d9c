/*
 * Holds what a sprite shows (texture, rectangle, rotation and trim offset) and turns it into one
 * quad in draw. Whichever way a picture is given, it goes through applyFrame, which replaces these
 * fields together and sets the content size, so parts of two pictures don't mix. The frame_
 * pointer is managed beside it: setting a texture or a rectangle clears it, setSpriteFrame stores
 * it, and getSpriteFrame builds one on demand.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

Rect wholeTexture(const Texture* texture) {
  return texture ? Rect({0, 0}, texture->getContentSize()) : Rect();
}

// Multiplies two channels as fractions of 255: 255 leaves the other value unchanged, and 128 with
// 128 gives 16384 / 255 = 64. The product is computed as an int, so it cannot wrap before the
// division.
uint8_t modulate(uint8_t a, uint8_t b) {
  return static_cast<uint8_t>(a * b / 255);
}

// The create → init → autorelease factory for the init functions that take arguments.
template <typename Init>
Sprite* make(Init&& init) {
  auto* sprite = new Sprite();
  if (init(*sprite)) return static_cast<Sprite*>(sprite->autorelease());
  sprite->release();
  return nullptr;
}

}  // namespace

Sprite* Sprite::create() {
  return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& fileName) {
  return make([&](Sprite& s) { return s.initWithFile(fileName); });
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
  return createWithTexture(TextureCache::getInstance()->addImage(fileName), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  return createWithTexture(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
  return make([&](Sprite& s) { return s.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return make([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName))
    return createWithSpriteFrame(frame);
  return createWithTexture(Texture::createPlaceholder(frameName));
}

bool Sprite::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
  Texture* texture = TextureCache::getInstance()->addImage(fileName);
  return initWithTexture(texture, wholeTexture(texture), false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
  if (!init()) return false;
  // A null texture still succeeds: the sprite takes the rectangle's size for layout, and draw
  // skips it.
  applyFrame(texture, rect, rotated, {}, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !init()) return false;
  setSpriteFrame(frame);
  return true;
}

void Sprite::applyFrame(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                        const Size& originalSize) {
  texture_ = texture;
  rect_ = rect;
  rotated_ = rotated;
  frameOffset_ = offset;
  setContentSize(originalSize);
}

void Sprite::setTexture(Texture* texture) {
  // A frame left here would make getSpriteFrame return the old picture instead of building one
  // from the new texture.
  frame_ = nullptr;
  applyFrame(texture, wholeTexture(texture), false, {}, wholeTexture(texture).size);
}

void Sprite::setTexture(const std::string& fileName) {
  setTexture(TextureCache::getInstance()->addImage(fileName));
}

void Sprite::setTextureRect(const Rect& rect) {
  setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  frame_ = nullptr;
  applyFrame(texture_.get(), rect, rotated, {}, untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  // The rectangle may be passed on as a reference into the frame, so the frame must stay alive
  // until applyFrame returns, even if that call drops the last other reference to it.
  RefPtr<SpriteFrame> kept(frame);
  applyFrame(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize());
  frame_ = std::move(kept);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

SpriteFrame* Sprite::getSpriteFrame() {
  // Built on first request and kept until the picture changes. The content size stands in for the
  // untrimmed size. Without a texture the result is null.
  if (!frame_ && texture_)
    frame_ = SpriteFrame::createWithTexture(texture_.get(), rect_, rotated_, frameOffset_, getContentSize());
  return frame_.get();
}

// Compares texture and rectangle, not pointers, so another frame object for the same region also
// counts as displayed. Rotation, offset and original size are not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

void Sprite::draw(DrawList& list, const VisitState& state) {
  if (!texture_ || state.opacity == 0) return;
  DrawQuad& quad = list.appendQuadToWrite();
  // Mirroring swaps the corners, so the back end needs no flip of its own.
  DrawList::transformRect(state.transform, {getOffsetPosition(), rect_.size}, flippedX_, flippedY_, quad.corners);
  Color3B color = state.color;
  if (texture_->isPlaceholder()) {
    // A placeholder has no pixels to sample, so the quad gets no texture and its colour carries
    // the picture: the placeholder's colour scaled by the node's tint.
    Color3B fill = texture_->getPlaceholderColor();
    color = {modulate(fill.r, color.r), modulate(fill.g, color.g), modulate(fill.b, color.b)};
    quad.texture = nullptr;
    quad.source = {};
    quad.sourceRotated = false;
  } else {
    quad.texture = &texture_->getData();
    // The corners above use the upright size, but the source must be the area as it lies in the
    // texture. An upright 64 by 32 rectangle that is rotated is therefore read as 32 by 64 from
    // the same origin.
    quad.source = rotated_ ? Rect(rect_.origin, {rect_.size.height, rect_.size.width}) : rect_;
    quad.sourceRotated = rotated_;
  }
  quad.color = {color, state.opacity};
  quad.blend = getBlendFunc();
}

}  // namespace engine
