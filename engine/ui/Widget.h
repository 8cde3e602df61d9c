#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

// Where a widget's picture comes from: a picture file, or a frame of a loaded sprite sheet.
enum class TextureResType { Local, Plist };

// Base of every UI control: a node that takes touches on its content rectangle and reports them
// as touch, click and widget events. Children of a widget that clips (a panel with clipping on)
// only take touches inside it.
class Widget : public Node {
 public:
  enum class TouchEventType { Began, Moved, Ended, Canceled };
  // Normal, pressed (a finger on it) or disabled (not enabled, or not bright).
  enum class PressState { Normal, Pressed, Disabled };

  using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
  using ClickCallback = std::function<void(Ref* sender)>;
  // A widget's own events (slider moved, box checked, text typed, view scrolled) as an integer,
  // as layout files bind them.
  using EventCallback = std::function<void(Ref* sender, int eventType)>;

  static Widget* create();
  bool init() override;

  void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
  void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
  void addEventCallback(EventCallback callback) { eventCallback_ = std::move(callback); }

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  virtual void setBright(bool bright);
  bool isBright() const { return bright_; }
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  // Whether touches on this widget are also shown to its widget ancestors (a scroll view takes
  // over a drag that starts on one of its buttons).
  void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
  bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
  PressState getPressState() const;

  // With "ignore" on (the default for picture and text widgets) the content size follows what the
  // widget shows; off, the picture is stretched to the size set.
  void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
  void setContentSize(const Size& size) override;
  const Size& getCustomSize() const { return customSize_; }

  // True when the world point lies on this widget's content rectangle.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // True unless a clipping ancestor widget hides the world point.
  bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
  // Whether this widget cuts its children off at its content rectangle.
  virtual bool isClippingChildren() const { return false; }
  // The nearest ancestor that is a widget.
  Widget* getWidgetParent() const;

  Vec2 getTouchBeganPosition() const { return touchBeganPosition_; }
  Vec2 getTouchMovePosition() const { return touchMovePosition_; }
  Vec2 getTouchEndPosition() const { return touchEndPosition_; }

  // What a layout file said about this widget's callback.
  void setCallbackType(const std::string& type) { callbackType_ = type; }
  const std::string& getCallbackType() const { return callbackType_; }
  void setCallbackName(const std::string& name) { callbackName_ = name; }
  const std::string& getCallbackName() const { return callbackName_; }

  // A touch on a descendant widget, shown to its ancestors; the default passes it further up.
  virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

  void visit(DrawList& list, const VisitState& parent) override;
  void onEnter() override;
  void cleanup() override;

 protected:
  ~Widget() override;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  // Picture widgets swap what they show here.
  virtual void onPressStateChanged(PressState state) { (void)state; }
  // A completed tap, after the touch and click callbacks (check boxes toggle, text fields focus).
  virtual void onTapped() {}
  // The size the widget's content has on its own (its picture, its text); zero for none.
  virtual Size getAutoRenderSize() const { return {}; }
  // Picture widgets lay their renderers out again here.
  virtual void onSizeChanged() {}
  // Call after the content changed, so that an adapting widget takes its new size.
  void updateSizeFromContent();

  void fireTouchEvent(TouchEventType type);
  void fireClickEvent();
  void fireEvent(int eventType);

  // Nodes the widget draws with (pictures, texts), under its children and not among them.
  void addProtectedChild(Node* node);
  void removeProtectedChild(Node* node);
  // Called with the widget's own draw state before the protected children draw.
  virtual void drawBackground(DrawList& list, const VisitState& state) {
    (void)list;
    (void)state;
  }

 private:
  void registerTouchListener();
  void unregisterTouchListener();
  bool isAncestorsEnabled() const;
  void propagate(TouchEventType type, Touch* touch);
  void refreshPressState();

  TouchCallback touchCallback_;
  ClickCallback clickCallback_;
  EventCallback eventCallback_;
  EventListenerTouchOneByOne* listener_ = nullptr;
  std::vector<Node*> protected_;

  bool enabled_ = true;
  bool bright_ = true;
  bool touchEnabled_ = false;
  bool swallowTouches_ = true;
  bool highlighted_ = false;
  bool propagateTouchEvents_ = true;
  bool ignoreSize_ = false;
  Size customSize_;
  PressState pressState_ = PressState::Normal;

  Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;
  std::string callbackType_, callbackName_;
};

// True unless a clipping widget among the node's ancestors hides the world point: what is
// scrolled out of a scroll view, though still on the screen, takes no touches.
bool isInsideClippingWidgets(const Node* node, const Vec2& worldPoint);

}  // namespace engine
