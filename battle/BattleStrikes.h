#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Animate;
class Sprite;
}  // namespace engine

// The frame sheets of the battle's strike pictures.
enum class StrikeSheet {
  Shouji,
  Daohen,
  Zhuahen,
  Dapan,
  Zan,
  Attack,
  Xuewu,
  Zhansha,
  Qiangji,
  Feizhen,
  Attack102,
  Attack105,
  Daji,
  Nao
};

// A run of frames of one sheet, each shown for `frameTime` seconds.
struct StrikeFrames {
  StrikeSheet sheet;
  int first, last;
  float frameTime;
  constexpr float length() const { return static_cast<float>(last - first + 1) * frameTime; }
};

// A strike mark of a hit: it plays its run at once, plays it again after `replayAfter` seconds and goes.
struct StrikeMark {
  StrikeFrames frames;
  engine::Vec2 position;
  float scale, rotation;
  int z;
  float replayAfter;
  const engine::BlendFunc* blend = nullptr;
};

// A still picture that lights up after `wait` seconds, fading in and out again, and goes.
struct GlowFlash {
  const char* file;
  engine::Vec2 position;
  float scale;
  int z;
  float wait, fadeIn, fadeOut;
};

// A picture of the run's sheet's first frame (the sheet loaded once); a placeholder when the
// frame is missing.
engine::Sprite* strikePicture(const StrikeFrames& frames);
// Plays the run once; a frame missing from its sheet shows a placeholder for its time, so the
// run keeps its length.
engine::Animate* strikeAnimate(const StrikeFrames& frames);
