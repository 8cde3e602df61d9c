#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Director.h"
#include "tests/support/EngineTest.h"

namespace {

using MainThreadPost = testing_support::EngineTest;

// Java callbacks and HTTP replies arrive on other threads and reach the game through this post.
TEST_F(MainThreadPost, TasksFromOtherThreadsRunOnTheMainThreadInTheNextFrame) {
  std::thread::id ranOn;
  bool posted = false;
  std::thread caller([&] { posted = engine::Director::postToMainThread([&] { ranOn = std::this_thread::get_id(); }); });
  caller.join();
  EXPECT_TRUE(posted);
  EXPECT_EQ(ranOn, std::thread::id());
  runFrames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(MainThreadPost, WithoutADirectorTheTaskIsDropped) {
  engine::Director::destroyInstance();
  bool ran = false;
  EXPECT_FALSE(engine::Director::postToMainThread([&] { ran = true; }));
  // A new director does not inherit it.
  director = engine::Director::getInstance();
  director->mainLoop();
  EXPECT_FALSE(ran);
}

}  // namespace
