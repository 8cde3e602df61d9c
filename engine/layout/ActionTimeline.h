#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutData.h"

namespace engine {

class Node;

// A key frame of an event track, reached while playing.
struct FrameEvent {
  Node* node;
  std::string event;
  int frameIndex;
};

// Plays a layout file's timeline on a node built from the same file. Frames last 1 / frame rate
// seconds of game time each; a range plays from its first to its last frame, once or looping. The
// action never finishes by itself: it stays on the node, holding its last frame, until stopped.
class ActionTimeline : public Action {
 public:
  static ActionTimeline* create(std::shared_ptr<const TimelineData> data);
  bool init(std::shared_ptr<const TimelineData> data);

  void gotoFrameAndPlay(int startFrame) { gotoFrameAndPlay(startFrame, loop_); }
  void gotoFrameAndPlay(int startFrame, bool loop) { gotoFrameAndPlay(startFrame, getDuration(), loop); }
  void gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    gotoFrameAndPlay(startFrame, endFrame, startFrame, loop);
  }
  void gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop);
  // Shows one frame and stops there.
  void gotoFrameAndPause(int frame);
  // Plays a named frame range; an unknown name logs once and changes nothing.
  void play(const std::string& animationName, bool loop);
  bool isAnimationInfoExists(const std::string& animationName) const;

  void pause() { playing_ = false; }
  void resume() { playing_ = true; }
  bool isPlaying() const { return playing_; }
  bool isLoop() const { return loop_; }
  int getCurrentFrame() const { return current_; }
  int getStartFrame() const { return start_; }
  int getEndFrame() const { return end_; }
  // The last frame index of the timeline.
  int getDuration() const { return data_->duration; }
  float getFrameRate() const { return frameRate_; }
  void setFrameRate(float framesPerSecond);
  void setTimeSpeed(float speed) { speed_ = speed; }
  float getTimeSpeed() const { return speed_; }

  // Runs each time the last frame of the range is reached (every round when looping).
  void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
  void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }
  // Runs for each event key frame reached, in frame order.
  void setFrameEventCallFunc(std::function<void(const FrameEvent&)> callback) {
    frameEventCallback_ = std::move(callback);
  }
  void clearFrameEventCallFunc() { frameEventCallback_ = nullptr; }

  ActionTimeline* clone() const override;
  void startWithTarget(Node* target) override;
  bool isDone() const override { return false; }
  void step(float dt) override;

 private:
  struct BoundTrack {
    const TimelineTrack* track;
    RefPtr<Node> node;
    int lastKey = -1;  // key frame whose picture or visibility was last applied
  };

  void bindTracks();
  // Shows frame `frame`, firing the events of the frames after `from` up to it.
  void showFrame(int frame, int from);
  void applyTrack(BoundTrack& bound, int frame);
  void fireEvents(int from, int to);
  void fireLastFrame();

  std::shared_ptr<const TimelineData> data_;
  std::vector<BoundTrack> bound_;
  float frameRate_ = 60;
  float speed_ = 1;
  int start_ = 0, end_ = 0, current_ = 0;
  double time_ = 0;  // seconds since the start frame
  bool loop_ = true;
  bool playing_ = false;
  bool endReached_ = false;  // this round has reached the last frame
  unsigned generation_ = 0;  // counts jumps, so that a callback that jumps is noticed
  std::function<void()> lastFrameCallback_;
  std::function<void(const FrameEvent&)> frameEventCallback_;
};

}  // namespace engine
