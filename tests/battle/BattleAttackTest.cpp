#include "battle/BattleScene.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Store;

struct Attack {
  int id;
  int impactFrame;
  size_t pictures;  // on the root node as the attack starts: the shadow, the recipe's and the mark
};

// By family: A, B, B at grade 1, C, D, E, F, G, H, I, J, K, L, M, N, O and the default.
constexpr Attack kAttacks[] = {
    {18, 10, 3}, {14, 6, 5}, {114, 6, 3}, {11, 6, 4}, {7, 8, 4},  {1, 6, 3},  {8, 6, 4},  {12, 6, 4}, {13, 6, 4},
    {3, 6, 4},   {2, 1, 3},  {17, 10, 3}, {19, 6, 3}, {37, 6, 5}, {20, 6, 3}, {22, 8, 4}, {4, 6, 3},  {125, 6, 3},
};

class BattleAttackTest : public testing_support::BattleSceneFixture {
 protected:
  // Runs one attack of a lone member; gives the frames
  // until the blow lands and checks that it lands once.
  int impactFrame(BattleScene& scene, People& p, Monster& m, size_t* pictures = nullptr) {
    scene.state.random = [] { return 0; };
    const size_t before = scene.rootNode->getChildrenCount();
    scene.Attack_monster(p);
    if (pictures) *pictures = scene.rootNode->getChildrenCount() - before;
    const int frames = framesUntil([&] { return m.blood < 400; }, 60);
    const int after = m.blood;
    runFrames(60);
    EXPECT_EQ(m.blood, after) << "the blow lands once";
    return frames;
  }
};

TEST_F(BattleAttackTest, EachFamilyLandsItsBlowOnItsOwnFrameAndLeavesNothingBehind) {
  for (bool effects : {true, false}) {
    Store::select().setInt("TeXiao", effects ? 1 : 2);
    for (const Attack& a : kAttacks) {
      SCOPED_TRACE(testing::Message() << "id " << a.id << (effects ? " with effects" : " plain"));
      peoples.clear();
      monsters.clear();
      People& p = member(a.id);
      Monster& m = monster();
      BattleScene* scene = push();
      ASSERT_NE(scene, nullptr);
      m.stunFrames = 1000;      // the monster stands still
      scene->state.power = 20;  // and the blow adds no power
      runFrames(2);
      const size_t children = scene->rootNode->getChildrenCount();
      size_t pictures = 0;
      EXPECT_EQ(impactFrame(*scene, p, m, &pictures), effects ? a.impactFrame : 6);
      EXPECT_EQ(pictures, effects ? a.pictures : 2u) << "the plain slash and the shadow alone";
      EXPECT_EQ(scene->rootNode->getChildrenCount(), children) << "every picture went after its fade";
      EXPECT_TRUE(scene->battleActionNodes.empty());
      director->popScene();
      runFrames(1);
    }
  }
}

TEST_F(BattleAttackTest, MissingSheetsAndLayoutsKeepTheBlowOnTime) {
  // Placeholders stand in for every frame, and empty nodes for the layouts.
  const Attack cases[] = {{18, 10, 3}, {7, 8, 4}, {20, 6, 3}, {2, 1, 3}};
  for (const Attack& c : cases) {
    SCOPED_TRACE(c.id);
    peoples.clear();
    monsters.clear();
    People& p = member(c.id);
    Monster& m = monster();
    m.speed = 0;
    BattleScene* scene = push();
    ASSERT_NE(scene, nullptr);
    m.stunFrames = 1000;
    scene->state.power = 20;
    runFrames(2);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES);
    const size_t children = scene->rootNode->getChildrenCount();
    EXPECT_EQ(impactFrame(*scene, p, m), c.impactFrame);
    EXPECT_EQ(scene->rootNode->getChildrenCount(), children);
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    director->popScene();
    runFrames(1);
  }
}

}  // namespace
