#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Figure;
class Sprite;
}  // namespace engine
class HomePanelOwner;
class HomeState;
class MyClass;

// The divination panel "res/suangua.csb": draws a reading for money, or changes it for more.
// Each confirmation acts once, and the fee is checked again when it is confirmed.
class SuanGuaPanel : public engine::Node {
 public:
  static SuanGuaPanel* create(HomePanelOwner& owner, HomeState& state);
  void CallBack_suangua(engine::Node* node);

 private:
  SuanGuaPanel(HomePanelOwner& owner, HomeState& state) : owner(owner), state(state) {}
  bool build();
  void ask(const std::string& choice, const char* question);
  void confirm();
  void addFortuneTeller();
  // The reading as the panel opens on it, as it is revealed after a draw, and as a change shows it.
  void showReading();
  void revealReading();
  void showChange();
  engine::Sprite* putCardPicture(int reading, const engine::Vec2& at, int opacity) const;
  void showTimeLeft() const;
  void fadeInChanges(float after) const;
  engine::Node* part(const char* name) const;
  void setText(const char* name, const std::string& text) const;

  HomePanelOwner& owner;
  HomeState& state;
  MyClass* root = nullptr;
  engine::Figure* suanguaArm = nullptr;
  std::string gaimingChoice;
  bool confirming = false;
};
