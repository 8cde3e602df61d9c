/*
 * Holds the fill percentage and the side it starts from beside the picture, so that one private
 * refresh can apply both whenever either of them or the widget's size changes.
 */
#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// A picture shown filled to a percentage, from the left or from the right.
class LoadingBar : public Widget {
 public:
  enum class Direction { Left, Right };

  static LoadingBar* create();
  static LoadingBar* create(const std::string& name, float percent = 0);
  bool init() override;
  bool init(const std::string& name, float percent);

  // Leaves the percentage and direction as they are.
  void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
  // Clamped to 0..100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void setDirection(Direction direction);
  Direction getDirection() const { return direction_; }

 protected:
  ~LoadingBar() override = default;
  Size getAutoRenderSize() const override { return bar_.size(); }
  void onSizeChanged() override { refresh(); }

 private:
  void refresh();

  WidgetPicture bar_;
  // A bar made without arguments starts full, while the create that takes a name defaults to 0.
  float percent_ = 100;
  Direction direction_ = Direction::Left;
};

}  // namespace engine
