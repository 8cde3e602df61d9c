#pragma once

#include <string>

#include "engine/core/Scene.h"

// The map scene: for now the least the loading and title scenes rely on — a scene that names the
// stored map and counts the map loads that never ran long.
class MapScene : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static MapScene* create();
  bool init() override;
  void update(float dt) override;

  const std::string& getMapName() const { return mapName; }

 private:
  std::string mapName;
  double createdAt = 0;
  bool loadingCleared = false;
};
