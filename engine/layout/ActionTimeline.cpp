/*
 * Turns elapsed game time into a frame number and puts the node tree into the state of that frame.
 * startWithTarget() ties each track to a node, and step() adds up the time, works out the frame
 * and passes it to showFrame(), which applies the tracks first and then fires the events passed on
 * the way. Jumps go through showFrame() too and raise generation_, so that step() can tell when a
 * callback has moved the timeline. Callbacks are copied before they run, because they may replace
 * themselves.
 */
#include "engine/layout/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/layout/NodePictures.h"

namespace engine {
namespace {

// A frame boundary met within this fraction of a frame counts as met, so that 2 frames of a
// 60 fps timeline pass in exactly one 1/30 s game frame despite rounding.
constexpr double kFrameEpsilon = 1e-3;

// An empty path gives the root itself. "a/b" looks up child a, then b below it; a missing child
// ends the walk with null.
Node* findByPath(Node* root, const std::string& path) {
  Node* node = root;
  size_t begin = 0;
  while (node && begin < path.size()) {
    size_t slash = path.find('/', begin);
    size_t end = slash == std::string::npos ? path.size() : slash;
    node = node->getChildByName(std::string_view(path).substr(begin, end - begin));
    begin = end + 1;
  }
  return node;
}

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

}  // namespace

ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineData> data) {
  return createAutoreleased<ActionTimeline>(std::move(data));
}

bool ActionTimeline::init(std::shared_ptr<const TimelineData> data) {
  // Null data becomes an empty timeline, so the other methods can use data_ without a check.
  data_ = data ? std::move(data) : std::make_shared<const TimelineData>();
  frameRate_ = data_->frameRate;
  end_ = data_->duration;
  return true;
}

// The copy shares the timeline data and takes over frame rate, speed and looping. It does not take
// the range, position, playing state, callbacks or bound nodes.
ActionTimeline* ActionTimeline::clone() const {
  ActionTimeline* copy = ActionTimeline::create(data_);
  copy->frameRate_ = frameRate_;
  copy->speed_ = speed_;
  copy->loop_ = loop_;
  return copy;
}

void ActionTimeline::setFrameRate(float framesPerSecond) {
  // The rate is a divisor when times are computed, so zero and negative values are ignored.
  if (framesPerSecond > 0) frameRate_ = framesPerSecond;
}

void ActionTimeline::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  bindTracks();
  // The tracks must be bound by now, since showFrame() works on bound_. With both arguments equal
  // the current frame is shown but its events do not fire.
  showFrame(current_, current_);
}

void ActionTimeline::bindTracks() {
  bound_.clear();
  if (!target_) return;
  for (const TimelineTrack& track : data_->tracks) {
    // applyTrack() reads a key frame without checking for an empty list, so tracks without any are
    // left out here. Tracks whose path leads to no node are left out as well.
    if (track.frames.empty()) continue;
    if (Node* node = findByPath(target_, track.nodePath)) bound_.push_back({&track, RefPtr<Node>(node)});
  }
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop) {
  // The range is forced into order: start 10 with end 5 becomes the single frame 10, and the
  // current frame is clamped into the result.
  start_ = std::max(0, startFrame);
  end_ = std::max(start_, endFrame);
  current_ = std::clamp(currentFrame, start_, end_);
  loop_ = loop;
  playing_ = true;
  endReached_ = false;
  ++generation_;
  // Time counts from the start frame, not from frame 0: start 10, current 25 at 60 fps gives 0.25
  // s.
  time_ = (current_ - start_) / static_cast<double>(frameRate_);
  // Starting from one frame earlier makes the events on the current frame itself fire.
  showFrame(current_, current_ - 1);
}

void ActionTimeline::gotoFrameAndPause(int frame) {
  // The range shrinks to this one frame, so getStartFrame() and getEndFrame() change too.
  start_ = end_ = current_ = std::max(0, frame);
  time_ = 0;
  playing_ = false;
  ++generation_;
  showFrame(current_, current_ - 1);
}

bool ActionTimeline::isAnimationInfoExists(const std::string& animationName) const {
  return std::any_of(data_->animations.begin(), data_->animations.end(),
                     [&](const TimelineAnimation& a) { return a.name == animationName; });
}

void ActionTimeline::play(const std::string& animationName, bool loop) {
  // With duplicate names the first animation wins.
  for (const TimelineAnimation& animation : data_->animations)
    if (animation.name == animationName) {
      gotoFrameAndPlay(animation.start, animation.end, loop);
      return;
    }
  logOnce(LogLevel::Warning, "timeline-animation:" + animationName, "timeline has no animation '%s'",
          animationName.c_str());
}

