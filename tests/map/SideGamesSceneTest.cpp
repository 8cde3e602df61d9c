// The map opens its side games by their events and goes on by their results.
#include <gtest/gtest.h>

#include <string>

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/EventListener.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "map/MapState.h"
#include "model/ScriptListBuilders.h"
#include "screens/MiniGames.h"
#include "scripts/ScriptChain.h"
#include "tests/support/MapFixtureTest.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kScript = 71;

// A script beside the lead: step 0 opens the game; step 2 (a solved board, a won round) ends the
// script; step 3 (a lost round) goes on without ending it.
Script table(int step, int id, const ScriptListBuilders::Events& game) {
  if (id != kScript) return scriptNotFound();
  Script script;
  script.id = id;
  script.repeatLimit = 1;
  script.tile = engine::Vec2(-1, -1);
  EventCondition button = EventCondition::creat();
  button.conditionType = EventConditionType::AdjacentButton;
  script.triggerGroups = {{button}};
  if (countStepBlock(script, step, 0)) script.steps.push_back(game);
  countStepBlock(script, step, 1);
  if (countStepBlock(script, step, 2)) {
    MyEvent end = MyEvent::creatWithInit(EventConditionType::Chained, EventType::OpenFog);
    end.endsScript = true;
    script.steps.push_back({end});
  }
  if (countStepBlock(script, step, 3)) {
    script.steps.push_back({MyEvent::creatWithInit(EventConditionType::Chained, EventType::OpenFog)});
  }
  return script;
}

class SideGamesSceneTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets({"res"});
    engine::SearchPaths::instance().addSearchPath(std::string(GRAVELIGHT_FIXTURES) + "/side");
    sendParty("1");
    // The first map's tutorial would hold every touch above the game.
    engine::Store::select().setInt("user_guide_1", 1);
  }
  // Opens the map and runs the script whose first step is `game`; the game is then on the map.
  MapScene* play(const ScriptListBuilders::Events& game) {
    replacement =
        std::make_unique<ScriptChain::Replacement>([game](int step, int id) { return table(step, id, game); });
    engine::Store::select().setString("current_map_name", "map1");
    MapScene* map = openMap();
    const int x = static_cast<int>(map->state.leadPoint.x), y = static_cast<int>(map->state.leadPoint.y);
    scriptKey = engine::format("%d_%d_%d", x, y + 1, kScript);
    map->state.mapTiles[y + 1][x].scriptIds = {scriptKey};
    Script header = ScriptChain::look(-1, kScript);
    header.foundAt = engine::Vec2(static_cast<float>(x), static_cast<float>(y + 1));
    engine::Store& mapStore = engine::Store::select("map1_UserDefault.xml");
    mapStore.setInt("map1_script_" + scriptKey + "_complete", 0);
    mapStore.setInt("map1_script_" + scriptKey + "_step", 0);
    map->executeScript(header);
    runFrames(2);
    return map;
  }
  template <typename Game>
  Game* openGame(MapScene* map) {
    return dynamic_cast<Game*>(map->eventNode->getChildByName("layer_Hrd_node"));
  }
  int completions() const {
    return engine::Store::select("map1_UserDefault.xml").getInt("map1_script_" + scriptKey + "_complete");
  }
  // A finger on the board, as the player's touches reach it.
  void drag(engine::Vec2 from, engine::Vec2 to) {
    using engine::InputEvent;
    director->injectInput(InputEvent::touch(InputEvent::Type::TouchDown, from));
    runFrames(1);
    for (int step = 1; step <= 4; ++step) {
      director->injectInput(InputEvent::touch(InputEvent::Type::TouchMove, from + (to - from) * (step / 4.0f)));
      runFrames(1);
    }
    director->injectInput(InputEvent::touch(InputEvent::Type::TouchUp, to));
    runFrames(1);
  }

  void playRound(bool win);

  std::unique_ptr<ScriptChain::Replacement> replacement;
  std::string scriptKey;
};

TEST_F(SideGamesSceneTest, ASolvedBoardGoesOnAtItsSuccessStep) {
  MapScene* map = play(ScriptListBuilders::addEventHRD(900, 0, 2));
  hrd* board = openGame<hrd>(map);
  ASSERT_NE(board, nullptr);
  drag({406, 790}, {316, 790});  // piece 1 into its place
  runFrames(60);
  EXPECT_EQ(openGame<hrd>(map), nullptr) << "the map removes the solved board";
  EXPECT_EQ(completions(), 1);
}

TEST_F(SideGamesSceneTest, ABoxClosedUnsolvedLeavesTheScriptWhereItWas) {
  MapScene* map = play(ScriptListBuilders::addEventHRDM(900, 2, 2));
  hrdM* box = openGame<hrdM>(map);
  ASSERT_NE(box, nullptr);
  runFrames(200);
  EXPECT_FALSE(box->isEnded) << "the map's box has no time limit";
  box->closeCallback(nullptr);
  runFrames(2);
  EXPECT_EQ(openGame<hrdM>(map), nullptr);
  EXPECT_EQ(completions(), 0);
}

// Plays a card round to its end: passing on other cards until the target comes and claiming it, or
// answering the first draw wrongly.
void SideGamesSceneTest::playRound(bool win) {
  engine::seedRandom(11);
  MapScene* map = play(ScriptListBuilders::addEventPAI(30, 3, 2));
  pai* cards = openGame<pai>(map);
  ASSERT_NE(cards, nullptr);
  int pass = 2;
  while (cards->stepCount < 1000) {
    ASSERT_GT(framesUntil([&] { return cards->canChoose; }, 600), 0);
    const bool target = cards->drawnIndex == 1;
    const std::string button = win ? (target ? "Bu1" : "Bu" + std::to_string(pass++)) : (target ? "Bu2" : "Bu1");
    tapButton(cards->rootNode, button.c_str());
    framesUntil([&] { return cards->stepCount == -1 || cards->stepCount >= 1000; }, 200);
  }
  const int draws = cards->drawCount;
  runFrames(90);
  EXPECT_EQ(openGame<pai>(map), nullptr);
  EXPECT_EQ(completions(), win ? 1 : 0);
  EXPECT_EQ(engine::Store::select().getInt("du_over"), draws);
}

TEST_F(SideGamesSceneTest, AWonCardRoundGoesOnAtItsWinStep) {
  playRound(true);
}

TEST_F(SideGamesSceneTest, ALostCardRoundGoesOnAtItsLossStep) {
  playRound(false);
}

}  // namespace
