/*
 * Implements the items a menu can tap. The base item holds the callback and the enabled and
 * selected flags; the sprite, image and label kinds add what is shown, and the toggle passes
 * presses on to its current sub-item. The create overloads turn a target and selector into a
 * callback and meet in one helper that constructs, initialises and autoreleases. In a tap,
 * selected comes first, then unselected, then activate.
 */
#include "engine/ui/MenuItem.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A missing target or selector gives an empty callback, which activate skips. The target is
// captured as a plain pointer, so it must outlive the item or be replaced before it goes.
MenuCallback bind(Ref* target, SelMenuHandler selector) {
  if (!target || !selector) return {};
  return [target, selector](Ref* sender) { (target->*selector)(sender); };
}

// Runs the given init on a new item and returns it autoreleased, or releases it and returns null
// when init fails, so callers of the create methods must expect null.
template <typename T, typename Init, typename... Args>
T* make(Init init, Args&&... args) {
  auto* item = new T();
  if ((item->*init)(std::forward<Args>(args)...)) return static_cast<T*>(item->autorelease());
  item->release();
  return nullptr;
}

}  // namespace

// MenuItem

MenuItem* MenuItem::create() {
  return create(MenuCallback());
}

MenuItem* MenuItem::create(const MenuCallback& callback) {
  return make<MenuItem>(&MenuItem::initWithCallback, callback);
}

MenuItem* MenuItem::create(Ref* target, SelMenuHandler selector) {
  return create(bind(target, selector));
}

bool MenuItem::init() {
  return initWithCallback({});
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
  setAnchorPoint({0.5f, 0.5f});
  callback_ = callback;
  return true;
}

void MenuItem::setTarget(Ref* target, SelMenuHandler selector) {
  callback_ = bind(target, selector);
}

void MenuItem::selected() {
  // Pressing a disabled item leaves it unselected.
  selected_ = enabled_;
}

void MenuItem::unselected() {
  selected_ = false;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  RefPtr<MenuItem> keep(this);  // the callback may remove the item
  // Run from a copy, because the callback may set a new one on this item and would otherwise
  // destroy the function while it is running.
  MenuCallback callback = callback_;
  callback(this);
}

bool MenuItem::containsWorldPoint(const Vec2& point) {
  // Testing in the item's own space accounts for the rotation and scale of the item and its
  // parents.
  Vec2 local = convertToNodeSpace(point);
  return Rect({0, 0}, getContentSize()).containsPoint(local);
}

// MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
  return create(normal, selected, disabled, MenuCallback());
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
  return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback) {
  return make<MenuItemSprite>(&MenuItemSprite::initWithNodes, normal, selected, disabled, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SelMenuHandler selector) {
  return create(normal, selected, nullptr, bind(target, selector));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SelMenuHandler selector) {
  return create(normal, selected, disabled, bind(target, selector));
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback) {
  // The normal image is required, so create returns null without it; the other two may be null.
  if (!normal || !initWithCallback(callback)) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  // The item fades and tints as a whole, pictures included.
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int zOrder) {
  // Setting the same node again must not remove it, since that could destroy the node about to be
  // added.
  if (slot == image) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (!image) return;
  // With its anchor and position at the origin, the image starts at the item's lower left corner.
  image->setAnchorPoint({0, 0});
  image->setPosition(0, 0);
  addChild(image, zOrder);
}

void MenuItemSprite::setNormalImage(Node* image) {
  // Null is ignored rather than clearing the slot, because the normal image is the fallback for
  // the others and gives the item its size.
  if (!image) return;
  replaceImage(normal_, image, 0);
  setContentSize(image->getContentSize());
  updateShownImage();
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(selectedImage_, image, 0);
  updateShownImage();
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(disabled_, image, 0);
  updateShownImage();
}

// Picks one image from the flags and hides the rest. A disabled item without a disabled image
// shows the normal one, and so does a pressed item without a selected image.
void MenuItemSprite::updateShownImage() {
  Node* shown = normal_;
  if (!enabled_ && disabled_)
    shown = disabled_;
  else if (enabled_ && selected_ && selectedImage_)
    shown = selectedImage_;
  for (Node* image : {normal_, selectedImage_, disabled_})
    if (image) image->setVisible(image == shown);
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  // Clears the press, so an item enabled again later comes back with its normal look.
  if (!enabled) selected_ = false;
  updateShownImage();
}

void MenuItemSprite::selected() {
  // The base sets the flag first, because updateShownImage reads it.
  MenuItem::selected();
  updateShownImage();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateShownImage();
}

// MenuItemImage

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled) {
  return create(normal, selected, disabled, MenuCallback());
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const MenuCallback& callback) {
  return create(normal, selected, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const MenuCallback& callback) {
  return make<MenuItemImage>(&MenuItemImage::initWithFiles, normal, selected, disabled, callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     SelMenuHandler selector) {
  return create(normal, selected, "", bind(target, selector));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SelMenuHandler selector) {
  return create(normal, selected, disabled, bind(target, selector));
}

bool MenuItemImage::initWithFiles(const std::string& normal, const std::string& selected, const std::string& disabled,
                                  const MenuCallback& callback) {
  // An empty name becomes a null node, so an empty normal name makes the whole init fail, while
  // the other two may be left empty.
  auto picture = [](const std::string& name) -> Node* { return name.empty() ? nullptr : Sprite::create(name); };
  return initWithNodes(picture(normal), picture(selected), picture(disabled), callback);
}

// MenuItemLabel

MenuItemLabel* MenuItemLabel::create(Node* label) {
  return create(label, MenuCallback());
}

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuCallback& callback) {
  return make<MenuItemLabel>(&MenuItemLabel::initWithLabel, label, callback);
}

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, SelMenuHandler selector) {
  return create(label, bind(target, selector));
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuCallback& callback) {
  // The label is required: create returns null without one.
  if (!label || !initWithCallback(callback)) return false;
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  setLabel(label);
  return true;
}

