#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/map/FirstMapStoryFixture.h"
#include "tests/support/StoreFolder.h"

namespace {

using map_test::FirstMapStoryTest;

constexpr const char* kCoffinPicture = "picture map/event/special_tips_bg/special_tips_bg_guancai.jpg 1";

// The seven coffins speak through their switches: each opens only after the one before it, counts
// one completion when first opened and keeps its tip readable; the seventh's won fight lets the
// white ape be fought, and the ape's reward waits for its item and the six coffins.
TEST_F(FirstMapStoryTest, TheSevenCoffinsInTheirOrderLeadToTheWhiteApesReward) {
  // Out of order: the third coffin shows the early tip and sets nothing.
  visit(304);
  EXPECT_TRUE(shown(kCoffinPicture));
  EXPECT_FALSE(switchSet("map1_switch_guancai_3_tianshu"));
  EXPECT_EQ(completionsOf("20_23_304"), 0);

  struct Coffin {
    int id;
    const char* key;
    const char* sets;
  };
  const Coffin order[] = {
      {309, "26_17_309", "map1_switch_guancai_1_kaiyang"}, {307, "20_14_307", "map1_switch_guancai_2_tianquan"},
      {304, "20_23_304", "map1_switch_guancai_3_tianshu"}, {308, "26_23_308", "map1_switch_guancai_4_yuheng"},
      {306, "20_17_306", "map1_switch_guancai_5_tianji"},  {305, "20_20_305", "map1_switch_guancai_6_tianxuan"}};
  for (const Coffin& coffin : order) {
    visit(coffin.id);
    EXPECT_TRUE(switchSet(coffin.sets)) << coffin.id;
    EXPECT_EQ(completionsOf(coffin.key), 1) << coffin.id;
    // Read again: the same tip, no second completion.
    visit(coffin.id);
    EXPECT_TRUE(shown(kCoffinPicture)) << coffin.id;
    EXPECT_EQ(completionsOf(coffin.key), 1) << coffin.id;
  }

  // The ape's reward before the ape is beaten: nothing waits there but the ape.
  carry(204, 1);
  visit(310);
  EXPECT_TRUE(shown("choice <script_1313_text_1> 2 0"));
  EXPECT_EQ(completionsOf("22_13_310"), 1);
  EXPECT_TRUE(switchSet("map1_qixing_dabaiguaiying"));

  visit(311);
  EXPECT_TRUE(switchSet("map1_dabaibaiyuan"));
  visit(1035);
  EXPECT_EQ(completionsOf("23_20_1035"), 1);
  EXPECT_EQ(state.props[204].count, 0);
}

// The ape's reward says why it waits: without the item one line, with the item but a coffin still
// shut the other; it is given only with both.
TEST_F(FirstMapStoryTest, TheApesRewardWaitsForItsItemAndTheSixCoffins) {
  engine::Store::select().setString("map1_dabaibaiyuan", "a");
  mapStore().setInt("map1_script_23_20_311_complete", 1);
  visit(1035);
  EXPECT_EQ(presenter.spoken.at(0).text, "<script_1180_text_1>");
  carry(204, 1);
  visit(1035);
  EXPECT_EQ(presenter.spoken.at(0).text, "<script_1194_text_1>");
  for (const char* key : {"20_23_304", "20_20_305", "20_17_306", "20_14_307", "26_23_308", "26_17_309"})
    mapStore().setInt(std::string("map1_script_") + key + "_complete", 1);
  visit(1035);
  EXPECT_EQ(completionsOf("23_20_1035"), 1);
  EXPECT_EQ(state.props[204].count, 0);
}

// The first coffin's tile can be walked on, but its search button asks for the lead beside it: on
// the tile itself nothing waits, one step off it the button is back.
TEST_F(FirstMapStoryTest, ACoffinIsSearchedFromBesideItsTileNotFromOnIt) {
  arriveAt(21, 16);
  EXPECT_TRUE(state.foundScripts.empty());
  arriveAt(21, 15);
  EXPECT_EQ(waitingOn(21, 16), std::vector<int>{309});
  arriveAt(21, 16);
  EXPECT_TRUE(state.foundScripts.empty());
}

}  // namespace

// The four search spots speak to the door through their completions: each spot shows its tip once,
// only the last one searched adds the second tip, and the door opens only after all four.
TEST_F(FirstMapStoryTest, TheFourSearchSpotsOpenTheirDoorWhenAllAreSearched) {
  std::string doorKey;
  const engine::Vec2 door = listedOn(338, &doorKey);
  const engine::Vec2 beside = floorBeside(door);
  auto tryDoor = [&] {
    arriveAt(19, 11);
    arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
    presenter.lines.clear();
    ASSERT_EQ(tapOn(static_cast<int>(door.x), static_cast<int>(door.y)), 338);
    ASSERT_TRUE(playOn());
  };
  const engine::Vec2 spots[] = {{43, 14}, {38, 20}, {43, 20}, {38, 14}};
  for (size_t i = 0; i < std::size(spots); ++i) {
    tryDoor();
    EXPECT_NE(collisionAt(door), 0) << i;
    EXPECT_EQ(completionsOf(doorKey), 0) << i;
    const int x = static_cast<int>(spots[i].x), y = static_cast<int>(spots[i].y);
    arriveAt(x, y - 1);
    presenter.lines.clear();
    ASSERT_EQ(tapOn(x, y), 301) << i;
    ASSERT_TRUE(playOn());
    EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "tips 1"), i + 1 == std::size(spots) ? 2 : 1)
        << i;
    EXPECT_EQ(completionsOf(engine::format("%d_%d_301", x, y)), 1) << i;
  }
  tryDoor();
  EXPECT_EQ(collisionAt(door), 0);
  EXPECT_EQ(completionsOf(doorKey), 1);
}

