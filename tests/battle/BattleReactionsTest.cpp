/*
 * Pushes a real battle scene for one caster kind after another, lets Monster_beigongji() play the
 * monster being hit, and samples the armature's x position as frames run. One scene is used per
 * case, and the root's child count taken before the hit is the baseline for the clean-up check.
 */
#include "battle/BattleScene.h"
#include "engine/figure/Figure.h"
#include "tests/battle/BattleSceneFixture.h"

namespace {

using BattleReactionsTest = testing_support::BattleSceneFixture;

TEST_F(BattleReactionsTest, TheFigureShakesByTheCastersKindAndEveryPictureGoes) {
  struct Case {
    PeopleName caster;
    bool shakesAtOnce;
    bool shakesLate;  // a second after the hit, with the needles
  };
  const Case cases[] = {
      {29, true, false}, {8, false, false}, {24, false, true}, {124, false, true}, {4, true, false},
      {19, true, false}, {1, true, false},  {10, true, false}, {5, true, false},   {14, true, false},
      {11, true, false}, {18, true, false}, {30, true, false}, {9, true, false},   {23, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caster);
    peoples.clear();
    monsters.clear();
    People& p = member(c.caster);
    monster().animKey = "zhulianbianfu";
    BattleScene* scene = push();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->monsterArmature, nullptr);
    scene->state.power = 20;
    runFrames(2);
    const size_t root = scene->rootNode->getChildrenCount();
    const float x = scene->monsterArmature->getPositionX();
    scene->Monster_beigongji(p);
    runFrames(2);
    EXPECT_EQ(scene->monsterArmature->getPositionX() != x, c.shakesAtOnce);
    // The two frames already run plus these 30 reach the late shake, about a second after the hit.
    runFrames(30);
    EXPECT_EQ(scene->monsterArmature->getPositionX() != x, c.shakesLate);
    runFrames(60);
    EXPECT_EQ(scene->monsterArmature->getPositionX(), x) << "the shake sums to nothing";
    EXPECT_EQ(scene->rootNode->getChildrenCount(), root);
    EXPECT_TRUE(scene->battleActionNodes.empty());
    // Each scene is popped before the next pass clears the members and monsters it was built from.
    director->popScene();
    runFrames(1);
  }
}

}  // namespace
