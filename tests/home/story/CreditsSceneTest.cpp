#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/home/HomeSceneFixture.h"

namespace {

const engine::Rect kScreen{0, 0, 720, 1280};

class CreditsSceneTest : public testing_support::HomeSceneFixture {
 protected:
  // The ending episode at start-up, played with the pack's pictures until the credits have begun.
  HelloWorld* openCredits() {
    defaults().setInt("JuQing_ID", 15);
    HelloWorld* home = openHome();
    for (int frame = 0; frame < 1500 && !home->getChildByName("bg_a1"); ++frame) runFrames(1);
    return home;
  }
};

bool inside(const engine::Rect& box, const engine::Rect& area) {
  return box.getMinX() >= area.getMinX() && box.getMaxX() <= area.getMaxX() && box.getMinY() >= area.getMinY() &&
         box.getMaxY() <= area.getMaxY();
}

// The black cover's edge fades out past the screen; squeezed to the screen, its faded rim came
// inside and showed the home map round the credits. The small shade is stretched over the screen.
TEST_F(CreditsSceneTest, TheCoversReachPastEveryScreenEdge) {
  HelloWorld* home = openCredits();
  for (const char* name : {"bg_a1", "heibeijing", "bg_a"}) {
    SCOPED_TRACE(name);
    engine::Node* cover = home->getChildByName(name);
    ASSERT_NE(cover, nullptr);
    const engine::Rect box = cover->getBoundingBox();
    EXPECT_TRUE(inside(kScreen, box)) << box.getMinX() << " " << box.getMinY() << " " << box.getMaxX() << " "
                                      << box.getMaxY();
    EXPECT_GE(cover->getScaleX(), 1.0f);
    EXPECT_GE(cover->getScaleY(), 1.0f);
  }
}

// Each page stands where the credits put it, some near an edge: the whole page must show there.
TEST_F(CreditsSceneTest, EveryCreditPageLiesWhollyOnTheScreen) {
  HelloWorld* home = openCredits();
  ASSERT_NE(home->getChildByName("bg_a1"), nullptr);
  for (int k = 0; k < 14; ++k) {
    SCOPED_TRACE(k);
    const std::string name = engine::format("no_%d", k);
    for (int frame = 0; frame < 400 && !home->getChildByName(name); ++frame) runFrames(1);
    engine::Node* page = home->getChildByName(name);
    ASSERT_NE(page, nullptr);
    const engine::Rect box = page->getBoundingBox();
    EXPECT_TRUE(inside(box, kScreen)) << box.getMinX() << " " << box.getMinY() << " " << box.getMaxX() << " "
                                      << box.getMaxY();
  }
}

}  // namespace
