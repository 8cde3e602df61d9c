/*
 * A one-line text input and an edit box that adds a background picture. The field keeps the real
 * text in text_, and refreshLabel() shows it, its password marks or the placeholder. At most one
 * field has the keyboard, recorded in attachedField; attaching takes it from the previous holder.
 * Typed text arrives through a keyboard listener that outlasts a detach and ignores input while
 * the field is not attached. Lengths count UTF-8 characters, not bytes.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

// The one field that has the keyboard.
TextField* attachedField = nullptr;

// Counts the bytes that start a character by skipping continuation bytes, which have the form
// 10xxxxxx. An e with an acute accent is C3 A9 and counts once.
size_t utf8Length(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

// The text cut after `characters` characters.
std::string utf8Prefix(const std::string& text, size_t characters) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Cuts where the first unwanted character starts, so no character is split. For the bytes 61
      // C3 A9 62 and a count of 2, the cut falls at index 3.
      if (count == characters) return text.substr(0, i);
      ++count;
    }
  }
  return text;
}

}  // namespace

TextField* TextField::create() {
  return createAutoreleased<TextField>();
}

TextField* TextField::create(const std::string& placeholder, const std::string& font, float fontSize) {
  return createAutoreleased<TextField>(placeholder, font, fontSize);
}

TextField::~TextField() {
  // Clears the pointer directly instead of detaching, so no event is sent from a half-destroyed
  // object.
  if (attachedField == this) attachedField = nullptr;
  dropKeyboardListener();
}

void TextField::dropKeyboardListener() {
  if (!keyboard_) return;
  // The director may already be gone at shutdown; the field's own reference below must be released
  // all the same.
  if (Director* director = Director::getInstanceIfAlive())
    director->getEventDispatcher().removeEventListener(keyboard_);
  keyboard_->release();
  keyboard_ = nullptr;
}

// A clean-up drops the node's listeners; the next attach makes a new one.
void TextField::cleanup() {
  // Detaching comes first, so the event goes out before the base class cleans up.
  detachWithIME();
  Widget::cleanup();
  dropKeyboardListener();
}

bool TextField::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(true);
  setTouchEnabled(true);
  rebuildLabel();
  return true;
}

bool TextField::init(const std::string& placeholder, const std::string& font, float fontSize) {
  font_ = font;
  fontSize_ = fontSize;
  if (!init()) return false;
  setPlaceHolder(placeholder);
  return true;
}

void TextField::rebuildLabel() {
  if (label_) removeProtectedChild(label_);
  // The new label can start empty, since the text and placeholder live in the field and
  // refreshLabel() fills them in.
  label_ = createTextLabel("", font_, fontSize_);
  addProtectedChild(label_);
  refreshLabel();
}

const std::string& TextField::getDisplayedText() const {
  return label_->getString();
}

void TextField::refreshLabel() {
  if (text_.empty()) {
    label_->setString(placeholder_);
    label_->setTextColor(placeholderColor_);
  } else {
    std::string shown;
    // One mark for each character, not each byte, so an accented letter does not show as two.
    if (password_)
      for (size_t i = utf8Length(text_); i > 0; --i) shown += passwordMark_;
    label_->setString(password_ ? shown : text_);
    label_->setTextColor(textColor_);
  }
  updateSizeFromContent();
}

void TextField::setString(const std::string& text) {
  // Text set by code is cut to the limit as well, and 0 means no limit. No event is sent.
  text_ = maxLength_ > 0 ? utf8Prefix(text, static_cast<size_t>(maxLength_)) : text;
  refreshLabel();
}

void TextField::setPlaceHolder(const std::string& text) {
  placeholder_ = text;
  refreshLabel();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
  placeholderColor_ = color;
  refreshLabel();
}

void TextField::setTextColor(const Color4B& color) {
  textColor_ = color;
  refreshLabel();
}

void TextField::setFontName(const std::string& font) {
  font_ = font;
  rebuildLabel();
}

void TextField::setFontSize(float size) {
  fontSize_ = size;
  rebuildLabel();
}

void TextField::setMaxLength(int length) {
  // A negative length means no limit. Setting the text again cuts what is already there.
  maxLength_ = std::max(0, length);
  setString(text_);
}

void TextField::setPasswordEnabled(bool enabled) {
  password_ = enabled;
  refreshLabel();
}

void TextField::setPasswordStyleText(const std::string& mark) {
  // Keeps the first character only; an empty mark leaves the old one in place.
  if (!mark.empty()) passwordMark_ = utf8Prefix(mark, 1);
  refreshLabel();
}

Size TextField::getAutoRenderSize() const {
  return label_ ? label_->getContentSize() : Size();
}

void TextField::onSizeChanged() {
  if (!label_) return;
  const Size& size = getContentSize();
  label_->setPosition(size.width / 2, size.height / 2);
}

// ---- keyboard

bool TextField::isAttached() const {
  return attachedField == this;
}

void TextField::attachWithIME() {
  if (isAttached()) return;
  // The previous holder sends DetachWithIME before this field sends AttachWithIME.
  if (attachedField) attachedField->detachWithIME();
  attachedField = this;
  // The listener is made on the first attach and used again later, which is why both handlers
  // check isAttached().
  if (!keyboard_) {
    keyboard_ = EventListenerKeyboard::create();
    keyboard_->retain();
    keyboard_->onTextInput = [this](const std::string& typed, Event*) {
      if (isAttached()) insertText(typed);
    };
    keyboard_->onKeyPressed = [this](KeyCode key, Event*) {
      if (!isAttached()) return;
      if (key == KeyCode::Backspace) deleteBackward();
      if (key == KeyCode::Enter) detachWithIME();
    };
    Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keyboard_, this);
  }
  fireTextFieldEvent(EventType::AttachWithIME);
}

void TextField::detachWithIME() {
  if (!isAttached()) return;
  // Cleared before the event, so a listener may attach a field at once and a repeated detach
  // returns early.
  attachedField = nullptr;
  fireTextFieldEvent(EventType::DetachWithIME);
}

void TextField::onExit() {
  // A field that leaves the scene gives up the keyboard, so it does not stay the attached one
  // while off screen.
  detachWithIME();
  Widget::onExit();
}

void TextField::insertText(const std::string& typed) {
  // One line only: a line break ends the input instead.
  std::string line = typed.substr(0, typed.find_first_of("\r\n"));
  // For "ab", a line break and "cd", "ab" is inserted, "cd" is dropped and the input ends.
  bool ends = line.size() != typed.size();
  if (maxLength_ > 0) {
    // The minimum keeps the unsigned subtraction from wrapping if the text is ever over the limit.
    // A limit of 5 with 3 characters present leaves room for 2.
    size_t room = static_cast<size_t>(maxLength_) - std::min(utf8Length(text_), static_cast<size_t>(maxLength_));
    line = utf8Prefix(line, room);
  }
  if (!line.empty()) {
    text_ += line;
    refreshLabel();
    fireTextFieldEvent(EventType::InsertText);
  }
  if (ends) detachWithIME();
}

void TextField::deleteBackward() {
  if (text_.empty()) return;
  // Starts at the last byte and steps back over continuation bytes to the character's first one:
  // in 61 C3 A9 the cut moves from 2 to 1, and both bytes go.
  size_t cut = text_.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) --cut;
  text_.erase(cut);
  refreshLabel();
  fireTextFieldEvent(EventType::DeleteBackward);
}

void TextField::fireTextFieldEvent(EventType type) {
  // Holds the field through both the callback and fireEvent(), even if the callback releases it.
  RefPtr<TextField> keep(this);
  if (textFieldCallback_) {
    TextFieldCallback callback = textFieldCallback_;
    callback(this, type);
  }
  fireEvent(static_cast<int>(type));
}

// ---- edit box

EditBox* EditBox::create(const Size& size, const std::string& background, TextureResType type) {
  return createAutoreleased<EditBox>(size, background, type);
}

bool EditBox::init(const Size& size, const std::string& background, TextureResType type) {
  if (!TextField::init()) return false;
  // The picture is retained rather than added as a child. The box therefore draws it itself in
  // drawBackground() and releases it in the destructor.
  background_.create([](Node* node) { node->retain(); });
  background_.load(background, type);
  // The box keeps the size it is given instead of following its text.
  ignoreContentAdaptWithSize(false);
  setContentSize(size);
  return true;
}

EditBox::~EditBox() {
  if (background_.sprite) background_.sprite->release();
}

void EditBox::drawBackground(DrawList& list, const VisitState& state) {
  background_.sprite->visit(list, state);
}

void EditBox::onSizeChanged() {
  TextField::onSizeChanged();
  // TextField::init() can change the size before the background exists.
  if (background_.sprite) background_.place(getContentSize(), true);
}

}  // namespace engine
