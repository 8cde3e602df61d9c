#include <gtest/gtest.h>

#include "tests/map/DemoLevelFixture.h"

// The fifth map's scripts through the real interpreter and the real tables, on its demo level.

namespace map_test {
namespace {

class FifthMapStoryTest : public DemoLevelTest {
 protected:
  FifthMapStoryTest() : DemoLevelTest("map5") {}
};

// Every listed script, stepped on or searched from a fresh start, runs to where it rests or ends.
TEST_F(FifthMapStoryTest, EveryListedScriptEndsOrRestsOnTheDemoLevel) {
  EXPECT_GT(playEveryListedScript(6306, 6404, {}), 80);
}

}  // namespace
}  // namespace map_test
