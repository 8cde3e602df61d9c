/*
 * Draws a box from two layers, one of three backgrounds and, while selected, one of two crosses,
 * and flips the selection on a tap. The setters store their change and leave it to refresh() to
 * choose afresh among all five pictures. Loading the plain background goes through
 * updateSizeFromContent() instead, because the automatic size comes from that picture.
 */
#include "engine/ui/CheckBox.h"

#include "engine/render/Sprite.h"

namespace engine {

CheckBox* CheckBox::create() {
  return createAutoreleased<CheckBox>();
}

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
  return createAutoreleased<CheckBox>(background, cross, type);
}

bool CheckBox::init() {
  if (!Widget::init()) return false;
  auto add = [this](Node* node) { addProtectedChild(node); };
  for (WidgetPicture* p : {&background_, &backgroundSelected_, &backgroundDisabled_, &cross_, &crossDisabled_})
    p->create(add);
  ignoreContentAdaptWithSize(true);
  setTouchEnabled(true);
  refresh();
  return true;
}

bool CheckBox::init(const std::string& background, const std::string& cross, TextureResType type) {
  if (!init()) return false;
  loadTextures(background, "", cross, "", "", type);
  return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
  loadTextureBackGround(background, type);
  loadTextureBackGroundSelected(backgroundSelected, type);
  loadTextureFrontCross(cross, type);
  loadTextureBackGroundDisabled(backgroundDisabled, type);
  loadTextureFrontCrossDisabled(crossDisabled, type);
}

void CheckBox::loadTextureBackGround(const std::string& name, TextureResType type) {
  background_.load(name, type);
  updateSizeFromContent();
}

void CheckBox::loadTextureBackGroundSelected(const std::string& name, TextureResType type) {
  backgroundSelected_.load(name, type);
  refresh();
}

void CheckBox::loadTextureFrontCross(const std::string& name, TextureResType type) {
  cross_.load(name, type);
  refresh();
}

void CheckBox::loadTextureBackGroundDisabled(const std::string& name, TextureResType type) {
  backgroundDisabled_.load(name, type);
  refresh();
}

void CheckBox::loadTextureFrontCrossDisabled(const std::string& name, TextureResType type) {
  crossDisabled_.load(name, type);
  refresh();
}

void CheckBox::setSelected(bool selected) {
  selected_ = selected;
  refresh();
}

void CheckBox::onTapped() {
  // The listener may drop the last other reference to this box, so one is held until fireEvent()
  // has returned.
  RefPtr<CheckBox> keep(this);
  setSelected(!selected_);
  // Taken after the flip, so a tap on an unselected box reports Selected. Both reports below use
  // this value, even if the callback calls setSelected() in between.
  EventType type = selected_ ? EventType::Selected : EventType::Unselected;
  if (checkBoxCallback_) {
    // A copy is run because the callback may set another listener, which would replace the stored
    // function while it is still executing.
    CheckBoxCallback callback = checkBoxCallback_;
    callback(this, type);
  }
  fireEvent(static_cast<int>(type));
}

void CheckBox::refresh() {
  if (!background_.sprite) return;
  PressState state = getPressState();
  bool disabled = state == PressState::Disabled;
  WidgetPicture* back = &background_;
  if (state == PressState::Pressed && backgroundSelected_.loaded) back = &backgroundSelected_;
  if (disabled && backgroundDisabled_.loaded) back = &backgroundDisabled_;
  // A state without a picture of its own falls back to the plain one: a disabled, selected box
  // with only background_ and cross_ loaded shows those two.
  WidgetPicture* cross = disabled && crossDisabled_.loaded ? &crossDisabled_ : &cross_;
  const Size& size = getContentSize();
  for (WidgetPicture* p : {&background_, &backgroundSelected_, &backgroundDisabled_, &cross_, &crossDisabled_}) {
    // The chosen cross needs selected_ as well, while the chosen background shows in either state;
    // neither shows unless it is loaded.
    bool shown = p->loaded && (p == back || (selected_ && p == cross));
    p->sprite->setVisible(shown);
    p->place(size, !isIgnoreContentAdaptWithSize());
  }
}

}  // namespace engine
