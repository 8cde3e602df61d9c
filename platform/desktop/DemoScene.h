#pragma once

#include "engine/core/Scene.h"

namespace host {

// The engine's own scene, shown until the game has a title scene: coloured layers that turn,
// fade and follow taps.
class DemoScene : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static DemoScene* create();
  bool init() override;

 private:
  void turn(float dt);

  engine::Node* spinner_ = nullptr;
  engine::Node* marker_ = nullptr;
};

}  // namespace host
