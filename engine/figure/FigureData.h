#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// Where a bone stands relative to its parent, and what it shows.
struct BonePose {
  Vec2 position;
  float rotation = 0;  // degrees, clockwise
  Vec2 scale{1, 1};
  float opacity = 255;
  std::string picture;  // a sprite-frame name; empty: nothing shown
};

struct FigureKeyFrame {
  int at = 0;  // in animation frames
  BonePose pose;
  bool tween = true;
};

struct FigureTrack {
  size_t bone = 0;
  std::vector<FigureKeyFrame> frames;
};

struct FigureAnimationData {
  std::string name;
  int duration = 1;  // frames
  bool loop = false;
  int blend = 0;  // frames
  std::vector<FigureTrack> tracks;
};

struct FigureBone {
  std::string name;
  int parent = -1;  // index of an earlier bone, -1 for a root bone
  int z = 0;
  BonePose rest;
};

struct FigureSheet {
  std::string plist;
  std::string image;  // empty: the sheet names its own picture
};

// One figure file, read: its bones and animations (see docs/figure-format.md).
struct FigureData {
  std::string name;
  float frameRate = 30;
  std::vector<FigureBone> bones;
  std::vector<FigureAnimationData> animations;
  std::vector<FigureSheet> sheets;

  // -1 when there is no such animation.
  int animationIndex(const std::string& name) const;
};

// A track's pose at a (fractional) frame; `rest` before a track has frames.
BonePose trackPoseAt(const FigureTrack& track, float frame, const BonePose& rest);
// Between two poses; the picture switches at the end.
BonePose blendPoses(const BonePose& from, const BonePose& to, float t);

}  // namespace engine
