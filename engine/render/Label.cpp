/*
 * Lays out and draws text in one of two ways, chosen by whether bitmapFont_ is set. Without it,
 * measure asks the back end for the size at once and draw fetches the picture later, when dirty_
 * is set; with it, layOutGlyphs places one rectangle per character and draw emits a quad for each.
 * The setters store into text_ or style_ and then call changed, which marks the label dirty and
 * measures again if the size may differ. The factories resolve the font first and measure last, so
 * a new label already has its content size.
 */
#include "engine/render/Label.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontFile.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Also stands in for a requested size of 0 or less.
constexpr float kDefaultFontSize = 24;

// The share of the spare space that goes before the text: 0, half or all of it. The vertical
// version counts from the top of the box.
float alignShare(TextHAlignment align) {
  return align == TextHAlignment::Left ? 0.0f : align == TextHAlignment::Center ? 0.5f : 1.0f;
}

float alignShare(TextVAlignment align) {
  return align == TextVAlignment::Top ? 0.0f : align == TextVAlignment::Center ? 0.5f : 1.0f;
}

// The create → init → autorelease factory, for the private init functions.
template <typename Init>
Label* make(Init&& init) {
  // A failed init releases the label here and the caller gets null, so the factories that touch
  // the result afterwards check it first.
  auto* label = new Label();
  if (init(*label)) return static_cast<Label*>(label->autorelease());
  label->release();
  return nullptr;
}

}  // namespace

Label* Label::create() {
  return createWithSystemFont("", "", kDefaultFontSize);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  Label* label = make(
      [&](Label& l) { return l.initWithTTF(text, resolveFontFile(fontFile), fontSize, dimensions, hAlign, vAlign); });
  // Keeps the font name as asked for, while style_.fontFile holds the resolved path. It is set
  // after init, which does not fill ttfConfig_ for this kind of label.
  if (label) label->ttfConfig_ = {fontFile, fontSize, false, 0};
  return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlign,
                            float maxLineWidth) {
  Label* label = createWithTTF(text, config.fontFilePath, config.fontSize, {}, hAlign);
  if (!label) return nullptr;
  // Replaces the config stored by the other overload, which knows nothing of the outline size or
  // the distance field flag.
  label->ttfConfig_ = config;
  if (config.outlineSize > 0) label->enableOutline({0, 0, 0, 255}, config.outlineSize);
  if (maxLineWidth > 0) label->setMaxLineWidth(maxLineWidth);
  return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  return make(
      [&](Label& l) { return l.initWithTTF(text, resolveSystemFont(font), fontSize, dimensions, hAlign, vAlign); });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign) {
  const BitmapFont* font = BitmapFont::load(fntFile);
  if (!font) return createWithSystemFont(text, "", kDefaultFontSize, {}, hAlign);
  // The label keeps this font as a plain pointer and does not own it, so the font has to outlive
  // the label.
  return make([&](Label& l) { return l.initWithBMFont(font, fntFile, text, hAlign); });
}

bool Label::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontPath, float fontSize, const Size& dimensions,
                        TextHAlignment hAlign, TextVAlignment vAlign) {
  if (!init()) return false;
  text_ = text;
  style_.fontFile = fontPath;
  style_.fontSize = fontSize > 0 ? fontSize : kDefaultFontSize;
  style_.dimensions = dimensions;
  style_.hAlign = hAlign;
  style_.vAlign = vAlign;
  // Has to come last, since it reads the text and the whole style set above.
  measure();
  return true;
}

bool Label::initWithBMFont(const BitmapFont* font, const std::string& fntFile, const std::string& text,
                           TextHAlignment hAlign) {
  if (!init()) return false;
  bitmapFont_ = font;
  text_ = text;
  style_.hAlign = hAlign;
  // A bitmap font has a fixed size, so its line height is what getFontSize reports.
  style_.fontSize = font->lineHeight;
  ttfConfig_.fontFilePath = fntFile;
  // Each page gets an entry even if its texture is null, because glyphs refer to pages by index;
  // draw skips the null ones.
  for (const std::string& page : font->pages) pages_.emplace_back(TextureCache::getInstance()->addImage(page));
  measure();
  return true;
}

// Passing false leaves the content size alone and puts the work off until the next draw, which
// suits changes of colour. A bitmap label is then laid out again there.
void Label::changed(bool sizeMayChange) {
  dirty_ = true;
  if (sizeMayChange) measure();
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  changed(true);
}

