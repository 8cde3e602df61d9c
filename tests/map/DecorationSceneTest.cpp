/*
 * Checks how the map turns decorations into nodes: the frames they play, their stored states, the
 * pictures of wall cracks, the window around the lead, and the special rules of single maps and
 * kinds. The first tests open a fixture level and find nodes by cell. DecorationKindTest adds its
 * own decorations to the open map and places them one at a time. The last fixture opens a demo
 * level and looks only at the keys that placement leaves in the Store. Store values that the map
 * loads must be written before openMap(), while the marks for special kinds are read at each
 * placement.
 */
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
  // The tag is the decoration's index in the level's list, which lets other tests tell which
  // decoration a node stands for.
  EXPECT_EQ(flame->getTag(), 0);
  EXPECT_EQ(flame->getLocalZOrder(), 3);
  EXPECT_EQ(flame->getAnchorPoint(), Vec2(0, 0));
  // Cell (2, 2) lies at 66 * 2 - 33 = 99 on both axes.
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
  // While the replay waits, this child holds what it needs: its name is the animation file, and
  // its position is no place but the first and last frame, from the stored "120_130".
  engine::Node* marker = flame->getChildByTag(10086);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->getName(), "donghua/061.csb");
  EXPECT_EQ(marker->getPosition(), Vec2(120, 130));
  // Four frames are enough for the wait to pass; the marker is then removed and the replay takes
  // the place of the looping timeline.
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
  // "bogus" holds no pair of frames, so no replay is prepared and the kind's own frames, up to 3,
  // play.
  EXPECT_EQ(ghost->getChildByTag(10086), nullptr);
  // The extra figure hangs under this inner node, not directly under the decoration.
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
  // The picture is anchored at its corner, so it is moved 17 further back from the usual point: 66
  // * 6 - 33 - 17 = 346 and 66 * 4 - 33 - 17 = 214.
  EXPECT_EQ(crack->getPosition(), Vec2(66 * 6 - 33 - 17, 66 * 4 - 33 - 17));
  ASSERT_NE(crack->getTexture(), nullptr);
  // The file depends on the walls around the cell. The texture's name may hold a whole path, so
  // only the file name is searched for.
  EXPECT_NE(crack->getTexture()->getName().find("a0009.png"), std::string::npos);
  // In the corner the cells beyond the border are walls.
  auto* corner = dynamic_cast<engine::Sprite*>(node("d_sprite", 0, 9));
  ASSERT_NE(corner, nullptr);
  EXPECT_NE(corner->getTexture()->getName().find("a0006.png"), std::string::npos);
  EXPECT_EQ(node("d_sprite", 8, 8), nullptr);
  // A decoration that is turned down gets no node and is not marked as placed either.
  EXPECT_FALSE(map->state.decorations[3].isPlaced);
}

TEST_F(DecorationSceneTest, ADecorationNeverPlacedLeavesTheRestOfItsCell) {
  openMap();
  EXPECT_FALSE(map->state.decorations[4].isPlaced);
  engine::Node* urn = node("d_sprite", 2, 3);
  ASSERT_NE(urn, nullptr);
  // Decoration 4 is skipped without using up the cell, so the node there carries the index of
  // decoration 5.
  EXPECT_EQ(urn->getTag(), 5);
}

TEST_F(DecorationSceneTest, AlwaysShownDecorationsAreBuiltFromAfarAndTinted) {
  openMap();
  // Column 20 is far outside the window, which ends at column 11, so only the always-shown rule
  // can have built the lamp. Its neighbour lacks that rule and stays away.
  engine::Node* lamp = node("d_sprite", 20, 5);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->getColor(), engine::Color3B(255, 200, 120));
  EXPECT_EQ(node("d_sprite", 21, 5), nullptr);
}

