/*
 * Checks which sounds the map scene starts and stops by comparing the text lines that a recording
 * audio backend logs. The fixture opens a map and then empties the log, so a test sees just the
 * lines caused by its own calls. Time passes only through frames the test runs, which is how the
 * minute-long music cycle is followed. The last test needs no scene: it reads the table from
 * animation to sound number directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Scene.h"
#include "map/MapScene.h"
#include "map/MapSounds.h"
#include "scripts/ScriptChain.h"
#include "tests/map/DecoMapTest.h"

namespace {

using Lines = std::vector<std::string>;

class MapSoundsTest : public map_test::DecoMapTest {
 protected:
  void SetUp() override {
    DecoMapTest::SetUp();
    engine::AudioEngine::instance().reset();
    openMap();
    // Opening the map may log lines of its own; without this clear they would precede the ones a
    // test compares.
    recording().clear();
  }

  static engine::RecordingAudio& recording() { return *engine::AudioEngine::instance().recording(); }

  // Keeps the lines that start with "playMusic", in order; effect and stop lines are dropped, so
  // footsteps or clicks cannot upset a comparison of tracks.
  Lines musicLines() const {
    Lines music;
    for (const std::string& line : recording().lines()) {
      if (line.rfind("playMusic", 0) == 0) music.push_back(line);
    }
    return music;
  }

  // Thirty frames make a second; adding 0.5 before the cast rounds to the nearest frame, so 60
  // seconds are 1800 frames.
  void runSeconds(float seconds) { runFrames(static_cast<int>(seconds * 30 + 0.5f)); }

  // A battle pushed over the map and popped again: the map enters the stage once more.
  void returnFromBattle() {
    director->pushScene(engine::Scene::create());
    runFrames(2);
    director->popScene();
    runFrames(2);
  }
};

TEST_F(MapSoundsTest, NumbersPlayTheirFilesTheirWay) {
  struct Case {
    int number;
    const char* line;  // null: nothing plays
  };
  // Numbers 1 and 41 loop as music, the other valid ones here play once as effects; 0, a negative
  // number and 43 fall outside the list and log nothing.
  const Case cases[] = {
      {1, "playMusic yx/jiali/jiali.mp3 loop"},
      {7, "playEffect 1 yx/anniu/anniu.mp3"},
      {11, "playEffect 1 yx/donghua/zou/zou.mp3"},
      {28, "playEffect 1 yx/donghua/chiganliang/chi.mp3"},
      {37, "playEffect 1 yx/donghua/yisheng.mp3"},
      {41, "playMusic yx/muli/muli4.mp3 loop"},
      {0, nullptr},
      {-3, nullptr},
      {43, nullptr},
  };
  for (const Case& c : cases) {
    // The reset empties the log and restarts the effect ids, which is why each effect line in the
    // table carries id 1.
    engine::AudioEngine::instance().reset();
    map->yinxiao(c.number);
    EXPECT_EQ(recording().lines(), c.line ? Lines{c.line} : Lines{}) << c.number;
  }
}

TEST_F(MapSoundsTest, WritingStopsOnlyTheLastWritingSound) {
  map->yinxiao(23);
  map->yinxiao(23);
  map->yinxiao(24);
  const Lines lines = recording().lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 11), "playEffect ");
  // The id starts after the 11 characters of "playEffect " and ends at the next space; it is
  // compared as text with the stop line and with the id the map remembers.
  const std::string second = lines[1].substr(11, lines[1].find(' ', 11) - 11);
  EXPECT_NE(lines[0], lines[1]);
  EXPECT_EQ(lines[2], "stopEffect " + second);
  EXPECT_EQ(std::to_string(map->writingSoundId), second);
}

TEST_F(MapSoundsTest, MusicCycleChangesTrackEveryMinute) {
  map->yinxiao(42);
  // One frame lets the cycle start its first track; the four minutes that follow bring tracks 2,
  // 3, 4 and then 1 again.
  runFrames(1);
  EXPECT_EQ(musicLines(), Lines{"playMusic yx/muli/muli1.mp3 loop"});
  runSeconds(60);
  runSeconds(60);
  runSeconds(60);
  runSeconds(60);
  EXPECT_EQ(musicLines(), (Lines{"playMusic yx/muli/muli1.mp3 loop", "playMusic yx/muli/muli2.mp3 loop",
                                 "playMusic yx/muli/muli3.mp3 loop", "playMusic yx/muli/muli4.mp3 loop",
                                 "playMusic yx/muli/muli1.mp3 loop"}));
}

// Returning from battles on the fifth map runs one cycle, not one more per battle.
TEST_F(MapSoundsTest, ReturnsFromBattleKeepOneMusicCycle) {
  map->state.mapName = "map5";
  returnFromBattle();
  runSeconds(30);
  returnFromBattle();
  returnFromBattle();
  recording().clear();
  // In 61 seconds a single cycle changes track once, whether or not a return restarts its minute;
  // cycles left over from earlier returns would add lines.
  runSeconds(61);
  EXPECT_EQ(musicLines(), Lines{"playMusic yx/muli/muli2.mp3 loop"});
}

TEST_F(MapSoundsTest, OneTrackWhileTheCycleRunsLastsToTheNextMinute) {
  map->yinxiao(42);
  runSeconds(10);
  map->yinxiao(38);
  EXPECT_EQ(musicLines().back(), "playMusic yx/muli/muli1.mp3 loop");
  recording().clear();
  // 10 + 51 seconds pass the cycle's first minute: number 38 did not stop its timer, so track 2
  // still follows.
  runSeconds(51);
  EXPECT_EQ(musicLines(), Lines{"playMusic yx/muli/muli2.mp3 loop"});
}

// A template that plays a sound while it builds a step is heard through the map scene, but not
// while the interpreter only looks at the step; once the scene is gone nothing plays.
TEST_F(MapSoundsTest, ScriptsPlayTheirBuildSoundsThroughTheSceneButNotWhileLooking) {
  ScriptChain::Replacement table([](int, int) {
    ScriptSideEffects::playSound(18);
    return Script{};
  });
  ScriptChain::look(1, 7);
  EXPECT_EQ(recording().lines(), Lines{});
  ScriptChain::fetchToRun(1, 7);
  EXPECT_EQ(recording().lines(), Lines{"playEffect 1 yx/donghua/men/jiguan.mp3"});
  director->replaceScene(engine::Scene::create());
  runFrames(2);
  // The replaced scene takes the map with it, so the fixture's pointer must not be used after
  // this.
  map = nullptr;
  recording().clear();
  ScriptChain::fetchToRun(1, 7);
  EXPECT_EQ(recording().lines(), Lines{});
}

TEST(ActionSounds, AnAnimationStartsItsSoundAndTheMechanismOnlyInItsScript) {
  struct Case {
    int actionId;
    int scriptId;
    int sound;
  };
  // Action 18 sounds in script 330 but not in 331, and action 26 stays silent even in 330, so that
  // sound needs both the action and the script to match. A result of 0 means no sound.
  const Case cases[] = {
      {13, 1, 12}, {14, 1, 12}, {42, 1, 13}, {21, 1, 14},   {28, 1, 14},  {5, 1, 15}, {49, 1, 29},
      {1, 1, 16},  {46, 1, 16}, {24, 1, 17}, {18, 330, 12}, {18, 331, 0}, {15, 1, 0}, {26, 330, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(actionSoundNumber(c.actionId, c.scriptId), c.sound) << c.actionId << " in " << c.scriptId;
  }
}

}  // namespace