void ActionTimeline::step(float dt) {
  if (!playing_) return;
  // The callbacks below may stop this action and release the target's last hold on it.
  RefPtr<ActionTimeline> keep(this);
  time_ += static_cast<double>(dt) * speed_;
  // Both ends belong to the range: frames 0 to 9 make a round of 10.
  int length = end_ - start_ + 1;
  // The frame is worked out anew from the total time, so rounding does not add up from step to
  // step. At 60 fps, 1/30 s may come out just below 2 frames; the epsilon lifts it over before the
  // floor.
  auto advanced = static_cast<long long>(std::floor(time_ * frameRate_ + kFrameEpsilon));
  long long frame = start_ + advanced;
  if (frame <= end_) {
    showFrame(static_cast<int>(frame), current_);
    // The last frame can stay current for several steps; endReached_ lets the callback run only on
    // the first of them.
    if (frame == end_ && !endReached_) fireLastFrame();
    return;
  }
  if (!loop_) {
    showFrame(end_, current_);
    // Cleared before the callback, so that a callback which starts a new range leaves the timeline
    // playing.
    playing_ = false;
    if (!endReached_) fireLastFrame();
    return;
  }
  // A new round: finish this one, then go on from the start by the time left over.
  if (current_ != end_) showFrame(end_, current_);
  unsigned generation = generation_;
  if (!endReached_) fireLastFrame();
  if (!playing_ || generation != generation_) return;  // the callback stopped or jumped
  // For a looping range 10 to 19 and 23 frames advanced, into is 3: two rounds, 20 frames, are
  // taken off the time and frame 13 is shown. Keeping the remainder stops the loop from losing
  // time at each turn.
  long long into = advanced % length;
  time_ -= static_cast<double>(advanced - into) / frameRate_;
  endReached_ = false;
  // Passing start_ - 1 makes events on the first frame fire in each new round.
  showFrame(static_cast<int>(start_ + into), start_ - 1);
  if (start_ + into == end_) fireLastFrame();
}

void ActionTimeline::fireLastFrame() {
  // Set before the callback: a jump inside it resets the flag, and setting it afterwards would
  // undo that.
  endReached_ = true;
  if (lastFrameCallback_) {
    auto callback = lastFrameCallback_;
    callback();
  }
}

void ActionTimeline::showFrame(int frame, int from) {
  // Updated first, so an event callback that asks for the current frame gets the new one.
  current_ = frame;
  for (BoundTrack& bound : bound_) applyTrack(bound, frame);
  if (from < frame) fireEvents(from, frame);
}

void ActionTimeline::applyTrack(BoundTrack& bound, int frame) {
  const TimelineTrack& track = *bound.track;
  if (track.property == TrackProperty::Event) return;
  const auto& frames = track.frames;
  // The key frame in force: the last one at or before the frame (the first one before any).
  auto after =
      std::upper_bound(frames.begin(), frames.end(), frame, [](int f, const KeyFrame& k) { return f < k.index; });
  // Needs key frames sorted by index. With keys at 0, 10 and 30, frame 15 finds 30 as the first
  // later key and so uses the one at 10; a frame before the first key uses that key unblended.
  size_t keyIndex = after == frames.begin() ? 0 : static_cast<size_t>(after - frames.begin()) - 1;
  const KeyFrame& key = frames[keyIndex];
  float t = 0;
  // Null after the last key frame, whose values then hold. Otherwise its index lies beyond the
  // current key's, so the division below is not by zero: frame 15 between 10 and 30 gives t =
  // 0.25.
  const KeyFrame* next = keyIndex + 1 < frames.size() ? &frames[keyIndex + 1] : nullptr;
  if (key.tween && next && frame > key.index)
    t = static_cast<float>(frame - key.index) / static_cast<float>(next->index - key.index);
  // Without a tween t stays 0, which gives the current key's own value.
  auto value = [&](int i) { return next ? lerp(key.values[i], next->values[i], t) : key.values[i]; };
  Node* node = bound.node.get();
  switch (track.property) {
    case TrackProperty::Position:
      node->setPosition(value(0), value(1));
      break;
    case TrackProperty::Scale:
      node->setScale(value(0), value(1));
      break;
    case TrackProperty::Rotation:
      node->setRotation(value(0));
      break;
    case TrackProperty::Opacity:
      node->setOpacity(static_cast<uint8_t>(std::lround(value(0))));
      break;
    case TrackProperty::Color:
      node->setColor({static_cast<uint8_t>(std::lround(value(0))), static_cast<uint8_t>(std::lround(value(1))),
                      static_cast<uint8_t>(std::lround(value(2)))});
      break;
    case TrackProperty::Visible:
      // Visibility switches at the key frame and is not blended.
      node->setVisible(key.values[0] != 0);
      break;
    case TrackProperty::Picture:
      // Only a change of key frame loads a picture.
      if (bound.lastKey != static_cast<int>(keyIndex)) setNodePicture(node, key.text, key.source);
      break;
    case TrackProperty::Event:
      break;
  }
  // A fresh binding starts at -1, which matches no key, so the first frame shown loads its
  // picture.
  bound.lastKey = static_cast<int>(keyIndex);
}

void ActionTimeline::fireEvents(int from, int to) {
  if (!frameEventCallback_) return;
  // Events are gathered before any callback runs, so the walk over bound_ is over by the time
  // outside code can change it.
  std::vector<FrameEvent> events;
  for (const BoundTrack& bound : bound_) {
    if (bound.track->property != TrackProperty::Event) continue;
    // The starting frame is left out and the final one included: going from 3 to 6 fires 4, 5 and
    // 6, so consecutive steps do not fire an event twice.
    for (const KeyFrame& key : bound.track->frames)
      if (key.index > from && key.index <= to) events.push_back({bound.node.get(), key.text, key.index});
  }
  // The events were gathered track by track; the stable sort puts them in frame order and keeps
  // track order within one frame.
  std::stable_sort(events.begin(), events.end(),
                   [](const FrameEvent& a, const FrameEvent& b) { return a.frameIndex < b.frameIndex; });
  auto callback = frameEventCallback_;
  for (const FrameEvent& event : events) callback(event);
}

}  // namespace engine
