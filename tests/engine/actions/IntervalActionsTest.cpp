/*
 * Checks timed and composite actions by the state they leave on a node after an exact number of
 * frames. Two tables feed parameterised tests: one compares a running action and its clone with a
 * computed state, the other plays an action and its reverse and expects the start state back. The
 * tables hold factories, so actions are made inside the test body and not while the tables are
 * built. Separate tests cover several actions sharing one node, the timing of a reversed spawn,
 * and the point list behind the splines. Expected numbers rest on the start position (100, 200)
 * and on the fixed frame length.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "tests/engine/actions/NodeState.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using actions_test::NodeState;
using actions_test::sameState;

PointArray* points(const std::vector<Vec2>& list) {
  return PointArray::create(list);
}

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct StateCase {
  std::string name;
  std::function<FiniteTimeAction*()> make;
  int frames;
  // Applied to a copy of the start state, so a row names just the fields that change, and any
  // other field that moves fails the test.
  std::function<void(NodeState&)> expect;  // changes from the start state
  float tolerance = 1e-3f;                 // 0: exact
  // Runs before expect and changes both the nodes' real state and the base of the expected one; by
  // default the NodeState defaults stand.
  std::function<void(NodeState&)> start = [](NodeState&) {};
};

// Frames are 1/30 s: 3 frames are half of 0.2 s, 6 frames all of it.
const std::vector<StateCase>& stateCases() {
  // RotateTo rows correct the difference to the target by at most one turn: 0 to 270 becomes -90,
  // 350 to 10 becomes +20 (so 360 at half time), and 0 to 1500 becomes 1140. A difference of
  // exactly -180, from -90 to -270, is left as it is. In the Blink rows two blinks in 0.2 s take
  // three frames each, hidden for the first half: frame 1 is hidden, frame 2 shown, frame 4 hidden
  // again.
  static const std::vector<StateCase> cases = {
      {"MoveToHalfway",
       [] {
         return MoveTo::create(0.2f, {300, 400});
       },
       3,
       [](NodeState& s) {
         s.position = {200, 300};
       }},
      {"MoveToLandsExactly",
       [] {
         // Tolerance 0 on purpose: start + (end - start) can differ from end in the last bits of a
         // float, so the final frame has to give the target itself. The uneven start values make
         // such rounding likely to show.
         return MoveTo::create(0.2f, {33.3f, 0.7f});
       },
       6,
       [](NodeState& s) {
         s.position = {33.3f, 0.7f};
       },
       0,
       [](NodeState& s) {
         s.position = {100.1f, 200.9f};
       }},
      {"MoveToInNoTimeTakesEffectFirstFrame",
       [] {
         // A zero duration must not turn into a division by zero: a NaN position would fail the
         // exact comparison, as NaN equals nothing.
         return MoveTo::create(0, {1, 2});
       },
       1,
       [](NodeState& s) {
         s.position = {1, 2};
       },
       0},
      {"MoveByHalfway",
       [] {
         // Half of (30, -60) is (15, -30), added to (100, 200).
         return MoveBy::create(0.2f, {30, -60});
       },
       3,
       [](NodeState& s) {
         s.position = {115, 170};
       }},
      {"MoveByEnd",
       [] {
         return MoveBy::create(0.2f, {30, -60});
       },
       6,
       [](NodeState& s) {
         s.position = {130, 140};
       }},
      {"JumpByTopOfTheHop",
       [] {
         // In the middle of a single hop the node is at full height: x is 100 + 30, y is 200 + 50.
         return JumpBy::create(0.2f, {60, 0}, 50, 1);
       },
       3,
       [](NodeState& s) {
         s.position = {130, 250};
       }},
      {"JumpByEnd",
       [] {
         // With two hops the height is back at 0 at the end, so just the (60, 0) travel remains.
         return JumpBy::create(0.2f, {60, 0}, 50, 2);
       },
       6,
       [](NodeState& s) {
         s.position = {160, 200};
       }},
      {"JumpToTopOfFirstOfTwoHops",
       [] {
         // Three of twelve frames are a quarter of the time, which is the top of the first of two
         // hops. x is 100 - 80 / 4 = 80; y is 200 + 40 / 4 + 30 = 240.
         return JumpTo::create(0.4f, {20, 240}, 30, 2);
       },
       3,
       [](NodeState& s) {
         s.position = {80, 240};
       }},
      {"JumpToLandsExactly",
       [] {
         return JumpTo::create(0.4f, {13.7f, 200.1f}, 30, 2);
       },
       12,
       [](NodeState& s) {
         s.position = {13.7f, 200.1f};
       },
       0},
      {"BezierByHalfway",
       [] {
         // The end point comes first, then the two control points. At half time the cubic weights
         // are 3/8, 3/8 and 1/8 for the controls and the end: x is 0 + 37.5 + 12.5 = 50, y is 37.5
         // + 37.5 + 0 = 75, both added to the start.
         return BezierBy::create(0.2f, {{100, 0}, {0, 100}, {100, 100}});
       },
       3,
       [](NodeState& s) {
         s.position = {150, 275};
       }},
      {"BezierByEnd",
       [] {
         return BezierBy::create(0.2f, {{100, 0}, {0, 100}, {100, 100}});
       },
       6,
       [](NodeState& s) {
         s.position = {200, 200};
       }},
      {"BezierToLandsExactly",
       [] {
         // Here the first point is the absolute end, and it must be hit without rounding.
         return BezierTo::create(0.2f, {{0.3f, 7.7f}, {0, 100}, {100, 100}});
       },
       6,
       [](NodeState& s) {
         s.position = {0.3f, 7.7f};
       },
       0},
      {"SplineToPassesThroughAPoint",
       [] {
         // Four points make three segments of 0.2 s, so six frames end exactly on the second
         // point.
         return CardinalSplineTo::create(0.6f, points({{100, 200}, {200, 300}, {300, 200}, {400, 300}}), 0);
       },
       6,
       [](NodeState& s) {
         s.position = {200, 300};
       }},
      {"SplineToMidSegment",
       [] {
         // Nine frames are the middle of the second segment. With tension 0 the weights there are
         // -1/16, 9/16, 9/16 and -1/16: x is (9 * 500 - 500) / 16 = 250, and y comes to the same.
         return CardinalSplineTo::create(0.6f, points({{100, 200}, {200, 300}, {300, 200}, {400, 300}}), 0);
       },
       9,
       [](NodeState& s) {
         s.position = {250, 250};
       }},
      {"SplineToLandsExactly",
       [] {
         return CardinalSplineTo::create(0.6f, points({{10, 20}, {200, 300}, {0.3f, 0.9f}}), 0);
       },
       18,
       [](NodeState& s) {
         s.position = {0.3f, 0.9f};
       },
       0},
      {"SplineToStartsAtItsFirstPoint",
       [] {
         // The path begins at its own first point and not where the node stands, so the node leaps
         // from (100, 200) in the first frame. The wide tolerance of 5 leaves room for the little
         // way travelled along the curve in that frame.
         return CardinalSplineTo::create(3, points({{10, 20}, {200, 300}, {400, 0}}), 0);
       },
       1,
       [](NodeState& s) {
         s.position = {10, 20};
       },
       5},
      {"SplineByMidSegment",
       [] {
         // The points are offsets from the start position: the middle of the second segment is
         // (150, 50), which gives (250, 250).
         return CardinalSplineBy::create(0.6f, points({{0, 0}, {100, 100}, {200, 0}, {300, 100}}), 0);
       },
       9,
       [](NodeState& s) {
         s.position = {250, 250};
       }},
      {"SplineByEnd",
       [] {
         return CardinalSplineBy::create(0.6f, points({{0, 0}, {100, 100}, {200, 0}, {300, 100}}), 0);
       },
       18,
       [](NodeState& s) {
         s.position = {400, 300};
       }},
      {"ScaleToHalfway", [] { return ScaleTo::create(0.2f, 2); }, 3, [](NodeState& s) { s.scaleX = s.scaleY = 1.5f; }},
      {"ScaleToLandsExactly", [] { return ScaleTo::create(0.2f, 1.3f); }, 6,
       [](NodeState& s) { s.scaleX = s.scaleY = 1.3f; }, 0, [](NodeState& s) { s.scaleX = s.scaleY = 0.1f; }},
      {"ScaleToSeparateAxes", [] { return ScaleTo::create(0.2f, 3, 0.5f); }, 3,
       [](NodeState& s) { s.scaleX = 2, s.scaleY = 0.75f; }},
      {"ScaleByMultipliesTheStartScale", [] { return ScaleBy::create(0.2f, 2, 3); }, 6,
       [](NodeState& s) { s.scaleX = 3, s.scaleY = 4.5f; }, 1e-3f, [](NodeState& s) { s.scaleX = s.scaleY = 1.5f; }},
      {"RotateToHalfway", [] { return RotateTo::create(0.2f, 90); }, 3, [](NodeState& s) { s.rotation = 45; }},
      {"RotateToLandsExactly", [] { return RotateTo::create(0.2f, 90); }, 6, [](NodeState& s) { s.rotation = 90; }, 0},
      {"RotateToTurnsTheShortWay", [] { return RotateTo::create(0.2f, 270); }, 6,
       [](NodeState& s) { s.rotation = -90; }, 0},
      {"RotateToShortWayAcrossZero", [] { return RotateTo::create(0.2f, 10); }, 3,
       [](NodeState& s) { s.rotation = 360; }, 1e-3f, [](NodeState& s) { s.rotation = 350; }},
      {"RotateToFromNegativeTurnsBack", [] { return RotateTo::create(0.2f, -270); }, 6,
       [](NodeState& s) { s.rotation = -270; }, 0, [](NodeState& s) { s.rotation = -90; }},
      {"RotateToFarAngleStillSpins", [] { return RotateTo::create(0.2f, 1500); }, 6,
       [](NodeState& s) { s.rotation = 1140; }, 0},
      {"RotateByHalfway", [] { return RotateBy::create(0.2f, 400); }, 3, [](NodeState& s) { s.rotation = 200; }},
      {"RotateByEnd", [] { return RotateBy::create(0.2f, 400); }, 6, [](NodeState& s) { s.rotation = 430; }, 1e-3f,
       [](NodeState& s) { s.rotation = 30; }},
      {"FadeToHalfway", [] { return FadeTo::create(0.2f, 55); }, 3, [](NodeState& s) { s.opacity = 155; }},
      {"FadeToEnd", [] { return FadeTo::create(0.2f, 55); }, 6, [](NodeState& s) { s.opacity = 55; }},
      {"FadeToInNoTime", [] { return FadeTo::create(0, 0); }, 1, [](NodeState& s) { s.opacity = 0; }},
      {"FadeOutEnd", [] { return FadeOut::create(0.2f); }, 6, [](NodeState& s) { s.opacity = 0; }},
      {"FadeInEnd", [] { return FadeIn::create(0.2f); }, 6, [](NodeState& s) { s.opacity = 255; }, 0,
       [](NodeState& s) { s.opacity = 0; }},
      {"TintToHalfway", [] { return TintTo::create(0.2f, 55, 155, 255); }, 3,
       [](NodeState& s) {
         // Halfway from white: 255 to 55 gives 155, 255 to 155 gives 205, and the last channel
         // already has its target.
         s.color = {155, 205, 255};
       }},
      {"TintToEnd",
       [] {
         return TintTo::create(0.2f, Color3B{55, 155, 0});
       },
       6,
       [](NodeState& s) {
         s.color = {55, 155, 0};
       }},
      {"TintByStaysInRange", [] { return TintBy::create(0.2f, -55, -300, 10); }, 6,
       [](NodeState& s) {
         // 255 - 300 stops at 0 and 255 + 10 stops at 255; a channel that wrapped round in its
         // byte would give 211 and 9.
         s.color = {200, 0, 255};
       }},
      {"BlinkHiddenInFirstHalfOfABlink", [] { return Blink::create(0.2f, 2); }, 1,
       [](NodeState& s) { s.visible = false; }},
      {"BlinkShownInSecondHalf", [] { return Blink::create(0.2f, 2); }, 2, [](NodeState&) {}},
      {"BlinkHiddenAgainInSecondBlink", [] { return Blink::create(0.2f, 2); }, 4,
       [](NodeState& s) { s.visible = false; }},
      {"BlinkEndsAsItStarted", [] { return Blink::create(0.2f, 3); }, 6, [](NodeState& s) { s.visible = false; }, 0,
       [](NodeState& s) { s.visible = false; }},
      {"DelayChangesNothing", [] { return DelayTime::create(0.2f); }, 6, [](NodeState&) {}, 0},
      {"Place",
       [] {
         return Place::create({5.5f, 6.25f});
       },
       1,
       [](NodeState& s) {
         s.position = {5.5f, 6.25f};
       },
       0},
      {"Hide", [] { return Hide::create(); }, 1, [](NodeState& s) { s.visible = false; }},
      {"Show", [] { return Show::create(); }, 1, [](NodeState& s) { s.visible = true; }, 0,
       [](NodeState& s) { s.visible = false; }},
      {"ToggleVisibility", [] { return ToggleVisibility::create(); }, 1, [](NodeState& s) { s.visible = false; }},
      {"SpawnEndsEveryPart",
       [] {
         // The parts last 0.2, 0.1 and 0 s. The spawn takes as long as its longest part, and the
         // shorter ones must still hold their exact end values when it finishes.
         return Spawn::create(MoveTo::create(0.2f, {0.3f, 0.7f}), FadeTo::create(0.1f, 7), RotateTo::create(0, 33));
       },
       6,
       [](NodeState& s) {
         s.position = {0.3f, 0.7f}, s.opacity = 7, s.rotation = 33;
       },
       0},
      {"SpawnShorterPartEndsEarly",
       [] {
         // At frame 3 the fade is over while the move is half done, 100 + 30.
         return Spawn::create(MoveBy::create(0.2f, {60, 0}), FadeTo::create(0.1f, 5));
       },
       3,
       [](NodeState& s) {
         s.position = {130, 200}, s.opacity = 5;
       }},
      {"RepeatAddsUpByMoves",
       [] {
         // Each round starts where the one before ended, so five rounds of three frames add 5 *
         // 10.
         return Repeat::create(MoveBy::create(0.1f, {10, 0}), 5);
       },
       15,
       [](NodeState& s) {
         s.position = {150, 200};
       }},
      {"RepeatEndsOnInnerEndState",
       [] { return Repeat::create(Sequence::create(FadeTo::create(0.1f, 0), FadeTo::create(0.1f, 200)), 3); }, 18,
       [](NodeState& s) { s.opacity = 200; }, 0},
      {"RepeatMidCycle",
       [] {
         // Nine frames are one full round of six, worth 30, and half of the next, worth 15.
         return Repeat::create(MoveBy::create(0.2f, {30, 0}), 4);
       },
       9,
       [](NodeState& s) {
         s.position = {145, 200};
       }},
  };
  return cases;
}

class ActionEndStates : public testing_support::EngineTest, public ::testing::WithParamInterface<StateCase> {};

// The action and its clone, run on two nodes, both give the expected state.
TEST_P(ActionEndStates, ReachExpectedState) {
  const StateCase& c = GetParam();
  NodeState start;
  c.start(start);
  NodeState expected = start;
  c.expect(expected);
  FiniteTimeAction* action = c.make();
  // Cloned before the original runs, so the copy is taken from an action that has not started.
  FiniteTimeAction* copy = action->clone();
  Node* original = Node::create();
  Node* cloned = Node::create();
  for (Node* node : {original, cloned}) {
    scene->addChild(node);
    // Comes before runAction, because relative actions and interpolation count from the state the
    // node has when they start.
    start.applyTo(node);
  }
  original->runAction(action);
  cloned->runAction(copy);
  // Both nodes are in the scene, so the same frames drive the action and its clone, and neither
  // may disturb the other.
  runFrames(c.frames);
  EXPECT_TRUE(sameState(NodeState::of(original), expected, c.tolerance));
  EXPECT_TRUE(sameState(NodeState::of(cloned), expected, c.tolerance)) << "clone";
}

INSTANTIATE_TEST_SUITE_P(Table, ActionEndStates, ::testing::ValuesIn(stateCases()),
                         [](const auto& info) { return info.param.name; });

struct ReverseCase {
  std::string name;
  std::function<FiniteTimeAction*()> make;
};

class ReverseRoundTrip : public testing_support::EngineTest, public ::testing::WithParamInterface<ReverseCase> {};

// An action followed by its reverse leaves the node as it was.
TEST_P(ReverseRoundTrip, ReturnsToStart) {
  FiniteTimeAction* forward = GetParam().make();
  // Reversed before the forward action has run, so the way back cannot depend on a start state
  // read from the node. That is why the table below has relative actions and none that go to an
  // absolute target.
  FiniteTimeAction* back = forward->reverse();
  // Fatal on failure, since the sequence below needs a real second action.
  ASSERT_NE(back, nullptr);
  Node* node = Node::create();
  scene->addChild(node);
  NodeState start;
  // With 100 in each channel the TintBy row goes to (150, 0, 120) and back without leaving 0 to
  // 255. From white, the +50 would be cut off at 255 and the sum would no longer be symmetric.
  start.color = {100, 100, 100};
  // Unequal scales make the ScaleBy row notice swapped axes or a scale that returns to 1 instead
  // of its start: x goes 2, 8, 2 and y goes 1, 0.5, 1.
  start.scaleX = 2;
  start.applyTo(node);
  node->runAction(Sequence::create(forward, back));
  // Two seconds, well over the longest round trip here, 0.3 s each way.
  runFrames(60);
  // Shows that the sequence has ended, so the comparison is not made on a node still on its way.
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  EXPECT_TRUE(sameState(NodeState::of(node), start, 1e-2f));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReverseRoundTrip,
    ::testing::Values(ReverseCase{"MoveBy",
                                  [] {
                                    return MoveBy::create(0.2f, {30, -60});
                                  }},
                      ReverseCase{"JumpBy",
                                  [] {
                                    return JumpBy::create(0.3f, {30, 10}, 40, 3);
                                  }},
                      ReverseCase{"BezierBy",
                                  [] {
                                    return BezierBy::create(0.2f, {{100, 0}, {0, 100}, {100, 100}});
                                  }},
                      ReverseCase{"SplineBy",
                                  [] {
                                    return CardinalSplineBy::create(0.3f, points({{0, 0}, {50, 80}, {-20, 40}}), 0);
                                  }},
                      ReverseCase{"ScaleBy", [] { return ScaleBy::create(0.2f, 4, 0.5f); }},
                      ReverseCase{"RotateBy", [] { return RotateBy::create(0.2f, -135); }},
                      ReverseCase{"TintBy", [] { return TintBy::create(0.2f, 50, -100, 20); }},
                      ReverseCase{"Blink", [] { return Blink::create(0.2f, 3); }},
                      ReverseCase{"Sequence",
                                  [] {
                                    return Sequence::create(MoveBy::create(0.1f, {5, 0}), RotateBy::create(0.1f, 9));
                                  }},
                      ReverseCase{"Spawn",
                                  [] {
                                    return Spawn::create(MoveBy::create(0.2f, {60, 0}), RotateBy::create(0.1f, 90));
                                  }},
                      ReverseCase{"Repeat",
                                  [] {
                                    return Repeat::create(MoveBy::create(0.1f, {10, 5}), 3);
                                  }},
                      ReverseCase{"Ease",
                                  [] {
                                    return EaseBackIn::create(MoveBy::create(0.2f, {40, 0}));
                                  }},
                      ReverseCase{"HideShow", [] { return Hide::create(); }}),
    [](const auto& info) { return info.param.name; });

class StackingMoves : public testing_support::EngineTest {
 protected:
  // Adds the node to the scene before returning it, because the frames have to reach it, and sets
  // the position the expected sums start from.
  Node* node() {
    Node* n = Node::create();
    scene->addChild(n);
    n->setPosition(100, 200);
    return n;
  }
};

TEST_F(StackingMoves, ByMovesOnOneNodeAddUp) {
  Node* n = node();
  // All three write the position in the same frames. Each must add its own change to what it
  // finds; writing start + offset would wipe out the others.
  n->runAction(MoveBy::create(0.2f, {30, 0}));
  n->runAction(JumpBy::create(0.2f, {0, 40}, 25, 1));
  n->runAction(BezierBy::create(0.1f, {{-10, 0}, {0, 20}, {-10, 20}}));
  runFrames(3);
  // Halfway: 15 + 0 + (-10), 20 + 25 + 0 (the bezier ends where it started vertically).
  EXPECT_NEAR(n->getPositionX(), 105, 1e-3);
  EXPECT_NEAR(n->getPositionY(), 245, 1e-3);
  // At the end x is 100 + 30 + 0 - 10 = 120 and y is 200 + 0 + 40 + 0 = 240, with the hop back on
  // the ground.
  runFrames(3);
  EXPECT_NEAR(n->getPositionX(), 120, 1e-3);
  EXPECT_NEAR(n->getPositionY(), 240, 1e-3);
}

TEST_F(StackingMoves, ByMoveFollowsAPositionSetWhileItRuns) {
  Node* n = node();
  n->runAction(MoveBy::create(0.2f, {30, 0}));
  runFrames(3);
  // Keeps x at 115 and moves y alone. The rest of the move must carry on from here: x gains the
  // other 15, and y stays at 500 because the move has no vertical part.
  n->setPosition(n->getPositionX(), 500);
  runFrames(3);
  EXPECT_NEAR(n->getPositionX(), 130, 1e-3);
  EXPECT_NEAR(n->getPositionY(), 500, 1e-3);
}

TEST_F(StackingMoves, RotationsAddUp) {
  Node* n = node();
  n->runAction(RotateBy::create(0.2f, 90));
  n->runAction(RotateBy::create(0.1f, -30));
  runFrames(6);
  EXPECT_NEAR(n->getRotation(), 60, 1e-3);
}

TEST_F(StackingMoves, ReversedSpawnHoldsItsShorterPartUntilTheEnd) {
  Node* n = node();
  auto* spawn = Spawn::create(MoveBy::create(0.2f, {60, 0}), RotateBy::create(0.1f, 90));
  // Forward takes six frames and so does the way back. The turn fills just the first half of the
  // spawn, so in reverse its idle half comes first.
  n->runAction(Sequence::create(spawn, spawn->reverse()));
  runFrames(6 + 3);
  // Three frames into the way back the move has undone half of its 60, from 160 to 130.
  EXPECT_NEAR(n->getPositionX(), 130, 1e-3);
  EXPECT_NEAR(n->getRotation(), 90, 1e-3);  // the turn back waits for the second half
  runFrames(3);
  EXPECT_NEAR(n->getRotation(), 0, 1e-3);
}

// Autoreleased objects need a frame end (or the fixture's tear-down) to go.
class PointArrayTest : public testing_support::EngineTest {};

TEST_F(PointArrayTest, CloneAndReverseKeepThePoints) {
  // Held by a RefPtr through the whole test. The 20 adds no points: the count is 3 after three
  // additions.
  RefPtr<PointArray> list = PointArray::create(20);
  list->addControlPoint({1, 2});
  list->addControlPoint({3, 4});
  list->addControlPoint({5, 6});
  EXPECT_EQ(list->count(), 3u);
  EXPECT_EQ(list->clone()->getControlPoints(), list->getControlPoints());
  EXPECT_EQ(list->reverse()->getControlPoints(), (std::vector<Vec2>{{5, 6}, {3, 4}, {1, 2}}));
  // An index outside the list is clamped to its nearest end: -1 reads the first point and 7 the
  // last of three. An empty list has no end to clamp to and gives a default Vec2.
  EXPECT_EQ(list->getControlPointAtIndex(-1), Vec2(1, 2));
  EXPECT_EQ(list->getControlPointAtIndex(7), Vec2(5, 6));
  EXPECT_EQ(PointArray::create(0)->getControlPointAtIndex(0), Vec2());
}

}  // namespace
