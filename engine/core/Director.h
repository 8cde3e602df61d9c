#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/backends/Backend.h"
#include "engine/base/Color.h"
#include "engine/core/Scheduler.h"
#include "engine/core/View.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/DrawList.h"

namespace engine {

class Scene;

// Runs the frame loop and the scene stack. One frame (mainLoop) runs, in this order:
//   1. tasks posted from other threads, then input events;
//   2. actions;
//   3. per-frame updates;
//   4. interval and one-shot timers, in the order they were scheduled;
//   5. deferred scene changes (run, replace, push, pop);
//   6. stores written to disk, then release of removed nodes;
//   7. drawing.
class Director {
 public:
  static Director* getInstance();
  // Null once destroyed, so that destructors running at exit do not bring it back.
  static Director* getInstanceIfAlive();
  // Drops every scene, timer, action and listener (tests start each case from here).
  static void destroyInstance();
  // Thread-safe: hands `task` to the main thread for the start of the next frame. False (and the
  // task dropped) when no director is alive, so late replies from other threads never touch a
  // destroyed one.
  static bool postToMainThread(std::function<void()> task);

  Scheduler& getScheduler() { return scheduler_; }
  ActionManager& getActionManager() { return actionManager_; }
  EventDispatcher& getEventDispatcher() { return eventDispatcher_; }
  View& getView() { return view_; }
  void setBackend(std::unique_ptr<Backend> backend);
  Backend* getBackend() const { return backend_.get(); }

  // Scene stack. Every change takes effect at the end of the current frame.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  // Replaces the whole stack: every scene below the running one leaves too.
  void replaceAllScenes(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  Scene* getRunningScene() const;
  size_t getSceneCount() const { return scenes_.size(); }
  // Ends the loop: the host exits after this frame.
  void end() { quitRequested_ = true; }
  bool isQuitRequested() const { return quitRequested_; }

  void startAnimation() { animating_ = true; }
  void stopAnimation();
  bool isAnimating() const { return animating_; }
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  void setClearColor(const Color4B& color) { clearColor_ = color; }
  const Color4B& getClearColor() const { return clearColor_; }
  void setDisplayStats(bool shown) { displayStats_ = shown; }
  bool isDisplayStats() const { return displayStats_; }

  Size getVisibleSize() const { return view_.getVisibleSize(); }
  Vec2 getVisibleOrigin() const { return view_.getVisibleOrigin(); }
  Size getWinSize() const { return view_.getDesignResolutionSize(); }

  // Input from a recording or a test, in design points; handled in the next frame's input step.
  void injectInput(const InputEvent& event) { injected_.push_back(event); }
  // Runs one frame of game time (the animation interval); nothing while the animation is stopped.
  void mainLoop();
  uint64_t getTotalFrames() const { return frame_; }
  // Game time, in seconds of frames run.
  double getGameTime() const { return gameTime_; }
  const DrawList& getLastDrawList() const { return drawList_; }

 private:
  Director() = default;
  ~Director();

  enum class SceneChange { Run, Replace, ReplaceAll, Push, Pop };
  struct PendingChange {
    SceneChange kind;
    Scene* scene;  // retained while pending
  };

  void handleInput(const InputEvent& event);
  void applySceneChanges();
  void draw();

  Scheduler scheduler_;
  ActionManager actionManager_;
  EventDispatcher eventDispatcher_;
  View view_;
  std::unique_ptr<Backend> backend_;
  std::vector<Scene*> scenes_;  // retained; the back is running
  std::vector<PendingChange> pending_;
  std::vector<InputEvent> injected_;
  DrawList drawList_;
  Color4B clearColor_{0, 0, 0, 255};
  double animationInterval_ = 1.0 / 30.0;
  double gameTime_ = 0;
  uint64_t frame_ = 0;
  bool animating_ = true;
  bool displayStats_ = false;
  bool quitRequested_ = false;
};

}  // namespace engine
