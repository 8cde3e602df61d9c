#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/MapItems.h"
#include "model/BuffList.h"
#include "scripts/ScriptChain.h"
#include "tests/support/MapFixtureTest.h"

namespace {

// A script beside the lead on the demo map: step 0 is a battle (win -1, loss as the case says,
// escape -2), step 1 a chained step that ends the script, step 3 a chained step that stays.
class ScriptedBattleTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::Store::select().setString("WP_List", "16,200");
    engine::Store::select().setString("RW_List", "1");
  }

  void TearDown() override {
    MapScene::placeholderBattleOutcome = MapScene::BattleOutcome::Win;
    MapFixtureTest::TearDown();
  }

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
  using Outcome = MapScene::BattleOutcome;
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
    MapScene::placeholderBattleOutcome = c.outcome;
    Script header = ScriptChain::look(-1, 70);
    header.foundAt = engine::Vec2(static_cast<float>(x), static_cast<float>(y + 1));
    map->executeScript(header);
    runFrames(3);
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
