/*
 * Compares the scripts that the ScriptListForKW templates return for the fifth map with events
 * built by the expected_script helpers. A template is called with -1 for its header or with a
 * block number for that block, plus the ids, tiles or keys that set one room apart from another.
 * One boss room's script is checked in full, while the other tests pick out the blocks and
 * triggers that depend on those arguments or link one script to another. The bet rooms' loot also
 * depends on the engine's shared random generator, so the last test seeds it before the calls it
 * compares.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "scripts/Map5BossRooms.h"
#include "scripts/ScriptListForKW.h"
#include "tests/scripts/ExpectedScript.h"

namespace {

using namespace expected_script;
using KW = ScriptListForKW;

const char* kGambler = "map/event/speak/dugui_touxiang.jpg";

EventCondition switchOf(const std::string& key, bool set, int fallback = -1) {
  EventCondition condition = SL::addEventConditionSwitch(key, set);
  condition.fallbackStep = fallback;
  return condition;
}

// Unlike frames, this names the tile to redraw and passes no Chained condition.
std::vector<MyEvent> at(Vec2 tile, int first, int last) {
  return SL::addEventReplacImg(MyEventReplaceImg::createWithInit(tile, first, last));
}

// The casts keep decimals out of the key: {14, 167} behind "map5_switch_boss_" gives
// "map5_switch_boss_14_167", where to_string on a float would write 14.000000.
std::string tileKey(const char* prefix, Vec2 tile) {
  return prefix + std::to_string(static_cast<int>(tile.x)) + "_" + std::to_string(static_cast<int>(tile.y));
}

// The room table's tiles agree with one another: the boss key names the room tile, the gap lies on
// an edge of the square and the image tile on a corner of that edge.
TEST(FifthMapTempletsTest, TheBossRoomTableHoldsTwentyRoomsWhoseTilesAgree) {
  std::set<int> ids;
  std::set<std::pair<float, float>> rooms;
  for (const Map5BossRoom& r : kMap5BossRooms) {
    EXPECT_EQ(r.bossKey, tileKey("map5_switch_boss_", r.room)) << r.bossId;
    for (int id : {r.bossId, r.gateId, r.exitId, r.betId}) {
      // Zero stands for a room that is absent from the group, so it is skipped; otherwise the
      // second zero would count as a repeated id.
      if (id) {
        EXPECT_TRUE(ids.insert(id).second) << id;
      }
    }
    rooms.insert({r.room.x, r.room.y});
    // The square is three tiles wide, from squareMin to squareMin + 2 on both axes. In the first
    // room it runs from {9, 166} to {11, 168}; the gap {11, 167} is the middle of its side at
    // maxX, and the image tile {11, 166} is a corner of that same side.
    const float maxX = r.squareMin.x + 2, maxY = r.squareMin.y + 2;
    const bool onSideEdge = (r.gap.x == r.squareMin.x || r.gap.x == maxX) && r.gap.y == r.squareMin.y + 1;
    const bool onEndEdge = (r.gap.y == r.squareMin.y || r.gap.y == maxY) && r.gap.x == r.squareMin.x + 1;
    EXPECT_TRUE(onSideEdge || onEndEdge) << r.bossId;
    const bool corner =
        (r.image.x == r.squareMin.x || r.image.x == maxX) && (r.image.y == r.squareMin.y || r.image.y == maxY);
    EXPECT_TRUE(corner) << r.bossId;
    // A gap on a side edge shares its x with the image tile, and a gap on an end edge shares its
    // y.
    EXPECT_TRUE(onSideEdge ? r.image.x == r.gap.x : r.image.y == r.gap.y) << r.bossId;
  }
  EXPECT_EQ(rooms.size(), 20u);
  // Rooms 1 to 5 have no bet room in their group; from room 6 on every group has one.
  for (size_t n = 0; n < kMap5BossRooms.size(); ++n) EXPECT_EQ(kMap5BossRooms[n].betId != 0, n >= 5) << n;
  // Twenty boss, gate and exit ids and fifteen bet ids make 75. A repeated id, or a zero among the
  // first three kinds, would leave the set short.
  EXPECT_EQ(ids.size(), 20u * 3 + 15);
}

TEST(FifthMapTempletsTest, TheFirstBossRoomInFull) {
  const Map5BossRoom& r = kMap5BossRooms.front();
  std::vector<MyEventSpecialTipsItem> pages;
  // Eleven pages, from script_3502_text_1 to script_3512_text_1, in the order they must appear.
  for (int n = 3502; n <= 3512; ++n)
    pages.push_back(MyEventSpecialTipsItem::create("script_" + std::to_string(n) + "_text_1", 1, 1));
  // The nine tiles of the square without the gap {11, 167}. The lists are compared element by
  // element, so the order, row by row from the lowest y, counts too.
  const std::vector<Vec2> walls = {{9, 166}, {10, 166}, {11, 166}, {9, 167}, {10, 167}, {9, 168}, {10, 168}, {11, 168}};
  // Block numbers leave gaps between 14 and 20 and between 25 and 50, and only the listed numbers
  // are asked for. The trigger is a single group with the step-on condition.
  expectWhole({6309,
               1,
               {-1, -1},
               {{SL::addEventConditionStepOn()}},
               {{0, SL::addEventDelay(0.2f)},
                {1, SL::addEventBattle(502, 2, 50, -2)},
                {2, SL::addEventDelay(0.2f)},
                {3, at({16, 168}, 0, 3)},
                {4, at({16, 166}, 0, 3)},
                {5, at({11, 166}, 10, 50)},
                {6, at({14, 167}, 11, 13)},
                {7, SL::addEventUpdateTilesCanMove(Vec2{11, 167}, 0)},
                {8, SL::addEventUpdateTilesCanMove(Vec2{14, 167}, 0)},
                {9, SL::addEventDelay(2.0f)},
                {10, at({11, 166}, 48, 49)},
                {11, SL::addEventUpdateTilesCanMove(walls, 2)},
                {12, SL::addEventSwitch("map5_switch_boss_14_167")},
                {13, SL::addEventSwitch("map5_killed_one_boss")},
                {14, flagged(SL::addEventDelay(0.2f), ends())},
                {20, SL::addEventDelay(0.2f)},
                {21, SL::addEventAction(acts({{10059, "lead"}}))},
                {22, SL::addEventDelay(0.2f)},
                {23, SL::addEventStory(pages)},
                {24, SL::addEventDelay(0.5f)},
                {25, flagged(SL::addEventGoHome(Cond::Chained), ends())},
                {50, flagged(SL::addEventDelay(0.2f), tip())}}},
              [&r](int s) { return KW::getScriptTemplet3129(s, r.bossId, r.room); });
}

TEST(FifthMapTempletsTest, EachBossRoomActsOnItsOwnTilesAndATileOfNoRoomGivesTheHeaderAlone) {
  for (const Map5BossRoom& r : kMap5BossRooms) {
    // at throws when a template returns the header alone, so a room that the template doesn't
    // recognise fails here with an exception and no missing block is read.
    auto block = [&r](int step) { return KW::getScriptTemplet3129(step, r.bossId, r.room).steps.at(0); };
    EXPECT_EQ(block(3), at(r.gateA, 0, 3)) << r.bossId;
    EXPECT_EQ(block(4), at(r.gateB, 0, 3)) << r.bossId;
    EXPECT_EQ(block(5), at(r.image, 10, 50)) << r.bossId;
    EXPECT_EQ(block(6), at(r.room, 11, 13)) << r.bossId;
    EXPECT_EQ(block(7), SL::addEventUpdateTilesCanMove(r.gap, 0)) << r.bossId;
    EXPECT_EQ(block(8), SL::addEventUpdateTilesCanMove(r.room, 0)) << r.bossId;
    EXPECT_EQ(block(12), SL::addEventSwitch(r.bossKey)) << r.bossId;
    // Eight different tiles of the square, its centre among them and the gap not.
    const std::vector<Vec2> walls = block(11)[0].updateTilesCanMove.tiles;
    // Tiles go in as pairs because a set needs an ordering, which pair brings with it.
    std::set<std::pair<float, float>> distinct;
    for (Vec2 tile : walls) {
      EXPECT_GE(tile.x, r.squareMin.x);
      EXPECT_LE(tile.x, r.squareMin.x + 2);
      EXPECT_GE(tile.y, r.squareMin.y);
      EXPECT_LE(tile.y, r.squareMin.y + 2);
      distinct.insert({tile.x, tile.y});
    }
    EXPECT_EQ(distinct.size(), 8u) << r.bossId;
    // Eight distinct tiles inside a square of nine, with the gap left out, can only be all the
    // others.
    EXPECT_FALSE(distinct.contains({r.gap.x, r.gap.y})) << r.bossId;
    EXPECT_TRUE(distinct.contains({r.squareMin.x + 1, r.squareMin.y + 1})) << r.bossId;
  }
  // The header made for a real room serves as the expected value for the strangers, so it must not
  // vary with the tile.
  const Script header = KW::getScriptTemplet3129(-1, 6309, {14, 167});
  // The first of these lies right beside the room tile {14, 167}, so a near miss must not match
  // either.
  for (Vec2 stranger : {Vec2{14, 168}, Vec2{8, 189}, Vec2{0, 0}}) {
    for (int step : {-1, 0, 1, 12, 25, 50}) EXPECT_EQ(KW::getScriptTemplet3129(step, 6309, stranger), header) << step;
  }
}

TEST(FifthMapTempletsTest, AnExitWaitsForItsOwnRoomsBossAndGoesOnToTheNextLevel) {
  // The key is handed in ready-made here, in the form that block 12 of a boss room's script
  // switches on.
  auto exit = [](int s) { return KW::getScriptTemplet3134(s, 6322, "map5_switch_boss_119_169"); };
  // Both conditions sit in one group, and the switch keeps the default fallback of -1.
  EXPECT_EQ(exit(-1).triggerGroups,
            (EventConditionGroups{{SL::addEventConditionStepOn(), switchOf("map5_switch_boss_119_169", true)}}));
  EXPECT_EQ(exit(1).steps[0], SL::addEventeventTransfer(Cond::Chained, "map5", Vec2{0, 0}, 99));
  EXPECT_EQ(exit(2).steps[0], flagged(SL::addEventDelay(0.2f), tip()));
  // Block 1 redraws the first tile given and block 2 the second, so swapping the arguments would
  // fail.
  auto gate = [](int s) { return KW::getScriptTemplet3133(s, 6321, {117, 170}, {117, 168}); };
  EXPECT_EQ(gate(1).steps[0], at({117, 170}, 6, 75));
  EXPECT_EQ(gate(2).steps[0], at({117, 168}, 6, 75));
}

TEST(FifthMapTempletsTest, TheRescueGivesItsLootSurelyAndOpensTheWayOn) {
  auto rescue = [](int s) { return KW::getScriptTemplet3132(s, 6312); };
  // Naming commit alone still leaves the other flags at their defaults, with goOn true and
  // endsScript false.
  EXPECT_EQ(rescue(6).steps[0], flagged(SL::addEventProbabilityTrigger(0, 0, 0, 5038, 100, 0, 0), {.commit = true}));
  // This key links three scripts: the rescue switches it on, 6311 expects it unset and otherwise
  // names step 50, and 6306 expects it set before its block 1 switches on the next key.
  EXPECT_EQ(rescue(5).steps[0], SL::addEventSwitch("map5_save_dorvelin"));
  EXPECT_EQ(KW::getScriptTemplet3131(-1, 6311).triggerGroups,
            (EventConditionGroups{{buttonOf(kSearch), switchOf("map5_save_dorvelin", false, 50)}}));
  EXPECT_EQ(KW::getScriptTemplet3126(-1, 6306).triggerGroups,
            (EventConditionGroups{{SL::addEventConditionStepOn(), switchOf("map5_save_dorvelin", true)}}));
  EXPECT_EQ(KW::getScriptTemplet3126(1, 6306).steps[0], SL::addEventSwitch("map5_save_random_fly_open"));
  EXPECT_EQ(KW::getScriptTemplet3137(12, 6332).steps[0], SL::addEventUpdateTilesCanMove(Vec2{-1, -1}, 0));
  // Blocks 4 and 12 hold the same tile update, but block 4 also carries the commit flag.
  EXPECT_EQ(KW::getScriptTemplet3137(4, 6332).steps[0],
            flagged(SL::addEventUpdateTilesCanMove(Vec2{-1, -1}, 0), {.commit = true}));
}

TEST(FifthMapTempletsTest, ABetRoomFormsItsKeysFromItsTile) {
  for (Vec2 tile : {Vec2{8, 189}, Vec2{287, 114}, Vec2{97, 115}}) {
    const std::string first = tileKey("map5_switch_bet1_", tile), second = tileKey("map5_switch_bet2_", tile);
    // The key of the second bet is listed ahead of the first, and the order is part of the
    // comparison. Their fallbacks, 20 and 10, are the blocks that hold the third and second
    // offers.
    EXPECT_EQ(KW::getScriptTemplet3127(-1, 6307, tile).triggerGroups,
              (EventConditionGroups{{buttonOf(kSearch), switchOf(second, false, 20), switchOf(first, false, 10)}}));
    EXPECT_EQ(KW::getScriptTemplet3127(2, 6307, tile).steps[0], SL::addEventSwitch(first));
    EXPECT_EQ(KW::getScriptTemplet3127(11, 6307, tile).steps[0], SL::addEventSwitch(second));
  }
  // Holds the helper itself to a key written out in full, since the loop above takes its expected
  // keys from it.
  EXPECT_EQ(tileKey("map5_switch_bet1_", {287, 114}), "map5_switch_bet1_287_114");
}

// The bet room's blocks but those of its drawn loot, which the next test covers.
TEST(FifthMapTempletsTest, ABetRoomOffersThreeBetsWithoutStakeAndEndsAfterTheThird) {
  auto room = [](int s) { return KW::getScriptTemplet3127(s, 6313, {12, 143}); };
  // The number of blocks, not the highest block number, which is at least 98.
  EXPECT_EQ(room(-1).stepCount, 33);
  auto says = [](const char* key) { return SL::addEventSpeak(key, -1, kGambler, false); };
  // Only the first choice varies. Offers 2 and 11 name the blocks that switch on the first and
  // second key, while 21 is a plain delay, so the third bet has no key of its own.
  auto offer = [](int next) {
    return SL::addEventSelectBox("script_3479_text_1", {MyEventSelectBoxItem::create("script_3480_text_1", next),
                                                        MyEventSelectBoxItem::create("script_1087_text_1", -2)});
  };
  // The second number in each PAI event, 70, 80 or 95, is also the number of a block that adds a
  // buff. The closing blocks of the first two bets, 7, 71, 16 and 82, carry the tip flags; those
  // of the third, 28 and 98, end the script.
  const std::map<int, std::vector<MyEvent>> blocks = {
      {1, offer(2)},
      {3, SL::addEventPAI(30, 70, 4)},
      {5, says("script_3481_text_1")},
      {7, flagged(SL::addEventDelay(0.2f), tip())},
      {10, flagged(offer(11), tip(), {{buttonOf(kSearch)}})},
      {12, SL::addEventPAI(25, 80, 13)},
      {16, flagged(SL::addEventDelay(0.2f), tip())},
      {20, flagged(offer(21), tip(), {{buttonOf(kSearch)}})},
      {21, SL::addEventDelay(0.1f)},
      {22, SL::addEventPAI(20, 95, 23)},
      {24, says("script_3483_text_1")},
      {25, says("script_3484_text_1")},
      {27, SL::addEventReplacImg(MyEventReplaceImg::createWithInit(6, 8))},
      {28, flagged(SL::addEventDelay(0.2f), ends())},
      {70, SL::addEventAddBuff(4024)},
      {71, flagged(says("script_3485_text_1"), tip())},
      {80, SL::addEventAddBuff(4025)},
      {81, says("script_3485_text_1")},
      {82, flagged(SL::addEventDelay(0.2f), tip())},
      {95, SL::addEventAddBuff(4026)},
      {97, SL::addEventReplacImg(MyEventReplaceImg::createWithInit(6, 8))},
      {98, flagged(SL::addEventDelay(0.2f), ends())},
  };
  for (const auto& [step, events] : blocks) EXPECT_EQ(room(step).steps.at(0), events) << step;
}

// Every call draws once, the header's too; the win blocks pay the group of the call's own draw.
TEST(FifthMapTempletsTest, ABetRoomsLootComesFromTheDrawOfEachCall) {
  // A seed whose first draw gives each r, found by trying seeds in order.
  auto seedFor = [](int r) {
    // The search has no upper limit, so r must be a value the formula can give, from 1 to 99.
    for (unsigned seed = 0;; ++seed) {
      // Seeding on every pass makes the draw below the first one of that seed.
      engine::seedRandom(seed);
      if (engine::randomInt() % 99 + 1 == r) return seed;
    }
  };
  struct Case {
    int r;
    int group;
  };
  // Draws 1 and 99 are the ends of the range. Neighbours are included because they pay different
  // groups: 19 gives 20022, 20 gives 20026 and 21 gives 20024, and likewise 49 gives 20025 and 50
  // gives 20000.
  for (const Case& c : {Case{14, 20017}, Case{19, 20022}, Case{1, 20018}, Case{20, 20026}, Case{49, 20025},
                        Case{21, 20024}, Case{50, 20000}, Case{99, 20009}, Case{73, 20003}}) {
    const unsigned seed = seedFor(c.r);
    for (int step : {6, 15, 26}) {
      // Each call uses up a draw, so without a new seed here blocks 15 and 26 would be paid from
      // the second and third draws.
      engine::seedRandom(seed);
      EXPECT_EQ(KW::getScriptTemplet3127(step, 6307, {8, 189}).steps.at(0), SL::addEventGetItemsAndPrompt(c.group))
          << c.r << " at " << step;
    }
    // A header asked for first takes the draw, and the block gets the next one.
    engine::seedRandom(seed);
    // Throws away the first draw, so that the call below works from the second.
    engine::randomInt();
    const int secondDraw = KW::getScriptTemplet3127(6, 6307, {8, 189}).steps.at(0)[0].getItemsAndPrompt.groupId;
    engine::seedRandom(seed);
    KW::getScriptTemplet3127(-1, 6307, {8, 189});
    // Were the header to draw nothing, this block would get the first draw again, which for r = 14
    // pays 20017.
    EXPECT_EQ(KW::getScriptTemplet3127(6, 6307, {8, 189}).steps.at(0)[0].getItemsAndPrompt.groupId, secondDraw) << c.r;
  }
}

}  // namespace
