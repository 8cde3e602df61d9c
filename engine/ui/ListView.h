#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

// A scroll view that stacks its items: from the top down (vertical) or from the left (horizontal),
// with a margin between items, each placed across the list by the gravity.
class ListView : public ScrollView {
 public:
  enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

  static ListView* create();
  bool init() override;

  void pushBackCustomItem(Widget* item);
  void insertCustomItem(Widget* item, size_t index);
  void removeItem(size_t index);
  void removeLastItem();
  void removeAllItems();
  Widget* getItem(size_t index) const;
  const std::vector<Widget*>& getItems() const { return items_; }
  // The item's index, or -1 when it is not in the list.
  long getIndex(const Widget* item) const;

  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  void setGravity(Gravity gravity);
  Gravity getGravity() const { return gravity_; }
  // Places the items again (after an item changed its size).
  void doLayout();

  void setDirection(Direction direction);
  void setContentSize(const Size& size) override;

 protected:
  ~ListView() override;

 private:
  std::vector<Widget*> items_;  // retained
  float margin_ = 0;
  Gravity gravity_ = Gravity::CenterHorizontal;
};

}  // namespace engine
