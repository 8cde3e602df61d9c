/*
 * Plays timelines against game frames and checks the frame reached, the animated nodes and the
 * callbacks. The fixture builds the nodes and the timeline from the same file, hooks up the
 * last-frame and event callbacks and runs the timeline as an action on the root. Each test then
 * picks a range, lets frames pass and compares. Callback times are kept as the director's frame
 * counts, so they show on which game frame something happened.
 */
#include <string>
#include <vector>

#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::ActionTimeline;
using engine::LayoutLoader;
using engine::Node;

// "timeline.csb": 60 frames a second, so two timeline frames pass in every 1/30 s game frame.
class TimelineTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(std::string(GRAVELIGHT_FIXTURES) + "/layout");
    LayoutLoader::getInstance().clearCache();
    root = LayoutLoader::getInstance().createNode("timeline.csb");
    scene->addChild(root);
    door = root->getChildByName("door");
    lamp = root->getChildByName("group")->getChildByName("lamp");
    timeline = LayoutLoader::getInstance().createTimeline("timeline.csb");
    // Keeps the director's total count, so tests compare against startFrame plus the frames they
    // ran.
    timeline->setLastFrameCallFunc([this] { lastFrames.push_back(director->getTotalFrames()); });
    timeline->setFrameEventCallFunc([this](const engine::FrameEvent& e) {
      // Written relative to the start of playing: "creak@5" is an event in the fifth game frame
      // after play.
      events.push_back(e.event + "@" + std::to_string(director->getTotalFrames() - startFrame));
    });
    root->runAction(timeline);
  }
  void TearDown() override {
    engine::SearchPaths::instance().reset();
    EngineTest::TearDown();
  }

  // Notes the frame count before starting, so an event raised by the start itself would read as
  // "@0".
  void play(int start, int end, bool loop) {
    startFrame = director->getTotalFrames();
    timeline->gotoFrameAndPlay(start, end, loop);
  }

  Node* root = nullptr;
  Node* door = nullptr;
  Node* lamp = nullptr;
  ActionTimeline* timeline = nullptr;
  uint64_t startFrame = 0;
  std::vector<uint64_t> lastFrames;
  std::vector<std::string> events;
};

using Strings = std::vector<std::string>;

TEST_F(TimelineTest, PlaysARangeOnceAtTheFileFrameRate) {
  play(0, 60, false);
  EXPECT_EQ(timeline->getCurrentFrame(), 0);
  EXPECT_FLOAT_EQ(door->getPositionX(), 0);
  runFrames(15);  // timeline frame 30: half way along the tween, the lamp fully up
  EXPECT_EQ(timeline->getCurrentFrame(), 30);
  EXPECT_FLOAT_EQ(door->getPositionX(), 60);
  EXPECT_EQ(lamp->getOpacity(), 255);
  // Game frame 29 shows timeline frame 58, which is still short of the end.
  runFrames(14);
  EXPECT_TRUE(lastFrames.empty());
  runFrames(1);  // game frame 30 shows timeline frame 60, the last
  EXPECT_EQ(timeline->getCurrentFrame(), 60);
  EXPECT_FLOAT_EQ(door->getPositionX(), 120);
  ASSERT_EQ(lastFrames.size(), 1u);
  EXPECT_EQ(lastFrames[0], startFrame + 30);
  // Past the end the timeline stays on frame 60 and does not report its last frame again.
  runFrames(10);
  EXPECT_EQ(timeline->getCurrentFrame(), 60);
  EXPECT_FALSE(timeline->isPlaying());
  EXPECT_EQ(lastFrames.size(), 1u);
  EXPECT_EQ(events, (Strings{"creak@5", "open@30"}));
}

TEST_F(TimelineTest, LoopingRangeStartsOverAndReportsEachRound) {
  timeline->play("idle", true);  // frames 100 to 103: two game frames a round
  // Set by hand because this test starts by name and not through the helper.
  startFrame = director->getTotalFrames();
  EXPECT_TRUE(door->isVisible());
  std::vector<int> frames;
  std::vector<bool> visible;
  for (int i = 0; i < 4; ++i) {
    runFrames(1);
    frames.push_back(timeline->getCurrentFrame());
    visible.push_back(door->isVisible());
  }
  // From 100 the first step shows 102; the next would be 104, past 103, so the round starts over
  // at 100 itself and nothing is carried over. The last-frame callback comes on that same game
  // frame, hence +2 and +4.
  EXPECT_EQ(frames, (std::vector<int>{102, 100, 102, 100}));
  EXPECT_EQ(visible, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(lastFrames, (std::vector<uint64_t>{startFrame + 2, startFrame + 4}));
  EXPECT_EQ(events, (Strings{"tick@1", "tick@3"}));
}

TEST_F(TimelineTest, FrameRateAndSpeedChangeHowFastFramesPass) {
  // At 30 frames a second one timeline frame passes per game frame, so ten give 10. Double speed
  // then adds 5 x 2 and continues from there to 20, well inside the range.
  timeline->setFrameRate(30);
  play(0, 120, false);
  runFrames(10);
  EXPECT_EQ(timeline->getCurrentFrame(), 10);
  timeline->setTimeSpeed(2);
  runFrames(5);
  EXPECT_EQ(timeline->getCurrentFrame(), 20);
}

TEST_F(TimelineTest, SingleFrameRangeShowsThatFrameAtOnce) {
  // No frame is run before these checks: going to a frame must place the nodes at once.
  play(60, 60, false);
  EXPECT_FLOAT_EQ(door->getPositionX(), 120);  // no tween after a key frame marked so
  play(80, 80, false);
  EXPECT_FLOAT_EQ(door->getPositionX(), 120);
  timeline->gotoFrameAndPause(100);
  EXPECT_FLOAT_EQ(door->getPositionX(), 200);
  runFrames(3);
  EXPECT_EQ(timeline->getCurrentFrame(), 100);
}

TEST_F(TimelineTest, UnknownAnimationAndMissingFileChangeNothing) {
  play(0, 60, false);
  runFrames(5);
  timeline->play("no_such", true);
  // Five game frames reached 10, and an unknown name must leave that position alone.
  EXPECT_EQ(timeline->getCurrentFrame(), 10);
  ActionTimeline* empty = LayoutLoader::getInstance().createTimeline("no_such_file.csb");
  ASSERT_NE(empty, nullptr);
  Node* node = Node::create();
  scene->addChild(node);
  node->runAction(empty);
  // A timeline without content is asked to loop over a range; the frames below must pass even so.
  empty->gotoFrameAndPlay(0, 10, true);
  runFrames(3);
  EXPECT_EQ(empty->getDuration(), 0);
}

TEST_F(TimelineTest, CallbackThatStopsTheTimelineIsSafe) {
  // Replaces the fixture's callback with one that removes the timeline from its node while the
  // timeline is still in its own step.
  timeline->setLastFrameCallFunc([this] { root->stopAllActions(); });
  play(100, 103, true);
  // The end comes on the second frame; the other three show that the stopped action is not run
  // again.
  runFrames(5);
  EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
}

}  // namespace
