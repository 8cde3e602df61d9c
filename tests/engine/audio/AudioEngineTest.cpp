/*
 * Drives the shared audio engine with a device that records calls instead of playing them, then
 * compares the recorded text lines, file paths and engine state. The engine, the search paths and
 * the log are global, so the fixture resets the state it uses before a test and takes its own
 * settings out afterwards. The sound files are small text files in a temporary folder, enough for
 * names to be found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_test::writeText(assets / "yx/zhandou/zhandou.mp3", "music");
    // Lies under res, so its name is found only through the search path added below and not from
    // the root.
    audio_test::writeText(assets / "res/yx/anniu/anniu.mp3", "click");
    audio_test::writeText(assets / "yx/donghua/bwl/xiezi.mp3", "writing");
    engine::SearchPaths::instance().setRoot(assets.path());
    engine::SearchPaths::instance().addSearchPath("res");
    engine::AudioEngine::instance().reset();
    // Forgets which messages were already logged; otherwise a sound reported by an earlier test
    // would leave no line here.
    engine::resetLogOnce();
    // The sink captures this fixture, so TearDown has to remove it before the object goes away.
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }

  void TearDown() override {
    engine::setLogSink({});
    engine::SearchPaths::instance().reset();
    engine::AudioEngine::instance().reset();
  }

  engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }
  // Dereferences the engine's recording device, so it may be used only while such a device is in
  // place, as it is after reset.
  engine::RecordingAudio& recording() { return *audio().recording(); }

  testing_support::TempFolder assets;
  Lines logLines;
};

TEST_F(AudioEngineTest, EveryCallIsRecordedInOrderWithItsArguments) {
  audio().playMusic("yx/zhandou/zhandou.mp3", true);
  unsigned click = audio().playEffect("yx/anniu/anniu.mp3");
  unsigned writing = audio().playEffect("yx/donghua/bwl/xiezi.mp3", true, 1.5f, -0.5f, 0.25f);
  audio().stopEffect(writing);
  audio().stopMusic();
  audio().setEffectsVolume(0.5f);
  audio().preloadEffect("yx/anniu/anniu.mp3");
  audio().unloadEffect("yx/anniu/anniu.mp3");
  audio().playMusic("yx/zhandou/zhandou.mp3");
  audio().stopMusic(true);
  audio().stopAllEffects();

  EXPECT_NE(click, writing);
  // Effect ids count from 1 after the reset. Options are written only when given: the click has no
  // pitch, pan or gain, while music states loop or once, and stopping it states keep or release.
  EXPECT_EQ(recording().lines(), (Lines{
                                     "playMusic yx/zhandou/zhandou.mp3 loop",
                                     "playEffect 1 yx/anniu/anniu.mp3",
                                     "playEffect 2 yx/donghua/bwl/xiezi.mp3 loop pitch 1.5 pan -0.5 gain 0.25",
                                     "stopEffect 2",
                                     "stopMusic keep",
                                     "effectsVolume 0.5",
                                     "preloadEffect yx/anniu/anniu.mp3",
                                     "unloadEffect yx/anniu/anniu.mp3",
                                     "playMusic yx/zhandou/zhandou.mp3 once",
                                     "stopMusic release",
                                     "stopAllEffects",
                                 }));
  // Names are found through the search paths, the root first.
  EXPECT_EQ(recording().calls()[0].file.path, (assets / "yx/zhandou/zhandou.mp3").string());
  EXPECT_EQ(recording().calls()[1].file.path, (assets / "res/yx/anniu/anniu.mp3").string());
  EXPECT_TRUE(logLines.empty());
}

TEST_F(AudioEngineTest, MusicPlaysUntilStoppedOrPaused) {
  // A function pointer is enough for the steps, as the lambdas capture nothing. The order matters,
  // since each step acts on the state the one before it left.
  struct Step {
    void (*action)(engine::AudioEngine&);
    bool playing;
  } steps[] = {
      {[](auto& a) { a.playMusic("yx/zhandou/zhandou.mp3", true); }, true},
      {[](auto& a) { a.pauseMusic(); }, false},
      {[](auto& a) { a.resumeMusic(); }, true},
      {[](auto& a) { a.stopMusic(); }, false},
      {[](auto& a) { a.resumeMusic(); }, false},  // nothing paused to resume
      {[](auto& a) { a.playMusic("yx/zhandou/zhandou.mp3"); }, true},
      {[](auto& a) { a.playMusic("yx/none.mp3", true); }, false},  // a missing track replaces it with silence
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].action(audio());
    EXPECT_EQ(audio().isMusicPlaying(), steps[i].playing) << "after step " << i;
  }
}

TEST_F(AudioEngineTest, AMissingSoundIsLoggedOnceAndStaysSilent) {
  unsigned first = audio().playEffect("yx/guaiwu//guaizimu.mp3");
  unsigned second = audio().playEffect("yx/guaiwu//guaizimu.mp3");
  // A stop for a sound that never had a file is passed on too; it is the third recorded call
  // counted below.
  audio().stopEffect(first);
  // A missing sound still gets its own nonzero id, so a caller can treat it like one that plays.
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("yx/guaiwu//guaizimu.mp3"), std::string::npos);
  // Still recorded, with no file behind it, so tests see what the game asked for.
  ASSERT_EQ(recording().calls().size(), 3u);
  EXPECT_EQ(recording().calls()[0].file.name, "yx/guaiwu//guaizimu.mp3");
  EXPECT_EQ(recording().calls()[0].file.path, "");
}

TEST_F(AudioEngineTest, VolumesAreClampedAndCarriedToANewDevice) {
  struct Case {
    float asked;
    // Values outside 0 to 1 go to the nearer limit, so 1.5 is kept as 1 and -1 as 0. NAN compares
    // false with everything, so it needs an outcome of its own, which is 0.
    float kept;
  } cases[] = {{0.3f, 0.3f}, {1.5f, 1}, {-1, 0}, {NAN, 0}, {0, 0}, {1, 1}};
  for (const Case& c : cases) {
    audio().setMusicVolume(c.asked);
    audio().setEffectsVolume(c.asked);
    EXPECT_EQ(audio().musicVolume(), c.kept) << c.asked;
    EXPECT_EQ(audio().effectsVolume(), c.kept) << c.asked;
  }
  audio().setMusicVolume(0.7f);
  audio().setEffectsVolume(0.2f);
  // A null device makes the engine go on with a fresh recording one. Its record starts empty, so
  // the two lines expected below are the volumes handed over and none of the calls made above.
  audio().setDevice(nullptr);
  EXPECT_EQ(recording().lines(), (Lines{"musicVolume 0.7", "effectsVolume 0.2"}));
}

}  // namespace
