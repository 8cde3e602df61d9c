// The SDL_mixer device on SDL's dummy driver, which plays in real time into nowhere.
#include <dlfcn.h>
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_SDL_AUDIO

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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

// On SDL's disk driver what the mixer plays lands in a file: a volume of 0 silences its own sound
// and leaves the other one heard.
TEST_F(SdlAudioTest, EachVolumeSilencesOnlyItsOwnSound) {
  audio.reset();
  struct Case {
    bool music;
    float musicVolume, effectsVolume;
    bool heard;
  };
  const Case cases[] = {
      {true, 1, 0, true},
      {true, 0, 1, false},
      {false, 0, 1, true},
      {false, 1, 0, false},
  };
  for (const Case& c : cases) {
    const std::string output = (folder / "mixed.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
      engine::SdlAudio disk;
      if (!disk.isOpen()) GTEST_SKIP() << "SDL's disk audio driver does not open here";
      disk.setMusicVolume(c.musicVolume);
      disk.setEffectsVolume(c.effectsVolume);
      if (c.music) disk.playMusic(file("long.wav"), true);
      if (!c.music) disk.playEffect(1, file("long.wav"), {});
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    const std::string bytes = testing_support::readFile(output);
    int loudest = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const auto low = static_cast<unsigned char>(bytes[i]);
      const auto high = static_cast<unsigned char>(bytes[i + 1]);
      loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<int16_t>(low | high << 8))));
    }
    EXPECT_EQ(loudest > 100, c.heard) << (c.music ? "music" : "effect") << " at volumes " << c.musicVolume << ", "
                                      << c.effectsVolume << ": loudest sample " << loudest;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Sets a variable, or removes it for a null value, for one scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// With no sound server and no card SDL's own back ends would print their errors; the dummy driver
// stands in at once and one line says why the game is silent.
TEST(SdlAudioWithoutADeviceTest, TheDummyDriverStandsInAndOneLineSaysSo) {
  if (std::filesystem::exists("/dev/snd")) GTEST_SKIP() << "this machine has sound cards";
  testing_support::TempFolder runtime;
  ScopedVariable driver("SDL_AUDIODRIVER", nullptr), server("PULSE_SERVER", nullptr),
      folder("XDG_RUNTIME_DIR", runtime.path().c_str());
  std::vector<std::string> lines;
  engine::setLogSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  {
    engine::SdlAudio audio;
    EXPECT_TRUE(audio.isOpen());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  }
  engine::setLogSink({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no sound device"), std::string::npos) << lines[0];
}

// Each test runs in its own process, so no device was made before this one.
TEST(SdlAudioLibraryTest, TheMixerIsOpenedOnlyWhenADeviceIsMade) {
  auto loaded = [] {
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
  };
  EXPECT_FALSE(loaded());
  ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  engine::SdlAudio audio;
  EXPECT_TRUE(audio.isOpen());
  EXPECT_TRUE(loaded());
}

}  // namespace

#endif
