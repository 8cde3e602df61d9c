/*
 * Plays the home's sounds by id and forwards text splitting, random numbers and wall-clock
 * milliseconds to shared helpers.
 */
#include "common/RandomNumber.h"
#include "common/TextSplit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "home/HelloWorld.h"

void HelloWorld::Callsound(int id) {
  const char* file = home_tables::soundFile(id);
  if (!file) return;
  engine::AudioEngine& audio = engine::AudioEngine::instance();
  // Id 1 is the looping music, which replaces the music now playing; other ids play once as
  // effects, and an id without a file stays silent.
  if (id == 1) {
    audio.stopMusic(false);
    audio.playMusic(file, true);
    return;
  }
  audio.playEffect(file, false, 1, 0, 1);
}

void HelloWorld::split(const std::string& text, const std::string& separator, std::vector<std::string>& list) {
  splitText(text, separator, list);
}

float HelloWorld::getARandomNumber(unsigned low, unsigned high) {
  return randomNumberBetween(low, high);
}

double HelloWorld::getMillSecond() {
  return static_cast<double>(engine::Clock::wallMilliseconds());
}
