#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "scripts/ScriptChain.h"
#include "tests/map/FirstMapStoryFixture.h"

namespace {

using map_test::FirstMapStoryTest;

constexpr const char* kGridSolved = "map1_9_82_grid_game_switch";
constexpr const char* kMonkeyBeaten = "dabaihonghou";
constexpr const char* kGateOpen = "map1_switch_21_19kaimen";
constexpr const char* kDoorFought = "map1_script_13_85_320_complete";
const engine::Vec2 kGate{21, 79};
constexpr int kShut = 3;
constexpr int kAmbush = 1039;
constexpr const char* kGateOpens = "frames 21,79 1799-1800";
constexpr const char* kGateShuts = "frames 21,79 0-3 loop";

enum class Ending { Win, Loss, Escape };
enum class Fight { Grid, Ambush, Coffin };

class RedMonkeyTest : public FirstMapStoryTest {
 protected:
  void SetUp() override {
    FirstMapStoryTest::SetUp();
    decorate(kGate);
    decorate(listedOn(323));
  }
  bool playTo(Ending ending) {
    escapeBattles = ending == Ending::Escape;
    loseBattles = ending == Ending::Loss;
    return playOn();
  }
  // The lead walks in beside a tile that runs without a button, and its battle ends as given.
  void ambushedAt(int column, int row, Ending ending) {
    arriveAt(19, 11);
    presenter.lines.clear();
    arriveAt(column, row);
    ASSERT_TRUE(playTo(ending)) << tail();
  }
  // The first answer plays the opening; the fight waits behind the button shown at once after it.
  void fightAtTheCoffin(Ending ending) {
    arriveAt(19, 11);
    presenter.lines.clear();
    ASSERT_EQ(visitAndTap(1041), 1041);
    ASSERT_TRUE(playOn()) << tail();
    ASSERT_TRUE(shown("actions 2")) << tail();
    ASSERT_EQ(tapAgain(1041), 1041) << tail();
    ASSERT_TRUE(playTo(ending)) << tail();
  }
  // A counted move of the armed ambush tests script 1039 and runs it, as the scene does; the
  // lead stands away from the tiles that list it.
  void ambushedOnAMove(Ending ending) {
    arriveAt(19, 11);
    presenter.lines.clear();
    const Script ambush = ScriptChain::look(-1, kAmbush);
    interpreter.eventRollBack(ambush);
    if (interpreter.judgingCondition(ambush)) interpreter.executeScript(ambush);
    ASSERT_TRUE(playTo(ending)) << tail();
  }
  // Where the monkey is met: after the grid, where the grid's fight waits; in the ambush; or at the
  // coffin once the guarded door was fought (its chest emptied).
  void fight(Fight where, Ending ending) {
    switch (where) {
      case Fight::Grid:
        setSwitch(kGridSolved);
        return ambushedAt(9, 83, ending);
      case Fight::Ambush:
        return ambushedOnAMove(ending);
      case Fight::Coffin:
        mapStore().setInt(kDoorFought, 1);
        mapStore().setInt("map1_script_4_92_22_complete", 99);
        return fightAtTheCoffin(ending);
    }
  }
  bool ambushArmed() const {
    return state.continuityScriptId == kAmbush && state.continuityScriptInfo == 100 * 10000 + 20 * 100;
  }
  bool gateIsOpen() const { return collisionAt(kGate) == 0; }
};

// Every fight with the red monkey, by the script that starts it and how the battle ends: a win (or
// a loss carried on by its loss value) opens the gate and sets its switch; only the ambush and the
// grid's fight beat the monkey for good; an escape from the grid's fight arms the repeated ambush.
TEST_F(RedMonkeyTest, EachFightOpensTheGateOnAWinAndAnEscapeLeavesItShut) {
  struct Case {
    const char* name;
    Fight where;
    Ending ending;
    bool gateOpen;
    bool monkeyBeaten;
    bool armed;
  };
  const Case cases[] = {
      {"grid fight won", Fight::Grid, Ending::Win, true, true, false},
      {"grid fight lost", Fight::Grid, Ending::Loss, true, true, false},
      {"grid fight fled", Fight::Grid, Ending::Escape, false, false, true},
      {"ambush won", Fight::Ambush, Ending::Win, true, true, false},
      {"ambush lost", Fight::Ambush, Ending::Loss, true, true, false},
      {"ambush fled", Fight::Ambush, Ending::Escape, false, false, false},
      {"coffin fight won", Fight::Coffin, Ending::Win, true, false, false},
      {"coffin fight lost", Fight::Coffin, Ending::Loss, true, false, false},
      {"coffin fight fled", Fight::Coffin, Ending::Escape, false, false, false},
  };
  for (const Case& c : cases) {
    startAfresh();
    state.mapTiles[static_cast<size_t>(kGate.y)][static_cast<size_t>(kGate.x)].collision = kShut;
    fight(c.where, c.ending);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shown("battle")) << c.name << tail();
    EXPECT_EQ(gateIsOpen(), c.gateOpen) << c.name;
    EXPECT_EQ(shown(kGateOpens), c.gateOpen) << c.name;
    EXPECT_EQ(switchSet(kGateOpen), c.gateOpen) << c.name;
    EXPECT_EQ(switchSet(kMonkeyBeaten), c.monkeyBeaten) << c.name;
    EXPECT_EQ(ambushArmed(), c.armed) << c.name;
    EXPECT_FALSE(presenter.paused) << c.name;
  }
}

