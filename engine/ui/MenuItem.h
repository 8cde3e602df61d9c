#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Selectors.h"
#include "engine/core/Node.h"

namespace engine {

class Sprite;

using MenuCallback = std::function<void(Ref* sender)>;

// Something a menu can tap. The callback gets the item as its sender. A target given with a
// selector is not retained: the layer that owns the menu is usually the target.
class MenuItem : public Node {
 public:
  static MenuItem* create();
  static MenuItem* create(const MenuCallback& callback);
  static MenuItem* create(Ref* target, SelMenuHandler selector);
  bool init() override;
  bool initWithCallback(const MenuCallback& callback);

  void setCallback(const MenuCallback& callback) { callback_ = callback; }
  void setTarget(Ref* target, SelMenuHandler selector);

  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // Pressed and released by the menu; a disabled item stays unselected.
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return selected_; }
  // Runs the callback (only while enabled).
  virtual void activate();

  // True when the point (world space) lies on the item.
  virtual bool containsWorldPoint(const Vec2& point);

 protected:
  MenuCallback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// An item showing one of three nodes: the normal one, the selected one while pressed, the
// disabled one while disabled (each falls back to the normal one when missing).
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, const MenuCallback& callback);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);
  static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SelMenuHandler selector);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target, SelMenuHandler selector);
  bool initWithNodes(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selectedImage_; }
  Node* getDisabledImage() const { return disabled_; }

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;

 private:
  void replaceImage(Node*& slot, Node* image, int zOrder);
  void updateShownImage();

  Node* normal_ = nullptr;  // children of the item
  Node* selectedImage_ = nullptr;
  Node* disabled_ = nullptr;
};

// A MenuItemSprite of pictures by asset name (an empty name: none).
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled = "");
  static MenuItemImage* create(const std::string& normal, const std::string& selected, const MenuCallback& callback);
  static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                               const MenuCallback& callback);
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                               SelMenuHandler selector);
  static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                               Ref* target, SelMenuHandler selector);
  bool initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                     const MenuCallback& callback);
};

// An item around another node (a label, usually); its size follows the node's.
class MenuItemLabel : public MenuItem {
 public:
  static MenuItemLabel* create(Node* label);
  static MenuItemLabel* create(Node* label, const MenuCallback& callback);
  static MenuItemLabel* create(Node* label, Ref* target, SelMenuHandler selector);
  bool initWithLabel(Node* label, const MenuCallback& callback);
  Node* getLabel() const { return label_; }
  void setLabel(Node* label);

  // The label's text may change under the item, so its size is taken again before use.
  void visit(DrawList& list, const VisitState& parent) override;
  bool containsWorldPoint(const Vec2& point) override;

 private:
  void fitLabel();

  Node* label_ = nullptr;  // a child of the item
};

// An item that steps through sub-items on each tap, showing the selected one. The callback runs
// after the step, so it sees the new index.
class MenuItemToggle : public MenuItem {
 public:
  static MenuItemToggle* createWithCallback(const MenuCallback& callback, std::initializer_list<MenuItem*> items);
  static MenuItemToggle* createWithCallback(const MenuCallback& callback, const std::vector<MenuItem*>& items);
  static MenuItemToggle* createWithTarget(Ref* target, SelMenuHandler selector, std::initializer_list<MenuItem*> items);
  static MenuItemToggle* create(MenuItem* item);
  bool initWithItems(const MenuCallback& callback, const std::vector<MenuItem*>& items);

  void addSubItem(MenuItem* item);
  const std::vector<MenuItem*>& getSubItems() const { return items_; }
  // Out-of-range indexes are ignored.
  void setSelectedIndex(unsigned index);
  unsigned getSelectedIndex() const { return selectedIndex_; }
  MenuItem* getSelectedItem() const;

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;
  void activate() override;

 protected:
  ~MenuItemToggle() override;

 private:
  std::vector<MenuItem*> items_;  // retained; the selected one is also a child
  unsigned selectedIndex_ = 0;
};

}  // namespace engine
