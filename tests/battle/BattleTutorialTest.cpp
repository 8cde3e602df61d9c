#include <utility>
#include <vector>

#include "battle/BattleScene.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Menu.h"
#include "tests/battle/BattleSceneFixture.h"

namespace {

using engine::Store;

class BattleTutorialTest : public testing_support::BattleSceneFixture {
 protected:
  BattleScene* firstBattle() {
    Store::select().removeKey("combat_yindao");
    member(1, 100000);
    monster();
    return push();
  }
  bool skipShown(BattleScene* scene) { return scene->rootNode->getChildByName("buzhou")->isVisible(); }
};

TEST_F(BattleTutorialTest, OnlyAFreshSaveOnTheFirstMapSeesItAndOnlyOnce) {
  struct Case {
    int yindao;       // -2: not stored
    int mapProgress;  // -2: not stored
    bool due;
  };
  const Case cases[] = {{-2, -2, true}, {-1, 1, true}, {-2, 0, true}, {-2, 2, false}, {1, 1, false}, {0, -2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yindao << " " << c.mapProgress);
    Store& store = Store::select();
    store.removeKey("combat_yindao");
    store.removeKey("Map_JD");
    if (c.yindao != -2) store.setInt("combat_yindao", c.yindao);
    if (c.mapProgress != -2) store.setInt("Map_JD", c.mapProgress);
    EXPECT_EQ(BattleScene::tutorialDue(), c.due);
    EXPECT_FALSE(BattleScene::tutorialDue()) << "never twice";
  }
}

TEST_F(BattleTutorialTest, WithoutTapsTheStepsComeAtTheirTimes) {
  BattleScene* scene = firstBattle();
  ASSERT_NE(scene, nullptr);
  std::vector<std::pair<int, int>> changes;  // frame, counter
  std::vector<std::pair<int, bool>> pauses;  // frame, paused
  int counter = scene->guideStep;
  bool paused = scene->state.battlePaused;
  for (int frame = 1; frame <= 1600; ++frame) {
    runFrames(1);
    if (scene->guideStep != counter) changes.emplace_back(frame, counter = scene->guideStep);
    if (scene->state.battlePaused != paused) pauses.emplace_back(frame, paused = scene->state.battlePaused);
  }
  // Seconds after the screen is built: 2, 6.5, 11.5, 18.5, 19.5, 23.5, 27.5, 34.5, 39.5, 40.5, 44.5, 48.5.
  const std::vector<std::pair<int, int>> steps = {{60, 1},  {195, 2},  {345, 3},  {555, 4},   {585, 5},   {705, 6},
                                                  {825, 7}, {1035, 8}, {1185, 9}, {1215, 10}, {1335, 11}, {1455, 12}};
  EXPECT_EQ(changes, steps);
  // The battle runs for the second of steps 4 and 9, and on after step 13 at 52.5 s.
  const std::vector<std::pair<int, bool>> runs = {{60, true},    {555, false}, {585, true},
                                                  {1185, false}, {1215, true}, {1575, false}};
  EXPECT_EQ(pauses, runs);
  EXPECT_FALSE(skipShown(scene));
}

TEST_F(BattleTutorialTest, ATapMovesOnByTheCounterAndSparesOtherTimers) {
  BattleScene* scene = firstBattle();
  ASSERT_NE(scene, nullptr);
  bool otherTimerRan = false;
  scene->rootNode->runAction(
      engine::Sequence::create(engine::DelayTime::create(3), engine::CallFunc::create([&] { otherTimerRan = true; })));
  runFrames(61);
  ASSERT_EQ(scene->guideStep, 1);
  ASSERT_TRUE(skipShown(scene));
  scene->Open_TIAOBU();
  EXPECT_EQ(scene->guideStep, 2) << "step 1 at once";
  EXPECT_FALSE(skipShown(scene));
  runFrames(61);
  EXPECT_TRUE(skipShown(scene)) << "back after 2 s";
  EXPECT_TRUE(otherTimerRan) << "a tap stops only the tutorial's timers";
  scene->Open_TIAOBU();
  EXPECT_EQ(scene->guideStep, 3);
  runFrames(61);
  scene->Open_TIAOBU();
  EXPECT_EQ(scene->guideStep, 4) << "step 2 skips to step 4";
  EXPECT_FALSE(scene->state.battlePaused);
  runFrames(30);
  EXPECT_TRUE(scene->state.battlePaused) << "step 5 a second later";
  runFrames(4);
  EXPECT_TRUE(skipShown(scene));
  for (int tap = 5; tap <= 8; ++tap) {
    EXPECT_EQ(scene->guideStep, tap);
    scene->Open_TIAOBU();
    runFrames(61);
  }
  EXPECT_EQ(scene->guideStep, 10) << "the tap of counter 8 counts on once more";
  for (int tap = 10; tap <= 12; ++tap) {
    scene->Open_TIAOBU();
    runFrames(61);
  }
  EXPECT_FALSE(skipShown(scene));
  EXPECT_FALSE(scene->state.battlePaused) << "the battle goes on after the last step";
}

TEST_F(BattleTutorialTest, AChainedMonsterThatFallsUnderTheTutorialIsHandedOverOnce) {
  Store::select().removeKey("combat_yindao");
  member(1, 100000);
  Monster& first = monster(21);
  Monster& second = monster(22);
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  runFrames(61);
  first.blood = 0;  // falls while the tutorial holds the battle
  runFrames(500);
  EXPECT_EQ(scene->state.currentMonster, &first) << "nothing moves while the battle is paused";
  runFrames(40);         // step 4 lets the battle run
  scene->Open_TIAOBU();  // a tap during the hand-over
  runFrames(1100);
  EXPECT_EQ(scene->state.currentMonster, &second);
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_21"), 1);
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_22"), 0);
}

}  // namespace
