/*
 * Builds frame lists for playback, from sprite frames or picture files, each new frame lasting one
 * delay unit.
 */
#include "engine/render/Animation.h"

#include "engine/render/TextureCache.h"

namespace engine {

Animation* Animation::create() {
  return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
  Animation* animation = create();
  for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
  animation->setDelayPerUnit(delayPerUnit);
  animation->setLoops(loops);
  return animation;
}

// The unit total must grow with the list, because getDuration multiplies it instead of summing the
// frames: five frames at 0.1 s make a loop of 0.5 s.
void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  frames_.push_back({frame, 1});
  totalDelayUnits_ += 1;
}

void Animation::addSpriteFrameWithFile(const std::string& fileName) {
  Texture* texture = TextureCache::getInstance()->addImage(fileName);
  addSpriteFrame(SpriteFrame::createWithTexture(texture, {{0, 0}, texture->getContentSize()}));
}

}  // namespace engine
