#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
  // The lead comes beside the script, which runs without a button; the run is played through.
  void standBeside(int id) {
    presenter.lines.clear();
    const engine::Vec2 beside = floorBeside(listedOn(id));
    arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
    ASSERT_TRUE(playOn()) << id << tail();
  }
  // The lead steps onto the script's tile; the run is played through.
  void stepOn(int id) {
    presenter.lines.clear();
    const engine::Vec2 tile = listedOn(id);
    arriveAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
    ASSERT_TRUE(playOn()) << id << tail();
  }
  // The companion, 321, walks in the party.
  bool withHer() const {
    return std::ranges::any_of(state.peoples, [](const auto& member) { return member->id == 321; });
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

// The three coffins each take their part; the door opens beside them once all three lie there,
// the hall behind it tells its story and opens its far side, and the door that waits for that
// story's completion opens.
TEST_F(FourthMapStoryTest, TheGhostDoorOpensOnceTheThreeCoffinsHoldTheirParts) {
  for (int item : {368, 369, 370}) carry(item, 1);
  for (int coffin : {6237, 6238, 6239}) search(coffin);
  for (const char* key :
       {"map4_switch_ScriptTemplet3079", "map4_switch_ScriptTemplet3080", "map4_switch_ScriptTemplet3081"})
    EXPECT_TRUE(switchSet(key)) << key;
  for (int item : {368, 369, 370}) EXPECT_EQ(state.props[static_cast<size_t>(item)].count, 0) << item;
  standBeside(6240);
  EXPECT_TRUE(switchSet("map4_switch_guihun_open_49_54")) << tail();
  search(6242);
  EXPECT_TRUE(switchSet("map4_switch_guihun_close_49_54")) << tail();
  EXPECT_EQ(collisionAt({49, 54}), 0);
  EXPECT_EQ(collisionAt({51, 54}), 0);
  standBeside(6241);
  EXPECT_EQ(collisionAt({52, 54}), 0) << tail();
}

// The lords' door needs item 377, which only the first board of the puzzle object lays down on its
// own tile, beside a mirror. The kick spot listed after it there is offered only while something
// lies on the tile, and hands out what each board laid: the later boards' treasures too.
TEST_F(FourthMapStoryTest, TheKickSpotHandsOutWhatEachPuzzleBoardLaysDown) {
  EXPECT_EQ(listedOn(6220), listedOn(6219));
  const struct {
    const char* solved;                     // the board's switch; the last board ends the object's script
    std::vector<std::pair<int, int>> loot;  // item, count
  } boards[] = {{"map4_switch_ScriptTemplet3069_1", {{377, 1}, {378, 1}}},
                {"map4_switch_ScriptTemplet3069_2", {{381, 200}}},
                {nullptr, {{382, 200}, {379, 1}}}};
  for (const auto& board : boards) {
    SCOPED_TRACE(board.solved ? board.solved : "the last board");
    search(6219);
    ASSERT_TRUE(board.solved ? switchSet(board.solved) : completionsOf("85_27_6219") == 1) << tail();
    ASSERT_EQ(visitAndTap(6220), 6220) << tail();
    ASSERT_TRUE(playOn()) << tail();
    for (const auto& [item, count] : board.loot)
      EXPECT_EQ(presenter.settlementLoot.at(static_cast<size_t>(item)).count, count) << item;
    mapStore().setString("map4_85_27_decoration_props", "");  // all taken: the spoils leave nothing there
  }
  EXPECT_EQ(visitAndTap(6220), -1) << "all taken, the tile is bare";
}

// After his first words the gambler offers his five bets in turn; the fifth won ends his script.
TEST_F(FourthMapStoryTest, TheGamblersFiveBetsWonInTurnEndHisGame) {
  carry(63, 200000);
  search(6282);
  EXPECT_TRUE(switchSet("map4_switch_dubo_speak"));
  for (int bet = 1; bet <= 5; ++bet) {
    search(6282);
    EXPECT_TRUE(switchSet("map4_switch_dubo_show_" + std::to_string(bet))) << bet << tail();
  }
  EXPECT_EQ(visitAndTap(6282), -1);
}

// Two mirrors laid, the colour mirrors turned to red and green, both switch objects and the mirror
// switch searched (the statues and the ring stand done): the door opens as the lead comes beside
// it, and the door that waits for it opens.
TEST_F(FourthMapStoryTest, TheMirrorHallDoorOpensOnceItsNineSwitchesAreSet) {
  engine::Store::select().setString("map4_switch_jing_diaoxiang", "a");
  engine::Store::select().setString("map4_yuanquancaita_switch", "a");
  carry(378, 2);
  for (int pedestal : {6264, 6265}) search(pedestal);
  EXPECT_EQ(state.props[378].count, 0);
  for (int turn : {6270, 6271, 6271}) search(turn);
  EXPECT_TRUE(switchSet("map4_switch_jing_24_51_r"));
  EXPECT_TRUE(switchSet("map4_switch_jing_34_41_g"));
  EXPECT_FALSE(switchSet("map4_switch_jing_34_41_r"));
  for (int other : {6272, 6273, 6274}) search(other);
  EXPECT_NE(collisionAt({18, 56}), 0);
  standBeside(6268);
  EXPECT_TRUE(switchSet("map4_switch_ScriptTemplet3095")) << tail();
  EXPECT_EQ(collisionAt({18, 56}), 0);
  standBeside(6251);
  EXPECT_EQ(collisionAt({18, 58}), 0) << tail();
}

// The rotating statue stands on four tiles and turns the sprite of whichever is searched: each
// lists it and carries a decoration.
TEST_F(FourthMapStoryTest, EachTileOfTheRotatingStatueHasASpriteToTurn) {
  for (engine::Vec2 at : {engine::Vec2(12, 46), engine::Vec2(2, 46), engine::Vec2(7, 41), engine::Vec2(7, 51)}) {
    const MapTile& tile = state.mapTiles[static_cast<size_t>(at.y)][static_cast<size_t>(at.x)];
    EXPECT_TRUE(std::ranges::any_of(
        tile.scriptIds, [](const std::string& listed) { return MapInterpreter::getScriptIdByString(listed) == 6269; }))
        << at.x << "," << at.y;
    EXPECT_FALSE(tile.decorationIds.empty()) << at.x << "," << at.y;
  }
}

// The second zither's melody plays on by its timers while the party may walk: left alone it ends
// with the ghost's thanks and the lead set down at (88, 86); a step onto the zither floor
// breaks it off and starts the fight, whose win finishes the room as well.
TEST_F(FourthMapStoryTest, TheZitherMelodyEndsOnItsOwnOrBrokenOffByTheFloor) {
  for (bool brokenOff : {false, true}) {
    SCOPED_TRACE(brokenOff);
    testing_support::emptyStoreFolder(folder);
    search(6284);
    EXPECT_TRUE(switchSet("map4_switch_tanqin_playing")) << tail();
    if (brokenOff) {
      arriveAt(88, 88);
      ASSERT_TRUE(playOn()) << tail();
      EXPECT_EQ(state.battleEvent.battle.battleId, 403);
    }
    for (int turn = 0; turn < 40 && !presenter.later.empty(); ++turn) {
      presenter.runTimer(presenter.later.begin()->first);
      ASSERT_TRUE(playOn()) << tail();
    }
    EXPECT_TRUE(switchSet("map4_switch_tanqin_finish")) << tail();
    EXPECT_FALSE(switchSet("map4_switch_tanqin_playing"));
    if (!brokenOff) {
      EXPECT_EQ(state.leadPoint, engine::Vec2(88, 86));
    }
  }
}

// She joins at her place, leaves at the parting point and rejoins at the rejoin point; over the
// plates she stays behind and comes back, and after the final plate the reward is given once.
TEST_F(FourthMapStoryTest, TheEscortCrossesThePlatesToHerReward) {
  search(6290);
  EXPECT_TRUE(withHer()) << tail();
  stepOn(6291);
  EXPECT_FALSE(withHer()) << tail();
  stepOn(6289);
  EXPECT_TRUE(withHer()) << tail();
  stepOn(6292);
  EXPECT_TRUE(switchSet("map4_switch_ScriptTemplet3115"));
  stepOn(6292);
  EXPECT_TRUE(switchSet("map4_switch_caita_60_55")) << tail();
  EXPECT_EQ(state.leadPoint, engine::Vec2(59, 55));
  EXPECT_FALSE(withHer());
  EXPECT_EQ(collisionAt({61, 55}), 0);
  stepOn(6294);
  for (int turn = 0; turn < 5 && !presenter.later.empty(); ++turn) {
    presenter.runTimer(presenter.later.begin()->first);
    ASSERT_TRUE(playOn()) << tail();
  }
  EXPECT_TRUE(withHer()) << tail();
  for (engine::Vec2 opened : {engine::Vec2(62, 56), engine::Vec2(63, 55), engine::Vec2(62, 54)})
    EXPECT_EQ(collisionAt(opened), 0);
  stepOn(6295);
  EXPECT_TRUE(switchSet("map4_switch_caita_75_55")) << tail();
  EXPECT_EQ(state.leadPoint, engine::Vec2(76, 55));
  EXPECT_FALSE(withHer());
  stepOn(6296);
  for (int turn = 0; turn < 5 && !presenter.later.empty(); ++turn) {
    presenter.runTimer(presenter.later.begin()->first);
    ASSERT_TRUE(playOn()) << tail();
  }
  EXPECT_TRUE(switchSet("map4_switch_tervin_end")) << tail();
  EXPECT_EQ(collisionAt({79, 55}), 0);
  search(6297);
  EXPECT_TRUE(switchSet("map4_switch_tervin_note")) << tail();
}

// With her in the party, a transfer point offers every point found but itself (its target lies
// beside it), and the point chosen takes the party there with her.
TEST_F(FourthMapStoryTest, TheTransferListTakesHerAlongToAnotherFoundPoint) {
  struct Point {
    int id;
    const char* key;
    engine::Vec2 target;
  };
  const Point kPoints[] = {{6298, "map4_transfer_88_8", {87, 8}},
                           {6299, "map4_transfer_14_29", {15, 29}},
                           {6300, "map4_transfer_70_66", {71, 66}},
                           {6301, "map4_transfer_166_45", {167, 45}}};
  const MapGrid level = state.mapTiles;
  for (const Point& on : kPoints) {
    SCOPED_TRACE(on.key);
    testing_support::emptyStoreFolder(folder);
    state.mapTiles = level;
    setParty({1, 2});
    search(6290);
    ASSERT_TRUE(withHer()) << tail();
    for (const Point& found : kPoints) engine::Store::select().setString(found.key, "a");
    stepOn(on.id);
    std::vector<std::string> offered;
    for (const MyEventListTransferItem& target : state.listTransferTargets) offered.push_back(target.caption);
    std::vector<std::string> others;
    for (const Point& found : kPoints) {
      if (found.key != on.key) others.push_back(found.key);
    }
    EXPECT_EQ(offered, others);
    // The first point offered is taken.
    const Point& chosen = on.id == kPoints[0].id ? kPoints[1] : kPoints[0];
    EXPECT_EQ(state.leadPoint, chosen.target) << tail();
    EXPECT_TRUE(withHer()) << tail();
    EXPECT_FALSE(presenter.paused);
  }
}

}  // namespace
}  // namespace map_test
