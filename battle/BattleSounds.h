#pragma once

#include <string>

#include "model/Monster.h"

// The battle's sounds by event number, and the characters' voices by voice type.
struct BattleSound {
  enum class Kind { None, Music, Effect, StopMusicThenEffect };
  Kind kind = Kind::None;
  std::string file;
};

// Battle sound 1 to 12; the monster-dependent ones read the monster (none without one).
BattleSound battleSound(int event, const Monster* monster);
// The voice file of type 1 to 4 for a character's name key; "" for another type.
std::string voiceFile(int type, const std::string& nameKey);
