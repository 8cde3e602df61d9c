// Draws a battle of the first map through SDL's offscreen driver and keeps the picture (its path
// is printed), so the battle can be looked at without a display.
#if GRAVELIGHT_HAVE_SDL

#include <gtest/gtest.h>
#include <unistd.h>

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

namespace {

class BattleScreenshotTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("battle_shot_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Store::closeAll();
    engine::Store::setFolder(folder.string() + "/");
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

  const engine::Color4B bar = screen.at(300, 1150);
  EXPECT_GT(bar.r, 150) << "the monster's blood bar is full and red";
  EXPECT_LT(bar.g, 80);
  const engine::Color4B body = screen.at(360, 790);
  EXPECT_GT(body.r, 90) << "the monster's figure stands in the middle";
  const engine::Color4B card = screen.at(130, 285);
  EXPECT_GT(card.r + card.g + card.b, 60) << "the first card is drawn";
  const engine::Color4B memberBar = screen.at(131, 252);
  EXPECT_GT(memberBar.r, 150) << "the first member's blood bar lies over its card";
  EXPECT_LT(memberBar.g, 80);

  monster->blood = 0;
  runFrames(1 + 6 + 30);  // the death, the 0.2 s before the victory, and 1 s into it
  screen.take(director, "battle_victory.png");
  const engine::Color4B title = screen.at(360, 840);
  EXPECT_GT(title.r, 150) << "the victory title stands over the backdrop and the figure";
  EXPECT_GT(title.g, 100);
  EXPECT_LT(title.b, 120);
}

}  // namespace

#endif
