/*
 * Runs short actions on nodes in a live scene, a counted number of frames at a time, and checks
 * which steps of a sequence still happen once the node leaves the tree or the sequence is stopped.
 * Callbacks record into local variables by reference, so those locals must outlive the last frame
 * that can call them. The tests add the node to the scene, start the action, step the frames and
 * then read the record.
 */
#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Tells when it is freed.
class Probe : public Node {
 public:
  explicit Probe(bool* freed) : freed_(freed) {}
  ~Probe() override { *freed_ = true; }

 private:
  bool* freed_;
};

class InstantSteps : public testing_support::EngineTest {};

TEST_F(InstantSteps, RemoveSelfStopsTheRestButKeepsTheNodeUntilTheFrameEnds) {
  bool freed = false;
  auto* probe = new Probe(&freed);
  // Gives up the reference that came with new; otherwise the node would outlive the frame and the
  // check on freed would fail.
  probe->autorelease();
  scene->addChild(probe);
  std::vector<std::string> calls;
  probe->runAction(Sequence::create(CallFunc::create([&] { calls.push_back("before"); }), RemoveSelf::create(),
                                    CallFunc::create([&] { calls.push_back("after"); })));
  // A watcher that steps after the probe in the same frame still sees it, off the tree.
  Node* watcher = Node::create();
  scene->addChild(watcher);
  bool seenDetached = false;
  watcher->runAction(CallFunc::create([&] { seenDetached = !freed && probe->getParent() == nullptr; }));
  runFrames(1);
  EXPECT_TRUE(seenDetached);
  EXPECT_TRUE(freed);
  EXPECT_EQ(calls, (std::vector<std::string>{"before"}));
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(InstantSteps, RemoveSelfWithoutCleanupLetsTheSequenceFinish) {
  Node* node = Node::create();
  // Removal drops the scene's reference, yet getParent is read after the frames, so the test holds
  // one of its own.
  node->retain();
  scene->addChild(node);
  int after = 0;
  node->runAction(Sequence::create(RemoveSelf::create(false), CallFunc::create([&] { ++after; })));
  runFrames(2);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(node->getParent(), nullptr);
  node->release();
}

TEST_F(InstantSteps, StoppingBySequenceTagBetweenFramesDropsItsLaterCallbacks) {
  Node* node = Node::create();
  scene->addChild(node);
  std::vector<std::string> calls;
  Action* sequence = Sequence::create(CallFunc::create([&] { calls.push_back("a"); }), DelayTime::create(0.1f),
                                      CallFunc::create([&] { calls.push_back("b"); }));
  sequence->setTag(7);
  node->runAction(sequence);
  // Two frames give "a" and leave the 0.1 s delay, three frames long, unfinished; the ten frames
  // below would reach "b" if the stop had no effect.
  runFrames(2);
  EXPECT_EQ(node->getActionByTag(7), sequence);
  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), nullptr);
  runFrames(10);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(InstantSteps, StoppingByTagFromACallbackDropsTheStepsRightAfterIt) {
  Node* node = Node::create();
  scene->addChild(node);
  std::vector<std::string> calls;
  auto* sequence = Sequence::create(CallFunc::create([&] {
                                      calls.push_back("a");
                                      node->stopActionByTag(7);
                                    }),
                                    CallFunc::create([&] { calls.push_back("b"); }));
  sequence->setTag(7);
  auto* other = RepeatForever::create(CallFunc::create([&] { calls.push_back("other"); }));
  other->setTag(8);
  node->runAction(sequence);
  node->runAction(other);
  runFrames(2);
  // "other" in both frames shows that stopping one action in the middle of a step does not make
  // its neighbour miss a turn.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "other", "other"}));
  EXPECT_EQ(node->getActionByTag(8), other);
}

}  // namespace
