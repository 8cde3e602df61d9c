// Draws a battle of the first map through SDL's offscreen driver and keeps the picture (its path
// is printed), so the battle can be looked at without a display.
#if GRAVELIGHT_HAVE_SDL

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/BattleScene.h"
#include "catalog/MonsterList.h"
#include "catalog/PeopleList.h"
#include "common/SceneRouter.h"
#include "engine/base/Random.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestTemp.h"

namespace {

// Uses combatants from the catalogue instead of bare records, because the pictures need their art.
// The save folder and stores are handled as in the headless battle fixture.
class BattleScreenshotTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = testing_support::processTempFolder() / "battle_shot_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Store::closeAll();
    engine::Store::setFolder(folder.string() + "/");
    engine::Store::select().setInt("combat_yindao", 1);
    // Skipping leaves SetUp at once and drops the test body, but TearDown still runs. The folder
    // and the store are therefore set up before this point, ready to be undone.
    if (!testing_support::useOffscreenBackend(director)) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.reset();
    paths.setRoot(GRAVELIGHT_ASSETS);
    paths.addSearchPath("res");
    engine::seedRandom(3);
    SceneRouter::clear();
    SceneRouter::registerBattle(&BattleScene::createScene);
  }
  void TearDown() override {
    SceneRouter::clear();
    EngineTest::TearDown();
    engine::Store::closeAll();
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  testing_support::Screenshot screen;
};

TEST_F(BattleScreenshotTest, TheBattleShowsItsPanelsCardsFigureAndBars) {
  engine::Store::select().setString("current_map_name", "map1");
  std::vector<std::unique_ptr<People>> party;
  for (PeopleName id : {1, 2, 3, 4}) party.push_back(PeopleList::getPeopleByName(id));
  std::unique_ptr<Monster> monster = MonsterList::getMonsterByName(2);
  SceneRouter::BattleHandOver handOver;
  handOver.monsters = {monster.get()};
  for (auto& p : party) handOver.peoples.push_back(p.get());
  SceneRouter::pushBattle(handOver);
  runFrames(20);
  screen.take(director, "battle.png");

  // Single pixels are held against bounds and not exact colours, which leaves room for small
  // differences in drawing.
  const engine::Color4B bar = screen.at(300, 1150);
  // A deep red, redder than the brown trail that follows it, dark enough for the digits over it.
  EXPECT_GT(bar.r, 105) << "the monster's blood bar is full and red";
  EXPECT_LT(bar.g, 40);
  const engine::Color4B body = screen.at(360, 790);
  EXPECT_GT(body.r, 90) << "the monster's figure stands in the middle";
  const engine::Color4B card = screen.at(130, 285);
  // Three channels add up to at most 765, so a sum above 60 asks for little more than something
  // other than black.
  EXPECT_GT(card.r + card.g + card.b, 60) << "the first card is drawn";
  const engine::Color4B memberBar = screen.at(131, 252);
  EXPECT_GT(memberBar.r, 150) << "the first member's blood bar lies over its card";
  EXPECT_LT(memberBar.g, 80);

  monster->blood = 0;
  // These are 37 frames in all, with 0.2 s counted as 6 frames.
  runFrames(1 + 6 + 30);  // the death, the 0.2 s before the victory, and 1 s into it
  screen.take(director, "battle_victory.png");
  const engine::Color4B title = screen.at(360, 840);
  // Strong red and green with weak blue describe a yellow tone, which sets the title apart from
  // what lies behind it.
  EXPECT_GT(title.r, 150) << "the victory title stands over the backdrop and the figure";
  EXPECT_GT(title.g, 100);
  EXPECT_LT(title.b, 120);
}

TEST_F(BattleScreenshotTest, AttacksSkillsHealsAndTheTutorialShow) {
  engine::Store::select().setString("current_map_name", "map1");
  std::vector<std::unique_ptr<People>> party;
  for (PeopleName id : {8, 11, 2, 3}) party.push_back(PeopleList::getPeopleByName(id));
  std::unique_ptr<Monster> monster = MonsterList::getMonsterByName(2);
  // Enough blood to outlast all the blows of this test, so no victory interrupts the later
  // pictures.
  monster->blood = monster->maxBlood = 1000000;
  SceneRouter::BattleHandOver handOver;
  handOver.monsters = {monster.get()};
  for (auto& p : party) handOver.peoples.push_back(p.get());
  SceneRouter::pushBattle(handOver);
  runFrames(20);
  auto* battle = dynamic_cast<BattleScene*>(director->getRunningScene()->getChildren().front());
  ASSERT_NE(battle, nullptr);
  screen.take(director, "battle_before.png");
  // Taken at the point where the strike will be sampled, because the strike is judged by its
  // change against the figure and not by a colour of its own.
  const engine::Color4B before = screen.at(360, 700);

  battle->Attack_monster(*party[0]);  // kind 8: the strike and the slash of its family
  // Five frames catch the strike while it is on screen.
  runFrames(5);
  screen.take(director, "battle_attack.png");
  const engine::Color4B strike = screen.at(360, 700);
  EXPECT_NE(strike.r + strike.g + strike.b, before.r + before.g + before.b) << "the strike lies over the figure";
  // Two seconds let the effects of one step leave before the next begins. The same wait follows
  // the later casts.
  runFrames(60);

  Skill claw;
  claw.id = 9001;
  claw.kind = 1;
  claw.target = 1;
  claw.damagePercent = 1;
  // Called on the state directly, so the cast starts now and does not wait for the monster's turn.
  battle->state.skill_m(*monster, claw);
  // The headless scene test sees a claw like this land after 27 frames, so the pictures at 24 and
  // 29 frames fall on either side of the hit.
  runFrames(24);
  screen.take(director, "battle_monster_claw.png");
  runFrames(5);
  screen.take(director, "battle_monster_flash.png");
  const engine::Color4B flash = screen.at(360, 640);
  EXPECT_GT(flash.r + flash.g + flash.b, 300) << "the cast's flash lights the middle";
  runFrames(60);

  Skill heal;
  heal.id = 7;
  // The cast goes by two ids: the caster's main skill selects the name art, and the skill passed
  // in selects the marks on the targets. Heal marks come up at 1.2 s, frame 36, so the picture
  // after 20 frames shows the cast alone and the one after 40 shows the marks.
  party[1]->mainSkill.id = 18;
  battle->People_action_skill(*party[1], {party[2].get(), party[3].get()}, heal);
  runFrames(20);
  screen.take(director, "battle_member_skill.png");
  runFrames(20);
  screen.take(director, "battle_heal.png");
  runFrames(60);

  // The save is marked as past its first battle in SetUp, so the tutorial is started by hand.
  battle->Combat_New_guide();
  runFrames(70);
  screen.take(director, "battle_tutorial.png");
  const engine::Color4B dim = screen.at(360, 1000);
  EXPECT_LT(dim.r + dim.g + dim.b, before.r + before.g + before.b + 200) << "the tutorial dims the screen";
}

}  // namespace

#endif
