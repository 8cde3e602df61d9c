/*
 * Gives the router the creating functions of the game's scenes, so that scenes can open one
 * another by destination alone; only function addresses are passed, and no scene is built here.
 */
#include "app/SceneFactories.h"

#include "app/CG.h"
#include "app/LoadingScene.h"
#include "app/StartScene.h"
#include "battle/BattleScene.h"
#include "common/SceneRouter.h"
#include "home/HelloWorld.h"
#include "map/MapScene.h"

void registerGameScenes() {
  using SceneRouter::Destination;
  SceneRouter::registerScene(Destination::Title, &StartScene::createScene);
  SceneRouter::registerScene(Destination::Loading, &LoadingScene::createScene);
  SceneRouter::registerScene(Destination::CutScene, &CG::createScene);
  SceneRouter::registerScene(Destination::Home, &HelloWorld::createScene);
  SceneRouter::registerScene(Destination::Map, &MapScene::createScene);
  SceneRouter::registerBattle(&BattleScene::createScene);
}
