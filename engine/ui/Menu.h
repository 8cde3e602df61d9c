#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class EventListenerTouchOneByOne;
class Touch;

// A layer of tappable items. It claims a touch that lands on one of its items (and hides it from
// everything below); menus take touches top-most first, and within a menu the item drawn last
// (highest z, then added last) wins. Items that are invisible, disabled, off the screen or clipped
// away by a widget that clips (a scroll view) take no taps. An item shows its selected look while pressed and fires
// when the finger lifts on it. A menu is placed by its origin: its anchor point never moves it.
class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* create(std::initializer_list<MenuItem*> items);
  // Null entries are skipped, so a list may end with one.
  template <typename... Items>
  static Menu* create(MenuItem* item, Items*... more) {
    return createWithArray({item, static_cast<MenuItem*>(more)...});
  }
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  static Menu* createWithItem(MenuItem* item);
  bool init() override;
  bool initWithArray(const std::vector<MenuItem*>& items);

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The anchor stays at the origin (see above).
  void setAnchorPoint(const Vec2& anchor) override;

  void onEnter() override;
  void cleanup() override;
  void onExit() override;

  // The item a tap at the point (world space) would reach, or null.
  MenuItem* getItemForTouch(const Vec2& worldPoint);

 private:
  bool touchBegan(Touch* touch);
  void touchMoved(Touch* touch);
  void touchEnded(Touch* touch);
  void touchCancelled();
  bool takesTouches() const;
  static bool isOnScreen(Node* item);

  RefPtr<EventListenerTouchOneByOne> listener_;
  bool listening_ = false;
  RefPtr<MenuItem> selectedItem_;
  bool enabled_ = true;
};

}  // namespace engine
