/*
 * Checks in which frame composite actions fire their callbacks and finish, at 30 frames a second,
 * so 0.1 s is 3 frames. A test wraps callbacks made by mark in the action it studies, starts it
 * with run, steps the engine with runFrames and compares the recorded frame numbers. One test
 * instead runs two nodes side by side and compares their states after each frame.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "tests/engine/actions/NodeState.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// Records the frames (counted from when the action was run) in which callbacks fire.
class CompositeTiming : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    node = Node::create();
    scene->addChild(node);
  }

  void run(Action* action) {
    // Taken before the action starts, so the first frame that steps it counts as 1.
    startFrame = director->getTotalFrames();
    node->runAction(action);
  }

  int now() const { return static_cast<int>(director->getTotalFrames() - startFrame); }
  // The callback keeps a reference to frames, so the vector has to outlive the last frame in which
  // the action runs.
  CallFunc* mark(std::vector<int>& frames) {
    return CallFunc::create([this, &frames] { frames.push_back(now()); });
  }

  Node* node = nullptr;
  uint64_t startFrame = 0;
};

TEST_F(CompositeTiming, RepeatedStepStaysOnItsBeatOverManyRepeats) {
  std::vector<int> fired;
  run(Repeat::create(Sequence::create(DelayTime::create(0.2f), mark(fired)), 1000));
  runFrames(6000);
  ASSERT_EQ(fired.size(), 1000u);
  // 0.2 s is 6 frames, so the callbacks are due in frames 6, 12, 18 and so on to 6000. A rounding
  // error carried from one repeat to the next would sooner or later push one of them into a
  // neighbouring frame.
  for (size_t k = 0; k < fired.size(); ++k) ASSERT_EQ(fired[k], 6 * static_cast<int>(k + 1)) << "repeat " << k;
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTiming, CycleEndingMidFrameHandsItsLeftoverToTheNext) {
  // 0.25 s is 7.5 frames: the k-th callback is due at 7.5 k frames and fires in the first frame
  // that reaches it. Dropping the leftover would drift to one callback every 8 frames.
  std::vector<int> fired;
  run(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), mark(fired))));
  runFrames(3000);
  // 3000 frames divided by 7.5 make 400 cycles; the first four callbacks come in frames 8, 15, 23
  // and 30.
  ASSERT_EQ(fired.size(), 400u);
  for (size_t k = 0; k < fired.size(); ++k)
    ASSERT_EQ(fired[k], static_cast<int>(std::ceil(7.5 * static_cast<double>(k + 1)))) << "cycle " << k;
}

TEST_F(CompositeTiming, RepeatForeverFiresLikeTheUnrolledSequence) {
  std::vector<int> repeated, unrolled;
  run(RepeatForever::create(Sequence::create(mark(repeated), DelayTime::create(0.2f))));
  Node* other = Node::create();
  scene->addChild(other);
  std::vector<FiniteTimeAction*> steps;
  for (int i = 0; i < 20; ++i) {
    steps.push_back(mark(unrolled));
    steps.push_back(DelayTime::create(0.2f));
  }
  other->runAction(Sequence::createWithVector(steps));
  // One frame short of 20 full cycles: in frame 120 the endless repeat would fire a 21st time,
  // while the unrolled sequence has only 20 callbacks.
  runFrames(20 * 6 - 1);
  EXPECT_EQ(repeated.size(), 20u);
  EXPECT_EQ(repeated, unrolled);
  // The first callback fires as soon as the action is stepped, in frame 1. The delay counts from
  // the start of that same frame, so it ends in frame 6, not 7, and the next cycle's callback
  // fires there.
  EXPECT_EQ(std::vector<int>(repeated.begin(), repeated.begin() + 3), (std::vector<int>{1, 6, 12}));
}

TEST_F(CompositeTiming, RepeatInsideASequenceFinishesBeforeTheNextStep) {
  std::vector<int> inner, after;
  run(Sequence::create(Repeat::create(Sequence::create(DelayTime::create(0.1f), mark(inner)), 3), mark(after)));
  runFrames(12);
  EXPECT_EQ(inner, (std::vector<int>{3, 6, 9}));
  // The step after the repeat runs in the frame that ends the third round, without waiting for
  // frame 10.
  EXPECT_EQ(after, (std::vector<int>{9}));
}

TEST_F(CompositeTiming, RepeatOfAnInstantRunsEveryTimeInTheFirstFrame) {
  std::vector<int> fired;
  run(Sequence::create(Repeat::create(mark(fired), 3), mark(fired)));
  runFrames(3);
  // Three calls come from the repeat and the fourth from the step after it; nothing here takes
  // time, so all fall in frame 1.
  EXPECT_EQ(fired, (std::vector<int>{1, 1, 1, 1}));
}

// An instant uses up no time, so an endless repeat that went on until the frame's time was spent
// would never return. One call a frame is the limit.
TEST_F(CompositeTiming, RepeatForeverOfAnInstantRunsOnceAFrame) {
  std::vector<int> fired;
  run(RepeatForever::create(mark(fired)));
  runFrames(4);
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(CompositeTiming, CallbackStoppingItsRepeatEndsIt) {
  int calls = 0;
  // Declared before it is assigned because the callback refers to it; by the time the callback
  // first runs, it points to the repeat.
  RepeatForever* forever = nullptr;
  forever = RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                                     // The action is stopped from inside its own step, so
                                                     // the engine has to cope with losing it while it is
                                                     // still on the call stack. The calls come in frames
                                                     // 3, 6 and 9, and the remaining 21 frames must add
                                                     // none.
                                                     if (++calls == 3) node->stopAction(forever);
                                                   })));
  run(forever);
  runFrames(30);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A sequence of a type of its own: a repeat steps it through the general path, not directly.
class OwnSequence : public Sequence {
 public:
  static OwnSequence* create(const std::vector<FiniteTimeAction*>& steps) {
    auto* sequence = new OwnSequence();
    sequence->initWithActions(steps);
    sequence->autorelease();
    return sequence;
  }
};

TEST_F(CompositeTiming, RepeatedSequenceSteppedDirectlyMatchesTheGeneralPathToTheBit) {
  struct Case {
    std::string name;
    // A function rather than a ready list, because an action carries its own progress and target:
    // each of the two nodes needs a fresh set.
    std::function<std::vector<FiniteTimeAction*>(std::function<void()>)> steps;
  };
  const std::vector<Case> cases{
      {"moves and fades of uneven lengths",
       [](std::function<void()> call) {
         return std::vector<FiniteTimeAction*>{
             MoveBy::create(0.5f, {30.3f, 10.7f}),   FadeTo::create(0.3f, 120), CallFunc::create(call),
             MoveBy::create(0.5f, {-30.3f, -10.7f}), FadeTo::create(0.3f, 255), CallFunc::create(call)};
       }},
      {"steps ending between frames",
       [](std::function<void()> call) {
         return std::vector<FiniteTimeAction*>{MoveBy::create(0.07f, {1.1f, -2.3f}), CallFunc::create(call),
                                               FadeTo::create(0.13f, 7), MoveTo::create(0.11f, {5.5f, 9.25f})};
       }},
      {"instants and a step of no length among them",
       [](std::function<void()> call) {
         return std::vector<FiniteTimeAction*>{CallFunc::create(call), DelayTime::create(0), CallFunc::create(call),
                                               MoveBy::create(0.2f, {3, 4}), CallFunc::create(call)};
       }},
  };
  for (const Case& c : cases) {
    Node* direct = Node::create();
    Node* general = Node::create();
    scene->addChild(direct);
    scene->addChild(general);
    std::vector<int> directCalls, generalCalls;
    direct->runAction(
        RepeatForever::create(Sequence::createWithVector(c.steps([&] { directCalls.push_back(now()); }))));
    general->runAction(RepeatForever::create(OwnSequence::create(c.steps([&] { generalCalls.push_back(now()); }))));
    // Comparing after each frame catches a difference that would even out by the end of a cycle.
    for (int frame = 0; frame < 200; ++frame) {
      runFrames(1);
      ASSERT_TRUE(actions_test::sameState(actions_test::NodeState::of(direct), actions_test::NodeState::of(general), 0))
          << c.name << ", frame " << frame;
    }
    EXPECT_EQ(directCalls, generalCalls) << c.name;
    // Two empty lists would also be equal, so make sure the callbacks ran at all.
    EXPECT_FALSE(directCalls.empty()) << c.name;
    direct->removeFromParent();
    general->removeFromParent();
  }
}

TEST_F(CompositeTiming, SpawnPartsEndOnTheirOwnTimeAndTheSpawnOnTheLongest) {
  std::vector<int> shortPart, longPart, after;
  std::vector<int> order;
  // The longer part is listed first, so the spawn can't simply take its last part's length as its
  // own.
  run(Sequence::create(Spawn::create(Sequence::create(DelayTime::create(0.2f), mark(longPart)),
                                     Sequence::create(DelayTime::create(0.1f), mark(shortPart))),
                       CallFunc::create([&] {
                         after.push_back(now());
                         // Notes how many times the long part had fired when this step ran: 1
                         // means that it came first, although both fall in frame 6.
                         order.push_back(static_cast<int>(longPart.size()));
                       })));
  runFrames(10);
  EXPECT_EQ(shortPart, (std::vector<int>{3}));
  EXPECT_EQ(longPart, (std::vector<int>{6}));
  EXPECT_EQ(after, (std::vector<int>{6}));
  EXPECT_EQ(order, (std::vector<int>{1}));  // the step after the spawn runs after its longest part
}

TEST_F(CompositeTiming, SpawnInsideRepeatForeverRestartsAllParts) {
  std::vector<int> a, b;
  run(RepeatForever::create(Spawn::create(Sequence::create(DelayTime::create(0.1f), mark(a)),
                                          Sequence::create(DelayTime::create(0.2f), mark(b)))));
  runFrames(18);
  // The short part waits for the long one before it starts again, so it fires 3 frames into each
  // 6-frame cycle and not every 3 frames.
  EXPECT_EQ(a, (std::vector<int>{3, 9, 15}));
  EXPECT_EQ(b, (std::vector<int>{6, 12, 18}));
}

TEST_F(CompositeTiming, SpeedScalesTheInnerClock) {
  std::vector<int> fired;
  run(Speed::create(Sequence::create(DelayTime::create(0.2f), mark(fired)), 2));
  runFrames(6);
  EXPECT_EQ(fired, (std::vector<int>{3}));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTiming, SpeedChangedWhileRunningAppliesToTheRest) {
  std::vector<int> fired;
  Speed* speed = Speed::create(Sequence::create(DelayTime::create(0.2f), mark(fired)), 1);
  run(speed);
  runFrames(3);  // 0.1 s of the delay done
  speed->setSpeed(0.5f);
  runFrames(10);
  // The 0.1 s still to go takes 0.2 s at half speed, which is 6 frames after the first 3. Applying
  // the new speed to the time already done would give another frame.
  EXPECT_EQ(fired, (std::vector<int>{9}));
}

TEST_F(CompositeTiming, SpeedOverRepeatForeverKeepsTheFasterBeat) {
  std::vector<int> fired;
  run(Speed::create(RepeatForever::create(Sequence::create(DelayTime::create(0.2f), mark(fired))), 2));
  runFrames(12);
  EXPECT_EQ(fired, (std::vector<int>{3, 6, 9, 12}));
}

TEST_F(CompositeTiming, SpeedKeepsTheExactEndState) {
  node->setPosition(100.1f, 3.3f);
  run(Speed::create(MoveTo::create(0.7f, {0.3f, 700.7f}), 3.3f));
  // 0.7 s at 3.3 times the speed is about 6.4 frames, so the move ends partway through the 7th.
  runFrames(8);
  // Start plus difference can miss the target by a rounding error, so the end is compared with the
  // target itself.
  EXPECT_EQ(node->getPosition(), Vec2(0.3f, 700.7f));
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeTiming, FoundByTagWhileRunningAndGoneWhenDone) {
  Action* action = Repeat::create(DelayTime::create(0.1f), 2);
  action->setTag(42);
  run(action);
  // Two rounds of 3 frames end in the 6th, so after 5 the tag must still be found.
  runFrames(5);
  EXPECT_EQ(node->getActionByTag(42), action);
  runFrames(1);
  EXPECT_EQ(node->getActionByTag(42), nullptr);
}

TEST_F(CompositeTiming, NullInnerActionsGiveNoAction) {
  EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
  EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
  EXPECT_EQ(Speed::create(nullptr, 2), nullptr);
  // A spawn differs from the others: given a null it still returns an object, one that takes no
  // time.
  EXPECT_EQ(Spawn::create(static_cast<FiniteTimeAction*>(nullptr))->getDuration(), 0);
}

}  // namespace
