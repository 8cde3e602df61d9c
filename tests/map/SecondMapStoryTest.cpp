#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/Store.h"
#include "tests/map/DemoLevelFixture.h"

// The second map's stories through the real interpreter and the real tables, on the second map's
// demo level.

namespace map_test {
namespace {

class SecondMapStoryTest : public DemoLevelTest {
 protected:
  SecondMapStoryTest() : DemoLevelTest("map2") {}
  void SetUp() override {
    DemoLevelTest::SetUp();
    level = state.mapTiles;
  }

  // Empty stores, the level as loaded and nothing waiting.
  void startAfresh() {
    engine::Store::closeAll();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    state.mapTiles = level;
    state.foundScripts.clear();
    presenter.paused = false;
    presenter.lines.clear();
    state.props = state.emptyPropList;
    setParty({1, 2});
  }
  // The lead steps on the tile and whatever runs there is played through.
  void stepOn(int column, int row) {
    presenter.lines.clear();
    arriveAt(column, row);
    ASSERT_TRUE(playOn());
  }
  // The lead searches beside the script and taps its button; the step is played through.
  void search(int id, int answer = -1) {
    presenter.lines.clear();
    ASSERT_EQ(visitAndTap(id), id);
    ASSERT_TRUE(playOn(answer)) << id << testing::PrintToString(presenter.lines);
  }
  int completions(const std::string& key) { return completionsOf(key); }
  int count(const std::string& line) const {
    return static_cast<int>(std::count(presenter.lines.begin(), presenter.lines.end(), line));
  }

