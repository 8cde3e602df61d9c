/*
 * Compares the scripts ScriptList builds for a step and an id with one another and with fixed
 * values, so that a changed template shows up as an unequal script. A step without a block gives
 * the header alone, which makes step -1 the source of a bare header to hold other answers against.
 * The random traps read the shared seeded source, so their test seeds it again before each
 * comparison: a draw made in between would shift the ones after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "scripts/ScriptList.h"

namespace {

using SL = ScriptList;
using engine::Vec2;

// Takes the script by value and empties that copy, so the caller keeps its blocks and everything
// but the steps can be compared.
Script header(Script script) {
  script.steps.clear();
  return script;
}

// Template 161 numbers its blocks 0, 1, 2, 3, 10 and 80.
TEST(TempletProtocolTest, StepsWithoutABlockGiveTheBareHeaderWithTheFullCount) {
  Script bare = SL::getScriptById(-1, 1104);
  EXPECT_EQ(bare.stepCount, 6);
  EXPECT_TRUE(bare.steps.empty());
  EXPECT_FALSE(bare.notFound);
  // Asks for the gaps between the block numbers and for both ends of int. 6 is here because it
  // equals the step count, which counts blocks and is no upper bound for their numbers.
  for (int step : {-1, -2, 4, 5, 9, 11, 79, 81, 6, INT_MIN, INT_MAX})
    EXPECT_EQ(SL::getScriptById(step, 1104), bare) << step;
  for (int step : {0, 1, 2, 3, 10, 80}) {
    Script built = SL::getScriptById(step, 1104);
    EXPECT_EQ(built.steps.size(), 1u) << step;
    EXPECT_EQ(header(built), bare) << step;
  }
}

TEST(TempletProtocolTest, TheSameRequestGivesAnEqualScript) {
  for (int id : {1, 28, 54, 88, 173, 205, 339, 1058, 1086, 1105}) {
    for (int step = -1; step <= 12; ++step) EXPECT_EQ(SL::getScriptById(step, id), SL::getScriptById(step, id)) << id;
  }
}

// Nothing fails and nothing is logged, whatever is asked.
TEST(TempletProtocolTest, AnyStepAndIdGiveAHeaderOrNotFoundWithoutALogLine) {
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (int id : {INT_MIN, -5, -1, 0, 52, 303, 1100, 1107, 1108, INT_MAX}) {
    for (int step : {INT_MIN, -100, -1, 0, 3, 80, 1000, INT_MAX}) {
      Script answer = SL::getScriptById(step, id);
      EXPECT_TRUE(answer.notFound || answer.id == id) << id;
      EXPECT_LE(answer.steps.size(), 1u);
    }
  }
  // The sink holds a reference to the local list of lines, so it has to be replaced before the
  // test returns.
  engine::setLogSink({});
  // The message is built only when the check fails, so front() isn't reached while the list is
  // empty.
  EXPECT_TRUE(lines.empty()) << lines.front();
}

// Template 133 is the container of template 88 always giving loot group 60, and counts its
// three blocks on top of the container's three.
TEST(TempletProtocolTest, AComposedTemplateTakesTheBaseResultWholeAndCountsItsOwnBlocks) {
  auto container = [](int step) { return SL::getScriptTemplet88(step, 469, 0, 0, 0, 60, 100, 100, 0); };
  Script first = SL::getScriptTemplet133(0, 469);
  Script expected = container(0);
  // The count is the one field allowed to differ from the container's: its three blocks plus three
  // more give 6.
  expected.stepCount = 6;
  EXPECT_EQ(first, expected);
  EXPECT_TRUE(first.steps[0][0].commitState);

  Script switched = SL::getScriptTemplet133(1, 469);
  ASSERT_EQ(switched.steps.size(), 1u);
  EXPECT_EQ(switched.steps[0], SL::addEventSwitch("map1_switch_guyin_13_23"));
  Script closing = SL::getScriptTemplet133(2, 469);
  ASSERT_EQ(closing.steps.size(), 1u);
  EXPECT_EQ(closing.steps[0][0].eventType, EventType::Delay);
  EXPECT_TRUE(closing.steps[0][0].endsScript);
  EXPECT_EQ(header(closing), header(first));
  EXPECT_EQ(header(closing).triggerGroups, container(-1).triggerGroups);
}

TEST(TempletProtocolTest, AliasesGiveTheirTemplatesScriptForEveryStep) {
  struct Case {
    const char* name;
    std::function<Script(int)> alias;
    std::function<Script(int)> base;
  };
  // Binds one set of arguments to a template. The function pointer is captured by value, so the
  // returned callable can outlive this call.
  auto loot = [](auto templet) { return [templet](int step) { return templet(step, 7, 2, 3, 25, 183, 50, 154, 25); }; };
  std::vector<Case> cases = {
      {"115", loot(SL::getScriptTemplet115), loot(SL::getScriptTemplet88)},
      {"116", loot(SL::getScriptTemplet116), loot(SL::getScriptTemplet88)},
      {"117", loot(SL::getScriptTemplet117), loot(SL::getScriptTemplet88)},
      {"118", loot(SL::getScriptTemplet118), loot(SL::getScriptTemplet88)},
      {"40", [](int s) { return SL::getScriptTemplet40(s, 7); }, [](int s) { return SL::getScriptTemplet39(s, 7); }},
      {"42", [](int s) { return SL::getScriptTemplet42(s, 7); }, [](int s) { return SL::getScriptTemplet41(s, 7); }},
      {"44", [](int s) { return SL::getScriptTemplet44(s, 7, 5); },
       [](int s) { return SL::getScriptTemplet43(s, 7, 5); }},
      {"46", [](int s) { return SL::getScriptTemplet46(s, 7); }, [](int s) { return SL::getScriptTemplet45(s, 7); }},
      {"47", [](int s) { return SL::getScriptTemplet47(s, 7); }, [](int s) { return SL::getScriptTemplet45(s, 7); }},
      {"48", [](int s) { return SL::getScriptTemplet48(s, 7); }, [](int s) { return SL::getScriptTemplet45(s, 7); }},
      {"75", [](int s) { return SL::getScriptTemplet75(s, 7); }, [](int s) { return SL::getScriptTemplet9(s, 7); }},
      {"131", [](int s) { return SL::getScriptTemplet131(s, 7); },
       [](int s) {
         return SL::getScriptTemplet89(s, 7, {"script_1064_text_1", "script_1065_text_1", "script_1066_text_1"});
       }},
  };
  for (const Case& c : cases) {
    for (int step = -1; step <= 4; ++step) EXPECT_EQ(c.alias(step), c.base(step)) << c.name << " at " << step;
  }
}

// Uses at() so that a missing block, event or buff throws instead of reading past the end of a
// vector.
int trapBuffOf(const Script& script) {
  return script.steps.at(0).at(0).addBuff.buffs.at(0).id;
}

// The pits and the random-buff trap draw one buff of 169 to 175 from the seeded source, only
// while their buff step is built.
TEST(TempletProtocolTest, RandomTrapsDrawTheirBuffOnlyForTheirBuffStep) {
  struct Case {
    const char* name;
    std::function<Script(int)> templet;
    int buffStep;
    int steps;
  };
  std::vector<Case> cases = {
      {"155",
       [](int s) {
         return SL::getScriptTemplet155(s, 8001, Vec2{10, 12});
       },
       6, 7},
      {"158",
       [](int s) {
         return SL::getScriptTemplet158(s, 8001, Vec2{10, 12});
       },
       6, 7},
      {"157", [](int s) { return SL::getScriptTemplet157(s, 8002); }, 1, 3},
  };
  for (const Case& c : cases) {
    engine::seedRandom(31);
    // The first draw after seed 31 is the reference: if the other steps draw nothing, the next
    // draw after the same seed is this number again.
    int firstDraw = engine::randomInt();
    engine::seedRandom(31);
    for (int step = -1; step < c.steps; ++step) {
      if (step != c.buffStep) c.templet(step);
    }
    EXPECT_EQ(engine::randomInt(), firstDraw) << c.name << ": a step without the buff drew";
    engine::seedRandom(31);
    // The buff follows from the remainder of the draw: a draw of 15 leaves 1 and gives buff 170.
    EXPECT_EQ(trapBuffOf(c.templet(c.buffStep)), 169 + firstDraw % 7) << c.name;
    std::vector<bool> seen(7);
    for (unsigned seed = 1; seed <= 200; ++seed) {
      engine::seedRandom(seed);
      int buff = trapBuffOf(c.templet(c.buffStep));
      // Both bounds must stop the test at once, since the value is used below as an index into
      // seven slots.
      ASSERT_GE(buff, 169) << c.name;
      ASSERT_LE(buff, 175) << c.name;
      seen[buff - 169] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 7) << c.name;
  }
}

}  // namespace
