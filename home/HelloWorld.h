#pragma once

#include "engine/core/Scene.h"

// The home scene: for now the least the loading scene relies on.
class HelloWorld : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static HelloWorld* create();
  bool init() override;
};
