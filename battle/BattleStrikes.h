#pragma once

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

// A picture of the run's sheet's first frame (the sheet loaded once); a placeholder when the
// frame is missing.
engine::Sprite* strikePicture(const StrikeFrames& frames);
// Plays the run once; a frame missing from its sheet shows a placeholder for its time, so the
// run keeps its length.
engine::Animate* strikeAnimate(const StrikeFrames& frames);
