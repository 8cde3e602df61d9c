#pragma once

#include <gtest/gtest.h>

#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/store/Store.h"
#include "map/DecorationAnimationSets.h"
#include "map/Decorations.h"
#include "map/MapScene.h"
#include "tests/support/MapFixtureTest.h"

namespace map_test {

// A 30 by 10 level of the first map (tests/fixtures/map/deco) with the lead on (3, 3): the
// decoration window reaches columns 0 to 11.
class DecoMapTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useFixtureLevels("map/deco");
    // Fewer states than decorations, and one that is not a frame range.
    engine::Store::select("map1_UserDefault.xml").setString("map1_decorations_state", ",120_130,,,,,bogus");
  }

  MapScene* openMap() {
    map = MapFixtureTest::openMap();
    return map;
  }

  engine::Node* node(const char* prefix, int column, int row) {
    return map->mapNode->getChildByName(
        decorationNodeName(prefix, engine::Vec2(static_cast<float>(column), static_cast<float>(row))));
  }

  static engine::ActionTimeline* timelineOf(engine::Node* n) {
    return dynamic_cast<engine::ActionTimeline*>(n->getActionByTag(kDecorationTimelineTag));
  }

  MapScene* map = nullptr;
};

}  // namespace map_test
