#include <gtest/gtest.h>

#include <string>

#include "engine/base/Random.h"
#include "scripts/ScriptChain.h"
#include "tests/map/FirstMapStoryFixture.h"

namespace {

using map_test::FirstMapStoryTest;

constexpr int kRandomDoor = 1106;
constexpr int kDarkDoor = 1107;

class StoryDoorsTest : public FirstMapStoryTest {
 protected:
  void SetUp() override {
    FirstMapStoryTest::SetUp();
    decorate(listedOn(kRandomDoor));
    decorate(listedOn(kDarkDoor));
  }
  engine::Store& fifthMapStore() { return engine::Store::select("map5_UserDefault.xml"); }
  std::string drawKey(const char* kind, engine::Vec2 tile) {
    return engine::format("%s_%d_%d", kind, static_cast<int>(tile.x), static_cast<int>(tile.y));
  }
  // Searches from below the door and taps what waits on it; the id tapped, -1 for nothing.
  int tryDoor(int id) {
    const engine::Vec2 door = listedOn(id);
    arriveAt(19, 11);
    arriveAt(static_cast<int>(door.x), static_cast<int>(door.y) - 1);
    presenter.lines.clear();
    const int tapped = tapOn(static_cast<int>(door.x), static_cast<int>(door.y));
    if (tapped >= 0) {
      EXPECT_TRUE(playOn()) << tail();
    }
    return tapped;
  }
};

// The dark door follows the number kept for its tile: at most 49 it opens for good, else it stays
// shut and shows its tip on every visit; a tile without a number draws one once and keeps it.
TEST_F(StoryDoorsTest, TheDarkDoorFollowsTheNumberKeptForItsTile) {
  std::string key;
  const engine::Vec2 door = listedOn(kDarkDoor, &key);
  const std::string kept = drawKey("dark_door", door);
  for (int number : {1, 49, 50, 99}) {
    startAfresh();
    fifthMapStore().setInt(kept, number);
    const bool opens = number <= 49;
    for (int visit = 0; visit < 2; ++visit) {
      const int tapped = tryDoor(kDarkDoor);
      if (opens && visit == 1) {
        EXPECT_EQ(tapped, -1) << number;
        continue;
      }
      ASSERT_EQ(tapped, kDarkDoor) << number;
      EXPECT_EQ(shown("frames 29,64 549-550"), opens) << number << tail();
      EXPECT_EQ(shown("tips 1"), !opens) << number;
      EXPECT_EQ(collisionAt(door) == 0, opens) << number;
      EXPECT_EQ(completionsOf(key), opens ? 1 : 0) << number;
      EXPECT_EQ(fifthMapStore().getInt(kept), number) << number;
    }
  }

  startAfresh();
  tryDoor(kDarkDoor);
  const int drawn = fifthMapStore().getInt(kept);
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 99);
  EXPECT_EQ(collisionAt(door) == 0, drawn <= 49);
  if (drawn > 49) {
    tryDoor(kDarkDoor);
    EXPECT_EQ(fifthMapStore().getInt(kept), drawn);
    EXPECT_NE(collisionAt(door), 0);
  }
}

