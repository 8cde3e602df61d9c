#pragma once

#include <string>

#include "engine/render/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label;

// A text widget in a TTF font (the default font when none is named). Its size is the text's
// unless a text area is set, inside which the text wraps and aligns.
class Text : public Widget {
 public:
  static Text* create();
  static Text* create(const std::string& text, const std::string& font, float fontSize);
  bool init() override;
  bool init(const std::string& text, const std::string& font, float fontSize);

  void setString(const std::string& text);
  const std::string& getString() const;
  void setFontName(const std::string& font);
  const std::string& getFontName() const { return font_; }
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return textColor_; }
  // 0 x 0 fits the text again.
  void setTextAreaSize(const Size& size);
  const Size& getTextAreaSize() const { return area_; }
  void setTextHorizontalAlignment(TextHAlignment alignment);
  void setTextVerticalAlignment(TextVAlignment alignment);
  void enableOutline(const Color4B& color, int width = 1);
  void enableShadow(const Color4B& color = {0, 0, 0, 128}, const Size& offset = {2, -2});
  Label* getVirtualRenderer() const { return label_; }

 protected:
  ~Text() override = default;
  Size getAutoRenderSize() const override;
  void onSizeChanged() override;

 private:
  void rebuild();

  Label* label_ = nullptr;  // a protected child
  std::string font_;
  float fontSize_ = 20;
  Color4B textColor_{255, 255, 255, 255};
  Size area_;
  TextHAlignment hAlign_ = TextHAlignment::Left;
  TextVAlignment vAlign_ = TextVAlignment::Top;
};

// Text in a bitmap font (".fnt"); a missing font file shows the text in the default font.
class TextBMFont : public Widget {
 public:
  static TextBMFont* create();
  static TextBMFont* create(const std::string& text, const std::string& fntFile);
  bool init() override;
  bool init(const std::string& text, const std::string& fntFile);

  void setFntFile(const std::string& fntFile);
  const std::string& getFntFile() const { return fntFile_; }
  void setString(const std::string& text);
  const std::string& getString() const;

 protected:
  ~TextBMFont() override = default;
  Size getAutoRenderSize() const override;
  void onSizeChanged() override;

 private:
  Label* label_ = nullptr;  // a protected child
  std::string fntFile_;
};

}  // namespace engine