TEST_F(DecorationSceneTest, PlacingTwiceBuildsEveryNodeOnce) {
  openMap();
  // Opening the map has already placed everything in reach, so both calls must find nothing left
  // to add.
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
  // Column 11 is 8 cells from the lead and still inside the window; column 12 is the first one
  // outside.
  ASSERT_NE(node("d_sprite2", 11, 3), nullptr);
  EXPECT_EQ(node("d_sprite2", 12, 3), nullptr);

  map->delDecorations();
  EXPECT_EQ(node("d_sprite2", 5, 3), nullptr);
  // The mark has to be cleared together with the node, or the placement below would take the
  // decoration as already there.
  EXPECT_FALSE(map->state.decorations2[1].isPlaced);
  EXPECT_NE(node("d_sprite2", 11, 3), nullptr);  // 8 cells away
  EXPECT_NE(node("d_sprite", 2, 2), nullptr);    // the first layer stays

  // The explicit vector type picks the overload that takes cells; placeAt uses the one that takes
  // list indices.
  map->addDecorations(std::vector<Vec2>{Vec2(5, 3)});
  bones = node("d_sprite2", 5, 3);
  ASSERT_NE(bones, nullptr);
  EXPECT_EQ(bones->getTag(), 1);
  EXPECT_TRUE(map->state.decorations2[1].isPlaced);
}

}  // namespace

namespace {

using engine::Vec2;

// Kinds and cells with rules of their own, placed one at a time on a map of the rule's choice.
class DecorationKindTest : public map_test::DecoMapTest {
 protected:
  void SetUp() override {
    DecoMapTest::SetUp();
    openMap();
  }

  // Turns a cell into the usual position, so (2, 5) becomes (99, 297). Use placeAt for a position
  // that must be exact.
  engine::Node* place(const char* mapName, const char* animFile, Vec2 cell, const char* state = "") {
    return placeAt(mapName, animFile, Vec2(66 * cell.x - 33, 66 * cell.y - 33), state);
  }