// The shadows speak to their encounter through switches and back: talking to one shadow lets the
// encounter offer its choice; the black shadow beaten, its talking script retires at once and the
// white one has a single line left.
TEST_F(FirstMapStoryTest, TheTalkingShadowsAndTheirEncounterSetEachOthersSwitches) {
  visit(1012);
  EXPECT_TRUE(shown("tips 1"));
  EXPECT_FALSE(shown("choice <script_1084_text_1> 3 2"));

  visit(1010);
  EXPECT_TRUE(switchSet("map1_switch_heiying"));
  EXPECT_TRUE(switchSet("map1_switch_baiying"));

  visit(1012);
  EXPECT_TRUE(shown("choice <script_1084_text_1> 3 2"));
  EXPECT_TRUE(switchSet("map1_switch_heiying_xiaoshi"));

  std::string blackKey;
  const engine::Vec2 black = floorBeside(listedOn(1010, &blackKey));
  arriveAt(19, 11);
  arriveAt(static_cast<int>(black.x), static_cast<int>(black.y));
  ASSERT_TRUE(playOn());
  EXPECT_EQ(completionsOf(blackKey), 1);

  visit(1011);
  ASSERT_FALSE(presenter.spoken.empty());
  EXPECT_EQ(presenter.spoken.back().text, "<script_1291_text_1>");
}

// The pressure plate opens the way to the guarded door through its switch; after the fight the
// door's ending follows the red monkey's switch: the long story only while the monkey is free.
TEST_F(FirstMapStoryTest, ThePlateLetsTheGuardedDoorBeFoughtAndTheMonkeysSwitchPicksItsEnding) {
  for (bool monkeyBeaten : {false, true}) {
    testing_support::emptyStoreFolder(folder);
    std::string doorKey;
    const engine::Vec2 door = listedOn(320, &doorKey);
    state.mapTiles[static_cast<size_t>(door.y)][static_cast<size_t>(door.x)].collision = 3;
    if (monkeyBeaten) engine::Store::select().setString("dabaihonghou", "a");
    visit(320);
    EXPECT_TRUE(shown("picture map/event/special_tips_bg/special_tips_bg_men.jpg 1")) << monkeyBeaten;
    EXPECT_EQ(completionsOf(doorKey), 0) << monkeyBeaten;

    const engine::Vec2 plate = listedOn(1040);
    arriveAt(19, 11);
    arriveAt(static_cast<int>(plate.x), static_cast<int>(plate.y));
    ASSERT_TRUE(playOn());
    EXPECT_TRUE(switchSet("map1_switch_13_85kaimen")) << monkeyBeaten;

    visit(320);
    EXPECT_TRUE(shown("battle")) << monkeyBeaten;
    EXPECT_EQ(shown("story 11"), !monkeyBeaten);
    EXPECT_EQ(collisionAt(door), 0) << monkeyBeaten;
    EXPECT_EQ(completionsOf(doorKey), 1) << monkeyBeaten;
  }
}

// A tablet shares its tile with a chest, whose button lies on top until it is emptied; then the
// tablet reads with character 2, fails without, and later visits start from its prompt.
TEST_F(FirstMapStoryTest, ATabletReadsAfterItsChestWithTheCompanionAndFailsWithout) {
  std::string chestKey;
  listedOn(13, &chestKey);
  while (completionsOf(chestKey) == 0) {
    visit(13);
    while (waitingOn(115, 15) == std::vector<int>{314, 13} && completionsOf(chestKey) == 0) {
      ASSERT_EQ(tapAgain(13), 13);
      ASSERT_TRUE(playOn());
    }
  }
  visit(314);
  EXPECT_TRUE(shown("actions 2"));
  // The opening ends behind the prompt's button, shown at once.
  ASSERT_EQ(tapAgain(314), 314);
  ASSERT_TRUE(playOn());
  EXPECT_TRUE(shown("veil script_314_text_1"));

  setParty({1});
  visit(314);
  EXPECT_FALSE(shown("actions 2"));
  EXPECT_TRUE(shown("veil script_314_text_0"));
  EXPECT_TRUE(shown("veil jiedushibai"));
  EXPECT_FALSE(shown("veil script_314_text_1"));
}

// Every first-table script the demo level lists ends or rests, each from a fresh save.
TEST_F(FirstMapStoryTest, EveryScriptOfTheFirstTableEndsOrRestsOnTheDemoLevel) {
  EXPECT_GT(playEveryListedScript(0, 1107, {17, 60, 66, 67, 204}), 400);
}
