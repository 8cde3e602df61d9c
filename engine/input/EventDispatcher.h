#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"

namespace engine {

class Node;
class Scene;

// Hands touches and keys to listeners. Listeners tied to a node take events top-most first (the
// reverse of drawing order), and only while the node is in the running scene and not paused.
// Fixed-priority listeners with a negative priority go before them, the others after.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  ~EventDispatcher();

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  void addEventListenerWithFixedPriority(EventListener* listener, int priority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(const Node* node);
  void removeAllEventListeners();

  void touchBegan(Scene* scene, Vec2 point);
  void touchMoved(Scene* scene, Vec2 point);
  void touchEnded(Scene* scene, Vec2 point);
  void touchCancelled(Scene* scene);
  void keyPressed(Scene* scene, KeyCode key);
  void keyReleased(Scene* scene, KeyCode key);
  void textInput(Scene* scene, const std::string& text);

  // While held, removed listeners stay in the list, to be dropped together when the last hold
  // ends: a torn-down tree of n widgets then costs one pass over the list, not n.
  class CompactionHold {
   public:
    explicit CompactionHold(EventDispatcher* dispatcher);
    ~CompactionHold();
    CompactionHold(const CompactionHold&) = delete;
    CompactionHold& operator=(const CompactionHold&) = delete;

   private:
    EventDispatcher* dispatcher_;
  };

 private:
  struct Entry {
    EventListener* listener;
    Node* node;  // null for fixed priority
    int priority;
    bool removed = false;
  };
  using Entries = std::list<Entry>;

  template <typename Listener>
  std::vector<Entry> ordered(Scene* scene) const;
  bool isActive(const Entry& entry, Scene* scene) const;
  void markRemoved(Entries::iterator entry);
  void add(Entry entry);
  template <typename Key>
  void removeAt(std::unordered_multimap<const Key*, Entries::iterator>& places, const Key* key);
  void compact();
  enum class Phase { Moved, Ended, Cancelled };
  void continueTouch(Scene* scene, Phase phase);
  void dispatchKeyboard(Scene* scene, const std::function<void(EventListenerKeyboard&, Event*)>& call);

  // A list, so that the places below stay good while others come and go: a widget that goes finds
  // its own entries without a pass over every listener, and the compaction drops only the removed.
  Entries entries_;
  std::unordered_multimap<const EventListener*, Entries::iterator> placesOfListener_;
  std::unordered_multimap<const Node*, Entries::iterator> placesOfNode_;
  std::vector<Entries::iterator> removed_;
  std::vector<RefPtr<EventListenerTouchOneByOne>> claimed_;
  Touch touch_;
  bool touching_ = false;
  int dispatching_ = 0;
};

}  // namespace engine
