/*
 * Checks the battle's short-lived notices: the flash over the power pool when a skill is refused,
 * the mark left by a tap, and the glow and flashes of the defeat screen. The helpers find pictures
 * by texture file and particles by type among a node's direct children. The tests press real menu
 * items, step the clock at 30 frames a second and look just before and just after each expected
 * moment.
 */
#include <string>
#include <vector>

#include "battle/BattleScene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/MenuItem.h"
#include "tests/battle/BattleSceneFixture.h"

namespace {

using BattleNoticesTest = testing_support::BattleSceneFixture;

// Looks at direct children only. The pointers last no longer than the nodes, so a caller asks
// again after running frames in which a picture may go.
std::vector<engine::Sprite*> picturesOf(const engine::Node& parent, const std::string& file) {
  std::vector<engine::Sprite*> found;
  for (engine::Node* child : parent.getChildren()) {
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    if (sprite && sprite->getTexture() && sprite->getTexture()->getName() == file) found.push_back(sprite);
  }
  return found;
}

int particlesOf(const engine::Node& parent) {
  int n = 0;
  for (engine::Node* child : parent.getChildren()) n += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
  return n;
}

// Buttons are tagged in hundreds from slot 0, so slot 0 has tag 100 and slot 2 has 300. Gives null
// when no button has the tag.
engine::MenuItem* skillButton(BattleScene& scene, int slot) {
  for (engine::Node* item : scene.rootNode->getChildByName("skill_menu")->getChildren()) {
    if (item->getTag() == 100 * (slot + 1)) return dynamic_cast<engine::MenuItem*>(item);
  }
  return nullptr;
}

// Power 4 against a cost of 5 makes the skill refused. The flash lasts two rounds of 0.4 s, 24
// frames in all: both pictures are still there after 1 + 22 = 23 frames and gone after 25.
TEST_F(BattleNoticesTest, ARefusedSkillFlashesThePoolOverTheUnitsItNeedsAndEveryTapLeavesAMark) {
  People& p = member(1);
  p.mainSkill.id = 40;
  p.mainSkill.cost = 5;
  monster();
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  scene->state.power = 4;
  runFrames(1);
  engine::MenuItem* button = skillButton(*scene, 0);
  ASSERT_NE(button, nullptr);
  const int particles = particlesOf(*scene->rootNode);
  button->activate();
  const auto flashes = picturesOf(*scene->rootNode, "qzr_donghua/new_combat/konghuang.png");
  ASSERT_EQ(flashes.size(), 2u);
  EXPECT_EQ(particlesOf(*scene->rootNode), particles + 1) << "the tap mark";
  runFrames(1);
  for (engine::Sprite* flash : flashes) {
    EXPECT_FLOAT_EQ(flash->getScaleX(), 1.64f);
    EXPECT_EQ(flash->getPosition(), engine::Vec2(135, 397));
  }
  runFrames(22);
  EXPECT_EQ(picturesOf(*scene->rootNode, "qzr_donghua/new_combat/konghuang.png").size(), 2u);
  runFrames(2);
  EXPECT_TRUE(picturesOf(*scene->rootNode, "qzr_donghua/new_combat/konghuang.png").empty())
      << "two rounds of 0.4 s, then gone";

  // Power now covers the cost, so the pause alone is what holds the cast back, and it must do so
  // without the refusal flash.
  scene->state.power = 10;
  scene->state.battlePaused = true;
  button->activate();
  EXPECT_TRUE(picturesOf(*scene->rootNode, "qzr_donghua/new_combat/konghuang.png").empty());
  EXPECT_EQ(scene->state.power, 10) << "nothing is cast while paused";
  // At least one more, not exactly one, because the first tap's mark may still be fading.
  EXPECT_GE(particlesOf(*scene->rootNode), particles + 1) << "the tap still shows";
}

TEST_F(BattleNoticesTest, TheDefeatTitleBouncesToRestWithItsGlowAndTheTalismanFlashesWhereItRose) {
  // The monster's id chooses the talisman; the second value only labels the case in a failure
  // message.
  for (const auto& [monsterId, flashFile] : {std::pair{333, "jade"}, std::pair{334, "amulet"}}) {
    SCOPED_TRACE(flashFile);
    peoples.clear();
    monsters.clear();
    People& p = member(1);
    monster(monsterId);
    BattleScene* scene = push();
    ASSERT_NE(scene, nullptr);
    p.blood = 0;
    // One frame lets the battle notice the fall, and 39 more make up the 1.3 s.
    runFrames(1 + 39);  // the defeat screen comes 1.3 s after the fall
    engine::Node* title = scene->rootNode->getChildByName("lost_title");
    ASSERT_NE(title, nullptr);
    // The glow must wait for the landing, so the title has no particle yet while it is still
    // moving.
    EXPECT_EQ(particlesOf(*title), 0);
    runFrames(22);
    EXPECT_EQ(title->getPosition(), engine::Vec2(360, 800));
    EXPECT_EQ(particlesOf(*title), 1) << "the glow behind the landed title";
    auto* tap = dynamic_cast<engine::MenuItem*>(scene->rootNode->getChildByName("lost_menu")->getChildren().front());
    ASSERT_NE(tap, nullptr);
    tap->activate();
    runFrames(1);
    engine::Node* backdrop = picturesOf(*scene->rootNode, "qzr/black_bg.png").at(0);
    EXPECT_EQ(particlesOf(*backdrop), 1) << "the talisman's own particle";
    // With the frame already run this makes 38 since the tap, one short of the 39 that 1.3 s
    // takes. Two more frames step past that moment.
    runFrames(37);
    EXPECT_EQ(particlesOf(*backdrop), 1);
    runFrames(2);
    ASSERT_EQ(particlesOf(*backdrop), 2) << "the flash at 1.3 s";
    // The flash is the newest child of the backdrop, so it is taken from the end; the talisman's
    // own particle came before it.
    engine::Node* flash = backdrop->getChildren().back();
    EXPECT_EQ(flash->getPosition(), engine::Vec2(360, 750)) << "where the talisman rose to";
    director->popScene();
    runFrames(1);
  }
}

}  // namespace
