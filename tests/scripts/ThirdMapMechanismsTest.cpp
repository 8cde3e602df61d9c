/*
 * Checks what the third map's templates build and what happens when some of their steps are run.
 * The fixture tests put stand keys into the stores and fetch steps through ScriptChain, where a
 * look must leave stores and sounds alone while fetchToRun carries out a step's side effects. The
 * other tests call the templates directly and compare header conditions, single blocks or whole
 * scripts. Many expectations rest on fallback steps: a condition that fails sends the script to
 * the step it names, so the step numbers in conditions and blocks have to agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "model/ScriptWalks.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "scripts/ThirdMapPuzzleCells.h"
#include "tests/scripts/ExpectedScript.h"
#include "tests/support/StoreFolder.h"

namespace {

using namespace expected_script;
using TQ = ScriptListForTQ;
using engine::Store;

// The order matters to placeStands, which fills the keys from the front and gives the one at index
// 4 a value of the caller's choice.
constexpr const char* kStands[] = {"map3_bianzhongok", "map3_taozhuok", "map3_qingok", "map3_taoxunok",
                                   "map3_taoshengok"};
constexpr int kMechanismSound = 18;

// Builds a condition that asks for a key to be set or clear and names the step to go to when it
// fails. The default of -1 names no such step.
EventCondition switchOf(const std::string& key, bool set, int fallback = -1) {
  EventCondition condition = SL::addEventConditionSwitch(key, set);
  condition.fallbackStep = fallback;
  return condition;
}

// Puts the conditions into a single group in the order given; the order is part of what gets
// compared. The list must not be empty, because its first element starts the group.
EventConditionGroups group(std::vector<EventCondition> conditions) {
  EventConditionGroup g = SL::addEventConditionInVector(conditions.front());
  g.insert(g.end(), conditions.begin() + 1, conditions.end());
  return {g};
}

// Builds row 9011, whose key is the first entry of kStands. With everything but the step fixed, it
// fits both the replaced table and the header cases further down.
Script stand(int step) {
  return TQ::getScriptTemplet9005(step, 9011, "script_5009_text_1", "script_5010_text_1", "script_5011_text_1",
                                  "map3_bianzhongok", 278);
}

// Stores in a folder of their own; the interpreter's map store selected, as while it runs.
class ThirdMapMechanismsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::freshStoreFolder("third_map_mechanisms");
    // The player only records the effect numbers, so a test can tell how often a sound was asked
    // for.
    ScriptSideEffects::setSoundPlayer([this](int effect) { sounds.push_back(effect); });
  }
  void TearDown() override {
    // The player captured this fixture, so it has to be taken out before the fixture is destroyed.
    ScriptSideEffects::setSoundPlayer(nullptr);
    testing_support::dropStoreFolder(folder);
  }

  // Sets the first count keys in the default store, then selects the map's store, as the
  // interpreter would have it. A count of 0 writes nothing but still changes the selection; a
  // count above 5 would read past kStands.
  static void placeStands(int count, const std::string& last = "a") {
    for (int i = 0; i < count; ++i) Store::select().setString(kStands[i], i == 4 ? last : "a");
    Store::select("map3_UserDefault");
  }
  // Reads the mechanism key from the default store and selects the earlier store again, so that
  // looking doesn't disturb the selection under test. The name is copied first because the
  // selection changes in between.
  static std::string allPlaced() {
    const std::string selected = Store::current().selectedName();
    std::string value = Store::select().getString("map3_gewujiguanok");
    Store::select(selected);
    return value;
  }

  std::filesystem::path folder;
  std::vector<int> sounds;
};

TEST_F(ThirdMapMechanismsTest, TheStandCheckReadsTheDefaultStoreAndLeavesTheMapStoreSelected) {
  struct Case {
    int placed;
    std::string fifth;
    bool all;
  };
  // The stores keep their contents from case to case, so the order counts. The complete set has to
  // come last: it writes the mechanism key, which the earlier cases expect to be empty.
  for (const Case& c : {Case{0, "", false}, Case{4, "", false}, Case{5, "b", false}, Case{5, "a", true}}) {
    placeStands(c.placed, c.fifth);
    // The same keys in the map's store must not count.
    for (const char* key : kStands) Store::current().setString(key, "a");
    // The call both answers and writes the mechanism key when all five stands are placed, so the
    // key is read only after it. In the first case the default store holds no stand while the
    // map's store holds all five, so a check reading the wrong store would answer true.
    EXPECT_EQ(TQ::getgewujiguantype(), c.all) << c.placed << c.fifth;
    EXPECT_EQ(Store::current().selectedName(), "map3_UserDefault");
    EXPECT_EQ(allPlaced(), c.all ? "a" : "") << c.placed << c.fifth;
  }
}

TEST_F(ThirdMapMechanismsTest, AStandBeforeTheLastEndsAtItsPauseAndWritesNothing) {
  placeStands(4);
  // Answers the chain's requests with the stand's template alone; other ids are not found.
  ScriptChain::Replacement table([](int step, int id) { return id == 9011 ? stand(step) : scriptNotFound(); });
  // Runs the pause again and again to show that a repeat neither gets past it nor writes the
  // mechanism key.
  for (int i = 0; i < 3; ++i) {
    Script built = ScriptChain::fetchToRun(5, 9011);
    ASSERT_EQ(built.steps.size(), 1u);
    EXPECT_EQ(built.steps[0], flagged(SL::addEventDelay(0.2f), ends()));
  }
  EXPECT_EQ(allPlaced(), "");
}

TEST_F(ThirdMapMechanismsTest, TheLastStandGoesOnToTheDoorWhoseRunSetsTheMechanismKey) {
  placeStands(5);
  ScriptChain::Replacement table([](int step, int id) { return id == 9011 ? stand(step) : scriptNotFound(); });
  // The stand's own key, set two steps before, fails the pause's test whether or not the
  // mechanism key is written yet, since the interpreter tests a step by a look.
  const std::vector<MyEvent> toTheDoor = flagged(SL::addEventDelay(0.2f), {.rollBack = 0, .ends = true, .goOn = false},
                                                 group({switchOf("map3_bianzhongok", false, 10)}));
  // With all five stands placed, the pause carries a condition on the stand's own key with 10 as
  // its fallback, and that is how the script gets from step 5 to the door.
  EXPECT_EQ(ScriptChain::look(5, 9011).steps.at(0), toTheDoor);
  // Looking at step 10 must not write the key; running it below must. The two checks on either
  // side of the run tell the cases apart.
  ScriptChain::look(10, 9011);
  EXPECT_EQ(allPlaced(), "");
  ScriptChain::fetchToRun(10, 9011);
  EXPECT_EQ(allPlaced(), "a");
}

TEST_F(ThirdMapMechanismsTest, EveryDoorPlaysTheMechanismOncePerRunOfItsFirstStepAndNeverInALook) {
  const std::vector<std::function<Script(int, int)>> doors{TQ::getScriptTemplet9029, TQ::getScriptTemplet9031,
                                                           TQ::getScriptTemplet9033, TQ::getScriptTemplet9035,
                                                           TQ::getScriptTemplet9037, TQ::getScriptTemplet9039};
  for (const auto& door : doors) {
    // The table passes any id on to the current door, so the same 9496 serves for all six. It is
    // built anew in each round because it refers to that round's door.
    ScriptChain::Replacement table([&door](int step, int id) { return door(step, id); });
    // The list belongs to the fixture and still holds the previous door's sound.
    sounds.clear();
    ScriptChain::look(-1, 9496);
    ScriptChain::look(0, 9496);
    ScriptChain::look(1, 9496);
    EXPECT_TRUE(sounds.empty());
    ScriptChain::fetchToRun(0, 9496);
    // Step 1 is run as well, so the single entry expected below shows that the sound belongs to
    // step 0 and is not repeated by the next step.
    ScriptChain::fetchToRun(1, 9496);
    EXPECT_EQ(sounds, std::vector<int>{kMechanismSound});
  }
}

// Header requests, and the decided step counts where the callers' summary counts differ.
TEST(ThirdMapTempletsHeaders, EachTemplateCountsItsOwnBlocks) {
  struct Case {
    const char* name;
    std::function<Script(int)> templet;
    // Counts blocks, not the highest step number: 9022 counts 11 and yet has blocks at 20 and 21.
    int stepCount;
    int repeatLimit;
  };
  // Empty lists are enough here, as only headers and steps without a block are compared. The
  // lambdas refer to them, so they have to live as long as the cases.
  const std::vector<MyEventSpecialTipsItem> tips;
  const std::vector<std::string> keys;
  const std::vector<Case> cases{
      {"9001", [](int s) { return TQ::getScriptTemplet9001(s, 9005); }, 4, 1},
      {"9002", [](int s) { return TQ::getScriptTemplet9002(s, 9006); }, 4, 1},
      {"9004", [](int s) { return TQ::getScriptTemplet9004(s, 9010); }, 2, 1},
      {"9005", stand, 11, 1},
      {"9006", [](int s) { return TQ::getScriptTemplet9006(s, 9017); }, 5, 1},
      {"9007", [](int s) { return TQ::getScriptTemplet9007(s, 9019); }, 10, 1},
      {"9012", [](int s) { return TQ::getScriptTemplet9012(s, 9062); }, 13, 1},
      {"9013", [](int s) { return TQ::getScriptTemplet9013(s, 9063); }, 11, 1},
      {"9014", [](int s) { return TQ::getScriptTemplet9014(s, 9064); }, 19, 1},
      {"9017", [&](int s) { return TQ::getScriptTemplet9017(s, 9074, tips); }, 16, 1},
      {"9021", [&](int s) { return TQ::getScriptTemplet9021(s, 9093, keys); }, 4, 999},
      {"9022", [&](int s) { return TQ::getScriptTemplet9022(s, 9097, keys); }, 11, 1},
      {"9023", [](int s) { return TQ::getScriptTemplet9023(s, 9126, 134); }, 3, 9999},
      {"9029", [](int s) { return TQ::getScriptTemplet9029(s, 9496); }, 10, 1},
      {"9035", [](int s) { return TQ::getScriptTemplet9035(s, 9502); }, 10, 1},
      {"9037", [](int s) { return TQ::getScriptTemplet9037(s, 9504); }, 7, 1},
      {"9042", [](int s) { return TQ::getScriptTemplet9042(s, 9520, "k", 354, "d", "r"); }, 8, 999},
      {"9043", [](int s) { return TQ::getScriptTemplet9043(s, 9577); }, 21, 999},
      {"9048", [&](int s) { return TQ::getScriptTemplet9048(s, 9075, tips, "map3_switch_yaopai_4"); }, 7, 1},
      {"9049", [&](int s) { return TQ::getScriptTemplet9049(s, 9095, keys, "k", tips); }, 9, 1},
  };
  for (const Case& c : cases) {
    const Script header = c.templet(-1);
    EXPECT_EQ(header.stepCount, c.stepCount) << c.name;
    EXPECT_EQ(header.repeatLimit, c.repeatLimit) << c.name;
    EXPECT_TRUE(header.steps.empty()) << c.name;
    // A step without a block, however far off, gives the header alone.
    for (int step : {-7, 99, 100000}) EXPECT_EQ(c.templet(step), header) << c.name << " at " << step;
  }
}

TEST(ThirdMapTempletsHeaders, TheMainCoffinTestsTheFinishedStoryBeforeTheOpenedCoffin) {
  // Both conditions ask for a clear key, and their places in the group are compared too: the one
  // that falls back to 20 has to stand before the one that falls back to 22.
  EXPECT_EQ(TQ::getScriptTemplet9014(-1, 9064).triggerGroups,
            group({buttonOf(kSearch), switchOf("map3_switch_87_19_teskar", false, 20),
                   switchOf("map3_switch_87_19_teskar2", false, 22)}));
  // Step 9 takes the item in the same block as the pause, so the two events can't be split by a
  // script left between two steps.
  Script laying = TQ::getScriptTemplet9014(9, 9064);
  EXPECT_EQ(laying.steps.at(0), with(SL::addEventDelay(0.01f), SL::addEventLoseItem(280, 1)));
}

TEST(ThirdMapGridGames, TheZhuqueDoorInFullAndTheOtherBeastsByTheirKeysAndTiles) {
  const std::string grid = "map3_203_57_grid_game_switch";
  // Step 0 sets the key that the header wants clear, so the door's conditions no longer hold once
  // it has run. Step 5 then looks for the first of four numbered keys that isn't set. With keys 1
  // and 2 set, the third condition fails and leads to step 40, which sets key 3.
  std::vector<std::pair<int, std::vector<MyEvent>>> steps{
      {0, SL::addEventSwitch(grid + "2")},
      {1, SL::addEventSpecialTips(Cond::Chained, "script_1106_text_1", 1, 1)},
      {2, SL::addEventSwitch(Cond::Chained, "map3_script_shixiang_zhuque_complete")},
      {3, SL::addEventSpecialTips(Cond::Chained, "script_3273_text_1", 1, 1)},
      {4, SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit({{205, 61}, {227, 47}}, 6, 8))},
      {5, flagged(SL::addEventDelay(0.01f), tip(),
                  group({switchOf("map3_script_shixiang_1_complete", true, 20),
                         switchOf("map3_script_shixiang_2_complete", true, 30),
                         switchOf("map3_script_shixiang_3_complete", true, 40),
                         switchOf("map3_script_shixiang_4_complete", true, 50)}))},
  };
  for (int n = 1; n <= 4; ++n) {
    // Gives the four ends at 20, 30, 40 and 50, matching the fallbacks of step 5; each one sets
    // the key whose condition led there and ends the script.
    steps.push_back({10 + 10 * n, flagged(SL::addEventSwitch(Cond::Chained,
                                                             "map3_script_shixiang_" + std::to_string(n) + "_complete"),
                                          ends())});
  }
  expectWhole({9496, 1, Vec2{-1, -1}, group({switchOf(grid, true), switchOf(grid + "2", false)}), steps},
              [](int s) { return TQ::getScriptTemplet9029(s, 9496); });

  // Holds what sets the other three doors apart: the grid's key, the beast's name within the
  // completion key and the two tiles whose image changes.
  struct Member {
    std::function<Script(int, int)> door;
    std::string grid;
    std::string beast;
    std::vector<Vec2> lit;
  };
  const std::vector<Member> others{
      {TQ::getScriptTemplet9031, "map3_219_57_grid_game_switch", "qinglong", {{219, 61}, {227, 45}}},
      {TQ::getScriptTemplet9033, "map3_239_57_grid_game_switch", "baihu", {{239, 61}, {231, 45}}},
      {TQ::getScriptTemplet9035, "map3_253_57_grid_game_switch", "xuanwu", {{253, 61}, {231, 47}}},
  };
  // The id passed is a plain 1, since only conditions and blocks are compared here, not the
  // script's id.
  for (const Member& m : others) {
    EXPECT_EQ(m.door(-1, 1).triggerGroups, group({switchOf(m.grid, true), switchOf(m.grid + "2", false)})) << m.beast;
    EXPECT_EQ(m.door(0, 1).steps.at(0), SL::addEventSwitch(m.grid + "2")) << m.beast;
    EXPECT_EQ(m.door(2, 1).steps.at(0),
              SL::addEventSwitch(Cond::Chained, "map3_script_shixiang_" + m.beast + "_complete"));
    EXPECT_EQ(m.door(4, 1).steps.at(0),
              SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(m.lit, 6, 8)));
  }
}

TEST(ThirdMapGridGames, PassageDoorsOpenTheirOwnPassageTile) {
  // These two doors change one statue tile and then go on to a passage tile of their own. The
  // passages are neighbours, {229, 32} and {229, 33}, so a mixed-up pair would be easy to
  // overlook.
  struct Member {
    std::function<Script(int, int)> door;
    std::string grid;
    std::string key;
    Vec2 statue;
    Vec2 passage;
  };
  for (const Member& m : {Member{TQ::getScriptTemplet9037,
                                 "map3_213_37_grid_game_switch",
                                 "map3_script_209_35_shixiang_complete",
                                 {209, 35},
                                 {229, 32}},
                          Member{TQ::getScriptTemplet9039,
                                 "map3_240_37_grid_game_switch",
                                 "map3_script_249_35_shixiang_complete",
                                 {249, 35},
                                 {229, 33}}}) {
    EXPECT_EQ(m.door(-1, 1).triggerGroups, group({switchOf(m.grid, true), switchOf(m.grid + "2", false)}));
    EXPECT_EQ(m.door(2, 1).steps.at(0), SL::addEventSwitch(Cond::Chained, m.key));
    EXPECT_EQ(m.door(4, 1).steps.at(0),
              SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit({m.statue}, 6, 8)));
    // The passage tile gets images 600 and 601 rather than the 6 and 8 of the statue, and the next
    // block changes the movement value of that same tile. Both blocks must name one tile, or the
    // picture and the movement would part.
    EXPECT_EQ(m.door(5, 1).steps.at(0),
              SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit({m.passage}, 600, 601)));
    EXPECT_EQ(m.door(6, 1).steps.at(0), flagged(SL::addEventUpdateTilesCanMove(Cond::Chained, m.passage, 0), ends()));
  }
}

TEST(ThirdMapGridGames, EachFloorListsItsOwnCellsUnderItsOwnKey) {
  // A floor uses the key that its door's header asks for, as 9028 does for door 9029. The
  // coordinates in the key need not be the first cell: the floor of 219_57 starts at {217, 57}.
  struct Member {
    std::function<Script(int, int)> floor;
    const char* grid;
    size_t cells;
    Vec2 first;
    Vec2 last;
  };
  const std::vector<Member> floors{
      {TQ::getScriptTemplet9028, "map3_203_57_grid_game_switch", 27, {203, 57}, {207, 52}},
      {TQ::getScriptTemplet9030, "map3_219_57_grid_game_switch", 25, {217, 57}, {221, 52}},
      {TQ::getScriptTemplet9032, "map3_239_57_grid_game_switch", 25, {237, 57}, {241, 52}},
      {TQ::getScriptTemplet9034, "map3_253_57_grid_game_switch", 25, {251, 57}, {255, 52}},
      {TQ::getScriptTemplet9036, "map3_213_37_grid_game_switch", 28, {213, 37}, {218, 33}},
      {TQ::getScriptTemplet9038, "map3_240_37_grid_game_switch", 24, {240, 37}, {245, 33}},
  };
  for (const Member& m : floors) {
    const MyEvent game = m.floor(1, 1).steps.at(0).front();
    EXPECT_EQ(game.gridGame.name, m.grid);
    // Has to stop the test on a wrong size, so that front() and back() are not taken from an empty
    // list.
    ASSERT_EQ(game.gridGame.tiles.size(), m.cells) << m.grid;
    EXPECT_EQ(game.gridGame.tiles.front(), m.first) << m.grid;
    EXPECT_EQ(game.gridGame.tiles.back(), m.last) << m.grid;
    // Step 2 goes on only if the game has set its key; otherwise the script moves to step 5, which
    // makes the same image change and closes with the flags of a tip.
    EXPECT_EQ(m.floor(2, 1).steps.at(0),
              flagged(SL::addEventReplacImg(MyEventReplaceImg::createWithInit(Vec2{-100, -100}, 6, 8)), {},
                      group({switchOf(m.grid, true, 5)})));
    EXPECT_EQ(m.floor(5, 1).steps.at(0),
              flagged(SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(Vec2{-100, -100}, 6, 8)),
                      tip()));
  }
}

TEST(ThirdMapGuards, AWinInTheRetryBattleGoesOnToSetTheKey) {
  // Step 1 is the first fight and step 31 the retry. Both must build the same battle with the same
  // follow-up steps, or a win in the retry would not reach the step that sets the key.
  for (int step : {1, 31}) {
    const std::vector<MyEvent> battle =
        TQ::getScriptTemplet9042(step, 9520, "map3_147_46_switch", 354, "script_5133_text_1", "script_5134_text_1")
            .steps.at(0);
    EXPECT_EQ(battle, flagged(SL::addEventBattle(Cond::Chained, 354, 2, -1, 30), {.rollBack = 0})) << step;
  }
}

// A hall coffin whose own key was set by a run cut off before the hall check finishes the check
// from its repeat tip, and only while the hall's switch is still clear.
TEST(ThirdMapHall, TheRepeatTipGoesOnToTheHallCheckOnce) {
  struct Member {
    const char* name;
    std::function<Script(int)> coffin;
    // The step that sets the hall's switch, and next to it the step where the script stops. Both
    // differ between the coffins because 9022 has two more steps before the check.
    int setStory;
    int stop;
  };
  const std::vector<std::string> keys{"script_5130_text_1"};
  const std::vector<MyEventSpecialTipsItem> tips{MyEventSpecialTipsItem::create("script_5129_text_1", 1, 1)};
  const std::vector<Member> coffins{
      {"9022", [&](int s) { return TQ::getScriptTemplet9022(s, 9097, keys); }, 7, 8},
      {"9049", [&](int s) { return TQ::getScriptTemplet9049(s, 9095, keys, "map3_switch_158_19_guancai", tips); }, 5,
       6},
  };
  // The hall is complete when all three coffin keys are set; whichever is missing, the fallback is
  // the same.
  auto hall = [](int fallback) {
    return std::vector<EventCondition>{switchOf("map3_switch_158_15_guancai", true, fallback),
                                       switchOf("map3_switch_159_17_guancai", true, fallback),
                                       switchOf("map3_switch_158_19_guancai", true, fallback)};
  };
  for (const Member& m : coffins) {
    // The check sits just before the step that sets the switch, at 6 for 9022 and at 4 for 9049.
    // If a coffin is still closed, it leads to step 21.
    EXPECT_EQ(m.coffin(m.setStory - 1).steps.at(0), flagged(SL::addEventDelay(0.01f), {}, group(hall(21)))) << m.name;
    EXPECT_EQ(m.coffin(m.setStory).steps.at(0), SL::addEventSwitch("map3_switch_quillan")) << m.name;
    const MyEvent repeat = m.coffin(20).steps.at(0).front();
    // The repeat tip must go on, since step 21 is reached from 20 only that way.
    EXPECT_TRUE(repeat.goOn) << m.name;
    EXPECT_EQ(repeat.rollBackStep, 0) << m.name;
    // Step 21 makes the hall check again and first asks that the switch is still clear. For 9049,
    // a complete hall leads from 21 to step 5, which sets the switch; a missing coffin or a switch
    // already set leads to 6 instead. So a finished hall isn't set a second time.
    std::vector<EventCondition> again = hall(m.stop);
    again.insert(again.begin(), switchOf("map3_switch_quillan", false, m.stop));
    EXPECT_EQ(m.coffin(21).steps.at(0), flagged(SL::addEventDelay(0.01f, m.setStory), {}, group(again))) << m.name;
  }
}

TEST(ThirdMapTalismans, OnlyTheSetsOwnTalismansCheckTheSetAndAddItsEntry) {
  const std::vector<MyEventSpecialTipsItem> tips{MyEventSpecialTipsItem::create("script_5110_text_1", 1, 1)};
  // Adds the keys of talismans 4 to 7, each with fallback 21, behind the conditions given. The
  // list is taken by value, so the caller's own is not changed.
  auto setTaken = [](std::vector<EventCondition> conditions) {
    for (int n = 4; n <= 7; ++n) conditions.push_back(switchOf("map3_switch_yaopai_" + std::to_string(n), true, 21));
    return group(conditions);
  };
  const std::vector<MyEvent> stop = flagged(SL::addEventDelay(0.01f), {.goOn = false});
  for (int n = 1; n <= 7; ++n) {
    const std::string key = "map3_switch_yaopai_" + std::to_string(n);
    auto talisman = [&](int s) { return TQ::getScriptTemplet9048(s, 9075, tips, key).steps.at(0); };
    // The count is the same within and outside the set, as both forms have blocks at the same
    // steps and differ in what those hold.
    EXPECT_EQ(TQ::getScriptTemplet9048(-1, 9075, tips, key).stepCount, 7) << key;
    // Talismans 1 to 3 have no set to complete: steps 3, 4 and 21 are plain pauses, and the pages
    // shown again stand directly at step 14.
    if (n < 4) {
      EXPECT_EQ(talisman(3), SL::addEventDelay(0.01f)) << key;
      EXPECT_EQ(talisman(4), stop) << key;
      EXPECT_EQ(talisman(14),
                flagged(SL::addEventSpecialTips(Cond::Chained, tips), {.goOn = false}, group({buttonOf(kSearch)})))
          << key;
      EXPECT_EQ(talisman(21), stop) << key;
      continue;
    }
    // Checks the set, this talisman's key included. With 4, 5 and 7 set but 6 missing, the third
    // condition fails and the script goes to 21 without adding the entry.
    EXPECT_EQ(talisman(3), flagged(SL::addEventDelay(0.01f), {}, setTaken({}))) << key;
    // The entry is added in the stopping block itself, so the script can't stop there without
    // having added it.
    EXPECT_EQ(talisman(4), with(stop, SL::addEventUpdateBwl("bwl_str_137", true, true))) << key;
    // Taken before: the entry is added if the set is complete without it, else the pages again.
    EXPECT_EQ(talisman(14), flagged(SL::addEventDelay(0.01f, 4), {},
                                    setTaken({buttonOf(kSearch), switchOf("bwl_str_137", false, 21)})))
        << key;
    EXPECT_EQ(talisman(21), flagged(SL::addEventSpecialTips(tips), {.goOn = false}, group({buttonOf(kSearch)}))) << key;
  }
}

// Where a script left on one of its stops resumes, with the step counts its blocks give.
TEST(ThirdMapTempletsHeaders, ScriptsLeftOnTheirStopsResumeAtTheStart) {
  struct Case {
    const char* name;
    std::function<Script(int)> templet;
    std::vector<int> stops;
  };
  const std::vector<MyEventSpecialTipsItem> tips;
  const std::vector<Case> cases{
      {"9001", [](int s) { return TQ::getScriptTemplet9001(s, 9005); }, {2, 5}},
      {"9005", stand, {5, 7}},
      {"9007", [](int s) { return TQ::getScriptTemplet9007(s, 9019); }, {7, 11, 14}},
      {"9012", [](int s) { return TQ::getScriptTemplet9012(s, 9062); }, {5, 16, 20, 30}},
      {"9013", [](int s) { return TQ::getScriptTemplet9013(s, 9063); }, {8, 14, 20}},
      {"9014", [](int s) { return TQ::getScriptTemplet9014(s, 9064); }, {12, 13, 20, 22, 23, 24, 33}},
      {"9028", [](int s) { return TQ::getScriptTemplet9028(s, 9495); }, {5}},
      {"9029", [](int s) { return TQ::getScriptTemplet9029(s, 9496); }, {5, 20, 50}},
      {"9042", [](int s) { return TQ::getScriptTemplet9042(s, 9520, "k", 354, "d", "r"); }, {1, 30, 31, 80}},
      {"9043", [](int s) { return TQ::getScriptTemplet9043(s, 9577); }, {32, 33, 41, 46}},
      {"9047", [](int s) { return TQ::getScriptTemplet9047(s, 9594); }, {7}},
  };
  for (const Case& c : cases) {
    // Handed to the walk as the row's size. It can be lower than the stop the walk starts from:
    // 9012 counts 13 blocks but has a stop at 30.
    const int count = c.templet(-1).stepCount;
    // Gives the walk the rollback step of a block's first event, or no value where the template
    // has no block, which keeps the walk from taking a gap for a step.
    auto rollBackAt = [&c](int step) -> std::optional<int> {
      Script built = c.templet(step);
      if (built.steps.empty()) return std::nullopt;
      return built.steps[0].front().rollBackStep;
    };
    // A result of 0 means that a script left on this stop starts over, so its header conditions
    // and first block come into play again.
    for (int stop : c.stops) EXPECT_EQ(walkRollBack(stop, count, rollBackAt), 0) << c.name << " from " << stop;
  }
}

TEST(ThirdMapInstruments, TheFirstSpotInFullAndTheSecondByItsOwnValues) {
  const std::string key = "map3_script_157_58_9001_bianzhong";
  // Step 0 sets the key that the header asks to be clear. On a second watch that condition fails
  // and leads to step 5, which shows the same text again but holds no item, so 2517 is given once.
  expectWhole({9005,
               1,
               Vec2{157, 58},
               group({buttonOf(kWatch), switchOf(key, false, 5)}),
               {{0, SL::addEventSwitch(key)},
                {1, SL::addEventSpecialTips(Cond::Chained, "script_5003_text_1", 1, 1)},
                {2, flagged(SL::addEventGetItemsAndPrompt(Cond::Chained, 2517), tip())},
                {5, flagged(SL::addEventSpecialTips("script_5003_text_1", 1, 1), tip(), group({buttonOf(kWatch)}))}}},
              [](int s) { return TQ::getScriptTemplet9001(s, 9005); });
  const std::string second = "map3_script_157_41_9002_bianzhong";
  // Unlike the first spot, which carries tile {157, 58}, the second one has no tile of its own in
  // the header.
  EXPECT_EQ(TQ::getScriptTemplet9002(-1, 9006).tile, (Vec2{-1, -1}));
  EXPECT_EQ(TQ::getScriptTemplet9002(-1, 9006).triggerGroups, group({buttonOf(kWatch), switchOf(second, false, 5)}));
  EXPECT_EQ(TQ::getScriptTemplet9002(0, 9006).steps.at(0), SL::addEventSwitch(second));
  EXPECT_EQ(TQ::getScriptTemplet9002(1, 9006).steps.at(0),
            SL::addEventSpecialTips(Cond::Chained, "script_5004_text_1", 1, 1));
  // Together with the key and the text, the item is what separates the two spots: 2518 here, 2517
  // for the first.
  EXPECT_EQ(TQ::getScriptTemplet9002(2, 9006).steps.at(0),
            flagged(SL::addEventGetItemsAndPrompt(Cond::Chained, 2518), tip()));
}

TEST(ThirdMapPits, TheSecondPitNameBuildsTheFirstAndTheBuffPitSwapsItsEnd) {
  const Vec2 landing{300, 95};
  // Goes from the header to a step past the blocks compared below, so both names have to agree on
  // steps without a block too.
  for (int step = -1; step <= 7; ++step)
    EXPECT_EQ(TQ::getScriptTemplet9025(step, 9268, landing), TQ::getScriptTemplet9024(step, 9268, landing)) << step;
  auto pit = [&](int s) { return TQ::getScriptTemplet9024(s, 9326, landing).steps.at(0); };
  auto buffPit = [&](int s) { return TQ::getScriptTemplet9044(s, 9326, landing, 138).steps.at(0); };
  // Step 3 is missing here on purpose: the plain pit commits its state there, while the buff pit's
  // block is compared with the bare image change.
  for (int step : {0, 1, 2, 4}) EXPECT_EQ(buffPit(step), pit(step)) << step;
  EXPECT_EQ(pit(4), SL::addEventeventTransfer(Cond::Chained, "map3", landing, 5));
  EXPECT_TRUE(pit(3).front().commitState);
  EXPECT_EQ(buffPit(3), SL::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(6, 8)));
  // The plain pit ends at step 5 with the fixed 181. The buff pit puts a pause there and moves its
  // trigger to step 6, where the 138 passed to the template has to turn up.
  EXPECT_EQ(pit(5), SL::addEventProbabilityTrigger(0, 0, 0, 0, 0, 181, 100));
  EXPECT_EQ(buffPit(5), SL::addEventDelay(Cond::Chained, 0.5f));
  EXPECT_EQ(buffPit(6), flagged(SL::addEventProbabilityTrigger(Cond::Chained, 0, 0, 0, 0, 0, 138, 100), tip()));
}

}  // namespace
