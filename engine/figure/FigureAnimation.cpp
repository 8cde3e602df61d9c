/*
 * Plays a figure's animations by moving a clock and turning its value into one pose per bone. The
 * clock counts frames, not seconds: it spends the first blend_ frames easing from the poses shown
 * when play was called, then runs through the animation's duration. update advances it, shows the
 * poses and only then reports a completed play or loop. Callbacks may start another animation or
 * stop this one, so emit tells update whether the same play is still going.
 */
#include "engine/figure/FigureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/figure/Figure.h"

namespace engine {

namespace {

// More loops than this in one frame are folded away rather than each announced.
constexpr int kMaxLoopEventsPerFrame = 16;
// Frames counted as reached within this much, so that 30 steps of 1/30 s make frame 30.
constexpr float kFrameEpsilon = 1e-3f;

}  // namespace

const FigureAnimationData* FigureAnimation::current() const {
  const FigureData* data = figure_->getFigureData();
  if (!data || index_ < 0 || index_ >= static_cast<int>(data->animations.size())) return nullptr;
  return &data->animations[static_cast<size_t>(index_)];
}

const std::string& FigureAnimation::getCurrentMovementID() const {
  // Static, so the reference returned for no animation stays valid.
  static const std::string none;
  const FigureAnimationData* animation = current();
  return animation ? animation->name : none;
}

int FigureAnimation::getMovementCount() const {
  const FigureData* data = figure_->getFigureData();
  return data ? static_cast<int>(data->animations.size()) : 0;
}

// An unknown name changes nothing, and what was playing goes on.
void FigureAnimation::play(const std::string& name, int blendFrames, int loop) {
  const FigureData* data = figure_->getFigureData();
  if (!data) return;
  int index = data->animationIndex(name);
  if (index >= 0) playWithIndex(index, blendFrames, loop);
}

void FigureAnimation::playWithIndex(int index, int blendFrames, int loop) {
  const FigureData* data = figure_->getFigureData();
  if (!data || index < 0 || index >= static_cast<int>(data->animations.size())) return;
  const FigureAnimationData& animation = data->animations[static_cast<size_t>(index)];
  // Has to come before the fields below change, since currentPoses reads the old animation and
  // clock from them.
  blendFrom_ = currentPoses();
  index_ = index;
  clock_ = 0;
  blend_ = blendFrames < 0 ? animation.blend : blendFrames;
  // Negative takes the animation's own setting, 0 plays once and a positive value loops.
  loop_ = loop < 0 ? animation.loop : loop > 0;
  playing_ = true;
  complete_ = false;
  // The start is announced by the next update, so a callback set just after play still hears it.
  startPending_ = true;
  ++playCount_;
  figure_->showPoses(currentPoses());
}

// The animation and clock are kept, so the figure holds its pose.
void FigureAnimation::stop() {
  playing_ = false;
  startPending_ = false;
}

std::vector<BonePose> FigureAnimation::currentPoses() const {
  const FigureData* data = figure_->getFigureData();
  if (!data) return {};
  std::vector<BonePose> poses;
  poses.reserve(data->bones.size());
  // Rest poses come first, so bones without a track in this animation still have one.
  for (const FigureBone& bone : data->bones) poses.push_back(bone.rest);
  const FigureAnimationData* animation = current();
  if (!animation) return poses;
  // Negative while blending in. With a blend of 10 and a duration of 30, clock 4 gives -6 and
  // clock 25 gives 15.
  float frame = std::min(clock_ - static_cast<float>(blend_), static_cast<float>(animation->duration));
  for (const FigureTrack& track : animation->tracks)
    poses[track.bone] = trackPoseAt(track, std::max(frame, 0.0f), poses[track.bone]);
  if (frame < 0 && blend_ > 0 && blendFrom_.size() == poses.size()) {
    // While blending, the target is the animation's frame 0; clock 4 of a blend of 10 gives a
    // weight of 0.4.
    float t = clock_ / static_cast<float>(blend_);
    for (size_t i = 0; i < poses.size(); ++i) poses[i] = blendPoses(blendFrom_[i], poses[i], t);
  }
  return poses;
}

bool FigureAnimation::emit(MovementEventType type) {
  if (!callback_) return true;
  uint64_t before = playCount_;
  // Copied: the callback may set another callback, or drop the figure.
  MovementEventCallback callback = callback_;
  std::string id = getCurrentMovementID();
  callback(figure_, type, id);
  // False when the callback started another play or stopped this one; update then leaves the new
  // state alone.
  return playCount_ == before && playing_;
}

void FigureAnimation::update(float dt) {
  const FigureAnimationData* animation = current();
  if (!animation || !playing_ || paused_) return;
  // The figure stays alive through its callbacks, whatever they do with it.
  RefPtr<Figure> keep(figure_);
  if (startPending_) {
    startPending_ = false;
    if (!emit(MovementEventType::Start)) return;
  }
  const FigureData* data = figure_->getFigureData();
  // At 30 frames a second and normal speed, a dt of 1/60 s adds half a frame.
  clock_ += dt * data->frameRate * speedScale_;
  const float end = static_cast<float>(blend_ + animation->duration);
  const float duration = static_cast<float>(animation->duration);
  if (clock_ + kFrameEpsilon < end) {
    figure_->showPoses(currentPoses());
    return;
  }
  if (!loop_) {
    clock_ = end;
    // Settled before the event goes out, so a callback that plays again is not overwritten.
    playing_ = false;
    complete_ = true;
    figure_->showPoses(currentPoses());
    emit(MovementEventType::Complete);
    return;
  }
  int wraps = 0;
  while (clock_ + kFrameEpsilon >= end && wraps < kMaxLoopEventsPerFrame) {
    // Takes off the duration without the blend, so a loop never blends in again: with blend 10 and
    // duration 30, clock 45 becomes 15, which is frame 5.
    clock_ -= duration;
    ++wraps;
  }
  // Drops the whole loops left over, without events: clock 115 in the same example becomes 10 +
  // fmod(105, 30) = 25.
  if (clock_ + kFrameEpsilon >= end) clock_ = end - duration + std::fmod(clock_ - end + duration, duration);
  figure_->showPoses(currentPoses());
  for (int i = 0; i < wraps; ++i)
    if (!emit(MovementEventType::LoopComplete)) return;
}

}  // namespace engine
