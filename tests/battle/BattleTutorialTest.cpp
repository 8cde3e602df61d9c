/*
 * Drives the first-battle tutorial frame by frame, at 30 frames a second, and checks how its step
 * counter, its pauses and the battle state move together. Steps advance by their own timers or by
 * Open_TIAOBU(), which stands for a tap; both change guideStep, and certain steps hold or release
 * the battle through battlePaused. The later tests let monsters fall while the tutorial is holding
 * the battle, to see that a chain hands over once per death. Waits of 61 frames are two seconds
 * plus one frame, enough for a two-second timer to have run.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScene.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/support/BattleEnd.h"
#if GRAVELIGHT_HAVE_SDL
#include "tests/support/Screenshot.h"
#endif

namespace {

using engine::Store;

class BattleTutorialTest : public testing_support::BattleSceneFixture {
 protected:
  // The key must go before push(), so that the scene is built on a save that has not seen the
  // tutorial. The large blood keeps the member standing through long runs. Callers check the
  // result for null.
  BattleScene* firstBattle() {
    Store::select().removeKey("combat_yindao");
    member(1, 100000);
    monster();
    return push();
  }
  // The child is dereferenced directly, so it has to exist whenever this is asked, even while
  // hidden.
  bool skipShown(BattleScene* scene) { return scene->rootNode->getChildByName("buzhou")->isVisible(); }
};

TEST_F(BattleTutorialTest, OnlyAFreshSaveOnTheFirstMapSeesItAndOnlyOnce) {
  struct Case {
    int yindao;       // -2: not stored
    int mapProgress;  // -2: not stored
    bool due;
  };
  // A stored -1 counts like a missing key, whereas 0 already counts as seen. Missing progress and
  // progress up to 1 count as the first map; 2 does not.
  const Case cases[] = {{-2, -2, true}, {-1, 1, true}, {-2, 0, true}, {-2, 2, false}, {1, 1, false}, {0, -2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.yindao << " " << c.mapProgress);
    Store& store = Store::select();
    store.removeKey("combat_yindao");
    store.removeKey("Map_JD");
    if (c.yindao != -2) store.setInt("combat_yindao", c.yindao);
    if (c.mapProgress != -2) store.setInt("Map_JD", c.mapProgress);
    EXPECT_EQ(BattleScene::tutorialDue(), c.due);
    // A due answer uses itself up: the first call returns true and the second false, with no
    // battle started in between.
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
  // The last expected change is at 52.5 s, which is frame 1575, so 1600 frames leave a small
  // margin for a stray later change to show up.
  for (int frame = 1; frame <= 1600; ++frame) {
    runFrames(1);
    // The assignment inside the call updates the tracked value as it is recorded, so a step is
    // entered once, on the frame it first shows.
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
  // Runs on the same node as the tutorial and is due at frame 90. The first tap comes at frame 61,
  // so stopping every action of the node would cancel it.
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
  // Step 4 releases the battle for one second, which is 30 frames, before step 5 holds it again.
  runFrames(30);
  EXPECT_TRUE(scene->state.battlePaused) << "step 5 a second later";
  runFrames(4);
  EXPECT_TRUE(skipShown(scene));
  // Each round expects the counter to equal the tap number on entry, so a skipped or doubled step
  // fails at the round where it happens. The round for 8 ends at 10 rather than 9, which is why
  // the next loop starts there.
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

TEST_F(BattleTutorialTest, EveryPageKeepsItsTextsOnTheScreen) {
#if GRAVELIGHT_HAVE_SDL
  testing_support::useOffscreenBackend(director);  // the real font's measures, where SDL has a driver
#endif
  BattleScene* scene = firstBattle();
  ASSERT_NE(scene, nullptr);
  const engine::Size screen = scene->rootNode->getContentSize();
  // Holds label indexes, so a text that stays up for many frames counts once and the final size
  // can be compared with the label list.
  std::set<size_t> shown;
  // A set, because a label that stays in the same wrong place would otherwise be reported again on
  // each frame.
  std::set<std::string> outside;
  runFrames(61);
  for (int frame = 1; frame <= 120; ++frame) {
    for (size_t i = 0; i < scene->guideLabels.size(); ++i) {
      const engine::Label* label = scene->guideLabels[i];
      if (!label || !label->isVisible()) continue;
      shown.insert(i);
      const engine::Rect box = label->getBoundingBox();
      // Touching an edge is allowed; only a box that crosses it is reported.
      if (box.getMinX() < 0 || box.getMaxX() > screen.width || box.getMinY() < 0 || box.getMaxY() > screen.height)
        outside.insert(testing::PrintToString(i) + " \"" + label->getString() + "\" at x " +
                       testing::PrintToString(box.getMinX()) + " to " + testing::PrintToString(box.getMaxX()) + ", y " +
                       testing::PrintToString(box.getMinY()) + " to " + testing::PrintToString(box.getMaxY()));
    }
    // A tap a frame shows every page, but step 10, which only the timer after step 9 brings.
    if (scene->guideStep != 10 || shown.count(7)) scene->Open_TIAOBU();
    runFrames(1);
  }
  EXPECT_EQ(shown.size(), scene->guideLabels.size()) << "every text has its page";
  EXPECT_TRUE(outside.empty()) << testing::PrintToString(outside);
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
  // The tap moves the tutorial on while the first monster's hand-over is under way; it must
  // neither repeat that hand-over nor start another.
  scene->Open_TIAOBU();  // a tap during the hand-over
  runFrames(1100);
  EXPECT_EQ(scene->state.currentMonster, &second);
  // One win for 21 and none for 22 show that the death was counted once and that the second
  // monster was not passed over.
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_21"), 1);
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_22"), 0);
}

// A chain of three where the first falls while a page holds the battle and the second falls in the
// second that step 9 lets it run, the taps then reaching step 13, whose resume comes in the middle
// of the hand-over: each monster is fought once, each tip shows once, and the battle is won as the
// same deaths win it without the tutorial.
TEST_F(BattleTutorialTest, AChainFoughtUnderTheTutorialEndsAsWithoutIt) {
  // Plays the same three deaths with or without the tutorial and returns everything observable as
  // one list, so the two runs can be compared whole.
  auto fight = [this](bool tutorial) {
    // Both runs share one fixture, so the combatants and win counters of the first must go before
    // the second begins.
    peoples.clear();
    monsters.clear();
    for (int id : {21, 22, 23}) Store::select("tongji.xml").removeKey("zhandou_shengli_" + std::to_string(id));
    Store::select().setInt("combat_yindao", tutorial ? -1 : 1);
    member(1, 100000);
    for (int id : {21, 22, 23}) monster(id).blood = 1000000;  // only the test's deaths end them
    std::vector<int> fought;
    BattleScene* scene = push();
    BattleState& state = scene->state;
    // Tests the condition before each frame and once more after the limit. It stops when the scene
    // is no longer the running battle, so that no frame is spent on another screen. Along the way
    // it notes each change of current monster.
    auto until = [&](auto done, int limit) {
      for (int frame = 0; frame < limit && testing_support::runningBattle() == scene; ++frame) {
        if (done()) return true;
        runFrames(1);
        if (testing_support::runningBattle() == scene && (fought.empty() || fought.back() != state.currentMonster->id))
          fought.push_back(state.currentMonster->id);
      }
      return done();
    };
    // Being current is not enough: the hand-over flag must also be down, otherwise the next death
    // would fall into the previous hand-over.
    auto handedOverTo = [&](const Monster& next) {
      return [&state, &next] { return state.currentMonster == &next && !state.chainHandingOver; };
    };
    runFrames(61);
    monsters[0]->blood = 0;
    if (tutorial) {
      EXPECT_TRUE(until([&] { return state.chainHandingOver; }, 600)) << "the death waits for step 4";
      scene->Open_TIAOBU();
    }
    EXPECT_TRUE(until(handedOverTo(*monsters[1]), 200));
    if (tutorial) {
      EXPECT_TRUE(until([&] { return scene->guideStep == 9; }, 1000));
    }
    monsters[1]->blood = 0;
    // Ten frames suffice because step 9 leaves the battle running for 30, and the death has to be
    // noticed within that window.
    EXPECT_TRUE(until([&] { return state.chainHandingOver; }, 10));
    if (tutorial) {
      for (int tap = 9; tap <= 12; ++tap) scene->Open_TIAOBU();  // steps 10 to 13 at once
      EXPECT_FALSE(state.battlePaused) << "step 13 resumes the battle during the hand-over";
      EXPECT_TRUE(state.chainHandingOver);
    }
    EXPECT_TRUE(until(handedOverTo(*monsters[2]), 200));
    // Read while the scene is still there, before the battle is brought to its end.
    const int tips = state.monsterIndex - 1;
    EXPECT_NE(testing_support::endBattle(testing_support::BattleOutcome::Win, [this] { runFrames(1); }), -1);
    runFrames(1);
    std::vector<int> outcome = fought;
    outcome.push_back(tips);
    for (int id : {21, 22, 23})
      outcome.push_back(Store::select("tongji.xml").getInt("zhandou_shengli_" + std::to_string(id)));
    // The default of -1 tells a result that was never written from a stored 0.
    outcome.push_back(Store::select().getInt("event_battle_jump", -1));
    return outcome;
  };
  const std::vector<int> without = fight(false);
  // The plain run is checked against fixed values first, so two runs that are wrong in the same
  // way cannot pass as equal.
  EXPECT_EQ(without, (std::vector<int>{21, 22, 23, 3, 1, 1, 1, 0})) << "monsters, tips, wins, result";
  EXPECT_EQ(fight(true), without);
}

}  // namespace
