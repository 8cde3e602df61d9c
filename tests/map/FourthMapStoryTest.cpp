#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/store/Store.h"
#include "tests/map/DemoLevelFixture.h"

// The fourth map's scripts through the real interpreter and the real tables, on its demo level.

namespace map_test {
namespace {

constexpr BuffId kCurse = 3500;

class FourthMapStoryTest : public DemoLevelTest {
 protected:
  FourthMapStoryTest() : DemoLevelTest("map4") {}

  void search(int id, int answer = -1) {
    presenter.lines.clear();
    presenter.shownKeys.clear();
    ASSERT_EQ(visitAndTap(id), id) << tail();
    ASSERT_TRUE(playOn(answer)) << id << tail();
  }
  bool shown(const std::string& key) const {
    return std::ranges::find(presenter.shownKeys, key) != presenter.shownKeys.end();
  }
  bool anyoneCursed() const {
    return std::ranges::any_of(state.peoples, [](const auto& member) {
      return std::ranges::any_of(member->buffs, [](const Buff& buff) { return buff.id == kCurse; });
    });
  }
};

// Every listed script, stepped on or searched from a fresh start with the doors' and the
// pedestals' items, runs to where it rests or ends.
TEST_F(FourthMapStoryTest, EveryListedScriptEndsOrRestsOnTheDemoLevel) {
  EXPECT_GT(playEveryListedScript(6214, 6404, {367, 368, 369, 370, 371, 378, 388}), 90);
}

// Each stele read sets its own switch and ends; the fourth calls its guardian, whose fall seals
// the stele's tile.
TEST_F(FourthMapStoryTest, TheFourStelesAreEachReadOnceAndTheFourthCallsItsGuardian) {
  const struct {
    int id;
    const char* key;
    const char* closing;
  } steles[] = {{6225, "map4_switch_ScriptTemplet3071", "script_3318_text_1"},
                {6226, "map4_switch_ScriptTemplet3072", "script_3322_text_1"},
                {6227, "map4_switch_ScriptTemplet3073", "script_3326_text_1"},
                {6228, "map4_switch_ScriptTemplet3074", "script_3331_text_1"}};
  for (const auto& stele : steles) {
    search(stele.id);
    EXPECT_TRUE(switchSet(stele.key)) << stele.id << tail();
    EXPECT_TRUE(shown(stele.closing)) << stele.id << tail();
  }
  EXPECT_EQ(state.battleEvent.battle.battleId, 400);
  EXPECT_EQ(collisionAt({42, 31}), 2);
  EXPECT_EQ(visitAndTap(6225), -1);
}

// The ghost lifts the curse whether he is first spoken to after the trap or before it; character
// 11, whom the curse holds, carries it until then.
TEST_F(FourthMapStoryTest, TheCurseIsLiftedBeforeAndAfterTheTrap) {
  for (bool ghostFirst : {false, true}) {
    SCOPED_TRACE(ghostFirst);
    testing_support::emptyStoreFolder(folder);
    setParty({1, 11});
    if (ghostFirst) search(6253);
    search(6252);
    EXPECT_TRUE(switchSet("map4_switch_zuzhou"));
    EXPECT_TRUE(anyoneCursed());
    search(6253);
    EXPECT_FALSE(switchSet("map4_switch_zuzhou")) << tail();
    EXPECT_FALSE(anyoneCursed()) << tail();
  }
}

}  // namespace
}  // namespace map_test
