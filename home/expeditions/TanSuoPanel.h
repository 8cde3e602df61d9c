#pragma once

#include <array>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine
class ExpeditionOwner;
class HomeState;
class MyClass;

// The exploration panel "tansuo.csb": the nine sites with their countdown, progress and party.
class TanSuoPanel : public engine::Node {
 public:
  static constexpr int kSitesShown = 9;
  static TanSuoPanel* create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath);
  void refresh();
  // The ticker's second of a worked site: countdown and bar.
  void showProgress(int site);
  void CallBack_tansuo(engine::Node* node);

 private:
  TanSuoPanel(ExpeditionOwner& owner, HomeState& state) : owner(owner), state(state) {}
  bool build(const std::string& resPath);

  ExpeditionOwner& owner;
  HomeState& state;
  MyClass* root = nullptr;
  std::array<engine::Sprite*, kSitesShown> TS_Bar{};
  std::array<engine::Text*, kSitesShown> TS_RenText{};
};
