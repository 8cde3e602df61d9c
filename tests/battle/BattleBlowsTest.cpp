/*
 * Checks what the battle scene shows when a blow or a cast lands: which slashes, claws, lights and
 * red frames appear, on which frame, and that they go again. Each test fills the party and the
 * monsters first and only then pushes a scene, triggers the blow or cast by hand and steps the
 * clock with runFrames. The expected frame numbers work out at 30 frames a second, so 0.8 s is 24
 * frames. Tests that loop over cases empty both lists before each case and pop the scene after it.
 */
#include "battle/BattleScene.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/ParticleSystem.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Store;
using BattleBlowsTest = testing_support::BattleSceneFixture;

// Slashes are counted after Attack_people_cb and claws after skill_people_cb_1, so each call
// answers for its own pictures. Monster 1 with skill 9001 takes the list from listed to listed + 2
// and then listed + 3; with effects off it stays at listed and then gains just the claw.
TEST_F(BattleBlowsTest, SlashesAndClawsGoByMonsterSkillAndEffects) {
  struct Case {
    int monster;
    SkillId skill;
    bool effects;
    size_t slashes;
    size_t claws;
  };
  const Case cases[] = {
      {1, 9001, true, 2, 1},   {1, 9001, false, 0, 1},   // claws do not need the effects
      {144, 9001, true, 0, 0}, {911, 9001, true, 0, 0},  // quiet figures
      {322, 9001, true, 2, 0}, {222, 9001, true, 2, 0},  // clawless monsters
      {1, 77, true, 2, 0},                               // a skill with its own effect file
  };
  engine::SearchPaths::instance().addSearchPath(std::string(GRAVELIGHT_FIXTURES) + "/battle_claw");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "monster " << c.monster << " skill " << c.skill);
    peoples.clear();
    monsters.clear();
    Store::select().setInt("TeXiao", c.effects ? 1 : 2);
    People& p = member(1);
    monster(c.monster);
    BattleScene* scene = push();
    ASSERT_NE(scene, nullptr);
    // Counting from here keeps the checks right whatever push has already put on the list.
    const size_t listed = scene->battleActionNodes.size();
    scene->Attack_people_cb(p);
    EXPECT_EQ(scene->battleActionNodes.size(), listed + c.slashes);
    scene->skill_people_cb_1(p, c.skill);
    EXPECT_EQ(scene->battleActionNodes.size(), listed + c.slashes + c.claws);
    runFrames(45);
    EXPECT_EQ(scene->battleActionNodes.size(), listed) << "each goes at the end of its run";
    director->popScene();
    runFrames(1);
  }
}

TEST_F(BattleBlowsTest, AMonsterCastLeavesNoPictureBehind) {
  for (int target : {1, 5}) {  // at a member, on itself
    SCOPED_TRACE(target);
    peoples.clear();
    monsters.clear();
    People& p = member(1, 100000);
    Monster& m = monster();
    Skill claw;
    claw.id = 9001;
    claw.kind = 1;
    claw.target = target;
    claw.damagePercent = 100;
    BattleScene* scene = push();
    ASSERT_NE(scene, nullptr);
    scene->state.power = 20;
    runFrames(2);
    const size_t root = scene->rootNode->getChildrenCount();
    // The impact flash hangs on the scene itself and not on rootNode, so both child counts are
    // needed to notice a leftover.
    const size_t layer = scene->getChildrenCount();
    scene->state.skill_m(m, claw);
    runFrames(90);
    EXPECT_EQ(scene->rootNode->getChildrenCount(), root);
    EXPECT_EQ(scene->getChildrenCount(), layer) << "the impact flash goes after its fade";
    EXPECT_TRUE(scene->battleActionNodes.empty());
    // Both sides are booleans: target 1 must cost the member blood, while target 5 must leave it
    // at exactly 100000.
    EXPECT_EQ(p.blood < 100000, target == 1) << "the cast landed";
    director->popScene();
    runFrames(1);
  }
}

// The blows fall at frames 0 and 9 and each red frame lives 24 frames, so they go at 24 and 33.
// The checks look at frame 9 (two), frame 26 (one) and frame 36 (none), which shows that the
// second blow neither replaces the first frame nor prolongs it.
TEST_F(BattleBlowsTest, TwoQuickBlowsShowTwoRedFramesThatEachGo) {
  People& p = member(1);
  monster();
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  auto frames = [&] {
    int n = 0;
    // Both red frames carry the same name, so the children are counted one by one; a lookup by
    // name could not tell two from one.
    for (engine::Node* child : scene->rootNode->getChildren()) n += child->getName() == "people_dikuang_1";
    return n;
  };
  scene->Attack_people(p);
  runFrames(9);
  scene->Attack_people(p);
  EXPECT_EQ(frames(), 2);
  runFrames(17);
  EXPECT_EQ(frames(), 1) << "the first goes 0.8 s after its blow";
  runFrames(10);
  EXPECT_EQ(frames(), 0);
}

