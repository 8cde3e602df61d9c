// Draws the side panels over the demo pack through SDL's offscreen driver and keeps the pictures
// (their paths are printed), so they can be looked at without a display.
#if GRAVELIGHT_HAVE_SDL

#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "engine/ui/MenuItem.h"
#include "screens/DanLu.h"
#include "screens/Memorandum.h"
#include "screens/MiniGames.h"
#include "tests/support/ScreenFixtureTest.h"
#include "tests/support/Screenshot.h"

namespace {

class SidePanelsScreenshotTest : public testing_support::ScreenFixtureTest {
 protected:
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    // Skipping in SetUp keeps the test body from running, so where the driver is missing the tests
    // are reported as skipped and not as failed.
    if (!testing_support::useOffscreenBackend(director)) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
  }
  void shoot(const char* name) { screen.take(director, name); }
  testing_support::Screenshot screen;
};

TEST_F(SidePanelsScreenshotTest, ThePuzzlesShowTheirBoards) {
  // The box flag picks the class, hrdM when true and hrd otherwise. Both are started with
  // inithrd(level, mode), and the loop keeps either one as a plain Node for the removal.
  struct Case {
    const char* name;
    int level, mode;
    bool box;
  };
  const Case cases[] = {{"hrd_picture.png", 3, 0, false},
                        {"hrd_pattern.png", 2, 1, false},
                        {"hrdM_untimed.png", 7, 2, true},
                        {"hrdM_timed.png", 12, 1, true}};
  for (const Case& c : cases) {
    engine::Node* game = nullptr;
    if (c.box) {
      auto* boxes = hrdM::create();
      scene->addChild(boxes);
      boxes->inithrd(c.level, c.mode);
      boxes->overTime = 3000;
      game = boxes;
    } else {
      auto* blocks = hrd::create();
      scene->addChild(blocks);
      blocks->inithrd(c.level, c.mode);
      game = blocks;
    }
    runFrames(40);
    shoot(c.name);
    // Without the removal the next picture would be taken with this game still in the scene.
    game->removeFromParent();
  }
}

TEST_F(SidePanelsScreenshotTest, TheCardTableShowsItsCardsAndButtons) {
  auto* cards = pai::create();
  scene->addChild(cards);
  cards->initpai(30);
  runFrames(20);
  shoot("pai_open.png");
  // The 20 frames already run are subtracted, so the second picture is taken 290 frames after
  // initpai.
  runFrames(150 + 140 - 20);
  shoot("pai_draw.png");
}

TEST_F(SidePanelsScreenshotTest, TheFurnaceListsItsIngredients) {
  auto* furnace = DanLu::create();
  scene->addChild(furnace);
  for (int item : {365, 366, 389, 398}) {
    // The key is repeated as the entry's first field. The list is filled before OpenDanLu, so the
    // ingredients are there when the furnace opens.
    furnace->wupinList[item] = {item, 2, 1, 2, "C001", "Herb", "", "", "", 0};
  }
  furnace->OpenDanLu(-1);
  runFrames(2);
  shoot("danlu.png");
}

TEST_F(SidePanelsScreenshotTest, TheMemoBookShowsItsThreeTabs) {
  engine::Store& defaults = engine::Store::select();
  // The entries must be in the store before init builds the book that the pictures show.
  defaults.setString("bwl_str_101", "0_0_0");
  defaults.setString("bwl_str_1", "0_1_2");
  defaults.setInt("bwl_weight_current", 2);
  auto book = Memorandum::createMemorandum();
  scene->addChild(book->init("bwl"), 10);
  runFrames(60);
  shoot("memo_entries.png");
  book->toggleTag(book->noteTab);
  runFrames(20);
  shoot("memo_notes.png");
  book->toggleTag(book->xunyaoTab);
  runFrames(20);
  shoot("memo_herbs.png");
}

}  // namespace

#endif
