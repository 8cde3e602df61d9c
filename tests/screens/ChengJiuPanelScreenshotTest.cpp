// Draws the achievements panel over the demo table through SDL's offscreen driver and keeps the
// picture (its path is printed), so the panel can be looked at without a display.
#if GRAVELIGHT_HAVE_SDL

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/base/Ref.h"
#include "screens/ChengJiu.h"
#include "tests/screens/ChengJiuPanelScene.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Color4B;

constexpr int kUnit = kChengJiuLevelUnit;

class ChengJiuPanelScreenshotTest : public testing_support::ChengJiuPanelScene {
 protected:
  void SetUp() override {
    ChengJiuPanelScene::SetUp();
    std::filesystem::remove(engine::Store::filePathFor("tongji.xml"));  // only the counters set here
    if (!testing_support::useOffscreenBackend(director)) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
    // The demo table, as the host shows it.
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.reset();
    paths.setRoot(GRAVELIGHT_ASSETS);
    paths.addSearchPath("res");
  }
  void shoot(const char* name) { screen.take(director, name); }
  Color4B at(int x, int y) const { return screen.at(x, y); }

  testing_support::Screenshot screen;
};

bool isGold(Color4B c) {
  return c.r > 150 && c.g > 100 && c.b < 100 && c.r > c.b + 80;
}

TEST_F(ChengJiuPanelScreenshotTest, ThePanelShowsItsRows) {
  engine::Store& store = engine::Store::select("tongji.xml");
  store.setInt("CJ_1", 1 * kUnit + 14);  // started: 14 of 20
  store.setInt("CJ_5", 2 * kUnit + 10);  // started: 10 of 30
  store.setInt("CJ_4", 3 * kUnit + 20);  // every level reached
  engine::RefPtr<ChengJiu> cj = ChengJiu::create();
  cj->OpenChengJiu(scene);
  runFrames(2);

  shoot("chengjiu_panel.png");

  // Rows stand 140 points apart from the top of the scroll view; each bar is 330 points wide,
  // 119 points into its row and 42 up. The first two rows are the started ones.
  auto barPoint = [](int row, float share) {
    return std::pair<int, int>{50 + 119 + static_cast<int>(330 * share), 970 - 140 * row + 58};
  };
  auto [x0, y0] = barPoint(0, 0.6f);
  EXPECT_TRUE(isGold(at(x0, y0))) << "14 of 20 fills 70 % of the first bar";
  auto [x0e, y0e] = barPoint(0, 0.8f);
  EXPECT_FALSE(isGold(at(x0e, y0e)));
  auto [x1, y1] = barPoint(1, 0.2f);
  EXPECT_TRUE(isGold(at(x1, y1))) << "10 of 30 fills a third of the second bar";
  auto [x2, y2] = barPoint(2, 0.05f);
  EXPECT_FALSE(isGold(at(x2, y2))) << "an achievement not started shows an empty bar";

  // The help box over it: its middle part, stretched to 300 points, ends at 905 - 300.
  for (auto type : {engine::InputEvent::Type::TouchDown, engine::InputEvent::Type::TouchUp})
    director->injectInput(engine::InputEvent::touch(type, {70, 1180}));
  runFrames(2);
  ASSERT_NE(cj->helpRoot, nullptr);
  shoot("chengjiu_help.png");
  Color4B middle = at(360, 630);
  EXPECT_EQ(middle.r, 52);
  EXPECT_EQ(middle.g, 39);
  EXPECT_EQ(middle.b, 31);
}

}  // namespace

#endif
