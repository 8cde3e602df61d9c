#include <gtest/gtest.h>

#include "common/MyClass.h"
#include "engine/base/Clock.h"
#include "engine/render/Label.h"
#include "engine/ui/Text.h"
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

// Gain texts made together wait 0, 1 and 2 seconds; the wait drains by a frame's time on each of
// the 40 residents' turns, so a frame later most of the backlog is gone.
TEST_F(HomeSceneTest, GainTextsMadeTogetherRiseASecondApartAndTheirWaitDrainsFast) {
  defaults().setInt("JuQing_ID", -1);
  HelloWorld* home = openHome();
  home->state.panels.CangKuText_delay = 0;
  for (const char* text : {"first", "second", "third"}) home->CangKuText(text, 1, 0, 0, {255, 255, 255});
  EXPECT_FLOAT_EQ(home->state.panels.CangKuText_delay, 3);
  runFrames(1);
  EXPECT_NEAR(home->state.panels.CangKuText_delay, 3 - 40.0f / 30, 1e-4);
  runFrames(2);
  EXPECT_LE(home->state.panels.CangKuText_delay, 0);
  EXPECT_GT(home->state.panels.CangKuText_delay, -1.0f / 30 - 1e-4);
}

// A gain text is white over the yard's grass and paths: a dark edge lets it be read there.
TEST_F(HomeSceneTest, AGainTextHasADarkEdge) {
  defaults().setInt("JuQing_ID", -1);
  HelloWorld* home = openHome();
  engine::Node* holder = engine::seekNodeByName(home->homeUI, "Node_text");
  ASSERT_NE(holder, nullptr);
  home->CangKuText("Red box", 3, 0, 0, {255, 255, 255});
  ASSERT_FALSE(holder->getChildren().empty());
  auto* shown = dynamic_cast<engine::Text*>(holder->getChildren().back());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getString(), "Red box +3");
  const engine::TextStyle& style = shown->getVirtualRenderer()->getTextStyle();
  EXPECT_GE(style.outlineWidth, 2);
  EXPECT_LT(style.outlineColor.r + style.outlineColor.g + style.outlineColor.b, 150);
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
  ASSERT_TRUE(home->state.panels.isOpenUI);
  engine::Node* close = engine::seekNodeByName(home, "X");
  ASSERT_NE(close, nullptr);
  pressKey(engine::KeyCode::Back);
  ASSERT_EQ(home->exitState, 80);
  tapButton(close->getParent(), "X");
  EXPECT_TRUE(home->state.panels.isOpenUI) << "a tap went through the exit dialog to the panel's close button";
  EXPECT_EQ(home->exitState, 80);
  pressKey(engine::KeyCode::Back);
  tapButton(close->getParent(), "X");
  EXPECT_FALSE(home->state.panels.isOpenUI);
}

TEST_F(HomeSceneTest, TheDivinationPanelOpensAndItsCloseIsRecorded) {
  defaults().setInt("JuQing_ID", -1);
  defaults().setInt("home_suangua_ok", 1);
  HelloWorld* home = openHome();
  tapButton(home->homeUI, "Button_suangua");
  EXPECT_TRUE(home->state.panels.isOpenUI);
  EXPECT_EQ(home->state.panels.OpenUI_ID, 22);
  engine::Node* close = engine::seekNodeByName(home, "X");
  ASSERT_NE(close, nullptr);
  tapButton(close->getParent(), "X");
  EXPECT_FALSE(home->state.panels.isOpenUI);
  EXPECT_EQ(home->state.panels.OpenUI_ID, 22);
  EXPECT_EQ(engine::seekNodeByName(home, "X"), nullptr);
}

// Each slot of the items-gained popup names its item, readable once the popup has faded in, and a
// long name stays inside its slot.
TEST_F(HomeSceneTest, TheItemsGainedPopupNamesEachItemInItsSlot) {
  defaults().setInt("JuQing_ID", -1);
  HelloWorld* home = openHome();
  home->state.WP_DATA[177].name = "A very long name for one small slot";
  home->OpenHuoDe({JiaoYiDATA{70, 2}, JiaoYiDATA{-1, 0}, JiaoYiDATA{177, 1}, JiaoYiDATA{-1, 0}, JiaoYiDATA{-1, 0}}, 1);
  runFrames(15);  // the popup fades in
  engine::Node* slots = engine::seekNodeByName(home->homeUI, "Huo_de_node");
  ASSERT_NE(slots, nullptr);
  const struct {
    int item;
    float slotX;
  } shown[] = {{70, 100}, {177, 210}};
  for (const auto& slot : shown) {
    const std::string& name = home->state.WP_DATA[static_cast<size_t>(slot.item)].name;
    const engine::Text* found = nullptr;
    for (engine::Node* child : slots->getChildren()) {
      auto* text = dynamic_cast<engine::Text*>(child);
      if (text && text->getString() == name) found = text;
    }
    ASSERT_NE(found, nullptr) << name;
    EXPECT_TRUE(found->isVisible());
    EXPECT_EQ(found->getDisplayedOpacity(), 255) << name;
    const engine::Rect box = found->getBoundingBox();
    // Its share of the row: the 110 points between slots, centred on the 84-point picture.
    EXPECT_GE(box.getMinX(), slot.slotX + 42 - 55) << name;
    EXPECT_LE(box.getMaxX(), slot.slotX + 42 + 55) << name;
  }
}

// The home layer hears each phase of a touch on the open map, and two fingers clear the flag.
TEST_F(HomeSceneTest, TheTouchHandlerHearsTheTouchBeginMoveAndEnd) {
  defaults().setInt("JuQing_ID", -1);
  HelloWorld* home = openHome();
  home->onTouches(2);
  EXPECT_FALSE(home->singleTouch);
  using Type = engine::InputEvent::Type;
  const engine::Vec2 open{360, 560};
  for (Type phase : {Type::TouchDown, Type::TouchMove, Type::TouchUp}) {
    home->singleTouch = false;
    director->injectInput(engine::InputEvent::touch(phase, open));
    runFrames(1);
    EXPECT_TRUE(home->singleTouch) << static_cast<int>(phase);
  }
}

// The clock in milliseconds drops what is finer than a millisecond and follows a fixed clock.
TEST(HomeClockTest, GetMillSecondReadsTheWallClockInWholeMilliseconds) {
  engine::Clock::setWallSeconds(1700000000.1237);
  EXPECT_DOUBLE_EQ(HelloWorld::getMillSecond(), 1700000000123.0);
  engine::Clock::advance(2.5);
  EXPECT_DOUBLE_EQ(HelloWorld::getMillSecond(), 1700000002623.0);
  engine::Clock::setWallSeconds(std::nullopt);
}

}  // namespace
