/*
 * Prepares a battle test with an empty save folder, a fixed random seed and a router that holds
 * the battle factory and an empty loading scene. Tests add combatants through member() and
 * monster(), whose vectors own them, and then call push(), which hands raw pointers to the router
 * and runs one frame. Combatants have to be added before push() and must stay alive until that
 * battle has left the stage.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/BattleScene.h"
#include "catalog/PeopleList.h"
#include "common/SceneRouter.h"
#include "engine/base/Random.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestTemp.h"

namespace testing_support {

using engine::Store;

// A battle pushed through the router over a plain scene, on the headless director.
class BattleSceneFixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = testing_support::processTempFolder() / "battle_scene_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Store::closeAll();
    Store::setFolder(folder.string() + "/");
    Store::select().setInt("combat_yindao", 1);  // a save past its first battle
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::seedRandom(7);
    SceneRouter::clear();
    SceneRouter::registerBattle(&BattleScene::createScene);
    SceneRouter::registerScene(SceneRouter::Destination::Loading, [] { return engine::Scene::create(); });
  }
  void TearDown() override {
    SceneRouter::clear();
    EngineTest::TearDown();
    Store::closeAll();
    Store::setFolder("");
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder);
  }

  // The vector holds pointers to heap objects, so the returned reference stays valid while further
  // members are added. Clearing peoples ends it.
  People& member(int id, int blood = 1000) {
    auto p = std::make_unique<People>();
    p->id = id;
    p->blood = blood;
    p->maxBlood = static_cast<float>(blood);
    p->attack = 50;
    p->speed = 30;
    p->hit = 100;
    // Works from the record as filled so far, so it follows the stats above.
    p->current = PeopleList::initPeopleCurrent(p.get());  // as the catalogue fills it
    peoples.push_back(std::move(p));
    return *peoples.back();
  }
  Monster& monster(int id = 1) {
    auto m = std::make_unique<Monster>();
    m->id = id;
    m->blood = m->maxBlood = 400;
    m->attack = 10;
    m->speed = 100000;
    m->type = 1;
    m->attackTiming = 10;
    m->escapable = 1;
    m->attackTarget = 1;
    m->scale = 1;
    m->animKey = "guai_demo";
    m->hpLineSkill = -1;
    monsters.push_back(std::move(m));
    return *monsters.back();
  }
  // Combatants are handed over in the order they were added. The result is null when the router
  // pushed no battle, as happens without a monster.
  BattleScene* push() {
    SceneRouter::BattleHandOver handOver;
    for (auto& m : monsters) handOver.monsters.push_back(m.get());
    for (auto& p : peoples) handOver.peoples.push_back(p.get());
    SceneRouter::pushBattle(handOver);
    runFrames(1);
    return battle();
  }
  // Looks at the first child of the running scene alone. The cast turns another kind of layer into
  // null, so callers can tell that the battle has gone.
  BattleScene* battle() const {
    engine::Scene* running = director->getRunningScene();
    if (!running || running->getChildren().empty()) return nullptr;
    return dynamic_cast<BattleScene*>(running->getChildren().front());
  }

  std::filesystem::path folder;
  std::vector<std::unique_ptr<People>> peoples;
  std::vector<std::unique_ptr<Monster>> monsters;
};

}  // namespace testing_support
