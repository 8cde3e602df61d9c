// Draws a battle of the first map through SDL's offscreen driver and keeps the picture (its path
// is printed), so the battle can be looked at without a display.
#if GRAVELIGHT_HAVE_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "battle/BattleScene.h"
#include "catalog/MonsterList.h"
#include "catalog/PeopleList.h"
#include "common/SceneRouter.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/base/Random.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "tests/support/EngineTest.h"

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
    engine::SdlBackend::Options options;
    options.offscreen = true;
    options.windowSize = {720, 1280};
    auto backend = engine::SdlBackend::create(options);
    if (!backend) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
    director->setBackend(std::move(backend));
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.reset();
    paths.setRoot(GRAVELIGHT_ASSETS);
    paths.addSearchPath("res");
    engine::seedRandom(3);
    SceneRouter::clear();
    SceneRouter::registerBattle(&BattleScene::createScene);
  }
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
    SceneRouter::clear();
    EngineTest::TearDown();
    engine::Store::closeAll();
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder);
  }

  void shoot(const char* name) {
    std::string path = ::testing::TempDir() + name;
    ASSERT_TRUE(director->getBackend()->saveScreenshot(path));
    std::cout << "screenshot: " << path << "\n";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  // The pixel under a design point (origin bottom-left); the window is one pixel per point.
  engine::Color4B at(int x, int y) const {
    const Uint8* row = static_cast<const Uint8*>(shot->pixels) + (1279 - y) * shot->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
  }

  std::filesystem::path folder;
  SDL_Surface* shot = nullptr;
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
  shoot("battle.png");

  const engine::Color4B bar = at(300, 1150);
  EXPECT_GT(bar.r, 150) << "the monster's blood bar is full and red";
  EXPECT_LT(bar.g, 80);
  const engine::Color4B body = at(360, 790);
  EXPECT_GT(body.r, 90) << "the monster's figure stands in the middle";
  const engine::Color4B card = at(130, 285);
  EXPECT_GT(card.r + card.g + card.b, 60) << "the first card is drawn";
  const engine::Color4B memberBar = at(131, 252);
  EXPECT_GT(memberBar.r, 150) << "the first member's blood bar lies over its card";
  EXPECT_LT(memberBar.g, 80);
}

}  // namespace

#endif
