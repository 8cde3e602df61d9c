#pragma once

#include <functional>
#include <vector>

namespace engine {
class Scene;
}
struct Monster;
struct People;
struct MyEvent;

// Scene changes by destination, so that a scene never includes the scene it goes to. The app
// registers one factory per destination at start-up; a scene asks for the destination.
namespace SceneRouter {

enum class Destination { Title, Loading, CutScene, Home, Map };

// What the map hands to a battle: the monsters in fighting order, the party's members (changed in
// place by the battle) and, for a scripted battle, the map event whose results it writes back.
struct BattleHandOver {
  std::vector<Monster*> monsters;
  std::vector<People*> peoples;
  const MyEvent* event = nullptr;
};

using SceneFactory = std::function<engine::Scene*()>;
using BattleFactory = std::function<engine::Scene*(const BattleHandOver&)>;

void registerScene(Destination destination, SceneFactory factory);
void registerBattle(BattleFactory factory);
// Drops every factory; tests start from none.
void clear();

// A new scene for the destination; null (and one log line) when none is registered.
engine::Scene* createScene(Destination destination);
// Replaces the running scene with a new one for the destination.
void replaceScene(Destination destination);
// Replaces every scene on the stack with a new one for the destination: nothing returns below it.
void replaceAllScenes(Destination destination);
// Pushes a battle over the running scene; the battle pops itself when it ends.
void pushBattle(const BattleHandOver& handOver);

}  // namespace SceneRouter
