/*
 * Drives the game frame by frame through a single director, made on first use. Scene changes asked
 * for during a frame are only queued, each holding a reference to its scene, and are carried out
 * once the timers have run, so input, actions and timers of one frame work on the same scene
 * stack. Other threads get in through posted tasks alone, under a lock that creation and
 * destruction share.
 */
#include "engine/core/Director.h"

#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

Director* instance = nullptr;
// Guards `instance` against threads that post tasks; only the main thread creates or destroys it.
std::mutex postMutex;
// True while the destructor runs: `instance` is still set then, but posted tasks must already be
// refused.
bool closing = false;

}  // namespace

Director* Director::getInstance() {
  if (!instance) {
    Director* created = new Director();
    std::lock_guard lock(postMutex);
    instance = created;
  }
  return instance;
}

Director* Director::getInstanceIfAlive() {
  return instance;
}

void Director::destroyInstance() {
  if (!instance) return;
  {
    std::lock_guard lock(postMutex);
    closing = true;
  }
  // Deleted with the lock released: exit handlers run in here and may post a task, which takes the
  // same mutex and would deadlock.
  delete instance;  // `instance` still answers while the scenes are torn down
  {
    std::lock_guard lock(postMutex);
    instance = nullptr;
    closing = false;
  }
  AutoreleasePool::instance().drain();
}

// The order matters: scenes go first, then the pool is drained, because destructors of nodes still
// reach into the scheduler, action manager and dispatcher. Those are emptied last.
Director::~Director() {
  for (PendingChange& change : pending_)
    if (change.scene) change.scene->release();
  pending_.clear();
  while (!scenes_.empty()) {
    Scene* scene = scenes_.back();
    scenes_.pop_back();
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene->release();
  }
  AutoreleasePool::instance().drain();
  actionManager_.removeAllActions();
  eventDispatcher_.removeAllEventListeners();
  scheduler_.unscheduleAll();
}

bool Director::postToMainThread(std::function<void()> task) {
  std::lock_guard lock(postMutex);
  // A task posted before the first getInstance is refused too.
  if (!instance || closing) return false;
  instance->scheduler_.performInMainThread(std::move(task));
  return true;
}

void Director::stopAnimation() {
  animating_ = false;
  Store::waitForWrites();  // the app may be killed while in the background
}

void Director::setBackend(std::unique_ptr<Backend> backend) {
  backend_ = std::move(backend);
  if (backend_) view_.setFrameSize(backend_->frameSize());
}

Scene* Director::getRunningScene() const {
  return scenes_.empty() ? nullptr : scenes_.back();
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  scene->retain();
  pending_.push_back({SceneChange::Run, scene});
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  scene->retain();
  pending_.push_back({SceneChange::Replace, scene});
}

void Director::replaceAllScenes(Scene* scene) {
  if (!scene) return;
  scene->retain();
  pending_.push_back({SceneChange::ReplaceAll, scene});
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  scene->retain();
  pending_.push_back({SceneChange::Push, scene});
}

void Director::popScene() {
  pending_.push_back({SceneChange::Pop, nullptr});
}

// Each queued change is finished, with its exit and enter calls, before the next one starts. A
// queued scene's reference passes to the stack, so nothing is retained again here.
void Director::applySceneChanges() {
  // Changes made by onEnter/onExit handlers wait for the next frame.
  std::vector<PendingChange> changes;
  changes.swap(pending_);
  for (PendingChange& change : changes) {
    Scene* leaving = getRunningScene();
    switch (change.kind) {
      case SceneChange::Run:
      case SceneChange::Replace:
        if (leaving) {
          // Taken off the stack before its exit handlers run, so getRunningScene no longer names
          // it there.
          scenes_.pop_back();
          leaving->onExitTransitionDidStart();
          leaving->onExit();
          leaving->cleanup();
          leaving->autorelease();  // valid until the frame ends
        }
        scenes_.push_back(change.scene);  // takes the pending reference
        break;
      case SceneChange::ReplaceAll:
        while (!scenes_.empty()) {
          Scene* below = scenes_.back();
          scenes_.pop_back();
          // Scenes under a pushed one left the stage when they were covered, so they are only
          // cleaned up.
          if (below->isRunning()) {
            below->onExitTransitionDidStart();
            below->onExit();
          }
          below->cleanup();
          below->autorelease();
        }
        scenes_.push_back(change.scene);
        break;
      case SceneChange::Push:
        // The covered scene stays on the stack and gets no cleanup: its timers and actions are
        // paused, ready for the pop.
        if (leaving) {
          leaving->onExitTransitionDidStart();
          leaving->onExit();
        }
        scenes_.push_back(change.scene);
        break;
      case SceneChange::Pop:
        if (!leaving) break;
        scenes_.pop_back();
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        leaving->cleanup();
        leaving->autorelease();
        if (scenes_.empty()) {
          // Popping the last scene asks the host to quit. Later changes in the batch still run,
          // but do not take the request back.
          quitRequested_ = true;
          continue;
        }
        break;
    }
    Scene* entering = getRunningScene();
    // After a pop this is the scene underneath, which enters again.
    if (entering && !entering->isRunning()) {
      entering->onEnter();
      entering->onEnterTransitionDidFinish();
    }
  }
}

void Director::handleInput(const InputEvent& event) {
  Scene* scene = getRunningScene();
  switch (event.type) {
    case InputEvent::Type::TouchDown:
      eventDispatcher_.touchBegan(scene, event.point);
      break;
    case InputEvent::Type::TouchMove:
      eventDispatcher_.touchMoved(scene, event.point);
      break;
    case InputEvent::Type::TouchUp:
      eventDispatcher_.touchEnded(scene, event.point);
      break;
    case InputEvent::Type::KeyDown:
      eventDispatcher_.keyPressed(scene, event.key);
      break;
    case InputEvent::Type::KeyUp:
      eventDispatcher_.keyReleased(scene, event.key);
      break;
    case InputEvent::Type::TextInput:
      eventDispatcher_.textInput(scene, event.text);
      break;
    case InputEvent::Type::Quit:
      quitRequested_ = true;
      break;
  }
}

void Director::mainLoop() {
  // While stopped, the frame count and game time stand still, and posted tasks and injected input
  // wait.
  if (!animating_) return;
  ++frame_;
  // The time scale stretches dt but not the game time: at an interval of 0.1 and a scale of 2, dt
  // is 0.2 while gameTime_ grows by 0.1.
  float dt = static_cast<float>(animationInterval_) * scheduler_.getTimeScale();
  gameTime_ += animationInterval_;
  scheduler_.beginFrame(frame_);
  actionManager_.beginFrame(frame_);

  scheduler_.runMainThreadTasks();
  std::vector<InputEvent> events;
  // Swapped out, so an event injected by a handler waits for the next frame.
  events.swap(injected_);
  if (backend_) backend_->pollInput(view_, events);
  for (const InputEvent& event : events) handleInput(event);

  actionManager_.update(dt, frame_);
  scheduler_.runUpdates(dt, frame_);
  scheduler_.runTimers(dt, frame_);
  applySceneChanges();
  Store::flushAll();
  AutoreleasePool::instance().drain();
  draw();
}

void Director::draw() {
  // Built even without a backend, and kept until the next frame for getLastDrawList.
  drawList_.clear();
  Scene* scene = getRunningScene();
  if (scene) scene->visit(drawList_, VisitState{});
  if (backend_) backend_->drawFrame(drawList_, clearColor_, view_);
}

}  // namespace engine
