#pragma once

#include <array>
#include <string>

#include "engine/core/Node.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine
class HomePanelOwner;
class HomeState;
class MyClass;

// The fishing pond "res/diaoyu.csb": choose a bait, cast, watch the float and pull on a nibble.
// A 0.1 s clock drives the cast, the float and the nibbles; the scene's frame update bends the rod.
class DiaoYuPanel : public engine::Node {
 public:
  static constexpr int kPanelNumber = 13;

  static DiaoYuPanel* create(HomePanelOwner& owner, HomeState& state);
  void CallBack_diaoyu(engine::Node* node);
  void DiaoYu_Timer(float dt);
  // While the line waits in the water the rod shows one frame per 3 points the float sinks.
  void bendRod();

  int DY_time = -1;  // 0.1 s ticks since the last cast or pull; -1 stopped
  bool DY_ready = false;
  int DY_bait = 0;  // 0 none, 1 to 3 the baits of kBaitItems
  int DY_castBait = 0;
  engine::Sprite* DY_piao = nullptr;
  engine::Node* DY_yugan = nullptr;
  engine::ParticleSystem* DY_lianyi = nullptr;
  std::array<engine::Text*, 3> DY_baitText{};

 private:
  DiaoYuPanel(HomePanelOwner& owner, HomeState& state) : owner(owner), state(state) {}
  bool build();
  void addBaitSlots();
  void chooseBait(int bait);
  void cast();
  void pull();
  void nibble();
  void onClock();
  void close();
  engine::Node* part(const char* name) const;
  void playRod(int first, int last);
  void hangOnLine(engine::Node* content);
  void hangHook();
  void splash(engine::Node* parent, const engine::Vec2& at);
  void showResult(float showAfter, float hideAfter);
  void moveHighlight(int bait);
  void setButtonTitle(const std::string& key);

  HomePanelOwner& owner;
  HomeState& state;
  MyClass* root = nullptr;
};
