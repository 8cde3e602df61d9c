#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/SmallObjectPool.h"

namespace engine {

class Action;
class Node;

// Steps running actions once a frame: targets in the order they first got an action, and each
// target's actions in the order they were run. An action run during frame N first steps in
// frame N+1. The manager retains running actions and their targets.
class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;
  ~ActionManager();

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);

  // Marks the start of a frame, so that actions run by input handlers first step in the next.
  void beginFrame(uint64_t frame) { currentFrame_ = frame; }
  void update(float dt, uint64_t frame);

 private:
  struct Running {
    Action* action;
    uint64_t startFrame;
  };
  // A target's actions in the order they were run. Most targets run one at a time: the first
  // lies in the element itself, so the frame's walk over every target follows no pointer to
  // reach it. An emptied place stays until the next compaction.
  struct Element {
    Node* target;
    bool paused;
    Running first;
    std::vector<Running, small_object_pool::Allocator<Running>> rest;

    size_t count() const { return 1 + rest.size(); }
    Running& at(size_t i) { return i == 0 ? first : rest[i - 1]; }
    const Running& at(size_t i) const { return i == 0 ? first : rest[i - 1]; }
  };

  Element* find(const Node* target);
  const Element* find(const Node* target) const;
  // Steps one running action; `where` finds its entry again, as a callback may move it.
  template <typename Where>
  void stepEntry(Where where, float dt, uint64_t frame);
  void releaseEntry(Running& entry);
  void compact();

  std::vector<Element> elements_;
  uint64_t currentFrame_ = 0;
  int iterating_ = 0;
  bool released_ = false;  // an entry was emptied since the last compaction
};

}  // namespace engine
