/*
 * Keeps one factory per destination and one for battles, and calls them when a scene is asked for.
 * Factories must be registered before that. Both replace functions go through createScene; when no
 * scene comes back, the Director is not called and the running scene stays.
 */
#include "common/SceneRouter.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

namespace SceneRouter {
namespace {

// Created on first use, so registration works even while other static objects are still being set
// up.
std::map<Destination, SceneFactory>& sceneFactories() {
  static std::map<Destination, SceneFactory> factories;
  return factories;
}

BattleFactory& battleFactory() {
  static BattleFactory factory;
  return factory;
}

const char* nameOf(Destination destination) {
  switch (destination) {
    case Destination::Title:
      return "title";
    case Destination::Loading:
      return "loading";
    case Destination::CutScene:
      return "cut-scene";
    case Destination::Home:
      return "home";
    case Destination::Map:
      return "map";
  }
  return "?";
}

}  // namespace

void registerScene(Destination destination, SceneFactory factory) {
  // Registering a destination again replaces its earlier factory.
  sceneFactories()[destination] = std::move(factory);
}

void registerBattle(BattleFactory factory) {
  battleFactory() = std::move(factory);
}

void clear() {
  sceneFactories().clear();
  battleFactory() = nullptr;
}

engine::Scene* createScene(Destination destination) {
  auto found = sceneFactories().find(destination);
  // An entry can exist and still hold an empty function; calling that would throw, so it counts as
  // not registered.
  if (found == sceneFactories().end() || !found->second) {
    engine::log(engine::LogLevel::Error, "router: no %s scene", nameOf(destination));
    return nullptr;
  }
  return found->second();
}

void replaceScene(Destination destination) {
  if (engine::Scene* scene = createScene(destination)) engine::Director::getInstance()->replaceScene(scene);
}

void replaceAllScenes(Destination destination) {
  if (engine::Scene* scene = createScene(destination)) engine::Director::getInstance()->replaceAllScenes(scene);
}

void pushBattle(const BattleHandOver& handOver) {
  if (!battleFactory()) {
    engine::log(engine::LogLevel::Error, "router: no battle scene");
    return;
  }
  // A factory that returns null leaves the scene stack unchanged, without a log line here.
  if (engine::Scene* scene = battleFactory()(handOver)) engine::Director::getInstance()->pushScene(scene);
}

}  // namespace SceneRouter
