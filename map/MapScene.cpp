#include "map/MapScene.h"

#include "engine/base/Clock.h"
#include "engine/render/Label.h"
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
  engine::Label* title = engine::Label::createWithTTF(mapName.empty() ? "(no map)" : mapName, "fonts/arial.ttf", 48);
  title->setPosition(360, 640);
  addChild(title, 0, "map_name");
  scheduleUpdate();
  return true;
}

void MapScene::update(float) {
  if (loadingCleared || engine::Clock::wallSeconds() - createdAt <= 3) return;
  loadingCleared = true;
  engine::Store::select().setInt("map_loading_failed", 0);
}
