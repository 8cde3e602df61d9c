/*
 * Runs a wave action on grid nodes and checks its length, the state of the grid around it and the
 * drawn corners of a child. The tests count time in frames, 30 to the second, and read the drawn
 * quads after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/NodeGrid.h"
#include "engine/render/Sprite.h"
#include "engine/render/Waves3D.h"
#include "tests/engine/fx/FxTest.h"

namespace {

using engine::NodeGrid;
using engine::Waves3D;

class Waves3DTest : public testing_support::FxTest {};

TEST_F(Waves3DTest, TheWaveTakesExactlyItsDurationAndLeavesTheGridFlat) {
  NodeGrid* grid = NodeGrid::create();
  scene->addChild(grid);
  bool ended = false;
  grid->runAction(
      engine::Sequence::create(Waves3D::create(5, {25, 20}, 6, 30), engine::CallFunc::create([&] { ended = true; })));
  runFrames(1);
  EXPECT_TRUE(grid->isGridActive());
  EXPECT_EQ(grid->getGridColumns(), 25);
  EXPECT_EQ(grid->getGridRows(), 20);
  // This reaches frame 149 of 150, so the single frame after it pins the end to one exact frame.
  runFrames(148);
  EXPECT_FALSE(ended);
  EXPECT_TRUE(grid->isGridActive());
  runFrames(1);  // 150 frames: 5 s
  EXPECT_TRUE(ended);
  EXPECT_FALSE(grid->isGridActive());
  EXPECT_EQ(grid->getParent(), scene);  // the node stays after the wave
}

TEST_F(Waves3DTest, ChildrenAreDrawnThroughTheGrid) {
  NodeGrid* grid = NodeGrid::create();
  engine::Sprite* sprite = engine::Sprite::create("bar.png");
  sprite->setPosition(100, 300);
  grid->addChild(sprite);
  scene->addChild(grid);
  runFrames(1);
  engine::DrawQuad flat = drawn(engine::DrawList::Kind::Quad).at(0).quad;

  grid->runAction(Waves3D::create(1, {10, 10}, 2, 40));
  runFrames(4);
  engine::DrawQuad waved = drawn(engine::DrawList::Kind::Quad).at(0).quad;
  bool moved = false;
  for (int k = 0; k < 4; ++k) {
    // One corner moved by more than half a unit is enough, but the equality with warp below is
    // asked of each corner.
    moved = moved || waved.corners[k].distance(flat.corners[k]) > 0.5f;
    EXPECT_EQ(waved.corners[k], grid->warp(flat.corners[k]));
  }
  EXPECT_TRUE(moved);
}

TEST_F(Waves3DTest, OnANodeWithoutAGridItOnlyTakesItsTime) {
  engine::Node* node = engine::Node::create();
  scene->addChild(node);
  node->runAction(Waves3D::create(0.2f, {5, 5}, 1, 10));
  // 0.2 s makes 6 frames, so the action is still counted after 5 and gone after the next.
  runFrames(5);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  runFrames(1);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
