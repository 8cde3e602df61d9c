#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

// A clipping panel that shows part of a larger inner container and moves it by dragging or on
// request. Children added to the view go into the container. Vertical percentages count from the
// top (0) to the bottom (100), horizontal ones from the left to the right.
class ScrollView : public Layout {
 public:
  enum class Direction { None, Vertical, Horizontal, Both };
  enum class EventType {
    ScrollToTop,
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,
    BounceTop,
    BounceBottom,
    BounceLeft,
    BounceRight,
    ContainerMoved,
    AutoscrollEnded,
  };
  using ScrollCallback = std::function<void(Ref* sender, EventType type)>;

  // A drag that starts on a child widget moves the view once it has gone this far.
  static constexpr float kChildFocusCancelOffset = 20;
  // How long a released drag keeps gliding, and how long a bounce takes to settle.
  static constexpr float kInertiaTime = 0.5f;
  static constexpr float kBounceBackTime = 0.3f;

  static ScrollView* create();
  bool init() override;

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  bool isBounceEnabled() const { return bounce_; }
  void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertia_; }

  // Never smaller than the view; the container's top stays at the view's top.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  Layout* getInnerContainer() const { return container_; }
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const;

  void scrollToTop(float seconds, bool attenuated);
  void scrollToBottom(float seconds, bool attenuated);
  void scrollToLeft(float seconds, bool attenuated);
  void scrollToRight(float seconds, bool attenuated);
  void scrollToPercentVertical(float percent, float seconds, bool attenuated);
  void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
  void jumpToTop() { scrollToTop(0, false); }
  void jumpToBottom() { scrollToBottom(0, false); }
  void jumpToLeft() { scrollToLeft(0, false); }
  void jumpToRight() { scrollToRight(0, false); }
  void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
  void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }
  float getScrolledPercentVertical() const;
  float getScrolledPercentHorizontal() const;
  bool isAutoScrolling() const { return autoScrolling_; }
  bool isScrolling() const { return dragging_; }

  void addEventListener(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

  // The container stands in for the view as the parent of what is added.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  Node* getChildByTag(int tag) const override;
  Node* getChildByName(std::string_view name) const override;
  const std::vector<Node*>& getChildren() const;
  size_t getChildrenCount() const;

  void setContentSize(const Size& size) override;
  void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
  void update(float dt) override;

 protected:
  ~ScrollView() override;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

 private:
  // Lowest and highest container positions that keep the view filled.
  Vec2 minPosition() const;
  Vec2 maxPosition() const { return {0, 0}; }
  Vec2 clampToBounds(Vec2 position) const;
  Vec2 restrictToDirection(Vec2 delta) const;
  void moveContainer(Vec2 delta);
  void setContainerPosition(Vec2 position);
  void startAutoScroll(Vec2 target, float seconds, bool attenuated);
  void stopAutoScroll();
  void fireScrollEvent(EventType type);
  void fireBoundaryEvents(Vec2 before, Vec2 after);

  void handlePress(Vec2 point);
  void handleMove(Vec2 point);
  void handleRelease();

  Layout* container_ = nullptr;
  Direction direction_ = Direction::Vertical;
  bool bounce_ = false;
  bool inertia_ = true;
  ScrollCallback scrollCallback_;

  bool dragging_ = false;
  Vec2 lastTouch_;
  // Recent drag movement, for the glide after release.
  Vec2 recentDelta_;
  double recentSince_ = 0;

  bool autoScrolling_ = false;
  bool autoAttenuated_ = false;
  Vec2 autoStart_, autoTarget_;
  float autoDuration_ = 0, autoElapsed_ = 0;
};

}  // namespace engine
