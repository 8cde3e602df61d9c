#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// A panel: a widget that holds others at the positions they are given, with an optional
// background colour and picture (stretched over it), and that may cut its children off at its
// rectangle.
class Layout : public Widget {
 public:
  enum class BackGroundColorType { None, Solid };

  static Layout* create();
  bool init() override;

  void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
  BackGroundColorType getBackGroundColorType() const { return colorType_; }
  void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
  const Color3B& getBackGroundColor() const { return backgroundColor_; }
  void setBackGroundColorOpacity(uint8_t opacity) { backgroundOpacity_ = opacity; }
  uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }
  // An empty name removes the picture.
  void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::Local);
  const std::string& getBackGroundImageFile() const { return backgroundImage_.name; }

  void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  bool isClippingEnabled() const { return clipping_; }
  bool isClippingChildren() const override { return clipping_; }

  void visit(DrawList& list, const VisitState& parent) override;

 protected:
  ~Layout() override = default;
  void drawBackground(DrawList& list, const VisitState& state) override;
  void onSizeChanged() override;

 private:
  BackGroundColorType colorType_ = BackGroundColorType::None;
  Color3B backgroundColor_ = Color3B::WHITE;
  uint8_t backgroundOpacity_ = 255;
  WidgetPicture backgroundImage_;
  bool clipping_ = false;
};

}  // namespace engine
