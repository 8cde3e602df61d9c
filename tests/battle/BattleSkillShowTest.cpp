/*
 * Casts member skills in a running battle and checks which particles, pictures and dimming appear
 * and when they go again. The tests start a cast with People_action_skill, step a counted number
 * of frames and compare child counts or opacities, because the effects hang on the layer, its root
 * node or a portrait. The checks follow one timeline of 30 frames per second, so changing one wait
 * shifts the checks after it.
 */
#include <utility>

#include "battle/BattleScene.h"
#include "engine/figure/Figure.h"
#include "engine/render/NodeGrid.h"
#include "model/BuffList.h"
#include "tests/battle/BattleSceneFixture.h"

namespace {

using BattleSkillShowTest = testing_support::BattleSceneFixture;

TEST_F(BattleSkillShowTest, MarksShowOnTheirTargetsByTheChainRowsAndGoAfterTheirTime) {
  struct Case {
    PeopleName caster;
    SkillId mainSkill;
    SkillId skill;
    size_t targets;
    size_t marks;  // kept particles on the layer, all at once
    bool monsterShakes;
  };
  // Skill 7 puts two particles on each of two targets, 2 * 2 = 4, and skill 31 puts four on one.
  // Skill 99 has no row of its own, so the caster's kind decides: 116 marks both targets once,
  // while 22 ignores its three targets and gets a single mark.
  const Case cases[] = {
      {11, 18, 7, 2, 4, false},    // two heal particles on each target
      {11, 18, 31, 1, 4, false},   // four for the fire cure
      {25, 26, 26, 2, 2, false},   // skill 26 with its extra, gone in 2 s
      {22, 18, 99, 3, 1, false},   // kind 22 marks only itself
      {116, 18, 99, 2, 2, false},  // kind 16
      {4, 18, 99, 2, 0, false},    // no row: the voice alone
      {4, 18, 7, 0, 0, true},      // no target: the monster is hit, whatever the skill
      {4, 999, 7, 0, 0, false},    // no name art: nothing shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "caster " << c.caster << " skill " << c.skill);
    peoples.clear();
    monsters.clear();
    People& caster = member(c.caster);
    caster.mainSkill.id = c.mainSkill;
    std::vector<People*> targets;
    // Ids from 30 up keep the targets apart from the casters in the table.
    for (size_t i = 0; i < c.targets; ++i) targets.push_back(&member(static_cast<PeopleName>(30 + i)));
    monster().animKey = "zhulianbianfu";
    BattleScene* scene = push();
    ASSERT_NE(scene, nullptr);
    scene->state.power = 20;
    runFrames(2);
    // Counted after the push has settled and before the cast, so later differences belong to the
    // cast alone.
    const size_t layer = scene->getChildrenCount();
    const size_t root = scene->rootNode->getChildrenCount();
    const float x = scene->monsterArmature->getPositionX();
    Skill skill;
    skill.id = c.skill;
    scene->People_action_skill(caster, targets, skill);
    // 1.2 s is frame 36. This stops one frame short of it, and the next step lands on it.
    runFrames(35);
    EXPECT_EQ(scene->getChildrenCount(), layer) << "nothing before 1.2 s";
    EXPECT_EQ(scene->monsterArmature->getPositionX(), x);
    runFrames(1);
    EXPECT_EQ(scene->getChildrenCount(), layer + c.marks);
    runFrames(2);
    EXPECT_EQ(scene->monsterArmature->getPositionX() != x, c.monsterShakes);
    // The marks go at frame 36 + 24 = 60, and this check stands at frame 62.
    runFrames(24);
    EXPECT_EQ(scene->getChildrenCount(), layer) << "the marks go 0.8 s after they show";
    runFrames(30);
    EXPECT_EQ(scene->rootNode->getChildrenCount(), root) << "every picture of the cast is gone";
    director->popScene();
    runFrames(1);
  }
}

TEST_F(BattleSkillShowTest, TheSmokeShowsItsParticleOnlyAfterTheFirstHealMarkWent) {
  People& caster = member(31);
  caster.mainSkill.id = 31;
  People& target = member(2);
  monster();
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  auto smokeParticles = [&] {
    size_t particles = 0, grids = 0;
    for (engine::Node* child : scene->rootNode->getChildren()) {
      if (!dynamic_cast<engine::NodeGrid*>(child)) continue;
      ++grids;
      // Overwritten for each grid found, so the result is the child count of the last grid, which
      // is the newest smoke.
      particles = child->getChildrenCount();
    }
    return std::make_pair(grids, particles);
  };
  Skill smoke;
  smoke.id = 99;  // no skill row: the kind's row
  scene->People_action_skill(caster, {&target}, smoke);
  runFrames(25);
  EXPECT_EQ(smokeParticles(), std::make_pair(size_t{1}, size_t{0})) << "the waves alone at first";
  runFrames(60);  // the heal mark at 1.2 s goes 0.8 s later
  // The first cast's grid is still on the root node, so two grids are expected, with the particle
  // on the second.
  scene->People_action_skill(caster, {&target}, smoke);
  runFrames(25);
  EXPECT_EQ(smokeParticles(), std::make_pair(size_t{2}, size_t{1}));
}

TEST_F(BattleSkillShowTest, KindTwentyTwoDimsWithItsMarkAndLightsUpAgainWhenBuff310Goes) {
  // Member 4 gets the same cast as a control: no mark appears, and removing the buff must leave
  // the portrait fully opaque.
  for (PeopleName id : {PeopleName{22}, PeopleName{4}}) {
    SCOPED_TRACE(id);
    peoples.clear();
    monsters.clear();
    People& caster = member(id);
    caster.mainSkill.id = 18;
    monster();
    BattleScene* scene = push();
    ASSERT_NE(scene, nullptr);
    engine::Node* portrait = scene->portraitOf(caster);
    ASSERT_NE(portrait, nullptr);
    Skill skill;
    skill.id = 99;
    scene->People_action_skill(caster, {&caster}, skill);
    runFrames(70);
    engine::Node* mark = portrait->getChildByName("jinpo");
    ASSERT_EQ(mark != nullptr, id == 22);
    if (mark) {
      EXPECT_EQ(portrait->getOpacity(), 100) << "dimmed while the buff holds";
    }
    // The buff is put on by hand first, so that the removal has something to remove.
    caster.buffs.push_back(BuffList::getBuffById(310));
    scene->state.removeBuffFromPeople(caster, 310);
    // 16 frames, just over half a second, are enough for the fade to finish.
    runFrames(16);
    EXPECT_EQ(portrait->getOpacity(), 255);
    if (mark) {
      EXPECT_EQ(mark->getOpacity(), 0) << "the mark fades with the buff";
      EXPECT_TRUE(scene->state.buff310Removed);
    }
    director->popScene();
    runFrames(1);
  }
}

}  // namespace