// The random door goes the way its kept roll and the breaking tool say: a low roll opens with the
// tool, using it up, or shows the tool's tip and is tried again; a middle roll fights first; a high
// one opens at once. Opened, it completes; the roll stays as it was kept.
TEST_F(StoryDoorsTest, TheRandomDoorFollowsItsKeptRollAndTheTool) {
  struct Case {
    const char* name;
    int roll;
    int tools;
    bool flee;
    bool opens;
    int toolsLeft;
    bool fights;
  };
  const Case cases[] = {
      {"low roll with the tool", 30, 2, false, true, 1, false},
      {"low roll without it", 1, 0, false, false, 0, false},
      {"middle roll, fight won", 31, 1, false, true, 1, true},
      {"middle roll, fight fled", 60, 0, true, false, 0, true},
      {"high roll", 61, 1, false, true, 1, false},
  };
  std::string key;
  const engine::Vec2 door = listedOn(kRandomDoor, &key);
  const std::string kept = drawKey("rand_door", door);
  for (const Case& c : cases) {
    startAfresh();
    state.props = state.emptyPropList;
    carry(17, c.tools);
    escapeBattles = c.flee;
    fifthMapStore().setInt(kept, c.roll);
    ASSERT_EQ(tryDoor(kRandomDoor), kRandomDoor) << c.name;
    EXPECT_TRUE(switchSet("map4_switch_ScriptTemplet162")) << c.name;
    EXPECT_EQ(shown("battle"), c.fights) << c.name << tail();
    EXPECT_EQ(shown("tips 1"), !c.opens && !c.fights) << c.name << tail();
    EXPECT_EQ(shown("frames 27,64 1799-1800"), c.opens) << c.name << tail();
    EXPECT_EQ(collisionAt(door) == 0, c.opens) << c.name;
    EXPECT_EQ(state.props[17].count, c.toolsLeft) << c.name;
    EXPECT_EQ(completionsOf(key), c.opens ? 1 : 0) << c.name;
    EXPECT_EQ(fifthMapStore().getInt(kept), c.roll) << c.name;
    if (c.opens) {
      EXPECT_EQ(tryDoor(kRandomDoor), -1) << c.name;
    }
  }

  // Shut for want of the tool, it opens when the party comes back with one.
  startAfresh();
  escapeBattles = false;
  carry(17, 0);
  fifthMapStore().setInt(kept, 1);
  ASSERT_EQ(tryDoor(kRandomDoor), kRandomDoor);
  EXPECT_NE(collisionAt(door), 0);
  carry(17, 1);
  ASSERT_EQ(tryDoor(kRandomDoor), kRandomDoor);
  EXPECT_EQ(collisionAt(door), 0);
  EXPECT_EQ(state.props[17].count, 0);

  // A door without a kept roll draws one once and keeps it.
  startAfresh();
  tryDoor(kRandomDoor);
  const int drawn = fifthMapStore().getInt(kept);
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 179);
  tryDoor(kRandomDoor);
  EXPECT_EQ(fifthMapStore().getInt(kept), drawn);
}

// The puzzle's number is drawn from the seeded source only when its own step is built: looking at
// every other step first leaves the draw where it was, and the same seed gives the same puzzle.
TEST_F(StoryDoorsTest, TheRandomDoorsPuzzleDrawsOnlyForItsOwnStep) {
  for (unsigned seed : {1u, 7u, 2024u}) {
    engine::seedRandom(seed);
    const int expected = engine::randomInt() % 99 + 1;
    engine::seedRandom(seed);
    for (int step = -1; step <= 81; ++step) {
      if (step != 21) ScriptChain::look(step, kRandomDoor);
    }
    const Script puzzle = ScriptChain::fetchToRun(21, kRandomDoor);
    ASSERT_EQ(puzzle.steps.size(), 1u);
    const MyEvent& event = puzzle.steps[0].at(0);
    EXPECT_EQ(event.eventType, EventType::HRDM);
    EXPECT_EQ(event.param2, expected) << seed;
    EXPECT_EQ(event.param3, 2);
    EXPECT_EQ(event.param4, 22);
  }
}

// Played through the interpreter from its puzzle's first step, the door opens the same puzzle for
// the same seed, and a search of the door's tile before it, which looks at the door quietly,
// does not move the draw.
TEST_F(StoryDoorsTest, ThePuzzleOpenedForTheSameSeedIsTheSameAfterAQuietSearch) {
  std::string key;
  const engine::Vec2 door = listedOn(kRandomDoor, &key);
  const auto puzzleOpened = [&](unsigned seed, bool searchFirst) {
    startAfresh();
    if (searchFirst) arriveAt(static_cast<int>(door.x), static_cast<int>(door.y) - 1);
    engine::seedRandom(seed);
    if (searchFirst) interpreter.seekScript();
    presenter.lines.clear();
    Script script = ScriptChain::look(-1, kRandomDoor);
    script.foundAt = door;
    mapStore().setInt("map1_script_" + key + "_step", 20);
    interpreter.executeScript(script);
    for (int turn = 0; turn < 5 && !presenter.later.empty(); ++turn) presenter.runTimer(presenter.later.begin()->first);
    for (const std::string& line : presenter.lines) {
      if (line.rfind("game ", 0) == 0) return line;
    }
    ADD_FAILURE() << "no puzzle opened " << tail();
    return std::string();
  };
  for (unsigned seed : {3u, 11u}) {
    const std::string opened = puzzleOpened(seed, false);
    EXPECT_EQ(puzzleOpened(seed, false), opened) << seed;
    EXPECT_EQ(puzzleOpened(seed, true), opened) << seed;
  }
}

}  // namespace
