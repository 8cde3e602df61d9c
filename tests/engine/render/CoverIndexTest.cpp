/*
 * Checks the index that tells whether a draw is wholly painted over by later ones, and the
 * function that gives the pixels a shape may touch. Covers are added as four corners with their
 * place in the drawing order, then a box is asked about with the order of its own draw. The two
 * sides leave a margin in opposite directions: covers must reach a pixel beyond the box, while
 * touched pixels are counted a pixel beyond the shape. Most expectations turn on that pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/CoverIndex.h"

namespace {

using engine::CoverIndex;
using engine::PixelBox;
using engine::Vec2;

struct Quad {
  Vec2 corners[4];
};

// Bottom-left, bottom-right, top-left, top-right of an upright box in window pixels (y down).
Quad box(float left, float top, float right, float bottom) {
  return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
}

// The box turned by `degrees` round its centre.
Quad turned(float left, float top, float right, float bottom, float degrees) {
  // With y pointing down, a positive angle turns the box clockwise on the screen.
  Quad q = box(left, top, right, bottom);
  const float cx = (left + right) / 2, cy = (top + bottom) / 2, a = degrees * 3.14159265f / 180;
  for (Vec2& p : q.corners) {
    // Both offsets are taken before the point is overwritten, as each new coordinate needs both
    // old ones.
    const float x = p.x - cx, y = p.y - cy;
    p = {cx + x * std::cos(a) - y * std::sin(a), cy + x * std::sin(a) + y * std::cos(a)};
  }
  return q;
}

struct HidesCase {
  const char* name;
  std::vector<Quad> covers;  // drawn after the asked draw
  PixelBox pixels;           // what the asked draw may change
  bool hidden;
};

TEST(CoverIndexTest, HidesABoxOnlyWhenLaterCoversPaintItWithAPixelToSpare) {
  // Pixel boxes are left, top, right, bottom, so {10, 10, 20, 20} has to be painted from 9 to 21
  // both ways. A cover ending at 20.5 falls short of that, and a gap of 0.01 between two covers is
  // enough to refuse. In the L case the covers reach only to 12, which leaves the corner from 12
  // to 26 bare.
  const HidesCase cases[] = {
      {"one cover a pixel wider all round", {box(9, 9, 21, 21)}, {10, 10, 20, 20}, true},
      {"a cover the size of the box leaves no pixel to spare", {box(10, 10, 20, 20)}, {10, 10, 20, 20}, false},
      {"a cover short by a fraction on one side", {box(9, 9, 21, 20.5f)}, {10, 10, 20, 20}, false},
      {"two covers meeting on an edge", {box(9, 9, 15, 21), box(15, 9, 21, 21)}, {10, 10, 20, 20}, true},
      {"two covers with a hairline between", {box(9, 9, 15, 21), box(15.01f, 9, 21, 21)}, {10, 10, 20, 20}, false},
      {"four covers meeting at a corner on half pixels",
       {box(-80.5f, -80.5f, -14.5f, -14.5f), box(-14.5f, -80.5f, 51.5f, -14.5f), box(-80.5f, -14.5f, -14.5f, 51.5f),
        box(-14.5f, -14.5f, 51.5f, 51.5f)},
       {-40, -40, 20, 20},
       true},
      {"three of the four",
       {box(-80.5f, -80.5f, -14.5f, -14.5f), box(-14.5f, -80.5f, 51.5f, -14.5f), box(-80.5f, -14.5f, -14.5f, 51.5f)},
       {-40, -40, 20, 20},
       false},
      {"an L of covers round a box they miss at one corner",
       {box(0, 0, 30, 12), box(0, 0, 12, 30)},
       {5, 5, 25, 25},
       false},
      {"a cover turned a quarter is still a box along the axes",
       {{{{9, 9}, {9, 21}, {21, 9}, {21, 21}}}},
       {10, 10, 20, 20},
       true},
      {"a cover turned a little is no cover", {turned(0, 0, 30, 30, 10)}, {10, 10, 20, 20}, false},
      {"a cover without area", {box(0, 0, 30, 0)}, {10, 10, 20, 20}, false},
      {"a box of no pixels is hidden by anything", {}, {10, 10, 10, 20}, true},
  };
  for (const HidesCase& c : cases) {
    CoverIndex index;
    // Orders start at 1 and the question is asked for draw 0, so every cover counts as drawn
    // later.
    size_t order = 1;
    for (const Quad& q : c.covers) index.add(order++, q.corners);
    EXPECT_EQ(index.hides(0, c.pixels), c.hidden) << c.name;
  }
}

TEST(CoverIndexTest, OnlyCoversDrawnAfterTheAskedDrawHideIt) {
  // The two covers lie apart, so each question depends on one of them. Asked for draw 5, the cover
  // of order 3 is too early and the one of order 7 starts at x 200, so the box at 10 stays
  // visible.
  CoverIndex index;
  index.add(3, box(0, 0, 100, 100).corners);
  index.add(7, box(200, 0, 300, 100).corners);
  EXPECT_TRUE(index.hides(2, {10, 10, 20, 20}));
  EXPECT_FALSE(index.hides(3, {10, 10, 20, 20})) << "a draw does not hide itself";
  EXPECT_FALSE(index.hides(5, {10, 10, 20, 20}));
  EXPECT_TRUE(index.hides(5, {210, 10, 220, 20}));
  EXPECT_FALSE(index.hides(7, {210, 10, 220, 20}));
}

TEST(CoverIndexTest, CornersInAnOrderThatDoesNotFillTheBoxAreNoCover) {
  // Triangles 0-1-2 and 2-1-3 of these corners cross over and leave two wedges of the box bare.
  const Vec2 crossed[4] = {{0, 100}, {100, 0}, {100, 100}, {0, 0}};
  CoverIndex index;
  index.add(1, crossed);
  // These are the four corners of a proper upright box, so its bounds alone would not give it
  // away. The order of the corners decides, and such a quad is not stored at all.
  EXPECT_EQ(index.size(), 0u);
  EXPECT_FALSE(index.hides(0, {10, 10, 20, 20}));
}

TEST(CoverIndexTest, ManyCoversRoundOneBoxStillAnswer) {
  // A board of 10-pixel cells, every one a cover: a box across eighty of them is hidden.
  CoverIndex index;
  size_t order = 1;
  for (int row = 0; row < 20; ++row)
    for (int column = 0; column < 20; ++column)
      index.add(order++, box(column * 10.0f, row * 10.0f, column * 10.0f + 10, row * 10.0f + 10).corners);
  // With the spare pixel the box runs from 24 to 56 each way. No single cell holds that, so the
  // cells of columns and rows 2 to 5 must answer together.
  EXPECT_TRUE(index.hides(0, {25, 25, 55, 55}));
  // The spare pixel would need paint up to 201, and the board ends at 200.
  EXPECT_FALSE(index.hides(0, {175, 175, 200, 200})) << "the board's last pixels have no cover to spare";
}

struct TouchedCase {
  const char* name;
  std::vector<Vec2> corners;
  PixelBox area;
  PixelBox touched;
};

TEST(CoverIndexTest, TouchedPixelsReachAPixelPastTheShapeAndStayInsideTheArea) {
  const PixelBox frame{0, 0, 720, 1280};
  // Low edges round down and lose one, high edges round up and gain one, and the result is cut to
  // the area. From 10.5 to 30.75 that gives 10 - 1 = 9 and 31 + 1 = 32. The shape starting at x
  // 730 stays past the frame's edge at 720 even with its extra pixel, so nothing is left.
  const TouchedCase cases[] = {
      {"whole pixels", {{10, 20}, {30, 20}, {10, 40}, {30, 40}}, frame, {9, 19, 31, 41}},
      {"parts of pixels", {{10.5f, 20.25f}, {30.75f, 20.25f}, {10.5f, 40.5f}}, frame, {9, 19, 32, 42}},
      {"partly off the frame", {{-50, -10}, {40, -10}, {-50, 30}, {40, 30}}, frame, {0, 0, 41, 31}},
      {"wholly off the frame", {{730, 10}, {800, 10}, {730, 50}}, frame, {}},
      {"inside a clip's area", {{0, 0}, {720, 0}, {0, 1280}, {720, 1280}}, {100, 200, 300, 400}, {100, 200, 300, 400}},
  };
  for (const TouchedCase& c : cases) {
    PixelBox touched = engine::pixelsTouched(c.corners, c.area);
    // Any box without pixels will do here, whatever its coordinates, so emptiness is compared
    // rather than the four numbers.
    if (c.touched.empty())
      EXPECT_TRUE(touched.empty()) << c.name;
    else
      EXPECT_EQ(touched, c.touched) << c.name;
  }
  const Quad diamond = turned(100, 100, 200, 200, 45);
  PixelBox touched = engine::pixelsTouched(diamond.corners, frame);
  // Half the side is 50, so the turned corners lie 50 times the root of 2, about 70.7, from the
  // centre at 150. That spans 79.3 to 220.7, and the touched box is 78 to 222 both ways.
  const float reach = 50 * std::sqrt(2.0f);
  EXPECT_EQ(touched, (PixelBox{std::floor(150 - reach) - 1, std::floor(150 - reach) - 1, std::ceil(150 + reach) + 1,
                               std::ceil(150 + reach) + 1}))
      << "a turned quad touches its whole turned bounds";
}

}  // namespace
