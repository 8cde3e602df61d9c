#include <gtest/gtest.h>

#include <span>

#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "tests/engine/fx/FxTest.h"

namespace {

using engine::ClippingNode;
using engine::DrawList;
using engine::DrawNode;
using engine::Vec2;

class ClippingNodeTest : public testing_support::FxTest {
 protected:
  // The pieces of a clip command of the last frame.
  std::span<const engine::DrawQuad> stencilOf(const DrawList::Command& clip) const {
    return director->getLastDrawList().stencil(clip);
  }
};

TEST_F(ClippingNodeTest, ChildrenDrawBetweenTheClipsBeginAndEnd) {
  DrawNode* stencil = DrawNode::create();
  stencil->drawTriangle({0, 0}, {100, 0}, {0, 100}, {1, 1, 1, 1});
  stencil->drawTriangle({100, 0}, {100, 100}, {0, 100}, {1, 1, 1, 1});
  ClippingNode* clip = ClippingNode::create(stencil);
  clip->setPosition(10, 20);
  clip->setInverted(true);
  clip->addChild(engine::Sprite::create("bar.png"));
  scene->addChild(clip);
  runFrames(1);

  const auto& commands = director->getLastDrawList().commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, DrawList::Kind::ClipBegin);
  EXPECT_TRUE(commands[0].inverted);
  ASSERT_EQ(stencilOf(commands[0]).size(), 2u);
  // The stencil is placed as a child of the clipping node, and a triangle's top corners meet.
  EXPECT_EQ(stencilOf(commands[0])[0].corners[0], Vec2(10, 20));
  EXPECT_EQ(stencilOf(commands[0])[0].corners[2], Vec2(10, 120));
  EXPECT_EQ(stencilOf(commands[0])[0].corners[3], Vec2(10, 120));
  EXPECT_EQ(commands[0].quad.corners[3], Vec2(110, 120));  // the bounds, for back ends that clip to rectangles
  EXPECT_EQ(commands[1].kind, DrawList::Kind::Quad);
  EXPECT_EQ(commands[2].kind, DrawList::Kind::ClipEnd);
}

TEST_F(ClippingNodeTest, APictureStencilCarriesItsTextureAndTheThreshold) {
  ClippingNode* clip = ClippingNode::create(engine::Sprite::create("spark.png"));
  clip->setAlphaThreshold(0);
  clip->addChild(engine::Sprite::create("bar.png"));
  scene->addChild(clip);
  runFrames(1);
  auto begins = drawn(DrawList::Kind::ClipBegin);
  ASSERT_EQ(begins.size(), 1u);
  ASSERT_EQ(stencilOf(begins[0]).size(), 1u);
  EXPECT_NE(stencilOf(begins[0])[0].texture, nullptr);
  EXPECT_FLOAT_EQ(begins[0].alphaThreshold, 0);
  EXPECT_FALSE(begins[0].inverted);
}

TEST_F(ClippingNodeTest, AnEmptyStencilStillOpensAndClosesTheClip) {
  // The light stencil is empty until the first light is drawn into it: the darkness covers all.
  DrawNode* stencil = DrawNode::create();
  scene->addChild(stencil);  // a stencil may also sit in the tree
  ClippingNode* clip = ClippingNode::create(stencil);
  clip->addChild(engine::Sprite::create("bar.png"));
  scene->addChild(clip);
  runFrames(1);
  auto begins = drawn(DrawList::Kind::ClipBegin);
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_TRUE(stencilOf(begins[0]).empty());
  EXPECT_EQ(drawn(DrawList::Kind::ClipEnd).size(), 1u);

  stencil->drawSolidRect({0, 0}, {50, 50}, {1, 1, 1, 1});
  runFrames(1);
  // Drawn once as itself (two triangles) and once as the stencil.
  EXPECT_EQ(stencilOf(drawn(DrawList::Kind::ClipBegin)[0]).size(), 2u);
}

TEST_F(ClippingNodeTest, AStencilOutsideTheTreeRunsItsActionsWithTheClippingNode) {
  DrawNode* stencil = DrawNode::create();
  ClippingNode* clip = ClippingNode::create(stencil);
  scene->addChild(clip);
  EXPECT_TRUE(stencil->isRunning());
  clip->removeFromParent();
  EXPECT_FALSE(stencil->isRunning());
}

TEST_F(ClippingNodeTest, AHiddenClippingNodeDrawsNothing) {
  ClippingNode* clip = ClippingNode::create(DrawNode::create());
  clip->addChild(engine::Sprite::create("bar.png"));
  clip->setVisible(false);
  scene->addChild(clip);
  runFrames(1);
  EXPECT_TRUE(director->getLastDrawList().commands().empty());
}

}  // namespace
