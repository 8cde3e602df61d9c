// Draws the loot screen and the bag over the demo assets through SDL's offscreen driver and keeps
// the pictures (their paths are printed), so the screens can be looked at without a display.
#if GRAVELIGHT_HAVE_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "catalog/ItemCells.h"
#include "catalog/WuPinTable.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "map/ItemTable.h"
#include "screens/SettlementScene.h"
#include "screens/WuPin.h"
#include "tests/support/ScreenFixtureTest.h"
#include "tests/support/TestTemp.h"

namespace {

using engine::Color4B;

struct NoOwner : SettlementOwner {
  void closeSettlement(engine::Node*) override {}
};

class ScreenShotTest : public testing_support::ScreenFixtureTest {
 protected:
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    engine::SdlBackend::Options options;
    options.offscreen = true;
    options.windowSize = {720, 1280};
    auto backend = engine::SdlBackend::create(options);
    if (!backend) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
    director->setBackend(std::move(backend));
  }
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
    ScreenFixtureTest::TearDown();
  }

  void shoot(const char* name) {
    std::string path = (testing_support::processTempFolder() / name).string();
    ASSERT_TRUE(director->getBackend()->saveScreenshot(path));
    std::cout << "screenshot: " << path << "\n";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    if (shot) SDL_FreeSurface(shot);
    shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  // The pixel under a design point (origin bottom-left).
  Color4B at(int x, int y) const {
    const Uint8* row = static_cast<const Uint8*>(shot->pixels) + (1279 - y) * shot->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
  }

  SDL_Surface* shot = nullptr;
};

// An item icon is a bright disc on the dark screens.
bool isIcon(Color4B c) {
  return c.r + c.g + c.b > 200;
}

TEST_F(ScreenShotTest, TheLootScreenShowsBothGridsOfCells) {
  std::vector<Prop> items = loadItemTable("qzr/wp_new.xml");
  std::vector<Prop> loot = items;
  for (int id : {3, 16, 17, 185, 200, 292}) loot[static_cast<size_t>(id)].count = 2;
  items[16].count = 150;
  items[17].count = 1;
  NoOwner owner;
  SettlementScene* screen = SettlementScene::create();
  screen->setCallBackFunc(&owner);
  screen->setProps(items, loot, 40, "map1_UserDefault.xml", "");
  scene->addChild(screen);
  runFrames(2);
  shoot("settlement.png");
  EXPECT_TRUE(isIcon(at(86, 1071))) << "the first loot cell";
  EXPECT_TRUE(isIcon(at(195, 747))) << "the second backpack cell";
  EXPECT_FALSE(isIcon(at(630, 747))) << "no sixth backpack cell";
}

TEST_F(ScreenShotTest, TheBagShowsItsGridAndTheFirstItemsDetails) {
  std::vector<WuPinDATA> table = readWuPinTable(ItemCells::load("qzr/wp_new.xml", 447));
  WuPin* bag = WuPin::create();
  scene->addChild(bag);
  for (size_t id = 0; id < table.size(); ++id) bag->wupinList[id] = table[id];
  for (int id : {3, 16, 17, 26, 83, 185, 198, 292}) bag->wupinList[static_cast<size_t>(id)].count = 3;
  bag->OpenCangKu(-2);
  runFrames(2);
  shoot("bag.png");
  // The first cell's picture sits at the grid's top-left corner: (82 + 18, 764 - 105 + 2) upwards.
  EXPECT_TRUE(isIcon(at(100 + 42, 661 + 42)));
}

}  // namespace

#endif
