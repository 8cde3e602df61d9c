/*
 * Draws a skeletal figure by placing one picture per bone. init gathers the figure's data,
 * pictures and drawing order; after that each update advances the animation player, which hands
 * back a full set of poses through showPoses, and draw combines them with the bone hierarchy.
 * Poses are kept in bone order, so one index serves for a bone and its pose, while drawOrder_
 * holds the sorted indices.
 */
#include "engine/figure/Figure.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/figure/FigureDataManager.h"
#include "engine/figure/FigureLayoutReader.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Scales first, then rotates, then moves. A rotation of 90 turns the x axis to point along
// negative y.
AffineTransform localTransform(const BonePose& pose) {
  float r = -pose.rotation * 3.14159265358979f / 180.0f;  // clockwise
  float c = std::cos(r), s = std::sin(r);
  return {c * pose.scale.x, s * pose.scale.x, -s * pose.scale.y, c * pose.scale.y, pose.position.x, pose.position.y};
}

// Wherever figures are linked in, layout files can hold them.
const bool kLayoutReaderRegistered = [] {
  registerFigureLayoutReader(LayoutLoader::getInstance());
  return true;
}();

}  // namespace

Figure* Figure::create(const std::string& name) {
  return createAutoreleased<Figure>(name);
}

bool Figure::init(const std::string& name) {
  figureName_ = name;
  // Made before the data is looked up, so an empty figure still has a player to call.
  animation_ = std::make_unique<FigureAnimation>(this);
  painter_ = Sprite::create();
  data_ = FigureDataManager::getInstance()->getFigureData(name);
  if (!data_) {
    logOnce(LogLevel::Warning, "figure-missing:" + name, "figure: \"%s\" is not loaded", name.c_str());
    return true;
  }
  // Every picture is looked up now, so the figure keeps them when its sheets are removed.
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  auto keep = [&](const std::string& picture) {
    if (picture.empty() || pictures_.count(picture)) return;
    SpriteFrame* frame = cache->getSpriteFrameByName(picture);
    if (!frame) {
      // A missing picture gets a frame covering a whole placeholder texture, so the bone still
      // draws something.
      Texture* placeholder = Texture::createPlaceholder(picture);
      frame = SpriteFrame::createWithTexture(placeholder, Rect({0, 0}, placeholder->getContentSize()));
    }
    pictures_.emplace(picture, frame);
  };
  for (const FigureBone& bone : data_->bones) keep(bone.rest.picture);
  for (const FigureAnimationData& animation : data_->animations)
    for (const FigureTrack& track : animation.tracks)
      for (const FigureKeyFrame& key : track.frames) keep(key.pose.picture);

  for (size_t i = 0; i < data_->bones.size(); ++i) drawOrder_.push_back(i);
  // Sorts indices and leaves the bones in place. Equal z keeps bone order: z values 2, 0, 2 draw
  // as bones 1, 0, 2.
  std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                   [&](size_t a, size_t b) { return data_->bones[a].z < data_->bones[b].z; });
  // Needs data_ to be set, since the player reads it back through getFigureData.
  poses_ = animation_->currentPoses();
  return true;
}

void Figure::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void Figure::update(float dt) {
  animation_->update(dt);
}

// Expects one pose per bone, in bone order; draw indexes the list without checking its length.
void Figure::showPoses(std::vector<BonePose> poses) {
  poses_ = std::move(poses);
}

BonePose Figure::getBonePose(const std::string& bone) const {
  if (data_)
    for (size_t i = 0; i < data_->bones.size() && i < poses_.size(); ++i)
      if (data_->bones[i].name == bone) return poses_[i];
  return {};
}

// Climbs from the bone to its root, putting each parent's transform in front: for bone 2 under 1
// under 0 the result is local 0 * local 1 * local 2. A negative parent ends the walk.
AffineTransform Figure::getBoneTransform(size_t bone) const {
  AffineTransform t;
  // Bones name only earlier bones as parents, so the walk ends.
  for (int i = static_cast<int>(bone); data_ && i >= 0 && static_cast<size_t>(i) < poses_.size();
       i = data_->bones[static_cast<size_t>(i)].parent)
    t = localTransform(poses_[static_cast<size_t>(i)]) * t;
  return t;
}

SpriteFrame* Figure::pictureFor(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : it->second.get();
}

void Figure::draw(DrawList& list, const VisitState& state) {
  if (!data_ || state.opacity == 0) return;
  painter_->setBlendFunc(getBlendFunc());
  for (size_t bone : drawOrder_) {
    const BonePose& pose = poses_[bone];
    SpriteFrame* picture = pictureFor(pose.picture);
    if (!picture || pose.opacity <= 0) continue;
    painter_->setSpriteFrame(picture);
    // Read after the frame is set, because pictures may differ in size. Shifting by it puts the
    // picture's anchor point on the bone's origin.
    Vec2 half = painter_->getAnchorPointInPoints();
    VisitState boneState = state;
    boneState.transform = state.transform * getBoneTransform(bone) * AffineTransform{1, 0, 0, 1, -half.x, -half.y};
    // The two opacities multiply: 200 for the figure and 127.5 for the bone give 100. The clamp
    // keeps the result within a byte.
    boneState.opacity = static_cast<uint8_t>(state.opacity * std::clamp(pose.opacity, 0.0f, 255.0f) / 255.0f);
    painter_->draw(list, boneState);
  }
}

}  // namespace engine
