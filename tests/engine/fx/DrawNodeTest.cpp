/*
 * Checks that the drawing calls of DrawNode turn shapes into triangles, and that those triangles
 * reach the frame's draw list as untextured quads. The first two tests read the triangles straight
 * from a node that is never put on stage. The last one adds the node to the scene and runs a
 * frame, because its draw commands exist only after that.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawNode.h"
#include "tests/engine/fx/FxTest.h"

namespace {

using engine::DrawNode;
using engine::Vec2;

class DrawNodeTest : public testing_support::FxTest {};

TEST_F(DrawNodeTest, ShapesBecomeTrianglesInTheOrderDrawn) {
  struct Case {
    const char* shape;
    void (*draw)(DrawNode*);
    size_t triangles;
  };
  // A convex shape of n corners fans into n - 2 triangles: the circle of 8 segments gives 6.
  // Outlines cost two triangles an edge, so a four-sided border gives 8, added to the 2 of the
  // polygon's fill.
  const Case cases[] = {
      {"triangle",
       [](DrawNode* n) {
         n->drawTriangle({0, 0}, {10, 0}, {0, 10}, {1, 1, 1, 1});
       },
       1},
      {"solid rect",
       [](DrawNode* n) {
         n->drawSolidRect({0, 0}, {10, 10}, {1, 1, 1, 1});
       },
       2},
      {"rect outline",
       [](DrawNode* n) {
         n->drawRect({0, 0}, {10, 10}, {1, 1, 1, 1});
       },
       8},
      {"segment",
       [](DrawNode* n) {
         n->drawSegment({0, 0}, {10, 0}, 2, {1, 1, 1, 1});
       },
       2},
      {"dot",
       [](DrawNode* n) {
         n->drawDot({0, 0}, 5, {1, 1, 1, 1});
       },
       14},
      {"solid circle",
       [](DrawNode* n) {
         n->drawSolidCircle({0, 0}, 5, 0, 8, {1, 1, 1, 1});
       },
       6},
      {"polygon with border",
       [](DrawNode* n) {
         const Vec2 points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
         n->drawPolygon(points, 4, {1, 0, 0, 1}, 1, {0, 0, 1, 1});
       },
       2 + 8},
      {"degenerate polygon",
       [](DrawNode* n) {
         n->drawSolidPoly(nullptr, 3, {1, 1, 1, 1});
       },
       0},
  };
  for (const Case& c : cases) {
    DrawNode* node = DrawNode::create();
    c.draw(node);
    EXPECT_EQ(node->getTriangles().size(), c.triangles) << c.shape;
  }
}

TEST_F(DrawNodeTest, ASegmentIsAsWideAsTwiceItsRadius) {
  DrawNode* node = DrawNode::create();
  node->drawSegment({0, 0}, {10, 0}, 2, {1, 1, 1, 1});
  const auto& first = node->getTriangles()[0];
  EXPECT_EQ(first.points[0], Vec2(0, -2));
  EXPECT_EQ(first.points[2], Vec2(10, 2));
}

TEST_F(DrawNodeTest, TrianglesDrawInTheNodesSpaceAndColour) {
  DrawNode* node = DrawNode::create();
  // Components above 1 count as full, as some callers give 255.
  node->drawTriangle({0, 0}, {10, 0}, {0, 10}, {255, 0.5f, 0, 1});
  node->setPosition(100, 50);
  node->setOpacity(128);
  scene->addChild(node);
  runFrames(1);
  auto quads = drawn(engine::DrawList::Kind::Quad);
  ASSERT_EQ(quads.size(), 1u);
  // The corner (10, 0) moved by the node's position (100, 50).
  EXPECT_EQ(quads[0].quad.corners[1], Vec2(110, 50));
  // A triangle travels as a quad whose last corner is repeated.
  EXPECT_EQ(quads[0].quad.corners[2], quads[0].quad.corners[3]);
  // Red 255 is cut to 1, green 0.5 rounds up to 128, and alpha 1 is multiplied by the node's
  // opacity of 128.
  EXPECT_EQ(quads[0].quad.color, engine::Color4B(255, 128, 0, 128));
  EXPECT_EQ(quads[0].quad.texture, nullptr);

  node->clear();
  runFrames(1);
  EXPECT_TRUE(drawn(engine::DrawList::Kind::Quad).empty());
}

}  // namespace