// The ambush keeps coming back while the monkey is free and the guarded door unfought; beating it,
// or fighting the door, stops it. The coffin's fight waits for that door, and after an escape its
// choice is offered again.
TEST_F(RedMonkeyTest, TheAmbushComesBackUntilTheMonkeyIsBeatenAndTheCoffinWaitsForTheDoor) {
  for (int run = 0; run < 2; ++run) {
    ambushedOnAMove(Ending::Escape);
    EXPECT_TRUE(shown("battle")) << run;
    EXPECT_TRUE(shown("actions 1")) << run;
  }
  ambushedOnAMove(Ending::Win);
  EXPECT_TRUE(switchSet(kMonkeyBeaten));
  ambushedOnAMove(Ending::Win);
  EXPECT_FALSE(shown("battle"));

  startAfresh();
  mapStore().setInt(kDoorFought, 1);
  ambushedOnAMove(Ending::Win);
  EXPECT_FALSE(shown("battle"));

  // The coffin before the door is fought shows its tip, and after the fight its choice.
  startAfresh();
  mapStore().setInt("map1_script_4_92_22_complete", 99);
  visit(1041);
  EXPECT_TRUE(shown("picture map/event/special_tips_bg/special_tips_bg_guancai.jpg 1")) << tail();
  EXPECT_FALSE(shown("battle"));
  mapStore().setInt(kDoorFought, 1);
  fightAtTheCoffin(Ending::Escape);
  visit(1041, 1);
  EXPECT_TRUE(shown("choice <script_2126_text_1> 2 0")) << tail();
  EXPECT_FALSE(shown("battle"));
  fightAtTheCoffin(Ending::Win);
  EXPECT_TRUE(gateIsOpen()) << tail();
  EXPECT_EQ(completionsOf("4_92_1041"), 1) << tail();
}

// The ambush has no button, so a search that reached its tile would run it, and the search after
// each escape would run it again at once. No lead's search reaches it: after an escape the lead
// walks on, and only the counted moves bring the ambush back.
TEST_F(RedMonkeyTest, AfterAnEscapeFromTheAmbushTheLeadWalksOn) {
  // The lead stands on no tile of solid rock, so no search takes in the tile that lists the ambush.
  const engine::Vec2 listed = listedOn(kAmbush);
  for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 0}}) {
    EXPECT_EQ(collisionAt(listed + engine::Vec2(static_cast<float>(dx), static_cast<float>(dy))), 1)
        << "a lead could search from " << listed.x + dx << "," << listed.y + dy;
  }
  const auto battles = [this] { return std::count(presenter.lines.begin(), presenter.lines.end(), "battle"); };
  setSwitch(kGridSolved);
  ambushedAt(9, 83, Ending::Escape);
  ASSERT_TRUE(ambushArmed()) << tail();
  for (int run = 0; run < 2; ++run) {
    ambushedOnAMove(Ending::Escape);
    EXPECT_EQ(battles(), 1) << run << tail();
    presenter.lines.clear();
    for (const auto& [column, row] : {std::pair{11, 56}, {11, 55}, {12, 55}, {13, 55}, {13, 54}}) {
      arriveAt(column, row);
      ASSERT_TRUE(playOn()) << column << "," << row << tail();
    }
    EXPECT_EQ(battles(), 0) << run << tail();
    EXPECT_FALSE(presenter.paused) << run;
  }
}