void Label::setTextColor(const Color4B& color) {
  if (color == style_.color) return;
  style_.color = color;
  changed(false);
}

void Label::enableOutline(const Color4B& color, int width) {
  style_.outlineColor = color;
  style_.outlineWidth = width > 0 ? width : 1;
  changed(true);
}

void Label::enableShadow(const Color4B& color, const Size& offset, int) {
  style_.shadow = true;
  style_.shadowColor = color;
  style_.shadowOffset = {offset.width, offset.height};
  changed(true);
}

void Label::enableGlow(const Color4B& color) {
  glowColor_ = color;
  changed(false);
}

void Label::disableEffect() {
  style_.outlineWidth = 0;
  style_.outlineColor = {0, 0, 0, 0};
  style_.shadow = false;
  glowColor_ = {0, 0, 0, 0};
  changed(true);
}

void Label::setAlignment(TextHAlignment hAlign) {
  setHorizontalAlignment(hAlign);
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
  setHorizontalAlignment(hAlign);
  setVerticalAlignment(vAlign);
}

void Label::setHorizontalAlignment(TextHAlignment hAlign) {
  if (hAlign == style_.hAlign) return;
  style_.hAlign = hAlign;
  changed(true);
}

void Label::setVerticalAlignment(TextVAlignment vAlign) {
  if (vAlign == style_.vAlign) return;
  style_.vAlign = vAlign;
  changed(true);
}

void Label::setMaxLineWidth(float width) {
  if (width == maxLineWidth_) return;
  maxLineWidth_ = width;
  changed(true);
}

void Label::setDimensions(float width, float height) {
  if (Size(width, height) == style_.dimensions) return;
  style_.dimensions = {width, height};
  changed(true);
}

void Label::setTTFConfig(const TTFConfig& config) {
  // A bitmap label ignores the config; its font is fixed at creation.
  if (bitmapFont_) return;
  ttfConfig_ = config;
  style_.fontFile = resolveFontFile(config.fontFilePath);
  style_.fontSize = config.fontSize > 0 ? config.fontSize : kDefaultFontSize;
  // An outline size of 0 leaves the current outline as it is; disableEffect is the way to remove
  // one.
  if (config.outlineSize > 0) style_.outlineWidth = config.outlineSize;
  changed(true);
}

TextStyle Label::renderedStyle() const {
  // Works on a copy, so style_ keeps the box as set. With no line width and a 200 x 0 box the text
  // wraps at 200; a line width of 150 would win over the box.
  TextStyle style = style_;
  // A fixed width without its own line width wraps at the box.
  style.maxLineWidth = maxLineWidth_ > 0 ? maxLineWidth_ : style_.dimensions.width;
  return style;
}

namespace {

// The result may be null when there is no director, and both callers check for it.
Backend* currentBackend() {
  Director* director = Director::getInstanceIfAlive();
  return director ? director->getBackend() : nullptr;
}

}  // namespace

void Label::measure() {
  if (bitmapFont_) {
    dirty_ = false;
    ++renderCount_;
    layOutGlyphs();
    return;
  }
  // Only the size is brought up to date here, so several changes between two draws cost one
  // rendering.
  dirty_ = true;
  Backend* backend = currentBackend();
  // Uses the same renderedStyle as draw, so that the measured size and the picture agree. Without
  // a back end the size is zero.
  const Size size = backend ? backend->textSize(renderedStyle(), text_) : Size();
  // Empty text without a box is forced to zero size, whatever the back end measured.
  setContentSize(text_.empty() && style_.dimensions == Size() ? Size() : size);
}

