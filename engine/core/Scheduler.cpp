/*
 * Keeps two lists, per-frame updates and timers, and runs their callbacks when given a time step
 * and a frame number. Callbacks may schedule or unschedule anything, so removal only marks an
 * entry dead, and compact erases the dead ones once no run is in progress. Each entry remembers
 * the frame it was created in and is skipped until a later one, so frame numbers must rise. Tasks
 * posted from other threads wait in a separate list, the only state here guarded by the mutex.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

void Scheduler::scheduleUpdate(Ref* target, int priority, std::function<void(float)> callback) {
  for (UpdateEntry& entry : updates_) {
    if (entry.target == target && !entry.dead) {
      entry.priority = priority;
      entry.callback = std::move(callback);
      return;
    }
  }
  updates_.push_back({target, priority, nextOrder_++, currentFrame_, std::move(callback)});
  // runUpdates walks the list by index, so sorting during a run could skip an entry or run one
  // twice; it sorts at its end instead.
  if (!iterating_) {
    std::stable_sort(updates_.begin(), updates_.end(), [](const UpdateEntry& a, const UpdateEntry& b) {
      return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
  }
}

void Scheduler::unscheduleUpdate(Ref* target) {
  for (UpdateEntry& entry : updates_)
    if (entry.target == target) entry.dead = true;
  compact();
}

bool Scheduler::hasUpdate(Ref* target) const {
  return std::any_of(updates_.begin(), updates_.end(),
                     [&](const UpdateEntry& e) { return e.target == target && !e.dead; });
}

// Dead timers are passed over, so a replaced timer and its successor can share the list during a
// run. The pointer returned is good only until timers_ next grows or is compacted.
Scheduler::Timer* Scheduler::findTimer(const void* target, SelSchedule selector, const std::string& key) {
  for (Timer& timer : timers_)
    if (!timer.dead && timer.target == target && timer.selector == selector && timer.key == key) return &timer;
  return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const void* target, SelSchedule selector, const std::string& key) const {
  return const_cast<Scheduler*>(this)->findTimer(target, selector, key);
}

void Scheduler::addTimer(Timer timer) {
  timers_.push_back(std::move(timer));
}

void Scheduler::schedule(SelSchedule selector, Ref* target, float interval, unsigned repeat, float delay) {
  if (Timer* existing = findTimer(target, selector, {})) {
    // Only the interval changes: elapsed time, run count, repeat and delay stay as they were.
    existing->interval = interval;
    return;
  }
  // The closure holds a plain pointer and no reference, so the target must be unscheduled before
  // it is destroyed.
  Ref* object = target;
  addTimer({target,
            selector,
            {},
            [object, selector](float dt) { (object->*selector)(dt); },
            interval,
            repeat,
            delay,
            0,
            0,
            currentFrame_});
}

void Scheduler::schedule(std::function<void(float)> callback, const void* target, const std::string& key,
                         float interval, unsigned repeat, float delay) {
  // The replacement starts from zero at the end of the list, even when a timer replaces itself
  // from its own callback.
  if (Timer* existing = findTimer(target, nullptr, key)) existing->dead = true;
  addTimer({target, nullptr, key, std::move(callback), interval, repeat, delay, 0, 0, currentFrame_});
  compact();
}

void Scheduler::unschedule(SelSchedule selector, Ref* target) {
  if (Timer* timer = findTimer(target, selector, {})) timer->dead = true;
  compact();
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  if (Timer* timer = findTimer(target, nullptr, key)) timer->dead = true;
  compact();
}

bool Scheduler::isScheduled(SelSchedule selector, Ref* target) const {
  return findTimer(target, selector, {});
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return findTimer(target, nullptr, key);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  // Called for every node that is cleaned up, most of which have nothing scheduled.
  bool any = false;
  for (UpdateEntry& entry : updates_) {
    if (entry.target != target) continue;
    entry.dead = true;
    any = true;
  }
  for (Timer& timer : timers_) {
    if (timer.target != target) continue;
    timer.dead = true;
    any = true;
  }
  // A later object at the same address would otherwise start out paused.
  pausedTargets_.erase(target);
  if (any) compact();
}

// Tasks already posted for the main thread are kept and still run.
void Scheduler::unscheduleAll() {
  for (UpdateEntry& entry : updates_) entry.dead = true;
  for (Timer& timer : timers_) timer.dead = true;
  pausedTargets_.clear();
  compact();
}

void Scheduler::pauseTarget(const void* target) {
  pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
  pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
  return isPaused(target);
}

bool Scheduler::isPaused(const void* target) const {
  return pausedTargets_.contains(target);
}

// Erasing shifts the indices that a run in progress relies on, so during a run this does nothing
// and the run calls it again at its end.
void Scheduler::compact() {
  if (iterating_) return;
  std::erase_if(updates_, [](const UpdateEntry& e) { return e.dead; });
  std::erase_if(timers_, [](const Timer& t) { return t.dead; });
}

void Scheduler::performInMainThread(std::function<void()> task) {
  std::lock_guard lock(tasksMutex_);
  tasks_.push_back(std::move(task));
}

void Scheduler::runMainThreadTasks() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(tasksMutex_);
    // Taking the whole list and running it unlocked lets a task post another without deadlock; the
    // new one waits for the next call.
    batch.swap(tasks_);
  }
  for (auto& task : batch) task();
}

void Scheduler::runUpdates(float dt, uint64_t frame) {
  currentFrame_ = frame;
  ++iterating_;
  // Entries added while iterating are appended; indices stay valid and new ones are skipped below.
  for (size_t i = 0; i < updates_.size(); ++i) {
    if (updates_[i].dead || updates_[i].createdFrame >= frame || isPaused(updates_[i].target)) continue;
    auto callback = updates_[i].callback;  // the entry may be replaced while it runs
    callback(dt);
  }
  // The count has to drop first, or compact would return without erasing.
  --iterating_;
  compact();
  // Puts entries added during the run, and those whose priority changed, in their places.
  std::stable_sort(updates_.begin(), updates_.end(), [](const UpdateEntry& a, const UpdateEntry& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
  });
}

void Scheduler::runTimers(float dt, uint64_t frame) {
  currentFrame_ = frame;
  ++iterating_;
  for (size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].dead || timers_[i].createdFrame >= frame || isPaused(timers_[i].target)) continue;
    // Paused timers never get here, so they gain no time and resume where they stopped.
    timers_[i].elapsed += dt;
    // A large dt (time scale) may make a short timer due more than once; catch up, but bounded.
    for (int catchUp = 0; catchUp < 8; ++catchUp) {
      // Fetched anew on each pass, because a callback may add timers and move the vector's
      // storage.
      Timer& timer = timers_[i];
      if (timer.dead) break;
      float due = timer.timesRun == 0 && timer.delay > 0 ? timer.delay : timer.interval;
      if (timer.elapsed + kTimeEpsilon < due) break;
      float passed = timer.elapsed;
      // With an interval of 0.2, 0.25 elapsed leaves 0.05 towards the next run. The lower bound of
      // zero covers a timer fired slightly early within the epsilon.
      timer.elapsed = std::max(0.0f, timer.elapsed - due);
      // A repeat of 2 gives three runs: the test first holds when timesRun is 2, before it is
      // incremented.
      bool last = timer.repeat != kRepeatForever && timer.timesRun >= timer.repeat;
      ++timer.timesRun;
      // Marked before the call, so the last run already sees itself as unscheduled and may
      // schedule the same timer again.
      if (last) timer.dead = true;
      auto callback = timer.callback;  // copying keeps the closure alive if the timer is replaced
      callback(passed);
      if (due <= 0) break;  // every-frame timers run once a frame
    }
  }
  --iterating_;
  compact();
}

}  // namespace engine
