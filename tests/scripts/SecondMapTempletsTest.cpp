/*
 * Builds second-map scripts one step at a time and compares the events and trigger conditions that
 * tell the members of a family apart. Step -1 yields the header with its triggers and count, and a
 * step number yields that block's event. Much of the checking follows the routing: a condition
 * that fails sends the run to its fall-back step, and a step with goOn false ends a path. The
 * helpers share one static script, so a reference they return is good only until the next call to
 * eventAt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"

// The members of each second-map family: one in full, the others by the values they differ in.

namespace {

using TQ = ScriptListForTQ;
using engine::Vec2;

// Keeps the built script in a static so that a reference into it can be returned. The next call
// replaces the script and leaves earlier references dangling, so read everything needed from one
// event, or copy it, before asking for another step. A step without a block is first reported by
// the expectation, with its id and number, and then makes at(0) throw, which ends the test.
const MyEvent& eventAt(int id, int step) {
  static Script script;
  script = TQ::getScriptById(step, id);
  EXPECT_EQ(script.steps.size(), 1u) << id << " at " << step;
  return script.steps.at(0).at(0);
}

// The sizes are tested first, so the indexing after them never reaches past the end; a second
// group or condition makes the answer false even if one of them is Chained.
bool chained(const MyEvent& e) {
  return e.conditionGroups.size() == 1 && e.conditionGroups[0].size() == 1 &&
         e.conditionGroups[0][0].conditionType == EventConditionType::Chained;
}

// The one condition of a routing step's one group.
const EventCondition& routing(const MyEvent& e) {
  // A wrong size is recorded here and, if the list is empty, at(0) throws. The result points into
  // the event, so it lives no longer than the event does.
  EXPECT_EQ(e.conditionGroups.size(), 1u);
  EXPECT_EQ(e.conditionGroups.at(0).size(), 1u);
  return e.conditionGroups.at(0).at(0);
}

// Three scripts work one corridor. The grid game is named after gridKey, the mechanism waits for
// that key and tests ranKey, and the tip watches doorKey. The door tile is the one whose image and
// passability the grid script changes.
struct Corridor {
  int grid, mechanism, tip;
  const char* gridKey;
  const char* ranKey;
  const char* doorKey;
  Vec2 door;
  size_t tiles;
};

constexpr Corridor kCorridors[] = {
    {8368,
     8369,
     8370,
     "map2_109_32_grid_game_switch",
     "map2_109_32_grid_game_switch2",
     "map2_switch_117_29",
     {117, 29},
     32},
    {8371,
     8372,
     8373,
     "map2_98_30_grid_game_switch",
     "map2_98_30_grid_game_switch2",
     "map2_switch_106_29",
     {106, 29},
     5},
};

TEST(SecondMapTempletsTest, TheCorridorsShareTheirStepsAndDifferInKeysDoorAndGrid) {
  for (const Corridor& c : kCorridors) {
    const Script grid = TQ::getScriptById(-1, c.grid);
    EXPECT_EQ(grid.stepCount, 6);
    EXPECT_EQ(grid.triggerGroups.at(0).at(0).conditionType, EventConditionType::StepOn);
    EXPECT_EQ(eventAt(c.grid, 1).gridGame.tiles.size(), c.tiles);
    EXPECT_EQ(eventAt(c.grid, 1).gridGame.name, c.gridKey);
    // The grid key's test falls back to the step that parks the script.
    const MyEvent& judged = eventAt(c.grid, 2);
    // Step 4 ends the script, so the parked step 5 is entered through this fall-back and not by
    // running on past the door steps 3 and 4.
    EXPECT_EQ(routing(judged).switchesSet, std::vector<std::string>{c.gridKey});
    EXPECT_EQ(routing(judged).fallbackStep, 5);
    EXPECT_EQ(judged.replaceImg.tile, Vec2(-100, -100));
    EXPECT_EQ(eventAt(c.grid, 3).replaceImg.tile, c.door);
    EXPECT_EQ(eventAt(c.grid, 4).updateTilesCanMove.tiles, std::vector<Vec2>{c.door});
    EXPECT_EQ(eventAt(c.grid, 4).updateTilesCanMove.value, 3);
    EXPECT_TRUE(eventAt(c.grid, 4).endsScript);
    const MyEvent& parked = eventAt(c.grid, 5);
    EXPECT_TRUE(chained(parked));
    // With neither goOn nor endsScript the run halts here without finishing, and the roll-back
    // takes a saved one to step 0.
    EXPECT_EQ(parked.rollBackStep, 0);
    EXPECT_FALSE(parked.goOn);
    EXPECT_FALSE(parked.endsScript);

    const Script mechanism = TQ::getScriptById(-1, c.mechanism);
    // Fatal, because the two conditions are indexed without a bounds check below.
    ASSERT_EQ(mechanism.triggerGroups.at(0).size(), 2u);
    EXPECT_EQ(mechanism.triggerGroups[0][0].switchesSet, std::vector<std::string>{c.gridKey});
    EXPECT_EQ(mechanism.triggerGroups[0][1].switchesUnset, std::vector<std::string>{c.ranKey});
    // The trigger asks for ranKey unset and step 0 names that same key, which keeps the mechanism
    // from starting twice.
    EXPECT_EQ(eventAt(c.mechanism, 0).names, std::vector<std::string>{c.ranKey});
    EXPECT_EQ(eventAt(c.mechanism, 3).names, std::vector<std::string>{c.doorKey});
    EXPECT_EQ(eventAt(c.mechanism, 4).updateTilesCanMove.value, 0);
    EXPECT_EQ(eventAt(c.mechanism, 5).replaceImg.fromImage, 1799);
    EXPECT_TRUE(eventAt(c.mechanism, 5).endsScript);

    const Script tip = TQ::getScriptById(-1, c.tip);
    EXPECT_EQ(tip.stepCount, 2);
    ASSERT_EQ(tip.triggerGroups.at(0).size(), 2u);
    EXPECT_EQ(tip.triggerGroups[0][0].fallbackStep, -1);
    EXPECT_EQ(tip.triggerGroups[0][1].switchesUnset, std::vector<std::string>{c.doorKey});
    // Once doorKey is set this condition fails and the run goes to step 1; the first condition's
    // -1 names no step to go to.
    EXPECT_EQ(tip.triggerGroups[0][1].fallbackStep, 1);
    EXPECT_EQ(eventAt(c.tip, 0).rollBackStep, 0);
    EXPECT_FALSE(eventAt(c.tip, 0).goOn);
  }
}

TEST(SecondMapTempletsTest, TheMechanismSoundPlaysWhenItsFirstStepIsAskedForButNotInALook) {
  std::vector<int> sounds;
  ScriptSideEffects::setSoundPlayer([&](int effect) { sounds.push_back(effect); });
  for (int id : {8369, 8372}) {
    sounds.clear();
    // The header and the later steps are asked for first, so the empty list shows them silent
    // before step 0 is built.
    for (int step : {-1, 1, 2, 3, 4, 5, 6}) TQ::getScriptById(step, id);
    EXPECT_TRUE(sounds.empty()) << id;
    // The counts build on each other: a direct build of step 0 plays 18 once, the look adds
    // nothing, and the fetch to run adds the second 18.
    TQ::getScriptById(0, id);
    EXPECT_EQ(sounds, std::vector<int>{18}) << id;
    ScriptChain::look(0, id);
    EXPECT_EQ(sounds.size(), 1u) << id;
    ScriptChain::fetchToRun(0, id);
    EXPECT_EQ(sounds, (std::vector<int>{18, 18})) << id;
  }
  // The lambda refers to the local vector, so it must not stay installed after the test returns.
  ScriptSideEffects::setSoundPlayer(nullptr);
}

// The toggle board's members: where the header falls back, which key each routing step reads
// with its fall-back, and where each path ends.
TEST(SecondMapTempletsTest, TheToggleBoardsMembersFollowTheirTilesNeighbours) {
  // mustBeSet says which list of the condition holds the key, and fallback is where the run goes
  // when the test fails.
  struct Routing {
    int step;
    const char* key;
    bool mustBeSet;
    int fallback;
  };
  struct Member {
    int id;
    const char* ownKey;
    int count, headerFallback;
    std::vector<Routing> routings;
    std::vector<int> lastSteps;
  };
  // A member has two halves of equal length, and a failed test crosses to the step after the
  // matching one in the other half. For 8374 the half is 15: step 5 falls back to 21, which is 5 +
  // 15 + 1, and step 20 to 6, which is 20 - 15 + 1. Its paths end at 14 and 29, the last step of
  // each half.
  const std::vector<Member> members{
      {8374,
       "map2_64_76_grid_game_switch",
       30,
       15,
       {{5, "map2_64_75_grid_game_switch", false, 21},
        {10, "map2_63_76_grid_game_switch", false, 26},
        {20, "map2_64_75_grid_game_switch", true, 6},
        {25, "map2_63_76_grid_game_switch", true, 11}},
       {14, 29}},
      {8375,
       "map2_64_75_grid_game_switch",
       40,
       20,
       {{5, "map2_64_74_grid_game_switch", false, 26},
        {10, "map2_64_76_grid_game_switch", false, 31},
        {15, "map2_63_75_grid_game_switch", false, 36},
        {25, "map2_64_74_grid_game_switch", true, 6},
        {30, "map2_64_76_grid_game_switch", true, 11},
        {35, "map2_63_75_grid_game_switch", true, 16}},
       {19, 39}},
      {8377,
       "map2_63_74_grid_game_switch",
       30,
       15,
       {{5, "map2_64_74_grid_game_switch", false, 21}, {10, "map2_63_75_grid_game_switch", false, 26}},
       {14, 29}},
      {8378,
       "map2_63_75_grid_game_switch",
       40,
       20,
       {{5, "map2_63_74_grid_game_switch", false, 26},
        {10, "map2_63_76_grid_game_switch", false, 31},
        {15, "map2_64_75_grid_game_switch", false, 36}},
       {19, 39}},
  };
  for (const Member& m : members) {
    const Script header = TQ::getScriptById(-1, m.id);
    EXPECT_EQ(header.stepCount, m.count) << m.id;
    // The key test is the trigger's second condition. Once the tile's own key is set it fails and
    // sends the run to the first step of the second half.
    const EventCondition& own = header.triggerGroups.at(0).at(1);
    EXPECT_EQ(own.switchesUnset, std::vector<std::string>{m.ownKey}) << m.id;
    EXPECT_EQ(own.fallbackStep, m.headerFallback) << m.id;
    for (const Routing& r : m.routings) {
      const EventCondition& c = routing(eventAt(m.id, r.step));
      EXPECT_EQ(r.mustBeSet ? c.switchesSet : c.switchesUnset, std::vector<std::string>{r.key})
          << m.id << " " << r.step;
      EXPECT_EQ(c.fallbackStep, r.fallback) << m.id << " " << r.step;
    }
    // Walks the whole count, so a missing block or an extra path end is caught as well as a wrong
    // last step.
    for (int step = 0; step < m.count; ++step) {
      const bool last = std::ranges::find(m.lastSteps, step) != m.lastSteps.end();
      EXPECT_EQ(eventAt(m.id, step).goOn, !last) << m.id << " " << step;
    }
  }
  // The reset sets the one tile of the start pattern and plays the clearing frames from 1.
  EXPECT_EQ(eventAt(8465, 1).names, std::vector<std::string>{"map2_64_75_grid_game_switch"});
  EXPECT_EQ(eventAt(8465, 7).replaceImg.fromImage, 1);
  EXPECT_EQ(eventAt(8465, 7).replaceImg.tile, Vec2(64, 76));
  EXPECT_FALSE(eventAt(8465, 29).goOn);
}

TEST(SecondMapTempletsTest, TheRingsMembersReadTheirOwnAndNeighboursKeys) {
  // The worked member: tile 0, its predecessor 7 and its successor 1.
  EXPECT_EQ(TQ::getScriptById(-1, 8405).triggerGroups.at(0).at(1).fallbackStep, 12);
  struct Routing {
    int step;
    const char* key;
    bool mustBeSet;
    int fallback;
  };
  // The halves cross as on the toggle board, but the second one starts at 12: step 4 falls back to
  // 4 + 12 + 1 = 17, and step 16 to 16 - 12 + 1 = 5.
  for (Routing r :
       {Routing{4, "map2_55_76_grid_game_switch", false, 17}, Routing{8, "map2_56_75_grid_game_switch", false, 21},
        Routing{16, "map2_55_76_grid_game_switch", true, 5}, Routing{20, "map2_56_75_grid_game_switch", true, 9}}) {
    const EventCondition& c = routing(eventAt(8405, r.step));
    EXPECT_EQ(r.mustBeSet ? c.switchesSet : c.switchesUnset, std::vector<std::string>{r.key}) << r.step;
    EXPECT_EQ(c.fallbackStep, r.fallback) << r.step;
  }
  EXPECT_EQ(eventAt(8405, 3).replaceImg.tile, Vec2(51, 76));
  EXPECT_EQ(eventAt(8405, 7).replaceImg.tile, Vec2(50, 76));
  // Another member: tile 4's neighbours are 3 and 5.
  EXPECT_EQ(routing(eventAt(8409, 4)).switchesUnset, std::vector<std::string>{"map2_55_74_grid_game_switch"});
  EXPECT_EQ(routing(eventAt(8409, 8)).switchesUnset, std::vector<std::string>{"map2_54_75_grid_game_switch"});
  EXPECT_EQ(eventAt(8409, 22).replaceImg.tile, Vec2(54, 75));
}

TEST(SecondMapTempletsTest, TheTombAndTheResetPlate) {
  const MyEvent& wholeRing = eventAt(8413, 1);
  ASSERT_EQ(wholeRing.conditionGroups.size(), 1u);
  ASSERT_EQ(wholeRing.conditionGroups[0].size(), 8u);
  // All eight conditions share one fall-back, so any one failing leads to step 2; if all hold,
  // goOn false stops the run at this step.
  for (const EventCondition& c : wholeRing.conditionGroups[0]) EXPECT_EQ(c.fallbackStep, 2);
  EXPECT_FALSE(wholeRing.goOn);
  const MyEvent& battle = eventAt(8413, 5);
  EXPECT_EQ(battle.battle.winStep, 6);
  // Losing and escaping share step 11, so a fled fight is handled as a lost one.
  EXPECT_EQ(battle.battle.loseStep, 11);
  EXPECT_EQ(battle.battle.escapeStep, 11);
  // Step numbers have gaps, and a missing block shows as an empty steps list. eventAt would throw
  // on it, so the script is asked for directly.
  for (int step : {9, 10, 14}) EXPECT_TRUE(TQ::getScriptById(step, 8413).steps.empty()) << step;
  // Five scripts with consecutive ids share this step and differ in the tile's second coordinate:
  // index 0 gives (53, 77) and index 4 gives (53, 73).
  for (int index = 0; index < 5; ++index)
    EXPECT_EQ(eventAt(8413 + index, 12).transfer.tile, Vec2(53, static_cast<float>(77 - index))) << index;
  EXPECT_EQ(TQ::getScriptById(-1, 8430).stepCount, 31);
  EXPECT_EQ(eventAt(8430, 28).names, std::vector<std::string>{"map2_55_76_grid_game_switch"});
  EXPECT_EQ(eventAt(8430, 30).replaceImg.tile, Vec2(50, 76));
  EXPECT_FALSE(eventAt(8430, 30).goOn);
}

TEST(SecondMapTempletsTest, TheFourPlateSetsRouteByTheirOwnMarkers) {
  struct Set {
    int id;
    Vec2 centre;
    // In plate order, which the route and angle tables below share: index 2 goes with route 58 and
    // angle 270.
    const char* markers[4];
  };
  const Set sets[] = {
      {8431,
       {100, 67},
       {"map2_script_100_64_8025_complete", "map2_script_97_67_8025_complete", "map2_script_100_70_8025_complete",
        "map2_script_103_67_8025_complete"}},
      {8432,
       {114, 67},
       {"map2_script_114_64_8026_complete", "map2_script_111_67_8026_complete", "map2_script_114_70_8026_complete",
        "map2_script_117_67_8026_complete"}},
      {8433,
       {131, 67},
       {"map2_script_131_64_8026_complete", "map2_script_128_67_8026_complete", "map2_script_131_70_8026_complete",
        "map2_script_134_67_8026_complete"}},
  };
  // First step of each plate's route. Plate 0 needs no fall-back of its own, since 4 follows
  // directly on the tests in steps 1 to 3. The checks read a route from b to b + 6, so the last
  // one reaches 81, well past the stated count of 32: stepCount is no upper bound for step
  // numbers.
  constexpr int kRoute[] = {4, 41, 58, 75};
  constexpr int kAngle[] = {90, 180, 270, 0};
  for (const Set& s : sets) {
    EXPECT_EQ(TQ::getScriptById(-1, s.id).stepCount, 32);
    for (int plate = 1; plate < 4; ++plate) {
      const EventCondition& c = routing(eventAt(s.id, plate));
      EXPECT_EQ(c.switchesUnset, std::vector<std::string>{s.markers[plate]});
      EXPECT_EQ(c.fallbackStep, kRoute[plate]);
    }
    for (int from = 0; from < 4; ++from) {
      const int b = kRoute[from];
      // Wraps round, so from 3 leads to 0: step 75 names markers[0] and step 76 names markers[3].
      const int to = (from + 1) % 4;
      EXPECT_EQ(eventAt(s.id, b).names, std::vector<std::string>{s.markers[to]});
      EXPECT_EQ(eventAt(s.id, b + 1).names, std::vector<std::string>{s.markers[from]});
      EXPECT_EQ(eventAt(s.id, b + 2).rotatingSprite.tiles, std::vector<Vec2>{Vec2(-1, -1)});
      const EventCondition& angle = routing(eventAt(s.id, b + 3));
      EXPECT_EQ(angle.rotationTiles, std::vector<Vec2>{s.centre});
      EXPECT_EQ(angle.angle, kAngle[from]);
      EXPECT_EQ(angle.fallbackStep, -1);
      EXPECT_FALSE(eventAt(s.id, b + 6).goOn);
    }
    // Numbers just outside the routes build nothing: 11 follows 4 to 10, 40 and 48 frame 41 to 47,
    // 57 comes before 58, and 82 follows 81.
    for (int step : {11, 40, 48, 57, 82}) EXPECT_TRUE(TQ::getScriptById(step, s.id).steps.empty());
  }
}

TEST(SecondMapTempletsTest, ThePitTrapsAreOneScript) {
  // Compares the header at -1 and the steps up to 7 under the same arguments, so a change to one
  // template has to be made in the other too.
  for (int step = -1; step <= 7; ++step)
    EXPECT_EQ(TQ::getScriptTemplet8008(step, 1, {3, 4}), TQ::getScriptTemplet8009(step, 1, {3, 4})) << step;
  EXPECT_EQ(eventAt(8193, 4).transfer.tile, Vec2(106, 50));
  EXPECT_EQ(eventAt(8193, 4).transfer.direction, 5);
  EXPECT_TRUE(eventAt(8193, 3).commitState);
  EXPECT_FALSE(eventAt(8193, 6).goOn);
}

}  // namespace
