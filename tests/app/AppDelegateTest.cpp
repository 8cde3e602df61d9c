/*
 * Checks the application's launch and its pause in the background against a fresh director and
 * search paths rooted in a temporary folder. The fixture undoes part of what the shared base set
 * up, since launch itself must provide the search paths and screen settings; each test then calls
 * launch and steps frames by hand.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate.h"
#include "app/StartScene.h"
#include "engine/core/Director.h"
#include "engine/store/Store.h"
#include "tests/app/AppTest.h"

namespace {

using app_testing::AppTest;

class AppDelegateTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The base has already added five search paths; without this reset, the count after launch
    // would say nothing about what launch adds.
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(folder.path());
    engine::Director::destroyInstance();
    // The pointer must be fetched again, as the instance the base worked with was just destroyed.
    director = engine::Director::getInstance();
    director->setBackend(std::make_unique<engine::HeadlessBackend>());
  }
  testing_support::TempFolder folder;
};

TEST_F(AppDelegateTest, LaunchSetsUpTheScreenAndRunsTheTitle) {
  AppDelegate app;
  app.initGLContextAttrs();
  const AppDelegate::SurfaceAttributes& bits = AppDelegate::surfaceAttributes();
  EXPECT_EQ(bits.red + bits.green + bits.blue + bits.alpha, 32);
  EXPECT_EQ(bits.depth, 24);
  EXPECT_EQ(bits.stencil, 8);
  EXPECT_TRUE(app.applicationDidFinishLaunching());
  EXPECT_EQ(director->getClearColor(), (engine::Color4B{26, 19, 17, 255}));
  EXPECT_EQ(director->getView().getDesignResolutionSize(), engine::Size(720, 1280));
  EXPECT_EQ(director->getView().getPolicy(), engine::View::Policy::ShowAll);
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 30.0);
  EXPECT_FALSE(director->isDisplayStats());
  EXPECT_EQ(engine::SearchPaths::instance().searchPaths().size(), 5u);
  runFrames(1);
  EXPECT_NE(runningLayer<StartScene>(), nullptr);
}

TEST_F(AppDelegateTest, TheEarlierSearchPathWins) {
  // Both folders hold the same file name with different text, so the content read back tells which
  // path was searched first.
  folder.write("res/both.txt", "res");
  folder.write("fonts/both.txt", "fonts");
  AppDelegate app;
  app.applicationDidFinishLaunching();
  EXPECT_EQ(testing_support::readFile(engine::SearchPaths::instance().fullPathFor("both.txt")), "res");
}

TEST_F(AppDelegateTest, TheBackgroundPausesTheGameWhereItStands) {
  AppDelegate app;
  app.applicationDidFinishLaunching();
  runFrames(10);
  // Taken before the pause: twenty frames in the background must leave the total unchanged, and
  // the first frame after the return adds exactly one.
  uint64_t frames = director->getTotalFrames();
  store().setInt("kept", 3);
  app.applicationDidEnterBackground();
  // The app may be killed in the background: the change is on disk before the call returns.
  EXPECT_NE(testing_support::readFile(engine::Store::filePathFor("UserDefault")).find("\"kept\" value=\"3\""),
            std::string::npos);
  runFrames(20);
  EXPECT_EQ(director->getTotalFrames(), frames);
  app.applicationWillEnterForeground();
  runFrames(1);
  EXPECT_EQ(director->getTotalFrames(), frames + 1);
  EXPECT_NE(runningLayer<StartScene>(), nullptr);
  EXPECT_EQ(store().getInt("kept"), 3);
}

}  // namespace
