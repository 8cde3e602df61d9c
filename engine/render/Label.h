#pragma once

#include <string>
#include <vector>

#include "engine/backends/Backend.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace engine {

struct BitmapFont;

using TextHAlignment = TextStyle::HAlign;
using TextVAlignment = TextStyle::VAlign;

struct TTFConfig {
  std::string fontFilePath;
  float fontSize = 12;
  // Kept for callers that ask for it; the back ends render outlines and glows alike either way.
  bool distanceFieldEnabled = false;
  int outlineSize = 0;
};

// Text. A TTF label is rendered by the back end as one picture, again only when its text or style
// changes; its content size is the rendered size. A bitmap-font label draws one quad per glyph
// from the .fnt file's pages. The anchor is the centre.
class Label : public Node {
 public:
  // The font file is an asset name; a missing one falls back to DejaVu Sans (logged once).
  // Fixed dimensions box the text and align it inside; a width alone wraps it.
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                              TextVAlignment vAlign = TextVAlignment::Top);
  static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                              TextHAlignment hAlign = TextHAlignment::Left, float maxLineWidth = 0);
  // A font by family name or file; anything that is not an asset file is the default font.
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                     TextVAlignment vAlign = TextVAlignment::Top);
  // A missing or unreadable .fnt file gives a TTF label in the default font instead.
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment hAlign = TextHAlignment::Left);
  // An empty label in the default font.
  static Label* create();

  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }

  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return style_.color; }
  // A width of 0 or less keeps the label's default (1).
  void enableOutline(const Color4B& color, int width = -1);
  void enableShadow(const Color4B& color = {0, 0, 0, 128}, const Size& offset = {2, -2}, int blur = 0);
  void enableGlow(const Color4B& color);
  const Color4B& getGlowColor() const { return glowColor_; }
  // Removes outline, shadow and glow.
  void disableEffect();

  void setAlignment(TextHAlignment hAlign);
  void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
  void setHorizontalAlignment(TextHAlignment hAlign);
  void setVerticalAlignment(TextVAlignment vAlign);
  TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
  TextVAlignment getVerticalAlignment() const { return style_.vAlign; }
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  // 0 x 0 fits the text.
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return style_.dimensions; }
  void setWidth(float width) { setDimensions(width, style_.dimensions.height); }
  void setHeight(float height) { setDimensions(style_.dimensions.width, height); }

  void setTTFConfig(const TTFConfig& config);
  const TTFConfig& getTTFConfig() const { return ttfConfig_; }
  const TextStyle& getTextStyle() const { return style_; }
  float getFontSize() const { return style_.fontSize; }
  // The resolved font file the back end renders with (empty: its default font).
  const std::string& getFontFile() const { return style_.fontFile; }
  bool isBitmapFont() const { return bitmapFont_ != nullptr; }
  // How many times the text was rendered, which tests use to see that drawing does not re-render.
  int getRenderCount() const { return renderCount_; }

  void draw(DrawList& list, const VisitState& state) override;

 private:
  struct GlyphQuad {
    Rect local;
    Rect source;
    int page;
  };

  bool initWithTTF(const std::string& text, const std::string& fontPath, float fontSize, const Size& dimensions,
                   TextHAlignment hAlign, TextVAlignment vAlign);
  bool initWithBMFont(const BitmapFont* font, const std::string& fntFile, const std::string& text,
                      TextHAlignment hAlign);
  // Measures again now when the change may alter the size; the pixels are made at the next draw.
  void changed(bool sizeMayChange);
  // A bitmap font's glyphs are laid out at once; a TTF text is measured, its pixels left for draw.
  void measure();
  TextStyle renderedStyle() const;
  void layOutGlyphs();

  std::string text_;
  TextStyle style_;
  TTFConfig ttfConfig_;
  float maxLineWidth_ = 0;
  Color4B glowColor_{0, 0, 0, 0};
  TextureData rendered_;
  bool dirty_ = false;  // the pixels are out of date
  int renderCount_ = 0;

  const BitmapFont* bitmapFont_ = nullptr;
  std::vector<RefPtr<Texture>> pages_;
  std::vector<GlyphQuad> glyphs_;
};

}  // namespace engine