void MenuItemLabel::setLabel(Node* label) {
  // Null is ignored, so an item keeps the label it has; the same label is left in place instead of
  // being removed and added again.
  if (!label || label == label_) return;
  if (label_) removeChild(label_, true);
  label_ = label;
  label->setAnchorPoint({0, 0});
  label->setPosition(0, 0);
  addChild(label);
  fitLabel();
}

// Compares before setting, since this runs on every visit and hit test and the size seldom
// differs.
void MenuItemLabel::fitLabel() {
  if (label_ && label_->getContentSize() != getContentSize()) setContentSize(label_->getContentSize());
}

void MenuItemLabel::visit(DrawList& list, const VisitState& parent) {
  // Done before drawing because the centred anchor depends on the size: if a label grew from 100
  // to 140 wide, the old size would draw it 20 units too far right.
  fitLabel();
  MenuItem::visit(list, parent);
}

bool MenuItemLabel::containsWorldPoint(const Vec2& point) {
  // A touch can arrive after the text changed but before the next visit, so the hit test fits the
  // size itself.
  fitLabel();
  return MenuItem::containsWorldPoint(point);
}

// MenuItemToggle

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback,
                                                   std::initializer_list<MenuItem*> items) {
  return createWithCallback(callback, std::vector<MenuItem*>(items));
}

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback, const std::vector<MenuItem*>& items) {
  return make<MenuItemToggle>(&MenuItemToggle::initWithItems, callback, items);
}

MenuItemToggle* MenuItemToggle::createWithTarget(Ref* target, SelMenuHandler selector,
                                                 std::initializer_list<MenuItem*> items) {
  return createWithCallback(bind(target, selector), items);
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
  return createWithCallback({}, {item});
}

MenuItemToggle::~MenuItemToggle() {
  // Balances the retain in addSubItem; the shown item's reference as a child is separate.
  for (MenuItem* item : items_) item->release();
}

bool MenuItemToggle::initWithItems(const MenuCallback& callback, const std::vector<MenuItem*>& items) {
  if (!initWithCallback(callback)) return false;
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  // Marks that nothing is selected yet. Left at 0, the first addSubItem would find its new item
  // already selected and never add it as a child.
  selectedIndex_ = UINT32_MAX;
  for (MenuItem* item : items) addSubItem(item);
  return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
  if (!item) return;
  item->retain();
  items_.push_back(item);
  // Only the first item is shown on being added; later ones are just retained until a step reaches
  // them.
  if (!getSelectedItem()) setSelectedIndex(static_cast<unsigned>(items_.size() - 1));
}

MenuItem* MenuItemToggle::getSelectedItem() const {
  return selectedIndex_ < items_.size() ? items_[selectedIndex_] : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
  // Returning on the current index also keeps the shown item from being added as a child twice.
  if (index >= items_.size() || index == selectedIndex_) return;
  // Removed without clean-up, because the item may be shown again; the reference in items_ keeps
  // it alive meanwhile.
  if (MenuItem* old = getSelectedItem()) removeChild(old, false);
  selectedIndex_ = index;
  MenuItem* item = items_[index];
  addChild(item);
  const Size& size = item->getContentSize();
  // The toggle takes the shown item's size, so its touch area changes with each step.
  setContentSize(size);
  // Menu items are anchored at their middle, so an 80 by 40 item goes to (40, 20) to fill the
  // toggle exactly.
  item->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  if (!enabled) selected_ = false;
  // Hidden sub-items are switched too, so the next step does not bring up one in the old state.
  for (MenuItem* item : items_) item->setEnabled(enabled);
}

void MenuItemToggle::selected() {
  MenuItem::selected();
  // Only the shown sub-item takes the pressed look.
  if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
  MenuItem::unselected();
  if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::activate() {
  // The check for an empty list also guards the remainder below against division by zero.
  if (!enabled_ || items_.empty()) return;
  // Wraps around: three items go 0, 1, 2, 0. With a single item the index stays at 0, but the
  // callback still runs. The menu has called unselected by now, so the outgoing item is not left
  // looking pressed.
  setSelectedIndex((selectedIndex_ + 1) % items_.size());
  MenuItem::activate();
}

}  // namespace engine
