/*
 * Delivers touches and keyboard input to listeners, ordered by fixed priority and by how the scene
 * is drawn. Entries sit in one list and are indexed by listener and by node, so removal by either
 * finds them directly. An event works on a sorted copy of the active entries; entries removed
 * meanwhile are marked, and compact() erases them and releases their listeners once no dispatch is
 * running. The listeners that claim a touch when it begins are the ones that hear its moves and
 * its end or cancellation.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

// Erases the one index pair that points at this place; other entries under the same key stay.
template <typename Key, typename Place>
void forget(std::unordered_multimap<const Key*, Place>& places, const Key* key, Place place) {
  auto [first, last] = places.equal_range(key);
  for (auto found = first; found != last; ++found) {
    if (found->second == place) {
      places.erase(found);
      return;
    }
  }
}

// Drawing order of every node of the scene: children below zero, the node, then the rest.
void collectDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
  const auto& children = node->getChildren();
  std::vector<Node*> sorted(children.begin(), children.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
  size_t i = 0;
  for (; i < sorted.size() && sorted[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(sorted[i], order);
  // The map's size serves as the next number: for a node with childless children at z -1 and 2,
  // the first child gets 0, the node 1 and the other child 2.
  order.emplace(node, order.size());
  for (; i < sorted.size(); ++i) collectDrawOrder(sorted[i], order);
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  return createAutoreleased<EventListenerKeyboard>();
}

EventDispatcher::~EventDispatcher() {
  removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  listener->retain();
  add({listener, node, 0});
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
  if (!listener) return;
  listener->retain();
  // Zero is stored as 1, so it ties with priority 1 and such listeners run in the order they were
  // added.
  add({listener, nullptr, priority == 0 ? 1 : priority});
}

// The indexes hold iterators into entries_, so an entry has to leave them before it is erased, as
// compact() ensures.
void EventDispatcher::add(Entry entry) {
  auto place = entries_.insert(entries_.end(), entry);
  placesOfListener_.emplace(entry.listener, place);
  if (entry.node) placesOfNode_.emplace(entry.node, place);
}

void EventDispatcher::markRemoved(Entries::iterator entry) {
  // An entry queued twice would be erased twice through the same iterator.
  if (entry->removed) return;
  entry->removed = true;
  removed_.push_back(entry);
}

template <typename Key>
void EventDispatcher::removeAt(std::unordered_multimap<const Key*, Entries::iterator>& places, const Key* key) {
  auto [first, last] = places.equal_range(key);
  // Every node that goes asks; most have no listener of their own.
  if (first == last) return;
  // All are marked before compacting, since compact() erases from the map this loop walks.
  for (auto place = first; place != last; ++place) markRemoved(place->second);
  compact();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  removeAt(placesOfListener_, static_cast<const EventListener*>(listener));
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
  removeAt(placesOfNode_, node);
}

void EventDispatcher::removeAllEventListeners() {
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) markRemoved(entry);
  claimed_.clear();
  compact();
}

// Holds nest through the counter, so compaction waits for the outermost hold or dispatch to end.
// With a null dispatcher the hold does nothing.
EventDispatcher::CompactionHold::CompactionHold(EventDispatcher* dispatcher) : dispatcher_(dispatcher) {
  if (dispatcher_) ++dispatcher_->dispatching_;
}

EventDispatcher::CompactionHold::~CompactionHold() {
  if (!dispatcher_) return;
  --dispatcher_->dispatching_;
  dispatcher_->compact();
}

void EventDispatcher::compact() {
  if (dispatching_ || removed_.empty()) return;
  std::vector<EventListener*> released;
  released.reserve(removed_.size());
  for (Entries::iterator entry : removed_) {
    forget(placesOfListener_, entry->listener, entry);
    if (entry->node) forget(placesOfNode_, entry->node, entry);
    released.push_back(entry->listener);
    entries_.erase(entry);
  }
  // Cleared before the releases, so a removal nested in one of them does not meet these erased
  // iterators again.
  removed_.clear();
  // Last, as a listener's release may take nodes with it that remove their own listeners.
  for (EventListener* listener : released) listener->release();
}

// A fixed-priority listener needs only to be enabled. One tied to a node also needs that node
// running, not paused in the scheduler and under the given scene, so with a null scene node
// listeners get nothing.
bool EventDispatcher::isActive(const Entry& entry, Scene* scene) const {
  if (entry.removed || !entry.listener->isEnabled()) return false;
  if (!entry.node) return true;
  if (!entry.node->isRunning()) return false;
  Node* root = entry.node;
  while (root->getParent()) root = root->getParent();
  if (root != scene) return false;
  return !Director::getInstance()->getScheduler().isTargetPaused(entry.node);
}

// The result is a copy, so a listener added during an event waits for the next one. Fixed
// priorities -5 and 3 with nodes numbered 1 and 7 in drawing order run as -5, node 7, node 1, 3.
// Two listeners on one node compare equal and keep the order they were added in.
template <typename Listener>
std::vector<EventDispatcher::Entry> EventDispatcher::ordered(Scene* scene) const {
  std::vector<Entry> result;
  for (const Entry& entry : entries_)
    if (dynamic_cast<Listener*>(entry.listener) && isActive(entry, scene)) result.push_back(entry);
  std::unordered_map<const Node*, size_t> drawOrder;
  if (scene) collectDrawOrder(scene, drawOrder);
  // Negative fixed priorities first, then nodes top-most first, then positive fixed priorities.
  auto rank = [&](const Entry& e) { return e.node ? 0 : (e.priority < 0 ? -1 : 1); };
  std::stable_sort(result.begin(), result.end(), [&](const Entry& a, const Entry& b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    if (a.node && b.node) return drawOrder[a.node] > drawOrder[b.node];
    return a.priority < b.priority;
  });
  return result;
}

void EventDispatcher::touchBegan(Scene* scene, Vec2 point) {
  // A touch still open is cancelled first, so its claimants get an ending before claimed_ is
  // emptied.
  if (touching_) touchCancelled(scene);
  touch_.begin(point);
  touching_ = true;
  claimed_.clear();
  ++dispatching_;
  for (const Entry& entry : ordered<EventListenerTouchOneByOne>(scene)) {
    if (entry.removed) continue;
    auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.listener);
    RefPtr<EventListenerTouchOneByOne> keep(listener);
    Event event;
    event.setCurrentTarget(entry.node);
    if (listener->onTouchBegan && listener->onTouchBegan(&touch_, &event)) {
      // The claim holds a reference, so the listener's address cannot be reused while
      // continueTouch compares it with the entries.
      claimed_.push_back(keep);
      if (listener->isSwallowTouches()) break;
    }
    if (event.isStopped()) break;
  }
  --dispatching_;
  compact();
}

// Serves claimants in the order they claimed. Enabled state, scene and pausing are tested when the
// touch begins, not here; a claimant needs an entry that is not marked removed.
void EventDispatcher::continueTouch(Scene* scene, Phase phase) {
  (void)scene;
  ++dispatching_;
  // A copy, as a handler may change claimed_, for example by removing all listeners.
  auto claimed = claimed_;
  for (auto& listener : claimed) {
    // A listener removed meanwhile gets nothing more.
    bool live = std::any_of(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.listener == listener.get() && !e.removed; });
    if (!live) continue;
    Event event;
    for (const Entry& e : entries_)
      if (e.listener == listener.get()) event.setCurrentTarget(e.node);
    auto& handler = phase == Phase::Moved   ? listener->onTouchMoved
                    : phase == Phase::Ended ? listener->onTouchEnded
                                            : listener->onTouchCancelled;
    if (handler) handler(&touch_, &event);
    if (event.isStopped()) break;
  }
  --dispatching_;
  compact();
}

void EventDispatcher::touchMoved(Scene* scene, Vec2 point) {
  if (!touching_) return;
  touch_.moveTo(point);
  continueTouch(scene, Phase::Moved);
}

void EventDispatcher::touchEnded(Scene* scene, Vec2 point) {
  if (!touching_) return;
  touch_.moveTo(point);
  // Lowered before the handlers run, so a touchCancelled() made from one returns at once and sends
  // no second ending.
  touching_ = false;
  continueTouch(scene, Phase::Ended);
  claimed_.clear();
}

void EventDispatcher::touchCancelled(Scene* scene) {
  if (!touching_) return;
  touching_ = false;
  continueTouch(scene, Phase::Cancelled);
  claimed_.clear();
}

void EventDispatcher::dispatchKeyboard(Scene* scene, const std::function<void(EventListenerKeyboard&, Event*)>& call) {
  ++dispatching_;
  // Keyboard input has no claims: the active listeners get it in turn until one stops the event.
  for (const Entry& entry : ordered<EventListenerKeyboard>(scene)) {
    auto* listener = static_cast<EventListenerKeyboard*>(entry.listener);
    RefPtr<EventListenerKeyboard> keep(listener);
    Event event;
    event.setCurrentTarget(entry.node);
    call(*listener, &event);
    if (event.isStopped()) break;
  }
  --dispatching_;
  compact();
}

void EventDispatcher::keyPressed(Scene* scene, KeyCode key) {
  dispatchKeyboard(scene, [key](EventListenerKeyboard& l, Event* e) {
    if (l.onKeyPressed) l.onKeyPressed(key, e);
  });
}

void EventDispatcher::keyReleased(Scene* scene, KeyCode key) {
  dispatchKeyboard(scene, [key](EventListenerKeyboard& l, Event* e) {
    if (l.onKeyReleased) l.onKeyReleased(key, e);
  });
}

void EventDispatcher::textInput(Scene* scene, const std::string& text) {
  dispatchKeyboard(scene, [&text](EventListenerKeyboard& l, Event* e) {
    if (l.onTextInput) l.onTextInput(text, e);
  });
}

}  // namespace engine
