// The SDL_mixer device on SDL's dummy driver, which plays in real time into nowhere.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_SDL_AUDIO

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/sdl/SdlAudio.h"
#include "engine/base/Log.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SoundFile;

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio_test::writeTone(folder / "short.wav", 0.05);
    audio_test::writeTone(folder / "long.wav", 5);
    audio_test::writeText(folder / "broken.mp3", "not a sound at all");
    engine::resetLogOnce();
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    audio = std::make_unique<engine::SdlAudio>();
    ASSERT_TRUE(audio->isOpen()) << "the dummy audio driver did not open";
  }

  void TearDown() override {
    audio.reset();
    engine::setLogSink({});
  }

  SoundFile file(const std::string& name) { return {name, (folder / name).string()}; }

  // The mixer plays in real time: wait (a bounded while) for an effect to end by itself.
  bool waitUntilSilent(unsigned id) {
    for (int i = 0; i < 300; ++i) {
      if (!audio->isEffectPlaying(id)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  testing_support::TempFolder folder;
  std::unique_ptr<engine::SdlAudio> audio;
  std::vector<std::string> logLines;
};

TEST_F(SdlAudioTest, StoppingAnEffectStopsOnlyThatOne) {
  audio->playEffect(1, file("long.wav"), {.loop = true});
  audio->playEffect(2, file("long.wav"), {});
  EXPECT_TRUE(audio->isEffectPlaying(1));
  EXPECT_TRUE(audio->isEffectPlaying(2));
  audio->stopEffect(1);
  EXPECT_FALSE(audio->isEffectPlaying(1));
  EXPECT_TRUE(audio->isEffectPlaying(2));
  audio->stopAllEffects();
  EXPECT_FALSE(audio->isEffectPlaying(2));
}

TEST_F(SdlAudioTest, AnOldIdDoesNotStopTheEffectThatReusedItsChannel) {
  audio->playEffect(1, file("short.wav"), {});
  ASSERT_TRUE(waitUntilSilent(1));
  // Every channel is free again; the next effect may well take the same one.
  audio->playEffect(2, file("long.wav"), {.loop = true});
  audio->stopEffect(1);
  EXPECT_TRUE(audio->isEffectPlaying(2));
}

TEST_F(SdlAudioTest, UnloadingAPlayingEffectStopsItFirst) {
  audio->preloadEffect(file("long.wav"));
  audio->playEffect(1, file("long.wav"), {.loop = true, .pan = 0.5f});
  audio->unloadEffect(file("long.wav"));
  EXPECT_FALSE(audio->isEffectPlaying(1));
  // It loads again on its next use.
  audio->playEffect(2, file("long.wav"), {});
  EXPECT_TRUE(audio->isEffectPlaying(2));
}

TEST_F(SdlAudioTest, MusicPlaysPausesResumesAndStops) {
  audio->playMusic(file("long.wav"), true);
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->pauseMusic();
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->resumeMusic();
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->stopMusic(false);
  EXPECT_FALSE(audio->isMusicPlaying());
  audio->playMusic(file("long.wav"), false);  // kept loaded, plays again
  EXPECT_TRUE(audio->isMusicPlaying());
  audio->playMusic({"gone.mp3", ""}, true);  // a missing track leaves silence
  EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(SdlAudioTest, FilesThatCannotBeDecodedAreLoggedOnceAndSilent) {
  for (unsigned id = 1; id <= 3; ++id) audio->playEffect(id, file("broken.mp3"), {});
  audio->playEffect(4, {"gone.mp3", ""}, {});
  EXPECT_FALSE(audio->isEffectPlaying(1));
  EXPECT_FALSE(audio->isEffectPlaying(4));
  audio->playMusic(file("broken.mp3"), true);
  audio->playMusic(file("broken.mp3"), true);
  EXPECT_FALSE(audio->isMusicPlaying());
  EXPECT_EQ(logLines.size(), 1u);  // the same file, once, whether as effect or as music
}

}  // namespace

#endif
