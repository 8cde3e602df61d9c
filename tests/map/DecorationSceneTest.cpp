#include <gtest/gtest.h>

#include "engine/layout/ActionTimeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "map/MapScene.h"
#include "tests/map/DecoMapTest.h"

namespace {

using engine::Vec2;
using DecorationSceneTest = map_test::DecoMapTest;

TEST_F(DecorationSceneTest, AnimatedDecorationLoopsItsKindsFrames) {
  openMap();
  engine::Node* flame = node("d_sprite", 2, 2);
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(flame->getTag(), 0);
  EXPECT_EQ(flame->getLocalZOrder(), 3);
  EXPECT_EQ(flame->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(flame->getPosition(), Vec2(66 * 2 - 33, 66 * 2 - 33));
  engine::ActionTimeline* timeline = timelineOf(flame);
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->getStartFrame(), 0);
  EXPECT_EQ(timeline->getEndFrame(), 130);
  EXPECT_TRUE(timeline->isLoop());
}

TEST_F(DecorationSceneTest, StoredStateIsReplayedOnceAfterATenthOfASecond) {
  openMap();
  engine::Node* flame = node("d_sprite", 3, 2);
  ASSERT_NE(flame, nullptr);
  engine::Node* marker = flame->getChildByTag(10086);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->getName(), "donghua/061.csb");
  EXPECT_EQ(marker->getPosition(), Vec2(120, 130));
  runFrames(4);
  EXPECT_EQ(flame->getChildByTag(10086), nullptr);
  engine::ActionTimeline* timeline = timelineOf(flame);
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->getStartFrame(), 120);
  EXPECT_EQ(timeline->getEndFrame(), 130);
  EXPECT_FALSE(timeline->isLoop());
}

TEST_F(DecorationSceneTest, AnUnreadableStateCountsAsNone) {
  openMap();
  engine::Node* ghost = node("d_sprite", 4, 2);
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(ghost->getChildByTag(10086), nullptr);
  engine::Node* holder = ghost->getChildByName("ProjectNode_2");
  ASSERT_NE(holder, nullptr);
  EXPECT_NE(holder->getChildByName("xiaohailizi"), nullptr);
  EXPECT_EQ(timelineOf(ghost)->getEndFrame(), 3);
}

TEST_F(DecorationSceneTest, WallCracksOnlyOnWallsThatCanCrack) {
  openMap();
  auto* crack = dynamic_cast<engine::Sprite*>(node("d_sprite", 6, 4));
  ASSERT_NE(crack, nullptr);
  EXPECT_EQ(crack->getLocalZOrder(), 4);
  EXPECT_EQ(crack->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(crack->getPosition(), Vec2(66 * 6 - 33 - 17, 66 * 4 - 33 - 17));
  ASSERT_NE(crack->getTexture(), nullptr);
  EXPECT_NE(crack->getTexture()->getName().find("a0009.png"), std::string::npos);
  // In the corner the cells beyond the border are walls.
  auto* corner = dynamic_cast<engine::Sprite*>(node("d_sprite", 0, 9));
  ASSERT_NE(corner, nullptr);
  EXPECT_NE(corner->getTexture()->getName().find("a0006.png"), std::string::npos);
  EXPECT_EQ(node("d_sprite", 8, 8), nullptr);
  EXPECT_FALSE(map->decorations[3].isPlaced);
}

TEST_F(DecorationSceneTest, ADecorationNeverPlacedLeavesTheRestOfItsCell) {
  openMap();
  EXPECT_FALSE(map->decorations[4].isPlaced);
  engine::Node* urn = node("d_sprite", 2, 3);
  ASSERT_NE(urn, nullptr);
  EXPECT_EQ(urn->getTag(), 5);
}

TEST_F(DecorationSceneTest, AlwaysShownDecorationsAreBuiltFromAfarAndTinted) {
  openMap();
  engine::Node* lamp = node("d_sprite", 20, 5);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->getColor(), engine::Color3B(255, 200, 120));
  EXPECT_EQ(node("d_sprite", 21, 5), nullptr);
}

TEST_F(DecorationSceneTest, PlacingTwiceBuildsEveryNodeOnce) {
  openMap();
  const size_t children = map->mapNode->getChildrenCount();
  map->addDecorations();
  map->addDecorationsAlways();
  EXPECT_EQ(map->mapNode->getChildrenCount(), children);
}

TEST_F(DecorationSceneTest, SecondLayerComesAndGoesWithItsCells) {
  openMap();
  EXPECT_EQ(node("d_sprite2", 5, 2), nullptr);  // always shown on the second layer: never shown
  engine::Node* bones = node("d_sprite2", 5, 3);
  ASSERT_NE(bones, nullptr);
  EXPECT_EQ(bones->getTag(), 1);
  EXPECT_EQ(bones->getLocalZOrder(), 4);
  ASSERT_NE(node("d_sprite2", 11, 3), nullptr);
  EXPECT_EQ(node("d_sprite2", 12, 3), nullptr);

  map->delDecorations();
  EXPECT_EQ(node("d_sprite2", 5, 3), nullptr);
  EXPECT_FALSE(map->decorations2[1].isPlaced);
  EXPECT_NE(node("d_sprite2", 11, 3), nullptr);  // 8 cells away
  EXPECT_NE(node("d_sprite", 2, 2), nullptr);    // the first layer stays

  map->addDecorations(std::vector<Vec2>{Vec2(5, 3)});
  bones = node("d_sprite2", 5, 3);
  ASSERT_NE(bones, nullptr);
  EXPECT_EQ(bones->getTag(), 1);
  EXPECT_TRUE(map->decorations2[1].isPlaced);
}

}  // namespace
