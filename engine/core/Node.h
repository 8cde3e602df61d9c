#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/base/SmallObjectPool.h"

namespace engine {

class Action;
class Scheduler;
class ActionManager;
class DrawList;

// Values a parent hands down while drawing.
struct VisitState {
  AffineTransform transform;
  uint8_t opacity = 255;
  Color3B color = Color3B::WHITE;
};

// A node of the scene tree. Children draw in z-order (ties in order of addition); a parent owns
// its children through a retain. Removed children are autoreleased, not freed at once, so a node
// may remove itself from its own callback and stay valid until the frame ends.
class Node : public Ref {
 public:
  // A frame steps thousands of nodes: they come from the small-object pool, side by side.
  static void* operator new(std::size_t size) { return small_object_pool::allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { small_object_pool::deallocate(block, size); }

  static constexpr int kInvalidTag = -1;

  Node() = default;
  static Node* create();
  virtual bool init();

  // Tree.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(std::string_view name, bool cleanup = true);
  virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  // Virtual so that containers with an inner node (scroll views) can answer for it.
  virtual Node* getChildByTag(int tag) const;
  virtual Node* getChildByName(std::string_view name) const;
  template <typename T>
  T* getChildByName(std::string_view name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  // Depth-first search of the whole subtree by name (the first match in drawing order).
  Node* findDescendantByName(std::string_view name) const;
  const std::vector<Node*>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  virtual void reorderChild(Node* child, int localZOrder);
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }
  void setUserObject(Ref* object);
  Ref* getUserObject() const { return userObject_; }

  // Geometry. The position is where the anchor point sits in the parent's space.
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
  }
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // True when this node and every ancestor is visible.
  bool isVisibleInTree() const;
  Rect getBoundingBox() const;

  // Opacity and colour; with cascade on, children multiply in what this node displays.
  virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
  uint8_t getOpacity() const { return opacity_; }
  uint8_t getDisplayedOpacity() const;
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  Color3B getDisplayedColor() const;
  void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  virtual void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
  const BlendFunc& getBlendFunc() const { return blendFunc_; }

  // Spaces.
  const AffineTransform& getNodeToParentTransform() const {
    return toParentDirty_ ? makeNodeToParentTransform() : toParent_;
  }
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, relative to the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

  // Life cycle: onEnter when the node joins a running scene, onExit when it leaves;
  // cleanup stops its actions and timers (and its children's).
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish() {}
  virtual void onExitTransitionDidStart() {}
  virtual void onExit();
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // Actions.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // Scheduling. Timers of a node stop when it is cleaned up.
  void scheduleUpdate() { scheduleUpdateWithPriority(0); }
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);
  void schedule(SelSchedule selector);  // every frame
  void schedule(SelSchedule selector, float interval);
  void schedule(SelSchedule selector, float interval, unsigned repeat, float delay);
  void scheduleOnce(SelSchedule selector, float delay);
  void schedule(std::function<void(float)> callback, float interval, const std::string& key);
  void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                const std::string& key);
  void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
  void unschedule(SelSchedule selector);
  void unschedule(const std::string& key);
  bool isScheduled(SelSchedule selector) const;
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  // Pauses (resumes) this node's actions, timers and event listeners.
  virtual void pause();
  virtual void resume();

  // Drawing.
  virtual void visit(DrawList& list, const VisitState& parent);
  // Draws this node alone, with its world transform and displayed colour.
  virtual void draw(DrawList& list, const VisitState& state);

  Scheduler& scheduler() const;
  ActionManager& actionManager() const;

 protected:
  ~Node() override;

  void sortChildrenIfNeeded() {
    if (childrenNeedSort_) sortChildren();
  }
  // What this node draws with, given what its parent hands down. Inline: a visit builds it in
  // registers rather than through a copy on the stack.
  VisitState visitStateFor(const VisitState& parent) const {
    VisitState state;
    state.transform = parent.transform * getNodeToParentTransform();
    state.opacity = parent.opacity == 255 ? opacity_ : static_cast<uint8_t>(opacity_ * parent.opacity / 255);
    // Under a white parent (the usual case) the colour is the node's own.
    const bool whiteParent = parent.color.r == 255 && parent.color.g == 255 && parent.color.b == 255;
    state.color = whiteParent ? color_
                              : Color3B{static_cast<uint8_t>(color_.r * parent.color.r / 255),
                                        static_cast<uint8_t>(color_.g * parent.color.g / 255),
                                        static_cast<uint8_t>(color_.b * parent.color.b / 255)};
    return state;
  }
  // Subclasses that change how they draw when the size or anchor changes hook in here.
  virtual void onTransformChanged() {}

 private:
  void sortChildren();
  void pauseTimersIfOffStage();
  void insertChild(Node* child, int localZOrder, int tag, const std::string& name);
  void detachChild(Node* child, size_t index, bool cleanup);

  void geometryChanged() { toParentDirty_ = true; }
  const AffineTransform& makeNodeToParentTransform() const;

  // What a frame's visit reads comes first, so a node's visit touches few cache lines.
  bool visible_ = true;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;
  mutable bool toParentDirty_ = true;
  uint8_t opacity_ = 255;
  Color3B color_ = Color3B::WHITE;
  bool childrenNeedSort_ = false;
  int localZOrder_ = 0;
  std::vector<Node*> children_;
  // Made again only after the geometry changes: most nodes stand still in most frames.
  mutable AffineTransform toParent_;
  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;

  Node* parent_ = nullptr;
  uint64_t orderOfArrival_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;

  bool running_ = false;
  // The action manager searches its targets one by one; a node it never got an action for (most
  // tiles and pictures) is in none of them and need not be looked for. The manager sets it.
  bool ranAction_ = false;
  friend class ActionManager;
};

}  // namespace engine