void Label::layOutGlyphs() {
  const BitmapFont& font = *bitmapFont_;
  glyphs_.clear();
  struct Line {
    size_t firstGlyph;
    float width;
  };
  // Starting with one line keeps lines.back() valid and makes empty text one line high.
  std::vector<Line> lines{{0, 0}};
  float pen = 0;
  uint32_t previous = 0;
  for (uint32_t code : decodeUtf8(text_)) {
    if (code == '\n') {
      lines.back().width = pen;
      lines.push_back({glyphs_.size(), 0});
      pen = 0;
      // Zero means no left neighbour, so the first glyph of a line gets no kerning.
      previous = 0;
      continue;
    }
    const BitmapFont::Glyph* glyph = font.glyph(code);
    if (!glyph) {
      logOnce(LogLevel::Warning, format("bitmap glyph:%s:%u", ttfConfig_.fontFilePath.c_str(), code),
              "bitmap font \"%s\" has no glyph U+%04X", ttfConfig_.fontFilePath.c_str(), code);
      // A missing glyph takes no room and leaves previous alone, so the next glyph is kerned
      // against the last one placed.
      continue;
    }
    if (previous) pen += font.kerningBetween(previous, code);
    // Y points up, so lines go down into negative values. With line height 30, a glyph on the
    // second line with yOffset 4 and height 20 has its top at -34 and its bottom at -54.
    float lineTop = -static_cast<float>(lines.size() - 1) * font.lineHeight;
    glyphs_.push_back({{pen + glyph->xOffset, lineTop - glyph->yOffset - glyph->rect.size.height,
                        glyph->rect.size.width, glyph->rect.size.height},
                       glyph->rect,
                       glyph->page});
    pen += glyph->xAdvance;
    previous = code;
  }
  lines.back().width = pen;

  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  float textHeight = static_cast<float>(lines.size()) * font.lineHeight;
  // A box side of 0 takes the text's own extent, so each side can be fixed separately.
  Size size{style_.dimensions.width > 0 ? style_.dimensions.width : widest,
            style_.dimensions.height > 0 ? style_.dimensions.height : textHeight};
  // Glyphs were placed below a top line at y 0; move each line to its alignment in the box.
  float top = size.height - (size.height - textHeight) * alignShare(style_.vAlign);
  // Text 60 high centred in a box 100 high gets top 80 and fills 80 down to 20. Text larger than
  // the box makes the spare space negative, so centred text spills out evenly on both sides.
  for (size_t i = 0; i < lines.size(); ++i) {
    // A line ends where the next one starts, and an empty line has no glyphs to move.
    size_t end = i + 1 < lines.size() ? lines[i + 1].firstGlyph : glyphs_.size();
    float shift = (size.width - lines[i].width) * alignShare(style_.hAlign);
    for (size_t g = lines[i].firstGlyph; g < end; ++g) glyphs_[g].local.origin += Vec2(shift, top);
  }
  setContentSize(size);
}

void Label::draw(DrawList& list, const VisitState& state) {
  // An invisible label returns before the dirty check, so its text is not rendered until it can be
  // seen.
  if (state.opacity == 0) return;
  if (dirty_ && bitmapFont_) {
    measure();
  } else if (dirty_) {
    dirty_ = false;
    ++renderCount_;
    Backend* backend = currentBackend();
    rendered_ = backend ? backend->renderText(renderedStyle(), text_) : TextureData{};
  }
  DrawQuad quad;
  quad.color = {state.color, state.opacity};
  quad.blend = getBlendFunc();
  if (!bitmapFont_) {
    const Size& size = rendered_.pixelSize;
    if (text_.empty() || size.width <= 0 || size.height <= 0) return;
    // Points at the label's own picture instead of copying the pixels.
    quad.texture = &rendered_;
    quad.source = {{0, 0}, size};
    // The picture is stretched over the content size, whatever its pixel size.
    DrawList::transformRect(state.transform, {{0, 0}, getContentSize()}, quad.corners);
    list.addQuad(quad);
    return;
  }
  for (const GlyphQuad& glyph : glyphs_) {
    // The page number comes from the font data, so it is checked against pages_ before use.
    if (glyph.page < 0 || static_cast<size_t>(glyph.page) >= pages_.size() || !pages_[glyph.page]) continue;
    const Texture* page = pages_[glyph.page].get();
    if (page->isPlaceholder()) {
      quad.texture = nullptr;
      Color3B fill = page->getPlaceholderColor();
      quad.color = {static_cast<uint8_t>(fill.r * state.color.r / 255),
                    static_cast<uint8_t>(fill.g * state.color.g / 255),
                    static_cast<uint8_t>(fill.b * state.color.b / 255), state.opacity};
    } else {
      quad.texture = &page->getData();
      quad.source = glyph.source;
    }
    DrawList::transformRect(state.transform, glyph.local, quad.corners);
    list.addQuad(quad);
  }
}

}  // namespace engine
