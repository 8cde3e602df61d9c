#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

class EventListenerKeyboard;
class Label;

// A one-line text entry. A tap gives it the keyboard (one field at a time); typed text goes in
// up to the maximum length, Backspace takes the last character away, Enter gives the keyboard
// up. An empty field shows its placeholder; a password field shows one mark per character.
class TextField : public Widget {
 public:
  enum class EventType { AttachWithIME, DetachWithIME, InsertText, DeleteBackward };
  using TextFieldCallback = std::function<void(Ref* sender, EventType type)>;

  static TextField* create();
  static TextField* create(const std::string& placeholder, const std::string& font, float fontSize);
  bool init() override;
  bool init(const std::string& placeholder, const std::string& font, float fontSize);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeholder_; }
  void setPlaceHolderColor(const Color4B& color);
  void setTextColor(const Color4B& color);
  void setFontName(const std::string& font);
  void setFontSize(float size);
  // Characters (not bytes); 0 for no limit.
  void setMaxLength(int length);
  int getMaxLength() const { return maxLength_; }
  void setPasswordEnabled(bool enabled);
  bool isPasswordEnabled() const { return password_; }
  void setPasswordStyleText(const std::string& mark);
  // What the field shows now (the text, its marks, or the placeholder).
  const std::string& getDisplayedText() const;

  void attachWithIME();
  void detachWithIME();
  bool isAttached() const;

  void addEventListener(TextFieldCallback callback) { textFieldCallback_ = std::move(callback); }

  void onExit() override;
  void cleanup() override;

 protected:
  ~TextField() override;
  void onTapped() override { attachWithIME(); }
  Size getAutoRenderSize() const override;
  void onSizeChanged() override;

 private:
  void rebuildLabel();
  void refreshLabel();
  void insertText(const std::string& typed);
  void deleteBackward();
  void fireTextFieldEvent(EventType type);
  void dropKeyboardListener();

  Label* label_ = nullptr;  // a protected child
  EventListenerKeyboard* keyboard_ = nullptr;
  std::string text_, placeholder_, font_;
  std::string passwordMark_ = "*";
  float fontSize_ = 20;
  Color4B textColor_{255, 255, 255, 255};
  Color4B placeholderColor_{166, 166, 166, 255};
  int maxLength_ = 0;
  bool password_ = false;
  TextFieldCallback textFieldCallback_;
};

// A text field over a background picture, at a fixed size.
class EditBox : public TextField {
 public:
  static EditBox* create(const Size& size, const std::string& background, TextureResType type = TextureResType::Local);
  bool init(const Size& size, const std::string& background, TextureResType type);

 protected:
  ~EditBox() override;
  void onSizeChanged() override;
  // The background goes under the text, so it is drawn before the protected children.
  void drawBackground(DrawList& list, const VisitState& state) override;

 private:
  WidgetPicture background_;
};

}  // namespace engine
