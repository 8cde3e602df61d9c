#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

class Label;

// A button with normal, pressed and disabled pictures and an optional title. Pressed, it shows
// its pressed picture, or, without one (or with zoom on press), grows by the zoom scale. Its size
// is the normal picture's unless a size is set, which stretches the pictures.
class Button : public Widget {
 public:
  static Button* create();
  static Button* create(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {},
                        TextureResType type = TextureResType::Local);
  bool init() override;
  bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                    TextureResType type = TextureResType::Local);
  void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::Local);
  const std::string& getNormalFile() const { return normal_.name; }

  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleFontName(const std::string& font);
  const std::string& getTitleFontName() const { return titleFont_; }
  void setTitleFontSize(float size);
  float getTitleFontSize() const { return titleSize_; }
  void setTitleColor(const Color3B& color);
  const Color3B& getTitleColor() const { return titleColor_; }
  Label* getTitleRenderer() const { return title_; }

  void setPressedActionEnabled(bool enabled);
  bool isPressedActionEnabled() const { return zoomOnPress_; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  float getZoomScale() const { return zoomScale_; }

 protected:
  ~Button() override = default;
  void onPressStateChanged(PressState state) override;
  Size getAutoRenderSize() const override { return normal_.size(); }
  void onSizeChanged() override;

 private:
  void makeTitle();
  void refresh();

  WidgetPicture normal_, pressed_, disabled_;
  Label* title_ = nullptr;  // a protected child once a title is set
  std::string titleFont_;
  float titleSize_ = 24;
  Color3B titleColor_ = Color3B::WHITE;
  bool zoomOnPress_ = false;
  float zoomScale_ = 0.1f;
};

}  // namespace engine
