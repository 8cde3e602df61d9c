/*
 * Keeps an ordered, retained list of items beside the scroll view's children and places them in a
 * row or a column. Changes to the items, margin, gravity, direction or size all end in doLayout,
 * which sizes the inner container first and then positions every item from scratch.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

ListView* ListView::create() {
  return createAutoreleased<ListView>();
}

bool ListView::init() {
  return ScrollView::init();
}

ListView::~ListView() {
  // Balances the retain taken for each item in insertCustomItem.
  for (Widget* item : items_) item->release();
}

void ListView::pushBackCustomItem(Widget* item) {
  insertCustomItem(item, items_.size());
}

void ListView::insertCustomItem(Widget* item, size_t index) {
  // An item that has a parent is refused, which also keeps one item from entering the list twice.
  if (!item || item->getParent()) return;
  index = std::min(index, items_.size());
  item->retain();
  items_.insert(items_.begin() + static_cast<long>(index), item);
  addChild(item);
  doLayout();
}

void ListView::removeItem(size_t index) {
  if (index >= items_.size()) return;
  Widget* item = items_[index];
  items_.erase(items_.begin() + static_cast<long>(index));
  removeChild(item, true);
  // The list's reference goes last, so the item stays alive through removeChild.
  item->release();
  doLayout();
}

void ListView::removeLastItem() {
  if (!items_.empty()) removeItem(items_.size() - 1);
}

// Works from the back, so no remaining item has to shift in the vector.
void ListView::removeAllItems() {
  while (!items_.empty()) removeItem(items_.size() - 1);
}

Widget* ListView::getItem(size_t index) const {
  return index < items_.size() ? items_[index] : nullptr;
}

long ListView::getIndex(const Widget* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i] == item) return static_cast<long>(i);
  return -1;
}

void ListView::setItemsMargin(float margin) {
  margin_ = margin;
  doLayout();
}

void ListView::setGravity(Gravity gravity) {
  gravity_ = gravity;
  doLayout();
}

void ListView::setDirection(Direction direction) {
  ScrollView::setDirection(direction);
  doLayout();
}

void ListView::setContentSize(const Size& size) {
  ScrollView::setContentSize(size);
  doLayout();
}

void ListView::doLayout() {
  // Setters can run before the inner container exists; there is nothing to lay out then.
  if (!getInnerContainer()) return;
  bool vertical = getDirection() != Direction::Horizontal;
  // Inner size first: the items' sizes along the list plus the margins between them.
  float length = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Size& s = items_[i]->getContentSize();
    length += (vertical ? s.height * items_[i]->getScaleY() : s.width * items_[i]->getScaleX());
    // The margin counts only between items: three items 50 high with a margin of 10 give 50 + 60 +
    // 60 = 170.
    if (i > 0) length += margin_;
  }
  const Size& view = getContentSize();
  setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
  const Size& inner = getInnerContainerSize();

  // Y grows upwards, so a vertical list starts at the top edge and moves down: with an inner
  // height of 170, those three items get their bottoms at 120, 60 and 0.
  float cursor = vertical ? inner.height : 0;
  for (Widget* item : items_) {
    Vec2 anchor = item->getAnchorPoint();
    float w = item->getContentSize().width * item->getScaleX();
    float h = item->getContentSize().height * item->getScaleY();
    if (vertical) {
      // A gravity meant for the other axis falls through to 0, the left edge. The anchor share is
      // added below because setPosition places the anchor point, not the corner.
      float left = gravity_ == Gravity::Right              ? inner.width - w
                   : gravity_ == Gravity::CenterHorizontal ? (inner.width - w) / 2
                                                           : 0;
      item->setPosition(left + anchor.x * w, cursor - h + anchor.y * h);
      cursor -= h + margin_;
    } else {
      float bottom = gravity_ == Gravity::Top              ? inner.height - h
                     : gravity_ == Gravity::CenterVertical ? (inner.height - h) / 2
                                                           : 0;
      item->setPosition(cursor + anchor.x * w, bottom + anchor.y * h);
      cursor += w + margin_;
    }
  }
}

}  // namespace engine
