/*
 * Shows one of three pictures for the button's press state, with an optional title centred over
 * it. What the setters store is turned into visibility, scale and position by refresh(), which
 * works everything out afresh from the current state. The title label exists only once a text has
 * been set; a font, size or colour given earlier waits in its field until makeTitle() builds the
 * label.
 */
#include "engine/ui/Button.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextLabel.h"

namespace engine {

Button* Button::create() {
  return createAutoreleased<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
  return createAutoreleased<Button>(normal, pressed, disabled, type);
}

bool Button::init() {
  if (!Widget::init()) return false;
  auto add = [this](Node* node) { addProtectedChild(node); };
  normal_.create(add);
  pressed_.create(add);
  disabled_.create(add);
  ignoreContentAdaptWithSize(true);
  setTouchEnabled(true);
  refresh();
  return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
  if (!init()) return false;
  loadTextures(normal, pressed, disabled, type);
  return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
  loadTextureNormal(normal, type);
  loadTexturePressed(pressed, type);
  loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
  // getAutoRenderSize() answers with this picture's size, so loading it can change the button's
  // own size; the other two pictures have no say in that and need only refresh().
  normal_.load(name, type);
  updateSizeFromContent();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
  pressed_.load(name, type);
  refresh();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
  disabled_.load(name, type);
  refresh();
}

void Button::makeTitle() {
  // A new font means a new label; the text goes over.
  std::string text = title_ ? title_->getString() : std::string();
  // The text was read out above because removing the child can release the label.
  if (title_) removeProtectedChild(title_);
  title_ = createTextLabel(text, titleFont_, titleSize_);
  title_->setTextColor(Color4B(titleColor_));
  addProtectedChild(title_);
  refresh();
}

void Button::setTitleText(const std::string& text) {
  if (!title_) makeTitle();
  title_->setString(text);
  refresh();
}

std::string Button::getTitleText() const {
  return title_ ? title_->getString() : std::string();
}

void Button::setTitleFontName(const std::string& font) {
  titleFont_ = font;
  if (title_) makeTitle();
}

void Button::setTitleFontSize(float size) {
  titleSize_ = size;
  if (title_) makeTitle();
}

void Button::setTitleColor(const Color3B& color) {
  titleColor_ = color;
  if (title_) title_->setTextColor(Color4B(color));
}

void Button::setPressedActionEnabled(bool enabled) {
  zoomOnPress_ = enabled;
  refresh();
}

void Button::onPressStateChanged(PressState) {
  refresh();
}
void Button::onSizeChanged() {
  refresh();
}

void Button::refresh() {
  // Until init() has created the sprites there is nothing to lay out; init() calls refresh()
  // itself once they exist.
  if (!normal_.sprite) return;
  PressState state = getPressState();
  WidgetPicture* shown = &normal_;
  if (state == PressState::Pressed && pressed_.loaded) shown = &pressed_;
  if (state == PressState::Disabled && disabled_.loaded) shown = &disabled_;
  // With the default zoom scale of 0.1, a pressed button without a pressed picture is drawn at
  // 1.1. With one loaded it stays at 1, unless zoom on press is enabled.
  bool zoom = state == PressState::Pressed && (zoomOnPress_ || !pressed_.loaded);
  float scale = zoom ? 1 + zoomScale_ : 1;
  const Size& size = getContentSize();
  for (WidgetPicture* picture : {&normal_, &pressed_, &disabled_}) {
    picture->sprite->setVisible(picture == shown && picture->loaded);
    picture->place(size, !isIgnoreContentAdaptWithSize(), scale);
  }
  if (title_) {
    // In a button of 200 by 80 the title sits at (100, 40), and it takes the same scale as the
    // pictures so that both grow together.
    title_->setPosition(size.width / 2, size.height / 2);
    title_->setScale(scale);
  }
}

}  // namespace engine
