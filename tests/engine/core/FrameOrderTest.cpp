/*
 * Pins down when work happens inside a frame: actions, updates, timers, scene changes and store
 * writes. Tests put callbacks on nodes in the running scene, step the director with runFrames and
 * compare either frame numbers or the order in which names were recorded. The expected numbers
 * rest on a step of 1/30 second, so 0.2 s is six frames and 0.1 s is three. Callbacks capture
 * locals of the test by reference, so they must not run after its body ends.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/io/Files.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestTemp.h"

namespace {

using engine::CallFunc;
using engine::DelayTime;
using engine::Node;
using engine::Sequence;

class FrameOrder : public testing_support::EngineTest {
 protected:
  uint64_t frame() const { return director->getTotalFrames(); }
};

TEST_F(FrameOrder, ActionCallbackAfterDelayFiresInSixthFrame) {
  Node* node = Node::create();
  scene->addChild(node);
  uint64_t started = frame(), firedAt = 0;
  // At 1/30 second a frame, 0.2 s is used up in the sixth frame, and the callback runs in that
  // same frame rather than the one after.
  node->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([&] { firedAt = frame(); })));
  runFrames(10);
  EXPECT_EQ(firedAt - started, 6u);
}

TEST_F(FrameOrder, OneShotTimerFiresInSixthFrame) {
  Node* node = Node::create();
  scene->addChild(node);
  uint64_t started = frame(), firedAt = 0;
  int calls = 0;
  node->scheduleOnce([&](float) { firedAt = frame(), ++calls; }, 0.2f, "once");
  // Twenty frames would hold three firings of a repeating 0.2 s timer, so a count of 1 shows that
  // it really stops.
  runFrames(20);
  EXPECT_EQ(firedAt - started, 6u);
  EXPECT_EQ(calls, 1);
}

TEST_F(FrameOrder, PhasesRunInDocumentedOrder) {
  // The timer is scheduled first and the update last, so the expected order cannot come from the
  // order of the calls below.
  std::vector<std::string> order;
  Node* node = Node::create();
  scene->addChild(node);
  // All three become due in the same frame: the action first, then the update, then the timer.
  node->scheduleOnce([&](float) { order.push_back("timer"); }, 0.1f, "timer");
  node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { order.push_back("action"); })));
  int updates = 0;
  director->getScheduler().scheduleUpdate(node, 0, [&](float) {
    // Updates run each frame, so only the third is recorded, to match the 0.1 s that the other two
    // wait.
    if (++updates == 3) order.push_back("update");
  });
  runFrames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"action", "update", "timer"}));
}

TEST_F(FrameOrder, InstantStepsInARowRunInOneFrameInListOrder) {
  Node* node = Node::create();
  scene->addChild(node);
  std::vector<std::pair<std::string, uint64_t>> calls;
  // The name is captured by value because the parameter is gone by the time the action runs; the
  // list and the fixture outlive it.
  auto mark = [&](const char* name) { return CallFunc::create([&, name] { calls.emplace_back(name, frame()); }); };
  uint64_t started = frame();
  node->runAction(Sequence::create(mark("a"), mark("b"), DelayTime::create(0.1f), mark("c"), mark("d")));
  runFrames(5);
  ASSERT_EQ(calls.size(), 4u);
  // The first frame runs both leading steps and also counts towards the delay, so "c" comes at
  // started + 3, not + 4.
  EXPECT_EQ(calls[0], std::make_pair(std::string("a"), started + 1));
  EXPECT_EQ(calls[1], std::make_pair(std::string("b"), started + 1));
  EXPECT_EQ(calls[2], std::make_pair(std::string("c"), started + 3));
  EXPECT_EQ(calls[3], std::make_pair(std::string("d"), started + 3));
}

TEST_F(FrameOrder, TimersFireInTheOrderTheyWereScheduled) {
  Node* a = Node::create();
  Node* b = Node::create();
  scene->addChild(a);
  scene->addChild(b);
  std::vector<std::string> order;
  b->scheduleOnce([&](float) { order.push_back("b"); }, 0.1f, "t");
  a->scheduleOnce([&](float) { order.push_back("a"); }, 0.1f, "t");
  b->scheduleOnce([&](float) { order.push_back("b2"); }, 0.1f, "t2");
  runFrames(3);
  // Node "a" joined the scene first, yet "b" leads: the scheduling calls decide, even between
  // timers of different nodes.
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "b2"}));
}

TEST_F(FrameOrder, SceneReplacedInACallbackChangesAtTheFrameEnd) {
  Node* node = Node::create();
  scene->addChild(node);
  engine::Scene* next = engine::Scene::create();
  engine::Scene* seenLaterInFrame = nullptr;
  node->scheduleOnce([&](float) { director->replaceScene(next); }, 0.0f, "swap");
  director->getScheduler().scheduleUpdate(next, 0, [](float) {});
  // A timer scheduled after the swap in the same frame still sees the old scene running.
  node->scheduleOnce([&](float) { seenLaterInFrame = director->getRunningScene(); }, 0.0f, "look");
  runFrames(1);
  // The swap has already been asked for at this point, but it waits until the frame is over.
  EXPECT_EQ(seenLaterInFrame, scene);
  EXPECT_EQ(director->getRunningScene(), next);
}

TEST_F(FrameOrder, ReplacingAllScenesLeavesOnlyTheNewOne) {
  int exits = 0;
  struct Counting : engine::Scene {
    int* exits = nullptr;
    void onExit() override {
      engine::Scene::onExit();
      ++*exits;
    }
  };
  auto* below = new Counting();
  below->init();
  // onExit dereferences this pointer, so it must be set before the scene can enter or leave the
  // stage.
  below->exits = &exits;
  below->autorelease();
  director->pushScene(below);
  director->pushScene(engine::Scene::create());
  runFrames(1);
  // The fixture's scene, the counting one and the one on top.
  ASSERT_EQ(director->getSceneCount(), 3u);
  engine::Scene* next = engine::Scene::create();
  director->replaceAllScenes(next);
  runFrames(1);
  EXPECT_EQ(director->getSceneCount(), 1u);
  EXPECT_EQ(director->getRunningScene(), next);
  EXPECT_EQ(exits, 1) << "a covered scene left the stage when it was covered, not again";
}

TEST_F(FrameOrder, StoppedAnimationRunsNoFramesOrTimers) {
  Node* node = Node::create();
  scene->addChild(node);
  int calls = 0;
  node->schedule([&](float) { ++calls; }, 0.0f, "tick");
  runFrames(2);
  int before = calls;
  uint64_t frames = frame();
  director->stopAnimation();
  runFrames(30);
  EXPECT_EQ(calls, before);
  EXPECT_EQ(frame(), frames);
  director->startAnimation();
  runFrames(1);
  // Just one more call: the 30 frames asked for while stopped are not made up.
  EXPECT_EQ(calls, before + 1);
}

TEST_F(FrameOrder, StoreChangedInAFrameGoesToTheWriterWhenTheFrameEnds) {
  std::string folder = (testing_support::processTempFolder() / "frame_order_store").string() + "/";
  engine::Store::setFolder(folder);
  // A file left by an earlier run would make the check inside the frame see a save that never
  // happened.
  std::remove(engine::Store::filePathFor("frame_test").c_str());
  Node* node = Node::create();
  scene->addChild(node);
  // Starts as true so that the test also fails if the callback never runs.
  bool onDiskDuringFrame = true;
  node->scheduleOnce(
      [&](float) {
        engine::Store::select("frame_test").setInt("k", 7);
        onDiskDuringFrame = engine::Files::exists(engine::Store::filePathFor("frame_test"));
      },
      0.0f, "write");
  runFrames(1);
  EXPECT_FALSE(onDiskDuringFrame);  // writes are coalesced within the frame...
  // The writer must finish before the file is read back.
  engine::StoreWriter::instance().drain();
  std::string text = engine::Files::readText(engine::Store::filePathFor("frame_test")).value_or("");
  EXPECT_NE(text.find("name=\"k\" value=\"7\""), std::string::npos);  // ...and handed to the writer at its end
  engine::Store::closeAll();
}

}  // namespace