  // The map's name is set first because the rules depend on it. Each call appends a new
  // decoration, so one cell can be tried again under other conditions while earlier nodes remain.
  // The new node is found by its tag, the new index; null means that the kind built none.
  engine::Node* placeAt(const char* mapName, const char* animFile, Vec2 position, const char* state) {
    map->state.mapName = mapName;
    Decoration d;
    d.animFile = animFile;
    d.position = position;
    d.state = state;
    map->state.decorations.push_back(d);
    const int index = static_cast<int>(map->state.decorations.size()) - 1;
    map->addDecorations(std::vector<int>{index});
    return map->mapNode->getChildByTag(index);
  }
};

TEST_F(DecorationKindTest, Map2FigureStandsInForItsDecoration) {
  engine::Store::select().setInt("RW_1_DeDao", 1);
  engine::Node* figure = place("map2", "donghua/200.csb", Vec2(59, 26));
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->getName(), "d_sprite_3894_1716");  // named by the decoration's own cell
  EXPECT_FLOAT_EQ(figure->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(figure->getRotation(), 90);
  // The figure stands at (3894, 1716), 33 further on each axis than the decoration's own position.
  EXPECT_EQ(figure->getPosition(), Vec2(66 * 59, 66 * 26));
  auto* timeline = dynamic_cast<engine::ActionTimeline*>(figure->getActionByTag(kDecorationTimelineTag));
  ASSERT_NE(timeline, nullptr);
  EXPECT_EQ(timeline->getStartFrame(), 9800);
  EXPECT_FALSE(timeline->isLoop());

  // With this key set the same decoration is built as itself, without the figure's scale and turn.
  engine::Store::select().setString("map2_switch_finish_velmir", "a");
  engine::Node* own = place("map2", "donghua/200.csb", Vec2(59, 26));
  ASSERT_NE(own, nullptr);
  EXPECT_FLOAT_EQ(own->getScaleX(), 1);
  EXPECT_FLOAT_EQ(own->getRotation(), 0);
}

TEST_F(DecorationKindTest, PlacementSetsTheCellsSwitches) {
  place("map4", "donghua/200.csb", Vec2(131, 61));
  EXPECT_EQ(engine::Store::select().getString("map4_131_61_switch"), "a");
  place("map3", "donghua/200.csb", Vec2(174, 9));
  // The key names cell (174, 13) although the decoration is on (174, 9): a switch need not belong
  // to the cell that sets it.
  EXPECT_EQ(engine::Store::select().getString("map3_174_13_switch"), "a");
  // Only animated decorations without a saved state set them.
  place("map4", "donghua/200.csb", Vec2(132, 63), "4_6");
  EXPECT_EQ(engine::Store::select().getString("map4_132_63_switch"), "");
}

TEST_F(DecorationKindTest, SoulsFollowTheirStatesAndScripts) {
  // The first frame of the state decides: 7 gets the extra child and 8 does not, although both end
  // at 12.
  EXPECT_NE(place("map1", "donghua/043.csb", Vec2(2, 5), "7_12")->getChildByName("lanhun"), nullptr);
  EXPECT_EQ(place("map1", "donghua/043.csb", Vec2(2, 6), "8_12")->getChildByName("lanhun"), nullptr);

  // The white soul over (1287, 962) lasts while its script is not complete.
  auto placeWhite = [&] { return placeAt("map1", "donghua/099.csb", Vec2(1287, 962), "1_2"); };
  // Each call builds a new node and weighs the conditions afresh, so every step below tests a new
  // placement and not a change to an old node.
  EXPECT_EQ(placeWhite()->getChildByName("baihun"), nullptr);  // "map1_baihunxianshi" not set
  engine::Store::select().setString("map1_baihunxianshi", "a");
  EXPECT_NE(placeWhite()->getChildByName("baihun"), nullptr);
  // A completed script outweighs the key, which is still set.
  engine::Store::select("map1_UserDefault.xml").setInt("map1_script_20_14_307_complete", 1);
  EXPECT_EQ(placeWhite()->getChildByName("baihun"), nullptr);

  // The red souls of (98, 20) show between its two scripts.
  EXPECT_EQ(place("map1", "donghua/200.csb", Vec2(98, 20))->getChildByName("white_hun"), nullptr);
  // Only the first of the two scripts is marked complete, which puts the next placement between
  // them.
  engine::Store::select("map1_UserDefault.xml").setInt("map1_script_102_20_1036_complete", 1);
  engine::Node* souls = place("map1", "donghua/200.csb", Vec2(98, 20));
  EXPECT_NE(souls->getChildByName("white_hun"), nullptr);
  EXPECT_NE(souls->getChildByName("Incident33_104"), nullptr);
}

TEST_F(DecorationKindTest, HiddenAndCentredKinds) {
  // The node is built but fully transparent, unlike 032 below, which gets no node.
  EXPECT_EQ(place("map1", "donghua/098.csb", Vec2(5, 5))->getOpacity(), 0);
  engine::Node* centred = place("map1", "donghua/006.csb", Vec2(5, 5));
  // This kind sits at 66 * 5 = 330, not at the usual 297. Its name is also made from 66 times the
  // cell, as the name of the map2 figure is.
  EXPECT_EQ(centred->getPosition(), Vec2(66 * 5, 66 * 5));
  EXPECT_EQ(centred->getName(), "d_sprite_330_330");
  // Row 6 gives 106 here, far above the 3 of an ordinary decoration in row 2.
  EXPECT_EQ(place("map1", "donghua/030.csb", Vec2(5, 6))->getLocalZOrder(), 106);
  EXPECT_EQ(place("map1", "donghua/032.csb", Vec2(5, 7)), nullptr);
}

}  // namespace

namespace {

// The fourth map's demo level opened fresh beside its first stepping board: placing the level's
// decorations around the lead sets the keys of the tiles the map shuts at start.
class FourthMapPlacementTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    engine::Store::select().setString("current_map_name", "map4");
    // The lead's starting cell decides which decorations are in reach, so it must be stored before
    // the map opens.
    engine::Store::select("map4_UserDefault.xml").setString("map4_point", "107,60");
  }
};

TEST_F(FourthMapPlacementTest, AFreshStoreGetsTheKeysOfTheTilesBesideTheFirstBoard) {
  ASSERT_NE(openMap(), nullptr);
  // No test step sets these keys, so an "a" in them can only come from opening the map.
  for (const char* key : {"map4_108_61_switch", "map4_106_63_switch", "map4_106_57_switch", "map4_110_61_switch"})
    EXPECT_EQ(engine::Store::select().getString(key), "a") << key;
  // An open-at-start gate of the same board stays clear.
  EXPECT_EQ(engine::Store::select().getString("map4_108_57_switch"), "");
}

}  // namespace
