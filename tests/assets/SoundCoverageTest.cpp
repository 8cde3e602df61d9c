// Every sound the game's tables name is a file of the bundled pack, and SDL_mixer decodes it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/CG.h"
#include "battle/BattleSounds.h"
#include "catalog/MonsterList.h"
#include "catalog/MonsterTable.h"
#include "catalog/PeopleList.h"
#include "catalog/PeopleTable.h"
#include "common/UiSounds.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "map/MapSounds.h"
#include "map/animations/ActionSteps.h"
#include "map/animations/EventActionTable.h"
#include "map/animations/ObjectActionHost.h"
#include "screens/WuPin.h"
#include "tests/support/TestPaths.h"

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>
#include <SDL_mixer.h>
#endif

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = GRAVELIGHT_ASSETS;
// The walks below run up to these three bounds inclusive, so an entry numbered beyond its bound
// goes unchecked until the bound is raised. Numbers in range that have no sound are skipped.
constexpr int kLastMapSound = 100;
constexpr int kLastEventAnimation = 10000;
constexpr int kLastNumberedSound = 20;

// Each file a table names, with the first place that names it; music is decoded as a stream.
struct Named {
  std::string where;
  bool music = false;
};
using NamedSounds = std::map<std::string, Named>;

// Tables may pass an empty name, which is dropped here, so each key of the map has at least one
// character. A file already present keeps its first entry, music flag included: one named first as
// an effect and later as music is still decoded as an effect.
void name(NamedSounds& sounds, const std::string& file, const std::string& where, bool music = false) {
  if (!file.empty()) sounds.try_emplace(file, Named{where, music});
}

// The effects that players which take a number play, caught on the recording device.
void recordNumbered(NamedSounds& sounds, const std::string& where, void (*play)(int)) {
  // This runs twice in one collection, so the engine is reset on both sides to keep one player's
  // calls from being listed under the other's place.
  engine::AudioEngine::instance().reset();
  // Starting at -1 makes 22 calls for each player, among them numbers below its first sound, which
  // it has to take without harm.
  for (int number = -1; number <= kLastNumberedSound; ++number) play(number);
  for (const auto& call : engine::AudioEngine::instance().recording()->calls())
    name(sounds, call.file.name, where, call.kind == engine::RecordingAudio::Call::Kind::PlayMusic);
  engine::AudioEngine::instance().reset();
}

void nameMapSounds(NamedSounds& sounds) {
  for (int number = 0; number <= kLastMapSound; ++number) {
    const MapSound sound = mapSoundFor(number);
    // The null test has to come first, because a std::string cannot be built from a null pointer;
    // the same holds for the event rows below.
    if (sound.file) name(sounds, sound.file, "map sound " + std::to_string(number), sound.kind == SoundKind::Music);
  }
  for (const char* track : kMusicCycle) name(sounds, track, "map music cycle", true);
  for (int id = 1; id <= kLastEventAnimation; ++id) {
    const EventTimelineRow* row = eventTimelineRow(id);
    if (row && row->sound) name(sounds, row->sound, "event animation " + std::to_string(id));
  }
  name(sounds, action_steps::kQuakeSound, "the quake");
  recordNumbered(sounds, "object animation sound", &ObjectActionHost::Callsounda);
}

