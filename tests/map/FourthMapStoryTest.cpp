#include <gtest/gtest.h>

#include "tests/map/DemoLevelFixture.h"

// The fourth map's scripts through the real interpreter and the real tables, on its demo level.

namespace map_test {
namespace {

class FourthMapStoryTest : public DemoLevelTest {
 protected:
  FourthMapStoryTest() : DemoLevelTest("map4") {}
};

// Every listed script, stepped on or searched from a fresh start with the doors' and the
// pedestals' items, runs to where it rests or ends.
TEST_F(FourthMapStoryTest, EveryListedScriptEndsOrRestsOnTheDemoLevel) {
  EXPECT_GT(playEveryListedScript(6214, 6404, {367, 368, 369, 370, 371, 378, 388}), 90);
}

}  // namespace
}  // namespace map_test
