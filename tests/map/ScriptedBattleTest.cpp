/*
 * Runs a script with a battle step through the real map and battle scenes and checks where script,
 * party and scenes end up for each result. Every case swaps in its own script table, resets the
 * store, opens a map, puts the script on the tile next to the lead and executes it. Once the
 * battle has been pushed it is ended with the case's outcome. The checks then part: after going
 * home the map scene is gone, otherwise the same map scene runs again and the script's stored
 * progress tells which step comes next.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleScene.h"
#include "common/SceneRouter.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "model/BuffList.h"
#include "screens/SettlementScene.h"
#include "scripts/ScriptChain.h"
#include "tests/support/BattleEnd.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using testing_support::BattleOutcome;

// A member who holds it turns a loss without a loss step into going on, and the buff is used up by
// that.
constexpr int kRevivalBuff = 4023;

// A script beside the lead on the demo map: step 0 is a battle (win -1, loss as the case says,
// escape -2), step 1 a chained step that ends the script, step 3 a chained step that stays. The
// real battle scene is pushed; a test ends it through its own end paths.
class ScriptedBattleTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    sendParty("1");
    engine::Store::select().setInt("combat_yindao", 1);
    // Counts every battle scene the router asks for, so that a test can tell one push from none or
    // several.
    SceneRouter::registerBattle([this](const SceneRouter::BattleHandOver& handOver) -> engine::Scene* {
      ++pushes;
      return BattleScene::createScene(handOver);
    });
    countLoads();
  }

  int pushes = 0;

  // Called once per wanted step, with the same id. countStepBlock decides whether the events of a
  // block are built for this call, and any id but 70 is reported as not found.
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
    // Step 2 has no events, but it is still counted so that the block after it is number 3.
    countStepBlock(script, step, 2);
    if (countStepBlock(script, step, 3)) {
      script.steps.push_back({MyEvent::creatWithInit(EventConditionType::Chained, EventType::OpenFog)});
      // Index 0 means this step only as long as no earlier block has been built in the same call.
      script.steps[0][0].goOn = false;
      script.steps[0][0].rollBackStep = 3;
    }
    return script;
  }
};

TEST_F(ScriptedBattleTest, TheBattleResultDecidesWhereTheScriptGoesOn) {
  struct Case {
    const char* name;
    BattleOutcome outcome;
    int loseStep;
    bool revival;
    bool home;
    int completions;
    int step;
  };
  // The columns after the outcome are the loss step, the revival buff held, going home, the stored
  // completions and the stored step. A finished script has completions 1 and its step back at 0,
  // while the jump to loss step 3 leaves completions 0 and step 3. Loss steps -1 and 0 both send
  // the party home.
  const Case cases[] = {
      {"a win goes on", BattleOutcome::Win, -1, false, false, 1, 0},
      {"an escape rolls back", BattleOutcome::Escape, -1, false, false, 0, 0},
      {"a loss without a loss step goes home", BattleOutcome::Lose, -1, false, true, 0, 0},
      {"a loss step of 0 is none", BattleOutcome::Lose, 0, false, true, 0, 0},
      {"a loss with the revival buff goes on", BattleOutcome::Lose, -1, true, false, 1, 0},
      {"a loss step is jumped to", BattleOutcome::Lose, 3, false, false, 0, 3},
      {"a loss step keeps the revival buff", BattleOutcome::Lose, 3, true, false, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made inside the loop, so that the table is built with this case's loss step.
    ScriptChain::Replacement fixture([&c](int step, int id) { return table(step, id, c.loseStep); });
    // A case that went home left "home" and a true battle_dead in the store, so both are put back
    // before the next map opens.
    engine::Store::select().setString("current_map_name", "map1");
    engine::Store::select().setBool("battle_dead", false);
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    // Kept for comparing addresses only, as the scene may no longer exist after the battle.
    engine::Scene* mapScene = director->getRunningScene();
    const int x = static_cast<int>(map->state.leadPoint.x), y = static_cast<int>(map->state.leadPoint.y);
    // The script sits one tile further along y. With the lead at (5, 7) the key is "5_8_70", x
    // first, whereas mapTiles is indexed by row and then column.
    const std::string scriptKey = engine::format("%d_%d_70", x, y + 1);
    map->state.mapTiles[y + 1][x].scriptIds = {scriptKey};
    // Stores are looked up afresh: the battle opens stores of its own.
    auto store = [] { return &engine::Store::select(); };
    auto mapStore = [] { return &engine::Store::select("map1_UserDefault.xml"); };
    // All cases share the map's store and may share the tile, so a completion or a step 3 left by
    // an earlier case has to be wiped.
    mapStore()->setInt("map1_script_" + scriptKey + "_complete", 0);
    mapStore()->setInt("map1_script_" + scriptKey + "_step", 0);
    // Has to follow openMap, since the party members are taken from the opened map's state.
    if (c.revival) map->state.peoples.at(0)->buffs.push_back(BuffList::getBuffById(kRevivalBuff));
    pushes = 0;
    loads = 0;
    // Step -1 matches none of the script's steps 0 to 3. The place is filled in by hand because no
    // search of the map has found this script.
    Script header = ScriptChain::look(-1, 70);
    header.foundAt = engine::Vec2(static_cast<float>(x), static_cast<float>(y + 1));
    map->executeScript(header);
    runFrames(60);
    ASSERT_EQ(pushes, 1) << "the approach and the flash end in the battle";
    ASSERT_NE(testing_support::runningBattle(), nullptr);
    EXPECT_TRUE(map->state.isScriptBattle);
    ASSERT_GT(testing_support::endBattle(c.outcome, [this] { runFrames(1); }), 0);
    runFrames(3);
    EXPECT_EQ(store()->getString("current_map_name"), c.home ? "home" : "map1");
    EXPECT_EQ(store()->getBool("battle_dead"), c.home);
    if (c.home) {
      EXPECT_EQ(mapStore()->getInt("map1_script_" + scriptKey + "_complete"), 0);
      EXPECT_EQ(mapStore()->getInt("map1_script_" + scriptKey + "_step"), 0);
      // The map scene is gone with everything under the loading scene.
      EXPECT_EQ(loads, 1);
      EXPECT_EQ(director->getSceneCount(), 1u);
      EXPECT_NE(director->getRunningScene(), mapScene);
      // Has to skip the rest: map points into a scene that has been removed, and the checks below
      // read through it.
      continue;
    }
    ASSERT_EQ(director->getRunningScene(), mapScene);
    EXPECT_EQ(loads, 0);
    // A won battle's loot screen ends the step when it closes, everything picked up.
    auto* loot = dynamic_cast<SettlementScene*>(map->rootNode->getChildByTag(3333));
    // A win without any loot opens no screen, so the screen is expected only when battleProps has
    // something in it.
    EXPECT_EQ(loot != nullptr, c.outcome == BattleOutcome::Win && !map->state.battleProps.empty());
    if (loot) {
      // Everything is picked up before closing, and the frames after that give the script time to
      // finish its step.
      loot->menuAllPickUpCallback(nullptr);
      loot->menuCloseCallback(nullptr);
      runFrames(30);
    }
    EXPECT_EQ(mapStore()->getInt("map1_script_" + scriptKey + "_complete"), c.completions);
    EXPECT_EQ(mapStore()->getInt("map1_script_" + scriptKey + "_step"), c.step);
    EXPECT_FALSE(map->state.isScriptBattle);
    EXPECT_FALSE(store()->getBool("battle_faild")) << "read once on the return";
    if (c.revival) {
      // The buff is spent only when it alone kept the party from going home.
      EXPECT_EQ(MapState::initFiveDrugBuff(*map->state.peoples.at(0), kRevivalBuff), c.loseStep >= 1);
    }
  }
}

}  // namespace
