#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Selectors.h"

namespace engine {

class Ref;

// Runs per-frame updates and timers. Within one frame, every per-frame update runs first (by
// priority, lower first, ties in the order they were scheduled), then every due timer in the
// order the timers were scheduled. Anything scheduled during frame N first runs in frame N+1.
class Scheduler {
 public:
  static constexpr unsigned kRepeatForever = UINT_MAX;
  // Timers due within this much of their time fire, so that 6 frames of 1/30 s meet 0.2 s.
  static constexpr float kTimeEpsilon = 1e-4f;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Per-frame update of a target; scheduling it again changes its priority and callback.
  void scheduleUpdate(Ref* target, int priority, std::function<void(float)> callback);
  void unscheduleUpdate(Ref* target);
  bool hasUpdate(Ref* target) const;

  // Member timers: `repeat` extra runs after the first (kRepeatForever for endless); scheduling
  // the same target and selector again changes its interval and keeps its place.
  void schedule(SelSchedule selector, Ref* target, float interval, unsigned repeat = kRepeatForever, float delay = 0);
  // Keyed closures: scheduling the same target and key again replaces the old timer.
  void schedule(std::function<void(float)> callback, const void* target, const std::string& key, float interval,
                unsigned repeat = kRepeatForever, float delay = 0);
  void unschedule(SelSchedule selector, Ref* target);
  void unschedule(const std::string& key, const void* target);
  bool isScheduled(SelSchedule selector, Ref* target) const;
  bool isScheduled(const std::string& key, const void* target) const;
  // Drops every update and timer of the target (called when a node is cleaned up).
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  // Scales every dt the scheduler and the actions see.
  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  // Thread-safe: runs `task` on the main thread at the start of the next frame.
  void performInMainThread(std::function<void()> task);
  void runMainThreadTasks();

  // Marks the start of a frame, so that what input and posted tasks schedule waits for the next.
  void beginFrame(uint64_t frame) { currentFrame_ = frame; }
  void runUpdates(float dt, uint64_t frame);
  void runTimers(float dt, uint64_t frame);

 private:
  struct UpdateEntry {
    Ref* target;
    int priority;
    uint64_t order;
    uint64_t createdFrame;
    std::function<void(float)> callback;
    bool dead = false;
  };
  struct Timer {
    const void* target;
    SelSchedule selector;  // null for keyed closures
    std::string key;
    std::function<void(float)> callback;
    float interval;
    unsigned repeat;
    float delay;
    float elapsed = 0;
    unsigned timesRun = 0;
    uint64_t createdFrame;
    bool dead = false;
  };

  Timer* findTimer(const void* target, SelSchedule selector, const std::string& key);
  const Timer* findTimer(const void* target, SelSchedule selector, const std::string& key) const;
  void addTimer(Timer timer);
  bool isPaused(const void* target) const;
  void compact();

  std::vector<UpdateEntry> updates_;
  std::vector<Timer> timers_;
  // A set: every node that leaves the scene is paused and looked up here.
  std::unordered_set<const void*> pausedTargets_;
  float timeScale_ = 1.0f;
  uint64_t nextOrder_ = 0;
  uint64_t currentFrame_ = 0;
  int iterating_ = 0;

  std::mutex tasksMutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
