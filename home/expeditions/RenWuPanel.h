#pragma once

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine
class ExpeditionOwner;
class HomeState;
class MyClass;

// The roster "renwu.csb": the obtained characters, the chosen one's stats, skill and talent, and
// its level-up page with the recipe popup of a cost item.
class RenWuPanel : public engine::Node {
 public:
  static RenWuPanel* create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath,
                            const std::string& imgPath);
  // Rebuilds the list and shows the selected slot again.
  void buildList();
  void CallBack_RenWu(engine::Node* node);

 private:
  RenWuPanel(ExpeditionOwner& owner, HomeState& state, std::string resPath, std::string imgPath)
      : owner(owner), state(state), resPath(std::move(resPath)), imgPath(std::move(imgPath)) {}
  bool build();
  void select(int slot);
  void showCosts(int c);
  void showRecipe(int place);
  void showSkill(bool talent);
  void levelUp();
  engine::Node* part(const std::string& name) const;
  void text(const std::string& name, const std::string& value) const;

  ExpeditionOwner& owner;
  HomeState& state;
  std::string resPath;
  std::string imgPath;
  MyClass* root = nullptr;
  engine::Sprite* lvxSprite = nullptr;
  engine::Text* lvText = nullptr;
};
