#include <gtest/gtest.h>

#include <string>

#include "common/SceneRouter.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/MapItems.h"
#include "model/BuffList.h"
#include "screens/SettlementScene.h"
#include "scripts/ScriptChain.h"
#include "tests/support/MapFixtureTest.h"

namespace {

enum class Outcome { Win, Escape, Loss };

// A script beside the lead on the demo map: step 0 is a battle (win -1, loss as the case says,
// escape -2), step 1 a chained step that ends the script, step 3 a chained step that stays. The
// battle scene is a stand-in that counts its pushes; a test ends it as the battle would.
class ScriptedBattleTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::Store::select().setString("WP_List", "16,200");
    engine::Store::select().setString("RW_List", "1");
    SceneRouter::registerBattle([this](const SceneRouter::BattleHandOver& handOver) -> engine::Scene* {
      ++pushes;
      handed = handOver.event ? *handOver.event : MyEvent();
      return engine::Scene::create();
    });
  }

  void TearDown() override {
    SceneRouter::clear();
    MapFixtureTest::TearDown();
  }

  // What the battle writes for its outcome before it hands the map back: the event's step for the
  // outcome; an escape, or a loss the event or a revival buff catches, marks the battle failed;
  // any other loss sends the party home.
  void endBattle(Outcome outcome, MapScene* map) {
    engine::Store& store = engine::Store::select();
    const MyEventBattle& battle = handed.battle;
    store.setInt("battle_current_monster", 0);
    if (outcome == Outcome::Win) store.setInt("event_battle_jump", battle.winStep);
    if (outcome == Outcome::Escape) {
      store.setInt("event_battle_jump", battle.escapeStep);
      store.setBool("battle_faild", true);
    }
    if (outcome == Outcome::Loss) {
      store.setInt("event_battle_jump", battle.loseStep);
      bool revival = false;
      for (auto& member : map->state.peoples) revival = revival || MapState::initFiveDrugBuff(*member, kRevivalBuff);
      if (battle.loseStep >= 1 || revival) {
        store.setBool("battle_faild", true);
        for (auto& member : map->state.peoples) map->state.removeBuff(*member, kRevivalBuff);
      } else {
        store.setBool("battle_dead", true);
        store.setString("current_map_name", "home");
      }
    }
    director->popScene();
  }

  int pushes = 0;
  MyEvent handed;

  static Script table(int step, int id, int loseStep) {
    if (id != 70) return scriptNotFound();
    Script script;
    script.id = id;
    script.repeatLimit = 1;
    script.tile = engine::Vec2(-1, -1);
    EventCondition button = EventCondition::creat();
    button.conditionType = EventConditionType::AdjacentButton;
    script.triggerGroups = {{button}};
    if (countStepBlock(script, step, 0)) {
      MyEvent battle = MyEvent::creatWithInit(EventType::Battle);
      battle.battle = MyEventBattle::create(1, -1, loseStep, -2);
      script.steps.push_back({battle});
    }
    if (countStepBlock(script, step, 1)) {
      MyEvent end = MyEvent::creatWithInit(EventConditionType::Chained, EventType::OpenFog);
      end.endsScript = true;
      script.steps.push_back({end});
    }
    countStepBlock(script, step, 2);
    if (countStepBlock(script, step, 3)) {
      script.steps.push_back({MyEvent::creatWithInit(EventConditionType::Chained, EventType::OpenFog)});
      script.steps[0][0].goOn = false;
      script.steps[0][0].rollBackStep = 3;
    }
    return script;
  }
};

TEST_F(ScriptedBattleTest, TheBattleResultDecidesWhereTheScriptGoesOn) {
  struct Case {
    const char* name;
    Outcome outcome;
    int loseStep;
    bool revival;
    int completions;
    int step;
    std::string mapAfter;
  };
  const Case cases[] = {
      {"a win goes on", Outcome::Win, -1, false, 1, 0, "map1"},
      {"an escape rolls back", Outcome::Escape, -1, false, 0, 0, "map1"},
      {"a loss without a loss step goes home", Outcome::Loss, -1, false, 0, 0, "home"},
      {"a loss with the revival buff goes on as a win", Outcome::Loss, -1, true, 1, 0, "map1"},
      {"a loss step is jumped to", Outcome::Loss, 3, false, 0, 3, "map1"},
  };
  for (const Case& c : cases) {
    ScriptChain::Replacement fixture([&c](int step, int id) { return table(step, id, c.loseStep); });
    engine::Store::select().setString("current_map_name", "map1");
    engine::Store::select().setBool("battle_dead", false);
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    const int x = static_cast<int>(map->state.leadPoint.x), y = static_cast<int>(map->state.leadPoint.y);
    const std::string scriptKey = engine::format("%d_%d_70", x, y + 1);
    map->state.mapTiles[y + 1][x].scriptIds = {scriptKey};
    engine::Store::select("map1_UserDefault.xml").setInt("map1_script_" + scriptKey + "_complete", 0);
    engine::Store::select("map1_UserDefault.xml").setInt("map1_script_" + scriptKey + "_step", 0);
    if (c.revival) map->state.peoples.at(0)->buffs.push_back(BuffList::getBuffById(kRevivalBuff));
    pushes = 0;
    Script header = ScriptChain::look(-1, 70);
    header.foundAt = engine::Vec2(static_cast<float>(x), static_cast<float>(y + 1));
    map->executeScript(header);
    runFrames(60);
    ASSERT_EQ(pushes, 1) << c.name << ": the approach and the flash end in the battle";
    EXPECT_TRUE(map->state.isScriptBattle) << c.name;
    endBattle(c.outcome, map);
    runFrames(3);
    // A won battle's loot screen ends the step when it closes, everything picked up.
    auto* loot = dynamic_cast<SettlementScene*>(map->rootNode->getChildByTag(3333));
    EXPECT_EQ(loot != nullptr, c.outcome == Outcome::Win && !map->state.battleProps.empty()) << c.name;
    if (loot) {
      loot->menuAllPickUpCallback(nullptr);
      loot->menuCloseCallback(nullptr);
      runFrames(30);
    }
    engine::Store& mapStore = engine::Store::select("map1_UserDefault.xml");
    EXPECT_EQ(mapStore.getInt("map1_script_" + scriptKey + "_complete"), c.completions) << c.name;
    EXPECT_EQ(engine::Store::select("map1_UserDefault.xml").getInt("map1_script_" + scriptKey + "_step"), c.step)
        << c.name;
    EXPECT_EQ(engine::Store::select().getString("current_map_name"), c.mapAfter) << c.name;
    EXPECT_FALSE(map->state.isScriptBattle) << c.name;
    if (c.revival) {
      EXPECT_FALSE(MapState::initFiveDrugBuff(*map->state.peoples.at(0), kRevivalBuff)) << c.name;
    }
  }
}

}  // namespace
