#pragma once

#include "engine/core/Scene.h"

namespace engine {
class Label;
}

namespace host {

// The engine's own scene, shown until the game has a title scene: sprites on a stone floor, a
// light drawn additively, labels, a menu, running actions, particles, a figure, a clipping window
// and progress timers. A marker follows taps; the back key ends it.
class DemoScene : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static DemoScene* create();
  bool init() override;

 private:
  void addFloor();
  void addMenu();

  engine::Label* counter_ = nullptr;
  engine::Node* marker_ = nullptr;
  int presses_ = 0;
};

}  // namespace host