  MapGrid level;
};

constexpr const char* kPlates[] = {"map2_switch_5_32_jiguan", "map2_switch_8_34_jiguan", "map2_switch_8_32_jiguan",
                                   "map2_switch_5_34_jiguan"};
constexpr std::pair<int, int> kPlateTiles[] = {{5, 32}, {8, 34}, {8, 32}, {5, 34}};

class PlatesTest : public SecondMapStoryTest {
 protected:
  void plate(int n) { stepOn(kPlateTiles[n].first, kPlateTiles[n].second); }
};

TEST_F(PlatesTest, InOrderTheyOpenTheWayAndThenEachEndsOnItsNextTouch) {
  for (int n = 0; n < 3; ++n) {
    plate(n);
    EXPECT_TRUE(switchSet(kPlates[n])) << n;
  }
  plate(3);
  EXPECT_TRUE(switchSet(kPlates[3]));
  EXPECT_EQ(completions("5_34_5017"), 1);
  EXPECT_NE(engine::Store::select("map2_UserDefault.xml").getString("map2_update_tiles_can_move").find("6,36,0"),
            std::string::npos);
  for (int n = 0; n < 3; ++n) {
    plate(n);
    EXPECT_EQ(completions(std::to_string(kPlateTiles[n].first) + "_" + std::to_string(kPlateTiles[n].second) + "_" +
                          std::to_string(5014 + n)),
              1)
        << n;
  }
}

TEST_F(PlatesTest, OutOfOrderThePuzzleStartsAgain) {
  struct Case {
    std::vector<int> order;
    std::vector<bool> setAfter;  // the first three switches
  };
  const Case cases[] = {
      {{1}, {false, false, false}},
      {{0, 2}, {false, false, false}},
      {{0, 1, 3}, {false, false, false}},
      {{0, 0, 1}, {true, true, false}},
  };
  for (const Case& c : cases) {
    startAfresh();
    for (int n : c.order) plate(n);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(switchSet(kPlates[n]), c.setAfter[static_cast<size_t>(n)]) << n;
    EXPECT_FALSE(switchSet(kPlates[3]));
    EXPECT_EQ(completions("5_34_5017"), 0);
  }
}

TEST_F(SecondMapStoryTest, TheFourOfferingsOpenTheGateAndTheGateTheHiddenDoor) {
  search(5023);
  EXPECT_EQ(completions("73_64_5023"), 0);
  for (int i = 0; i < 3; ++i) search(5018 + i);
  presenter.lines.clear();
  arriveAt(63, 55);
  EXPECT_EQ(completions("63_54_5022"), 0) << "three offerings are not enough";
  search(5021);
  EXPECT_TRUE(switchSet("map2_switch_84_62_gongpin"));
  stepOn(63, 55);
  EXPECT_EQ(completions("63_54_5022"), 1);
  EXPECT_NE(engine::Store::select("map2_UserDefault.xml").getString("map2_update_tiles_can_move").find("73,62,0"),
            std::string::npos);
  EXPECT_EQ(collisionAt({73, 62}), 0);
  stepOn(73, 63);
  EXPECT_EQ(completions("73_64_5023"), 1);
  // An offering searched again replays its own animation.
  search(5019);
  EXPECT_EQ(count("layout res/gc/cj2.csb"), 1);
}

TEST_F(SecondMapStoryTest, ThePilesSearchedChooseTheGuardianAndItsWinCountsOnce) {
  struct Case {
    int piles;
    int group;
  };
  for (const Case& c : {Case{0, 157}, Case{2, 159}, Case{4, 156}}) {
    startAfresh();
    for (int i = 0; i < c.piles; ++i) {
      search(5036 + i);
      // The guarded pile fights its guard on the first search and is counted on the second.
      if (i == 3) search(5039);
    }
    for (int i = 0; i < c.piles; ++i) EXPECT_TRUE(switchSet("map2_switch_shidui_00" + std::to_string(i + 1))) << i;
    search(5041);
    EXPECT_EQ(state.battleEvent.battle.battleId, c.group) << c.piles;
    EXPECT_TRUE(switchSet("map2_switch_oskarn_guai"));
    EXPECT_EQ(count("achievement 40"), 1) << c.piles;
    EXPECT_EQ(completions("15_87_5041"), 1);
    // The owner's coffin opens without a fight now, and with the seal tells its story to the end.
    carry(231, 1);
    search(5040);
    EXPECT_EQ(count("achievement 40"), 0);
    EXPECT_EQ(completions("9_87_5040"), 1) << c.piles;
    EXPECT_EQ(state.props[231].count, 0);
  }
}

// The owner's coffin asks the home for episode 10 and the last coffin, opened in the same descent,
// for episode 7: the first stays asked for and the second waits its turn behind it.
TEST_F(SecondMapStoryTest, TheLastCoffinsEpisodeWaitsBehindTheOwnersOne) {
  startAfresh();
  engine::Store::select().setInt("JuQing_ID", 0);
  search(5041);
  carry(231, 1);
  search(5040);
  ASSERT_EQ(engine::Store::select().getInt("JuQing_ID"), 10);
  search(5048);
  EXPECT_EQ(engine::Store::select().getInt("JuQing_ID"), 10) << testing::PrintToString(presenter.lines);
  EXPECT_EQ(engine::Store::select().getString("JuQing_wait"), ",7,");
}

constexpr const char* kStages[] = {"map2_switch_huanjing_1", "map2_switch_huanjing_2", "map2_switch_huanjing_3",
                                   "map2_switch_huanjing_4"};

using IllusionTest = SecondMapStoryTest;

TEST_F(IllusionTest, TheStagesRunInTurnAndTheTrapUndoesThemButKeepsThePartySetAside) {
  search(5031);
  EXPECT_TRUE(switchSet(kStages[0]));
  EXPECT_EQ(engine::Store::select().getString("HUANJ_List"), "1_2");
  search(5032);
  EXPECT_TRUE(switchSet(kStages[1]));
  stepOn(147, 25);
  for (const char* stage : kStages) EXPECT_FALSE(switchSet(stage)) << stage;
  EXPECT_EQ(completions("142_28_5031"), 0);
  EXPECT_EQ(state.leadPoint, engine::Vec2(144, 25));
  // The first stage again: the party set aside the first time stays set aside.
  search(5033);
  EXPECT_TRUE(switchSet(kStages[0]));
  EXPECT_EQ(engine::Store::select().getString("HUANJ_List"), "1_2");
  search(5031);
  search(5032);
  search(5034);
  for (const char* stage : kStages) EXPECT_TRUE(switchSet(stage)) << stage;
  EXPECT_EQ(engine::Store::select().getString("RW_List"), "1_2");
  search(5035);
  EXPECT_EQ(completions("142_25_5035"), 1);
  EXPECT_EQ(count("achievement 38"), 1);
  EXPECT_EQ(state.leadPoint, engine::Vec2(10, 58));
  stepOn(147, 25);
  EXPECT_EQ(completions("147_25_5030"), 1);
  EXPECT_TRUE(switchSet(kStages[0]));
}

TEST_F(IllusionTest, TheCoffinShowsOnlyItsTipBeforeTheFourStages) {
  search(5035);
  EXPECT_EQ(completions("142_25_5035"), 0);
  EXPECT_FALSE(switchSet("map2_switch_huanjing_guancai"));
}

// The hidden door and its companion, once for each companion the roster flag chooses.
TEST_F(SecondMapStoryTest, TheHiddenDoorsCompanionJoinsLeavesComesBackAndParts) {
  struct Case {
    int known;
    PeopleName companion;
  };
  for (const Case& c : {Case{1, 333}, Case{0, 202}}) {
    startAfresh();
    setParty({1, 2});
    engine::Store::select().setInt("RW_1_DeDao", c.known);
    auto inParty = [&] {
      for (const auto& m : state.peoples) {
        if (m->id == c.companion) return true;
      }
      return false;
    };
    search(5043);
    EXPECT_TRUE(switchSet("map2_switch_story_velmir"));
    EXPECT_TRUE(switchSet("map2_switch_boss_velmir"));
    EXPECT_TRUE(inParty()) << c.companion;
    EXPECT_EQ(completions("60_15_5043"), 1);
    stepOn(56, 23);
    EXPECT_FALSE(inParty());
    EXPECT_FALSE(switchSet("map2_switch_anmen_velmir"));
    stepOn(56, 27);
    EXPECT_TRUE(inParty());
    stepOn(56, 27);
    EXPECT_EQ(state.peoples.size(), 3u) << "the join tile does not fire while the door switch is set";
    stepOn(71, 18);
    EXPECT_FALSE(inParty());
    EXPECT_TRUE(switchSet("map2_switch_finish_velmir"));
    EXPECT_EQ(switchSet("map2_switch_story_velmir"), c.known != 1);
  }
}

// Each point's target lies beside the point, so the list taken from a point leaves out that one
// and offers every other point found.
TEST_F(SecondMapStoryTest, TheTransferListOffersEveryFoundPointButTheOneSteppedOn) {
  struct Point {
    int column, row;
    const char* key;
  };
  constexpr Point kPoints[] = {{11, 15, "map2_transfer_11_15"},
                               {50, 33, "map2_transfer_50_33"},
                               {41, 70, "map2_transfer_41_70"},
                               {8, 73, "map2_transfer_8_73"},
                               {75, 45, "map2_transfer_75_45"}};
  for (const Point& on : kPoints) {
    startAfresh();
    for (const Point& found : kPoints) engine::Store::select().setString(found.key, "a");
    arriveAt(on.column, on.row);
    while (!presenter.later.empty()) presenter.runTimer(presenter.later.begin()->first);
    std::vector<std::string> offered;
    for (const MyEventListTransferItem& target : state.listTransferTargets) offered.push_back(target.caption);
    std::vector<std::string> others;
    for (const Point& found : kPoints) {
      if (found.key != on.key) others.push_back(found.key);
    }
    EXPECT_EQ(offered, others) << on.key;
    interpreter.SingleEventFinsh(false, state.currentScript.currentStep + 1);
  }
}

// The broken-open chest keeps its loot as soon as it is found: a run cut off after that takes up
// after the loot, ends with the closing message and gives nothing twice.
TEST_F(SecondMapStoryTest, ABrokenChestCutOffAfterItsLootGivesItOnce) {
  carry(17, 1);
  mapStore().setInt("map2_script_51_70_5058_step", 1);
  const engine::Vec2 beside = floorBeside(listedOn(5058));
  arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
  ASSERT_TRUE(playOn()) << tail();
  EXPECT_EQ(completions("51_70_5058"), 1) << tail();
  EXPECT_EQ(std::count_if(presenter.lines.begin(), presenter.lines.end(),
                          [](const std::string& line) { return line.rfind("settlement", 0) == 0; }),
            0)
      << tail();
}

// Every second-map script the demo level lists ends or rests, each from a fresh save carrying the
// tools, keys and seals the scripts ask for.
TEST_F(SecondMapStoryTest, EveryScriptOfTheSecondMapEndsOrRestsOnTheDemoLevel) {
  EXPECT_GT(playEveryListedScript(5000, 5069, {17, 66, 141, 231}), 60);
}

// Every script of the third table the demo level lists on the second map ends or rests, each from
// a fresh save carrying the breaking and digging tools its chests ask for; the test script stands
// on the open tile (1, 1) and is played with the rest.
TEST_F(SecondMapStoryTest, EveryThirdTableScriptOfTheSecondMapEndsOrRestsOnTheDemoLevel) {
  const std::vector<std::string>& corner = state.mapTiles[1][1].scriptIds;
  EXPECT_NE(std::ranges::find(corner, "1_1_8000"), corner.end());
  EXPECT_EQ(collisionAt(engine::Vec2(1, 1)), 0);
  EXPECT_EQ(playEveryListedScript(8000, 8535, {17, 18}), 538);
}

}  // namespace
}  // namespace map_test
