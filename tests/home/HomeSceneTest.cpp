#include <gtest/gtest.h>

#include "common/MyClass.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/home/HomeSceneFixture.h"

namespace {

using HomeSceneTest = testing_support::HomeSceneFixture;

TEST_F(HomeSceneTest, BuildingsShowByTheirUnlockKeys) {
  defaults().setInt("JuQing_ID", -1);
  defaults().setInt("home_suangua_ok", 1);
  defaults().setInt("home_jishi_ok", 2);
  HelloWorld* home = openHome();
  ASSERT_NE(home->homeUI, nullptr);
  engine::Node* menu = engine::seekNodeByName(home->homeUI, "an_Node");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(menu->getChildByName("Button_suangua")->isVisible());
  EXPECT_FALSE(menu->getChildByName("Button_jishi")->isVisible());
  EXPECT_FALSE(menu->getChildByName("Button_cangku")->isVisible());
  EXPECT_EQ(defaults().getInt("home_cangku_ok", 7), 0);
  EXPECT_FALSE(menu->getChildByName("Button_liandong")->isVisible());
}

// A gain text made while another waits starts a second after it: the wait drains by a frame's
// time a frame.
TEST_F(HomeSceneTest, GainTextsMadeFramesApartStillRiseASecondApart) {
  defaults().setInt("JuQing_ID", -1);
  HelloWorld* home = openHome();
  home->state.CangKuText_delay = 0;
  home->CangKuText("first", 1, 0, 0, {255, 255, 255});
  runFrames(1);
  home->CangKuText("second", 1, 0, 0, {255, 255, 255});
  EXPECT_NEAR(home->state.CangKuText_delay, 2 - 1.0f / 30, 1e-4);
  runFrames(30);
  EXPECT_NEAR(home->state.CangKuText_delay, 1 - 1.0f / 30, 1e-3);
}

TEST_F(HomeSceneTest, TheBackKeyOpensAndClosesTheExitDialog) {
  defaults().setInt("JuQing_ID", -1);
  HelloWorld* home = openHome();
  pressKey(engine::KeyCode::Back);
  EXPECT_EQ(home->exitState, 80);
  ASSERT_NE(home->exitLayer, nullptr);
  EXPECT_EQ(home->exitLayer->getParent(), home);
  pressKey(engine::KeyCode::Back);
  EXPECT_EQ(home->exitState, 0);
  EXPECT_EQ(home->exitLayer, nullptr);
}

// The exit dialog's dimmer takes the taps that miss its two buttons: the open panel under it keeps
// still, and takes taps again once the dialog is gone.
TEST_F(HomeSceneTest, TheExitDialogTakesEveryTapWhileItIsShown) {
  defaults().setInt("JuQing_ID", -1);
  defaults().setInt("home_suangua_ok", 1);
  HelloWorld* home = openHome();
  tapButton(home->homeUI, "Button_suangua");
  ASSERT_TRUE(home->state.isOpenUI);
  engine::Node* close = engine::seekNodeByName(home, "X");
  ASSERT_NE(close, nullptr);
  pressKey(engine::KeyCode::Back);
  ASSERT_EQ(home->exitState, 80);
  tapButton(close->getParent(), "X");
  EXPECT_TRUE(home->state.isOpenUI) << "a tap went through the exit dialog to the panel's close button";
  EXPECT_EQ(home->exitState, 80);
  pressKey(engine::KeyCode::Back);
  tapButton(close->getParent(), "X");
  EXPECT_FALSE(home->state.isOpenUI);
}

TEST_F(HomeSceneTest, TheDivinationPanelOpensAndItsCloseIsRecorded) {
  defaults().setInt("JuQing_ID", -1);
  defaults().setInt("home_suangua_ok", 1);
  HelloWorld* home = openHome();
  tapButton(home->homeUI, "Button_suangua");
  EXPECT_TRUE(home->state.isOpenUI);
  EXPECT_EQ(home->state.OpenUI_ID, 22);
  engine::Node* close = engine::seekNodeByName(home, "X");
  ASSERT_NE(close, nullptr);
  tapButton(close->getParent(), "X");
  EXPECT_FALSE(home->state.isOpenUI);
  EXPECT_EQ(home->state.OpenUI_ID, 22);
  EXPECT_EQ(engine::seekNodeByName(home, "X"), nullptr);
}

}  // namespace
