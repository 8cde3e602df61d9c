#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/figure/FigureData.h"

namespace engine {

class Figure;

enum class MovementEventType { Start, Complete, LoopComplete };
using MovementEventCallback = std::function<void(Figure*, MovementEventType, const std::string& movementId)>;

// Plays a figure's animations (docs/figure-format.md, "Playing"). Owned by its figure.
class FigureAnimation {
 public:
  static constexpr int kOwnSetting = -1;

  explicit FigureAnimation(Figure* figure) : figure_(figure) {}

  // blendFrames and loop: kOwnSetting takes the animation's own; loop 0 plays once, above 0 loops.
  // An unknown name or index changes nothing.
  void play(const std::string& name, int blendFrames = kOwnSetting, int loop = kOwnSetting);
  void playWithIndex(int index, int blendFrames = kOwnSetting, int loop = kOwnSetting);
  // Holds the pose shown; a later play starts afresh.
  void stop();
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  bool isPlaying() const { return playing_ && !paused_; }
  bool isComplete() const { return complete_; }

  // The name of the animation played last, empty before the first.
  const std::string& getCurrentMovementID() const;
  int getCurrentMovementIndex() const { return index_; }
  int getMovementCount() const;
  // The clock of the current animation, in its frames from its start (the blend counts first).
  float getCurrentFrame() const { return clock_; }

  void setSpeedScale(float scale) { speedScale_ = scale; }
  float getSpeedScale() const { return speedScale_; }
  void setMovementEventCallFunc(MovementEventCallback callback) { callback_ = std::move(callback); }

  // Advances the clock; the figure calls it once a frame. Events go out after the pose is shown.
  void update(float dt);
  // Each bone's pose now (local to its parent bone), or the rest poses when nothing plays.
  std::vector<BonePose> currentPoses() const;

 private:
  const FigureAnimationData* current() const;
  // False when the callback played something else or stopped the figure.
  bool emit(MovementEventType type);

  Figure* figure_;
  int index_ = -1;
  float clock_ = 0;
  int blend_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool complete_ = false;
  bool startPending_ = false;
  float speedScale_ = 1;
  uint64_t playCount_ = 0;  // tells a callback's new play from the one that sent the event
  std::vector<BonePose> blendFrom_;
  MovementEventCallback callback_;
};

}  // namespace engine
