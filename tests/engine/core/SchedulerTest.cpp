/*
 * Tests the scheduler through the director: keyed and selector timers, per-frame updates, pausing,
 * time scale and tasks handed over from another thread. Each test schedules closures that count or
 * record, then steps whole frames. Thirty frames make one second, which is where the expected
 * counts come from.
 */
#include <thread>

#include "tests/support/EngineTest.h"

namespace {

using engine::Node;

class SchedulerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up goes first, since the node is added to the base fixture's scene.
    EngineTest::SetUp();
    node = Node::create();
    scene->addChild(node);
  }
  Node* node = nullptr;
};

struct Counter : engine::Node {
  int calls = 0;
  void tick(float) { ++calls; }
};

TEST_F(SchedulerTest, IntervalTimerKeepsItsRateAndReschedulingChangesInterval) {
  auto* counter = new Counter();
  counter->autorelease();
  scene->addChild(counter);
  counter->schedule(engine::scheduleSelector(&Counter::tick), 0.5f);
  runFrames(30);
  EXPECT_EQ(counter->calls, 2);
  counter->schedule(engine::scheduleSelector(&Counter::tick), 0.1f);  // same selector: new interval
  runFrames(30);
  // One second at 0.1 s gives 10 more calls. Had the old timer stayed beside the new one, its 2
  // calls would be added as well.
  EXPECT_EQ(counter->calls, 2 + 10);
}

TEST_F(SchedulerTest, SameKeyReplacesTheOldClosure) {
  int first = 0, second = 0;
  // An interval of 0 means a call in every frame.
  node->schedule([&](float) { ++first; }, 0.0f, "k");
  node->schedule([&](float) { ++second; }, 0.0f, "k");
  runFrames(3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 3);
}

TEST_F(SchedulerTest, RepeatCountAndDelay) {
  int calls = 0;
  uint64_t firstAt = 0, start = director->getTotalFrames();
  node->schedule(
      [&](float) {
        // Only the first call sees a count of 0, so later repeats leave the frame number alone.
        if (!calls++) firstAt = director->getTotalFrames();
      },
      0.1f, 2, 0.5f, "r");
  runFrames(60);
  EXPECT_EQ(calls, 3);  // once, then two repeats
  // The 0.5 s delay is 15 frames, and the 0.1 s interval is not added to it.
  EXPECT_EQ(firstAt - start, 15u);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenOrderOfScheduling) {
  std::vector<int> order;
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  for (Node* n : {a, b, c}) scene->addChild(n);
  director->getScheduler().scheduleUpdate(a, 5, [&](float) { order.push_back(1); });
  director->getScheduler().scheduleUpdate(b, -1, [&](float) { order.push_back(2); });
  director->getScheduler().scheduleUpdate(c, 5, [&](float) { order.push_back(3); });
  runFrames(1);
  // Lower numbers run first; the two updates at 5 keep their scheduling order.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(SchedulerTest, PausedTargetSkipsAndResumes) {
  int calls = 0;
  node->schedule([&](float) { ++calls; }, 0.0f, "p");
  node->pause();
  runFrames(5);
  EXPECT_EQ(calls, 0);
  node->resume();
  runFrames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, TimerUnschedulingItselfAndOthersMidFrame) {
  int a = 0, b = 0;
  node->schedule(
      [&](float) {
        ++a;
        node->unschedule("a");
        node->unschedule("b");
      },
      0.0f, "a");
  node->schedule([&](float) { ++b; }, 0.0f, "b");
  runFrames(5);
  EXPECT_EQ(a, 1);
  // "b" was due later in this same frame, so unscheduling has to reach timers the current pass has
  // not come to yet.
  EXPECT_EQ(b, 0);
}

TEST_F(SchedulerTest, TasksFromOtherThreadsRunOnTheMainThreadNextFrame) {
  std::thread::id ranOn;
  std::thread worker(
      [&] { director->getScheduler().performInMainThread([&] { ranOn = std::this_thread::get_id(); }); });
  // Joining first proves that the task was queued and makes the read of ranOn below free of a
  // race.
  worker.join();
  EXPECT_EQ(ranOn, std::thread::id());
  runFrames(1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(SchedulerTest, TimeScaleSpeedsTimers) {
  int calls = 0;
  node->schedule([&](float) { ++calls; }, 1.0f, "s");
  director->getScheduler().setTimeScale(2.0f);
  runFrames(30);
  // Thirty frames at double speed count as two seconds for a one-second timer.
  EXPECT_EQ(calls, 2);
}

}  // namespace
