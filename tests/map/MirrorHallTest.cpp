#include <gtest/gtest.h>

#include "tests/map/DemoLevelFixture.h"

// The mirror hall's floor and pedestals through the real interpreter on the fourth map's demo level.

namespace map_test {
namespace {

class MirrorHallTest : public DemoLevelTest {
 protected:
  MirrorHallTest() : DemoLevelTest("map4") {}

  void stepOnto(engine::Vec2 tile) {
    const engine::Vec2 beside = floorBeside(tile);
    arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
    ASSERT_TRUE(playOn()) << tail();
    arriveAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    ASSERT_TRUE(playOn()) << tail();
  }
};

// The floor lays a mirror on two pedestals; once one is taken back with its loot, stepping onto
// the floor again must not lay it there a second time, or the pedestal would pay out again.
TEST_F(MirrorHallTest, TheFloorLaysItsMirrorsOnceSoAPedestalPaysOutOnce) {
  const engine::Vec2 floor = listedOn(6260);
  stepOnto(floor);
  ASSERT_TRUE(switchSet("map4_switch_jing_35_52"));

  ASSERT_EQ(visitAndTap(6266), 6266);
  ASSERT_TRUE(playOn()) << tail();
  ASSERT_FALSE(switchSet("map4_switch_jing_35_52")) << tail();

  stepOnto(floor);
  EXPECT_FALSE(switchSet("map4_switch_jing_35_52")) << tail();
  EXPECT_TRUE(switchSet("map4_switch_jing_35_51"));
}

}  // namespace
}  // namespace map_test
