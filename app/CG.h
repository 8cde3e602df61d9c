#pragma once

#include "engine/core/Scene.h"

// The opening cut-scene of the first start; it ends by itself after 98 s or on the skip button,
// and then opens a fresh loading scene that loads for real.
class CG : public engine::Layer {
 public:
  // Played once, as background music, while the film runs.
  static constexpr const char* kMusic = "res/kaichangdonghua/piantou.mp3";

  static engine::Scene* createScene();
  static CG* create();
  bool init() override;

  void startCG(float dt);
  void loading(float dt);
  void menuSkillCallback(engine::Ref* sender);

 private:
  engine::Node* layout = nullptr;  // a child of the layer
};
