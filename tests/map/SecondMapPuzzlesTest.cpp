/*
 * Drives the second map's puzzle scripts by moving the lead and tapping, then checks switches,
 * tile collisions, stored completion counts and the lines the presenter recorded. The shared
 * fixture loads map2 into the state and offers two ways to act, stepOn and search. Both clear the
 * recorded lines first, so saw speaks only of the latest action, while sounds and switches add up
 * over a whole test. Derived fixtures check the starting layout or add decorations before each
 * test. Some boards are also compared with a small model that is pressed alongside the real one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "map/MapLevel.h"
#include "scripts/ScriptChain.h"
#include "scripts/SecondMapPuzzleCells.h"
#include "tests/map/DemoLevelFixture.h"

// The second map's puzzles through the real interpreter and the real tables, on the second map's
// demo level.

namespace map_test {
namespace {

using engine::Vec2;
namespace Cells = SecondMapPuzzleCells;

// Base for the puzzle tests. Tests change its tiles, decorations and stores directly, so each one
// relies on SetUp loading the level again.
class SecondMapPuzzlesTest : public DemoLevelTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because the lines after it replace the map in the state
    // with map2.
    DemoLevelTest::SetUp();
    MapLevel level = loadMapLevel("map2");
    state.mapName = "map2";
    state.mapWidth = level.mapWidth;
    state.mapHeight = level.mapHeight;
    state.mapTiles = std::move(level.mapTiles);
    // The callback captures this fixture, so TearDown must take it out before the fixture is
    // destroyed.
    ScriptSideEffects::setSoundPlayer([this](int effect) { sounds.push_back(effect); });
  }
  void TearDown() override {
    ScriptSideEffects::setSoundPlayer(nullptr);
    DemoLevelTest::TearDown();
  }

  // Rows come first: the tile at (117, 29) is mapTiles[29][117]. There is no bounds check, so t
  // must lie on the map.
  MapTile& tileAt(Vec2 t) { return state.mapTiles[static_cast<size_t>(t.y)][static_cast<size_t>(t.x)]; }
  // A decoration for the tile's events to play on (containers open only on theirs).
  void decorate(Vec2 t) {
    // The index is the list's size before the new entry is appended, so this line must stay ahead
    // of emplace_back. Decorating a tile again points it at the newer entry.
    presenter.decorationAt[{static_cast<int>(t.x), static_cast<int>(t.y)}] = static_cast<int>(state.decorations.size());
    state.decorations.emplace_back();
  }
  bool open(Vec2 t) { return tileAt(t).collision == 0; }

  void stepOn(Vec2 t) {
    presenter.lines.clear();
    arriveAt(static_cast<int>(t.x), static_cast<int>(t.y));
    // A fatal assertion here leaves only this helper; the calling test records the failure and
    // carries on with its next line.
    ASSERT_TRUE(playOn()) << testing::PrintToString(presenter.lines);
  }
  // Searches beside the script's tile and plays the step through; false when nothing waits there.
  bool search(int id, int answer = -1) {
    presenter.lines.clear();
    if (visitAndTap(id) != id) return false;
    EXPECT_TRUE(playOn(answer)) << id << testing::PrintToString(presenter.lines);
    return true;
  }
  // Whether a line since the last search or step begins so.
  bool saw(const std::string& start) const {
    // rfind with position 0 can match only at the start of the line, so this is a prefix test:
    // "battle" also accepts a line with more text after it.
    return std::ranges::any_of(presenter.lines, [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  }
  int completions(const std::string& key) {
    // The key is column, row and script id: "109_32_8369" reads map2_script_109_32_8369_complete.
    return engine::Store::select("map2_UserDefault.xml").getInt("map2_script_" + key + "_complete");
  }
  int completionsOf(int id) {
    std::string key;
    // listedOn is called for the key it writes, and the tile it returns is dropped.
    listedOn(id, &key);
    return completions(key);
  }

  std::vector<int> sounds;
};

// --- The corridor grid and its door.

class GridGameTest : public SecondMapPuzzlesTest {
 protected:
  void SetUp() override {
    SecondMapPuzzlesTest::SetUp();
    // A door already open would let the later check pass without the grid doing anything. A fatal
    // failure in SetUp also skips the test body.
    ASSERT_FALSE(open(kDoor));
  }
  static constexpr Vec2 kDoor{117, 29};
};

TEST_F(GridGameTest, EveryTileSteppedOnOnceOpensTheDoorWithOneMechanismSound) {
  // Shut, the door shows its tip on every search.
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(search(8370));
    EXPECT_TRUE(saw("picture map/event/special_tips_bg/special_tips_bg_men.jpg 1"));
  }
  // A tile stepped on twice resets the whole grid.
  stepOn({114, 27});
  stepOn({114, 28});
  stepOn({114, 27});
  // Only the third step's lines are left here, so it is the return to (114, 27) that reset the
  // grid.
  EXPECT_TRUE(saw("grid reset"));
  EXPECT_FALSE(switchSet(Cells::kGridASwitch));
  // Walked backwards, the grid ends on its home tile, where the mechanism waits.
  for (size_t i = Cells::kGridA.size(); i-- > 0;) stepOn(Cells::kGridA[i]);
  EXPECT_TRUE(switchSet(Cells::kGridASwitch));
  EXPECT_TRUE(switchSet("map2_109_32_grid_game_switch2"));
  EXPECT_TRUE(switchSet("map2_switch_117_29"));
  EXPECT_TRUE(open(kDoor));
  EXPECT_EQ(completions("109_32_8369"), 1);
  EXPECT_EQ(completions("109_32_8368"), 1);
  // No step clears the sounds, so this covers the whole test, the failed attempt and the reset
  // included.
  EXPECT_EQ(sounds, std::vector<int>{18});
  // The grid and the mechanism are done, the door tip no longer offered; the other grid untouched.
  stepOn({109, 31});
  EXPECT_FALSE(search(8370));
  EXPECT_EQ(sounds.size(), 1u);
  EXPECT_FALSE(switchSet(Cells::kGridBSwitch));
}

// --- The toggle board.

constexpr std::array<Vec2, 6> kBoard{{{64, 76}, {64, 75}, {64, 74}, {63, 74}, {63, 75}, {63, 76}}};
// Paired with kBoard by index: gate i is open exactly while board tile i is set.
constexpr std::array<Vec2, 6> kGates{{{66, 78}, {69, 75}, {66, 72}, {61, 72}, {59, 75}, {61, 78}}};
constexpr Vec2 kBoardReset{60, 73};

// The tile (64, 76) gives map2_64_76_grid_game_switch. The ring tests build their keys here too.
std::string boardKey(Vec2 t) {
  return "map2_" + std::to_string(static_cast<int>(t.x)) + "_" + std::to_string(static_cast<int>(t.y)) +
         "_grid_game_switch";
}

class ToggleBoardTest : public SecondMapPuzzlesTest {
 protected:
  void SetUp() override {
    SecondMapPuzzlesTest::SetUp();
    for (Vec2 gate : kGates) ASSERT_FALSE(open(gate));
  }
  // Which tiles are set, read from the keys, and whether the gates agree.
  std::array<bool, 6> board() {
    std::array<bool, 6> set{};
    for (int i = 0; i < 6; ++i) {
      set[i] = switchSet(boardKey(kBoard[i]));
      // Reading the board also checks the gates, so each comparison with a model covers both the
      // switches and the collisions.
      EXPECT_EQ(open(kGates[i]), set[i]) << "gate of " << i;
    }
    return set;
  }
};

// The press toggles the tile and its orthogonal neighbours within the two-by-three block.
void pressModel(std::array<bool, 6>& set, int pressed) {
  for (int i = 0; i < 6; ++i) {
    const Vec2 d = kBoard[i] - kBoard[pressed];
    // Distance 0 is the pressed tile itself and 1 a side neighbour. Pressing 0 at (64, 76) flips
    // 0, 1 at (64, 75) and 5 at (63, 76); pressing 1 flips four tiles: 0, 1, 2 and 4.
    if (std::abs(d.x) + std::abs(d.y) <= 1) set[i] = !set[i];
  }
}

TEST_F(ToggleBoardTest, EachPressTogglesTheTileAndItsNeighboursAndTheResetRestoresTheStart) {
  stepOn(kBoard[0]);
  EXPECT_EQ(board(), (std::array<bool, 6>{true, true, false, false, false, true}));
  // Standing on, the tile is not pressed again.
  interpreter.seekScript();
  EXPECT_EQ(board(), (std::array<bool, 6>{true, true, false, false, false, true}));

  stepOn(kBoardReset);
  // The reset leaves tile 1 set rather than clearing the board, so the model has to start from
  // that. The first press on 1 gives 0, 2 and 4 set, and the second brings tile 1 back alone.
  std::array<bool, 6> model{false, true, false, false, false, false};
  EXPECT_EQ(board(), model);
  for (int pressed : {1, 1, 4, 0, 2, 3, 5, 4, 1, 3, 0}) {
    stepOn(kBoard[pressed]);
    pressModel(model, pressed);
    EXPECT_EQ(board(), model) << "after pressing " << pressed;
  }
  stepOn(kBoardReset);
  // The second reset acts on a board already at its start, which shows that it writes a fixed
  // pattern and does not toggle.
  stepOn(kBoardReset);
  EXPECT_EQ(board(), (std::array<bool, 6>{false, true, false, false, false, false}));
}

// --- The ring, its tomb and its reset plate.

constexpr std::array<Vec2, 8> kRing{{{56, 76}, {56, 75}, {56, 74}, {55, 74}, {54, 74}, {54, 75}, {54, 76}, {55, 76}}};
constexpr Vec2 kRingReset{52, 72};
constexpr const char* kTombSwitch = "map2_53_77_pellas_switch";

class RingBoardTest : public SecondMapPuzzlesTest {
 protected:
  void SetUp() override {
    SecondMapPuzzlesTest::SetUp();
    for (Vec2 t : kRing) {
      decorate(t);
      // The second ring lies five columns to the left, so (56, 76) is matched by (51, 76). Its
      // tiles need decorations too, since the presses play frames on both.
      decorate(t - Vec2(5, 0));
    }
    decorate({50, 75});
  }
  // Five tiles in column 52, going up from row 77 at i = 0 to row 73 at i = 4.
  static Vec2 tombTile(int i) { return {52, static_cast<float>(77 - i)}; }
  std::array<bool, 8> ring() {
    std::array<bool, 8> set{};
    for (int i = 0; i < 8; ++i) set[i] = switchSet(boardKey(kRing[i]));
    return set;
  }
  void completeRing() {
    // Works only from a clear ring: each tile is flipped three times, by its own press and by
    // those of its two neighbours, and so ends set.
    for (Vec2 t : kRing) stepOn(t);
  }
};

TEST_F(RingBoardTest, APressFlipsTheTileAndItsTwoRingNeighboursOnBothRings) {
  stepOn(kRing[0]);
  EXPECT_EQ(ring(), (std::array<bool, 8>{true, true, false, false, false, false, false, true}));
  for (const char* frames : {"frames 56,76 6-8 loop", "frames 51,76 6-8 loop", "frames 55,76 6-8 loop",
                             "frames 50,76 6-8 loop", "frames 56,75 6-8 loop", "frames 51,75 6-8 loop"})
    EXPECT_TRUE(saw(frames)) << frames;
  std::array<bool, 8> model = ring();
  for (int pressed : {0, 3, 3, 7, 5, 1, 2, 6, 4}) {
    stepOn(kRing[pressed]);
    // Adding 7 steps back one place without going negative: for 0 the neighbours are 7 and 1, for
    // 7 they are 6 and 0.
    for (int i : {pressed, (pressed + 7) % 8, (pressed + 1) % 8}) model[i] = !model[i];
    EXPECT_EQ(ring(), model) << "after pressing " << pressed;
  }
  stepOn(kRingReset);
  // The presses above leave tiles 5 and 6 set, so the reset has something to clear.
  EXPECT_EQ(ring(), (std::array<bool, 8>{}));
  EXPECT_TRUE(saw("frames 50,76 0-3 loop"));
  // From all clear, one press on each tile in any order sets all eight.
  for (int pressed : {4, 1, 7, 2, 0, 5, 3, 6}) stepOn(kRing[pressed]);
  EXPECT_EQ(ring(), (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
}

TEST_F(RingBoardTest, AnUnfinishedRingFightsTheTombALossSendsThePartyBackAWholeRingLetsItBy) {
  loseBattles = true;
  stepOn(tombTile(3));
  EXPECT_TRUE(saw("battle"));
  // The fight was on (52, 74), and the loss puts the lead one column to the right, off the tomb's
  // tiles.
  EXPECT_EQ(state.leadPoint, Vec2(53, 74));
  EXPECT_EQ(state.leadDirection, 4);
  EXPECT_FALSE(switchSet(kTombSwitch));

  completeRing();
  for (int i = 0; i < 5; ++i) {
    stepOn(tombTile(i));
    EXPECT_FALSE(saw("battle")) << i;
  }
  // The ring must be broken again, or the tomb would let the party by and there would be no battle
  // to win.
  stepOn(kRingReset);
  loseBattles = false;
  stepOn(tombTile(0));
  EXPECT_TRUE(saw("battle"));
  EXPECT_TRUE(switchSet(kTombSwitch));
  EXPECT_TRUE(saw("frames 50,75 6-8 loop"));
  EXPECT_EQ(completions("52_77_8413"), 1);
  // The ring is still clear here, so it is the won fight, not a whole ring, that keeps the other
  // four tiles quiet.
  for (int i = 1; i < 5; ++i) {
    stepOn(tombTile(i));
    EXPECT_FALSE(saw("battle")) << i;
  }
}

// --- A four-plate set.

class FourPlatesTest : public SecondMapPuzzlesTest {
 protected:
  void SetUp() override {
    SecondMapPuzzlesTest::SetUp();
    ASSERT_TRUE(open(set.plates[0]));
    for (int i = 1; i < 4; ++i) ASSERT_FALSE(open(set.plates[i]));
  }
  // The scene keeps the centre's turn; here it stands where it will after the search.
  void searchTurningTo(float angle) {
    // The angle must be in place before the search, because the script's step is played through
    // inside it.
    presenter.rotations[{static_cast<int>(set.centre.x), static_cast<int>(set.centre.y)}] = angle;
    ASSERT_TRUE(search(8431));
  }
  // Gives the index of the open plate, or -1 when none is open, and fails the test if two are open
  // at once.
  int openPlate() {
    int found = -1;
    for (int i = 0; i < 4; ++i) {
      if (open(set.plates[i])) {
        EXPECT_EQ(found, -1) << "two plates open";
        found = i;
      }
    }
    return found;
  }
  int marked() {
    int found = -1;
    for (int i = 0; i < 4; ++i) {
      if (switchSet(set.markers[i])) {
        EXPECT_EQ(found, -1) << "two plates marked";
        found = i;
      }
    }
    return found;
  }
  const Cells::FourPlateSet& set = Cells::kFourPlateSets[0];
};

TEST_F(FourPlatesTest, FourSearchesWalkTheOpenPlateRoundAndTheSetNeverCompletes) {
  for (int search = 1; search <= 4; ++search) {
    searchTurningTo(90.0f * static_cast<float>(search));
    // The remainder brings the fourth search, at 360 degrees, back to plate 0, where the set
    // began.
    EXPECT_EQ(marked(), search % 4) << search;
    EXPECT_EQ(openPlate(), search % 4) << search;
  }
  EXPECT_EQ(completions("100_67_8431"), 0);
  // The other sets' markers are untouched.
  for (const char* key : Cells::kFourPlateSets[1].markers) EXPECT_FALSE(switchSet(key));
}

TEST_F(FourPlatesTest, ACentreOutOfStepMovesTheMarkButNoPlate) {
  for (int search = 1; search <= 3; ++search) {
    // The angles are 135, 225 and 315, each halfway between quarter turns. The marker still
    // advances, but plate 0 stays the open one.
    searchTurningTo(45.0f + 90.0f * static_cast<float>(search));
    EXPECT_EQ(marked(), search) << search;
    EXPECT_EQ(openPlate(), 0) << search;
  }
}

// --- The item door and the containers.

TEST_F(SecondMapPuzzlesTest, TheItemDoorTakesOneItemAndShowsItsTipWithout) {
  std::string key;
  const Vec2 door = listedOn(8462, &key);
  ASSERT_FALSE(open(door));
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(search(8462));
    EXPECT_TRUE(saw("picture map/event/special_tips_bg/special_tips_bg_men.jpg 1"));
    EXPECT_FALSE(open(door));
  }
  carry(66, 2);
  ASSERT_TRUE(search(8462, 0));
  EXPECT_TRUE(saw("choice <script_1266_text_1> 1"));
  EXPECT_TRUE(open(door));
  // Two were carried in, so one left shows that the door took a single item.
  EXPECT_EQ(state.props[66].count, 1);
  EXPECT_EQ(completions(key), 1);
  EXPECT_FALSE(search(8462));
}

TEST_F(SecondMapPuzzlesTest, ATwoPressContainerKeepsItsLootForTheSecondSearch) {
  decorate(listedOn(8380));
  ASSERT_TRUE(search(8380));
  EXPECT_FALSE(saw("settlement"));
  // Leaving and coming back: the loot waits behind the search button, no second roll.
  stepOn({17, 40});
  ASSERT_TRUE(search(8380));
  EXPECT_TRUE(saw("settlement")) << testing::PrintToString(presenter.lines);
  EXPECT_EQ(completionsOf(8380), 1);
  EXPECT_FALSE(search(8380));
}

TEST_F(SecondMapPuzzlesTest, AnExtraRewardContainerFightsOnceThenGivesItsLootWhateverTheSavedGame) {
  for (int64_t begin : {int64_t{0}, int64_t{std::numeric_limits<int32_t>::max()},
                        int64_t{std::numeric_limits<int32_t>::min()}, std::numeric_limits<int64_t>::max()}) {
    std::string key;
    decorate(listedOn(8394, &key));
    // The rounds share one store, so the step and the completion count left by the previous round
    // are cleared; otherwise the container would already be done.
    engine::Store::select("map2_UserDefault.xml").setInt("map2_script_" + key + "_step", 0);
    engine::Store::select("map2_UserDefault.xml").setInt("map2_script_" + key + "_complete", 0);
    state.beginGameTime = begin;
    ASSERT_TRUE(search(8394));
    EXPECT_TRUE(saw("battle")) << begin;
    // The first search ends with the fight, and this second one completes the script without
    // another.
    ASSERT_TRUE(search(8394));
    EXPECT_FALSE(saw("battle")) << begin;
    EXPECT_EQ(completionsOf(8394), 1) << begin;
  }
}

TEST_F(SecondMapPuzzlesTest, APitDropsThePartyOnItsLandingTileOnEveryArrival) {
  const Vec2 pit = listedOn(8192);
  decorate(pit);
  // The second arrival shows that the pit is not used up by the first.
  for (int time = 0; time < 2; ++time) {
    stepOn(pit);
    EXPECT_EQ(state.leadPoint, Vec2(106, 51)) << time;
    EXPECT_TRUE(saw(engine::format("frames %d,%d 6-8 loop", static_cast<int>(pit.x), static_cast<int>(pit.y)))) << time;
  }
}

}  // namespace
}  // namespace map_test
