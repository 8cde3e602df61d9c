#include "map/MapScene.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"

engine::Scene* MapScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(MapScene::create());
  return scene;
}

MapScene* MapScene::create() {
  return engine::createAutoreleased<MapScene>();
}

bool MapScene::init() {
  if (!Layer::init()) return false;
  engine::Store& store = engine::Store::select();
  mapName = store.getString("current_map_name");
  setName("MapScene");
  // Counted until the map has run a while, so that repeated failed loads send the next start home.
  if (mapName != "map5") store.setInt("map_loading_failed", store.getInt("map_loading_failed") + 1);
  createdAt = engine::Clock::wallSeconds();
  engine::log(engine::LogLevel::Info, "MapScene: %s", mapName.c_str());
  scheduleUpdate();
  return true;
}

void MapScene::update(float) {
  if (loadingCleared || engine::Clock::wallSeconds() - createdAt <= 3) return;
  loadingCleared = true;
  engine::Store::select().setInt("map_loading_failed", 0);
}
