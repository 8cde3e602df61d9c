#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/map/FirstMapStoryFixture.h"

namespace {

using map_test::FirstMapStoryTest;

constexpr int kCoffin = 1091;
constexpr const char* kKey = "40_19_1091";
constexpr const char* kSceneBegun = "map1_switch_guancai_tessek";
constexpr const char* kOpening = "picture map/event/special_tips_bg/special_tips_bg_guancai.jpg 1";
constexpr const char* kQuestion = "choice <script_1297_text_1> 2 0";

class StoryCoffinTest : public FirstMapStoryTest {
 protected:
  int count(const std::string& line) const {
    return static_cast<int>(std::count(presenter.lines.begin(), presenter.lines.end(), line));
  }
  // Opens the coffin and plays on with `answer` until the scene shows `what`; there the game is
  // left, and the script rolls back as on the next entry.
  void cutShortAt(const std::string& what, int answer) {
    arriveAt(19, 11);
    presenter.lines.clear();
    ASSERT_EQ(visitAndTap(kCoffin), kCoffin);
    for (int turn = 0; turn < 100 && lastWait().rfind(what, 0) != 0; ++turn) playOn(answer, 1);
    ASSERT_EQ(lastWait().rfind(what, 0), 0u) << tail();
    interpreter.eventRollBack(state.currentScript);
    presenter.handMapBack();
  }
};

// The answer alone decides the ending: the first fights, whatever the battle's result, the second
// talks; both give the loot once, tell their own story, send the party home and complete the
// coffin, which is not offered again.
TEST_F(StoryCoffinTest, TheAnswerPicksTheEndingAndEitherEndsAtHome) {
  struct Case {
    const char* name;
    int answer;
    bool escape;
    bool lose;
    bool fights;
    const char* firstLine;
    size_t lines;
    const char* story;
  };
  const Case cases[] = {
      {"fought and won", 0, false, false, true, "<script_1300_text_1>", 1, "story 3"},
      {"fought and lost", 0, false, true, true, "<script_1300_text_1>", 1, "story 3"},
      {"fought and fled", 0, true, false, true, "<script_1300_text_1>", 1, "story 3"},
      {"talked", 1, false, false, false, "<script_1304_text_1>", 2, "story 4"},
  };
  for (const Case& c : cases) {
    startAfresh();
    escapeBattles = c.escape;
    loseBattles = c.lose;
    visit(kCoffin, c.answer);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shown(kOpening)) << c.name;
    EXPECT_TRUE(shown(kQuestion)) << c.name;
    EXPECT_EQ(shown("battle"), c.fights) << c.name << tail();
    ASSERT_FALSE(presenter.spoken.empty()) << c.name;
    EXPECT_EQ(presenter.spoken.size(), c.lines) << c.name;
    EXPECT_EQ(presenter.spoken.front().text, c.firstLine) << c.name;
    EXPECT_EQ(count("gifts 1"), 1) << c.name << tail();
    EXPECT_TRUE(shown(c.story)) << c.name;
    EXPECT_TRUE(wentHome()) << c.name;
    EXPECT_EQ(engine::Store::select().getString("current_map_name"), "home") << c.name;
    EXPECT_EQ(completionsOf(kKey), 1) << c.name;
    arriveAt(19, 11);
    const engine::Vec2 beside = floorBeside(listedOn(kCoffin));
    arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
    EXPECT_EQ(tapOn(40, 19), -1) << c.name;
  }
}

// A scene cut short: before the answer, or with the switch already set, the next search asks the
// question again without the opening; after the reward, it tells the chosen path's story without
// a second reward.
TEST_F(StoryCoffinTest, AnInterruptedSceneAsksAgainWithoutTheOpeningAndGivesTheLootOnce) {
  struct Case {
    const char* name;
    const char* rewardGiven;  // the path whose reward was given before the cut, if any
    const char* story;
  };
  const Case cases[] = {
      {"before the answer", nullptr, nullptr},
      {"after the fight's reward", "map1_switch_guancai_tessek_zhan", "story 3"},
      {"after the talk's reward", "map1_switch_guancai_tessek_tan", "story 4"},
  };
  for (const Case& c : cases) {
    startAfresh();
    setSwitch(kSceneBegun);
    if (c.rewardGiven) setSwitch(c.rewardGiven);
    visit(kCoffin);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(shown(kOpening)) << c.name;
    EXPECT_FALSE(shown("actions 2")) << c.name;
    EXPECT_EQ(shown(kQuestion), c.rewardGiven == nullptr) << c.name << tail();
    EXPECT_EQ(count("gifts 1"), c.rewardGiven ? 0 : 1) << c.name << tail();
    if (c.story) {
      EXPECT_TRUE(shown(c.story)) << c.name;
    }
    EXPECT_TRUE(wentHome()) << c.name;
    EXPECT_EQ(completionsOf(kKey), 1) << c.name;
  }
}

// Left while the question or the chosen path's story is open, the scene comes back behind the
// button: at the question without its opening, or, past the reward, at that path's story with no
// second reward; either way it still ends at home.
TEST_F(StoryCoffinTest, ASceneLeftHalfwayGoesOnFromWhereItWasCut) {
  struct Case {
    const char* name;
    const char* cutAt;
    int answer;
    int questions;  // shown again after the cut
    int rewards;    // in the whole run
    const char* story;
  };
  const Case cases[] = {
      {"at the question", "choice", 1, 1, 1, "story 4"},
      {"in the fight's story", "story", 0, 0, 1, "story 3"},
      {"in the talk's story", "story", 1, 0, 1, "story 4"},
  };
  for (const Case& c : cases) {
    startAfresh();
    cutShortAt(c.cutAt, c.answer);
    if (HasFatalFailure()) return;
    const int rewardsBefore = count("gifts 1");
    visit(kCoffin, c.answer);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(shown(kOpening)) << c.name << tail();
    EXPECT_EQ(count(kQuestion), c.questions) << c.name << tail();
    EXPECT_EQ(rewardsBefore + count("gifts 1"), c.rewards) << c.name;
    EXPECT_TRUE(shown(c.story)) << c.name;
    EXPECT_TRUE(wentHome()) << c.name;
    EXPECT_EQ(completionsOf(kKey), 1) << c.name;
  }
}

}  // namespace