void nameBattleSounds(NamedSounds& sounds) {
  constexpr int kLastEvent = 12;
  for (int event = 1; event <= kLastEvent; ++event) {
    // The plain sound is named before the monsters' own, so a file that both use is reported under
    // the event alone. Only this call passes on the music kind; a file that only a monster's
    // variant names is decoded as an effect.
    const BattleSound plain = battleSound(event, nullptr);
    name(sounds, plain.file, "battle sound " + std::to_string(event), plain.kind == BattleSound::Kind::Music);
    for (const catalog::MonsterRow& row : catalog::monsterRows()) {
      const auto monster = MonsterList::getMonsterByName(row.id);
      name(sounds, battleSound(event, monster.get()).file,
           "battle sound " + std::to_string(event) + " of monster " + std::to_string(row.id));
    }
  }
  constexpr int kVoiceTypes = 4;
  for (int type = 1; type <= kVoiceTypes; ++type) {
    // An empty key stands for a speaker without a name. If the path built from it is not empty, it
    // joins the others and has to pass the same tests.
    name(sounds, voiceFile(type, ""), "voice " + std::to_string(type) + " without a name key");
    for (const catalog::PeopleRow& row : catalog::peopleRows()) {
      for (int grade = 0; grade < catalog::kGradeCount; ++grade) {
        // The grade goes in the hundreds above the base number: base 11 at grade 5 is character
        // 511.
        const PeopleName id = row.base + 100 * grade;
        name(sounds, voiceFile(type, PeopleList::getPeopleByName(id)->nameKey),
             "voice " + std::to_string(type) + " of character " + std::to_string(id));
      }
    }
  }
}

// Each test collects the names afresh. The order of the calls matters only for files named more
// than once, since the first place that names a file is the one reported.
NamedSounds namedSounds() {
  NamedSounds sounds;
  nameMapSounds(sounds);
  nameBattleSounds(sounds);
  for (const char* button : kUiSounds) name(sounds, button, "buttons and panels");
  recordNumbered(sounds, "item screen sound", &WuPin::Callsound);
  name(sounds, CG::kMusic, "the opening film", true);
  return sounds;
}

TEST(SoundCoverageTest, EveryNamedSoundIsInThePack) {
  const NamedSounds sounds = namedSounds();
  // With an empty collection the loop below would pass without checking a single file.
  ASSERT_GT(sounds.size(), 100u) << "the tables were not walked";
  // Missing files are gathered into one string, so a single failure lists them all with the places
  // that name them.
  std::string missing;
  for (const auto& [file, named] : sounds) {
    if (!fs::is_regular_file(kAssets / file)) missing += "  " + file + " (" + named.where + ")\n";
  }
  EXPECT_EQ(missing, "") << "sounds the game names but the pack lacks (tools/make_sounds.py writes them):\n" << missing;
}

// A name built from an empty field has an empty folder in it and plays nothing.
TEST(SoundCoverageTest, NoNameHasAnEmptyFolder) {
  for (const auto& [file, named] : namedSounds()) {
    EXPECT_EQ(file.find("//"), std::string::npos) << file << " (" << named.where << ")";
    // Calling back() needs a non-empty string, which name() ensures by dropping empty ones.
    EXPECT_NE(file.back(), '/') << named.where;
  }
}

#ifdef GRAVELIGHT_HAVE_SDL
TEST(SoundCoverageTest, EveryNamedSoundDecodes) {
  // The driver is chosen before the audio subsystem starts, because SDL reads the variable at that
  // point; the dummy one lets the test run on a machine with no sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  Mix_Init(MIX_INIT_MP3);
  // The device has to be open before any file is loaded, as Mix_LoadWAV converts samples to the
  // device's format.
  ASSERT_EQ(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048), 0) << Mix_GetError();
  for (const auto& [file, named] : namedSounds()) {
    const std::string path = (kAssets / file).string();
    if (!fs::is_regular_file(path)) continue;  // the pack test names it
    if (named.music) {
      Mix_Music* music = Mix_LoadMUS(path.c_str());
      EXPECT_NE(music, nullptr) << file << ": " << Mix_GetError();
      if (music) Mix_FreeMusic(music);
      continue;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
    if (chunk) {
      // A file can load without error and still hold no samples, so the length is checked as well
      // as the pointer.
      EXPECT_GT(chunk->alen, 0u) << file << " decodes to nothing";
      Mix_FreeChunk(chunk);
    }
  }
  // Every chunk and stream has been freed by now; the mixer closes before the SDL subsystem it
  // runs on.
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
#endif

}  // namespace
