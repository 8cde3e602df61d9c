#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "screens/OptionsRules.h"

class MyClass;
class OptionsOwner;

// The options panel "res/Options.csb": the sound and music volumes, the brightness and the extra
// effects, written to the store as they change, with its help pages, the account's message box
// and its logout. The upload and account-cancel buttons stay hidden.
class OptionsPanel : public engine::Node {
 public:
  static OptionsPanel* create(OptionsOwner& owner);
  void CallBack_Options_an(engine::Node* sender);

  engine::Node* part(const char* name) const;
  void place(const char* name, engine::Vec2 position) const;
  void showMessage(const std::string& title, const std::string& body);
  // The game reset's boxes after the control `name`: its questions hide as they are answered.
  // True for the reset's last question, after which the owner shows "Panel_c3".
  bool resetBoxes(const std::string& name) const;

  MyClass* root = nullptr;  // not retained: this node holds it
  OptionsSettings settings;
  int promptState = 0;  // 101 after a logout

 private:
  explicit OptionsPanel(OptionsOwner& owner) : owner(owner) {}
  bool build();
  void refreshMarks() const;
  void applySetting(const std::string& name);
  void closeMessageBox();

  OptionsOwner& owner;
};
