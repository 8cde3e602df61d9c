/*
 * Builds the home layer and wraps it in a scene; init returns false if the base layer fails,
 * before it touches the store, and otherwise resets a stored counter and adds one label.
 */
#include "home/HelloWorld.h"

#include "common/GameFonts.h"
#include "engine/render/Label.h"
#include "engine/store/Store.h"

engine::Scene* HelloWorld::createScene() {
  return engine::Scene::createWith(HelloWorld::create());
}

HelloWorld* HelloWorld::create() {
  return engine::createAutoreleased<HelloWorld>();
}

bool HelloWorld::init() {
  if (!Layer::init()) return false;
  setName("HelloWorld");
  // Home always loads, so the count of failed map loads starts again.
  engine::Store::select().setInt("map_loading_failed", 0);
  engine::Label* title = engine::Label::createWithTTF("home", kPlainFont, 48);
  title->setPosition(360, 640);
  addChild(title, 0, "map_name");
  return true;
}
