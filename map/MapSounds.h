#pragma once

#include <string>

// How the map's sounds are asked for by number.
enum class SoundKind { None, Effect, Music, MusicCycle, StopWriting };

struct MapSound {
  SoundKind kind = SoundKind::None;
  const char* file = nullptr;
  bool keepsId = false;  // the writing sound, which a later number stops
};

// The sound of a number; kind None for numbers that play nothing.
MapSound mapSoundFor(int number);

// The sound number an animation of the script events plays as it starts; 0 for none. Action 18
// (a mechanism) sounds only in script 330.
int actionSoundNumber(int actionId, int scriptId);

// The four tracks the music cycle of map5 changes between, 60 s each.
inline constexpr const char* kMusicCycle[4] = {"yx/muli/muli1.mp3", "yx/muli/muli2.mp3", "yx/muli/muli3.mp3",
                                               "yx/muli/muli4.mp3"};
inline constexpr float kMusicCycleSeconds = 60;
