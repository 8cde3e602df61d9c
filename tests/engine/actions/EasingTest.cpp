/*
 * Checks the easing curves first as plain functions of time from 0 to 1, then as wrappers that
 * bend the time of an inner action on a node. The first tests call easeValue directly; the others
 * run actions for a set number of frames, at 30 a second, and read the node's position. Reversing
 * an ease is covered too, for both the curve and the inner move.
 */
#include <string>
#include <vector>

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

struct CurvePoint {
  EaseCurve curve;
  float t;
  // The exponent for the Rate curves and the period for the elastic ones; the table gives 0 for
  // the rest.
  float parameter;
  float expected;
};

TEST(EaseCurves, ValuesAtKnownPoints) {
  const CurvePoint points[] = {
      {EaseCurve::RateIn, 0.5f, 2, 0.25f},
      {EaseCurve::RateOut, 0.25f, 2, 0.5f},
      // Half of (2u) cubed below one half, one minus half of (2 - 2u) cubed above.
      {EaseCurve::RateInOut, 0.25f, 3, 0.0625f},
      {EaseCurve::RateInOut, 0.75f, 3, 0.9375f},
      {EaseCurve::QuadraticIn, 0.5f, 0, 0.25f},
      {EaseCurve::QuadraticOut, 0.5f, 0, 0.75f},
      {EaseCurve::QuadraticInOut, 0.25f, 0, 0.125f},
      {EaseCurve::QuadraticInOut, 0.75f, 0, 0.875f},
      {EaseCurve::SineIn, 0.5f, 0, 0.2928932f},
      {EaseCurve::SineOut, 0.5f, 0, 0.7071068f},
      {EaseCurve::SineInOut, 0.25f, 0, 0.1464466f},
      {EaseCurve::ExponentialIn, 0.9f, 0, 0.5f},
      {EaseCurve::ExponentialOut, 0.1f, 0, 0.5f},
      {EaseCurve::ExponentialInOut, 0.45f, 0, 0.25f},
      {EaseCurve::BackIn, 0.5f, 0, -0.0876975f},
      {EaseCurve::BackOut, 0.5f, 0, 1.0876975f},
      {EaseCurve::BounceOut, 0.5f, 0, 0.765625f},
      {EaseCurve::BounceIn, 0.5f, 0, 0.234375f},
      {EaseCurve::BounceInOut, 0.75f, 0, 0.8828125f},
      {EaseCurve::ElasticOut, 0.5f, 0.3f, 1.015625f},
      {EaseCurve::ElasticIn, 0.5f, 0.3f, -0.015625f},
  };
  for (const CurvePoint& p : points)
    EXPECT_NEAR(easeValue(p.curve, p.t, p.parameter), p.expected, 1e-5f) << static_cast<int>(p.curve) << " at " << p.t;
}

// A new curve has to be added here by hand, or the tests that loop over the curves pass it by.
const EaseCurve kAllCurves[] = {
    EaseCurve::RateIn,       EaseCurve::RateOut,        EaseCurve::RateInOut,      EaseCurve::QuadraticIn,
    EaseCurve::QuadraticOut, EaseCurve::QuadraticInOut, EaseCurve::SineIn,         EaseCurve::SineOut,
    EaseCurve::SineInOut,    EaseCurve::ExponentialIn,  EaseCurve::ExponentialOut, EaseCurve::ExponentialInOut,
    EaseCurve::BackIn,       EaseCurve::BackOut,        EaseCurve::BackInOut,      EaseCurve::BounceIn,
    EaseCurve::BounceOut,    EaseCurve::BounceInOut,    EaseCurve::ElasticIn,      EaseCurve::ElasticOut,
    EaseCurve::ElasticInOut,
};

float parameterFor(EaseCurve curve) {
  // Relies on the order of the enum: the three Rate curves must come no later than RateInOut and
  // the others after it. The rest get 0.3, which matters to the elastic curves as their period.
  return curve <= EaseCurve::RateInOut ? 2.0f : 0.3f;
}

TEST(EaseCurves, NoJumpAtEitherEnd) {
  for (EaseCurve curve : kAllCurves) {
    // The points lie just inside the ends, where a special case for exactly 0 or 1 can't hide a
    // jump. The tolerance leaves room for curves that start slightly off: 2 to the power of -10 is
    // about 0.001.
    EXPECT_NEAR(easeValue(curve, 1e-6f, parameterFor(curve)), 0, 2e-3f) << static_cast<int>(curve);
    EXPECT_NEAR(easeValue(curve, 1 - 1e-6f, parameterFor(curve)), 1, 2e-3f) << static_cast<int>(curve);
  }
}

