/*
 * Checks which part of a picture a ProgressTimer shows, as a bar or as a radial sweep, and how the
 * progress actions change its percentage over time. The shape tests read barRects() and
 * radialPolygon() directly, in fractions of the picture from 0 to 1, and need no stage. The
 * drawing and action tests add the timer to the scene first, since they depend on running frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/ProgressActions.h"
#include "engine/render/ProgressTimer.h"
#include "tests/engine/fx/FxTest.h"

namespace {

using engine::ProgressTimer;
using engine::Rect;
using engine::Vec2;

class ProgressTimerTest : public testing_support::FxTest {
 protected:
  // The timer is returned off stage; a test that draws it or runs actions must add it to the
  // scene. The type has to be set because a new timer is radial, as the sweep tests below rely on.
  ProgressTimer* bar(Vec2 midpoint, Vec2 rate, float percentage) {
    ProgressTimer* timer = ProgressTimer::create(engine::Sprite::create("bar.png"));
    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint(midpoint);
    timer->setBarChangeRate(rate);
    timer->setPercentage(percentage);
    return timer;
  }
};

// Compares with a tolerance, as the fractions come from float arithmetic.
void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-5);
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-5);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-5);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-5);
}

TEST_F(ProgressTimerTest, ABarShowsThePartItsMidpointAndChangeRateGive) {
  struct Case {
    Vec2 midpoint, rate;
    float percentage;
    Rect shown;
  };
  // An axis with rate 1 shows the percentage, and one with rate 0 shows its full length whatever
  // the midpoint. The hidden part is shared out by the midpoint: at 25 percent with midpoint 1 the
  // bar starts at 1 * (1 - 0.25) = 0.75, and at 50 percent with midpoint 0.5 it starts at 0.25.
  // Zero percent still gives one rectangle, of no width.
  const Case cases[] = {
      {{0, 0}, {1, 0}, 25, {0, 0, 0.25f, 1}},           // grows from the left
      {{0, 1}, {1, 0}, 40, {0, 0, 0.4f, 1}},            // shrinks towards its left end
      {{1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},       // grows from the right
      {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},  // from the middle out
      {{0, 0}, {0, 1}, 30, {0, 0, 1, 0.3f}},            // grows upwards
      {{0, 0}, {1, 0}, 100, {0, 0, 1, 1}},
      {{0, 0}, {1, 0}, 0, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    std::vector<Rect> rects = bar(c.midpoint, c.rate, c.percentage)->barRects();
    ASSERT_EQ(rects.size(), 1u);
    expectRect(rects[0], c.shown);
  }
}

TEST_F(ProgressTimerTest, ABarDrawsItsPartOfThePicture) {
  ProgressTimer* timer = bar({0, 0}, {1, 0}, 25);
  timer->setAnchorPoint({0, 0});
  timer->setPosition(10, 20);
  scene->addChild(timer);
  runFrames(1);
  auto quads = drawn(engine::DrawList::Kind::Quad);
  ASSERT_EQ(quads.size(), 1u);
  const engine::DrawQuad& quad = quads[0].quad;
  EXPECT_FLOAT_EQ(quad.corners[0].x, 10);
  EXPECT_FLOAT_EQ(quad.corners[3].x, 35);  // a quarter of 100 points
  EXPECT_FLOAT_EQ(quad.corners[3].y, 40);
  ASSERT_NE(quad.texture, nullptr);
  // The source is cut along with the corners, so the picture is cropped and not squeezed.
  EXPECT_EQ(quad.source, Rect(0, 0, 25, 20));
}

TEST_F(ProgressTimerTest, AReversedBarShowsTheRest) {
  ProgressTimer* timer = bar({0, 0}, {1, 0}, 25);
  timer->setReverseDirection(true);
  std::vector<Rect> rects = timer->barRects();
  ASSERT_EQ(rects.size(), 1u);
  // The bar would fill 0 to 0.25; reversed, it fills 0.25 to 1.
  expectRect(rects[0], {0.25f, 0, 0.75f, 1});
}

TEST_F(ProgressTimerTest, ARadialSweepGoesClockwiseFromTwelve) {
  struct Case {
    float percentage;
    bool reverse;
    std::vector<Vec2> polygon;
  };
  // Each polygon starts at the centre and the middle of the top edge, then takes in the picture's
  // corners as the sweep passes them and ends where the hand meets the edge. A quarter passes (1,
  // 1) and stops at (1, 0.5); a half also passes (1, 0). Reversed, the same quarter runs
  // counter-clockwise through (0, 1). At zero there are no points at all.
  const Case cases[] = {
      {25, false, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}}},
      {50, false, {{0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}}},
      {25, true, {{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}},
      {0, false, {}},
  };
  for (const Case& c : cases) {
    ProgressTimer* timer = ProgressTimer::create(engine::Sprite::create("bar.png"));
    timer->setPercentage(c.percentage);
    timer->setReverseDirection(c.reverse);
    std::vector<Vec2> polygon = timer->radialPolygon();
    // Must stop the test on a mismatch, because the loop indexes both lists by the same k.
    ASSERT_EQ(polygon.size(), c.polygon.size()) << c.percentage;
    for (size_t k = 0; k < polygon.size(); ++k) {
      EXPECT_NEAR(polygon[k].x, c.polygon[k].x, 1e-5) << c.percentage << " point " << k;
      EXPECT_NEAR(polygon[k].y, c.polygon[k].y, 1e-5) << c.percentage << " point " << k;
    }
  }
}

TEST_F(ProgressTimerTest, ARadialSweepMasksThePictureWithItsFan) {
  ProgressTimer* timer = ProgressTimer::create(engine::Sprite::create("bar.png"));
  timer->setPercentage(50);
  scene->addChild(timer);
  runFrames(1);
  const auto& commands = director->getLastDrawList().commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, engine::DrawList::Kind::ClipBegin);
  EXPECT_EQ(director->getLastDrawList().stencil(commands[0]).size(), 3u);  // five points fan into three triangles
  // Not inverted: the picture shows inside the fan, not outside it.
  EXPECT_FALSE(commands[0].inverted);
  EXPECT_EQ(commands[1].kind, engine::DrawList::Kind::Quad);
  EXPECT_EQ(commands[2].kind, engine::DrawList::Kind::ClipEnd);

  timer->setPercentage(100);
  runFrames(1);
  EXPECT_EQ(director->getLastDrawList().commands().size(), 1u);  // whole: no mask
}

TEST_F(ProgressTimerTest, PercentagesAreClamped) {
  ProgressTimer* timer = bar({0, 0}, {1, 0}, 150);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
  // Both the helper's 150 and this value are brought into the range 0 to 100 by the setter.
  timer->setPercentage(-5);  // a negative value shows as empty
  EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
}

TEST_F(ProgressTimerTest, ProgressFromToRunsOverItsDuration) {
  ProgressTimer* timer = bar({0, 0}, {1, 0}, 0);
  scene->addChild(timer);
  bool ended = false;
  timer->runAction(engine::Sequence::create(engine::ProgressFromTo::create(1, 20, 80),
                                            engine::CallFunc::create([&] { ended = true; })));
  runFrames(15);
  // Half of the 30 frames gives 20 + 60 * 0.5 = 50.
  EXPECT_NEAR(timer->getPercentage(), 50, 1e-3);
  runFrames(14);
  // Frame 29 is one short of the full second; frame 30 both reaches 80 and runs the callback that
  // follows in the sequence.
  EXPECT_FALSE(ended);
  runFrames(1);
  EXPECT_TRUE(ended);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 80);
}

TEST_F(ProgressTimerTest, ProgressToStartsFromWhatTheTimerShows) {
  ProgressTimer* timer = bar({0, 0}, {1, 0}, 60);
  scene->addChild(timer);
  // Only the duration and the target are given, so the start of 60 is read from the timer. It
  // falls by 60 / 15 = 4 a frame, which leaves 40 after five frames.
  engine::ProgressTo* to = engine::ProgressTo::create(0.5f, 0);
  timer->runAction(to);
  runFrames(5);
  EXPECT_NEAR(timer->getPercentage(), 40, 1e-3);
  runFrames(10);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
  // A finished action is taken off its node.
  EXPECT_EQ(timer->getNumberOfRunningActions(), 0u);
}

}  // namespace
