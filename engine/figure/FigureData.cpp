/*
 * Finds animations by name and works out a bone's pose at a fractional frame by mixing the two key
 * frames around it.
 */
#include "engine/figure/FigureData.h"

#include <algorithm>

namespace engine {

int FigureData::animationIndex(const std::string& wanted) const {
  for (size_t i = 0; i < animations.size(); ++i)
    if (animations[i].name == wanted) return static_cast<int>(i);
  return -1;
}

BonePose blendPoses(const BonePose& from, const BonePose& to, float t) {
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  BonePose pose;
  pose.position = Vec2::lerp(from.position, to.position, t);
  pose.rotation = mix(from.rotation, to.rotation);
  pose.scale = Vec2::lerp(from.scale, to.scale, t);
  pose.opacity = mix(from.opacity, to.opacity);
  pose.picture = t < 1 ? from.picture : to.picture;
  return pose;
}

BonePose trackPoseAt(const FigureTrack& track, float frame, const BonePose& rest) {
  const std::vector<FigureKeyFrame>& frames = track.frames;
  if (frames.empty()) return rest;
  // Frames up to the first key hold its pose, which also means upper_bound cannot return begin()
  // and next - 1 is valid.
  if (frame <= static_cast<float>(frames.front().at)) return frames.front().pose;
  // The last key frame at or before the frame.
  auto next = std::upper_bound(frames.begin(), frames.end(), frame,
                               [](float f, const FigureKeyFrame& key) { return f < static_cast<float>(key.at); });
  const FigureKeyFrame& key = *(next - 1);
  if (next == frames.end() || !key.tween) return key.pose;
  // With keys at 10 and 20, frame 15 gives t = 0.5.
  float t = (frame - static_cast<float>(key.at)) / static_cast<float>(next->at - key.at);
  BonePose pose = blendPoses(key.pose, next->pose, t);
  // The earlier key's picture holds until the next key is reached, whatever blendPoses chose.
  pose.picture = key.pose.picture;
  return pose;
}

}  // namespace engine
