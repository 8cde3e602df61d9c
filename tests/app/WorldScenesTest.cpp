/*
 * Opens the home scene over a stored failure count of 2, runs one frame, and expects the count at
 * 0 and the home layer running.
 */
#include <gtest/gtest.h>

#include "home/HelloWorld.h"
#include "tests/app/AppTest.h"

namespace {

using app_testing::AppTest;

class WorldScenesTest : public AppTest {
 protected:
  void open(engine::Scene* next) {
    director->replaceScene(next);
    runFrames(1);
  }
};

TEST_F(WorldScenesTest, HomeClearsTheCount) {
  store().setInt("map_loading_failed", 2);
  open(HelloWorld::createScene());
  EXPECT_EQ(store().getInt("map_loading_failed"), 0);
  EXPECT_NE(runningLayer<HelloWorld>(), nullptr);
}

}  // namespace
