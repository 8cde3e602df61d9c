#include "battle/BattleScene.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/battle/BattleSceneFixture.h"

namespace {

using engine::Node;
using engine::ParticleSystem;
using BattleVictoryTest = testing_support::BattleSceneFixture;

// The victory-text particles stand on the root at z 99.
std::vector<ParticleSystem*> winTexts(const BattleScene& scene) {
  std::vector<ParticleSystem*> found;
  for (Node* child : scene.rootNode->getChildren()) {
    auto* p = dynamic_cast<ParticleSystem*>(child);
    if (p && p->getLocalZOrder() == 99) found.push_back(p);
  }
  return found;
}

TEST_F(BattleVictoryTest, TheBannersEaseInAndMeetTheTextParticlesOnTheirFrames) {
  member(1).mainSkill.cost = 25;  // never ready, so no skill glow joins the units
  Monster& m = monster(8);
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  m.blood = 0;
  ASSERT_GT(framesUntil([&] { return scene->winEffectSprite != nullptr; }, 60), 0);
  engine::seedRandom(5);  // the sparks' spread and life come from the game's rolls
  Node* left = scene->winEffectSprite->getChildren().at(0);
  Node* right = scene->winEffectSprite->getChildren().at(1);
  // Frames after the victory presentation began: a wait of 0.7 s, then 0.2 s of exponential
  // ease-out from 600 points out to 110, and the two text particles on arrival; the right streak
  // fades in until 1.3 s and then sweeps 800 points in 1 s.
  struct Row {
    int frame;
    float leftX;
    size_t texts;
    float streakX;
  };
  const Row rows[] = {{0, -600, 0, 60},      {21, -600, 0, 60},     {22, -264.34f, 0, 60}, {23, -158.61f, 0, 60},
                      {24, -125.31f, 0, 60}, {25, -114.82f, 0, 60}, {26, -111.52f, 0, 60}, {27, -110, 2, 60},
                      {39, -110, 2, 60},     {40, -110, 2, 86.67f}, {62, -110, 2, 673.33f}};
  int frame = 0;
  for (const Row& row : rows) {
    runFrames(row.frame - frame);
    frame = row.frame;
    EXPECT_NEAR(left->getPositionX(), row.leftX, 0.01f) << "frame " << frame;
    EXPECT_NEAR(right->getPositionX(), -row.leftX, 0.01f) << "frame " << frame;
    EXPECT_NEAR(scene->winBannerRight->getPositionX(), row.streakX, 0.01f) << "frame " << frame;
    ASSERT_EQ(winTexts(*scene).size(), row.texts) << "frame " << frame;
  }
  for (ParticleSystem* text : winTexts(*scene)) {
    EXPECT_EQ(text->getPosition(), engine::Vec2(360, 840));
    EXPECT_FALSE(text->isAutoRemoveOnFinish()) << "kept when its emission ends";
    EXPECT_GT(text->getParticleCount(), 0);
  }
}

// Flee cannot act once the battle is won: it does not stand lit over the victory's dark screen.
TEST_F(BattleVictoryTest, FleeGoesWhenTheVictoryBegins) {
  member(1);
  Monster& m = monster(8);
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  Node* flee = engine::seekNodeByName(scene->rootNode, BattleScene::kEscapeButton);
  ASSERT_NE(flee, nullptr);
  ASSERT_TRUE(flee->isVisible());
  m.blood = 0;
  ASSERT_GT(framesUntil([&] { return scene->winEffectSprite != nullptr; }, 60), 0);
  EXPECT_FALSE(flee->isVisible());
}

TEST_F(BattleVictoryTest, AGainedUnitSparklesForASecondAndARefundedOneDoesNot) {
  member(1).mainSkill.cost = 25;
  Monster& m = monster();
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  m.stunFrames = 100000;
  runFrames(2);
  auto sparkleOf = [&](int unit) -> ParticleSystem* {
    Node* block = scene->rootNode->getChildByName("power_lizi_" + std::to_string(unit));
    return block ? dynamic_cast<ParticleSystem*>(block->getChildByName("goudoulizi")) : nullptr;
  };
  scene->state.updatePower(1);
  // Frames after the gain: it emits for 1 s and goes with its last spark, which lives 0.6 to 1 s
  // as the rolls fall.
  struct Row {
    int frame;
    bool shown, emitting;
  };
  const Row rows[] = {{1, true, true}, {30, true, true}, {31, true, false}, {48, true, false}, {61, false, false}};
  int frame = 0;
  for (const Row& row : rows) {
    runFrames(row.frame - frame);
    frame = row.frame;
    ASSERT_NE(scene->rootNode->getChildByName("power_lizi_0"), nullptr) << "the unit stays; frame " << frame;
    ParticleSystem* sparkle = sparkleOf(0);
    ASSERT_EQ(sparkle != nullptr, row.shown) << "frame " << frame;
    if (sparkle) {
      EXPECT_EQ(sparkle->isActive(), row.emitting) << "frame " << frame;
    }
  }

  scene->state.updatePower(-1);
  scene->state.updatePowerfail(2);
  runFrames(1);
  for (int unit : {0, 1}) {
    EXPECT_NE(scene->rootNode->getChildByName("power_lizi_" + std::to_string(unit)), nullptr);
    EXPECT_EQ(sparkleOf(unit), nullptr) << "a refunded unit " << unit << " comes back plainly";
  }
  scene->state.updatePower(1);
  runFrames(1);
  EXPECT_NE(sparkleOf(2), nullptr) << "the next gain sparkles again";
}

}  // namespace
