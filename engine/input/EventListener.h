#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Node;

// One finger (the mouse on the desktop), in design points.
class Touch {
 public:
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }
  int getId() const { return 0; }

  void begin(Vec2 p) { start_ = previous_ = location_ = p; }
  void moveTo(Vec2 p) {
    previous_ = location_;
    location_ = p;
  }

 private:
  Vec2 location_, previous_, start_;
};

// Passed to handlers; stopPropagation keeps later listeners from seeing it.
class Event {
 public:
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }

 private:
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

class EventListener : public Ref {
 public:
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

 protected:
  EventListener() = default;

 private:
  bool enabled_ = true;
};

// Single touch, claimed by returning true from onTouchBegan; a swallowing listener that claims a
// touch hides it from the listeners below.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  bool init() { return true; }
  void setSwallowTouches(bool swallow) { swallow_ = swallow; }
  bool isSwallowTouches() const { return swallow_; }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  bool init() { return true; }

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
  // Text typed on the desktop keyboard (UTF-8), for text fields.
  std::function<void(const std::string&, Event*)> onTextInput;
};

}  // namespace engine
