#pragma once

#include "engine/core/Scene.h"

// The home scene, as much of it as the loading scene and the map rely on: it resets the count of
// failed map loads and names the scene.
class HelloWorld : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static HelloWorld* create();
  bool init() override;
};