class EasedActions : public testing_support::EngineTest {
 protected:
  Node* node(Vec2 position = {100, 200}) {
    Node* n = Node::create();
    scene->addChild(n);
    n->setPosition(position);
    return n;
  }
};

TEST_F(EasedActions, EveryCurveAndItsMirrorLandOnTheExactEnd) {
  for (EaseCurve curve : kAllCurves) {
    Node* forward = node({100.1f, 200.9f});
    Node* mirrored = node({100.1f, 200.9f});
    ActionEase* ease = ActionEase::create(curve, MoveTo::create(0.2f, {33.3f, 0.7f}), parameterFor(curve));
    forward->runAction(ease);
    // The reverse plays the mirrored curve over the reversed move.
    mirrored->runAction(
        ActionEase::create(curve, MoveBy::create(0.2f, {66.8f, 200.2f}), parameterFor(curve))->reverse());
    runFrames(6);
    EXPECT_EQ(forward->getPosition(), Vec2(33.3f, 0.7f)) << static_cast<int>(curve);
    EXPECT_NEAR(mirrored->getPositionX(), 33.3f, 1e-3f) << static_cast<int>(curve);
    EXPECT_NEAR(mirrored->getPositionY(), 0.7f, 1e-3f) << static_cast<int>(curve);
  }
}

TEST_F(EasedActions, NamedWrappersBendTheInnerTime) {
  Node* inOut = node();
  Node* bounce = node({360, 1100});
  inOut->runAction(EaseInOut::create(MoveBy::create(0.4f, {100, 0}), 3));
  bounce->runAction(
      Sequence::create(MoveBy::create(0.35f, {0, -200}), EaseBounceOut::create(MoveBy::create(0.35f, {0, -100}))));
  runFrames(3);  // a quarter of the eased move
  // A quarter of the time at rate 3 is half of 0.5 cubed, 0.0625, so 6.25 of the 100 units.
  EXPECT_NEAR(inOut->getPositionX(), 106.25f, 1e-3f);
  runFrames(30);
  // Both moves have ended by then, 21 frames in all: 1100 - 200 - 100 = 800.
  EXPECT_NEAR(bounce->getPositionY(), 800, 1e-3f);
}

TEST_F(EasedActions, ElasticDefaultPeriodIsPointThree) {
  Node* byDefault = node();
  Node* explicitPeriod = node();
  byDefault->runAction(EaseElasticOut::create(MoveBy::create(0.3f, {100, 0})));
  explicitPeriod->runAction(EaseElasticOut::create(MoveBy::create(0.3f, {100, 0}), 0.3f));
  runFrames(4);
  EXPECT_FLOAT_EQ(byDefault->getPositionX(), explicitPeriod->getPositionX());
  // Frame 4 of 9 is on the first swing past the target at 200, where a different period would give
  // a clearly different position.
  EXPECT_GT(byDefault->getPositionX(), 200);  // elastic overshoots early
}

TEST_F(EasedActions, ReversedEaseInPlaysTheMirroredCurve) {
  Node* n = node();
  ActionEase* in = EaseIn::create(MoveBy::create(0.2f, {100, 0}), 2);
  n->runAction(in->reverse());
  runFrames(3);
  // Bending time by the inverse power, the square root of 0.5, would leave the node near 29.3
  // instead.
  EXPECT_NEAR(n->getPositionX(), 25, 1e-3f);  // 1 - (1 - 0.5)^2 of -100
}

TEST_F(EasedActions, CallbacksInsideAnEasedSequenceFireOnTheEasedTime) {
  Node* n = node();
  uint64_t start = director->getTotalFrames();
  std::vector<uint64_t> fired;
  auto mark = [&] { return CallFunc::create([&] { fired.push_back(director->getTotalFrames() - start); }); };
  // Halfway through the sequence is reached when t^2 = 0.5, at 0.141 s: the 5th frame.
  n->runAction(EaseIn::create(
      Sequence::create(MoveBy::create(0.1f, {10, 0}), mark(), MoveBy::create(0.1f, {10, 0}), mark()), 2));
  runFrames(8);
  // In frame 4 the eased time is (4/6) squared, 0.44, and in frame 5 it is 0.69, past the first
  // callback at one half. The second needs the full time, frame 6. Without easing the first would
  // fire in frame 3.
  EXPECT_EQ(fired, (std::vector<uint64_t>{5, 6}));
  EXPECT_NEAR(n->getPositionX(), 120, 1e-3f);
}

}  // namespace
