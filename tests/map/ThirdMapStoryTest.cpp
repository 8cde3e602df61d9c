#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "scripts/ScriptChain.h"
#include "tests/map/DemoLevelFixture.h"

// The third map's mechanisms through the real interpreter and the real tables, on its demo level.

namespace map_test {
namespace {

class ThirdMapStoryTest : public DemoLevelTest {
 protected:
  void SetUp() override {
    DemoLevelTest::SetUp();
    MapLevel level = loadMapLevel("map3");
    state.mapName = "map3";
    state.mapWidth = level.mapWidth;
    state.mapHeight = level.mapHeight;
    state.mapTiles = std::move(level.mapTiles);
  }

  // The lead searches beside the script and taps its button; the run is played through.
  void search(int id, int answer = -1) {
    presenter.lines.clear();
    presenter.shownKeys.clear();
    ASSERT_EQ(visitAndTap(id), id) << testing::PrintToString(presenter.lines);
    ASSERT_TRUE(playOn(answer)) << id << testing::PrintToString(presenter.lines);
  }
  // The lead steps beside the script, which runs without a button; the run is played through.
  void standBeside(int id) {
    presenter.lines.clear();
    presenter.shownKeys.clear();
    const engine::Vec2 beside = floorBeside(listedOn(id));
    arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
    ASSERT_TRUE(playOn()) << id << testing::PrintToString(presenter.lines);
  }
  int completions(int id) {
    std::string key;
    listedOn(id, &key);
    return engine::Store::select("map3_UserDefault.xml").getInt("map3_script_" + key + "_complete");
  }
  // A text key shown since the last search, or a line written since.
  bool shown(const std::string& what) const {
    return std::ranges::find(presenter.shownKeys, what) != presenter.shownKeys.end() ||
           std::ranges::find(presenter.lines, what) != presenter.lines.end();
  }
  int carried(int item) const { return state.props[static_cast<size_t>(item)].count; }
};

TEST_F(ThirdMapStoryTest, TheFoldingScreenWithoutItsPlateOnlyTellsSoAndWithItOpensTheWay) {
  const engine::Vec2 way(108, 13);
  search(6014);
  EXPECT_TRUE(shown("script_3008_text_1"));
  EXPECT_FALSE(switchSet("map3_switch_hrd_ScriptTemplet3004"));
  EXPECT_NE(collisionAt(way), 0);

  carry(263, 2);
  search(6014);
  EXPECT_TRUE(shown("game 48 4 0"));
  EXPECT_TRUE(switchSet("map3_switch_hrd_ScriptTemplet3004"));
  EXPECT_EQ(carried(263), 1);
  EXPECT_EQ(collisionAt(way), 0);
  EXPECT_EQ(completions(6014), 1);
}

TEST_F(ThirdMapStoryTest, ABoardClosedUnsolvedIsOfferedAgainWithoutTakingTheItemTwice) {
  carry(263, 2);
  solveBoards = false;
  search(6014);
  EXPECT_EQ(carried(263), 1);
  solveBoards = true;
  search(6014);
  EXPECT_FALSE(shown("script_3007_text_1"));
  EXPECT_EQ(carried(263), 1);
  EXPECT_EQ(collisionAt({108, 13}), 0);
}

TEST_F(ThirdMapStoryTest, TheImmortalPathGivesItsRewardOnceItsThreeDoorsAreOpen) {
  // Before the path is walked the reward offers no button.
  EXPECT_EQ(visitAndTap(6099), -1);
  search(6095);
  EXPECT_TRUE(switchSet("map3_switch_ScriptTemplet3019"));
  for (int door : {6096, 6097, 6098}) search(door);
  for (const char* key : {"map3_switch_xiandao_12_51", "map3_switch_xiandao_12_43", "map3_switch_xiandao_9_47"})
    EXPECT_TRUE(switchSet(key)) << key;
  // Only the door opened last turns the path's picture.
  EXPECT_TRUE(shown("script_3094_text_1"));
  for (engine::Vec2 door : {engine::Vec2(12, 51), engine::Vec2(12, 43), engine::Vec2(9, 47)})
    EXPECT_EQ(collisionAt(door), 0);
  search(6099);
  EXPECT_TRUE(switchSet("map3_switch_xiandao_buff"));
  EXPECT_EQ(completions(6099), 1);
}

// Each position takes only its own token; the door opens once all five lie, the reward once.
TEST_F(ThirdMapStoryTest, TheOctagonalPlateOpensOnlyWithEveryTokenInItsOwnPlace) {
  for (int item = 265; item <= 269; ++item) carry(item, 1);
  // 6179 wants 265 (answer 0); the 269 token (answer 1) does not fit there and is kept.
  search(6179, 1);
  EXPECT_TRUE(shown("script_3173_text_1"));
  EXPECT_FALSE(switchSet("map3_switch_bajiaopan_269"));
  EXPECT_EQ(carried(269), 1);
  struct Position {
    int id;
    int answer;
    int item;
  };
  for (const Position& p : {Position{6179, 0, 265}, Position{6180, 1, 269}, Position{6181, 2, 266},
                            Position{6178, 3, 267}, Position{6177, 4, 268}}) {
    search(p.id, p.answer);
    EXPECT_TRUE(switchSet("map3_switch_bajiaopan_" + std::to_string(p.item))) << p.id;
    EXPECT_EQ(carried(p.item), 0) << p.id;
  }
  standBeside(6182);
  EXPECT_TRUE(switchSet("map3_switch_bajiaopan_open"));
  EXPECT_EQ(collisionAt({19, 12}), 2);
  search(6183);
  EXPECT_TRUE(switchSet("map3_switch_wuyueningshen"));
  EXPECT_EQ(collisionAt({19, 12}), 0);
  search(6183);
  EXPECT_TRUE(shown("script_3181_text_1"));
}

TEST_F(ThirdMapStoryTest, ThePalacePlaysEveryStageToItsLastWithTheStageItems) {
  for (int item = 254; item <= 262; ++item) carry(item, 1);
  search(6100);
  EXPECT_TRUE(switchSet("map3_switch_jiuyin_1"));
  EXPECT_EQ(collisionAt({98, 43}), 0);
  for (int stage = 1; stage <= 9; ++stage) {
    // The stage's item is tested on arrival; its choice then waits behind the button.
    search(6100);
    const std::string next =
        stage == 9 ? "map3_switch_jiuyin_tiangong" : "map3_switch_jiuyin_" + std::to_string(stage + 1);
    EXPECT_TRUE(switchSet(next)) << stage << testing::PrintToString(presenter.lines);
    EXPECT_EQ(carried(253 + stage), 0) << stage;
  }
  EXPECT_EQ(completions(6100), 10);
  search(6100);
  EXPECT_TRUE(shown("script_3270_text_1"));
}

// The guardians' monster group follows how many beast games are done.
TEST_F(ThirdMapStoryTest, TheGuardiansFoughtAreChosenByTheirCounters) {
  const char* counters[] = {"map3_script_shixiang_1_complete", "map3_script_shixiang_2_complete",
                            "map3_script_shixiang_3_complete", "map3_script_shixiang_4_complete"};
  for (int done = 0; done <= 4; ++done) {
    for (int i = 0; i < done; ++i) engine::Store::select().setString(counters[i], "a");
    escapeBattles = true;
    search(6202);
    EXPECT_EQ(state.battleEvent.battle.battleId, 375 + done) << done;
  }
  escapeBattles = false;
  search(6202);
  EXPECT_TRUE(switchSet("map3_switch_229_48_guai"));
  for (engine::Vec2 tile : {engine::Vec2(229, 48), engine::Vec2(227, 47), engine::Vec2(231, 47), engine::Vec2(227, 45),
                            engine::Vec2(231, 45)})
    EXPECT_EQ(collisionAt(tile), 0);
}

// Either key first: each is taken once, the door opens on the second.
TEST_F(ThirdMapStoryTest, TheIronDoorOpensWithBothKeysInEitherOrder) {
  for (bool boneFirst : {false, true}) {
    SCOPED_TRACE(boneFirst);
    engine::Store::closeAll();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    MapLevel level = loadMapLevel("map3");
    state.mapTiles = std::move(level.mapTiles);
    state.props = state.emptyPropList;
    carry(boneFirst ? 179 : 291, 1);
    search(6206);
    EXPECT_TRUE(shown("script_3233_text_1"));
    EXPECT_EQ(carried(boneFirst ? 179 : 291), 0);
    // The open lock's key is offered no more: a spare one is passed over.
    carry(boneFirst ? 179 : 291, 1);
    carry(boneFirst ? 291 : 179, 1);
    search(6206);
    EXPECT_EQ(carried(boneFirst ? 179 : 291), 1);
    EXPECT_EQ(carried(boneFirst ? 291 : 179), 0);
    EXPECT_EQ(collisionAt({229, 18}), 0);
    EXPECT_EQ(completions(6206), 1);
  }
}

TEST_F(ThirdMapStoryTest, TheFinalHallTellsItsStoryOnceItsMechanismIsWorked) {
  search(6212);
  EXPECT_TRUE(shown("script_3291_text_1"));
  search(6207);
  EXPECT_TRUE(switchSet("map3_switch_ScriptTemplet3061"));
  EXPECT_EQ(completions(6207), 0);
  search(6212);
  EXPECT_TRUE(switchSet("map3_switch_ScriptTemplet3064"));
  search(6207);
  EXPECT_TRUE(switchSet("map3_switch_valtamirenpex"));
  EXPECT_EQ(completions(6207), 1);
}

// A soldier whose fight is lost through the revival buff pauses, then waits at its retry tip.
TEST_F(ThirdMapStoryTest, ASoldiersLostFightGoesOnAtItsRetryTip) {
  loseBattles = true;
  search(6150);
  EXPECT_FALSE(switchSet("map3_switch_142_84_bingmayong"));
  std::string key;
  listedOn(6150, &key);
  EXPECT_EQ(engine::Store::select("map3_UserDefault.xml").getInt("map3_script_" + key + "_step"), 30);
}

// Every listed script, searched or stepped on from a fresh start, runs to where it waits or ends
// without the run waiting for something no panel answers.
TEST_F(ThirdMapStoryTest, EveryListedScriptRunsFromAFreshStart) {
  for (int id = 6000; id <= 6213; ++id) {
    SCOPED_TRACE(id);
    engine::Store::closeAll();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    state.foundScripts.clear();
    presenter.paused = false;
    presenter.lines.clear();
    leftTheMap = false;
    const engine::Vec2 tile = listedOn(id);
    const engine::Vec2 beside = floorBeside(tile);
    arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
    ASSERT_TRUE(playOn()) << testing::PrintToString(presenter.lines);
    tapOn(static_cast<int>(tile.x), static_cast<int>(tile.y));
    ASSERT_TRUE(playOn()) << testing::PrintToString(presenter.lines);
    if (collisionAt(tile) == 0) {
      arriveAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
      ASSERT_TRUE(playOn()) << testing::PrintToString(presenter.lines);
    }
  }
}

// Character 11's blood opens the altar after its story; the choice of a sixth member, for whom the
// altar has no step, stops the run and leaves the altar shut.
TEST_F(ThirdMapStoryTest, TheAltarOpensForCharacterElevenAndStopsForASixthMember) {
  setParty({1, 2, 3, 4, 5, 6});
  search(6190, 5);
  EXPECT_TRUE(switchSet("map3_switch_ScriptTemplet3050"));
  EXPECT_FALSE(switchSet("map3_switch_dixue_select_blood"));
  EXPECT_NE(collisionAt({116, 53}), 0);

  setParty({1, 2, 11});
  search(6190, 2);
  EXPECT_EQ(std::ranges::count(presenter.lines, "story 8"), 1) << testing::PrintToString(presenter.lines);
  EXPECT_TRUE(switchSet("map3_switch_dixue_select_blood"));
  EXPECT_EQ(collisionAt({116, 53}), 0);
  search(6190);
  EXPECT_TRUE(shown("script_3201_text_1"));
}

// With five members the choice reaches the last block of blood: a fourth member other than
// character 11 gives a fifth of its blood for nothing, character 11 as the fifth opens the altar.
TEST_F(ThirdMapStoryTest, TheAltarOfAFivefoldPartyTakesBloodUpToItsFifthMember) {
  setParty({1, 2, 3, 4, 11});
  People& fourth = *state.peoples[3];
  const int blood = fourth.blood;
  search(6190, 3);
  EXPECT_EQ(fourth.blood, blood - static_cast<int>(fourth.maxBlood * 0.2f));
  EXPECT_TRUE(shown("script_3202_text_1")) << testing::PrintToString(presenter.lines);
  EXPECT_FALSE(switchSet("map3_switch_dixue_select_blood"));
  EXPECT_NE(collisionAt({116, 53}), 0);

  search(6190, 4);
  EXPECT_EQ(std::ranges::count(presenter.lines, "story 8"), 1) << testing::PrintToString(presenter.lines);
  EXPECT_TRUE(switchSet("map3_switch_dixue_select_blood"));
  EXPECT_EQ(collisionAt({116, 53}), 0);
  EXPECT_EQ(fourth.blood, blood - static_cast<int>(fourth.maxBlood * 0.2f));
}

// The mechanism sound plays once for each tray laid and once for the door, never for the looks
// and walks back the searches make.
TEST_F(ThirdMapStoryTest, TheTraysAndTheirDoorPlayTheMechanismOncePerUse) {
  std::vector<int> sounds;
  ScriptSideEffects::setSoundPlayer([&](int effect) { sounds.push_back(effect); });
  for (int item = 270; item <= 274; ++item) carry(item, 1);
  for (int tray = 6114; tray <= 6118; ++tray) {
    search(tray);
    EXPECT_EQ(std::ranges::count(sounds, 18), tray - 6113) << tray;
  }
  standBeside(6119);
  EXPECT_EQ(sounds, std::vector<int>(6, 18));
  EXPECT_EQ(collisionAt({129, 80}), 0);
  ScriptSideEffects::setSoundPlayer(nullptr);
}

}  // namespace
}  // namespace map_test
