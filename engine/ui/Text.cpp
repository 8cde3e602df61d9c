/*
 * Two text widgets, each wrapping a label held as a protected child: one for named fonts, one for
 * bitmap fonts. Changing the font replaces the label, whereas changing the text updates it in
 * place. Both then call updateSizeFromContent(), which relies on getAutoRenderSize() for the
 * label's size, and onSizeChanged() centres the label again. The setters use label_ unchecked, so
 * init() must have succeeded first.
 */
#include "engine/ui/Text.h"

#include "engine/render/Label.h"
#include "engine/ui/TextLabel.h"

namespace engine {

Text* Text::create() {
  return createAutoreleased<Text>();
}

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
  return createAutoreleased<Text>(text, font, fontSize);
}

bool Text::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(true);
  rebuild();
  return true;
}

bool Text::init(const std::string& text, const std::string& font, float fontSize) {
  // The font is stored before init(), so the first label is already built with it.
  font_ = font;
  fontSize_ = fontSize;
  if (!init()) return false;
  setString(text);
  return true;
}

// A font change needs a new label; the text and look go over to it.
void Text::rebuild() {
  // The text is copied out first, because removing the label may destroy it.
  std::string text = label_ ? label_->getString() : std::string();
  if (label_) removeProtectedChild(label_);
  label_ = createTextLabel(text, font_, fontSize_, area_, hAlign_, vAlign_);
  label_->setTextColor(textColor_);
  addProtectedChild(label_);
  updateSizeFromContent();
}

void Text::setString(const std::string& text) {
  label_->setString(text);
  updateSizeFromContent();
}

const std::string& Text::getString() const {
  return label_->getString();
}

void Text::setFontName(const std::string& font) {
  font_ = font;
  rebuild();
}

void Text::setFontSize(float size) {
  fontSize_ = size;
  rebuild();
}

void Text::setTextColor(const Color4B& color) {
  textColor_ = color;
  label_->setTextColor(color);
}

void Text::setTextAreaSize(const Size& size) {
  // Kept so that rebuild() can give a later label the same area.
  area_ = size;
  label_->setDimensions(size.width, size.height);
  // An area without a height wraps at its width and grows down with the text, as tall as its lines.
  bool fits = size.height <= 0;
  // 200 x 0 wraps at 200 and takes its height from the lines; 200 x 100 fixes the widget at that
  // size.
  ignoreContentAdaptWithSize(fits);
  if (!fits) setContentSize(size);
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
  hAlign_ = alignment;
  label_->setHorizontalAlignment(alignment);
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
  vAlign_ = alignment;
  label_->setVerticalAlignment(alignment);
}

void Text::enableOutline(const Color4B& color, int width) {
  label_->enableOutline(color, width);
}

void Text::enableShadow(const Color4B& color, const Size& offset) {
  label_->enableShadow(color, offset);
}

Size Text::getAutoRenderSize() const {
  // The size can be asked for before init() has made the label.
  return label_ ? label_->getContentSize() : Size();
}

void Text::onSizeChanged() {
  if (!label_) return;
  const Size& size = getContentSize();
  label_->setPosition(size.width / 2, size.height / 2);
}

TextBMFont* TextBMFont::create() {
  return createAutoreleased<TextBMFont>();
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
  return createAutoreleased<TextBMFont>(text, fntFile);
}

bool TextBMFont::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(true);
  // An ordinary label serves until a bitmap font is set, so setString() works on a widget created
  // without one.
  label_ = createTextLabel("", "", 20);
  addProtectedChild(label_);
  return true;
}

bool TextBMFont::init(const std::string& text, const std::string& fntFile) {
  if (!init()) return false;
  // The font goes first, so the text is set straight on the bitmap label.
  setFntFile(fntFile);
  setString(text);
  return true;
}

void TextBMFont::setFntFile(const std::string& fntFile) {
  fntFile_ = fntFile;
  // Copied for the same reason as in rebuild(): the old label may not outlive its removal.
  std::string text = label_->getString();
  removeProtectedChild(label_);
  label_ = Label::createWithBMFont(fntFile, text);
  addProtectedChild(label_);
  updateSizeFromContent();
}

void TextBMFont::setString(const std::string& text) {
  label_->setString(text);
  updateSizeFromContent();
}

const std::string& TextBMFont::getString() const {
  return label_->getString();
}

Size TextBMFont::getAutoRenderSize() const {
  return label_ ? label_->getContentSize() : Size();
}

void TextBMFont::onSizeChanged() {
  if (!label_) return;
  const Size& size = getContentSize();
  label_->setPosition(size.width / 2, size.height / 2);
}

}  // namespace engine