// Past the grid, the step-on tile shuts the gate and arms the ambush each time it is crossed, and
// the tip read from the west of the shut gate repeats, until the plate sets the gate's switch: then
// the gate stays as it is, the tip is gone and the gate door opens from the near side too.
TEST_F(RedMonkeyTest, ThePlateEndsTheShuttingAndTheTipAndLetsTheGateDoorOpen) {
  const engine::Vec2 tip = listedOn(1042);
  const engine::Vec2 door = listedOn(323);
  setSwitch(kGridSolved);
  // The guarded door is fought, so the armed ambush keeps away.
  mapStore().setInt(kDoorFought, 1);
  const auto tryTip = [&] {
    arriveAt(19, 11);
    arriveAt(static_cast<int>(tip.x) - 1, static_cast<int>(tip.y));
    presenter.lines.clear();
    return tapOn(static_cast<int>(tip.x), static_cast<int>(tip.y));
  };
  const auto tryDoorFromBelow = [&] {
    arriveAt(19, 11);
    arriveAt(static_cast<int>(door.x), static_cast<int>(door.y) - 1);
    presenter.lines.clear();
    return tapOn(static_cast<int>(door.x), static_cast<int>(door.y));
  };

  for (int crossing = 0; crossing < 2; ++crossing) {
    state.continuityScriptId = -1;
    state.mapTiles[static_cast<size_t>(kGate.y)][static_cast<size_t>(kGate.x)].collision = 0;
    walkTo(19, 61);
    EXPECT_TRUE(ambushArmed()) << crossing << tail();
    EXPECT_TRUE(shown(kGateShuts)) << crossing;
    EXPECT_EQ(collisionAt(kGate), kShut) << crossing;
    ASSERT_EQ(tryTip(), 1042) << crossing;
    ASSERT_TRUE(playOn());
    EXPECT_TRUE(shown("tips 2")) << crossing;
  }
  EXPECT_EQ(tryDoorFromBelow(), -1);

  walkTo(13, 89);
  EXPECT_TRUE(switchSet(kGateOpen));

  state.continuityScriptId = -1;
  state.mapTiles[static_cast<size_t>(kGate.y)][static_cast<size_t>(kGate.x)].collision = 0;
  walkTo(19, 61);
  EXPECT_FALSE(ambushArmed());
  EXPECT_EQ(collisionAt(kGate), 0);
  EXPECT_EQ(tryTip(), -1);
  ASSERT_EQ(tryDoorFromBelow(), 323);
  ASSERT_TRUE(playOn());
  EXPECT_EQ(collisionAt(door), 0);
  EXPECT_TRUE(shown("frames 49,90 1799-1800"));
}

// The gate door opens from its far side without the switch, and never counts as done: shut again,
// it is offered again.
TEST_F(RedMonkeyTest, TheGateDoorOpensFromItsFarSideAndIsOfferedAgainWhenShut) {
  std::string key;
  const engine::Vec2 door = listedOn(323, &key);
  const int x = static_cast<int>(door.x), y = static_cast<int>(door.y);
  for (int time = 0; time < 2; ++time) {
    state.mapTiles[static_cast<size_t>(y)][static_cast<size_t>(x)].collision = kShut;
    arriveAt(19, 11);
    arriveAt(x + 1, y);
    presenter.lines.clear();
    ASSERT_EQ(tapOn(x, y), 323) << time;
    ASSERT_TRUE(playOn());
    EXPECT_EQ(collisionAt(door), 0) << time;
    EXPECT_EQ(completionsOf(key), 0) << time;
  }
  EXPECT_FALSE(switchSet(kGateOpen));
}

}  // namespace