TEST_F(BattleBlowsTest, AReadySkillLightsItsBlockOnce) {
  People& p = member(1);
  p.mainSkill.cost = 2;
  monster();
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  scene->state.power = 5;
  runFrames(3);
  engine::Node* block = scene->rootNode->getChildByName("people_node_1")->getChildByName("people_skill_consume_1");
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->getChildrenCount(), 3u);
  // The block is already lit by now, since power 5 covers the cost of 2. This second call must not
  // stack another set of pictures on it.
  scene->skill_true(p);
  runFrames(3);
  EXPECT_EQ(block->getChildrenCount(), 3u);
  EXPECT_NE(block->getBlendFunc(), engine::BlendFunc{});
  // Power below the cost of 2 must put the glow out within one frame.
  scene->state.power = 1;
  runFrames(1);
  EXPECT_EQ(block->getChildrenCount(), 0u);
  EXPECT_EQ(block->getBlendFunc(), engine::BlendFunc{}) << "the block blends as before its glow";
}

}  // namespace

// For skill 20008 the root gains the banner, the light and two claws at once, which is root + 4,
// and root + 8 once the four slash layouts have joined. Skill 9002 stays at root + 2 throughout.
// The second count comes after 6 frames, 0.2 s, to be past the slashes' 0.15 s.
TEST_F(BattleBlowsTest, ACastOnItselfLightsTheFigureAndSkill20008ClawsAndSlashesItTwice) {
  struct Case {
    SkillId skill;
    size_t extraAtOnce;  // the claws
    size_t extraLater;   // the claws and four slash layouts, 0.15 s in
  };
  for (const Case& c : {Case{9002, 0, 0}, Case{20008, 2, 6}}) {
    SCOPED_TRACE(c.skill);
    peoples.clear();
    monsters.clear();
    member(1, 100000);
    Monster& m = monster();
    Skill self;
    self.id = c.skill;
    self.target = 5;
    self.color = {0.05f, 0.7f, 0.05f, 0.04f};
    BattleScene* scene = push();
    ASSERT_NE(scene, nullptr);
    runFrames(2);
    const size_t root = scene->rootNode->getChildrenCount();
    scene->state.skill_m(m, self);
    // The light is found by its type among the root's children. The pointer is read only before
    // frames run, because the node is gone by the end of the case.
    engine::ParticleSystem* light = nullptr;
    for (engine::Node* child : scene->rootNode->getChildren()) {
      if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) light = p;
    }
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getStartColor(), self.color);
    const size_t banner = 1;
    EXPECT_EQ(scene->rootNode->getChildrenCount(), root + banner + 1 + c.extraAtOnce);
    runFrames(6);
    EXPECT_EQ(scene->rootNode->getChildrenCount(), root + banner + 1 + c.extraLater);
    // The flag is raised by hand so that its fall can be seen. 1.8 s is 54 frames: at 6 + 46 = 52
    // it must still stand, and at 56 it must be down.
    scene->yanwudanFlag = true;
    runFrames(46);
    EXPECT_TRUE(scene->yanwudanFlag);
    runFrames(4);
    EXPECT_FALSE(scene->yanwudanFlag) << "the light goes 1.8 s after the cast";
    EXPECT_EQ(scene->rootNode->getChildrenCount(), root);
    director->popScene();
    runFrames(1);
  }
}

// Frames from the call until a node shows and until it has gone again.
struct Span {
  // Both are counted from the call, so the node's life is goes - shows, here 38 - 23 = 15 frames.
  int shows, goes;
};

TEST_F(BattleBlowsTest, TheRedFrameLastsItsFrameAndAMonsterCastsClawComesAndGoesOnItsFrames) {
  People& p = member(1, 100000);
  Monster& m = monster();
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  // The long stun keeps the monster from casting on its own while the red frame is being timed.
  m.stunFrames = 100000;
  runFrames(2);
  // The node is looked up afresh on each call, so the lambda gives null once the frame is gone
  // instead of a stale pointer.
  auto redFrame = [&] { return scene->rootNode->getChildByName("people_dikuang_1"); };
  scene->Attack_people(p);
  ASSERT_NE(redFrame(), nullptr) << "at once";
  EXPECT_EQ(framesUntil([&] { return redFrame()->getOpacity() == 255; }, 60), 3) << "faded in over 0.1 s";
  EXPECT_EQ(framesUntil([&] { return redFrame() == nullptr; }, 60), 24 - 3) << "gone 0.8 s after the blow";

  auto claw = [&]() -> engine::Node* {
    // Other pictures can share this list, so the claw is told apart by its rotation and by
    // standing exactly on the member's position.
    for (engine::Node* n : scene->battleActionNodes) {
      if (n->getRotation() == 270 && n->getPosition() == p.battlePos) return n;
    }
    return nullptr;
  };
  Skill cast;
  cast.id = 9001;
  cast.kind = 1;
  cast.target = 1;
  cast.damagePercent = 1;
  m.stunFrames = 0;  // a stunned monster casts nothing
  scene->state.skill_m(m, cast);
  Span span{};
  // 0.75 s is 22.5 frames, so the claw first shows on frame 23. framesUntil starts again from zero
  // on each call, hence the sum on the next step.
  span.shows = framesUntil([&] { return claw() != nullptr; }, 60);
  span.goes = span.shows + framesUntil([&] { return claw() == nullptr; }, 60);
  EXPECT_EQ(span.shows, 23) << "0.45 s to the hit and 0.3 s more";
  EXPECT_EQ(span.goes, 23 + 15) << "it lives 0.5 s";
}
